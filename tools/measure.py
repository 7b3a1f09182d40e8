#!/usr/bin/env python3
"""Measures the release build as a whole process: launch time, memory, processor use while minimised, and what the
picture costs: the share of a core that the game takes at rest on its board and in play, beside that of a bare window
of the same size (build/release/bare-window) that clears and puts down one blended, textured quad sixty times a second.
The game and the bare window take turns, several times, in one run, and the medians are told, so that other work on
the machine weighs on both alike. The whole process counts, the rasteriser's threads too.

It opens real windows, so it needs an X display with a window manager, and xdotool; `tools/setup.sh measuring`
adds the window manager to what the tests need. With no desktop, a display of its own will do:
    xvfb-run -a -s '-screen 0 1920x1080x24' sh -c 'openbox & sleep 1; tools/measure.py'
`--picture-only` measures the picture's cost alone. `--screen NAME` measures it at rest on another screen, reached as
a player reaches it, beside the bare window: `settings` (the settings popup over the board), `cashout` (the cash-out
page), `redbag` (the red bag that the gift's ad brings) or `offer` (the coin orb's offer, which opens when a coin orb,
due after ten seconds and three drops, has fallen). Other arguments are handed to the game, such as `--size 1080x2400`.
Without one the window takes most of the display's height, and its width decides how sharp, and how large, the atlas
is: on a screen of 2600x2600 the window is 1346 pixels wide and takes a 1.25 atlas. The figures of single frames come from build/release/bench.
"""
import contextlib
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build/release"
GAME = BUILD / "plum-orb-fuse"
BARE = BUILD / "bare-window"
LAUNCHES = 9
DROPS = 15
MINIMISED_SECONDS = 10
# The picture's cost: turns of game and bare window, and how long each share is measured.
TURNS = 5
SETTLE_SECONDS = 5
SHARE_SECONDS = 4
# In play an orb falls this often.
DROP_SECONDS = 0.8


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


def share_of_a_core(process, seconds, meanwhile=None):
    """The process's processor time over `seconds` of wall time, as a share of one core."""
    before, start = processor_seconds(process), time.monotonic()
    if meanwhile:
        meanwhile(start + seconds)
    else:
        time.sleep(seconds)
    return (processor_seconds(process) - before) / (time.monotonic() - start)


@contextlib.contextmanager
def on_the_board():
    """The game, settled on its board after a first orb: its process, its window, and the window's size."""
    with running() as game:
        process = pathlib.Path(f"/proc/{game.pid}")
        time.sleep(SETTLE_SECONDS)
        window = xdotool(f"search --onlyvisible --pid {game.pid}")
        size = re.search(r"Geometry: (\d+x\d+)", xdotool(f"getwindowgeometry {window}"))[1]
        width, height = (int(side) for side in size.split("x"))
        # A first orb, so that the board is the game's and not the one the tutorial shows.
        tap(window, width * 2 // 5, height // 2, then=3)
        yield process, window, width, height, size


def game_shares():
    """At rest on the board, then in play; and the window's size."""
    with on_the_board() as (process, window, width, height, size):
        resting = share_of_a_core(process, SHARE_SECONDS)

        def drop(until):
            drop = 0
            while time.monotonic() < until:
                x = width * (2 + drop % 5 * 3) // 20
                xdotool(f"mousemove --window {window} {x} {height // 2} mousedown 1 sleep 0.2 mouseup 1")
                time.sleep(max(0.0, DROP_SECONDS - 0.2))
                drop += 1

        return resting, share_of_a_core(process, SHARE_SECONDS, drop), size


def tap(window, x, y, then=0.0):
    xdotool(f"mousemove --window {window} {round(x)} {round(y)} mousedown 1 sleep 0.2 mouseup 1")
    time.sleep(then)


def gift_place(width, height):
    """The gift on the bar below the board. The bar sits lower in a tall window than the width alone would say: these
    are its places at 9:16 and 9:20, and between them it goes in step with the window's shape."""
    tall = min(max((height / width - 16 / 9) / (20 / 9 - 16 / 9), 0.0), 1.0)
    return width * 0.907, width * (1.667 + tall * (1.962 - 1.667))


def open_screen(name, window, width, height):
    """Reaches the named screen from the board, as a player does; the places are those of the layout, which scales
    with the window's width from its top."""
    if name == "settings":
        tap(window, width * 0.926, width * 0.061)
    elif name == "cashout":
        tap(window, width * 0.407, width * 0.061)
    elif name == "redbag":
        # The gift plays a stand-in ad; closed once it has run, it leaves the red bag.
        tap(window, *gift_place(width, height), then=6)
        tap(window, width * 0.898, width * 0.096)
    elif name == "offer":
        # Drops high on the board, so that none of them lands on the offer's button once it is up.
        until, drop = time.monotonic() + 17, 0
        while time.monotonic() < until:
            tap(window, width * (2 + drop % 5 * 3) // 20, height * 0.35, then=DROP_SECONDS - 0.2)
            drop += 1
    else:
        sys.exit(f"no screen called {name}: settings, cashout, redbag or offer")
    time.sleep(3)


def screen_share(name):
    """At rest on the named screen; and the window's size."""
    with on_the_board() as (process, window, width, height, size):
        open_screen(name, window, width, height)
        return share_of_a_core(process, SHARE_SECONDS), size


def bare_share(size):
    with subprocess.Popen([BARE, "--size", size]) as bare:
        try:
            time.sleep(SETTLE_SECONDS / 2)
            return share_of_a_core(pathlib.Path(f"/proc/{bare.pid}"), SHARE_SECONDS)
        finally:
            bare.terminate()
            bare.communicate()


def picture_cost():
    rests, plays, bares = [], [], []
    for _ in range(TURNS):
        resting, playing, size = game_shares()
        rests.append(resting)
        plays.append(playing)
        bares.append(bare_share(size))
    rest, play, bare = (statistics.median(shares) for shares in (rests, plays, bares))
    print(f"window {size}")
    print(f"at rest on the board: {rest:.0%} of a core; in play: {play:.0%}; the bare redraw: {bare:.0%}")
    print(f"rest / bare: {rest / bare:.2f}; play / bare: {play / bare:.2f} (medians of {TURNS} turns)")


def screen_cost(name):
    rests, bares = [], []
    for _ in range(TURNS):
        resting, size = screen_share(name)
        rests.append(resting)
        bares.append(bare_share(size))
    rest, bare = (statistics.median(shares) for shares in (rests, bares))
    print(f"window {size}")
    print(f"at rest on {name}: {rest:.0%} of a core; the bare redraw: {bare:.0%}")
    print(f"rest / bare: {rest / bare:.2f} (medians of {TURNS} turns)")


def main():
    if "--screen" in sys.argv:
        at = sys.argv.index("--screen")
        name = sys.argv[at + 1]
        del sys.argv[at : at + 2]
        screen_cost(name)
        return
    if "--picture-only" in sys.argv:
        sys.argv.remove("--picture-only")
        picture_cost()
        return
    picture_cost()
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
