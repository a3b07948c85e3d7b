"""Plays notes on the instruments of the General MIDI sound font, through FluidSynth."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from audio import RATE, resized

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

# General MIDI program numbers, counted from 0.
PROGRAMS = {
    "drums": 0,
    "piano": 0,
    "electric-piano": 4,
    "celesta": 8,
    "vibraphone": 11,
    "marimba": 12,
    "upright-bass": 32,
    "electric-bass": 33,
    "cello": 42,
    "pizzicato": 45,
    "harp": 46,
    "strings": 49,
    "flute": 73,
}
DRUM_CHANNEL = 9

NOTE_OFF, NOTE_ON, PROGRAM_CHANGE = 0x80, 0x90, 0xC0
END_OF_TRACK = b"\xff\x2f\x00"
TICKS_PER_BEAT = 500
TICKS_PER_SECOND = 2 * TICKS_PER_BEAT  # a MIDI file that names no tempo plays two beats a second

# Notes vary by up to this much MIDI velocity, so that repeated ones do not sound mechanical.
UNEVENNESS = 3


def play(instrument, notes, length, random):
    """A stereo buffer of so many samples with the notes played dry."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "voice.mid"), Path(folder, "voice.raw")
        midi.write_bytes(_midi_file(_events(instrument, notes, random), length / RATE))
        options = ["--quiet", "--no-midi-in", "--no-shell", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}"]
        options += ["-o", "synth.dynamic-sample-loading=1"]  # one instrument, not the whole font
        output = ["--audio-file-type=raw", "--audio-file-format=float", f"--fast-render={raw}"]
        subprocess.run(["fluidsynth", *options, *output, SOUND_FONT, midi], check=True)
        return resized(np.fromfile(raw, np.float32).reshape(-1, 2).astype(float), length)


def _events(instrument, notes, random):
    """Pairs of a tick and a message, in playing order: on one tick, notes end before others begin."""
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    events = []
    for note in notes:
        velocity = round(127 * note.strength + random.uniform(-UNEVENNESS, UNEVENNESS))
        events.append((_tick(note.start), bytes([NOTE_ON | channel, note.key, velocity])))
        events.append((_tick(note.start + note.length) - 1, bytes([NOTE_OFF | channel, note.key, 0])))
    return [(0, bytes([PROGRAM_CHANGE | channel, PROGRAMS[instrument]])), *sorted(events)]


def _tick(seconds):
    return round(seconds * TICKS_PER_SECOND)


def _midi_file(events, seconds):
    track, now = bytearray(), 0
    for tick, message in [*events, (_tick(seconds), END_OF_TRACK)]:
        track += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _variable_length(number):
    """A number in groups of seven bits, each but the last with its top bit set."""
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))
