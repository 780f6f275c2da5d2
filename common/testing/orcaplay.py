"""Plays a program by keyboard beside Orca and hears what it says.

Run under common/testing/with-orca, which names Orca's debug log in
KT_ORCA_LOG. Keys go through the X server's test extension (xdotool), as a
keyboard's would; what Orca says is read back from the "SPEECH OUTPUT"
lines of its log. Every wait is for a text Orca says, bounded in time."""

import os
import re
import subprocess
import sys
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'")


class Failure(Exception):
    pass


class Player:
    def __init__(self, program, env=None, timeout=15.0):
        self.log_path = os.environ["KT_ORCA_LOG"]
        self.timeout = timeout
        self.offset = os.path.getsize(self.log_path)
        self.pending = ""
        self.transcript = []  # (key, [said, ...])
        self.heard = []       # since the last key
        full_env = dict(os.environ)
        full_env.update(env or {})
        self.process = subprocess.Popen([program], env=full_env)

    # What Orca said since the last read.
    def _read(self):
        with open(self.log_path, "r", encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            chunk = log.read()
            self.offset = log.tell()
        text = self.pending + chunk
        lines = text.split("\n")
        self.pending = lines.pop()
        said = []
        for line in lines:
            match = SPEECH.search(line)
            if match:
                said.append(match.group(1))
        return said

    def _poll(self):
        said = self._read()
        if said:
            self.heard.extend(said)
            if self.transcript:
                self.transcript[-1][1].extend(said)
            else:
                self.transcript.append(("(start)", said))
            for line in said:
                print("    " + line, flush=True)
        if self.process.poll() is not None:
            raise Failure("the program ended with status %d" % self.process.returncode)
        return said

    def hear(self, *patterns, timeout=None):
        """Waits until every pattern (a regular expression) has been heard
        since the last key, in order; returns what was heard."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            self._poll()
            if _in_order(self.heard, patterns):
                return list(self.heard)
            if time.monotonic() > deadline:
                raise Failure("not heard in order: %r\nheard: %r" % (patterns, self.heard))
            time.sleep(0.05)

    def settle(self, quiet=0.5, timeout=None):
        """Waits until Orca has said nothing for `quiet` seconds."""
        deadline = time.monotonic() + (timeout or self.timeout)
        last = time.monotonic()
        while time.monotonic() - last < quiet:
            if self._poll():
                last = time.monotonic()
            if time.monotonic() > deadline:
                raise Failure("Orca did not fall silent: %r" % self.heard)
            time.sleep(0.05)
        return list(self.heard)

    def key(self, name, times=1):
        for _ in range(times):
            self._poll()
            self.heard = []
            self.transcript.append((name, []))
            print("  [%s]" % name, flush=True)
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        return self

    def type(self, text):
        self._poll()
        self.heard = []
        self.transcript.append(("type %r" % text, []))
        print("  [type %r]" % text, flush=True)
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
        return self

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def _in_order(heard, patterns):
    index = 0
    for pattern in patterns:
        while index < len(heard) and not re.search(pattern, heard[index]):
            index += 1
        if index == len(heard):
            return False
        index += 1
    return True
