#!/usr/bin/python3
"""Measures the rendered sounds as the game decodes them (with libsndfile), and fails on a fault."""

import sys

import numpy as np
import soundfile

import files
import levels
import speak
from effects import EFFECTS
from music import PIECES

BUDGET_BYTES = 8_000_000
LOUDNESS_TOLERANCE = 1.5


def seam(sound):
    """The kink where a loop's end meets its start, relative to the sharpest within 50 ms of it."""
    reach = 2205
    kinks = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2, axis=0))
    across = [reach - 2, reach - 1]
    return kinks[across].max() / np.delete(kinks, across, axis=0).max()


def faults_of(path, target, ceiling, volume=1, loops=False, measure=levels.loudness):
    """Prints one line of measurements and yields what is wrong with them."""
    if not path.exists():
        yield f"{path.name} is missing"
        return
    sound, rate = soundfile.read(path)
    loudness, peak = measure(sound * volume, rate), levels.peak(sound) * volume
    line = f"{path.stem:24}{len(sound) / rate:6.2f} s {loudness:6.1f} LUFS  peak {peak:.2f}"
    print(line + (f"  seam {seam(sound):.2f}" if loops else ""))
    if abs(loudness - target) > LOUDNESS_TOLERANCE:
        yield f"{path.name} is heard at {loudness:.1f} LUFS, not {target}"
    if peak > min(ceiling, volume):
        yield f"{path.name} peaks at {peak:.2f}"
    if loops and seam(sound) > 1:
        yield f"{path.name} clicks where it loops"


def faults():
    for name, effect in EFFECTS.items():
        path = files.EFFECTS / f"{name}.ogg"
        yield from faults_of(
            path, effect.heard, levels.EFFECT_PEAK, effect.volume, effect.loops, levels.loudest_moment
        )
    for name, (_, loudness, _) in PIECES.items():
        yield from faults_of(files.AUDIO / f"{name}.mp3", loudness, levels.SPEECH_PEAK, loops=True)

    clips = speak.read_clips()
    for name in clips:
        yield from faults_of(speak.clip_path(name), levels.SPEECH, levels.SPEECH_PEAK)
    for name in speak.stale(clips):
        yield f"{name} has changed since it was spoken"

    size = sum(path.stat().st_size for path in files.AUDIO.rglob("*") if path.is_file())
    print(f"{size / 1e6:.2f} MB in all")
    if size > BUDGET_BYTES:
        yield f"the sounds take more than {BUDGET_BYTES / 1e6:.0f} MB"


if __name__ == "__main__":
    try:
        sys.exit("\n".join(faults()) or None)
    except speak.SpeechError as error:
        sys.exit(str(error))
