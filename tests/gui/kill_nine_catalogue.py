#!/usr/bin/env python3
"""kill -9 on the real application while it moves items of a large catalogue, saved in
the background: the item file then holds whole records, the same items as before, and
every move made more than a moment before the kill; at most the move in flight is
there without having been reported.

Usage: kill_nine_catalogue.py CATALOGUE_SAVE_PROBE
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ITEMS = 100000  # a 6 MB item file
SAVED_WITHIN = 1.0  # seconds


def run_once(probe, kill_after):
    folder = tempfile.mkdtemp(prefix="grocella-kill9-catalogue-") + "/"
    try:
        proc = subprocess.Popen([probe, folder, str(ITEMS)], stdout=subprocess.PIPE, text=True)
        moved = []  # (time, item)
        start = None
        while True:
            line = proc.stdout.readline()
            if not line:
                return "the application ended by itself"
            now = time.monotonic()
            if start is None:
                start = now
            moved.append((now, line.split(" ", 1)[1].strip()))
            if now - start >= kill_after:
                break
        os.kill(proc.pid, signal.SIGKILL)
        killed = time.monotonic()
        proc.wait()
        with open(os.path.join(folder, "std_item.lst"), "rb") as f:
            content = f.read()
        if len(content) != ITEMS * 60:
            return "the item file holds %d bytes, not %d whole records" % (len(content), ITEMS)
        category = {}
        for at in range(0, len(content), 60):
            record = content[at:at + 60].decode("cp1252")
            category[record[30:].strip()] = record[:30].strip()
        if sorted(category) != sorted("Item %d" % n for n in range(ITEMS)):
            return "the item file does not hold the items it held"
        reported = {item for _, item in moved}
        for when, item in moved:
            if killed - when > SAVED_WITHIN and category[item] != "To":
                return "%s, moved %.2f s before the kill, is not moved in the file" % (
                    item, killed - when)
        unreported = [i for i, c in category.items() if c == "To" and i not in reported]
        if len(unreported) > 1:
            return "moves never made are in the file: %s" % unreported
        return None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    probe = sys.argv[1]
    for kill_after in (2.0, 3.3):
        problem = run_once(probe, kill_after)
        if problem:
            print("FAIL (killed after %.2f s): %s" % (kill_after, problem))
            sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
