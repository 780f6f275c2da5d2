#!/usr/bin/env bash
# Texts dragged from another program (dragsource, as an editor drags its
# selection) onto a field of the real executable, under the display it is
# given:
#   - one character more than a field holds is refused whole: the source
#     is told "ignored" (so it keeps its text), the error box says so, and
#     the field keeps its own text;
#   - a short text is taken: the source is told "moved", the field holds it.
# Exit 0 when all holds, 1 otherwise.
#   common/testing/with-xvfb cmake/drops.sh <program> <dragsource> <first field>
# <first field>: the program's tests/first-field.sh, which sets first_field
# to the middle of its first edit field, "x y" in the client area, from the
# layout tables.
set -u
program=$1
dragsource=$2
# shellcheck source=/dev/null
source "$3"
name=$(basename "$program")
work=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "$name: $*"
    exit 1
}

# The id of the shown window of that name; fails after 30 s.
window_named() {
    local found
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

"$program" >/dev/null 2>&1 &
pids+=($!)
window=$(window_named Form1) || fail "no window within 30 seconds"
origin=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left [XY]: *\(-*[0-9]*\).*/\1/p' | xargs)
read -r left top <<<"$origin"
read -r fx fy <<<"$first_field"

# The field's text, as a user copies it: clicked, all selected, copied.
field_text() {
    xdotool mousemove --window "$window" "$fx" "$fy" click 1
    xdotool windowfocus "$window" key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null
}

# Drags `length` characters (dragsource's) from a source in the screen's
# bottom left corner onto the field; sets `told` to what the source was
# told. The source stays until the next drag, for the field to fetch the
# text.
source_pid=""
drag() {
    local length=$1 answer=$work/told.$1
    [ -n "$source_pid" ] && kill "$source_pid" 2>/dev/null && wait "$source_pid" 2>/dev/null
    "$dragsource" "$length" 0 900 >"$answer" 2>/dev/null &
    source_pid=$!
    pids+=($!)
    window_named Ziehquelle >/dev/null || fail "the drag source shows no window"
    xdotool mousemove 100 930 mousedown 1
    local step
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((100 + (left + fx - 100) * step / 8)) $((930 + (top + fy - 930) * step / 8))
        sleep 0.1
    done
    sleep 0.3
    xdotool mouseup 1
    told=nothing
    for _ in $(seq 100); do
        [ -s "$answer" ] && { told=$(head -n 1 "$answer"); return 0; }
        sleep 0.1
    done
}

before=$(field_text)
drag over
[ "$told" = ignored ] || fail "a drop past the limit tells its source '$told', not 'ignored'"
echo "a drop past the limit tells its source 'ignored'"
box=$(window_named "$name") || fail "no error box says that the dropped text is refused"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1 && fail "the error box stays open after Return"
after=$(field_text)
[ "$after" = "$before" ] || fail "the field holds ${#after} characters after the refused drop, not '$before'"
echo "the error box says so, and the field keeps '$before'"

drag 5
[ "$told" = moved ] || fail "a drop of 5 characters tells its source '$told', not 'moved'"
after=$(field_text)
[ "$after" = "${before}77777" ] || [ "$after" = "77777${before}" ] || fail "after a drop of 77777 the field holds '$after'"
echo "a drop of 5 characters is taken: '$after'"
