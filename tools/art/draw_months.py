#!/usr/bin/env python3
"""Draws the twelve headings of the login calendar, each with two things of its season."""
from things import *

WIDTH, HEIGHT = 560, 130
W = 3.5
LEAF, BARK = "#4FBF5E", "#A8642C"


def rice_cakes():
    return (
        path("M-26 30H26L32 50H-32Z", WOOD, W)
        + path("M-50 24H50L34 38H-34Z", RED, W)
        + toon(round_d(0, 10, 44, 19), WHITE, W, shade="#E6DDD6")
        + toon(round_d(0, -12, 32, 16), WHITE, W, shade="#E6DDD6")
        + toon(round_d(0, -35, 15, 12), ORANGE_LIT, W, (-3, -3))
        + path("M0-46Q10-58 22-48Q10-40 0-46Z", LEAF, 2.5)
        + at(0, 11, smile(), 0.8)
    )


def first_sunrise():
    mountain = "M-58 46Q-28 16-14-18H14Q28 16 58 46Z"
    return (
        circle(24, -22, 26, RED, W)
        + toon(mountain, "#5A96E0", W, (-10, 0), extra=path("M-40-20H40V10L20 14L12 4L2 16L-8 4L-18 14L-40 4Z", WHITE))
        + cloud(-30, 38, 0.45, WHITE, 7)
    )


def ogre():
    curls = "".join(circle(*polar(0, 8, 34, a), 13, "#6B4426", 3) for a in (-80, 80, -54, 54, -27, 27, 0))
    return (
        both(path("M12-28L28-54L32-22Z", YELLOW, W))
        + toon(round_d(0, 12, 40, 36), "#FF7068", W)
        + curls
        + at(0, 16, smile(), 1.25)
        + both(line("M8 4L20 0", INK, 3))
    )


def heart():
    return (
        toon("M0 44C-76-4-34-62 0-24C34-62 76-4 0 44Z", "#9A5A34", W, extra=line("M-50 20L40-50", PINK, 12))
        + line("M-34-12Q-32-26-20-26", WHITE, 4, opacity=0.6)
        + at(6, -20, both(path("M0 0L22-14V14Z", RED, 3)) + circle(0, 0, 6, RED, 3), turn=-35)
    )


def doll(robe, hat):
    return (
        toon("M-46 46Q-40 4-16 0H16Q40 4 46 46Z", robe, W)
        + line("M-16 2L0 24L16 2", WHITE, 5)
        + path("M0 40L-15 24Q0 14 15 24Z", YELLOW, 2.5)
        + hat
        + circle(0, -16, 25, "#FFEBD8", W)
        + path("M-25-14A25 25 0 1 1 25-14Q8-18 0-30Q-8-18-25-14Z", "#3A3040", W)
        + at(0, -11, smile(), 0.7)
    )


def satchel():
    return (
        line("M-12-38Q0-56 12-38", INK, 6)
        + box(-44, -14, 88, 56, 10, dark(RED), W)
        + toon("M-36-16Q-36-42 0-42T36-16V32Q36 44 24 44H-24Q-36 44-36 32Z", RED, W)
        + line("M-24-14Q-24-30-8-32", WHITE, 4, opacity=0.7)
        + both(circle(20, 26, 4, YELLOW, 2))
        + box(-7, 36, 14, 13, 3, YELLOW, 2.5)
    )


def carp(colour):
    scales = line("M-4-12q8 6 0 12q8 6 0 12M10-10q8 5 0 10q8 5 0 10", WHITE, 2.5)
    return (
        toon("M-40-13Q0-24 50-14L38 0L50 14Q0 24-40 13Z", colour, W, (0, -5), extra=scales)
        + circle(-25, -2, 7.5, WHITE, 2.5)
        + circle(-25, -2, 3.2, INK)
    )


def streamers():
    return (
        tube("M-44-48V52", WOOD, 4, 3)
        + circle(-44, -48, 7, YELLOW, 3)
        + at(2, -22, carp(BLUE), 1, -5)
        + at(-2, 22, carp(RED), 0.9, 4)
    )


def helmet():
    return (
        toon("M0-36L54 30H-54Z", BLUE, W)
        + both(path("M4 10L44-44L30 12Z", YELLOW, W))
        + path("M0-8L26 24H-26Z", WHITE, W)
        + box(-54, 22, 108, 16, 2, RED, W)
    )


def frog():
    canopy = toon(
        "M-50-14A50 40 0 0 1 50-14Q38-24 25-14Q12-24 0-14Q-12-24-25-14Q-38-24-50-14Z", YELLOW, W, shade=ORANGE_LIT
    )
    return (
        at(6, 0, line("M0-14V40", INK, 4) + canopy, turn=14)
        + toon(round_d(-8, 30, 36, 23), "#7AD45E", W)
        + both(circle(-26, 10, 11, WHITE, W) + circle(-25, 10, 4.5, INK) + oval(-32, 32, 6, 4, PINK), -8)
        + line("M-20 30Q-8 42 4 30", INK, 3)
    )


