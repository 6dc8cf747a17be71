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
    glass = box(-20, 70, 350, 480, 0, fade("#6CC4FF", "#DDF5FF"))
    trees = "".join(
        circle(x, y, r, colour)
        for x, y, r, colour in (
            (30, 500, 80, "#7FD07A"),
            (150, 530, 70, "#7FD07A"),
            (290, 490, 76, "#7FD07A"),
            (90, 560, 66, "#55B868"),
            (230, 560, 70, "#55B868"),
        )
    )
    view = (
        circle(170, 150, 150, glow("#FFFFFF", "#FFF7C2CC", "#FFF7C200"))
        + cloud(236, 260, 1)
        + cloud(80, 370, 1.2)
        + trees
    )
    frame = "M-20 70H330V550H-20M160 70V550M-20 200H330"
    curtain = "M282 50H372Q376 240 356 400Q380 480 376 590Q344 604 312 588Q316 470 334 400Q284 260 282 50Z"
    return (
        glass
        + inside(glass, view + path("M180 550L330 300V360L216 550ZM0 550L160 280V310L18 550Z", WHITE, opacity=0.3))
        + tube(frame, WHITE, 12, 3, SOFT_INK)
        + box(-20, 548, 366, 20, 5, WOOD_LIT, 3, SOFT_INK)
        + path(curtain, "#FFE9A0", 3, SOFT_INK)
        + line(
            "M312 60Q314 260 342 392M344 60Q348 240 348 392M340 420Q332 500 334 586M352 420Q360 500 356 586",
            "#EFC560",
            5,
        )
        + box(326, 392, 38, 16, 6, ORANGE_LIT, 3, SOFT_INK)
        + tube("M-20 48H384", WOOD, 8, 3, SOFT_INK)
        + both(path("M214 512Q176 500 182 468Q212 474 214 512Z", GREEN, 3, SOFT_INK), 214)
        + line("M214 512V462", "#2C9A52", 5)
        + path("M198 430L207 440L214 426L221 440L230 430Q234 466 214 466T198 430Z", RED, 3, SOFT_INK)
        + path("M190 510H238L231 548H197Z", "#E88850", 3, SOFT_INK)
    )


def blackboard():
    chalk = (
        at(780, 420, outline_shuttle(WHITE, 4), 0.6, -40)
        + line("M560 470Q640 320 736 380", WHITE, 4, stroke_dasharray="2 13")
        + at(510, 420, outline_racket("#FFE98A", 4), 0.6, 30)
        + line("M660 520V456H668V520M560 520H780", WHITE, 3.5)
        + line(star_d(500, 260, 24, 11) + star_d(740, 250, 17, 8), "#FFE98A", 3.5)
        + at(940, 300, swirl_flower("#FFB0C4", 4), 0.8)
        + "".join(text(926, 440 + 25 * i, letter, 21, WHITE, weight=700) for i, letter in enumerate("ひなた"))
        + "".join(text(956, 440 + 25 * i, letter, 21, WHITE, weight=700) for i, letter in enumerate("そうた"))
    )
    return (
        box(416, 186, 620, 390, 10, SOFT_INK, opacity=0.18)
        + box(408, 174, 620, 390, 10, WOOD, 3, SOFT_INK)
        + box(426, 192, 600, 354, 4, fade("#3F7866", BOARD), 3, SOFT_INK)
        + blurred(line("M480 340Q700 250 960 300M520 480H900", WHITE, 60), 16, opacity=0.06)
        + group(chalk, opacity=0.75)
        + box(400, 552, 620, 18, 5, WOOD_LIT, 3, SOFT_INK)
        + box(760, 530, 72, 22, 5, "#4A68B0", 3, SOFT_INK)
        + box(760, 526, 72, 10, 4, ORANGE_LIT, 3, SOFT_INK)
        + box(470, 543, 34, 9, 3, WHITE)
        + box(514, 543, 26, 9, 3, PINK)
        + box(550, 543, 30, 9, 3, YELLOW)
    )


def bunting():
    colours = (RED, YELLOW, BLUE, GREEN, ORANGE_LIT, PINK)
    flags = "".join(
        at(
            400 + 52 * i,
            12 + 4 * 44 * (i / 12) * (1 - i / 12),
            path("M-20 0H20L0 44Z", light(colours[i % 6], 0.15), 2.5, SOFT_INK),
            turn=16 - 2.7 * i,
        )
        for i in range(13)
    )
    return line("M400 12Q712 100 1024 12", SOFT_INK, 3) + flags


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
    top = "M226 770H774Q796 770 802 792L950 1236Q958 1266 926 1266H74Q42 1266 50 1236L198 792Q204 770 226 770Z"
    court = line("M262 796H738L866 1230H134ZM238 878H762M201 1004H799M500 878V1004", WHITE, 6, opacity=0.85)
    return (
        blurred(at(14, 60, path(top, SOFT_INK)), 14, opacity=0.45)
        + both(tube("M120 1270V1360", "#D5DDE4", 26, 4, SOFT_INK), 500)
        + box(130, 1270, 740, 80, 8, "#8795A3", 4, SOFT_INK)
        + at(0, 24, path(top, WOOD_SHADE, 4, SOFT_INK))
        + path(top, fade("#FADDAA", "#EBB873"), 4, SOFT_INK)
        + inside(path(top, WHITE), grain(3, 780, 1260, 46, WOOD_SHADE, 0.28))
        + court
        + at(500, 942, stationery_net(560, 3), 1.08)
        + oval(602, 858, 22, 7, INK, opacity=0.18)
        + at(420, 812, racket(RED, 4), 0.5, 100)
        + at(330, 1110, racket(BLUE, 3), 0.95, 38)
        + at(612, 780, shuttle(3.5), 0.6, 28)
        + at(740, 1180, pencil(YELLOW, 190, 3), 1, 58)
    )


