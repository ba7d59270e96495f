#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
"""The utility as a screen reader meets it on a Linux desktop: through the
AT-SPI accessibility bus, not only through Qt's side of it.

Starts a virtual display, a private session bus and the accessibility bus
launcher, then the utility on a demo store, and, as a screen reader would,
reads the preview line, steps one width with the spin button's increase
action, and asks every text box for its text at, before and after every
offset, for every boundary, each answer within a short time. Everything
started here is ended here, by its process id; the test adopts whatever its
children leave behind (the registry daemon is started detached), so nothing
outlives it. The set-up serves the Orca test too.

Usage: atspi_test.py VARNEL"""

import ctypes
import os
import random
import signal
import sqlite3
import socket
import subprocess
import sys
import tempfile
import time

TIMEOUT_S = 30
# How long one text query may take before it counts as a hang. A box of a
# few characters answers in well under a millisecond; the limit allows for
# a loaded machine and the sanitizer build.
QUERY_TIMEOUT_MS = 3000
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PR_SET_CHILD_SUBREAPER = 36

SESSION_CONF = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={work}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Failure(Exception):
    pass


def wait_for(what, probe, serve=lambda: None):
    """Polls probe until it gives something, for at most TIMEOUT_S."""
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        serve()
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise Failure("no %s within %d s" % (what, TIMEOUT_S))


class Processes:
    """What the test started, ended in the reverse order by process id."""

    def __init__(self, work):
        self.work = work
        self.started = []
        self.groups = []
        self.logs = []

    def start(self, name, args, group=False, **options):
        """Starts a process; with group, in a process group of its own that
        ends with it."""
        with open(os.path.join(self.work, name + ".log"), "w") as log:
            process = subprocess.Popen(args, stdout=log, stderr=log, start_new_session=group, **options)
        self.logs.append(log.name)
        self.started.append(process)
        if group:
            self.groups.append(process.pid)
        return process

    def end(self, process):
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def end_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                self.end(process)
        # The launcher's accessibility bus and registry daemon share its
        # process group; the daemon, started detached, came to us.
        for group in self.groups:
            try:
                os.killpg(group, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return  # nothing of ours is left
            if pid == 0:
                time.sleep(0.05)
        raise Failure("processes the test started did not end")

    def show_logs(self):
        for name in self.logs:
            with open(name) as log:
                text = log.read()
            if text.strip():
                print("== %s\n%s" % (os.path.basename(name), text), file=sys.stderr)


def first_line(what, pipe, writer):
    """The first line that the writer process writes to a pipe, waited for."""
    os.set_blocking(pipe, False)
    data = b""

    def probe():
        nonlocal data
        try:
            data += os.read(pipe, 4096)
        except BlockingIOError:
            pass
        if b"\n" in data:
            return data.split(b"\n")[0].decode()
        if writer.poll() is not None:
            raise Failure("the %s ended before it was ready" % what)
        return None

    try:
        return wait_for(what, probe)
    finally:
        os.close(pipe)


def start_display(processes):
    """A virtual display of our own. Parallel runs pick their numbers at
    random, and the server's lock file settles a number two of them pick:
    the one that does not get it ends at once and another number is tried."""
    for attempt in range(10):
        number = random.randrange(1000, 30000)
        xvfb = processes.start("xvfb-%d" % attempt, ["Xvfb", ":%d" % number, "-screen", "0",
                                                     "1280x1024x24", "-nolisten", "tcp"])

        def state():
            if xvfb.poll() is not None:
                return "taken"
            try:
                with open("/tmp/.X%d-lock" % number) as lock:
                    if int(lock.read().strip() or 0) != xvfb.pid:
                        return None
                with socket.socket(socket.AF_UNIX) as client:
                    client.connect("\0/tmp/.X11-unix/X%d" % number)
            except (OSError, ValueError):
                return None  # not listening yet
            return "ready"

        if wait_for("virtual display", state) == "ready":
            return number
        processes.end(xvfb)
    raise Failure("no free display number in 10 tries")


def start_desktop(work, processes):
    """A display, a session bus and the accessibility bus, as a desktop session has them."""
    os.environ["XDG_RUNTIME_DIR"] = runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)

    os.environ["DISPLAY"] = ":%d" % start_display(processes)

    # The session bus has no service files: nothing starts on it by itself.
    conf = os.path.join(work, "session.conf")
    with open(conf, "w") as out:
        out.write(SESSION_CONF.format(work=work))
    read_end, write_end = os.pipe()
    bus = processes.start("dbus", ["dbus-daemon", "--config-file=" + conf, "--nofork",
                                   "--print-address=%d" % write_end], pass_fds=[write_end])
    os.close(write_end)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = first_line("session bus", read_end, bus)

    processes.start("launcher", [LAUNCHER, "--launch-immediately", "--a11y=1"], group=True)

    def a11y_bus():
        asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               capture_output=True, text=True)
        return asked.returncode == 0 and 'string "unix:' in asked.stdout

    wait_for("accessibility bus", a11y_bus)


