#!/usr/bin/env bash
# Starts a program under its own Xvfb server and waits for its window
# "Form1" to be mapped. Exit 0 when it appears, 1 otherwise.
set -u
program=$1
program_pid=""
# Xvfb picks a free display itself and writes its number, so parallel runs never collide.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$program_pid" "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=$(tr -d '[:space:]' <"$displayfile")
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$program" &
program_pid=$!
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
