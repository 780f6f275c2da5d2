#!/usr/bin/env bash
# Starts a program where the toolkit cannot start or cannot show its window
# for a cause other than a missing display: each ends with status 1 and
# says its cause under the program's name, never aborting.
#   cmake/start-failures.sh <program>
set -u
program=$1
name=${program##*/}
failed=0
# run <what> <expected status> <pattern the output must match> <command...>
run() {
    local what=$1 pattern=$2
    shift 2
    local output status
    output=$("$@" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne 1 ] || ! grep -qE -- "$pattern" <<<"$output"; then
        echo "FAIL: $what: status $status, printed:"
        echo "$output"
        failed=1
    else
        echo "PASS: $what"
    fi
}
clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_FATAL_WARNINGS -u QT_FATAL_CRITICALS)
# The toolkit's own lines, the plugin it missed and those it has included.
run "a platform that is not there" \
    'Could not find the Qt platform plugin "bogus"' \
    "${clean[@]}" DISPLAY=:0 QT_QPA_PLATFORM=bogus "$program"
run "the platform's list" 'Available platform plugins are: .*xcb' \
    "${clean[@]}" DISPLAY=:0 QT_QPA_PLATFORM=bogus "$program"
# The toolkit starts, the window cannot be made: one last line.
run "no screen at show()" "^$name: Cannot create window: no screens available\$" \
    "${clean[@]}" QT_QPA_PLATFORM=linuxfb:fb=/nonexistent "$program"
# A warning made fatal on a display that does not answer.
run "fatal warnings, a display that does not answer" \
    "^$name: cannot open a display; start it in a desktop session, or under xvfb-run\$" \
    "${clean[@]}" DISPLAY=:65000 QT_FATAL_WARNINGS=1 "$program"
# No name in argv[0]: the executable's own.
run "an empty argv[0]" "^$name: cannot open a display" \
    "${clean[@]}" bash -c 'exec -a "" "$0"' "$program"
exit $failed