def start_utility(work, processes, varnel, records=()):
    """The utility on a store of the other programs' record and then the
    given ones (font name, font size, options text)."""
    store = os.path.join(work, "store")
    os.mkdir(store)
    with sqlite3.connect(os.path.join(store, "cfg.mdb")) as db:
        db.execute("CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT)")
        for options in ("PRINTER=LPT1;PORT=9600",) + tuple(records):
            db.execute("INSERT INTO config (Options) VALUES (?)", (options,))
    db.close()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    env.pop("LANGUAGE", None)  # it would choose a translation even under LC_ALL
    return processes.start("varnel", [varnel], cwd=store, env=env)


def act_as_a_screen_reader(start_varnel):
    # Imported only now: the bindings find the buses through the environment.
    import pyatspi
    from gi.repository import GLib

    heard = []
    varnel = None

    def serve():
        while GLib.MainContext.default().iteration(False):
            pass
        if varnel.poll() is not None:
            raise Failure("the utility ended early")

    def wait(what, probe):
        def safely():
            try:
                return probe()
            except GLib.Error:
                return None  # the application is still putting itself on the bus
        return wait_for(what, safely, serve)

    def find(root, predicate):
        return pyatspi.findDescendant(root, predicate)

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == varnel.pid and app.childCount > 0:
                return app
        return None

    def text_of(box):
        text = box.queryText()
        return text.getText(0, text.characterCount)

    # Listening starts before the utility does: its bridge asks the registry
    # once, at start, which events anyone listens to, and a listener that
    # comes later may never hear from it.
    pyatspi.Registry.registerEventListener(heard.append, "object:property-change:accessible-name",
                                           "object:property-change:accessible-value")
    varnel = start_varnel()

    app = wait("the utility on the bus", application)
    window = wait("main window", lambda: find(app, lambda n: n.name == "Events Print Setting"))

    # The preview reads as the line it shows; what it is, is its description.
    line1 = wait("preview line", lambda: find(window, lambda n: n.description == "Preview of the print line"))
    before = line1.name
    if line1.getRole() != pyatspi.ROLE_LABEL or len(before) != 80 or before[18:39] != "Peripheric Descripti ":
        raise Failure("the preview line is a %s reading %r" % (line1.getRoleName(), before))

    spin = find(window, lambda n: n.name == "Change the Per. Description width")
    if spin is None or spin.getRole() != pyatspi.ROLE_SPIN_BUTTON:
        raise Failure("the description's spin button is %s" % (spin.getRoleName() if spin else "missing"))
    value = spin.queryValue()
    if (value.currentValue, value.minimumValue, value.maximumValue) != (20, 1, 80):
        raise Failure("the spin button reads %s between %s and %s"
                      % (value.currentValue, value.minimumValue, value.maximumValue))
    width_box = find(window, lambda n: n.name == "Per. Description width in characters")
    if width_box is None or text_of(width_box) != "20":
        raise Failure("the width box reads %r" % (text_of(width_box) if width_box else None))

    action = spin.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    increase = next((i for i, name in enumerate(names) if name.lower() == "increase"), None)
    if increase is None:
        raise Failure("the spin button's actions are %r" % names)
    heard.clear()
    if not action.doAction(increase):
        raise Failure("the increase action was refused")

    wait("the step to 21", lambda: spin.queryValue().currentValue == 21 and text_of(width_box) == "21")
    after = wait("a new preview line", lambda: line1.name if line1.name != before else None)
    if len(after) != 80 or after[18:39] != "Peripheric Descriptio" or after[39:] != before[38:79]:
        raise Failure("after the step the preview line reads %r" % after)

    def heard_from(accessible, kind):
        return any(event.type == "object:property-change:" + kind and event.source == accessible
                   for event in heard)

    wait("the value change on the bus", lambda: heard_from(spin, "accessible-value"))
    wait("the preview's name change on the bus", lambda: heard_from(line1, "accessible-name"))
    print("read the preview %r, stepped the description width to 21 and heard both changes" % after)

    ask_every_text_box(pyatspi, window, varnel)


# The text boxes of the main window, by their accessible names, and whether
# the user can type into each.
TEXT_BOXES = {
    "Separator character": True,
    "Printer font name": True,
    "Printer font size": True,
    "Per. Description width in characters": False,
    "Partition width in characters": False,
    "Event width in characters": False,
    "Operator width in characters": False,
}
# Words, blanks, punctuation and two sentences: every boundary has pieces.
FONT_NAME = "DejaVu Sans Mono. Bold"