def hydrangea():
    def floret(x, y, colour):
        return at(x, y, around(4, path("M0 0Q-12-9 0-17Q12-9 0 0Z", colour, 2)) + circle(0, 0, 2.5, WHITE), turn=x * 3)

    return (
        both(path("M0 24Q30 6 56 34Q26 58 0 24Z", LEAF, W))
        + circle(0, -6, 38, "#7A6AD0", W)
        + "".join(floret(*polar(0, -6, 27, i * 360 / 7), ("#B9A0F5", "#8FC0FF")[i % 2]) for i in range(7))
        + floret(0, -6, "#F0B8F0")
    )


def wish_bamboo():
    leaves = "".join(
        at(x, y, path("M0 0Q18-12 38 0Q18 8 0 0Z", LEAF, 2.5), turn=turn)
        for x, y, turn in ((-10, -28, -170), (-4, -38, -20), (-20, 6, -160), (-14, -6, -10))
    )
    slips = "".join(
        at(x, y, line("M0-8V0", INK, 2) + box(-8, 0, 16, 38, 2, colour, 3) + line("M0 8V28", WHITE, 2.5), turn=-8)
        for x, y, colour in ((26, -30, PINK), (4, 4, YELLOW), (-44, 8, BLUE))
    )
    return tube("M-26 50Q-22 0-2-46", "#8FDC70", 7, 3) + leaves + slips


def watermelon():
    seeds = "".join(oval(x, y, 2.5, 4, INK) for x, y in ((0, -20), (-10, 0), (10, 0), (-22, 16), (0, 18), (22, 16)))
    return (
        path("M0-48L52 30Q0 62-52 30Z", LEAF, W)
        + path("M0-48L47 23Q0 51-47 23Z", WHITE)
        + path("M0-48L43 18Q0 43-43 18Z", "#FF6070")
        + seeds
        + line("M0-48L52 30Q0 62-52 30Z", INK, W)
    )


def sunflower():
    return (
        around(14, path("M0-20Q-14-38 0-53Q14-38 0-20Z", YELLOW, 3))
        + toon(round_d(0, 0, 27), "#D98A3C", W, (-4, -4))
        + at(0, -2, smile(), 0.9)
    )


def moon_rabbit():
    ears = at(-14, -4, oval(0, -20, 7, 21, WHITE, 3) + oval(0, -20, 2.5, 13, PINK), turn=-12) + at(
        4, -4, oval(0, -20, 7, 21, WHITE, 3) + oval(0, -20, 2.5, 13, PINK), turn=14
    )
    return (
        toon(round_d(0, 0, 50), "#FFE873", W, shade=YELLOW)
        + ears
        + oval(-4, 18, 30, 25, WHITE, W)
        + at(-4, 16, smile(), 0.9)
    )


def dumplings():
    balls = "".join(
        toon(round_d(x, y, 14), WHITE, 3, (-3, -3), "#E6DDD6")
        for x, y in ((0, -34), (-14, -12), (14, -12), (-28, 10), (0, 10), (28, 10))
    )
    return (
        path("M-26 30H26L32 50H-32Z", WOOD, W)
        + balls
        + path("M-50 18H50L42 32H-42Z", WOOD_LIT, W)
        + circle(0, 41, 4, INK)
    )


def pumpkin():
    return (
        tube("M0-30Q0-44 10-46", LEAF, 7, 3)
        + both(oval(20, 8, 32, 38, "#FF8A1E", W))
        + oval(0, 8, 24, 40, ORANGE_LIT, 2.5)
        + both(path("M10 4L20-12L30 4Z", INK))
        + path("M-28 16L-12 20L-8 26L-2 21H2L8 26L12 20L28 16Q20 38 0 38T-28 16Z", INK)
    )


def ghost():
    return (
        toon(
            "M-36 44V-8A36 38 0 0 1 36-8V44Q27 30 18 44Q9 52 0 40Q-9 52-18 44Q-27 30-36 44Z", WHITE, W, shade="#DCD6F4"
        )
        + both(path("M34 0Q56-6 48 10Q44 18 34 18", WHITE, W))
        + at(0, -8, smile(), 1.1)
    )


def maple(colour):
    reach = (
        (-160, 14),
        (-108, 44),
        (-88, 36),
        (-78, 27),
        (-68, 44),
        (-52, 54),
        (-36, 45),
        (-27, 30),
        (-16, 48),
        (0, 60),
    )
    points = [polar(0, 10, r, a) for a, r in reach + tuple((-a, r) for a, r in reversed(reach[:-1]))]
    veins = "".join(polygon_d([(0, 12), polar(0, 10, 32, a)]) for a in (-108, -52, 0, 52, 108))
    return line("M0 14Q0 36 8 48", INK, 4) + path(polygon_d(points), colour, W) + line(veins, dark(colour), 2)


def acorn():
    return (
        toon("M-30-8H30Q34 36 0 50Q-34 36-30-8Z", "#D9903C", W)
        + tube("M0-34L4-48", BARK, 5, 3)
        + toon(
            "M-38-4Q-40-38 0-38T38-4Q0 4-38-4Z",
            BARK,
            W,
            extra=line("M-26-34L-4 0M-6-38L16 0M26-34L4 0M6-38L-16 0", INK, 1.5),
        )
        + at(0, 15, smile(), 0.9)
    )


