#!/usr/bin/env python3
"""Measures the release build as a whole process: launch time, memory, and processor use while minimised.

It opens real windows, so it needs an X display with a window manager, and xdotool; `tools/setup.sh measuring`
adds the window manager to what the tests need. With no desktop, a display of its own will do:
    xvfb-run -a -s '-screen 0 1920x1080x24' sh -c 'openbox & sleep 1; tools/measure.py'
Arguments are handed to the game, such as `--size 1080x2400`. Without one the window takes most of the display's
height, and its width decides how sharp, and how large, the atlas is: on a screen of 2600x2600 the window is 1346
pixels wide and takes a 1.25 atlas. The figures of single frames come from build/release/bench.
"""
import contextlib
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

GAME = pathlib.Path(__file__).resolve().parent.parent / "build/release/plum-orb-fuse"
LAUNCHES = 9
DROPS = 15
MINIMISED_SECONDS = 10


@contextlib.contextmanager
def running(*options, **streams):
    with tempfile.TemporaryDirectory() as data:
        with subprocess.Popen([GAME, "--data-dir", data, *options, *sys.argv[1:]], text=True, **streams) as game:
            try:
                yield game
            finally:
                game.terminate()
                game.communicate()


def launch_seconds():
    """The game logs its first picture, but only with Debug on."""
    with tempfile.NamedTemporaryFile("w") as settings:
        print('{"DNAdConfig": {"Debug": true}}', file=settings, flush=True)
        start = time.monotonic()
        with running("--settings", settings.name, stderr=subprocess.PIPE) as game:
            if not any("The first picture is up" in line for line in game.stderr):
                sys.exit("the game did not start")
            return time.monotonic() - start


def xdotool(command):
    return subprocess.check_output(["xdotool", *command.split()], text=True, timeout=30).strip()


def processor_seconds(process):
    return sum(int(thread.read_text().split()[0]) for thread in process.glob("task/*/schedstat")) / 1e9


def main():
    launches = [launch_seconds() for _ in range(LAUNCHES)]
    print(f"first picture: median {statistics.median(launches):.3f} s, {min(launches):.3f} to {max(launches):.3f}")

    with running() as game:
        process = pathlib.Path(f"/proc/{game.pid}")
        time.sleep(4)
        window = xdotool(f"search --onlyvisible --pid {game.pid}")
        for drop in range(DROPS):
            xdotool(f"mousemove --window {window} {100 + drop % 5 * 80} 500 mousedown 1 sleep 0.2 mouseup 1 sleep 0.6")
        peak = int(re.search(r"VmHWM:\s*(\d+)", (process / "status").read_text())[1])
        print(f"peak memory: {peak * 1024 / 1e6:.0f} MB")

        xdotool(f"windowminimize --sync {window} sleep 1")
        before = processor_seconds(process)
        time.sleep(MINIMISED_SECONDS)
        print(f"minimised: {(processor_seconds(process) - before) / MINIMISED_SECONDS:.2%} of a core")


if __name__ == "__main__":
    main()
