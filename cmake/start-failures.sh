#!/usr/bin/env bash
# Starts a program where the toolkit cannot start or cannot show its window
# for a cause other than a missing display: each ends with status 1, its
# last line naming the cause under the program's name, never aborting (the
# toolkit's own lines may come before it).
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
    if [ "$status" -ne 1 ] || ! grep -qE -- "$pattern" <<<"$output" || ! tail -n 1 <<<"$output" | grep -q "^$name: "; then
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
# Too few file descriptors: the toolkit's event loops cannot get their
# wake-up (a GLib error, with SIGTRAP, where nothing turns it into this).
for platform in offscreen ""; do
    run "ulimit -n 5${platform:+, $platform}" "^$name: too few file descriptors: the limit is 5 \(ulimit -n\)\$" \
        "${clean[@]}" ${platform:+QT_QPA_PLATFORM=$platform} bash -c 'ulimit -n 5; exec "$0"' "$program"
done
# Too little memory, at limits from where the executable's libraries cannot
# even be loaded (the loader's status 127, before the program runs) to where
# the start only misses a display: every failure in between says so.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    echo "SKIP: too little memory (the address sanitizer needs more than any such limit)"
else
    short=0
    for limit in $(seq 40000 4000 240000); do
        output=$("${clean[@]}" bash -c 'ulimit -v "$1"; exec "$0"' "$program" "$limit" 2>&1 </dev/null)
        status=$?
        last=$(tail -n 1 <<<"$output")
        if [ "$status" -eq 127 ] && grep -q "error while loading shared libraries" <<<"$output"; then
            continue
        elif [ "$status" -eq 1 ] && [ "$last" = "$name: too little memory" ]; then
            short=$((short + 1))
        elif [ "$status" -ne 1 ] || ! grep -q "^$name: cannot open a display" <<<"$last"; then
            echo "FAIL: ulimit -v $limit: status $status, printed:"
            echo "$output"
            failed=1
        fi
    done
    if [ "$short" -eq 0 ]; then
        echo "FAIL: no limit from 40000 to 240000 KiB gave \"$name: too little memory\""
        failed=1
    else
        echo "PASS: too little memory ($short limits say so, the others fail to load or miss a display)"
    fi
fi
exit $failed
