#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
"""The utility with the Orca screen reader itself, as a blind user meets it.

On the virtual display and private buses of the AT-SPI test, starts Orca
with a home of its own, then the utility, and presses keys on the display as
the user would: a Tab walk of the main window on a store that another
program left with a grayed column and a font this machine lacks, spin steps,
Space on the grayed box, flat review of the preview, Enter on Save, and
Alt+Down into the font picker, twice, with Down in its list and Tab and
Enter on its buttons. What Orca would
say it reads from Orca's debug log, whose "SPEECH OUTPUT" lines Orca writes
whether or not a speech server listens. No speech server runs: one that
Orca spawned would find no sound device and block Orca after its first
words. Every wait is bounded, so a screen reader that hangs fails the test.

Usage: orca_test.py VARNEL"""

import os
import re
import shutil
import sqlite3
import subprocess
import sys
import time

from atspi_test import Failure, run_on_desktop, start_utility, wait_for

# Orca, Python and GTK take a few seconds to start on a loaded machine.
SPEECH_TIMEOUT_S = 20

# Orca's own settings: its debug output at the level of what it says, into
# a file written a line at a time, since the test reads it while Orca runs.
CUSTOMIZATIONS = """import orca.debug
orca.debug.debugLevel = orca.debug.LEVEL_INFO
orca.debug.eventDebugLevel = orca.debug.LEVEL_OFF
orca.debug.debugFile = open({log!r}, "w", buffering=1)
"""

SPEECH = "SPEECH OUTPUT: '"


def spoken(line):
    """The words of a speech line: Orca quotes them and appends its voice
    settings, a dictionary, with or without a blank between."""
    start = line.find(SPEECH)
    if start < 0:
        return None
    rest = line[start + len(SPEECH):]
    end = max(rest.rfind("'{"), rest.rfind("' {"), rest.rfind("'[{"))
    return rest[:end] if end >= 0 else rest.rstrip().rstrip("'")


class Speech:
    """What Orca has said so far, read from its debug log."""

    def __init__(self, log, orca):
        self.log = log
        self.orca = orca
        self.said = []
        self.read_up_to = 0

    def _read(self):
        if self.orca.poll() is not None:
            raise Failure("Orca ended (status %s)" % self.orca.returncode)
        if not os.path.exists(self.log):
            return
        with open(self.log, encoding="utf-8", errors="replace") as log:
            log.seek(self.read_up_to)
            text = log.read()
        # Only whole lines: Orca may be halfway through the last one.
        complete = text.rfind("\n") + 1
        self.read_up_to += len(text[:complete].encode("utf-8", errors="replace"))
        for line in text[:complete].splitlines():
            words = spoken(line)
            if words is not None:
                self.said.append(words)

    def mark(self):
        """Where the next wait starts to listen."""
        self._read()
        return len(self.said)

    def wait_for(self, what, heard, since):
        """Waits until something said since the mark satisfies heard."""
        def probe():
            self._read()
            return next((line for line in self.said[since:] if heard(line)), None)

        try:
            return wait_until(what, probe, SPEECH_TIMEOUT_S)
        except Failure:
            raise Failure("Orca did not say %s; it said %r" % (what, self.said[since:]))


