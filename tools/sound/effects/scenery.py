"""Water, the train and things that go bang."""

import numpy as np

from dsp import at, click, decay, drive, mix, noise, reverb, ring, scatter, shape, thump, times, tone, tremolo, uniform

from .kit import boom, crackle, effect, whoosh

WATER_SECONDS, TRAIN_SECONDS, WAVE_SECONDS = 4, 8, 7


def surge(seconds, peak, sharpness):
    """A level that rises to 1 at the fraction `peak` of a loop and falls back without a corner."""
    return (0.5 + 0.5 * np.cos(2 * np.pi * (times(seconds) / seconds - peak))) ** sharpness


@effect(-7, loop=WATER_SECONDS)
def water():
    def bubble():
        frequency = 450 * 2 ** uniform(0, 2.5)
        return decay(tone(0.02 + 35 / frequency, (frequency, frequency * uniform(1.3, 1.9))))

    return mix(scatter(420, WATER_SECONDS, bubble), 0.3 * noise(WATER_SECONDS, 700, 5000))


@effect(-5, loop=TRAIN_SECONDS)
def train():
    """The game plays it once as the train passes, so it comes and goes within the loop."""

    def wheel(pitch):
        return mix(
            ring((140 * pitch, 1, 0.2), (330 * pitch, 0.8, 0.13), (720 * pitch, 0.45, 0.08)), click(0.07, 400, 3000)
        )

    joints = ((0, 1.15), (0.13, 0.9), (0.4, 1.1), (0.53, 0.85))
    clatter = mix(*(at(second + moment, wheel(pitch)) for second in range(TRAIN_SECONDS) for moment, pitch in joints))
    rumble = 0.5 * noise(TRAIN_SECONDS, 50, 350) + 0.15 * tremolo(noise(TRAIN_SECONDS, 500, 2200), 8, 0.4)
    return mix(clatter, rumble) * (0.05 + surge(TRAIN_SECONDS, 0.5, 0.7))


@effect(-7, loop=WAVE_SECONDS)
def sea_wave():
    roll = noise(WAVE_SECONDS, 60, 500) * (0.15 + 0.7 * surge(WAVE_SECONDS, 0.3, 2))
    breaker = noise(WAVE_SECONDS, 300, 2500) * (0.03 + surge(WAVE_SECONDS, 0.4, 5))
    foam = noise(WAVE_SECONDS, 2000, 7000) * (0.02 + 0.3 * surge(WAVE_SECONDS, 0.57, 2.5))
    return roll + breaker + foam


@effect(2)
def explosion():
    return reverb(mix(boom(1.7), at(0.08, 0.5 * boom(1.2)), at(0.1, 0.2 * crackle(40, 1.0))), 1.2, 0.3)


@effect()
def cracker():
    bang = drive(mix(click(0.1, 500, 9000), 0.7 * thump(0.08, 520, 160)), 4)
    streamers = 0.12 * tremolo(whoosh(0.5, 6000, 3500, peak=0.15), 45, 0.6)
    return reverb(mix(bang, at(0.03, streamers)), 0.5, 0.22)


@effect()
def fireworks_shoot_up():
    whistle = shape(
        tremolo(tone(1.3, (1100, 1900, 2350, 2500), (1, 0.12)), 17, 0.3), (0, 0), (0.15, 1), (0.6, 0.6), (1, 0)
    )
    return reverb(mix(0.8 * thump(0.15, 220, 90), 0.4 * whistle, 0.3 * whoosh(1.2, 1500, 4500, peak=0.1)))


@effect(1)
def fireworks_explo():
    return reverb(mix(boom(0.8), at(0.22, 0.2 * boom(0.7)), at(0.3, 0.45 * crackle(110, 1.3))), 1.4, 0.35)