def fir():
    tiers = "".join(
        toon(f"M0 {top}L{half} {top + 38}Q0 {top + 48} {-half} {top + 38}Z", "#35A860", W)
        for top, half in ((-4, 46), (-24, 36), (-44, 25))
    )
    baubles = "".join(
        circle(x, y, 5, colour, 2)
        for x, y, colour in ((-20, 28, RED), (18, 27, YELLOW), (10, 6, RED), (-12, 7, SKY), (0, -14, YELLOW))
    )
    return box(-9, 34, 18, 18, 2, BARK, W) + tiers + baubles + star(0, -43, 12, w=2.5)


def snowman():
    return (
        toon(round_d(0, 26, 34, 27), WHITE, W, shade="#CFE0F4")
        + toon(round_d(0, -14, 28, 24), WHITE, W, shade="#CFE0F4")
        + tube("M-22 6Q0 16 22 6M14 11L20 30", RED, 7, 3)
        + at(8, -34, path("M-17 0L-12-18H12L17 0Z", BLUE, W), turn=16)
        + at(0, -16, smile(), 0.85)
    )


def petal(colour):
    return path("M0 9Q-10-2-3-9L0-6L3-9Q10-2 0 9Z", colour)


DOT, TWINKLE = circle(0, 0, 4.5, WHITE), sparkle(0, 0, 9, "#FFF6B0")
RAINDROP = path("M0-9Q7 2 5 5A5.5 5.5 0 0 1-5 5Q-7 2 0-9Z", WHITE)
SPRAY = blossom(-16, -14, 34, "#FFD0DE", 3) + blossom(28, 24, 24, WHITE, 3) + blossom(-28, 34, 15, PINK, 3)

# Name, sky colour, left and right picture, what drifts between them.
MONTHS = [
    ("JANUARY", "#FF8A70", rice_cakes(), first_sunrise(), TWINKLE),
    ("FEBRUARY", "#8FB4F0", ogre(), heart(), DOT),
    (
        "MARCH",
        "#FFAE98",
        doll("#5A78D0", box(-6, -56, 12, 20, 5, "#3A3040", W)),
        doll(RED, at(0, -46, crown(), 0.34)),
        petal(WHITE),
    ),
    ("APRIL", "#FF93B6", SPRAY, satchel(), petal(WHITE)),
    ("MAY", "#5CC880", streamers(), helmet(), cloud(0, 0, 0.2)),
    ("JUNE", "#8E98E8", frog(), hydrangea(), RAINDROP),
    ("JULY", "#4468C8", wish_bamboo(), star(-6, 2, 44) + at(-6, 2, smile(), 0.9) + star(40, -34, 13, w=2.5), TWINKLE),
    ("AUGUST", "#2EB4F0", sunflower(), watermelon(), cloud(0, 0, 0.2)),
    ("SEPTEMBER", "#54509E", moon_rabbit(), dumplings(), TWINKLE),
    ("OCTOBER", "#9060CC", pumpkin(), ghost(), TWINKLE),
    (
        "NOVEMBER",
        "#F09A38",
        at(-14, -4, maple(RED), 0.9, -16) + at(30, 24, maple(YELLOW), 0.55, 24),
        acorn(),
        path("M0 8L-10-3Q-5-10 0-5Q5-10 10-3Z", "#FFF0A0"),
    ),
    ("DECEMBER", "#4A90C0", fir(), snowman(), DOT),
]
DRIFT = (
    (150, 32),
    (178, 68),
    (152, 100),
    (206, 30),
    (366, 28),
    (402, 44),
    (384, 76),
    (414, 102),
    (26, 28),
    (536, 104),
    (532, 26),
)


def heading(number, name, sky, left, right, drift):
    plate = box(5, 7, WIDTH - 10, HEIGHT - 14, 26, fade(sky, light(sky, 0.4)))
    scenery = path("M0 108Q90 84 190 106T380 104T560 98V130H0Z", WHITE, opacity=0.35) + "".join(
        at(x, y, drift, turn=(x * 7) % 50 - 25, opacity=0.85) for x, y in DRIFT
    )
    split = 304 if number > 9 else 282
    caption = (
        text(split, 80, str(number), 72, WHITE, 11, anchor="end")
        + text(split + 4, 78, "月", 44, WHITE, 10, anchor="start")
        + text(280, 110, name, 20, WHITE, 7, letter_spacing=2)
    )
    return (
        plate
        + inside(plate, scenery)
        + box(5, 7, WIDTH - 10, HEIGHT - 14, 26, "none", 6, WHITE)
        + at(82, 66, left, 0.95)
        + at(WIDTH - 82, 66, right, 0.95)
        + caption
    )


if __name__ == "__main__":
    for number, month in enumerate(MONTHS, 1):
        save(f"pictures/months/rogin_{number}", WIDTH, HEIGHT, heading(number, *month))
