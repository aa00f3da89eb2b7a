#!/usr/bin/env python3
"""Two computers sharing one data folder through a real sync engine, on loopback.

Starts two Syncthing instances (each with its own home and configuration; global and local
discovery, relays, NAT and usage reporting off; each knowing the other by a static
127.0.0.1 address; one folder shared), a data folder on each side, the application on each
side through grocella-drive, and a second copy of the application on the first folder.
Checks that an item added on one side appears on the other, that changes made on both
sides at once are all present on both afterwards, that a catalogue change shows on the
other side, that no file is lost or half-written and that no sync-tool file is listed.

Usage: two_syncthing.py GROCELLA_DRIVE
A sync engine that cannot start here is a failure, reported as such.
"""
import copy
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

DEADLINE = time.monotonic() + 55  # the whole test stays within a minute
CONFLICT = ".sync-conflict-"


def engine_temporary(name):
    return name.startswith(".syncthing.") or name.startswith("~syncthing~")


def conflict_copy(name):
    """A conflict copy the engine made (its temporary file while it arrives is not one)."""
    return CONFLICT in name and not engine_temporary(name)


def fail(message, homes=()):
    print("FAIL: " + message)
    for home in homes:
        log = os.path.join(home, "syncthing.log")
        if os.path.exists(log):
            print("--- " + log)
            with open(log, errors="replace") as f:
                print("".join(f.readlines()[-30:]))
    sys.exit(1)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def until(what, check, homes, step=0.2, state=None):
    while time.monotonic() < DEADLINE:
        if check():
            return
        time.sleep(step)
    fail("timed out waiting for " + what + (": " + state() if state else ""), homes)


