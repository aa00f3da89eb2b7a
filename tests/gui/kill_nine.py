#!/usr/bin/env python3
"""kill -9 on the real application while it changes today's list: the list file then holds
every entry added more than two seconds before, as whole CR LF lines.

Usage: kill_nine.py AUTOSAVE_PROBE
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SAVED_WITHIN = 2.0  # seconds


def run_once(probe, kill_after):
    folder = tempfile.mkdtemp(prefix="grocella-kill9-") + "/"
    try:
        proc = subprocess.Popen([probe, folder], stdout=subprocess.PIPE, text=True)
        added = []  # (time, item)
        start = None
        while True:
            line = proc.stdout.readline()
            if not line:
                return "the application ended by itself"
            now = time.monotonic()
            if start is None:
                start = now
            added.append((now, line.split(" ", 1)[1].strip()))
            if now - start >= kill_after:
                break
        os.kill(proc.pid, signal.SIGKILL)
        killed = time.monotonic()
        proc.wait()
        with open(os.path.join(folder, "My Shopping List.gcl"), "rb") as f:
            content = f.read()
        lines = content.split(b"\r\n")
        if lines[-1] != b"" or any(b"\r" in l or b"\n" in l for l in lines):
            return "the list file is not whole CR LF lines: %r" % content
        held = {l.decode("cp1252") for l in lines if l}
        for when, item in added:
            if killed - when > SAVED_WITHIN and "special\xb0 " + item not in held:
                return "%s, added %.2f s before the kill, is not in the file" % (
                    item, killed - when)
        return None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    probe = sys.argv[1]
    # Killed at different moments: during a burst, and between saves.
    for kill_after in (3.1, 4.45, 5.8):
        problem = run_once(probe, kill_after)
        if problem:
            print("FAIL (killed after %.2f s): %s" % (kill_after, problem))
            sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
