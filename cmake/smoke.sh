#!/usr/bin/env bash
# Starts a program (under the display it is given) and waits for its window
# "Form1" to be mapped; then starts it again with options the toolkit would
# act on, which must leave the window where and as it was.
# Exit 0 when both windows appear alike, 1 otherwise.
#   common/testing/with-xvfb cmake/smoke.sh <program>
set -u
program=$1
program_pid=""
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; wait 2>/dev/null' EXIT

# Sets `shown` to the window's place and size once it is mapped.
start() {
    "$program" "$@" >/dev/null &
    program_pid=$!
    for _ in $(seq 200); do
        if xwininfo -root -tree 2>/dev/null | grep -q '"Form1"'; then
            shown=$(xwininfo -name Form1 2>/dev/null | grep -E 'Absolute|Width|Height' | tr -s ' ' | tr '\n' ' ')
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || { echo "program ended before its window appeared"; return 1; }
        sleep 0.1
    done
    echo "no window within 20 seconds"
    return 1
}

stop() {
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=""
}

shown=""
start || exit 1
plain=$shown
echo "window appeared: $plain"
stop
start -reverse -qwindowgeometry 200x200+0+0 || exit 1
optioned=$shown
stop
[ "$optioned" = "$plain" ] || { echo "with options the window is: $optioned"; exit 1; }
echo "the toolkit's options change nothing"
