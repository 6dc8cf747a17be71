"""Oscillators, filters, mixing and levels. A sound is a numpy array: (samples,) or (samples, 2)."""

import re
import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100
PEAK_CEILING = -2.0  # dB; Vorbis overshoots by up to about 1 dB
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}

_random = np.random.RandomState()


def seed(name):
    """Makes a clip's random numbers depend on its name alone."""
    _random.seed(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def key_number(note):
    """'C4' is 60."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def hertz(note):
    return 440 * 2 ** ((key_number(note) - 69) / 12)


def glide(frequencies, count):
    """One frequency, or several spread evenly over `count` samples and joined by slides."""
    points = np.log(np.atleast_1d(frequencies).astype(float))
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points))


# Sources


def tone(seconds, frequencies, harmonics=(1,)):
    frequency = glide(frequencies, samples(seconds))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(level * np.sin(n * phase) * (n * frequency < RATE * 0.45) for n, level in enumerate(harmonics, 1))


SAW = tuple(1 / n for n in range(1, 25))
SQUARE = tuple(n % 2 / n for n in range(1, 12))


def noise(seconds, low=20, high=20000):
    """Noise between two frequencies that peaks near 1. It is periodic, so it loops."""
    count = samples(seconds)
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    response = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4))
    sound = np.fft.irfft(np.fft.rfft(_random.standard_normal(count)) * response, count)
    return sound / (3 * sound.std())


def wind(seconds, frequencies, width=0.5):
    """Noise in a band, `width` octaves wide, that follows the frequencies."""
    bins, _, spectrum = signal.stft(noise(seconds), RATE, nperseg=512, noverlap=448)
    octaves = np.log2(np.maximum(bins, 1)[:, None] / glide(frequencies, spectrum.shape[1]))
    sound = signal.istft(spectrum * np.exp(-((octaves / width) ** 2)), RATE, nperseg=512, noverlap=448)[1]
    return sound[: samples(seconds)] / (3 * sound.std())


def ring(*modes):
    """A struck object. Each mode is (frequency, level, seconds until it has died away)."""
    return mix(*(level * decay(tone(seconds, frequency)) for frequency, level, seconds in modes))


def click(seconds, low, high):
    return decay(noise(seconds, low, high))


def thump(seconds, *frequencies):
    return decay(tone(seconds, frequencies, (1, 0.3, 0.1)))


# Shaping


def shape(sound, *points):
    """Applies an envelope of (fraction of the length, level) points."""
    return sound * np.interp(np.linspace(0, 1, len(sound)), *zip(*points))


def decay(sound):
    """Dies away exponentially over the sound's length."""
    return fade(sound * np.exp(-5.5 * np.linspace(0, 1, len(sound))), 0.0004, 0.2 * len(sound) / RATE)


def swell(sound, peak=0.5):
    return sound * shape(np.ones(len(sound)), (0, 0.25), (peak, 1), (1, 0)) ** 2


def fade(sound, seconds_in, seconds_out):
    position = np.arange(len(sound))
    return sound * np.clip(np.minimum(position / samples(seconds_in), position[::-1] / samples(seconds_out)), 0, 1)


def tremolo(sound, rate, depth):
    return sound * (1 - depth * np.sin(np.pi * rate * np.arange(len(sound)) / RATE) ** 2)


def lowpass(sound, frequency):
    return signal.sosfilt(signal.butter(2, frequency, "lowpass", fs=RATE, output="sos"), sound, axis=0)


def highpass(sound, frequency):
    return signal.sosfilt(signal.butter(2, frequency, "highpass", fs=RATE, output="sos"), sound, axis=0)


def drive(sound, amount):
    return np.tanh(amount * unit(sound))


def bend(sound, speeds):
    """Plays a sound like a tape whose speed slides through `speeds`."""
    position = np.concatenate(([0], np.cumsum(1 / glide(speeds, len(sound) - 1))))
    return np.interp(np.arange(position[-1]), position, sound)


def echoes(sound, seconds):
    """The reverberation of a mono sound alone, about as loud as the sound. Each call is a different room."""
    room = decay(noise(seconds, 250, 2500)) + 0.5 * pad(decay(noise(seconds / 2, 2500, 7000)), samples(seconds))
    return signal.fftconvolve(sound, at(0.015, room / np.sqrt(2.5 * np.sum(room**2))))


def reverb(sound, seconds=0.9, wet=0.25):
    return mix(sound, wet * echoes(sound, seconds))


# Arranging


def pad(sound, count):
    return np.concatenate((sound, np.zeros((count - len(sound),) + sound.shape[1:])))


def at(seconds, sound):
    return np.concatenate((np.zeros(samples(seconds)), sound))


def mix(*sounds):
    total = pad(sounds[0], max(map(len, sounds)))
    for sound in sounds[1:]:
        total[: len(sound)] += sound
    return total


def scatter(count, seconds, make, last_level=1.0):
    """`count` sounds from make() at random times, falling to `last_level` towards the end."""
    moments = [uniform(0, 1) for _ in range(count)]
    return mix(*(at(moment * seconds, make() * uniform(0.4, 1) * last_level**moment) for moment in moments))


def fold(sound, count):
    """Makes a loop of `count` samples by laying whatever rings on past its end over its start."""
    return mix(*(sound[start : start + count] for start in range(0, len(sound), count)))


def trim(sound, head=-40, tail=-54):
    """Cuts what lies so many dB under the peak off both ends."""
    level = np.abs(unit(sound))
    first, last = np.flatnonzero(level > gain(head))[0], np.flatnonzero(level > gain(tail))[-1]
    return fade(sound[max(first - 8, 0) : last], 0.0002, 0.008)


# Levels


def unit(sound):
    return sound / np.abs(sound).max()


def _block_powers(sound, seconds):
    """Mean squares of overlapping blocks after the K-weighting of ITU-R BS.1770, summed over the channels."""
    shelf = [1.53084, -2.65098, 1.16908, 1, -1.66366, 0.71260]
    low_cut = [1, -2, 1, 1, -1.98917, 0.98920]
    power = (signal.sosfilt([shelf, low_cut], sound.reshape(len(sound), -1), axis=0) ** 2).sum(axis=1)
    block = samples(seconds)
    energy = np.concatenate(([0], np.cumsum(pad(power, max(len(power), block)))))
    return (energy[block:] - energy[:-block])[:: block // 8] / block


def _lufs(power):
    return 10 * np.log10(max(power, 1e-12)) - 0.691


def loudness(sound):
    """Loudness in LUFS of the whole sound, its pauses left out."""
    powers = _block_powers(sound, 0.4)
    return _lufs(powers[powers >= powers.mean() / 10].mean())


def burst_loudness(sound):
    """Loudness of the loudest 0.1 s, which unlike loudness() is fair to a click."""
    return _lufs(_block_powers(sound, 0.1).max())


def limit(sound, loops):
    """Ducks smoothly round every peak above the ceiling."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    needed = np.minimum(1, gain(PEAK_CEILING) / np.maximum(peaks, 1e-9))
    width, edges = samples(0.008) | 1, "wrap" if loops else "nearest"
    smooth = ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, width, mode=edges), width, mode=edges)
    return (sound.T * smooth).T


def master(sound, target, meter, loops):
    """Brings a sound to the target loudness. The second pass makes up for what the limiter took."""
    for _ in range(2):
        sound = limit(sound * gain(target - meter(sound)), loops)
    return sound