class Engine:
    """One Syncthing instance with its own home."""

    def __init__(self, root, name, folder):
        self.home = os.path.join(root, "st-" + name)
        self.folder = folder
        self.port = free_port()
        self.proc = None
        try:
            subprocess.run(["syncthing", "generate", "--home=" + self.home,
                            "--no-default-folder", "--skip-port-probing"],
                           check=True, capture_output=True, timeout=20)
        except (OSError, subprocess.SubprocessError) as e:
            fail("the sync engine cannot be set up here: %s" % e)
        self.config_path = os.path.join(self.home, "config.xml")
        self.config = ET.parse(self.config_path)
        self.device_id = self.config.getroot().find("device").get("id")

    def configure(self, other):
        root = self.config.getroot()
        for old in root.findall("device") + root.findall("folder"):
            root.remove(old)
        options = root.find("options")
        settings = {
            "listenAddress": "tcp://127.0.0.1:%d" % self.port,
            "globalAnnounceEnabled": "false", "localAnnounceEnabled": "false",
            "relaysEnabled": "false", "natEnabled": "false", "urAccepted": "-1",
            "autoUpgradeIntervalH": "0", "startBrowser": "false",
            "crashReportingEnabled": "false", "announceLANAddresses": "false",
        }
        for key, value in settings.items():
            for old in options.findall(key):
                options.remove(old)
            ET.SubElement(options, key).text = value
        gui = root.find("gui")
        gui.set("enabled", "false")
        gui.find("address").text = "127.0.0.1:%d" % free_port()
        # The folder made from the configuration's own defaults for a folder (conflict
        # copies kept, and the rest), shared by both devices, watched with a short delay.
        folder = copy.deepcopy(root.find("defaults").find("folder"))
        folder.attrib.update({"id": "grocella", "label": "grocella", "path": self.folder,
                              "rescanIntervalS": "3", "fsWatcherDelayS": "1"})
        for old in folder.findall("device"):
            folder.remove(old)
        for engine in (self, other):
            ET.SubElement(folder, "device", {"id": engine.device_id, "introducedBy": ""})
        # A pull that met a file changed at that moment is tried again after a second,
        # not after the default minute.
        folder.find("pullerPauseS").text = "1"
        root.insert(0, folder)
        for engine in (self, other):
            device = ET.Element("device", {"id": engine.device_id, "name": engine.home,
                                           "compression": "metadata", "introducer": "false"})
            ET.SubElement(device, "address").text = "tcp://127.0.0.1:%d" % engine.port
            root.insert(1, device)
        self.config.write(self.config_path)

    def start(self):
        env = dict(os.environ, STNODEFAULTFOLDER="1", STNOUPGRADE="1", STNORESTART="1")
        try:
            self.proc = subprocess.Popen(
                ["syncthing", "serve", "--home=" + self.home, "--no-browser", "--no-restart",
                 "--no-upgrade", "--logfile=" + os.path.join(self.home, "syncthing.log")],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        except OSError as e:
            fail("the sync engine cannot start here: %s" % e)

    def log(self):
        path = os.path.join(self.home, "syncthing.log")
        if not os.path.exists(path):
            return ""
        with open(path, errors="replace") as f:
            return f.read()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class App:
    """A copy of the application, driven line by line through grocella-drive."""

    def __init__(self, drive, folder, name):
        self.name = name
        self.folder = folder
        self.proc = subprocess.Popen([drive, folder], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, encoding="utf-8")

    def run(self, *commands):
        """Runs the commands; returns the transcript lines they wrote."""
        for c in list(commands) + ["show title"]:
            self.proc.stdin.write(c + "\n")
        self.proc.stdin.flush()
        out = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                fail("%s: the driver ended: %s" % (self.name, "".join(out)))
            if line.startswith("driver error"):
                fail("%s: %s" % (self.name, line.strip()))
            if line.startswith("title "):
                return out
            out.append(line)

    def look(self):
        """Brings in changes on disk, merging a conflict copy of the list after the question."""
        answers = []
        if any(conflict_copy(n) and n.endswith(".gcl") for n in os.listdir(self.folder)):
            answers = ["answer yes"]
        out = self.run(*answers, "disk")
        if answers and not any("msgbox" in l for l in out):
            # The copy was gone before the application looked: the answer is not needed.
            fail("%s: a conflict copy was not offered for merging" % self.name)
        return out

    def entries(self, listname="TmpList"):
        return [l.strip() for l in self.run("show " + listname)[1:]]

    def has(self, text, listname="TmpList"):
        return any(text in e for e in self.entries(listname))

    def close(self):
        self.run("close")
        self.proc.stdin.close()
        self.proc.wait(timeout=10)


def main():
    drive = os.path.abspath(sys.argv[1])
    if shutil.which("syncthing") is None:
        fail("the sync engine (syncthing) is not installed")
    root = tempfile.mkdtemp(prefix="grocella-sync-")
    homes = []
    engines = []
    apps = []
    try:
        folders = [os.path.join(root, side) + "/" for side in ("kitchen", "desk")]
        # Both folders start as copies of one data folder, as a folder shared long ago.
        os.makedirs(folders[0])
        seed = App(drive, folders[0], "seed")
        seed.run("start", 'answer input "Dairy"', "menu mu_NewCategory",
                 'answer input "Soup"', "menu mu_ShowRecipeCollection", "menu mu_NewRecipe")
        seed.close()
        shutil.copytree(folders[0], folders[1])
        for f in folders:
            os.makedirs(os.path.join(f, ".stfolder"), exist_ok=True)

        engines = [Engine(root, "kitchen", folders[0]), Engine(root, "desk", folders[1])]
        homes = [e.home for e in engines]
        engines[0].configure(engines[1])
        engines[1].configure(engines[0])
        for e in engines:
            e.start()
        until("the two sync engines to connect",
              lambda: all("Established secure connection" in e.log() for e in engines)
              or any(e.proc.poll() is not None for e in engines), homes)
        if any(e.proc.poll() is not None for e in engines):
            fail("a sync engine ended at its start", homes)

        kitchen = App(drive, folders[0], "kitchen")
        desk = App(drive, folders[1], "desk")
        kitchen2 = App(drive, folders[0], "kitchen, second copy")
        apps = [kitchen, desk, kitchen2]
        for a in apps:
            a.run("start")

        # 1. An item added on one side appears on the other.
        kitchen.run('answer input "Bread"', "menu mu_OneTime", "wait 1")
        until("Bread on the desk", lambda: desk.look() is not None and desk.has("Bread"), homes)

        # 2. Both sides at once, and a second copy on the kitchen's own folder.
        kitchen.run('answer input "Apples"', "menu mu_OneTime")
        desk.run('answer input "Butter"', "menu mu_OneTime")
        kitchen2.run('answer input "Cheese"', "menu mu_OneTime")
        for a in apps:
            a.run("wait 1")
        wanted = ["Bread", "Apples", "Butter", "Cheese"]

        def no_conflict_copies():
            return not any(conflict_copy(n) for f in folders for n in os.listdir(f))

        def everywhere():
            for a in apps:
                a.look()
            return no_conflict_copies() and all(a.has(w) for a in apps for w in wanted)
        def state():
            return "; ".join("%s has %s, its folder %s" % (a.name, a.entries(), sorted(
                n for n in os.listdir(a.folder))) for a in apps)
        until("every entry on every side", everywhere, homes, step=0.5, state=state)

        # 3. A catalogue change on one side shows on the other.
        desk.run('answer input "Bakery"', "menu mu_NewCategory")
        until("Bakery in the kitchen's categories",
              lambda: kitchen.look() is not None and kitchen.has("Bakery", "CatList"), homes)

        # 4. No sync-tool file is listed as a recipe or an entry, even when one lies there.
        with open(os.path.join(folders[1], "Soup.sync-conflict-20261213-101500-ABCDEF1.rcp"),
                  "w") as f:
            f.write("Dairy\xb0 Cream\r\n")
        desk.run("menu mu_ShowRecipeCollection")
        desk.look()
        recipes = desk.entries("File1")
        if recipes != ['* #0 "Soup.rcp"'] and recipes != ['#0 "Soup.rcp"']:
            fail("the desk's recipe list: %s" % recipes, homes)
        for a in apps:
            for e in a.entries():
                if CONFLICT in e or "syncthing" in e or ".part" in e:
                    fail("%s lists a sync-tool file: %s" % (a.name, e), homes)

        # 5. Everyone closes; once the engines settle, both folders hold the same whole list.
        for a in apps:
            a.close()
        apps = []
        list_name = "My Shopping List.gcl"

        def settled():
            texts = []
            for f in folders:
                names = os.listdir(f)
                if any(conflict_copy(n) and n.endswith(".gcl") for n in names):
                    return False
                with open(os.path.join(f, list_name), "rb") as fh:
                    texts.append(fh.read())
            return texts[0] == texts[1]
        def lists():
            out = []
            for f in folders:
                with open(os.path.join(f, list_name), "rb") as fh:
                    out.append("%s: %r %s" % (f, fh.read(), sorted(os.listdir(f))))
            return "; ".join(out)
        until("the two list files to agree", settled, homes, step=0.5, state=lists)
        with open(os.path.join(folders[1], list_name), "rb") as fh:
            content = fh.read()
        lines = content.split(b"\r\n")
        if lines[-1] != b"" or any(b"\n" in l or b"\r" in l for l in lines):
            fail("the list file is not whole CR LF lines: %r" % content, homes)
        for w in wanted:
            if not any(w.encode() in l for l in lines):
                fail("%s lost from the list file: %r" % (w, content), homes)
        for f in folders:
            for n in os.listdir(f):
                if n.startswith(".gcsave-"):
                    fail("a temporary file was left behind: %s%s" % (f, n), homes)
        print("ok: both sides hold %d entries; catalogue and recipes in step" % (len(lines) - 1))
    finally:
        for a in apps:
            a.proc.kill()
        for e in engines:
            e.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