def wait_until(what, probe, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise Failure("no %s within %d s" % (what, seconds))


def other_orcas():
    """Orca refuses to start while another Orca of the same user runs
    anywhere on the machine."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def start_orca(work, processes):
    """Orca with a home, settings and runtime folder of its own, and no
    speech server: its speech client would spawn the one SPEECHD_CMD names,
    which does not exist, so it speaks to nobody and logs all it says."""
    home = os.path.join(work, "orca-home")
    data = os.path.join(home, ".local", "share")
    os.makedirs(os.path.join(data, "orca"))
    log = os.path.join(work, "orca-speech.log")
    with open(os.path.join(data, "orca", "orca-customizations.py"), "w") as out:
        out.write(CUSTOMIZATIONS.format(log=log))
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=data,
               XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               SPEECHD_CMD=os.path.join(work, "no-speech-server"), GSETTINGS_BACKEND="memory",
               LC_ALL="C.UTF-8", LANGUAGE="")
    try:
        wait_until("end of the other Orca of this user", lambda: not other_orcas(), SPEECH_TIMEOUT_S)
    except Failure:
        raise Failure("another Orca of this user runs (process %s); Orca starts only once a user"
                      % ", ".join(other_orcas()))
    orca = processes.start("orca", ["orca"], env=env)
    speech = Speech(log, orca)
    speech.wait_for("that it is on", lambda line: line == "Screen reader on.", 0)
    return speech


def run(what, args):
    """A command of the display's, which must end soon and well."""
    try:
        return subprocess.run(args, capture_output=True, text=True, timeout=10, check=True).stdout
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError) as error:
        raise Failure("%s: %s" % (what, error))


def press(keys):
    run("pressing %s" % keys, ["xdotool", "key", keys])


def focus_main_window(utility):
    """Gives the main window the keyboard focus, as a window manager does
    when a program starts."""
    def found():
        if utility.poll() is not None:
            raise Failure("the utility ended early")
        listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Events Print Setting$"],
                                capture_output=True, text=True, timeout=10)
        return listed.stdout.split()

    window = wait_until("main window on the display", found, SPEECH_TIMEOUT_S)[0]

    # A window can be listed a moment before the server maps it, and X
    # refuses the focus to a window that is not viewable yet: asked again.
    def focused():
        try:
            return subprocess.run(["xdotool", "windowfocus", "--sync", window],
                                  capture_output=True, timeout=10).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    wait_until("focus on the main window", focused, SPEECH_TIMEOUT_S)


def installed_families():
    families = set()
    for line in run("listing the fonts", ["fc-list", ":", "family"]).splitlines():
        families.update(name.strip() for name in line.split(","))
    return families


def said_exactly(words):
    return lambda line: line.rstrip(".") == words


def tab_walk(speech, names):
    """Tab to each control in turn: Orca names each as it is reached."""
    for name in names:
        mark = speech.mark()
        press("Tab")
        speech.wait_for("%r after Tab" % name, lambda line, name=name: line.startswith(name), mark)


# The store the utility starts on: a printer font that no machine has, the
# size 12, dd/mm/yyyy and the Partition column grayed, as another program
# may have left it.
STORED_FONT = "Varnel Test Font Nowhere Installed"
STORED_LAYOUT = "011|" + "1" + chr(20) + "2" + chr(11) + "1" + chr(14) + "1" + chr(11) + "0"


def stored_records(work):
    with sqlite3.connect(os.path.join(work, "store", "cfg.mdb")) as db:
        rows = [row[0] for row in db.execute("SELECT Options FROM config ORDER BY rowid")]
    db.close()
    return rows


def press_and_hear(speech, key, what, heard):
    mark = speech.mark()
    press(key)
    return speech.wait_for(what, heard, mark)


def open_picker(speech, families):
    """Alt+Down in the font-name box: the picker by its title, then the
    family its list stands on, in the same words or the next ones."""
    mark = speech.mark()
    press("alt+Down")
    speech.wait_for("the picker, by its title", lambda line: line.startswith("Set Font dialog"), mark)
    family = speech.wait_for("the family the picker's list stands on",
                             lambda line: any(line.rstrip(".").endswith(name) for name in families), mark)
    return next(name for name in sorted(families, key=len, reverse=True) if family.rstrip(".").endswith(name))


