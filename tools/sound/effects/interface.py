"""Buttons, panels, the online search and the gacha machine."""

from dsp import SAW, SQUARE, at, click, drive, fade, hertz, mix, reverb, ring, shape, thump, tone, tremolo

from .kit import boom, bounces, chime, cymbal, effect, ending, play, sparkle, whoosh


def beep(note, seconds):
    return fade(tone(seconds, hertz(note), SQUARE[:5]), 0.002, seconds * 0.4)


def latch(pitch):
    return drive(
        mix(
            ring((1350 * pitch, 1, 0.04), (2900 * pitch, 0.6, 0.025), (430 * pitch, 0.7, 0.05)),
            click(0.015, 1500, 8000),
        ),
        2,
    )


@effect(-3)
def button_common():
    return mix(0.8 * thump(0.07, 520, 1100), at(0.035, chime("D6", 0.17)))


@effect(-3)
def cancel():
    return mix(chime("A5", 0.12), at(0.07, mix(chime("D5", 0.2), 0.4 * thump(0.1, 600, 300))))


@effect(-1)
def decision():
    return reverb(mix(chime("G5", 0.2), at(0.06, chime("D6", 0.25)), at(0.12, chime("G6", 0.6))), 0.6)


@effect(-2)
def point_get():
    return reverb(
        mix(chime("C6", 0.15), at(0.05, chime("G6", 0.2)), at(0.1, chime("E7", 0.45) * 0.6 + chime("C7", 0.45) * 0.6)),
        0.5,
        0.2,
    )


@effect(-3)
def score_in():
    return mix(0.6 * whoosh(0.16, 900, 4500, peak=0.8), at(0.14, mix(0.6 * latch(0.8), chime("A5", 0.25))))


@effect(-3)
def slide_in():
    return mix(whoosh(0.5, 500, 3800, 1800, peak=0.3), 0.3 * whoosh(0.4, 4000, 9000))


@effect(-2)
def se_transition():
    run = play("celesta", "C6:1 D6 E6 G6 A6 C7:4", 0.045)
    return ending(reverb(mix(run, 0.35 * whoosh(0.45, 900, 7000), at(0.2, 0.2 * sparkle(0.4)))), 1.1)


@effect(-7)
def se_turn_over():
    """A card flicked over, seven times a second in the draw; also the shuttle brushing the net."""
    return drive(
        mix(
            0.5 * whoosh(0.05, 1500, 4200, peak=0.6),
            at(0.025, mix(click(0.07, 900, 5000), 0.4 * thump(0.05, 380, 200))),
        ),
        1.5,
    )


@effect(-4)
def switch():
    return mix(0.7 * latch(1.35), at(0.05, latch(1)))


@effect(-3)
def shutter():
    spring = 0.2 * tremolo(whoosh(0.08, 2500, 3500), 140, 0.9)
    return mix(
        latch(1.7), 0.7 * click(0.05, 2500, 10000), at(0.02, spring), at(0.1, mix(latch(1.15), click(0.08, 1500, 8000)))
    )


@effect(-7)
def roulette():
    return drive(mix(ring((1900, 1, 0.045), (950, 0.6, 0.06), (3700, 0.3, 0.02)), 0.6 * click(0.008, 2000, 8000)), 1.5)


@effect(-1)
def lock_release():
    opened = mix(chime("E6", 0.5), at(0.08, chime("A6", 0.8)))
    return reverb(
        mix(0.7 * latch(1.5), at(0.11, mix(latch(0.8), ring((2450, 0.3, 0.25)))), at(0.26, 0.5 * opened)), 0.6, 0.2
    )


@effect(1)
def se_main_boss_alert():
    def wail():
        siren = tone(0.72, (370, 620, 740, 740), SAW[:10]) + tone(0.72, (392, 657, 784, 784), SQUARE)
        return mix(0.4 * fade(siren, 0.01, 0.12), 0.6 * boom(0.5))

    return reverb(mix(*(at(0.85 * i, wail()) for i in range(4))), 0.8, 0.3)


