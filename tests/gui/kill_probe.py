"""What both kill -9 tests share: a probe program that prints one line "N WHAT" per change
it makes is killed with SIGKILL at a chosen moment, at several moments in turn, and what
its data folder holds afterwards is checked."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def run_and_kill(command, kill_after):
    """Runs `command` and kills it `kill_after` seconds after its first line. Returns the
    changes it reported as (time, what) and the time of the kill, or a text saying why
    it could not be killed."""
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
    changes = []
    start = None
    while True:
        line = proc.stdout.readline()
        if not line:
            return "the application ended by itself"
        now = time.monotonic()
        if start is None:
            start = now
        changes.append((now, line.split(" ", 1)[1].strip()))
        if now - start >= kill_after:
            break
    os.kill(proc.pid, signal.SIGKILL)
    killed = time.monotonic()
    proc.wait()
    return changes, killed


def main(prefix, command_for, check, kill_moments):
    """For each moment: a new data folder, the probe (`command_for(folder)`) killed then, and
    `check(folder, changes, killed)`, which gives a problem or None. Prints "ok" or the
    first problem, and exits with 1 on one."""
    for kill_after in kill_moments:
        folder = tempfile.mkdtemp(prefix=prefix) + "/"
        try:
            result = run_and_kill(command_for(folder), kill_after)
            problem = result if isinstance(result, str) else check(folder, *result)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        if problem:
            print("FAIL (killed after %.2f s): %s" % (kill_after, problem))
            sys.exit(1)
    print("ok")
