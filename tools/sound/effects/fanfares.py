"""Jingles for starts, wins and losses."""

from dsp import at, bend, fade, mix, reverb, tone, tremolo

from .kit import cymbal, drum_roll, effect, ending, play, sparkle


def hall(seconds, *parts):
    return ending(reverb(mix(*parts), 1.2, 0.3), seconds)


@effect(-2)
def challenge_start():
    """The games teacher's whistle."""

    def blow(seconds):
        return fade(tremolo(tone(seconds, (2350, 2640, 2650, 2650, 2600), (1, 0.08)), 42, 0.75), 0.008, 0.04)

    return hall(1.1, 0.5 * blow(0.1), at(0.16, 0.5 * blow(0.42)), play("marimba", "G4+C5:1.6 C5+G5:4"))


@effect(1)
def challenge_clear():
    return hall(
        2.4,
        play("xylophone", "G5:1 A5 C6 E6:2 C6:1 D6:2 G6:6", 0.095),
        0.7 * play("brass", "r:3 F4+A4+C5:3 F4+B4+D5:2 E4+C5+G5:8", 0.095),
        0.6 * play("finger-bass", "r:3 F2:3 G2:2 C2:8", 0.095),
        at(0.76, mix(0.3 * cymbal(), 0.25 * sparkle(0.9))),
    )


@effect(-1)
def challenge_failed():
    return hall(
        1.9,
        play("clarinet", "E5:2 C5 Ab4 G4:1 F#4:6", 0.11),
        0.7 * play("pizzicato", "C4:2 Ab3 F3:3 D3:4", 0.11),
        0.6 * play("bassoon", "r:7 C3:6", 0.11),
    )


@effect()
def se_main_game_result():
    """Closes a run, which always ends in a loss: warm rather than triumphant."""
    return hall(
        4.6,
        play("flute", "E5:2 G5 C6:3 B5:1 A5:2 F5 A5:4 G5:2 E5 D5 G5 C6:10", 0.11),
        0.35 * play("glockenspiel", "E6:2 G6 C7:3 B6:1 A6:2 F6 A6:4 G6:2 E6 D6 G6 C7:10", 0.11),
        0.7 * play("piano", "E4+G4+C5:8 F4+A4+C5:4 F4+A4+D5 E4+G4+C5 F4+G4+B4 E4+G4+C5:10", 0.11),
        0.6 * play("finger-bass", "C2:8 F2:4 D2 G2 G1 C2:10", 0.11),
        at(2.64, 0.2 * sparkle(1.0)),
    )


@effect(1)
def result_win():
    return hall(
        3.2,
        play("trumpet", "G4:1 C5 E5 G5:3 E5:1 F5:2 A5:1 G5:2 B5:1 C6:10"),
        0.7 * play("brass", "r:3 E4+G4+C5:4 F4+A4+C5:3 G4+B4+D5 G4+C5+E5:10"),
        0.6 * play("tuba", "r:3 C2:4 F2:3 G2 C2:10"),
        at(0.75, 0.3 * drum_roll(0.54)),
        at(1.3, mix(0.4 * cymbal(), 0.2 * sparkle(1.0))),
    )


@effect(-1)
def result_lose():
    """Dies down by 1.5 s, when the navigator speaks."""
    return hall(
        2.1,
        play("clarinet", "G5:2 Eb5 D5 C5:1 B4:2 C5:5", 0.11),
        0.7 * play("piano", "C3+Eb4+G4:4 F2+D4+Ab4:3 G2+D4+F4:2 C2+C4+Eb4:7", 0.11),
    )


@effect(1)
def online_win():
    """Also the login bonus."""
    return hall(
        2.3,
        play("square", "D5:1 F#5 A5 D6:2 A5:1 C6:2 E6:1 D6:7", 0.09) * 0.6,
        0.6 * play("glockenspiel", "D6:1 F#6 A6 D7:2 A6:1 C7:2 E7:1 D7:7", 0.09),
        0.7 * play("bright-piano", "D3+F#4+A4:6 C3+E4+G4:3 D3+F#4+A4+D5:9", 0.09),
        at(0.8, 0.3 * sparkle(0.8)),
    )


@effect(-1)
def online_lose():
    tune = mix(0.6 * play("square", "A5:2 F5 D5 Bb4 A4:7"), 0.7 * play("electric-piano", "D3+F4:4 G2+D4 A2+C#4:7"))
    return hall(2.2, bend(tune, (1, 1, 1, 0.8, 0.6, 0.6, 0.6, 0.6, 0.6)))


@effect(1)
def gacha_result():
    return hall(
        2.8,
        0.7 * play("harp", "F4:1 A4 C5 F5 A5 C6", 0.035),
        at(0.2, play("brass", "Eb4+G4+Bb4+Eb5:1.5 Eb4+G4+Bb4+Eb5:1 F4+A4+C5+F5:10")),
        at(0.45, mix(0.5 * play("glockenspiel", "F6:1 A6 C7 F7:8", 0.07), 0.5 * play("timpani", "F2:8"))),
        at(0.45, mix(0.35 * cymbal(), 0.3 * sparkle(1.4))),
    )


@effect(1)
def tournament_open():
    return hall(
        3.2,
        play("trumpet", "F4:2 F4:1 Bb4:3 F4:1 Bb4 D5 F5:3 Eb5+G5:2 Eb5+A5:1 D5+Bb5:10"),
        0.7 * play("brass", "r:3 Bb3+D4+F4:6 D4+F4+Bb4:3 C4+F4+A4 D4+F4+Bb4:10"),
        0.7 * play("timpani", "F2:2 F2:1 Bb2:6 Bb2:3 F2:1 F2 F2 Bb2:10"),
        at(1.5, 0.4 * cymbal()),
    )


@effect(2)
def tournament_victory():
    return hall(
        4.4,
        play("trumpet", "Bb4:1 D5 F5 Bb5:4 F5:2 G5:3 Eb5:1 G5:2 A5:3 F5:1 C6:2 Bb5:13"),
        0.7 * play("brass", "r:3 D4+F4+Bb4:6 Eb4+G4+Bb4 F4+A4+C5 F4+Bb4+D5:13"),
        0.4 * play("strings", "r:3 F5+Bb5:6 G5+Bb5 A5+C6 Bb5+D6:13"),
        0.6 * play("tuba", "r:3 Bb1:6 Eb2 F2 Bb1:13"),
        0.6 * play("timpani", "r:3 Bb2:12 F2:1 F2 F2 F2 F2 F2 Bb2:10"),
        at(0.3, 0.3 * cymbal()),
        at(2.1, mix(0.45 * cymbal(), 0.35 * play("tubular-bells", "Bb4:14"), 0.2 * sparkle(1.4))),
    )


@effect()
def tournament_lose():
    return hall(
        3.4,
        play("piano", "Bb1+Bb2+F4+Db5:6 C5:3 Bb4 F2+C4+A4:4 Bb1+Db4+F4+Bb4:12"),
        0.5 * play("strings", "Bb3+Db4+F4:6 Bb3+Eb4+Gb4 A3+C4+F4:4 Bb3+Db4+F4:11"),
        0.6 * play("timpani", "Bb2:8"),
    )
