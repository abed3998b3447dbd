"""Runs the real window of the game on a screen of its own (Xvfb), on a fresh data folder, alone or against a
crownlane-server that runs apart and makes the account a veteran's. Used by tools/idle-cost and tools/lobby-memory."""

import contextlib
import os
import subprocess
import tempfile
import time
import uuid
from pathlib import Path

BUILD = Path(__file__).resolve().parent.parent / "build"
DESIGN_WIDTH = 1280
# The title's buttons, in the design's units: "Play as Guest", then the first server.
GUEST_BUTTON = (640, 646)
FIRST_SERVER = (170, 582)
IN_LOBBY = "ChangeLobbyState LOBBY"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


@contextlib.contextmanager
def screen(width, height):
    """An X screen of its own, for as long as the block lasts; gives its DISPLAY."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten",
                             "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    try:
        yield f":{number}"
    finally:
        xvfb.terminate()
        xvfb.wait()


@contextlib.contextmanager
def veteran_server(build, folder, device_id):
    """A crownlane-server on a free port whose account for the device starts rich; gives its client settings."""
    server = subprocess.Popen([build / "crownlane-server", "--port", "0", "--data-dir", folder / "server", "--veteran",
                               device_id], stdout=subprocess.DEVNULL)
    settings = folder / "server" / "client-settings.toml"
    try:
        while not settings.exists():
            if server.poll() is not None:
                raise SystemExit("crownlane-server ended before it listened")
            time.sleep(0.05)
        yield settings
    finally:
        server.terminate()
        server.wait()


class Game:
    """The game's process on a display; its debug log is read on demand."""

    def __init__(self, build, display, folder, width, height, settings=None):
        arguments = [build / "crownlane", "--data-dir", folder, "--size", f"{width}x{height}"]
        if settings:
            arguments += ["--config", settings]
        self.display, self.width = display, width
        self.log = open(folder.parent / "game.log", "w+")
        self.process = subprocess.Popen(arguments, stderr=self.log, stdout=subprocess.DEVNULL,
                                        env=dict(os.environ, DISPLAY=display, CROWNLANE_DEBUG="1"))

    def wait_for(self, line, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise SystemExit(f"the game ended early:\n{Path(self.log.name).read_text()}")
            if line in Path(self.log.name).read_text():
                return
            time.sleep(0.1)
        raise SystemExit(f"the game's log never said {line!r}:\n{Path(self.log.name).read_text()}")

    def tap(self, design_point):
        scale = self.width / DESIGN_WIDTH
        x, y = (round(coordinate * scale) for coordinate in design_point)
        env = dict(os.environ, DISPLAY=self.display)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, check=True)

    def enter_lobby(self):
        """Plays as a guest on the first server, as a player taps it."""
        self.wait_for("The first frame is drawn")
        time.sleep(1)
        self.tap(GUEST_BUTTON)
        time.sleep(1)
        self.tap(FIRST_SERVER)
        self.wait_for(IN_LOBBY)

    def cpu_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def resident_mib(self):
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
        raise SystemExit("no resident size in /proc")

    def close(self):
        self.process.kill()
        self.process.wait()
        self.log.close()


@contextlib.contextmanager
def running(width, height, veteran, build=BUILD):
    """The game of that build folder at that size on a fresh data folder: at the title, or in a veteran's lobby."""
    with tempfile.TemporaryDirectory() as work, screen(width, height) as display:
        work = Path(work)
        folder = work / "data"
        folder.mkdir()
        with contextlib.ExitStack() as stack:
            settings = None
            if veteran:
                device_id = uuid.uuid4().hex
                (folder / "device-id").write_text(device_id)
                settings = stack.enter_context(veteran_server(build, work, device_id))
            game = Game(build, display, folder, width, height, settings)
            stack.callback(game.close)
            if veteran:
                game.enter_lobby()
            else:
                game.wait_for("The first frame is drawn")
            yield game
