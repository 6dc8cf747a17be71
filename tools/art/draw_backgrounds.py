#!/usr/bin/env python3
"""Draws the three backgrounds. A phone shows only x = 125 to 875 of their width."""
import random

from things import *

WIDTH, HEIGHT = 1000, 1334
SOFT_INK = "#8A5E38"  # Lighter than the ink of buttons and people, so that the room stays behind them.
FLOOR_Y = 720


def grain(seed, top, bottom, count, colour, opacity):
    dice = random.Random(seed)
    strokes = "".join(
        f"M{dice.randint(-100, 900)} {dice.randint(top, bottom)}q{dice.randint(50, 90)} {dice.randint(-8, 8)} 150 0t{dice.randint(80, 200)} 0"
        for _ in range(count)
    )
    return line(strokes, colour, 2.5, opacity=opacity)


def outline_shuttle(colour, w):
    return line(
        "M-18 22L-44-44Q-32-60-17-50Q0-68 17-50Q32-60 44-44L18 22ZM-17-50L-6 22M17-50L6 22M-30-8H30M-18 22V36a18 18 0 0 0 36 0V22",
        colour,
        w,
    )


def outline_racket(colour, w):
    head = oval(0, 0, 38, 47, "none", w, colour)
    strings = line("".join(f"M{i} -50V50M-40 {i}H40" for i in range(-30, 31, 15)), colour, w / 2)
    return head + inside(oval(0, 0, 38, 47, WHITE), strings) + line("M0 47V100M-7 100H7V148H-7Z", colour, w)


def swirl_flower(colour, w):
    """The teacher's mark for good work."""
    petals = "".join("A17 17 0 1 1 {:.1f} {:.1f}".format(*polar(0, 0, 40, 45 * (i + 1))) for i in range(8))
    return line("M0-40" + petals + "M2 2a6 6 0 1 1 4-10a13 13 0 1 1-22 4a21 21 0 1 1 6 22", colour, w)


