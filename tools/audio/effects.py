#!/usr/bin/python3
"""Renders the sound effects. Those with a pitch are in D major, like the music."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

import files
import levels
from levels import ACTION, BACKGROUND, EVENT, TOUCH
from synth import RATE, arpeggio, bell, bubble, decay, fade, glide, knock, marimba, mix, noise
from synth import pitch, reverb, scatter, swell, times, tone, vibrato, whoosh

# Buttons and dialogs


def click():
    """A small plastic button."""
    return mix((0, knock(pitch("D6"), 0.09)), (0.004, 0.5 * knock(pitch("D5"), 0.12)))


def cube_click():
    """Two taps on glass."""
    return arpeggio(bell, "A5 E6", 0.055, 0.25)


def convert_button():
    """A rising shimmer: the cube becomes something else."""
    return mix(
        (0, 0.35 * swell(whoosh(0.3, 600, 3500), 0.6)),
        (0.04, arpeggio(bell, "D5 A5 D6", 0.07, 0.4)),
    )


def cube_type_select():
    """Two wooden notes, upwards."""
    return arpeggio(marimba, "F#5 B5", 0.08, 0.3)


def ping_pong():
    """The slider's knob bounces into place."""
    bounces = [(0, 1), (0.09, 0.8), (0.155, 0.55), (0.2, 0.3)]
    return mix(*((start, strength * marimba(pitch("A5"), 0.25)) for start, strength in bounces))


# The avatar


def step(frequency):
    """A rubber sole on a hard floor: heel, then toe."""
    return mix(
        (0, decay(tone(glide(0.1, frequency * 1.5, frequency * 0.7), (1, 0.4)), 0.004)),
        (0, 0.35 * decay(noise(0.05, 500, 2000, seed=frequency))),
        (0.045, 0.2 * decay(noise(0.06, 900, 3000, seed=frequency + 1), 0.006)),
    )


def slide(frequency):
    """A heavy cube scrapes over one tile and settles."""
    scrape = whoosh(0.26, frequency * 2.5, frequency * 4.5, frequency * 3, seed=frequency)
    judder = 1 + 0.4 * tone(glide(0.26, 28, 42))
    return mix((0, swell(scrape * judder, 0.3)), (0.19, 0.9 * knock(frequency, 0.14)))


def couple():
    """The coupler's field winds up and locks."""
    field = tone(vibrato(glide(0.32, 147, 440, 587), 30, 0.03), (1, 0.5, 0.3, 0.1))
    return mix((0, swell(field, 0.7)), (0.25, 0.7 * bell(pitch("D6"), 0.25)))


def decouple():
    """The coupler lets go and its field winds down."""
    field = tone(vibrato(glide(0.36, 587, 247, 147), 22, 0.04), (1, 0.5, 0.3, 0.1))
    return mix((0, 0.6 * knock(700, 0.06)), (0.02, swell(field, 0.12)))


def ouch():
    """A comic "uh-oh" over a sizzle."""
    voice = (1, 0.6, 0.35, 0.1)
    return mix(
        (0, swell(tone(glide(0.14, 440, 520, 494), voice), 0.25)),
        (0.17, swell(tone(vibrato(glide(0.42, 392, 370, 262), 11, 0.025), voice), 0.12)),
        (0, 0.2 * swell(noise(0.8, 3000, 7000), 0.1)),
        (0.05, 0.2 * _crackle(25, 0.6)),
    )


def reach_lift():
    """The lift rises to a little fanfare."""
    fanfare = mix(
        (0, arpeggio(marimba, "D5 F#5 A5 B5", 0.09, 0.5)),
        (0.4, 0.6 * arpeggio(bell, "F#5 A5 D6", 0.012, 1.2)),
        (0.1, 0.15 * swell(whoosh(1.0, 300, 3000))),
    )
    return reverb(fanfare, 0.5, 0.25)


# The room


def _crackle(count, seconds):
    return scatter(lambda frequency: knock(frequency, 0.012), count, seconds, 1200, 3800)


def switch():
    """A floor plate goes down and latches."""
    return mix(
        (0, knock(220, 0.14)),
        (0, 0.5 * decay(noise(0.03, 1000, 4000))),
        (0.085, 0.7 * knock(740, 0.09)),
    )


def dispense():
    """A motor whirs, air escapes and a cube drops out."""
    motor = tone(vibrato(glide(0.4, 110, 185, 196), 35, 0.05), (0.6, 1, 0.6, 0.4, 0.2))
    return mix(
        (0, 0.3 * fade(motor, 0.06, 0.1)),
        (0.3, 0.3 * swell(whoosh(0.22, 3500, 1500), 0.2)),
        (0.46, knock(196, 0.2)),
        (0.48, 0.45 * bell(pitch("A5"), 0.4)),
    )


def melt():
    """A cube slumps into a bubbling puddle."""
    return mix(
        (0, 0.5 * swell(tone(vibrato(glide(0.35, 520, 180), 14, 0.07)), 0.15)),
        (0.08, 0.16 * swell(whoosh(0.6, 2200, 600), 0.2)),
        (0.12, scatter(bubble, 14, 0.6, 300, 900, seed=3)),
    )


def burn():
    """Flames flare up and crackle."""
    flicker = 1 + 0.5 * noise(0.9, 6, 20, seed=20)
    return mix((0, swell(whoosh(0.9, 250, 900, 500, 300) * flicker, 0.15)), (0.05, _crackle(20, 0.75)))


