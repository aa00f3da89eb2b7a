#!/usr/bin/env python3
"""kill -9 on the real application while it moves items of a large catalogue, saved in
the background: the item file then holds whole records, the same items as before, and
every move made more than a moment before the kill; at most the move in flight is
there without having been reported.

Usage: kill_nine_catalogue.py CATALOGUE_SAVE_PROBE
"""
import os
import sys

from kill_probe import main

ITEMS = 100000  # a 6 MB item file
SAVED_WITHIN = 1.0  # seconds


def check(folder, moved, killed):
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


if __name__ == "__main__":
    main("grocella-kill9-catalogue-", lambda folder: [sys.argv[1], folder, str(ITEMS)], check,
         (2.0, 3.3))
