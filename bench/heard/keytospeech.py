"""From the key to the speech: how long after a key press Orca speaks what
the program announced, beside Orca's own floor, the time from a Tab to
the speech of the new focus, in the same run.

Plays a program's screen-reader test (its whole hands, by keyboard) beside
Orca, under common/testing/with-orca, then reads Orca's debug log: each key
press Orca received (its time), what Orca spoke after it (each "SPEECH
OUTPUT" line's time) and the control the key went to. A notification is
timed from the last key before it, a Tab from its key to the first speech
of a new focus.

    with-orca python3 keytospeech.py SCRIPT PROGRAM [RUNS]
    python3 keytospeech.py --log ORCA_LOG [--log ORCA_LOG]...

Prints a table per control pressed (how many announcements, the median
and the slowest, in milliseconds), the floor, and "row" lines for the
README. Measures; decides nothing."""

import os
import re
import statistics
import subprocess
import sys
import time

STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\})?\s*$")
LOCATION = re.compile(r"LOCATION: \[[^|]*\| ?(.*)\]$")
FOCUS = re.compile(r"Dequeued (object:state-changed:focused \[.*\] \(1,|focus: )")
NOTIFICATION = "Benachrichtigung "
TABS = ("(Tab)", "(Backtab)")


def seconds(match):
    return int(match.group(1)) * 3600 + int(match.group(2)) * 60 + float(match.group(3))


def keys_and_speech(lines):
    """The key presses, in order: [key, control, time, [(time, text, of
    the focus)...]].
    A press is timed when Orca received it (its event's time, which comes
    before the program sees the key), its control is where Orca was when it
    took the press, and its speech is what Orca spoke after it, until the
    next press, but for the echo of keys."""
    presses = []
    unprocessed = []  # presses Orca has received and not yet taken
    in_press = None  # the press Orca is taking, where it echoes the key
    in_focus = False  # Orca is taking a move of the focus
    day = 0.0
    last = 0.0
    for index, line in enumerate(lines):
        if line.startswith("KEYBOARD_EVENT:"):
            fields = dict(l.strip().split("=", 1) for l in lines[index + 1:index + 12] if "=" in l)
            key = fields.get("event_string", "")
            when = time.localtime(float(fields["time"]))
            received = when.tm_hour * 3600 + when.tm_min * 60 + when.tm_sec + float(fields["time"]) % 1 + day
            if key in ("(Shift_L)", "(Shift_R)", ""):
                continue
            if "KEY_PRESSED" in line:
                press = [key, "?", received, []]
                presses.append(press)
                unprocessed.append(press)
            elif not presses or presses[-1][0] != key:
                # A key the program took before Orca saw it pressed (a
                # shortcut): timed from its release, later than it was.
                presses.append([key + " released", key, received, []])
            continue
        if line.startswith("vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT"):
            in_press = unprocessed.pop(0) if unprocessed and "'Shift" not in line else None
            if in_press is None:
                in_press = []
            continue
        if line.startswith("^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"):
            in_press = None
            continue
        stamp = STAMP.match(line)
        if not stamp:
            continue
        now = seconds(stamp) + day
        if now < last - 43200:  # past midnight
            day += 86400
            now += 86400
        last = now
        if in_press is not None:
            place = LOCATION.search(line)
            if place and in_press and in_press[1] == "?":
                in_press[1] = place.group(1)
            continue
        if FOCUS.search(line):
            in_focus = True
        elif "TOTAL PROCESSING TIME" in line:
            in_focus = False
        said = SPEECH.search(line)
        if said:
            before = [press for press in presses if press[2] <= now]
            if before:
                before[-1][3].append((now, said.group(1), in_focus))
    return presses


def measure(log_paths):
    announcements = {}  # control -> [ms]
    floor = []
    slow = []  # (ms, control, text) over 150 ms
    for path in log_paths:
        with open(path, encoding="utf-8", errors="replace") as log:
            lines = log.read().replace("\r", "").split("\n")
        for key, control, pressed, speech in keys_and_speech(lines):
            for when, text, _ in speech:
                if text.startswith(NOTIFICATION):
                    ms = (when - pressed) * 1000
                    announcements.setdefault(control, []).append(ms)
                    if ms > 150:
                        slow.append((ms, control, text[len(NOTIFICATION):]))
            focus = [when for when, _, of_focus in speech if of_focus]
            if key in TABS and focus:
                floor.append((focus[0] - pressed) * 1000)
    return announcements, floor, slow


def report(announcements, floor, slow, label):
    every = [ms for times in announcements.values() for ms in times]
    print("%-28s %5s %8s %8s" % ("pressed (" + label + ")", "n", "median", "slowest"))
    for control, times in sorted(announcements.items(), key=lambda item: -max(item[1])):
        print("%-28s %5d %8.0f %8.0f" % (control, len(times), statistics.median(times), max(times)))
    if every:
        print("%-28s %5d %8.0f %8.0f" % ("every announcement", len(every), statistics.median(every), max(every)))
        print("row %s announcements: n %d, median %.0f ms, slowest %.0f ms, over 150 ms: %d"
              % (label, len(every), statistics.median(every), max(every), sum(ms > 150 for ms in every)))
    if floor:
        print("%-28s %5d %8.0f %8.0f" % ("Tab to the new focus (floor)", len(floor), statistics.median(floor),
                                         max(floor)))
        print("row %s floor: n %d, median %.0f ms, slowest %.0f ms"
              % (label, len(floor), statistics.median(floor), max(floor)))
    for ms, control, text in sorted(slow, reverse=True):
        print("over 150 ms: %4.0f ms  %s: %s" % (ms, control, text))
    if every and floor:
        print("row %s median above the floor: %.0f ms" % (label, statistics.median(every) - statistics.median(floor)))


def main(argv):
    if argv[:1] == ["--log"]:
        paths = argv[1::2]
        report(*measure(paths), os.path.basename(paths[0]))
        return 0
    script, program = argv[0], argv[1]
    runs = int(argv[2]) if len(argv) > 2 else 1
    log = os.environ["KT_ORCA_LOG"]
    here = os.path.dirname(os.path.abspath(__file__))
    # Each key once Orca is idle: what a key costs, not the queue of the key before.
    env = dict(os.environ, PYTHONPATH=os.path.join(here, "..", "..", "common", "testing"), KT_ORCA_IDLE_KEYS="1")
    start = os.path.getsize(log)
    for _ in range(runs):
        played = subprocess.run([sys.executable, script, program], env=env, stdout=subprocess.DEVNULL)
        if played.returncode != 0:
            print("the play failed: %s (run it as a test to see where)" % script, file=sys.stderr)
            return 1
    # KT_BENCH_ORCA_LOG keeps the run's part of the log.
    kept = os.environ.get("KT_BENCH_ORCA_LOG", log + ".run")
    with open(log, encoding="utf-8", errors="replace") as whole, open(kept, "w", encoding="utf-8") as run:
        whole.seek(start)
        run.write(whole.read())
    report(*measure([kept]), os.path.basename(program))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
