#!/usr/bin/env bash
# The real executable as a user meets it, under the display it is given:
#   - its window "Form1" is mapped with the program's icon (_NET_WM_ICON);
#   - the close box ends it with status 0;
#   - started again with options the toolkit would act on, the window is
#     where and as it was;
#   - what only this program does, as the program's own checks say: a
#     script of its folder (tests/smoke_<program>.sh), sourced once the
#     window is up, which clicks at places from the layout tables with the
#     helpers below (click, field_is, ends_with_0, fail); where the program
#     ends there, it exits 0 itself, else the close box ends it.
# Exit 0 when all holds, 1 otherwise; a program without its own checks, or
# whose checks check nothing, fails.
#   common/testing/with-xvfb cmake/smoke.sh <program> <closebox> <own checks>
set -u
program=$1
closebox=$2
checks=${3:-}
name=$(basename "$program")
own_checks=0
program_pid=""
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; wait 2>/dev/null' EXIT

fail() {
    echo "$name: $*"
    exit 1
}

# Starts the program; sets `window` to its window's id and `shown` to its
# place and size once it is mapped.
start() {
    "$program" "$@" >/dev/null &
    program_pid=$!
    for _ in $(seq 300); do
        info=$(xwininfo -name Form1 2>/dev/null) && {
            window=$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")
            shown=$(grep -E 'Absolute|Width|Height' <<<"$info" | tr -s ' ' | tr '\n' ' ')
            return 0
        }
        kill -0 "$program_pid" 2>/dev/null || fail "ended before its window appeared"
        sleep 0.1
    done
    fail "no window within 30 seconds"
}

# Waits for the program to end by itself and checks its status.
ends_with_0() {
    for _ in $(seq 300); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"
            local status=$?
            program_pid=""
            [ "$status" -eq 0 ] || fail "$1 ended it with status $status"
            echo "$1 ends the program with status 0"
            own_checks=$((own_checks + 1))
            return 0
        fi
        sleep 0.1
    done
    fail "still running 30 seconds after $1"
}

# A left click at x, y of the window's client.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The text of the field at x, y, as a user copies it: clicked, all selected,
# copied to the clipboard. Retried until it is `expected`, for at most 10
# seconds; prints what it read last.
field_is() {
    local x=$1 y=$2 expected=$3 text=""
    for _ in $(seq 50); do
        click "$x" "$y"
        xdotool windowfocus "$window" key ctrl+a ctrl+c
        text=$(xclip -o -selection clipboard 2>/dev/null; echo .)
        text=${text%.}
        [ "$text" = "$expected" ] && { own_checks=$((own_checks + 1)); return 0; }
        sleep 0.2
    done
    echo "$name: the field at $x,$y shows '$text', expected '$expected'"
    return 1
}

[ -n "$checks" ] && [ -f "$checks" ] || fail "no checks of its own (its folder's tests/smoke_$name.sh): '$checks'"
start
plain=$shown
echo "window appeared: $plain"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 22 24 32 48 64 128; do
    grep -q "Icon ($size x $size)" <<<"$icons" || fail "the window's icon has no $size x $size image: $icons"
done
echo "the window carries its icon: $icons"
"$closebox" "$window" || fail "the window takes no close box"
ends_with_0 "the close box"

start -reverse -qwindowgeometry 200x200+0+0
[ "$shown" = "$plain" ] || fail "with options the window is: $shown"
echo "the toolkit's options change nothing"

# What only this program does; places from the layout tables: button
# centres and fields' insides.
# What they checked is counted (field_is, ends_with_0): checks that check
# nothing fail.
own_checks=0 # the close box's ends above are not its own
# shellcheck source=/dev/null
source "$checks"
[ "$own_checks" -gt 0 ] || fail "its own checks ($checks) check nothing"
"$closebox" "$window" || fail "the window takes no close box"
ends_with_0 "the close box"
