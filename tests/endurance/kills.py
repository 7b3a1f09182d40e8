#!/usr/bin/env python3
"""Kills the game at random moments while it saves. Each next launch must start, with nothing older than was written."""
import argparse
import os
import random
import tempfile
import threading
import time

from game import Game, Gone

REACH_BOARD = "until UIGameMain; wait 1; play 0.1; wait 0.5"


class Progress:
    """What the game has confirmed as saved. Both counts only ever grow."""
    props = 0
    coins = 0

    def keep_saving(self, game, rounds):
        game.play(REACH_BOARD)
        for _ in range(rounds):
            for _ in range(40):
                game.play(f"props {self.props + 1}")
                self.props += 1
            game.open_red_bag()
            coins = game.saved()[1]
            assert coins > self.coins, "the grant is not saved while its red bag is open"
            self.coins = coins
            game.play("play 0.1; wait 2")

    def check(self, game):
        props, coins = game.saved()
        assert self.props <= props <= self.props + 1, f"{props} props, but {self.props} were saved"
        assert coins >= self.coins, f"{coins} coins, but {self.coins} were saved"
        self.props, self.coins = props, coins


def kill_after(seconds, game, progress):
    timer = threading.Timer(seconds, game.process.kill)
    timer.start()
    try:
        progress.keep_saving(game, rounds=10**6)
    except Gone:
        assert game.process.wait() == -9, "it crashed before it was killed"
    finally:
        timer.cancel()
        game.process.kill()
    assert not (complaints := game.finish()), complaints


def run(playtest, kills, dice, folder):
    progress = Progress()
    began = time.monotonic()
    game = Game(playtest, folder)
    progress.keep_saving(game, rounds=1)
    # Long enough to spread the kills over the start-up and a few rounds, however fast this build is.
    span = 1.5 * (time.monotonic() - began)
    game.process.kill()
    game.finish()

    for _ in range(kills):
        kill_after(dice.uniform(0, span), Game(playtest, folder), progress)
        game = Game(playtest, folder)
        progress.check(game)
        game.process.kill()
        assert not (complaints := game.finish()), complaints
    assert not [name for name in os.listdir(folder) if "damaged" in name], "a file was damaged"
    print(f"{kills} kills; {progress.props} prop counts and {progress.coins} coins saved, none lost")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=random.randrange(10**6))
    options = parser.parse_args()
    print(f"--seed {options.seed}", flush=True)
    with tempfile.TemporaryDirectory() as data:
        run(options.playtest, options.kills, random.Random(options.seed), data)
