"""End-to-end harness: the real Kestrova.scr under Wine on a private Xvfb.

A Session owns one Xvfb display and one Wine prefix (a hard-linked copy of
the template that the prefix fixture made), runs programs in it, drives them
with xdotool, photographs the screen and asks the Windows-side tool what only
Windows can see. Every process it starts is ended by its own id, every wait is
bounded, and nothing touches the user's own Wine set-up.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import numpy as np
from PIL import Image

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CROSS = os.environ.get("KESTROVA_CROSS_DIR", os.path.join(TOP, "build", "cross"))
SCR = os.path.join(CROSS, "Kestrova.scr")
WINTOOL = os.path.join(CROSS, "tests", "e2e", "wintool", "wintool.exe")
GLCHILD = os.path.join(CROSS, "tests", "e2e", "glchild", "glchild.exe")
ASSETS = os.path.join(TOP, "assets")
TEMPLATE = os.environ.get("KESTROVA_E2E_TEMPLATE", os.path.join(TOP, "build", "native", "e2e-prefix"))
WINDOW_TITLE = "Kestrova Ekran Koruyucusu"
WINESERVER = "/usr/lib/wine/wineserver64"
# The exit status of a test file whose tests cannot run on this machine; ctest
# reports it as skipped.
SKIPPED = 77


def wine_tree():
    out = subprocess.run(["bash", os.path.join(TOP, "scripts", "wine-child-gl.sh")],
                         check=True, capture_output=True, text=True, timeout=3600)
    return out.stdout.strip().splitlines()[-1]


def parse_pairs(line):
    return dict(part.split("=", 1) for part in line.split() if "=" in part)


def wait_until(predicate, timeout, step=0.05):
    """Polls predicate until it is true or timeout seconds pass; returns its last value."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= end:
            return value
        time.sleep(step)


class Xvfb:
    def __init__(self, size="1024x768x24"):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            ready = wait_until(lambda: self.proc.poll() is not None or _readable(pipe), 20)
            number = pipe.readline().strip() if ready and self.proc.poll() is None else ""
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(5)


def _readable(pipe):
    import select
    return bool(select.select([pipe], [], [], 0)[0])


