"""The bed under the levels: slow chords, a breath of air and a few far bells. Nothing to hum."""

import instruments
from synth import Loop, bell, pitch, swell, whoosh

CHORD_SECONDS = 9

# Each chord, and the bells that ring while it lasts.
CHORDS = [
    ("D2 D3 A3 E4 F#4", "A5 F#5"),
    ("B2 F#3 A3 D4 F#4", "D5"),
    ("G2 D3 B3 D4 A4", "B4 D5 A5"),
    ("A2 E3 B3 C#4 E4", "E5"),
    ("F#2 D3 A3 D4 A4", "F#5 E5"),
    ("G2 G3 B3 D4 F#4", "B5"),
    ("E2 E3 B3 D4 G4", "G5 F#5 D5"),
    ("A2 E3 A3 D4 E4", "E5"),
]


def render():
    loop = Loop(len(CHORDS) * CHORD_SECONDS)
    for number, (chord, bells) in enumerate(CHORDS):
        start = number * CHORD_SECONDS
        side = (-1) ** number
        for index, frequency in enumerate(map(pitch, chord.split())):
            pan = 0.2 * index * (-1) ** index
            loop.add(start - 2, 0.2 * instruments.pad(frequency, CHORD_SECONDS, 0), pan)
            loop.add(start - 2, 0.06 * instruments.pad(frequency, CHORD_SECONDS, 0.003), -pan)
        for index, note in enumerate(bells.split()):
            loop.add(start + 2.5 + 1.5 * index, 0.2 * bell(pitch(note), 5, attack=0.03), 0.5 * side)
        loop.add(start, 0.02 * swell(whoosh(12, 500, 1400, 700, seed=number)), -0.6 * side)
    return loop.render(reverb_seconds=4, reverb_amount=0.4)