def classroom():
    wall = box(0, 0, WIDTH, FLOOR_Y, 0, fade("#FFF6DC", "#FFE9BE"))
    wainscot = (
        box(-10, 610, 1020, FLOOR_Y - 610, 0, "#EBC48A", 3, SOFT_INK)
        + line("".join(f"M{x} 622V716" for x in range(20, WIDTH, 60)), WOOD, 3)
        + box(-10, 602, 1020, 16, 0, WOOD_LIT, 3, SOFT_INK)
    )
    boards = "".join(f"M{500 + 62 * i} {FLOOR_Y}L{500 + 150 * i} {HEIGHT}" for i in range(-8, 9))
    floor = box(0, FLOOR_Y, WIDTH, HEIGHT - FLOOR_Y, 0, fade("#D39A5C", "#B87A42")) + line(
        boards, "#96602F", 3, opacity=0.5
    )
    clock = at(
        930,
        124,
        circle(0, 0, 38, WHITE, 3, SOFT_INK)
        + circle(0, 0, 33, "none", 6, "#8CC8F0")
        + around(12, line("M0-26V-23", SOFT_INK, 2))
        + line("M-14-9L0 0L18 13", SOFT_INK, 4),
    )
    sunshine = blurred(
        path("M20 90L320 90L1000 900V1180ZM0 260L760 1334H420L0 560Z", fade("#FFFBD8", "#FFFBD822")), 16, opacity=0.3
    )
    motes = "".join(
        sparkle(x, y, r, "#FFFDF0")
        for x, y, r in ((400, 330, 12), (452, 640, 9), (270, 660, 13), (820, 690, 10), (180, 860, 9), (700, 1080, 12))
    )
    return (
        wall
        + floor
        + wainscot
        + window()
        + blackboard()
        + bunting()
        + clock
        + pupil_desk(110, 710, 0.9)
        + pupil_desk(890, 710, 0.9)
        + pupil_desk(-10, 880, 1.25)
        + pupil_desk(1010, 880, 1.25)
        + match_desk()
        + sunshine
        + motes
    )


def doodles(colours, w, opacity):
    first, second, third = colours
    return group(
        at(236, 190, outline_shuttle(first, w), 0.9, -30)
        + line("M290 220Q380 300 470 210", first, w, stroke_dasharray="2 14")
        + at(790, 230, swirl_flower(second, w))
        + at(800, 960, outline_racket(first, w), 1, 24)
        + at(220, 1090, outline_shuttle(third, w), 0.8, 24)
        + line(
            star_d(190, 620, 30, 14) + star_d(820, 560, 24, 11) + star_d(640, 1180, 20, 9) + star_d(950, 760, 26, 12),
            third,
            w,
        )
        + at(70, 860, outline_racket(second, w), 0.6, -20)
        + cloud(930, 420, 0.7, "none", w + 1, first),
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
        + at(928, 1190, pencil(GREEN, 280, 3), 1.3, -24)
        + at(70, 1220, eraser(BLUE, 3), 1.4, 20)
    )


def chalkboard():
    smears = blurred(
        line("M160 320Q480 180 840 330M200 700Q520 600 820 740M140 1040Q460 940 800 1080M300 480H700", WHITE, 90),
        26,
        opacity=0.06,
    )
    frame = (
        box(0, 26, WIDTH, 12, 0, "#10261F", opacity=0.35)
        + box(-10, -10, WIDTH + 20, 38, 0, fade(WOOD_LIT, WOOD), 4)
        + box(-10, 1284, WIDTH + 20, 60, 0, fade(WOOD, WOOD_SHADE), 4)
        + box(-10, 1272, WIDTH + 20, 18, 0, WOOD_LIT, 4)
        + grain(5, 1300, 1330, 9, INK, 0.15)
    )
    tray = (
        "".join(
            box(x, 1257, length, 14, 5, colour, 2.5)
            for x, length, colour in ((170, 62, WHITE), (246, 44, PINK), (304, 54, "#FFE98A"))
        )
        + box(700, 1240, 124, 32, 8, "#4A68B0", 3.5)
        + box(696, 1230, 132, 18, 7, ORANGE_LIT, 3.5)
    )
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
