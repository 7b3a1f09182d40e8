#!/usr/bin/env python3
"""disk.py PLAYTEST: the whole game on a disk that is full, read-only, or holds a damaged store."""
import os
import pathlib
import resource
import sys
import tempfile
import time
import unittest

from game import LEDGER, Game

PLAYTEST = sys.argv.pop(1)
# Permissions do not bind root unless it gives up the right to pass them.
OBEY_PERMISSIONS = ["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else []


class Disk(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        game = self.launch()
        game.play("props 1")
        self.assertEqual(game.finish(), [])

    def launch(self):
        game = Game(PLAYTEST, self.folder, OBEY_PERMISSIONS)
        self.addCleanup(game.process.kill)
        game.play("until UIGameMain; wait 2")
        return game

    def saved_at_next_launch(self):
        game = self.launch()
        saved = game.saved()
        self.assertEqual(game.coins_at_server(), saved["coins"])
        self.assertEqual(game.finish(), [])
        return saved

    def outlast(self, game, mend):
        """Plays on the failing disk, mends it, and checks that a kill some time later loses nothing."""
        game.play("props 2; drop 0.5; props 3")
        game.open_red_bag()
        written = game.saved()
        self.assertEqual(game.ask("state")["errors"], [])

        mend()
        # The local server tries again by the real clock, and the store by the game's, every two seconds at most.
        time.sleep(2.1)
        game.play("wait 2.1")
        game.process.kill()
        self.assertRegex("\n".join(game.finish()), r"\A.*Cannot save.*\Z")
        self.assertEqual(self.saved_at_next_launch(), written)

    def test_full(self):
        game = self.launch()

        def allow(size):
            resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))

        allow(0)
        self.outlast(game, lambda: allow(resource.RLIM_INFINITY))

    def test_read_only(self):
        def permit(mode):
            self.folder.chmod(mode | 0o100)
            for file in self.folder.iterdir():
                file.chmod(mode)

        permit(0o400)
        self.addCleanup(permit, 0o600)
        game = self.launch()
        self.assertEqual(game.saved()["props"], 1)
        self.outlast(game, lambda: permit(0o600))

    def test_damaged(self):
        # The second time, what was set aside the first time must stay too.
        kept = []
        for props, name in enumerate(["preferences.db", LEDGER, LEDGER], start=2):
            with self.subTest(name):
                kept.append(f"rubble {props} ".encode() * 900)
                (self.folder / name).write_bytes(kept[-1])
                game = self.launch()
                game.play(f"props {props}")
                self.assertRegex("\n".join(game.finish()), r"\A.*damaged.*\Z")
                self.assertEqual(self.saved_at_next_launch()["props"], props)
                self.assertLessEqual(set(kept), {file.read_bytes() for file in self.folder.iterdir()})


if __name__ == "__main__":
    unittest.main()
