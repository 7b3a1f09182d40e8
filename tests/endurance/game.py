"""The real game in a process of its own, played through playtest."""
import json
import pathlib
import subprocess

LEDGER = "local-server.json"


class Gone(Exception):
    """The process has ended."""


class Game:
    def __init__(self, playtest, folder, launcher=(), seed=0):
        self.folder = pathlib.Path(folder)
        self.process = subprocess.Popen([*launcher, playtest, "--data-dir", folder, "--seed", str(seed)], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def ask(self, command):
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
            return json.loads(self.process.stdout.readline())
        except (BrokenPipeError, json.JSONDecodeError):
            raise Gone() from None

    def play(self, script):
        """Runs commands that are joined by semicolons, each of which must succeed."""
        for command in script.split(";"):
            answer = self.ask(command)
            if "is covered" in answer.get("error", ""):
                # A merge may open an offer at any time; this closes it.
                self.play("play 0; wait 0.5")
                answer = self.ask(command)
            assert answer["ok"], f"{command}: {answer['error']}"

    def open_red_bag(self):
        self.play("tap box; until StandInAd; wait 5; tap StandInAd/btnClose; until UIRBGainRedBag; wait 0.1")

    def saved(self):
        """The counts and the settings, as the store has them."""
        prefs = self.ask("state")["prefs"]
        progress = json.loads(prefs.get("gameGameSave+SaveData", "{}"))
        return {"props": min(progress.get("propData", {}).get("values", []), default=0),
                "merges": progress.get("levelUpFruitCount", 0),
                "coins": json.loads(prefs.get("DNDNDataSave", "{}")).get("udCoin", 0),
                "music": prefs.get("_can_play_music", 1),
                "language": prefs.get("game_language", "EN")}

    def coins_at_server(self):
        """What the local server has on the disk. Its next answer replaces the balance that the game has saved."""
        return json.loads((self.folder / LEDGER).read_text())["coins"]

    def finish(self):
        """Ends the input, which quits the game, and gives the lines on its standard error."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        with self.process.stdout, self.process.stderr:
            complaints = self.process.stderr.read()
        self.process.wait()
        return complaints.splitlines()
