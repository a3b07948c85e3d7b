"""Writes and reads stereo MP3 files through LAME."""

import subprocess
import tempfile
import wave

import numpy as np

from audio import RATE

FULL_SCALE = 32767


def write(path, sound, quality):
    """Encodes at a quality from 0, the best, to 9. The file's header records the exact length, which loops rely on."""
    options = ["--quiet", "--noreplaygain", "-V", str(quality), "--resample", str(RATE / 1000)]
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as wav:
            wav.setparams((2, 2, RATE, len(sound), "NONE", ""))
            wav.writeframes(np.round(np.clip(sound, -1, 1) * FULL_SCALE).astype(np.int16).tobytes())
        subprocess.run(["lame", *options, source.name, path], check=True)


def read(path):
    """The file as a stereo buffer, without the encoder's padding."""
    pcm = subprocess.run(["lame", "--quiet", "--decode", "-t", path, "-"], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, np.int16).reshape(-1, 2) / FULL_SCALE
