"""How loud each kind of sound is heard in the game, and the means to measure and set it.

Loudness is in LUFS (ITU-R BS.1770), except that channels are averaged, not summed: the game sends a
mono sound to both speakers, so mono and stereo files compare directly.
"""

import numpy as np
from scipy import ndimage, signal

SPEECH = -18
TITLE_MUSIC = -24
DRONE = -34

# Effects, by their loudest moment.
EVENT = -26
ACTION = -29
TOUCH = -32
BACKGROUND = -37

# The highest sample, as heard. Speech, the drone and an effect together stay below full scale.
SPEECH_PEAK = 0.6
EFFECT_PEAK = 0.27


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return np.abs(sound).max()


def _weighted_power(sound, rate, window):
    """The mean power that the ear perceives in a sliding window, every 10 ms."""
    shelf, rumble = 2 * np.pi * 1682, 2 * np.pi * 38
    treble = gain(4)
    weighting = signal.bilinear(
        np.polymul([treble, np.sqrt(2 * treble) * shelf, shelf**2], [1, 0, 0]),
        np.polymul([1, np.sqrt(2) * shelf, shelf**2], [1, 2 * rumble, rumble**2]),
        rate,
    )
    power = (signal.lfilter(*weighting, sound.reshape(len(sound), -1), axis=0) ** 2).mean(1)
    return ndimage.uniform_filter1d(power, round(window * rate), mode="constant")[:: rate // 100]


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(sound, rate):
    """The loudness of a long sound, not counting its pauses."""
    power = _weighted_power(sound, rate, 0.4)
    return _lufs(power[power > power.mean() / 10].mean())


def loudest_moment(sound, rate):
    """The loudness of the loudest fifth of a second, which is how a short sound is judged."""
    return _lufs(_weighted_power(sound, rate, 0.2).max())


def at_loudness(sound, rate, target, measure=loudness):
    return sound * gain(target - measure(sound, rate))


def limited(sound, rate, ceiling):
    """Turns a mono sound down smoothly around each peak above the ceiling."""
    width = round(0.01 * rate) | 1
    needed = ceiling / np.maximum(np.abs(sound), ceiling)
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, width), width)
