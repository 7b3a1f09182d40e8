"""The instruments that every sound of the game is made of. A signal is a mono numpy array at RATE."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10}


def pitch(note):
    """The frequency of a note such as "Bb4". Only notes of F major exist, so nothing can clash with the music."""
    semitones_above_a4 = SEMITONES[note[:-1]] - 9 + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones_above_a4 / 12)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def fade(signal, attack=0.002, release=0.02):
    """Rounds both ends off, since a signal that starts or stops abruptly clicks."""
    shaped = signal.copy()
    shaped[: samples(attack)] *= np.sin(np.linspace(0, np.pi / 2, samples(attack))) ** 2
    shaped[len(shaped) - samples(release) :] *= np.cos(np.linspace(0, np.pi / 2, samples(release))) ** 2
    return shaped


def band(signal, low, high):
    """Keeps what lies between two frequencies, with soft edges. The signal is taken as a loop."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-9
    gain = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(seconds, low, high, seed):
    filtered = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return filtered / np.abs(filtered).max()


def mix(*parts):
    """The sum of (start in seconds, gain, signal) parts."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        total[samples(start) : samples(start) + len(signal)] += gain * signal
    return total


def run(instrument, notes, step, **voicing):
    """The notes of a text such as "F5 A5 C6", one every `step` seconds."""
    return mix(*[(i * step, 1, instrument(pitch(note), **voicing)) for i, note in enumerate(notes.split())])


def echo_of(signal, length, seconds, seed):
    """What a soft room gives back of `signal`. A tail beyond `length` samples wraps round to the start."""
    t = times(seconds)
    response = noise(seconds, 250, 4500, seed) * np.exp(-6.9 * t / seconds) * np.minimum(t / 0.025, 1)
    response /= np.sqrt(np.sum(response**2))
    return np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(response, length), length)


def in_room(signal, amount=0.12, seconds=0.6):
    return mix((0, 1, signal), (0, amount, echo_of(signal, len(signal) + samples(seconds), seconds, seed=1)))


def struck(frequency, ring, partials, attack=0.002):
    """A struck body. Each partial is (frequency ratio, gain, share of `ring` in which it falls to 1/e)."""
    t = times(ring * 6)
    tone = sum(
        gain * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / (ring * share))
        for ratio, gain, share in partials
        if frequency * ratio < 14000
    )
    return fade(tone, attack, ring)


def marimba(frequency, ring=0.16):
    return struck(frequency, ring, [(1, 1, 1), (2, 0.08, 0.5), (4, 0.22, 0.22), (9.2, 0.04, 0.07)])


def bell(frequency, ring=0.2):
    return struck(frequency, ring, [(1, 1, 1), (1.003, 0.3, 1), (2, 0.22, 0.6), (3, 0.08, 0.35), (5.4, 0.04, 0.1)])


def coin(frequency, ring=0.05):
    return struck(frequency, ring, [(1, 1, 1), (2, 0.2, 0.7), (2.76, 0.22, 0.45), (5.4, 0.07, 0.2)], attack=0.001)


def bass(frequency, ring=0.35):
    """Its overtones are strong, so that it is heard on speakers too small for the fundamental."""
    return struck(frequency, ring, [(1, 1, 1), (2, 0.5, 0.7), (3, 0.2, 0.45), (4, 0.07, 0.3)], attack=0.012)


def keys(frequency, ring=0.45):
    """A mellow electric piano: a sine bent by a copy of itself, less and less as it rings."""
    t = times(ring * 5)
    phase = 2 * np.pi * frequency * t
    return fade(np.sin(phase + 0.9 * np.exp(-t / 0.3) * np.sin(phase)) * np.exp(-t / ring), 0.008, ring)


def pad(frequency, seconds):
    t = times(seconds)
    phases = [2 * np.pi * frequency * detune * t for detune in (0.998, 1, 1.0023)]
    return fade(sum(np.sin(phase) + 0.18 * np.sin(2 * phase) for phase in phases) / 3, seconds * 0.3, seconds * 0.4)


def glide(start, end, settle, ring, wobble=0.0):
    """A round tone that slides between two frequencies: upwards a bubble, downwards a thud. `wobble` makes it jelly."""
    t = times(ring * 6)
    frequency = (end + (start - end) * np.exp(-t / settle)) * (1 + wobble * np.sin(2 * np.pi * 22 * t))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return fade((np.sin(phase) + 0.16 * np.sin(2 * phase)) * np.exp(-t / ring), 0.003, ring)


def bubble(frequency, ring=0.035):
    return glide(frequency * 0.5, frequency, 0.014, ring)


def puff(ring, low, high, seed, attack=0.002):
    return fade(noise(ring * 6, low, high, seed) * np.exp(-times(ring * 6) / ring), attack, ring)


def swish(seconds, low, high, seed):
    """Air that swells and brightens from `low` to `high` Hz."""
    progress = times(seconds) / seconds
    dark, bright = noise(seconds, low / 2, low * 1.5, seed), noise(seconds, high / 2, high * 1.5, seed + 1)
    return (dark * (1 - progress) + bright * progress) * np.sin(np.pi * progress) ** 2
