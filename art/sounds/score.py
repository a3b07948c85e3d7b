"""Reads the text scores. README.md describes the notation."""

import re
from dataclasses import dataclass, field
from enum import Enum

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
DRUM_KEYS = {"kick": 36, "rim": 37, "hat": 42, "slap": 62, "conga": 63, "tumba": 64, "triangle": 81, "shake": 82}
STRENGTHS = {"?": 0.55, "": 0.72, "!": 0.85}


class ScoreError(Exception):
    """A mistake in a score."""


class Kind(Enum):
    """How the game plays a sound, which decides how it is finished and checked."""

    MUSIC = "music"
    EFFECT = "effect"
    LOOPED_EFFECT = "looped-effect"

    @property
    def loops(self):
        return self is not Kind.EFFECT


@dataclass
class Note:
    start: float  # seconds
    length: float  # seconds
    key: int  # MIDI key number
    strength: float  # 0 to 1


@dataclass
class Voice:
    instrument: str
    level: float = 0  # of its loudest moment, in decibels against the other voices
    pan: float = 0  # -1 is left, 1 is right
    reverb: float = 0  # amplitude of the room against that of the dry sound
    notes: list[Note] = field(default_factory=list)


@dataclass
class Score:
    name: str
    file: str  # under assets/
    kind: Kind
    loudness: float  # LUFS
    room: float  # seconds for the reverberation to die away
    seconds: float
    voices: dict[str, Voice]


def read_score(path):
    """The score in a file; raises ScoreError with the place of the first mistake."""
    reader = _Reader()
    place = path.name
    try:
        for number, line in enumerate(path.read_text().splitlines(), 1):
            place = f"{path.name}:{number}"
            if line.strip() and not line.startswith("#"):
                reader.read_line(*line.split())
        place = path.name
        return reader.finish(path.stem)
    except KeyError as error:
        raise ScoreError(f"{place}: {error} is not defined") from error
    except (ValueError, TypeError, IndexError) as error:
        raise ScoreError(f"{place}: {error}") from error


class _Reader:
    """Collects a score line by line. A section maps the names of voices to bars, and a bar is a list of steps."""

    SETTINGS = ("file", "kind", "loudness", "room", "tempo", "beats")

    def __init__(self):
        self.settings = {}
        self.voices = {}
        self.sections = {}
        self.section = {}  # what the current section writes itself
        self.layers = [[self.section]]  # for each section in playing order: those it is like, then its own

    def read_line(self, keyword, *words):
        if keyword in self.SETTINGS:
            (self.settings[keyword],) = words
        elif keyword == "voice":
            self._add_voice(*words)
        elif keyword == "section":
            self._start_section(*words)
        elif keyword in self.voices:
            self._add_bars(self.section.setdefault(keyword, []), " ".join(words))
        else:
            raise ValueError(f"'{keyword}' is neither a keyword nor a voice")

    def finish(self, name):
        settings = self.settings
        bar_seconds = int(settings["beats"]) * 60 / float(settings["tempo"])
        bar_count = 0
        for layers in self.layers:
            parts = {voice: bars for layer in layers for voice, bars in layer.items()}
            lengths = {voice: len(bars) for voice, bars in parts.items()}
            if len(set(lengths.values())) > 1:
                raise ValueError(f"the voices after bar {bar_count} differ in their numbers of bars: {lengths}")
            for voice, bars in parts.items():
                self.voices[voice].notes += _notes(bars, bar_count, bar_seconds)
            bar_count += max(lengths.values(), default=0)
        return Score(
            name=name,
            file=settings["file"],
            kind=Kind(settings["kind"]),
            loudness=float(settings["loudness"]),
            room=float(settings["room"]),
            seconds=bar_count * bar_seconds,
            voices=self.voices,
        )

    def _add_voice(self, name, instrument, *options):
        pairs = (option.split("=") for option in options)
        self.voices[name] = Voice(instrument, **{key: float(value) for key, value in pairs})

    def _start_section(self, name, *like):
        if like and (len(like) != 2 or like[0] != "like"):
            raise ValueError("expected 'section NAME' or 'section NAME like OTHER'")
        self.section = {}
        self.sections[name] = (self.sections[like[1]] if like else []) + [self.section]
        self.layers.append(self.sections[name])

    @staticmethod
    def _add_bars(bars, text):
        for bar in text.split("|"):
            steps = bar.split()
            if not steps:
                raise ValueError("a bar is empty")
            bars.append(bars[-1] if steps == ["%"] else steps)


def _notes(bars, first_bar, bar_seconds):
    notes, sounding = [], []
    for number, steps in enumerate(bars, first_bar):
        length = bar_seconds / len(steps)
        for index, step in enumerate(steps):
            if step == "-":
                for note in sounding:
                    note.length += length
            else:
                sounding = _chord(step, number * bar_seconds + index * length, length)
                notes += sounding
    return notes


def _chord(step, start, length):
    if step == ".":
        return []
    names = step.rstrip("?!")
    return [Note(start, length, _key(name), STRENGTHS[step[len(names) :]]) for name in names.split("+")]


def _key(name):
    if match := re.fullmatch(r"([A-G])([#b]?)(\d)", name):
        letter, accidental, octave = match.groups()
        return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]
    return DRUM_KEYS[name]
