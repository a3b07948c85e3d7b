"""The synthesised instruments, for what no orchestra has.

Each takes a pitch in hertz, the note's length in seconds and a source of chance, and returns a mono buffer. The
struck ones ring for as long as they will, whatever the note's length.
"""

import numpy as np

from audio import RATE, faded, filtered, low_pass, samples, timeline

HIGHEST_PARTIAL = 14000  # hertz; anything above only costs bits


def _tone(hertz):
    """A sine wave that follows a frequency given for each sample."""
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def _noise(length, cutoff, random):
    """Low-passed noise of unit power."""
    noise = filtered(random.standard_normal(length), low_pass(cutoff))
    return noise / noise.std()


def _struck(pitch, modes):
    """A struck body. Each mode is a multiple of the pitch, an amplitude and a time constant of decay."""
    time = timeline(7 * max(decay for _, _, decay in modes))
    return sum(
        amplitude * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-time / decay)
        for ratio, amplitude, decay in modes
        if pitch * ratio < HIGHEST_PARTIAL
    )


def crystal(pitch, _seconds, _random):
    """A tapped jewel: a pure tone with a slow shimmer and a brief glassy edge."""
    return _struck(pitch, [(1, 1, 0.11), (1.004, 0.25, 0.15), (2, 0.3, 0.06), (3, 0.1, 0.04), (5.4, 0.1, 0.012)])


def bell(pitch, _seconds, _random):
    """A small, clear bell."""
    return _struck(pitch, [(1, 1, 0.26), (1.003, 0.3, 0.3), (2, 0.2, 0.16), (2.76, 0.2, 0.08), (5.4, 0.08, 0.03)])


def coin(pitch, _seconds, _random):
    """A ding short enough to be repeated quickly."""
    return _struck(pitch, [(1, 1, 0.024), (2, 0.3, 0.018), (3, 0.15, 0.012), (4.2, 0.08, 0.006)])


def wood(pitch, _seconds, random):
    """A knock on a hollow wooden case."""
    body = _struck(pitch, [(1, 1, 0.026), (1.58, 0.5, 0.012), (2.57, 0.4, 0.008), (4.1, 0.25, 0.004)])
    return body + 0.25 * _noise(len(body), 5000, random) * np.exp(-np.arange(len(body)) / samples(0.002))


def bubble(pitch, _seconds, _random):
    """A round pop that slides up to its pitch."""
    time = timeline(0.18)
    hertz = pitch * (1 - 0.45 * np.exp(-time / 0.008))
    return (_tone(hertz) + 0.15 * _tone(2 * hertz)) * np.exp(-time / 0.026)


def glide(pitch, seconds, _random):
    """A warbling tone that swells as it climbs an octave to its pitch."""
    time = timeline(seconds)
    progress = time / seconds
    hertz = pitch * 2 ** (progress - 1) * (1 + 0.015 * np.sin(2 * np.pi * 22 * time))
    return (_tone(hertz) + 0.3 * _tone(2 * hertz)) * np.sin(np.pi * progress**1.5)


def ray(pitch, seconds, _random):
    """A beam that dives two octaves to its pitch, losing its brightness on the way."""
    time = timeline(seconds)
    hertz = pitch * 4 ** np.exp(-6 * time / seconds)
    harmonics = sum(_tone(n * hertz) * np.exp(-n * time / seconds) / n for n in range(1, 5))
    return harmonics * (1 - time / seconds)


def whoosh(pitch, seconds, random):
    """A rush of air that rises two octaves to the pitch."""
    progress = timeline(seconds) / seconds
    band = _noise(len(progress), pitch / 6, random) * _tone(pitch * 4 ** (progress - 1))
    return band * np.sin(np.pi * progress) ** 2


def crackle(pitch, seconds, random):
    """Lightning: noise around the pitch that flickers as it dies away."""
    time = timeline(seconds)
    flicker = np.clip(_noise(len(time), 70, random), 0, 1.2) ** 2
    band = np.tanh(_noise(len(time), pitch / 2, random)) * np.sin(2 * np.pi * pitch * time)
    return band * (0.15 + flicker) * (1 - time / seconds) ** 2


def boom(pitch, seconds, random):
    """A soft explosion, overdriven so that a phone's speaker has overtones to play."""
    time = timeline(seconds)
    decay = np.exp(-5 * time / seconds)
    thump = _tone(pitch * (1 + 2.5 * np.exp(-time / 0.035)))
    blast = 0.5 * _noise(len(time), 600, random) + 0.35 * _noise(len(time), 2800, random) * decay
    return np.tanh(2 * (thump + blast) * decay)


INSTRUMENTS = {each.__name__: each for each in (crystal, bell, coin, wood, bubble, glide, ray, whoosh, crackle, boom)}


def play(instrument, notes, length, random):
    """A stereo buffer of so many samples with the notes played dry."""
    track = np.zeros(length)
    for note in notes:
        pitch = 440 * 2 ** ((note.key - 69) / 12)
        sound = faded(INSTRUMENTS[instrument](pitch, note.length, random), 0.001, 0.01)
        start = samples(note.start)
        # Squared, as General MIDI does with velocity, so that a mark means the same on every instrument.
        track[start : start + len(sound)] += note.strength**2 * sound[: length - start]
    return np.column_stack([track, track])
