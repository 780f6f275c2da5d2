"""Plays a program by keyboard beside Orca and hears what it says.

Run under common/testing/with-orca, which names Orca's debug log in
KT_ORCA_LOG. Keys go through the X server's test extension (xdotool), as a
keyboard's would; what Orca says is read back from the "SPEECH OUTPUT"
lines of its log. Every wait is for a text Orca says, bounded in time.

    player = Player(program, clock="12:34:56")
    player.hear(r"^Karte 1 Text")           # the focus at start
    player.press("shift+Tab", times=11).hear(r"^Clear Kapital Druckknopf")
    player.press("space").hear(r"^Benachrichtigung Jeder Spieler hat 1000")
    player.restart(clock="11:42:38")        # another deal, a fresh table
    player.press("shift+Tab", times=11).hear(r"^Clear Kapital Druckknopf").notified()
    player.press("space").notified("Jeder Spieler hat 1000 Punkte.")  # that and no other
    player.done()                           # nothing more after the last key
    player.close()

The transcript (every key and what Orca said after it) is printed as it
goes and kept in player.transcript."""

import glob
import os
import re
import subprocess
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\})?\s*$")
# Orca's word for a notification in German.
NOTIFICATION = "Benachrichtigung "


class Failure(Exception):
    pass


def _faketime_library():
    found = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    if not found:
        raise Failure("libfaketime is not installed")
    return found[0]


