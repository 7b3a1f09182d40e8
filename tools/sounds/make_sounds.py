#!/usr/bin/python3
"""Synthesises every sound into assets/audio, and prints the levels measured on the encoded files.

The same script gives the same bytes. It fails if a file comes near clipping or the music's loop would click.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True

import effects
import music
from synth import RATE, decibels, fade, samples

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
# Leaves room for the music and several effects at once.
PEAK_LIMIT = decibels(-4)


def loudness(channels):
    """The root mean square of the loudest tenth of a second, which is near to how loud a short sound seems."""
    window = samples(0.1)
    energy = np.cumsum(np.pad(np.mean(channels**2, axis=0), window))
    return np.sqrt(np.max(energy[window:] - energy[:-window]) / window)


def trimmed(signal):
    """Without the inaudible end of its tail: an effect that must not overlap itself is blocked for its length."""
    audible = np.nonzero(np.abs(signal) > np.abs(signal).max() * decibels(-50))[0]
    return fade(signal[: audible[-1]], attack=0.001, release=0.03)


def encode(path, channels, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(channels.T * 32767).astype("<i2").tobytes()
    options = ["--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--serial=1"]
    subprocess.run(["oggenc", *options, f"--quality={quality}", f"--output={path}", "-"], input=pcm, check=True)


def decode(path, channel_count):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channel_count).T / 32768


def publish(name, channels, level, quality):
    """Writes the file at that loudness, and returns what a player will hear of it."""
    path = AUDIO / f"{name}.ogg"
    encode(path, channels * decibels(level) / loudness(channels), quality)
    heard = decode(path, len(channels))
    peak = np.abs(heard).max()
    print(
        f"{name:20} {heard.shape[1] / RATE:6.2f} s  peak {20 * np.log10(peak):5.1f} dB"
        f"  loudness {20 * np.log10(loudness(heard)):5.1f} dB  {path.stat().st_size / 1024:5.1f} KiB"
    )
    if peak > PEAK_LIMIT:
        sys.exit(f"{name} is too loud")
    return heard


def check_seam(loop):
    """A click is a step from the last sample to the first that stands out among the music's own steps."""
    seam = np.abs(loop[:, 0] - loop[:, -1]).max()
    usual = np.percentile(np.abs(np.diff(loop)), 75)
    print(f"step at the loop's seam {seam:.5f}; a quarter of all steps are above {usual:.5f}")
    if seam > usual:
        sys.exit("the music clicks where it loops")


def main():
    for name, (recipe, level) in effects.EFFECTS.items():
        publish(f"se/{name}", trimmed(recipe())[np.newaxis], level, quality=4)
    check_seam(publish("bgm/game", music.game_music(), music.LOUDNESS, quality=3))


if __name__ == "__main__":
    main()