@effect(2)
def online_vs():
    """The two cards meet 0.3 s in."""
    clash = mix(
        boom(1.0), 0.8 * play("orchestra-hit", "D4+D5:5"), 0.5 * cymbal(), ring((1870, 0.2, 0.9), (2790, 0.15, 0.7))
    )
    return ending(reverb(mix(0.6 * whoosh(0.34, 400, 5000, peak=0.85), at(0.3, clash))), 2.2)


@effect(-2)
def online_effect1():
    """Zooming in on the rival."""
    rise = tremolo(tone(0.9, (220, 520, 1760), SAW[:5]), 22, 0.6)
    return reverb(shape(mix(0.5 * rise, whoosh(0.9, 500, 6000, peak=0.8)), (0, 0.3), (0.85, 1), (1, 0)))


@effect(-2)
def online_effect2():
    """The flash that wipes the map away."""
    return reverb(mix(whoosh(1.0, 7000, 2500, 500, peak=0.12), 0.3 * thump(0.9, 2400, 300), 0.25 * sparkle(0.6)))


@effect(-6)
def online_target1():
    """The sight hunting. The game cuts it off when the sight arrives."""
    beeps = mix(*(at(0.1 * i, beep(("A6", "E6", "E6", "E6")[i % 4], 0.045)) for i in range(28)))
    return fade(beeps, 0.001, 0.6)


@effect(-3)
def online_target2():
    return reverb(mix(beep("A6", 0.05), at(0.07, beep("A6", 0.05)), at(0.14, beep("D7", 0.4))), 0.5, 0.2)


@effect(-5)
def online_accesss():
    notes = "D6 A6 F6 C7 G6 E6 B6 A6 D7".split()
    return reverb(
        mix(*(at(0.055 * i, beep(note, 0.04)) for i, note in enumerate(notes)), at(0.5, chime("A6", 0.4))), 0.4
    )


@effect(-2)
def gacha_capsule_fall():
    def knock():
        return drive(
            mix(ring((520, 1, 0.1), (1210, 0.8, 0.07), (2140, 0.5, 0.05)), 0.7 * click(0.015, 1200, 6000)), 1.5
        )

    return mix(bounces(knock, 0.19, 0.33, 0.43, 0.5), at(0.45, 0.08 * tremolo(whoosh(0.35, 1200, 800), 28, 0.9)))


@effect()
def gacha_capsule_open():
    pop = mix(thump(0.13, 280, 900, 1100), 0.6 * click(0.02, 800, 5000))
    return reverb(
        mix(0.4 * latch(1.2), at(0.03, pop), at(0.06, 0.2 * whoosh(0.5, 2000, 8000)), at(0.1, 0.2 * sparkle(0.5))),
        0.6,
        0.2,
    )


@effect(1)
def gacha_get_0():
    """Always played together with GACHA_GET_1: this is the body, that the glitter."""
    return ending(reverb(mix(play("brass", "G4+C5:1 C5+E5+G5:4", 0.09), 0.5 * thump(0.2, 260, 130))), 1.0)


@effect()
def gacha_get_1():
    return ending(reverb(mix(play("glockenspiel", "G5:1 C6 E6 G6 C7:6", 0.045), at(0.1, 0.4 * sparkle(0.6)))), 1.2)


@effect(-1)
def panel_hit():
    board = drive(mix(ring((210, 1, 0.2), (465, 0.9, 0.14), (880, 0.6, 0.09)), 1.3 * click(0.07, 500, 4500)), 2)
    return mix(board, at(0.03, 0.4 * chime("E6", 0.35)))


@effect(-1)
def frame_hit():
    pipe = ring((465, 0.7, 0.6), (471, 0.4, 0.6), (1283, 1, 0.5), (2515, 0.7, 0.3), (4160, 0.4, 0.15))
    return mix(pipe, 1.5 * click(0.02, 1000, 7000))