class Player:
    def __init__(self, program, clock=None, timeout=30.0):
        """Starts the program. With `clock` ("HH:MM:SS"), its clock stands
        still at that time of day, UTC, so that every run deals the same
        cards; the toolkit's timers run on the monotonic clock, left
        alone."""
        self.log_path = os.environ["KT_ORCA_LOG"]
        self.timeout = timeout
        self.offset = os.path.getsize(self.log_path)
        self.pending = ""
        self.transcript = [["(start)", []]]
        self.heard = []  # since the last key
        # The notifications the last key must have given, checked whole at
        # the next key (notified()); None where it is not checked.
        self.expected = None
        self.program = program
        self._start(clock)

    def _start(self, clock):
        env = dict(os.environ)
        if clock:
            env.update(LD_PRELOAD=_faketime_library(), FAKETIME="2026-01-01 " + clock,
                       FAKETIME_DONT_FAKE_MONOTONIC="1", TZ="UTC")
        print("[start] " + os.path.basename(self.program), flush=True)
        self.process = subprocess.Popen([self.program], env=env)

    def restart(self, clock=None):
        """Ends the program once Orca has fallen silent and starts it anew,
        its clock standing at `clock`: another deal in the same run, on a
        table as the program starts it. The start must notify nothing."""
        self.done()
        self.close()
        label = "(restart%s)" % (" at " + clock if clock else "")
        self.transcript.append([label, []])
        print("  [%s]" % label, flush=True)
        self.heard = []
        self.expected = []
        self._start(clock)
        return self

    def _read(self):
        with open(self.log_path, "r", encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            chunk = log.read()
            self.offset = log.tell()
        lines = (self.pending + chunk).replace("\r", "").split("\n")
        self.pending = lines.pop()
        return [m.group(1) for m in map(SPEECH.search, lines) if m]

    def _poll(self):
        said = self._read()
        self.heard.extend(said)
        self.transcript[-1][1].extend(said)
        for line in said:
            print("    " + line, flush=True)
        if self.process.poll() is not None:
            raise Failure("the program ended with status %d" % self.process.returncode)
        return said

    def hear(self, *patterns, timeout=None):
        """Waits until the patterns (regular expressions) have been heard,
        in this order, since the last key; returns what was heard."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while not _in_order(self.heard, patterns):
            if time.monotonic() > deadline:
                raise Failure("not heard in this order: %r\nheard: %r" % (patterns, self.heard))
            time.sleep(0.05)
            self._poll()
        return self

    def said(self, text, timeout=None):
        """Waits until Orca has said `text` whole as the one notification
        since the last key (notified())."""
        return self.notified(text, timeout=timeout)

    def notified(self, *texts, timeout=None):
        """Waits until the notifications since the last key are `texts`,
        whole, in this order, and no other; with none, waits for nothing.
        The next key, restart() or done() checks that none came after them."""
        expected = list(texts)
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            got = self.notifications()
            if got == expected:
                break
            if len(got) > len(expected) or got != expected[:len(got)]:
                raise Failure("notified %r\nexpected %r" % (got, expected))
            if time.monotonic() > deadline:
                raise Failure("not notified: %r\nnotified %r" % (expected[len(got):], got))
            time.sleep(0.05)
            self._poll()
        self.expected = expected
        return self

    def _check_notified(self):
        if self.expected is not None and self.notifications() != self.expected:
            raise Failure("after [%s] notified %r\nexpected %r"
                          % (self.transcript[-1][0], self.notifications(), self.expected))
        self.expected = None

    def done(self, quiet=1.0):
        """Waits until Orca has fallen silent and checks that the last key
        notified nothing after what notified() waited for."""
        self.settle(quiet)
        self._check_notified()
        return self

    def settle(self, quiet=1.0, timeout=None):
        """Waits until Orca has said nothing for `quiet` seconds."""
        deadline = time.monotonic() + (timeout or self.timeout)
        last = time.monotonic()
        while time.monotonic() - last < quiet:
            if self._poll():
                last = time.monotonic()
            if time.monotonic() > deadline:
                raise Failure("Orca did not fall silent: %r" % self.heard)
            time.sleep(0.05)
        return self

    def idle(self, quiet=0.15, timeout=None):
        """Waits until Orca's log has not grown for `quiet` seconds: Orca has
        taken every event sent so far."""
        deadline = time.monotonic() + (timeout or self.timeout)
        size, since = os.path.getsize(self.log_path), time.monotonic()
        while time.monotonic() - since < quiet:
            if time.monotonic() > deadline:
                raise Failure("Orca did not fall idle")
            time.sleep(0.02)
            now = os.path.getsize(self.log_path)
            if now != size:
                size, since = now, time.monotonic()
        return self

    def press(self, key, times=1):
        """Presses a key (xdotool's name for it) `times` times; with
        KT_ORCA_IDLE_KEYS set, each once Orca is idle (idle()), as a player
        who listens to the end."""
        self._poll()
        self._check_notified()
        self.heard = []
        label = key if times == 1 else "%s x%d" % (key, times)
        self.transcript.append([label, []])
        print("  [%s]" % label, flush=True)
        for _ in range(times):
            if os.environ.get("KT_ORCA_IDLE_KEYS"):
                self.idle()
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            time.sleep(0.05)
        return self

    def notifications(self):
        """The notifications heard since the last key, without the word
        for notification."""
        return [line[len(NOTIFICATION):] for line in self.heard if line.startswith(NOTIFICATION)]

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def write_transcript(self, path):
        with open(path, "w", encoding="utf-8") as out:
            for key, said in self.transcript:
                out.write("[%s]\n" % key)
                for line in said:
                    out.write("    %s\n" % line)


def _in_order(heard, patterns):
    index = 0
    for pattern in patterns:
        while index < len(heard) and not re.search(pattern, heard[index]):
            index += 1
        if index == len(heard):
            return False
        index += 1
    return True


def run(play, program, transcript=None, **options):
    """Runs `play(player)` on the program, then checks that its last key
    notified nothing more; prints the transcript's place and exits with
    status 1 on a failure."""
    import sys
    player = Player(program, **options)
    status = 0
    try:
        play(player)
        player.done()
        print("PASS", flush=True)
    except Failure as failure:
        print("FAIL: %s" % failure, flush=True)
        status = 1
    finally:
        player.close()
        if transcript:
            player.write_transcript(transcript)
            print("transcript: " + transcript, flush=True)
    sys.exit(status)


def button(name):
    """What Orca says first on reaching the push button `name` (a pattern)."""
    return "^%s Druckknopf" % name


# A number as Orca is given it: digits, with a decimal point or comma.
NUMBER = re.compile(r"\d+(?:[.,]\d+)?")


def tab_onto(p, field, value, key="Tab"):
    """Presses `key` onto the edit field named `field` (a pattern), which
    holds `value`, and checks all that Orca says after it: besides the
    field's name, the value is said once and whole, and no other number
    (none of it said twice, or one character short). What the key before
    said is heard out first, so that none of it counts as said after."""
    heard = p.settle(quiet=0.5).press(key).hear("^%s Text" % field).settle(quiet=0.5).heard
    rest = re.sub("%s Text" % field, "", " | ".join(heard), count=1)
    if rest.count(value) != 1 or NUMBER.findall(rest) != NUMBER.findall(value):
        raise Failure("%s onto %s, which holds %r: heard %r" % (key, field, value, heard))
    return p


def not_a_number(p, program, text, field):
    """Presses the focused button, whose click reads `text`, no number, from
    `field`: the error box is heard with its message and OK, the field it
    came from is said beside it, and Return closes the box."""
    message = "'%s' ist kein gültiger Integerwert." % text
    # The field is said once the box has come: a window coming cuts short
    # what is being said.
    said = "%s: %s" % (field, message)
    p.press("space").hear("^Alarm " + program, "^" + re.escape(message) + "$", button("OK"),
                          "^" + re.escape(NOTIFICATION + said) + "$").notified(said)
    return p.press("Return")


def main(play, **options):
    """run() on the program named by the script's first argument; a second
    one names the transcript file."""
    import sys
    run(play, sys.argv[1], transcript=sys.argv[2] if len(sys.argv) > 2 else None, **options)
