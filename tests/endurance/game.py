"""The real game in a process of its own, played through playtest."""
import json
import subprocess


class Gone(Exception):
    """The process has ended."""


class Game:
    def __init__(self, playtest, folder, launcher=()):
        self.process = subprocess.Popen([*launcher, playtest, "--data-dir", folder], text=True,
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
            assert answer["ok"], f"{command}: {answer['error']}"

    def open_red_bag(self):
        self.play("tap box; until StandInAd; wait 5; tap StandInAd/btnClose; until UIRBGainRedBag; wait 0.1")

    def saved(self):
        """The count of props and the coins, as the store has them."""
        prefs = self.ask("state")["prefs"]
        props = json.loads(prefs.get("gameGameSave+SaveData", "{}")).get("propData", {}).get("values", [])
        return min(props, default=0), json.loads(prefs.get("DNDNDataSave", "{}")).get("udCoin", 0)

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
