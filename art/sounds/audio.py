"""Sample buffers and the arithmetic on them.

A mono buffer is a float array of shape (samples,), a stereo one of shape (samples, 2). Full scale is 1.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    """The number of samples that last so long."""
    return round(seconds * RATE)


def timeline(seconds):
    """The time of each sample of a buffer that lasts so long."""
    return np.arange(samples(seconds)) / RATE


def gain(level):
    """The amplitude factor of a level in decibels."""
    return 10 ** (level / 20)


def decibels(amplitude):
    """The level of an amplitude; silence is very low rather than infinite."""
    return 20 * np.log10(max(amplitude, 1e-10))


def resized(sound, length):
    """A stereo buffer cut, or padded with silence, to a length."""
    return np.pad(sound[:length], ((0, max(0, length - len(sound))), (0, 0)))


def faded(sound, fade_in, fade_out):
    """The sound with its ends eased from and to zero over so many seconds."""
    position = np.arange(len(sound))
    rise = np.minimum(position / samples(fade_in), 1)
    fall = np.minimum(position[::-1] / samples(fade_out), 1)
    return (sound.T * np.sin(rise * fall * np.pi / 2) ** 2).T


def fast_size(length):
    """The first size from this length up that the Fourier transform is quick at."""
    return 1 << (length - 1).bit_length()


def filtered(sound, response):
    """The sound through a filter, given as a function from frequencies in hertz to complex gains."""
    size = fast_size(len(sound) + samples(0.1))  # room for the filter to ring without wrapping round
    spectrum = np.fft.rfft(sound.T, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size).T[: len(sound)]


def low_pass(cutoff):
    """The response of a second-order Butterworth low-pass filter."""
    return lambda hertz: 1 / (1 - (hertz / cutoff) ** 2 + 1j * np.sqrt(2) * hertz / cutoff)


def high_pass(cutoff):
    """The response of a second-order Butterworth high-pass filter."""
    return lambda hertz: -((hertz / cutoff) ** 2) * low_pass(cutoff)(hertz)


def convolved(sound, impulse):
    """Each channel of the sound convolved with the same channel of the impulse, cut to the sound's length."""
    size = fast_size(len(sound) + len(impulse))
    return np.fft.irfft(np.fft.rfft(sound.T, size) * np.fft.rfft(impulse.T, size), size).T[: len(sound)]


def _k_weighting(hertz):
    """The ear's sensitivity after ITU-R BS.1770, whose two filters are defined at 48 kHz."""
    z = np.exp(2j * np.pi * hertz / 48000)
    shelf = np.polyval([1.53512486, -2.69169619, 1.19839281], z) / np.polyval([1, -1.69065929, 0.73248077], z)
    return shelf * np.polyval([1, -2, 1], z) / np.polyval([1, -1.99004745, 0.99007225], z)


def _heard_power(sound):
    return (filtered(sound, _k_weighting) ** 2).sum(axis=1)


def _lufs(power):
    return decibels(np.sqrt(power)) - 0.691


def mean_loudness(sound):
    """The loudness of a stereo buffer as a whole, in LUFS."""
    return _lufs(_heard_power(sound).mean())


def burst_loudness(sound):
    """The loudness of a stereo buffer's loudest fifth of a second, about as long as the ear adds up, in LUFS."""
    window = samples(0.2)
    energy = np.cumsum(np.pad(_heard_power(sound), window))
    return _lufs((energy[window:] - energy[:-window]).max() / window)
