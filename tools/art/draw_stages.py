#!/usr/bin/env python3
"""Draws the stages' floors and the pictures that hang in them."""
import random

from things import *

TILE = 256
CHALK_YELLOW, CHALK_PINK, CHALK_BLUE = "#FFEE99", "#FFB8CC", "#A8E0FF"
rng = random.Random(12)


def save_floor(name, colour, body):
    save(f"textures/floor_{name}", TILE, TILE, box(0, 0, TILE, TILE, 0, colour) + body)


def strewn(count, draw, margin=12):
    return "".join(at(rng.randint(margin, TILE - margin), rng.randint(margin, TILE - margin), draw()) for _ in range(count))


def squares(count, draw):
    side = TILE / count
    return "".join(at(side * i, side * j, draw(side, i + j)) for i in range(count) for j in range(count))


def boards(count, pale, deep, joint):
    side, body = TILE / count, ""
    for i in range(count):
        body += box(side * i, -4, side, TILE + 8, 0, mix(pale, deep, rng.random()), 1.5, joint)
        body += line(f"M{side * i} {rng.randint(10, TILE - 10)}h{side}", joint, 2)
    return body


def parquet(side, parity):
    strips = "".join(box(k * side / 4 - side / 2, -side / 2, side / 4, side, 0, mix("#94766A", "#82645C", rng.random() / 2 + parity % 2 / 2), 1, "#745852") for k in range(4))
    return at(side / 2, side / 2, strips, turn=90 * (parity % 2))


def tatami(side, parity):
    weave = "".join(line(f"M{-side / 2} {y}h{side}", "#A8B468", 1.5) for y in range(-60, 64, 8))
    mat = box(-side / 2, -side / 2, side, side, 0, ("#C6CE84", "#BAC478")[parity % 2]) + weave
    return at(side / 2, side / 2, mat + both(box(-side / 2, -side / 2, 5, side, 0, "#4C7458")), turn=90 * (parity % 2))


def tuft(colour):
    return lambda: line("M-5 4L-7-4M0 4V-7M5 4L7-4", colour, 2.2)


def draw_floors():
    save_floor("classroom", "#8A6C62", squares(4, parquet))
    save_floor("science", "#CFE4DC", squares(4, lambda side, n: box(0, 0, side, side, 0, ("#DCEAE0", "#B4D4CC")[n % 2], 1.5, "#A0C0B8")))
    splats = strewn(12, lambda: circle(0, 0, rng.uniform(3, 8), rng.choice((RED, BLUE, YELLOW, WHITE)), opacity=0.55))
    save_floor("craft", "#9CBCA8", squares(2, lambda side, n: box(0, 0, side, side, 0, ("#A4C4B0", "#98B8A6")[n % 2], 2, "#84A494")) + splats)
    save_floor("gym", WOOD, boards(10, "#F0C484", "#E2AC68", "#CC9454"))
    petals = strewn(26, lambda: at(0, 0, oval(0, 0, 4.5, 3, "#FFD0E0"), turn=rng.randint(0, 180)))
    save_floor("schoolyard", "#8CCC6C", strewn(22, tuft("#70B458")) + petals)
    save_floor("railway", "#94CC62", strewn(30, tuft("#74B24C")) + strewn(12, lambda: circle(0, 0, 3, "#FFE85C")))
    ripples = strewn(12, lambda: line("M-18 0q9-7 18 0t18 0", "#EBCB8C", 2.5), 20)
    save_floor("beach", "#F8E0A8", ripples + strewn(50, lambda: circle(0, 0, 1.5, rng.choice((WHITE, "#D8B478")))))
    save_floor("festival", "#40385C", squares(4, lambda side, n: box(2, 2, side - 4, side - 4, 9, mix("#585078", "#6C5C80", rng.random()))))
    pits = strewn(9, lambda: at(0, 0, circle(0, 0, 10, "#9A98BC") + circle(0, 2, 8, "#7C7AA2"), rng.uniform(0.5, 1.6)), 20)
    save_floor("moon", "#8C8AB0", pits + strewn(40, lambda: circle(0, 0, 1.6, "#74729A")))
    diamonds = squares(4, lambda side, n: path(star_d(side / 2, side / 2, 13, 7, 4), ("#C87080", "#D8A070")[n % 2]))
    save_floor("music", "#A85468", diamonds)
    save_floor("hotspring", "#C0CA80", squares(2, tatami))
    ripple = squares(4, lambda side, n: line(round_d(side / 2, side / 2, 24 + 4 * (n % 2), 27 - 5 * (n % 2)), "#4C90C8", 3, opacity=0.5))
    save_floor("aquarium", "#28588E", blurred(ripple, 1.5))


def hang(name, width, height, body):
    """Walls are far away and pictures have no smaller copies, so these are rasterised at about their size on screen."""
    save(f"pictures/stage_walls/{name}", width, height, body, scale=1.5)


def paper(width, height, fill=PAPER, pin=RED):
    return box(2, 2, width - 4, height - 4, 3, fill, 2, "#B89878") + both(circle(9, 9, 3, pin), width / 2)


def column(x, y, words, size, fill=INK):
    return "".join(text(x, y + i * size * 1.08, letter, size, fill, weight=700) for i, letter in enumerate(words))


def chalked(*strokes, colour=WHITE, w=2.5):
    return "".join(line(d, colour, w) for d in strokes)


def draw_classroom():
    smears = blurred(line("M60 60Q160 20 250 70T400 60M80 150Q220 120 380 160", WHITE, 34), 9, opacity=0.05)
    bat = chalked(round_d(0, -16, 15, 19), "M0 3V38M-6-32V0M6-32V0M-14-22H14M-14-10H14", colour=CHALK_BLUE)
    writing = (
        text(210, 104, "きょうの もくひょう", 17, CHALK_YELLOW, weight=700)
        + text(210, 140, "めざせ 机の王者!", 27, WHITE, weight=700, opacity=0.75)
        + chalked("M104 152q13-7 26 0t26 0t26 0t26 0t26 0t26 0t26 0t26 0", colour=CHALK_PINK)
        + at(62, 122, bat, turn=-20) + chalked(star_d(352, 112, 22, 10), colour=CHALK_YELLOW)
        + text(80, 44, "3×7=21", 19, WHITE, weight=700)
        + chalked("M200 56L236 18L262 56Z", round_d(300, 38, 19), "M300 38h19", colour=CHALK_BLUE)
        + column(410, 26, "四月八日", 15, WHITE) + column(410, 122, "日直", 15, CHALK_YELLOW) + column(410, 160, "きみ", 14, WHITE)
    )
    hang("chalk_lesson", 432, 192, smears + group(writing, opacity=0.72))
    hang("class_motto", 180, 54, box(1, 1, 178, 52, 3, WOOD_SHADE) + box(6, 6, 168, 42, 0, PAPER) + text(90, 36, "なかよく 元気に", 21))
    cells = "".join(box(9 + 17 * i, 32 + 17 * j, 15, 15, 2, light(rng.choice((RED, BLUE, YELLOW, GREEN)))) for i in range(5) for j in range(5))
    hang("class_timetable", 100, 124, paper(100, 124) + text(50, 25, "時間割", 16) + cells)
    sheets = "".join(at(55 * (i % 2), 72 * (i // 2), box(2, 2, 50, 67, 1, WHITE, 1.5, "#B89878") + column(27, 30, words, 25, "#3A3440")) for i, words in enumerate(("希望", "青空", "友情", "全力")))
    hang("class_brushwork", 110, 144, sheets)


draw_floors()
draw_classroom()
