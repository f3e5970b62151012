#!/usr/bin/python3
"""Speaks the tables in speech/ into one MP3 for each id, and removes clips that no table names."""

import argparse
import hashlib
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
import soundfile
from scipy import signal

import files
import levels

HERE = Path(__file__).resolve().parent
RATE = 22050
KILOBITS = 40
PAUSE_BETWEEN_ROWS = 0.35

# Each command is followed by the WAV file to write, and reads its text from standard input.
VOICES = {
    "halvid": ["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o"],
    "pirrel": ["flite", "-voice", "rms", "-f", "-", "-o"],
}

PLAIN_CHARACTERS = str.maketrans(
    {"‘": "'", "’": "'", "“": '"', "”": '"', "–": ", ", "—": ", ", "…": "...", "₂": "2"}
)


class SpeechError(Exception):
    """A fault in a table, or a voice that failed."""


def rows(path, columns):
    """Yields ("file:line", fields) for each row of a table, skipping blank lines and # comments."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            place, fields = f"{path.name}:{number}", [field.strip() for field in line.split("\t")]
            if len(fields) != len(columns) or not all(fields):
                raise SpeechError(f"{place}: expected {', '.join(columns)}, separated by tabs")
            yield place, fields


def pronounced(text, respellings):
    """The text as the voices need to see it."""
    text = text.translate(PLAIN_CHARACTERS)
    for written, spoken in respellings:
        before = r"(?<!\w)" if written[0].isalnum() else ""
        text = re.sub(rf"{before}{re.escape(written)}(?!\w)", spoken if before else f" {spoken}", text)
    return text


def read_clips():
    """Maps each id to its (speaker, pronounced text) turns."""
    respellings = [fields for _, fields in rows(HERE / "pronunciation.tsv", ("written", "spoken"))]
    clips = {}
    for table in sorted(HERE.glob("speech/*.tsv")):
        previous = None
        for place, (name, speaker, text) in rows(table, ("id", "speaker", "text")):
            speaker, text = speaker.lower(), pronounced(text, respellings)
            if not re.fullmatch(r"\w+", name, re.ASCII):
                raise SpeechError(f"{place}: an id is made of letters, digits and underscores")
            if name in clips and name != previous:
                raise SpeechError(f"{place}: the id {name} is already taken")
            if speaker not in VOICES:
                raise SpeechError(f"{place}: the speaker must be {' or '.join(VOICES)}")
            if not text.isascii():
                raise SpeechError(f"{place}: pronunciation.tsv must spell out what is not ASCII: {text}")
            clips.setdefault(name, []).append((speaker, text))
            previous = name
    return clips


def fingerprint(turns):
    """Stands for all that a clip was made from. The clip carries it as its comment."""
    recipe = [(VOICES[speaker], text) for speaker, text in turns], RATE, KILOBITS, levels.SPEECH
    return hashlib.sha256(repr(recipe).encode()).hexdigest()[:24]


def synthesise(speaker, text):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        result = subprocess.run([*VOICES[speaker], wav.name], input=text, text=True, capture_output=True)
        # Festival reports its errors, but still exits with 0.
        if result.returncode != 0 or "ERROR" in result.stderr or Path(wav.name).stat().st_size < 1000:
            raise SpeechError(f'{speaker} could not say "{text}": {result.stderr.strip()}')
        sound, rate = soundfile.read(wav.name)
    return signal.resample_poly(sound, RATE, rate)


def trimmed(sound):
    """Cuts the silence off both ends, leaving a short faded margin for soft consonants."""
    margin = round(0.04 * RATE)
    audible = np.flatnonzero(np.abs(sound) > levels.peak(sound) * levels.gain(-40))
    sound = np.pad(sound, margin)[audible[0] : audible[-1] + 2 * margin]
    position = np.arange(len(sound))
    return sound * np.minimum(np.minimum(position, position[::-1]) / (margin / 2), 1)


def say(speaker, text):
    rumble_filter = signal.butter(2, 70, "highpass", fs=RATE, output="sos")
    sound = trimmed(signal.sosfilt(rumble_filter, synthesise(speaker, text)))
    # The second round wins back the loudness that limiting took.
    for _ in range(2):
        sound = levels.at_loudness(sound, RATE, levels.SPEECH)
        sound = levels.limited(sound, RATE, 0.85 * levels.SPEECH_PEAK)
    return sound


def clip_path(name):
    return files.VOICE_OVER / f"{name}.mp3"


def stale(clips):
    """The ids whose clip is missing or says something else."""
    return [name for name in clips if files.mp3_comment(clip_path(name)) != fingerprint(clips[name])]


def record(name, turns):
    pause = np.zeros(round(PAUSE_BETWEEN_ROWS * RATE))
    sound = np.concatenate([piece for turn in turns for piece in (pause, say(*turn))][1:])
    files.write_mp3(clip_path(name), sound, RATE, KILOBITS, fingerprint(turns))
    return f"spoke {name} ({len(sound) / RATE:.1f} s)"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("-j", "--jobs", type=int, default=2, help="clips to speak at once")
    parser.add_argument("--all", action="store_true", help="also speak clips that are up to date")
    arguments = parser.parse_args()

    clips = read_clips()
    names = clips if arguments.all else stale(clips)
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for report in pool.map(lambda name: record(name, clips[name]), names):
            print(report)
    for path in files.VOICE_OVER.glob("*.mp3"):
        if path.stem not in clips and files.mp3_comment(path):
            path.unlink()
            print(f"removed {path.stem}")


if __name__ == "__main__":
    try:
        main()
    except SpeechError as error:
        sys.exit(str(error))
