"""Where the sounds live, and how they are encoded. The same samples always give the same bytes."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
import soundfile

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
EFFECTS = AUDIO / "Sfx.sound"
VOICE_OVER = AUDIO / "vo"

_MP3_FRAME = 1152


def _encode(path, sound, rate, command):
    """Runs command(source, target). The file at `path` changes only if the encoder succeeds."""
    if np.abs(sound).max() >= 1:
        raise ValueError(f"{path.name} would clip")
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "source.wav"), Path(folder, path.name)
        soundfile.write(source, sound, rate, "PCM_24")
        subprocess.run(command(source, target), check=True)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(target.read_bytes())


def write_ogg(path, sound, rate):
    options = ["--quiet", "--quality", "5", "--serial", "1"]
    _encode(path, sound, rate, lambda source, target: ["oggenc", *options, "-o", target, source])


def write_mp3(path, sound, rate, kilobits, comment=None):
    # The scale makes up for the encoder, which turns these bit rates down by about 5%.
    options = ["--quiet", "--noreplaygain", "-q", "2", "--abr", str(kilobits), "--scale", "1.05"]
    options += ["--resample", str(rate / 1000)]
    if comment:
        options += ["--id3v1-only", "--tc", comment]
    _encode(path, sound, rate, lambda source, target: ["lame", *options, source, target])


def mp3_comment(path):
    """The comment in the ID3v1 tag that ends the file; None without file or tag."""
    tag = path.read_bytes()[-128:] if path.exists() else b""
    return tag[97:125].rstrip(b"\0 ").decode("latin-1") if tag.startswith(b"TAG") else None


def write_mp3_loop(path, sound, rate, kilobits):
    """Writes an MP3 that decodes to exactly one turn of the loop.

    An encoder smears the edges of its input. So the loop is encoded with a little of its own end
    before it and of its own start after it, and the LAME header tells decoders to drop the excess.
    """
    lead_in, lead_out = 2 * _MP3_FRAME, _MP3_FRAME
    write_mp3(path, np.concatenate([sound[-lead_in:], sound, sound[:lead_out]]), rate, kilobits)

    # The overlap is encoded twice, with different errors: cut where the two copies agree best.
    decoded, _ = soundfile.read(path, always_2d=True)
    mismatch = np.abs(decoded[: -len(sound)] - decoded[len(sound) :]).max(1)
    cut = min(range(_MP3_FRAME, lead_in), key=lambda at: mismatch[at - 2 : at + 2].max())
    _trim_mp3(path, cut, lead_in + lead_out - cut)


def _trim_mp3(path, start, end):
    """Adds to the numbers of samples that decoders drop at the start and at the end."""
    data = bytearray(path.read_bytes())
    header = data.index(b"LAME")
    trim, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    delay, padding = divmod(int.from_bytes(data[trim], "big"), 4096)
    data[trim] = ((delay + start) * 4096 + padding + end).to_bytes(3, "big")
    data[checksum] = _crc16(data[: checksum.start]).to_bytes(2, "big")
    path.write_bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