def make_prefix(path, display):
    """Makes a Wine prefix at path (the template every session copies)."""
    env = wine_env(path, display)
    subprocess.run([env["WINELOADER"], "wineboot", "-i"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
    # Why: with no window manager, Wine waits two seconds for one whenever a
    # framed window goes away.
    subprocess.run([env["WINELOADER"], "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                    "/t", "REG_SZ", "/d", "N", "/f"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    subprocess.run([WINESERVER, "-w"], env=env, timeout=120)


def wine_env(prefix, display):
    tree = wine_tree()
    env = dict(os.environ)
    env.update({
        "WINEPREFIX": prefix,
        "WINEDEBUG": "-all",
        "WINEDLLOVERRIDES": "mscoree,mshtml=",
        "WINELOADER": os.path.join(tree, "lib", "wine", "wine64"),
        "WINESERVER": WINESERVER,
        "DISPLAY": display,
    })
    return env


class Session:
    """One display and one prefix; programs started here are ended here.
    prepare_prefix(session), when given, changes the prefix before anything
    runs in it, and may leave undoing steps in session.cleanups."""

    def __init__(self, size="1024x768x24", prepare_prefix=None):
        self.procs = []
        self.cleanups = []
        self.workdir = tempfile.mkdtemp(prefix="kestrova-e2e-")
        self.env = None
        try:
            self.xvfb = Xvfb(size)
        except BaseException:
            shutil.rmtree(self.workdir, ignore_errors=True)
            raise
        try:
            self.prefix = os.path.join(self.workdir, "prefix")
            copy_prefix(TEMPLATE, self.prefix)
            if prepare_prefix:
                prepare_prefix(self)
            self.env = wine_env(self.prefix, self.xvfb.display)
            # Like a desktop that is already up: a persistent wineserver with its
            # desktop process running before the first program starts.
            subprocess.run([WINESERVER, "-p"], env=self.env, check=True, timeout=60)
            self.wintool("active", timeout=120)
        except BaseException:
            self.close()
            raise

    # --- processes
    # Why: Wine's own background processes (explorer, services) inherit the
    # output handles of the program that started them and outlive it, so a
    # program's output goes to a file, never to a pipe we would wait on.
    def start(self, exe, *args, output=None):
        out = open(output, "w") if output else subprocess.DEVNULL
        try:
            proc = subprocess.Popen([self.env["WINELOADER"], exe, *args], env=self.env, stdin=subprocess.DEVNULL,
                                    stdout=out, stderr=subprocess.DEVNULL)
        finally:
            if output:
                out.close()
        self.procs.append(proc)
        return proc

    def start_scr(self, *args):
        return self.start(SCR, *args)

    def stop(self, proc):
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
            proc.wait(10)

    def _output_file(self):
        fd, path = tempfile.mkstemp(dir=self.workdir, suffix=".out")
        os.close(fd)
        return path

    def wintool(self, *args, timeout=60):
        path = self._output_file()
        proc = self.start(WINTOOL, *args, output=path)
        try:
            code = proc.wait(timeout)
        finally:
            self.stop(proc)
            self.procs.remove(proc)
        with open(path) as f:
            lines = [parse_pairs(line) for line in f.read().splitlines() if "=" in line]
        os.unlink(path)
        return code, lines

    def start_wintool(self, *args, timeout=60):
        """Starts a long-running wintool command; returns it with its first line."""
        proc, first, _ = self.start_tool(WINTOOL, *args, timeout=timeout)
        return proc, first

    def start_tool(self, exe, *args, timeout=60):
        """Starts a Windows-side program and waits, bounded, for its first line
        of output; returns it, that line's pairs, and a function that reads
        all it has written so far."""
        path = self._output_file()
        proc = self.start(exe, *args, output=path)

        def output():
            with open(path) as f:
                return f.read()

        def first_line():
            text = output()
            return text.splitlines()[0] if "\n" in text else None
        line = wait_until(lambda: first_line() or proc.poll() is not None, timeout)
        return proc, parse_pairs(first_line() or "") if line else {}, output

    def find(self, title=WINDOW_TITLE):
        code, lines = self.wintool("find", title)
        return lines[0] if code == 0 and lines else None

    def wait_for_window(self, title=WINDOW_TITLE, timeout=30, visible=True):
        def probe():
            info = self.find(title)
            return info if info and (not visible or info["visible"] == "1") else None
        return wait_until(probe, timeout, step=0.2)

    # --- the screen and input
    def screenshot(self, name=None):
        path = os.path.join(self.workdir, (name or "shot") + ".png")
        subprocess.run(["import", "-display", self.xvfb.display, "-window", "root", path], check=True,
                       timeout=30)
        if name and os.environ.get("KESTROVA_E2E_KEEP"):
            shutil.copy(path, os.path.join(os.environ["KESTROVA_E2E_KEEP"], name + ".png"))
        return np.asarray(Image.open(path).convert("RGB")).astype(np.int16)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def key(self, name):
        self.xdotool("key", name)

    # --- the end
    def close(self):
        for proc in self.procs:
            self.stop(proc)
        if self.env is not None:
            subprocess.run([WINESERVER, "-k"], env=self.env, timeout=60,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.xvfb.stop()
        for cleanup in reversed(self.cleanups):
            cleanup()
        shutil.rmtree(self.workdir, ignore_errors=True)


def copy_prefix(template, target):
    """A hard-linked copy; the files Wine rewrites in place are real copies."""
    if not os.path.isfile(os.path.join(template, "system.reg")):
        raise RuntimeError("no template prefix at %s (run the e2e.prefix test first)" % template)
    subprocess.run(["cp", "-al", template, target], check=True, timeout=120)
    for name in os.listdir(target):
        path = os.path.join(target, name)
        if name.endswith(".reg") and os.path.isfile(path):
            with open(path, "rb") as f:
                data = f.read()
            os.unlink(path)
            with open(path, "wb") as f:
                f.write(data)


def horizontal_shift(before, after, rows, limit=300):
    """How far the picture moved sideways from before to after, in pixels
    (negative: to the left), found by the best match of a band of rows."""
    a = before[rows].astype(np.float32)
    b = after[rows].astype(np.float32)
    width = a.shape[1]
    best, best_shift = None, 0
    for shift in range(-limit, limit + 1, 2):
        if shift >= 0:
            d = np.abs(b[:, shift:] - a[:, :width - shift]).mean()
        else:
            d = np.abs(b[:, :width + shift] - a[:, -shift:]).mean()
        if best is None or d < best:
            best, best_shift = d, shift
    return best_shift


def load_picture(name):
    return np.asarray(Image.open(os.path.join(ASSETS, name)).convert("RGB")).astype(np.int16)


def mean_difference(a, b):
    return float(np.abs(a - b).mean())


class E2ETest(unittest.TestCase):
    """A test case with one Session for all its tests."""

    size = "1024x768x24"
    prepare_prefix = None  # a classmethod taking the session, where a test needs one

    @classmethod
    def setUpClass(cls):
        cls.session = Session(cls.size, cls.prepare_prefix)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def tearDown(self):
        for proc in self.session.procs:
            self.session.stop(proc)

    def assertEndsWithin(self, proc, seconds):
        try:
            proc.wait(seconds)
        except subprocess.TimeoutExpired:
            self.fail("the program still runs after %s s" % seconds)
        return proc.returncode


def main():
    unittest.main(verbosity=2, argv=[sys.argv[0]] + sys.argv[1:])
