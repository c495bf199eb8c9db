#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""SIGTERM, SIGINT and SIGHUP sent to the program while a file dialog is open
end it the normal way: the dialog and the window close and the program exits
with status 128 + N; it is not killed by the signal. It leaves nothing in the
home or temporary folder. A signal ignored at start (as nohup ignores SIGHUP)
stays ignored.

    quit_on_signal_test.py DIALOG_SESSION
"""

import os
import signal
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def scratch_environment(root):
    folders = {name: os.path.join(root, name) for name in ("home", "tmp", "runtime")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    environment = dict(os.environ)
    environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
    environment.update(HOME=folders["home"], TMPDIR=folders["tmp"],
                       XDG_RUNTIME_DIR=folders["runtime"], QT_QPA_PLATFORM="offscreen")
    return environment, [folders["home"], folders["tmp"]]


def left_behind(folders):
    found = []
    for folder in folders:
        for parent, names, files in os.walk(folder):
            found += [os.path.join(parent, name) for name in names + files]
    return found


def start_in_dialog(session, environment, ignored=()):
    def signals_for_child():
        for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
            signal.signal(number, signal.SIG_IGN if number in ignored else signal.SIG_DFL)

    child = subprocess.Popen([session, "wait"], env=environment, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True, preexec_fn=signals_for_child)
    line = child.stdout.readline()  # the session says when its dialog is open
    if line.strip() != "dialog open":
        child.kill()
        fail("the session did not open its dialog: %r %s" % (line, child.stderr.read()))
    return child


def wait_for_end(child, what):
    try:
        return child.wait(timeout=10)
    except subprocess.TimeoutExpired:
        child.kill()
        fail(what + ": still running 10 s after the signal")


def main():
    session = sys.argv[1]
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        name = signal.Signals(number).name
        with tempfile.TemporaryDirectory() as root:
            environment, folders = scratch_environment(root)
            child = start_in_dialog(session, environment)
            child.send_signal(number)
            status = wait_for_end(child, name)
            if status < 0:
                fail("%s killed the program (it did not quit its event loop)" % name)
            if status != 128 + number:
                fail("%s: exit status %d, expected %d" % (name, status, 128 + number))
            if left_behind(folders):
                fail("%s: left behind %s" % (name, left_behind(folders)))
            print("%s with a dialog open: clean end, exit status %d" % (name, status))

    with tempfile.TemporaryDirectory() as root:
        environment, _ = scratch_environment(root)
        child = start_in_dialog(session, environment, ignored=(signal.SIGHUP,))
        child.send_signal(signal.SIGHUP)
        time.sleep(1)
        if child.poll() is not None:
            fail("SIGHUP ended the program although it was started with SIGHUP ignored")
        child.send_signal(signal.SIGTERM)
        if wait_for_end(child, "SIGTERM after an ignored SIGHUP") != 128 + signal.SIGTERM:
            fail("SIGTERM after an ignored SIGHUP did not end the program cleanly")
        print("SIGHUP ignored from the start stays ignored")


if __name__ == "__main__":
    main()
