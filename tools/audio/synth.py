"""Building blocks for the effects and the music.

A signal is a numpy array of samples at RATE. Times are in seconds and frequencies in hertz.
"""

import re

import numpy as np
from scipy import signal

RATE = 44100

_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(note):
    """The frequency of a note such as "A4" or "F#5"."""
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", note).groups()
    return 440 * 2 ** ((_SEMITONES_FROM_A[letter] + len(sharp)) / 12 + int(octave) - 4)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


# Envelopes


def fade(sound, attack, release):
    """Eases a signal in from silence and out to silence."""
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def decay(sound, attack=0.002):
    """Shapes a signal like something struck: it dies away by 50 dB over its length."""
    return fade(sound * np.geomspace(1, 0.003, len(sound)), attack, 0.005)


def swell(sound, crest=0.5):
    """Lets a signal grow until the fraction `crest` of its length and shrink after it."""
    seconds = len(sound) / RATE
    return fade(sound, seconds * crest, seconds * (1 - crest))


# Sources


def glide(seconds, *frequencies):
    """A frequency curve through evenly spaced points; one point gives a steady frequency."""
    position = np.linspace(0, len(frequencies) - 1, samples(seconds))
    return np.exp(np.interp(position, range(len(frequencies)), np.log(frequencies)))


def vibrato(curve, speed, depth):
    return curve * (1 + depth * np.sin(2 * np.pi * speed * np.arange(len(curve)) / RATE))


def tone(curve, harmonics=(1,)):
    """An oscillator that follows a frequency curve, with the given strength for each harmonic."""
    phase = 2 * np.pi * np.cumsum(curve) / RATE
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, 1))


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies, about as strong as a tone. Its end joins its start."""
    count = samples(seconds)
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = 1 / ((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4))
    sound = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).randn(count)) * band, count)
    return 0.5 * sound / sound.std()


def whoosh(seconds, *centres, seed=0):
    """Noise whose band travels through the given frequencies."""
    curve = glide(seconds, *centres)
    bands = np.geomspace(min(centres), max(centres), 8)
    weights = np.exp(-((2 * np.log2(curve / bands[:, None])) ** 2))
    layers = [noise(seconds, band * 0.7, band * 1.4, seed + n) for n, band in enumerate(bands)]
    return (weights * layers).sum(0) / np.sqrt((weights**2).sum(0))


def struck(frequency, seconds, modes, attack=0.002):
    """A struck body. Each mode is (frequency ratio, strength, share of the ringing time)."""
    return mix(
        *(
            (0, strength * decay(tone(glide(seconds * share, frequency * ratio)), attack))
            for ratio, strength, share in modes
        )
    )


def marimba(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, 1), (2, 0.08, 0.5), (4, 0.25, 0.25), (9.2, 0.04, 0.08)])


def bell(frequency, seconds, attack=0.003):
    modes = [(1, 1, 1), (1.003, 0.3, 0.9), (2, 0.25, 0.6), (3, 0.08, 0.4), (5.4, 0.04, 0.15)]
    return struck(frequency, seconds, modes, attack)


def knock(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, 1), (1.6, 0.5, 0.6), (2.7, 0.3, 0.4)], 0.001)


def bubble(frequency, seconds=0.09):
    return decay(tone(glide(seconds, frequency, frequency * 2.2)), 0.004)


# Putting signals together


def mix(*events):
    """Adds up (start time, signal) pairs."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in events))
    for start, sound in events:
        total[samples(start) :][: len(sound)] += sound
    return total


def arpeggio(instrument, notes, step, seconds):
    return mix(*((n * step, instrument(pitch(note), seconds)) for n, note in enumerate(notes.split())))


def scatter(make, count, seconds, low, high, seed=0):
    """Calls make(frequency) at random moments, with random frequencies and strengths."""
    random = np.random.RandomState(seed)
    starts = np.sort(random.uniform(0, seconds, count))
    return mix(*((start, random.uniform(0.3, 1) * make(random.uniform(low, high))) for start in starts))


def _room(seconds, seed):
    """The echo of a soft room, whose treble dies first."""
    echo = mix(
        (0.02, decay(noise(seconds, 200, 1800, seed), 0.02)),
        (0.02, 0.6 * decay(noise(seconds / 2, 1800, 6000, seed + 1), 0.01)),
    )
    return echo / np.linalg.norm(echo)


def reverb(sound, seconds, amount, seed=0):
    return mix((0, sound), (0, amount * signal.fftconvolve(sound, _room(seconds, seed))))


class Loop:
    """A stereo track without an end: whatever rings past its length sounds at its start."""

    def __init__(self, seconds):
        self._channels = np.zeros((2, samples(seconds)))

    def add(self, start, sound, pan=0.0):
        """Adds a signal, placed between left (-1) and right (1)."""
        angle = (pan + 1) * np.pi / 4
        where = (samples(start) + np.arange(len(sound))) % self._channels.shape[1]
        self._channels[:, where] += np.outer([np.cos(angle), np.sin(angle)], sound)

    def render(self, reverb_seconds, reverb_amount):
        """The finished track, one column to a channel."""
        length = self._channels.shape[1]
        result = np.zeros((length, 2))
        for side, channel in enumerate(self._channels):
            wet = reverb(channel, reverb_seconds, reverb_amount, seed=10 * side)
            result[:, side] = wet[:length]
            result[: len(wet) - length, side] += wet[length:]
        return result
