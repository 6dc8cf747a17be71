"""Shots, bounces and the super-shot gauge."""

from dsp import SAW, SQUARE, at, click, decay, drive, mix, reverb, ring, shape, thump, tone, tremolo, wind

from .kit import boom, bounces, chime, effect, sparkle, whoosh


def strings(pitch):
    """Cork on taut strings."""
    twang = ring(
        (620 * pitch, 0.8, 0.11), (1130 * pitch, 0.7, 0.09), (1790 * pitch, 0.4, 0.06), (2900 * pitch, 0.2, 0.04)
    )
    return drive(mix(twang, 0.9 * thump(0.08, 420 * pitch, 190), 1.2 * click(0.035, 1200, 7000)), 1.8)


def smash():
    crack = drive(mix(strings(1.3), 2 * click(0.11, 900, 9000), thump(0.16, 260, 80)), 2.5)
    return mix(crack, 0.5 * decay(wind(0.4, (5500, 1400))))


@effect(-2)
def ball_shot():
    return reverb(mix(strings(1), 0.12 * whoosh(0.16, 3500, 1500, peak=0.15)), 0.3, 0.12)


@effect()
def ball_shot_fullcharge():
    return reverb(mix(strings(1.15), 0.6 * thump(0.2, 220, 80), 0.3 * thump(0.3, 900, 2600)), 0.5, 0.2)


@effect(-3)
def ball_shot_miss():
    return mix(
        click(0.025, 600, 3500), ring((410, 0.7, 0.07), (985, 0.5, 0.05)), 0.5 * tremolo(thump(0.35, 480, 190), 26, 0.7)
    )


@effect(1)
def ball_smash():
    return reverb(smash(), 0.4, 0.15)


@effect(2)
def ball_smash_fullcharge():
    return reverb(mix(smash(), 0.45 * boom(0.4), 0.25 * thump(0.3, 2800, 500)), 0.6, 0.22)


@effect(3)
def ball_super_shot():
    beam = tremolo(decay(tone(1.0, (1900, 500, 220), SAW)), 38, 0.6)
    return reverb(mix(smash(), 0.7 * boom(0.9), 0.45 * beam, 0.2 * sparkle(0.6)), 0.9, 0.25)


# The three materials are laid over BALL_SHOT at a low volume, so they are mastered hot.


@effect(-1, pitch=0.5)
def ball_hit_light():
    return mix(ring((1480, 1, 0.16), (2350, 0.6, 0.11), (3900, 0.3, 0.06)), 0.5 * click(0.02, 2000, 7000))


@effect(1)
def ball_hit_wood():
    return drive(mix(ring((830, 1, 0.2), (1390, 0.6, 0.12), (2280, 0.45, 0.07)), 0.5 * click(0.012, 1000, 5000)), 2)


@effect(2, pitch=0.2)
def ball_hit_metal():
    return ring(
        (742, 0.5, 0.5), (1245, 1, 0.8), (1256, 0.5, 0.8), (2013, 0.8, 0.6), (2790, 0.7, 0.45), (3560, 0.5, 0.3)
    )


@effect(-5)
def ball_bound():
    cork = mix(ring((290, 1, 0.09), (540, 0.8, 0.07), (1020, 0.5, 0.04)), 0.6 * click(0.015, 700, 4000))
    return mix(drive(cork, 1.5), at(0.02, 0.1 * click(0.08, 3000, 8000)))


@effect(-1)
def ball_gauge_max():
    """The super shot is armed: a blade drawn."""
    return reverb(mix(0.7 * whoosh(0.12, 2500, 8000, peak=0.7), at(0.07, mix(chime("E6", 0.5), chime("B6", 0.6)) / 2)))


@effect(-1)
def ball_gauge_max_2():
    notes = ("G5", "B5", "D6", "G6", "B6")
    return reverb(mix(*(at(0.05 * i, chime(note, 0.3 + 0.1 * i)) for i, note in enumerate(notes))))


@effect(-2)
def charge_max():
    rise = shape(tremolo(tone(0.35, (330, 1568), SQUARE), 30, 0.5), (0, 0.2), (0.9, 0.5), (1, 0))
    return reverb(mix(rise, at(0.33, chime("G6", 0.6))))


@effect(-5)
def max_gauge():
    """An aura flaring up, under BALL_GAUGE_MAX_2."""
    hum = sum(tone(1.4, (f / 2, f, f, f, f), SAW[:6]) for f in (196, 197.5, 294, 392))
    aura = mix(0.25 * tremolo(hum, 12, 0.4), 0.6 * wind(1.4, (500, 2500, 4000)))
    return shape(aura, (0, 0.2), (0.2, 1), (0.5, 0.6), (1, 0))


@effect(-2)
def shot_bad():
    def buzz(seconds):
        return shape(tone(seconds, 155, SAW[:16]) + tone(seconds, 164, SQUARE), (0, 0), (0.02, 1), (0.85, 0.9), (1, 0))

    return mix(buzz(0.11), at(0.15, buzz(0.32)))


@effect(-2)
def racket_fall_down():
    def clack():
        return drive(
            mix(ring((340, 0.7, 0.1), (760, 1, 0.08), (1540, 0.7, 0.06), (2650, 0.4, 0.04)), click(0.02, 900, 6000)), 2
        )

    return bounces(clack, 0.085, 0.145, 0.185)