def window():
    """One wide pane, so that the title's logo has plain sky behind it and its side buttons plain trees."""
    sill_y = 596
    glass = box(-10, 0, WIDTH + 20, sill_y, 0, fade("#4FB4FA", "#A8E0FF", "#E6F8FF"))

    def treetops(y, radius, colour, shift):
        return "".join(
            circle(x, y + 16 * (i % 2) - abs(x - 500) // 14, radius, colour)
            for i, x in enumerate(range(shift, WIDTH + radius, radius + 30))
        )

    view = (
        circle(500, 250, 380, glow("#FFFFFFCC", "#FFFFFF55", "#FFFFFF00"))
        + group(cloud(700, 440, 0.9) + cloud(330, 470, 0.7) + cloud(560, 62, 0.8), opacity=0.85)
        + path("M300 600L760 0H850L390 600ZM420 600L880 0H904L444 600Z", WHITE, opacity=0.16)
        + treetops(590, 66, "#A5E0A0", 10)
        + treetops(630, 58, "#7FD07A", -30)
    )
    curtain = (
        path("M-10 10H226Q206 250 96 420Q112 520 106 640Q50 656-10 640Z", "#FFE9A0", 3, SOFT_INK)
        + line("M40 20Q40 280 24 416M104 20Q100 260 48 416M168 20Q152 250 72 416", "#F3CE72", 5)
        + line("M26 456Q24 560 26 640M66 456Q76 550 70 640", "#F3CE72", 5)
        + box(-10, 416, 114, 20, 8, ORANGE_LIT, 3, SOFT_INK)
    )
    return (
        glass
        + inside(glass, view)
        + box(-10, sill_y - 12, WIDTH + 20, 14, 0, WHITE, 3, SOFT_INK)
        + box(-10, sill_y, WIDTH + 20, 22, 0, WOOD_LIT, 3, SOFT_INK)
        + both(curtain, WIDTH // 2)
        + box(-10, -10, WIDTH + 20, 24, 0, WOOD, 3, SOFT_INK)
    )


def pupil_desk(x, y, scale):
    legs = both(tube("M-70 10V112M-70 80H0", "#D5DDE4", 8, 3, SOFT_INK))
    return at(
        x,
        y,
        oval(0, 112, 100, 14, SOFT_INK, opacity=0.2)
        + legs
        + box(-74, 4, 148, 32, 5, "#A9B6C2", 3, SOFT_INK)
        + path("M-74-34H74L92 0V10H-92V0Z", WOOD_LIT, 3, SOFT_INK)
        + line("M-90 1H90", WOOD_SHADE, 3),
        scale,
    )


def match_desk():
    top = "M206 836H794Q816 836 822 858L990 1360H10L178 858Q184 836 206 836Z"
    court = line("M236 858H764L922 1360H78ZM183 1024H817M500 858V1024", WHITE, 6, opacity=0.55)
    return (
        blurred(path(top, SOFT_INK), 14, opacity=0.45)
        + path(top, fade("#FADDAA", "#EBB873"), 4, SOFT_INK)
        + inside(path(top, WHITE), grain(3, 780, 1260, 46, WOOD_SHADE, 0.28))
        + court
        + at(500, 928, stationery_net(480, 3))
    )


def classroom():
    wainscot = box(-10, 610, 1020, FLOOR_Y - 610, 0, "#F5D9A6", 3, SOFT_INK) + line(
        "".join(f"M{x} 622V716" for x in range(20, WIDTH, 60)), WOOD, 3, opacity=0.5
    )
    boards = "".join(f"M{500 + 62 * i} {FLOOR_Y}L{500 + 150 * i} {HEIGHT}" for i in range(-8, 9))
    floor = box(0, FLOOR_Y, WIDTH, HEIGHT - FLOOR_Y, 0, fade("#D39A5C", "#B87A42")) + line(
        boards, "#96602F", 3, opacity=0.3
    )
    sunshine = blurred(path("M200 620H800L960 1100H40Z", fade("#FFFBD8", "#FFFBD800")), 24, opacity=0.4)
    return (
        floor
        + wainscot
        + window()
        + both(pupil_desk(20, 760, 1) + pupil_desk(-40, 930, 1.25), WIDTH // 2)
        + match_desk()
        + sunshine
    )


def doodles(colours, w, opacity):
    """They keep to the margins that only a wide screen shows, so that none lies behind a text."""
    first, second, third = colours
    return group(
        at(62, 230, outline_shuttle(first, w), 0.8, -30)
        + at(938, 250, swirl_flower(second, w), 0.9)
        + at(940, 800, outline_racket(first, w), 0.9, 12)
        + at(62, 980, outline_shuttle(third, w), 0.7, 24)
        + line(star_d(60, 470, 30, 14) + star_d(936, 620, 24, 11), third, w)
        + at(62, 700, outline_racket(second, w), 0.7, -20)
        + cloud(938, 440, 0.7, "none", w + 1, first),
        opacity=opacity,
    )


def notebook():
    rules = line("".join(f"M0 {y}H{WIDTH}" for y in range(120, HEIGHT, 56)), "#A9D4F0", 2.5, opacity=0.75)
    rings = "".join(
        circle(x, 40, 10, "#C9A878") + tube(f"M{x} 38Q{x - 12} 12 {x} -8", "#EEF2F6", 6, 2.5, "#8795A3")
        for x in range(30, WIDTH, 55)
    )
    edge = box(-200, -200, WIDTH + 400, HEIGHT + 400, 0, glow("#F0C07800", "#F0C07800", "#F0C07866"))
    return (
        box(0, 0, WIDTH, HEIGHT, 0, PAPER)
        + rules
        + line(f"M164 0V{HEIGHT}M171 0V{HEIGHT}", PINK, 2, opacity=0.7)
        + edge
        + rings
        + doodles((BLUE, RED, ORANGE_LIT), 4, 0.36)
        + at(942, 1170, pencil(GREEN, 280, 3), 1.1, 8)
        + at(62, 1200, eraser(BLUE, 3), 1.2, 20)
    )


def chalkboard():
    smears = blurred(
        line("M160 320Q480 180 840 330M200 700Q520 600 820 740M140 1040Q460 940 800 1080M300 480H700", WHITE, 90),
        26,
        opacity=0.06,
    )
    frame = (
        box(0, 12, WIDTH, 8, 0, "#10261F", opacity=0.35)
        + box(-10, -10, WIDTH + 20, 22, 0, fade(WOOD_LIT, WOOD), 4)
        + box(-10, 1284, WIDTH + 20, 60, 0, fade(WOOD, WOOD_SHADE), 4)
        + box(-10, 1272, WIDTH + 20, 18, 0, WOOD_LIT, 4)
        + grain(5, 1300, 1330, 9, INK, 0.15)
    )
    tray = box(170, 1257, 62, 14, 5, WHITE, 2.5) + box(246, 1257, 44, 14, 5, PINK, 2.5)
    return (
        box(0, 0, WIDTH, HEIGHT, 0, fade("#3A705F", BOARD, "#274E43"))
        + smears
        + doodles((WHITE, "#FFB0C4", "#FFE98A"), 4.5, 0.3)
        + frame
        + tray
    )


if __name__ == "__main__":
    save("pictures/backgrounds/bg_classroom", WIDTH, HEIGHT, classroom(), scale=1.5)
    save("pictures/backgrounds/bg_notebook", WIDTH, HEIGHT, notebook(), scale=1)
    save("pictures/backgrounds/bg_chalkboard", WIDTH, HEIGHT, chalkboard(), scale=1)
