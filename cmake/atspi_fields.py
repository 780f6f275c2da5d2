"""The program's first edit field, reached through the accessibility bridge
(AT-SPI over D-Bus) as a screen reader or a dictation tool reaches it: a
text set whole (SetTextContents) or inserted (InsertText) one character
past the field's limit is refused whole, the field keeping its text and the
error box saying so; a text up to the limit is taken. The word and the
sentence at the end of the field's text are answered (the toolkit's own
line edit never returns from them), and one attribute run spans the text.
Taking the focus by key, the field reports its focus before its selection.

    atspi_fields.py <program name> <common/include/common/fields.h>"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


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


def check_runs(field, length, offsets):
    """The field's text has no attributes: one run spans it whole, asked at
    any offset (a run cut short is read cut short)."""
    for offset in offsets:
        run = Atspi.Text.get_attribute_run(field, offset, False)
        if (run.start_offset, run.end_offset) != (0, length):
            raise SystemExit("FAIL: the attribute run at %d of %d characters is %d..%d"
                             % (offset, length, run.start_offset, run.end_offset))


def pump(seconds, until=lambda: False):
    """Takes the events that come within `seconds`, or until `until()`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def check_focus_before_selection(frame, field):
    """Tab away from the field, Shift+Tab back: the field selects its text
    on taking the focus, and reports its focus before that selection (a
    screen reader told of the selection first reads the text of a field it
    has not named yet, and then again with the name)."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(frame.get_name())],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    Atspi.Component.grab_focus(field)
    wait_for("the field does not take the focus", lambda: focused(field))
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for("Tab leaves the field focused", lambda: not focused(field))
    reports = []

    def report(event):
        if event.source == field and (event.type != "object:state-changed:focused" or event.detail1 == 1):
            reports.append(event.type)

    listener = Atspi.EventListener.new(report)
    for kind in ("object:state-changed:focused", "object:text-selection-changed"):
        listener.register(kind)
    pump(1.0)
    subprocess.run(["xdotool", "key", "shift+Tab"], check=True)
    pump(10.0, lambda: "object:text-selection-changed" in reports and "object:state-changed:focused" in reports)
    pump(0.5)
    if reports[:2] != ["object:state-changed:focused", "object:text-selection-changed"]:
        raise SystemExit("FAIL: Shift+Tab onto the field reports %r" % reports)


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
    check_runs(field, end, range(end))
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
    check_runs(field, longest, (0, longest // 2, longest - 1))
    print("PASS: one attribute run spans the field's text")
    Atspi.EditableText.set_text_contents(field, "1234")
    wait_for("a short text is not taken", lambda: text_of(field) == "1234")
    check_focus_before_selection(frame, field)
    print("PASS: the field taking the focus by key reports it before the selection it makes")


if __name__ == "__main__":
    main()
