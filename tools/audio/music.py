#!/usr/bin/python3
"""Renders the two pieces of music."""

import drone_music
import files
import levels
import title_music
from synth import RATE

# The recipe, the loudness and the bit rate in kbit/s.
PIECES = {
    "main_title_2": (title_music.render, levels.TITLE_MUSIC, 112),
    "game_drone": (drone_music.render, levels.DRONE, 80),
}


if __name__ == "__main__":
    for name, (render, loudness, kilobits) in PIECES.items():
        sound = levels.at_loudness(render(), RATE, loudness)
        files.write_mp3_loop(files.AUDIO / f"{name}.mp3", sound, RATE, kilobits)
