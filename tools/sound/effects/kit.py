"""The @effect decorator, and the ingredients that several recipes share."""

from scipy import signal

import dsp
import notation
import soundfont
from clip import Clip
from dsp import at, click, decay, drive, mix, ring, scatter, swell, thump, uniform, unit, wind

LOUDNESS = -13.0  # of the loudest 0.1 s
CRASH, SNARE = 49, 38

RECIPES = []


def effect(level=0, loop=None, pitch=1, name=None):
    """Registers a recipe, as the clip named like the function but in capitals.

    level: dB against the other effects.
    loop: the length in seconds of a clip that loops.
    pitch: the pitch at which the game plays it. The recipe gives what is to be heard, and is sped up to suit.
    """

    def register(recipe):
        def render():
            sound = recipe()
            if pitch != 1:
                sound = signal.resample_poly(at(0.001, sound), 1, round(1 / pitch))
            return dsp.fold(sound, dsp.samples(loop)) if loop else dsp.trim(dsp.highpass(sound, 35))

        quality = 6 if pitch == 1 else 10  # slowing a clip down brings the encoder's cut-off into earshot
        clip_name = name or recipe.__name__.upper()
        RECIPES.append(Clip(clip_name, "effect", render, LOUDNESS + level, dsp.burst_loudness, quality, bool(loop)))
        return recipe

    return register


def _mono(instrument, notes):
    return unit(soundfont.play(instrument, notes).mean(axis=1))


def play(instrument, melody, step=0.1):
    """A melody in the scores' notation, with sixteenths of `step` seconds."""
    notes = notation.melody(melody)
    return _mono(instrument, [n._replace(start=n.start * step, length=n.length * step * 0.9) for n in notes])


def cymbal():
    return _mono("standard-kit", [soundfont.Note(0, 1, CRASH, 110)])


def drum_roll(seconds):
    strokes = round(seconds / 0.045)
    return _mono(
        "standard-kit", [soundfont.Note(i * 0.045, 0.04, SNARE, 60 + 55 * i // strokes) for i in range(strokes)]
    )


def ending(sound, seconds):
    """Fades out whatever rings on, so that the sound is over after `seconds`."""
    return dsp.fade(sound[: dsp.samples(seconds)], 0.0002, seconds * 0.3)


def chime(note, seconds):
    frequency = dsp.hertz(note)
    return ring((frequency, 1, seconds), (2 * frequency, 0.3, seconds * 0.6), (4.1 * frequency, 0.1, seconds * 0.25))


def sparkle(seconds):
    notes = ("C7", "D7", "E7", "G7", "A7", "C8")
    return unit(scatter(round(26 * seconds), seconds, lambda: chime(notes[int(uniform(0, len(notes)))], 0.25), 0.2))


def whoosh(seconds, *frequencies, peak=0.4):
    return swell(wind(seconds, frequencies, 0.7), peak)


def boom(seconds):
    """Overdriven, so that a phone's speaker has overtones to play."""
    blast = decay(wind(seconds, (1400, 300, 140, 90), 1.8))
    return drive(mix(blast, 0.7 * thump(seconds * 0.6, 120, 50, 35), 0.6 * click(0.06, 500, 8000)), 2.5)


def crackle(count, seconds):
    return unit(scatter(count, seconds, lambda: click(0.012, 1800, 8000), 0.15))


def bounces(make, *moments):
    """A first hit, then a weaker one at each of the moments."""
    return mix(*(at(moment, make() * 0.55**number) for number, moment in enumerate((0, *moments))))