def listen(speech, processes, work, varnel):
    mark = speech.mark()
    utility = start_utility(work, processes, varnel, [STORED_FONT, "12", STORED_LAYOUT])
    focus_main_window(utility)
    speech.wait_for("the main window, by its title", said_exactly("Events Print Setting frame"), mark)
    speech.wait_for("the time format that has the focus", said_exactly("Time format hh:mm:ss"), mark)

    # Tab into a group of options lands on its selected one, the stored one.
    press_and_hear(speech, "Tab", "the stored date format after Tab",
                   lambda line: line.startswith("Date format dd/mm/yyyy"))
    tab_walk(speech, ["Print the separator character", "Separator character"])
    # A text box's value, read whole when the box gets the focus.
    speech.wait_for("the separator whole", said_exactly("| selected"), mark)
    tab_walk(speech, ["Print the Per. Description column"])
    mark = speech.mark()
    press("Tab")
    speech.wait_for("the spin button with its width",
                    said_exactly("Change the Per. Description width 20 spin button"), mark)
    for key, width in (("Up", "21"), ("End", "80"), ("Page_Down", "70"), ("Home", "1")):
        mark = speech.mark()
        press(key)
        speech.wait_for("the width %s after %s" % (width, key), said_exactly(width), mark)

    # The grayed box, toggled three times: each new state is said.
    press_and_hear(speech, "Tab", "the grayed Partition box",
                   lambda line: line.startswith("Print the Partition column") and "partially checked" in line)
    for state in ("checked", "not checked", "checked"):
        press_and_hear(speech, "space", "%r after Space on the grayed box" % state, said_exactly(state))

    tab_walk(speech, ["Change the Partition width 11 spin button", "Quit push button",
                      "Print the Event column", "Change the Event width", "Print the Operator column",
                      "Change the Operator width", "Save push button"])
    # Enter on the focused Save saves, as a click does.
    before = stored_records(work)
    press("Return")
    wait_until("the store saved by Enter on Save",
               lambda: stored_records(work) != before, SPEECH_TIMEOUT_S)
    saved = stored_records(work)
    if saved[3][6] != "1" or saved[3][5] != chr(1):
        raise Failure("Enter on Save stored the layout %r" % saved[3])
    # Orca does not read a label's new text by itself; flat review reads the
    # preview line as it stands after the changes above: the time, the
    # stored date format, the Per. Description column one character wide.
    preview = re.compile(r"\d\d:\d\d:\d\d\|\d\d/\d\d/\d{4}\|.\|")
    mark = speech.mark()
    for _ in range(20):
        press("KP_Prior")  # keypad 9 with Num Lock off: the next line
        time.sleep(0.3)
        speech.mark()  # takes in what Orca has said
        if any(preview.search(line) for line in speech.said[mark:]):
            break
    speech.wait_for("the preview line in flat review", lambda line: preview.search(line), mark)
    press_and_hear(speech, "Tab", "the size box with its whole value", said_exactly("12 selected"))
    tab_walk(speech, ["Printer font name"])

    # A stored font that is not installed: the picker stands on its first
    # family and says it, on every opening; Down goes on to the next one.
    families = installed_families()
    if STORED_FONT in families:
        raise Failure("%r is installed here" % STORED_FONT)
    first = open_picker(speech, families)
    for button in ("Save", "Close"):
        press_and_hear(speech, "Tab", "the %s button" % button, said_exactly("%s push button" % button))
    # Enter on Close hides the picker; the virtual display has no window
    # manager to give the main window the focus back, so the test does.
    press("Return")
    mark = speech.mark()
    focus_main_window(utility)
    speech.wait_for("the font-name box, back in the main window", lambda line: "Printer font name" in line, mark)
    again = open_picker(speech, families)
    if again != first:
        raise Failure("the picker opened on %r, then on %r" % (first, again))
    below = press_and_hear(speech, "Down", "the family below after Down",
                           lambda line: line.rstrip(".") in families and line.rstrip(".") != first)
    print("Orca read the main window, the steps of a width, a grayed box and the picker (%r, then %r); "
          "it said %r" % (first, below.rstrip("."), speech.said))


def main():
    varnel = os.path.realpath(sys.argv[1])
    if not shutil.which("orca"):
        print("orca_test: Orca is not installed (Debian package orca)", file=sys.stderr)
        return 1

    def body(work, processes):
        speech = start_orca(work, processes)
        listen(speech, processes, work, varnel)

    return run_on_desktop("orca_test", body)


if __name__ == "__main__":
    sys.exit(main())
