#!/usr/bin/env bash
# Starts a program (under the display it is given) and waits for its window
# "Form1" to be mapped. Exit 0 when it appears, 1 otherwise.
#   common/testing/with-xvfb cmake/smoke.sh <program>
set -u
program=$1
"$program" &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null; wait 2>/dev/null' EXIT
for _ in $(seq 200); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Form1"'; then
        geometry=$(xwininfo -name Form1 2>/dev/null | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')
        echo "window appeared: $geometry"
        exit 0
    fi
    kill -0 "$program_pid" 2>/dev/null || { echo "program ended before its window appeared"; exit 1; }
    sleep 0.1
done
echo "no window within 20 seconds"
exit 1