def ask_every_text_box(pyatspi, window, varnel):
    """Every query a screen reader makes of a text box, at every offset from
    0 to the length, for every boundary: each is answered at once, with a
    piece of the box's text that stands where the answer says."""
    from gi.repository import GLib

    boxes = []
    pyatspi.findAllDescendants(window, lambda n: n.name in TEXT_BOXES and boxes.append(n))
    if sorted(box.name for box in boxes) != sorted(TEXT_BOXES):
        raise Failure("the text boxes on the bus are %r" % sorted(box.name for box in boxes))

    name_box = next(box for box in boxes if box.name == "Printer font name")
    if not name_box.queryEditableText().setTextContents(FONT_NAME):
        raise Failure("the font name could not be set")
    wait_for("the new font name", lambda: name_box.queryText().getText(0, -1) == FONT_NAME)

    # A query that the program never answers fails after this time, instead
    # of holding the test until ctest ends it.
    pyatspi.setTimeout(QUERY_TIMEOUT_MS, -1)
    boundaries = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
                  pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_SENTENCE_END,
                  pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END]
    asked = 0
    slowest = 0.0
    for box in boxes:
        text = box.queryText()
        whole = text.getText(0, -1)
        for offset in range(len(whole) + 1):
            for boundary in boundaries:
                answers = {}
                for side in ("Before", "At", "After"):
                    query = getattr(text, "getText%sOffset" % side)
                    what = "%s: text %s offset %d of %r, %s" % (box.name, side.lower(), offset, whole, boundary)
                    started = time.monotonic()
                    try:
                        piece, start, end = query(offset, boundary)
                    except GLib.Error as error:
                        raise Failure("%s: no answer (%s)" % (what, error.message))
                    slowest = max(slowest, time.monotonic() - started)
                    asked += 1
                    nothing = (piece, start, end) == ("", -1, -1)  # as Qt's own interfaces say it
                    if not nothing and (piece != whole[start:end] or not 0 <= start <= end <= len(whole)):
                        raise Failure("%s: %r from %d to %d" % (what, piece, start, end))
                    answers[side] = (piece, start, end)
                check_neighbours(box.name, whole, offset, boundary, answers)

        if varnel.poll() is not None:
            raise Failure("the utility ended while %s was asked" % box.name)

    # What a screen reader asks after End and Ctrl+Left in the name box.
    at_end = name_box.queryText().getTextAtOffset(len(FONT_NAME), pyatspi.TEXT_BOUNDARY_WORD_START)
    if at_end[0] != "Bold":
        raise Failure("the word at the end of %r reads %r" % (FONT_NAME, at_end))
    # A box that takes no text says so, and only so.
    for box in boxes:
        states = box.getState()
        editable = states.contains(pyatspi.STATE_EDITABLE)
        read_only = states.contains(pyatspi.STATE_READ_ONLY)
        if (editable, read_only) != (TEXT_BOXES[box.name], not TEXT_BOXES[box.name]):
            raise Failure("%s says editable %s, read only %s" % (box.name, editable, read_only))
    # Still answering, and still itself.
    if window.name != "Events Print Setting" or name_box.queryText().getText(0, -1) != FONT_NAME:
        raise Failure("after the queries the window reads %r" % window.name)
    print("asked %d text queries of %d boxes, the slowest answered in %.0f ms"
          % (asked, len(boxes), slowest * 1000))


def check_neighbours(name, whole, offset, boundary, answers):
    """The piece at an offset holds it (the end of the text is held by the
    last piece, or by nothing for a character); the piece before ends where
    the one at begins, the piece after begins where it ends."""
    piece, start, end = answers["At"]
    what = "%s, offset %d of %r, boundary %s" % (name, offset, whole, boundary)
    if whole and offset < len(whole) and not start <= offset < end:
        raise Failure("%s: the piece at it is %r from %d to %d" % (what, piece, start, end))
    before, after = answers["Before"], answers["After"]
    if before[0] and before[2] != start:
        raise Failure("%s: the piece before is %r, the piece at %r" % (what, before, answers["At"]))
    if after[0] and after[1] != end:
        raise Failure("%s: the piece after is %r, the piece at %r" % (what, after, answers["At"]))


def run_on_desktop(name, body):
    """Runs body(work, processes) on a desktop of its own (a display, a
    session bus and the accessibility bus), ends every process it started,
    and shows their logs when anything failed; the exit status."""
    # Orphans of our children come to us, not to init, so that we end them.
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "cannot adopt orphaned processes")
    # ctest ends a test that runs too long: the processes end with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("%s: ended from outside" % name))

    with tempfile.TemporaryDirectory() as work:
        processes = Processes(work)
        status = 1
        try:
            start_desktop(work, processes)
            body(work, processes)
            status = 0
        except Failure as failure:
            print("%s: %s" % (name, failure), file=sys.stderr)
        finally:
            try:
                processes.end_all()
            except Failure as failure:
                print("%s: %s" % (name, failure), file=sys.stderr)
                status = 1
            if status != 0:
                processes.show_logs()
    return status


def main():
    varnel = os.path.realpath(sys.argv[1])
    return run_on_desktop("atspi_test", lambda work, processes: act_as_a_screen_reader(
        lambda: start_utility(work, processes, varnel)))


if __name__ == "__main__":
    sys.exit(main())
