#!/usr/bin/env python3
"""kill -9 on the real application while it changes today's list: the list file then holds
every entry added more than two seconds before, as whole CR LF lines.

Usage: kill_nine.py AUTOSAVE_PROBE
"""
import os
import sys

from kill_probe import main

SAVED_WITHIN = 2.0  # seconds


def check(folder, added, killed):
    with open(os.path.join(folder, "My Shopping List.gcl"), "rb") as f:
        content = f.read()
    lines = content.split(b"\r\n")
    if lines[-1] != b"" or any(b"\r" in l or b"\n" in l for l in lines):
        return "the list file is not whole CR LF lines: %r" % content
    held = {l.decode("cp1252") for l in lines if l}
    for when, item in added:
        if killed - when > SAVED_WITHIN and "special\xb0 " + item not in held:
            return "%s, added %.2f s before the kill, is not in the file" % (item, killed - when)
    return None


if __name__ == "__main__":
    # Killed at different moments: during a burst, and between saves.
    main("grocella-kill9-", lambda folder: [sys.argv[1], folder], check, (3.1, 4.45, 5.8))
