"""Turns a score into finished audio: plays the voices, balances them, adds the room and shapes the ends."""

import zlib

import numpy as np

import audio
import sampler
import synth
from score import Kind, ScoreError

RING_OUT = 5  # seconds played beyond the last bar, for the notes and the room to die away
RUMBLE = 45  # hertz; below this a sound takes headroom and gives nothing

# The game restarts a loop when it hears of its end, which can be a frame late. Both ends therefore touch zero, too
# briefly to be heard before a downbeat, and the seam is clean with or without a gap.
SEAM_FADE_OUT = 0.008
FADE_IN = 0.003  # of every sound; the encoder smears a sharper attack back into the first sample
EFFECT_FADE_SHARE = 0.3  # of an effect's length, over which it fades out


def loudness(sound, kind):
    """Music is judged as a whole, an effect by its loudest moment."""
    return audio.mean_loudness(sound) if kind is Kind.MUSIC else audio.burst_loudness(sound)


def render(score):
    """The score as a stereo buffer of exactly its written length, at its written loudness."""
    length = audio.samples(score.seconds)
    dry = np.zeros((length + audio.samples(RING_OUT), 2))
    send = np.zeros_like(dry)
    for name, voice in score.voices.items():
        track = play_voice(voice, len(dry), _chance(f"{score.name} {name}"))
        dry += track
        send += voice.reverb * track
    sound = audio.filtered(dry + audio.convolved(send, _room(score.room)), audio.high_pass(RUMBLE))

    if score.kind.loops:
        sound = audio.faded(_wrapped(sound, length), FADE_IN, SEAM_FADE_OUT)
    else:
        sound = audio.faded(sound[:length], FADE_IN, EFFECT_FADE_SHARE * score.seconds)
    return sound * audio.gain(score.loudness - loudness(sound, score.kind))


def play_voice(voice, length, random):
    """One voice, panned, and set to its level by measurement, since instruments differ widely in their own."""
    if voice.instrument in synth.INSTRUMENTS:
        track = synth.play(voice.instrument, voice.notes, length, random)
    elif voice.instrument in sampler.PROGRAMS:
        track = sampler.play(voice.instrument, voice.notes, length, random)
    else:
        raise ScoreError(f"there is no instrument '{voice.instrument}'")
    angle = (voice.pan + 1) * np.pi / 4
    track = track * [np.cos(angle), np.sin(angle)]
    return track * audio.gain(voice.level - audio.burst_loudness(track))


def _chance(name):
    """Random numbers that depend on the name alone, so that every build gives the same files."""
    return np.random.RandomState(zlib.crc32(name.encode()))


def _room(seconds):
    """The impulse response of a room that falls 60 dB in so many seconds, its treble sooner."""
    time = audio.timeline(seconds)[:, np.newaxis]
    noise = audio.filtered(_chance("room").standard_normal((len(time), 2)), audio.high_pass(250))
    warm = audio.filtered(noise, audio.low_pass(3000)) * audio.gain(-60 * time / seconds)
    bright = audio.filtered(noise, audio.low_pass(8000)) * audio.gain(-120 * time / seconds)
    impulse = np.pad(warm + 0.5 * bright, ((audio.samples(0.015), 0), (0, 0)))
    return impulse / np.sqrt((impulse**2).sum(axis=0))


def _wrapped(sound, length):
    """A loop of this length, with what rings on past its end laid over its beginning."""
    turns = -(-len(sound) // length)
    return audio.resized(sound, turns * length).reshape(turns, length, 2).sum(axis=0)
