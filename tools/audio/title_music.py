"""The title tune: 32 bars in D major. Theme, theme with the whole band, bridge, interlude.

A line is written in eighth notes, with "|" between bars: a name starts a note, "." holds it and
"-" is a rest.
"""

from dataclasses import dataclass
from itertools import takewhile
from typing import Callable

import instruments
from synth import Loop, bell, pitch

EIGHTH = 30 / 105
BAR = 8 * EIGHTH
SWING = 0.1 * EIGHTH

# The bass note, then the voicing.
CHORDS = {
    "D": "D2 A3 D4 E4 F#4",
    "Em": "E2 G3 B3 D4 E4",
    "F#m": "F#2 A3 C#4 E4 F#4",
    "G": "G2 G3 B3 D4 F#4",
    "A": "A2 A3 B3 C#4 E4",
    "Bm": "B1 A3 B3 D4 F#4",
    "C": "C2 G3 B3 C4 E4",
}


def chimes(frequency, seconds):
    return bell(frequency, 1.2 + seconds)


@dataclass(frozen=True)
class Section:
    """Eight bars: a chord for each, a melody, and the patterns that accompany every bar."""

    chords: str
    melody: str
    lead: Callable
    lead_level: float
    bass: str  # multiples of the bass note's frequency
    piano: str = "-"  # "x" strikes the chord
    ripple: str = "-"  # notes of the voicing, counted from 0, played an octave up
    kick: str = "-"
    rim: str = "-"
    shaker: str = "-"


THEME = """
    F#5 . A5 F#5 . E5 D5 . | - B4 D5 F#5 . . E5 D5 | B4 . D5 B4 . D5 G5 F#5 | E5 . . . - A4 C#5 E5 |
    F#5 . A5 F#5 . E5 D5 . | - C#5 E5 A5 . . F#5 E5 |
"""

SECTIONS = [
    Section(
        chords="D Bm G A D F#m G A",
        melody=THEME + "D5 . B5 A5 . G5 F#5 G5 | E5 . . . . . - -",
        lead=instruments.mallets,
        lead_level=0.8,
        bass="1 . . 1 . . 1.5 .",
        piano="x . . x . . - -",
        kick="x - - - x - - -",
        shaker="- x - x - x - x",
    ),
    Section(
        chords="D Bm G A D F#m A D",
        melody=THEME + "G5 . F#5 E5 . A4 C#5 E5 | D5 . . . . . - -",
        lead=instruments.mallets,
        lead_level=0.85,
        bass="1 . - 1 1.5 . 2 1.5",
        piano="x . - x . - x -",
        ripple="- 0 - 2 - 1 - 0",
        kick="x - - x x - - -",
        rim="- - x - - - x -",
        shaker="x x x x x x x x",
    ),
    Section(
        chords="G D Em Bm C G Em A",
        melody="""
            B4 . . . D5 . F#5 . | A5 . . . . . F#5 . | G5 . . F#5 E5 . D5 . | F#5 . . . . . - - |
            E5 . . . G5 . B5 . | A5 . . G5 D5 . . . | E5 . . F#5 G5 . B4 . | C#5 . . . E5 . . .
        """,
        lead=instruments.flute,
        lead_level=0.33,
        bass="1 . . . . 1.5 2 .",
        piano="x . . . . . . .",
        ripple="0 1 2 3 2 1 2 1",
        kick="x - - - - x - -",
        rim="- - - - x - - -",
        shaker="x x x x x x x x",
    ),
    Section(
        chords="Bm G D A Bm G Em A",
        melody="""
            F#5 . B5 F#5 . . . . | - - - - D5 E5 F#5 . | A5 . D6 A5 . . . . | - - - - C#6 B5 A5 . |
            F#5 . B5 F#5 . . . . | - - - - B5 A5 G5 . | G5 . . F#5 E5 . B4 . | A4 . . . - A4 C#5 E5
        """,
        lead=chimes,
        lead_level=0.42,
        bass="1 . . . . . 1.5 .",
        piano="- - x . . . . .",
        ripple="0 - - 2 - - 1 -",
        shaker="- - x - - - x -",
    ),
]


def notes(line, start):
    """Yields (time, name, length) for each note of a line that begins at `start`."""
    steps = line.replace("|", " ").split()
    for index, name in enumerate(steps):
        if name not in (".", "-"):
            held = sum(1 for _ in takewhile(lambda step: step == ".", steps[index + 1 :]))
            yield start + index * EIGHTH + index % 2 * SWING, name, (1 + held) * EIGHTH


def _play_harmony(loop, section, chord, start):
    root, *voicing = map(pitch, CHORDS[chord].split())
    for time, multiple, length in notes(section.bass, start):
        loop.add(time, 0.3 * instruments.bass(root * float(multiple), length))
    for time, index, length in notes(section.ripple, start):
        loop.add(time, 0.17 * instruments.mallets(2 * voicing[int(index)], length), pan=0.55)
    for index, frequency in enumerate(voicing):
        for time, _, length in notes(section.piano, start):
            loop.add(time + 0.008 * index, 0.13 * instruments.piano(frequency, length), pan=-0.4)
        side = (-1) ** index
        loop.add(start - EIGHTH, 0.035 * instruments.pad(frequency, BAR, 0.002 * side), pan=0.7 * side)


def _play_drums(loop, section, start):
    for time, _, _ in notes(section.kick, start):
        loop.add(time, 0.45 * instruments.kick())
    for time, _, _ in notes(section.rim, start):
        loop.add(time, 0.2 * instruments.rim(), pan=-0.2)
    for index, (time, _, _) in enumerate(notes(section.shaker, start)):
        loop.add(time, (0.12 if index % 2 else 0.08) * instruments.shaker(index), pan=0.35)


def render():
    loop = Loop(len(SECTIONS) * 8 * BAR)
    for number, section in enumerate(SECTIONS):
        start = number * 8 * BAR
        for time, name, length in notes(section.melody, start):
            loop.add(time, section.lead_level * section.lead(pitch(name), length), pan=0.1)
        for bar, chord in enumerate(section.chords.split()):
            _play_harmony(loop, section, chord, start + bar * BAR)
            _play_drums(loop, section, start + bar * BAR)
    return loop.render(reverb_seconds=1.6, reverb_amount=0.28)