def explode():
    """A round "whoomp", not a bang."""
    blast = mix(
        (0, decay(tone(glide(0.7, 170, 60, 45), (1, 0.5, 0.2)), 0.012)),
        (0, 1.3 * decay(whoosh(1.3, 1100, 260, 150, 120), 0.02)),
        (0.15, 0.1 * _crackle(12, 0.55)),
    )
    return np.tanh(1.3 * blast)


# Splitting water


def charge(note):
    """Energy flows into a molecule, which shakes ever faster."""
    shaking = 1 + 0.45 * tone(glide(0.9, 9, 30))
    rise = tone(glide(0.9, pitch(note), 3 * pitch(note)), (1, 0.35, 0.15))
    return fade(rise * shaking * np.linspace(0.4, 1, len(rise)), 0.03, 0.15)


def pop():
    """A bond breaks."""
    return mix((0, bubble(480, 0.11)), (0, 0.4 * decay(noise(0.02, 1200, 4000), 0.001)))


def hydrogen_joins():
    """Bright and rising: this gas is the one that burns."""
    return mix((0, 0.6 * bubble(600)), (0.04, arpeggio(bell, "A5 D6 F#6", 0.06, 0.45)))


def oxygen_joins():
    """Lower and rounder, as befits the heavier molecule."""
    return mix((0, 0.6 * bubble(260)), (0.04, arpeggio(marimba, "A4 D4", 0.1, 0.55)))


def minigame_won():
    """A cadence with sparkles."""
    cadence = mix(
        (0, arpeggio(marimba, "G4 B4 D5", 0.015, 0.4)),
        (0.16, arpeggio(marimba, "A4 C#5 E5", 0.015, 0.4)),
        (0.36, arpeggio(bell, "D4 A4 D5 F#5", 0.015, 1.4)),
        (0.5, 0.35 * arpeggio(bell, "A5 D6 F#6 A6 D7", 0.07, 0.6)),
    )
    return reverb(cadence, 0.5, 0.25)


def electric():
    """A current hums and fizzes. Every oscillator fits the loop a whole number of times."""
    seconds = 4
    pulse = np.sin(2 * np.pi * 1.5 * times(seconds))
    hum = tone(glide(seconds, 110), (0.7, 1, 0.5, 0.4, 0.2, 0.2, 0.1, 0.1))
    beating = tone(glide(seconds, 110.5), (0.2, 0.3, 0.2, 0.1))
    sparks = noise(seconds, 2000, 5500) * noise(seconds, 3, 25, seed=1) ** 2
    return (hum + beating) * (1 + 0.12 * pulse) + 0.25 * sparks * (1 + tone(glide(seconds, 110)))


@dataclass(frozen=True)
class Effect:
    """A recipe, how loud it is to be heard, and the highest volume at which the game plays it."""

    recipe: Callable[[], np.ndarray]
    heard: float
    volume: float = 1
    loops: bool = False

    def render(self):
        sound = self.recipe()
        if not self.loops:
            sound = fade(sound, 0.0005, 0.01)
        return levels.at_loudness(sound, RATE, self.heard, levels.loudest_moment) / self.volume


EFFECTS = {
    # The dispenser plays "click" at volume 1, every other button at 4.
    "click": Effect(click, TOUCH, volume=4),
    "cubeClick": Effect(cube_click, ACTION, volume=4),
    "convertBtn": Effect(convert_button, ACTION, volume=4),
    "cubeTypeSelect": Effect(cube_type_select, ACTION),
    "pingPong": Effect(ping_pong, BACKGROUND, volume=0.05),
    "move1": Effect(lambda: step(230), BACKGROUND),
    "move2": Effect(lambda: step(255), BACKGROUND),
    "move3": Effect(lambda: step(210), BACKGROUND),
    "move4": Effect(lambda: step(280), BACKGROUND),
    "pushPull1": Effect(lambda: slide(150), TOUCH),
    "pushPull2": Effect(lambda: slide(165), TOUCH),
    "pushPull3": Effect(lambda: slide(138), TOUCH),
    "pushPull4": Effect(lambda: slide(180), TOUCH),
    "energyContract": Effect(couple, ACTION, volume=0.18),
    "magnet": Effect(decouple, ACTION, volume=0.15),
    "ouchSizzle": Effect(ouch, EVENT),
    "reachedPortal": Effect(reach_lift, EVENT),
    "stepOnSwitch": Effect(switch, TOUCH),
    "cubeDispense": Effect(dispense, ACTION),
    "cubeToLiquid": Effect(melt, ACTION),
    "fireBurn": Effect(burn, ACTION),
    "gasCubeExplode": Effect(explode, EVENT, volume=0.3),
    "charge1": Effect(lambda: charge("A3"), ACTION),
    "charge2": Effect(lambda: charge("B3"), ACTION),
    "charge3": Effect(lambda: charge("D4"), ACTION),
    "pop": Effect(pop, TOUCH),
    "orangeReform": Effect(hydrogen_joins, ACTION),
    "blueReform": Effect(oxygen_joins, ACTION),
    "flamSuccess": Effect(minigame_won, EVENT),
    "electric": Effect(electric, BACKGROUND, loops=True),
}


if __name__ == "__main__":
    for name, effect in EFFECTS.items():
        files.write_ogg(files.EFFECTS / f"{name}.ogg", effect.render(), RATE)
