"""The program's first edit field, reached through the accessibility bridge
(AT-SPI over D-Bus) as a screen reader or a dictation tool reaches it: a
text set whole (SetTextContents) or inserted (InsertText) one character
past the field's limit is refused whole, the field keeping its text and the
error box saying so; a text up to the limit is taken. The word and the
sentence at the end of the field's text are answered (the toolkit's own
line edit never returns from them).

    atspi_fields.py <program name> <common/include/common/fields.h>"""

import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def wait_for(what, find, seconds=30.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise SystemExit("FAIL: " + what)


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_name() == name:
            return child
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def window(app, role):
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_role() == role and child.get_state_set().contains(Atspi.StateType.SHOWING):
            return child
    return None


def text_of(field):
    return Atspi.Text.get_text(field, 0, -1)


def close_box(app, name):
    """Waits for the error box, checks its title, presses its OK."""
    box = wait_for("no error box says that the text is refused",
                   lambda: window(app, Atspi.Role.ALERT) or window(app, Atspi.Role.DIALOG))
    if box.get_name() != name:
        raise SystemExit("FAIL: the box is titled '%s'" % box.get_name())
    for node in descendants(box):
        if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == "OK":
            Atspi.Action.do_action(node, 0)
            wait_for("the box stays open after OK",
                     lambda: not (window(app, Atspi.Role.ALERT) or window(app, Atspi.Role.DIALOG)))
            return
    raise SystemExit("FAIL: the box has no OK")


def main():
    # A question the program does not answer fails in seconds, not minutes.
    Atspi.set_timeout(5000, 30000)
    name = sys.argv[1]
    with open(sys.argv[2], encoding="utf-8") as header:
        longest = int(re.search(r"kLongestFieldText = (\d+);", header.read()).group(1))
    app = wait_for("%s is not on the accessibility bus" % name, lambda: application(name))
    frame = wait_for("%s shows no frame" % name, lambda: window(app, Atspi.Role.FRAME))
    field = wait_for("the window has no editable field", lambda: next(
        (node for node in descendants(frame)
         if node.get_role() == Atspi.Role.TEXT and node.get_state_set().contains(Atspi.StateType.EDITABLE)), None))
    before = text_of(field)
    end = Atspi.Text.get_character_count(field)
    for boundary in (Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.SENTENCE_START):
        try:
            at_end = Atspi.Text.get_text_at_offset(field, end, boundary)
        except gi.repository.GLib.GError as error:
            raise SystemExit("FAIL: the %s at the end of '%s' is not answered: %s" % (boundary.value_nick, before, error))
        if at_end.end_offset != end or not before.endswith(at_end.content):
            raise SystemExit("FAIL: the %s at the end of '%s' is '%s' (%d..%d)"
                             % (boundary.value_nick, before, at_end.content, at_end.start_offset, at_end.end_offset))
    print("PASS: the word and the sentence at the end of '%s' are answered" % before)
    Atspi.EditableText.set_text_contents(field, "7" * (longest + 1))
    close_box(app, name)
    after = text_of(field)
    if after != before:
        raise SystemExit("FAIL: set past the limit, the field holds %d characters, not '%s'" % (len(after), before))
    print("PASS: a text set one past the limit is refused, the box says so, the field keeps '%s'" % before)

    Atspi.EditableText.insert_text(field, len(before), "7" * longest, longest)
    close_box(app, name)
    after = text_of(field)
    if after != before:
        raise SystemExit("FAIL: inserted past the limit, the field holds %d characters" % len(after))
    print("PASS: a text inserted past the limit is refused, the box says so")

    Atspi.EditableText.set_text_contents(field, "7" * longest)
    wait_for("a text of the limit's length is not taken", lambda: len(text_of(field)) == longest)
    print("PASS: a text of %d characters set is taken whole" % longest)


if __name__ == "__main__":
    main()
