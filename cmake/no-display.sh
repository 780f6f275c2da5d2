#!/usr/bin/env bash
# Starts a program where no display can be reached: it must print the one
# line that says so and end with status 1, not abort.
#   cmake/no-display.sh <program>
set -u
program=$1
name=${program##*/}
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 </dev/null)
status=$?
expected="$name: cannot open a display; start it in a desktop session, or under xvfb-run"
[ "$status" -eq 1 ] || { echo "ended with status $status, not 1:"; echo "$output"; exit 1; }
[ "$output" = "$expected" ] || { echo "printed:"; echo "$output"; echo "instead of:"; echo "$expected"; exit 1; }
echo "$output"
