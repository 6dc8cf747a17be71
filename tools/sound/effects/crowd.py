"""The classmates round the desk: many takes of the speech synthesiser, each a different child."""

import speech
from dsp import SAW, at, bend, click, drive, fade, highpass, lowpass, mix, reverb, scatter, shape, tone, uniform, unit

from .kit import effect, whoosh


def children(count, words, mood, slide, speed):
    def child(text):
        manner = speech.Manner(mood, uniform(-8, 2), speed * uniform(0.8, 1.2), uniform(0.52, 0.59), 0.6)
        voice = unit(bend(speech.speak(text, manner), slide))
        return at(uniform(0, 0.16), uniform(0.5, 1) * shape(voice, (0, 1), (0.5, 1), (1, 0.15)))

    return unit(mix(*(child(words[i % len(words)]) for i in range(count))))


def applause(seconds):
    def clap():
        low = uniform(700, 1600)
        return click(0.04, low, low * 2.2)

    return unit(scatter(round(75 * seconds), seconds, clap, 0.1))


@effect(-3)
def cheer():
    voices = children(20, ("わーー", "おーー", "わあー"), "happy", (0.92, 1.08, 1.05), 0.38)
    return reverb(mix(voices, 0.55 * applause(1.6), 0.1 * whoosh(1.4, 1000, 1400, peak=0.2)), 0.8, 0.45)


@effect(-1)
def cheer_joy():
    voices = children(30, ("わーーー", "イエーーイ", "きゃーー", "やったーー"), "happy", (0.98, 1.14, 1.1), 0.28)
    whistle = fade(tone(0.55, (1700, 2700, 2800, 2000, 2900, 2600)), 0.04, 0.15)
    roar = whoosh(2.4, 1100, 1600, peak=0.2)
    return reverb(mix(voices, 0.7 * applause(2.8), at(0.45, 0.1 * whistle), 0.12 * roar), 0.9, 0.5)


@effect(-4)
def discouragement():
    return reverb(children(20, ("あーー", "あーあ", "えーー"), "normal", (1.12, 0.98, 0.78), 0.42), 0.8, 0.45)


@effect(-2)
def cheer_pafupafu():
    """A bulb horn: a reed that sounds high when squeezed and lower as the bulb fills again."""

    def reed(seconds, frequencies):
        return fade(lowpass(highpass(drive(tone(seconds, frequencies, SAW), 2), 900), 3200), 0.008, 0.03)

    honk = mix(reed(0.13, (500, 640, 650, 610)), at(0.15, 0.65 * reed(0.12, (430, 500, 470, 400))))
    return reverb(mix(honk, at(0.33, honk)), 0.4, 0.15)
