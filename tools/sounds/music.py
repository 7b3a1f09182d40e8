"""The game's music: a minute of easy, lightly swung marimba in F major that ends where it begins."""

import numpy as np
from synth import band, bass, bell, bubble, echo_of, keys, marimba, pad, pitch, puff, run, samples

LOUDNESS = -19
BEAT = 60 / 96
BAR = 4 * BEAT
SWING = 0.08 * BEAT
# The file starts in the hush before the first beat, where the encoder has least to get wrong at the seam.
LEAD_IN = 0.08

# Name: (root, fifth, voicing).
CHORDS = {
    "F": ("F2", "C3", "A3 C4 E4 G4"),
    "Gm": ("G2", "D3", "Bb3 D4 F4 A4"),
    "Am": ("A2", "E3", "G3 C4 E4 A4"),
    "Bb": ("Bb2", "F2", "A3 D4 F4 C5"),
    "C": ("C3", "G2", "G3 D4 E4 A4"),
    "Dm": ("D3", "A2", "A3 C4 F4 A4"),
}

# A bar is its chord and the melody's eight quavers; a dot is a rest.
VERSE = [
    ("F", "A4 .  C5 .  F5 .  .  C5"),
    ("Am", "E5 .  C5 A4 .  .  .  . "),
    ("Bb", "D5 .  F5 .  A5 .  G5 F5"),
    ("C", "G5 .  .  D5 .  .  .  . "),
    ("F", "A4 .  C5 .  F5 .  G5 A5"),
    ("Dm", ".  .  F5 D5 .  .  C5 . "),
    ("Gm", "D5 .  F5 .  D5 C5 .  A4"),
    ("C", "G4 .  .  .  .  .  .  . "),
]
ANSWER = VERSE[:4] + [
    ("Dm", "A5 .  C6 .  A5 .  G5 F5"),
    ("Bb", ".  .  D5 F5 .  .  D5 . "),
    ("C", "C5 .  D5 .  G5 .  .  F5"),
    ("F", ".  .  .  .  .  .  .  . "),
]
BRIDGE = [
    ("Bb", "F5 .  .  .  D5 .  F5 . "),
    ("C", "G5 .  .  .  .  .  E5 . "),
    ("Am", "C5 .  .  .  E5 .  G5 . "),
    ("Dm", "F5 .  .  .  .  .  .  . "),
    ("Gm", "D5 .  .  F5 .  .  A5 . "),
    ("Am", "G5 .  .  E5 .  .  C5 . "),
    ("Bb", "D5 .  .  F5 .  .  D5 . "),
    ("C", "C5 .  .  .  .  .  G4 . "),
]


def music_box(frequency):
    return 0.6 * bell(frequency, 0.5)


def mallet(frequency):
    return marimba(frequency, 0.26)


SECTIONS = [(VERSE, mallet), (ANSWER, mallet), (BRIDGE, music_box)]


class Loop:
    """A stereo tape whose end is joined to its start, so that what rings past the end is heard at the beginning."""

    def __init__(self, seconds):
        self.tape = np.zeros((2, samples(seconds)))
        self.player = np.random.RandomState(3)

    def play(self, bar, quaver, gain, signal, pan=0.0):
        start = LEAD_IN + bar * BAR + quaver * BEAT / 2 + (SWING if quaver % 2 else 0)
        where = (samples(start) + np.arange(len(signal))) % self.tape.shape[1]
        touch = gain * self.player.uniform(0.85, 1)
        angle = (pan + 1) * np.pi / 4
        self.tape[0, where] += touch * np.cos(angle) * signal
        self.tape[1, where] += touch * np.sin(angle) * signal

    def in_room(self):
        middle = self.tape.mean(axis=0)
        wet = [side + 0.3 * echo_of(middle, len(side), 1.8, seed) for seed, side in enumerate(self.tape)]
        return np.array([band(side, 45, 9000) for side in wet])


def accompany(loop, bar, chord):
    root, fifth, voicing = CHORDS[chord]
    loop.play(bar, 0, 0.5, bass(pitch(root)))
    loop.play(bar, 3, 0.26, bass(pitch(root), 0.14))
    loop.play(bar, 4, 0.38, bass(pitch(fifth), 0.28))
    loop.play(bar, 0, 0.045, run(pad, voicing, 0, seconds=BAR * 1.2), pan=0.3)
    loop.play(bar, 2, 0.11, run(keys, voicing, 0.014, ring=0.3), pan=-0.35)
    loop.play(bar, 5, 0.085, run(keys, voicing, 0.01, ring=0.36), pan=-0.35)


def keep_time(loop, bar):
    for quaver in range(8):
        shaker = puff(0.022, 4500, 9000, seed=bar * 8 + quaver, attack=0.012)
        loop.play(bar, quaver, 0.17 if quaver % 2 else 0.09, shaker, pan=0.45)
    if bar % 4 == 3:
        loop.play(bar, 6, 0.1, bubble(pitch("C6")), pan=-0.6)
        loop.play(bar, 7, 0.08, bubble(pitch("F6")), pan=0.6)


def game_music():
    bars = [(chord, melody, lead) for section, lead in SECTIONS for chord, melody in section]
    loop = Loop(len(bars) * BAR)
    for bar, (chord, melody, lead) in enumerate(bars):
        accompany(loop, bar, chord)
        keep_time(loop, bar)
        for quaver, note in enumerate(melody.split()):
            if note != ".":
                loop.play(bar, quaver, 0.42, lead(pitch(note)), pan=0.1)
    return loop.in_room()
