"""The band that plays the music. A pitched instrument takes a frequency and a note length."""

from synth import decay, fade, glide, knock, marimba, mix, noise, samples, struck, tone, vibrato


def mallets(frequency, seconds):
    return marimba(frequency, 0.7 + seconds)


def flute(frequency, seconds):
    seconds += 0.08
    body = tone(vibrato(glide(seconds, frequency), 5, 0.004), (1, 0.22, 0.1, 0.03))
    breath = noise(seconds, frequency * 1.5, frequency * 4)
    return fade(body + 0.03 * breath, 0.06, 0.16)


def piano(frequency, seconds):
    """A mellow electric piano, damped when the note ends."""
    modes = [(1, 1, 1), (2, 0.4, 0.6), (3, 0.15, 0.35), (4, 0.06, 0.2), (7, 0.03, 0.06)]
    ringing = struck(frequency, 3 + seconds, modes, 0.004)
    return fade(ringing[: samples(seconds + 0.1)], 0.001, 0.12)


def bass(frequency, seconds):
    """Rich enough in harmonics to be heard on a small speaker."""
    string = tone(glide(seconds, frequency), (1, 0.55, 0.25, 0.1, 0.04))
    return fade(string * glide(seconds, 1, 0.4), 0.008, 0.06)


def pad(frequency, seconds, detune):
    """A slow, soft string sound that outlasts its note by half, to blend into the next."""
    overlap = seconds / 2
    curve = vibrato(glide(seconds + overlap, frequency * (1 + detune)), frequency / 1500, 0.0012)
    return fade(tone(curve, (1, 0.35, 0.16, 0.07, 0.03)), overlap * 0.7, overlap * 1.3)


def kick():
    return decay(tone(glide(0.3, 130, 55, 48, 45), (1, 0.15)), 0.003)


def rim():
    return mix((0, knock(620, 0.07)), (0, 0.7 * decay(noise(0.14, 1200, 5000))))


def shaker(seed):
    return decay(noise(0.1, 5000, 9000, seed), 0.012)
