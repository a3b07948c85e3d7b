"""Measures a decoded file and says what is wrong with it."""

from dataclasses import dataclass

import numpy as np

import audio
from mixer import loudness
from score import Kind

# Lowest and highest values allowed. The loudness ranges keep the music under the quietest effect.
SECONDS = {Kind.MUSIC: (45, 120), Kind.EFFECT: (0.05, 2.5), Kind.LOOPED_EFFECT: (0.05, 1.5)}
LOUDNESS = {Kind.MUSIC: (-26, -24), Kind.EFFECT: (-21.5, -14), Kind.LOOPED_EFFECT: (-21.5, -14)}

LOUDNESS_TOLERANCE = 0.5  # decibels from what the score asks for
HIGHEST_PEAK = -6  # dBFS; the game adds its channels up, and any two must fit
AUDIBLE = -40  # dBFS
LONGEST_LEAD = 0.005  # seconds until an effect is audible
LARGEST_JUMP = -46  # dBFS, from one sample to the next
MOST_BYTES = 3_000_000


@dataclass
class Measurement:
    samples: int
    peak: float  # dBFS
    loudness: float  # LUFS
    lead: float  # seconds until the first audible sample
    jump: float  # dBFS of the largest step at the ends: from silence, to silence, or round a loop's seam

    HEADING = "seconds   samples  peak dB    LUFS  lead ms  jump dB"

    def __str__(self):
        return (
            f"{self.samples / audio.RATE:7.2f} {self.samples:9} {self.peak:8.1f} {self.loudness:7.1f}"
            f" {1000 * self.lead:8.1f} {self.jump:8.1f}"
        )


def measure(sound, kind):
    amplitude = np.abs(sound).max(axis=1)
    audible = np.flatnonzero(amplitude > audio.gain(AUDIBLE))
    steps = [sound[0], sound[-1]] + ([sound[0] - sound[-1]] if kind.loops else [])
    return Measurement(
        samples=len(sound),
        peak=audio.decibels(amplitude.max()),
        loudness=loudness(sound, kind),
        lead=(audible[0] if len(audible) else len(sound)) / audio.RATE,
        jump=audio.decibels(np.abs(steps).max()),
    )


def faults(score, measured):
    """A sentence for each way in which the measured file is unfit to ship."""
    written = audio.samples(score.seconds)
    shortest, longest = SECONDS[score.kind]
    quietest, loudest = LOUDNESS[score.kind]
    demands = [
        (measured.samples == written, f"does not decode to the {written} samples of its score"),
        (shortest <= measured.samples / audio.RATE <= longest, f"does not last {shortest} to {longest} s"),
        (measured.peak <= HIGHEST_PEAK, f"peaks above {HIGHEST_PEAK} dBFS"),
        (quietest <= measured.loudness <= loudest, f"is outside {quietest} to {loudest} LUFS"),
        (abs(measured.loudness - score.loudness) <= LOUDNESS_TOLERANCE, f"misses its {score.loudness} LUFS"),
        (score.kind is Kind.MUSIC or measured.lead <= LONGEST_LEAD, "begins with silence"),
        (measured.jump <= LARGEST_JUMP, "jumps at its seam" if score.kind.loops else "begins or ends with a jump"),
    ]
    return [f"{score.name} {complaint}" for met, complaint in demands if not met]
