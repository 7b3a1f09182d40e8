#!/usr/bin/env python3
"""Kills the game at random moments while it saves. Each next launch must start, with nothing older than was written."""
import argparse
import os
import random
import tempfile
import threading
import time

from game import Game, Gone

REACH_BOARD = "until UIGameMain; wait 1; play 0; wait 0.5"
LANGUAGES = ["EN", "ZH", "ID", "PT", "RU"]
GROWING = ["merges", "coins"]


class Progress:
    """What the game has confirmed as saved, and the one change that was under way."""

    def __init__(self):
        self.saved = {}
        self.coming = {}

    def change(self, game, script, **values):
        self.coming = values
        game.play(script)
        self.check(game)
        assert values.items() <= self.saved.items(), f"{script}: {values} is not saved"

    def earn(self, game):
        coins = self.saved["coins"]
        game.open_red_bag()
        self.check(game)
        assert self.saved["coins"] > coins, "the grant is not saved while its red bag is open"

    def play_round(self, game):
        self.change(game, "place 1 0 -2.5; place 1 0 -1.5; play 0.1; wait 2; play 0")
        for _ in range(20):
            props = self.saved["props"] + 1
            self.change(game, f"props {props}", props=props)
        self.change(game, "tap btnSet; until UIUserSetting; wait 0.6")
        for _ in range(3):
            self.change(game, "tap scMusic", music=1 - self.saved["music"])
        language = (LANGUAGES.index(self.saved["language"]) + 1) % len(LANGUAGES)
        self.change(game, f"tap dropdown; wait 0.3; tap dropdown/Item{language}", language=LANGUAGES[language])
        self.change(game, "wait 0.3; tap UIUserSetting/closeBtn; gone UIUserSetting")
        self.earn(game)

    def check(self, game):
        found = game.saved()
        for name, last in self.saved.items():
            kept = found[name] >= last if name in GROWING else found[name] in (last, self.coming.get(name, last))
            assert kept, f"{name} is {found[name]}, but {last} was saved"
        assert game.coins_at_server() >= found["coins"], "the local server has lost a grant"
        self.saved, self.coming = found, {}


def kill(game):
    game.process.kill()
    assert not (complaints := game.finish()), complaints


def kill_after(seconds, game, progress):
    timer = threading.Timer(seconds, game.process.kill)
    timer.start()
    try:
        game.play(REACH_BOARD)
        while True:
            progress.play_round(game)
            game.play("play 0; wait 2; play 0")
    except Gone:
        assert game.process.wait() == -9, f"it crashed before it was killed: {game.finish()}"
    finally:
        timer.cancel()
        game.process.kill()
    kill(game)


def run(playtest, kills, dice, folder):
    def launch():
        return Game(playtest, folder, seed=dice.randrange(10**6))

    def check_next_launch():
        game = launch()
        game.play("until UIGameMain")
        progress.check(game)
        kill(game)

    # The first kill is not left to chance: it comes while the red bag is open.
    progress = Progress()
    began = time.monotonic()
    game = launch()
    game.play(REACH_BOARD)
    progress.play_round(game)
    # Long enough to spread the kills over the start-up and more than a round, however fast this build is.
    span = 1.3 * (time.monotonic() - began)
    kill(game)
    check_next_launch()

    for count in range(1, kills + 1):
        kill_after(dice.uniform(0, span), launch(), progress)
        check_next_launch()
        if count % 50 == 0:
            print(f"{count} kills", flush=True)
    assert not [name for name in os.listdir(folder) if "damaged" in name], "a file was damaged"
    print(f"{kills} kills within {span:.2f} s of the launch, nothing lost: {progress.saved}")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=random.randrange(10**6))
    options = parser.parse_args()
    print(f"--seed {options.seed}", flush=True)
    with tempfile.TemporaryDirectory() as data:
        run(options.playtest, options.kills, random.Random(options.seed), data)
