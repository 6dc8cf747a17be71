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
    return at(side / 2, side / 2, mat + both(box(-side / 2, -side / 2, 4, side, 0, "#84A068")), turn=90 * (parity % 2))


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


def draw_science_room():
    atom = "".join(at(0, 0, chalked(round_d(0, 0, 34, 12), colour=CHALK_BLUE), turn=t) for t in (0, 60, 120)) + circle(0, 0, 5, CHALK_PINK)
    bulb = chalked("M-8 14C-8 2-17 0-17-12A17 17 0 0 1 17-12C17 0 8 2 8 14ZM-7 21H7", "M-26-26l-7-6M0-36v-9M26-26l7-6", colour=CHALK_YELLOW)
    writing = at(56, 126, atom) + at(268, 136, bulb) + text(162, 116, "じっけん", 22, CHALK_YELLOW, weight=700) + text(162, 146, "H+O+H=水", 20, WHITE, weight=700)
    writing += chalked("M30 72H150M30 72V14", "M30 72Q84-26 140 66") + text(232, 54, "なぜ とぶ?", 22, CHALK_PINK, weight=700)
    hang("chalk_science", 320, 176, group(writing, opacity=0.7))
    gaps = lambda i, j: (j == 0 and 0 < i < 11) or (j < 3 and 1 < i < 8)
    cells = "".join(box(10 + 16 * i, 12 + 16 * j, 14, 14, 2, light((RED, YELLOW, GREEN, BLUE)[i // 3], 0.25)) for i in range(12) for j in range(5) if not gaps(i, j))
    hang("science_elements", 210, 102, paper(210, 102) + cells + text(88, 42, "元素", 22))


def draw_craft_room():
    tulip = line("M0 26V0M0 22L-12 10M0 22L12 10", GREEN, 4) + path("M-13-22L-6-14L0-24L6-14L13-22Q16 2 0 2Q-16 2-13-22Z", RED)
    house = box(-20, -2, 40, 28, 0, YELLOW) + path("M-28-2L0-26L28-2Z", RED) + box(-5, 10, 11, 16, 0, BLUE)
    sun = around(10, line("M0-21V-28", ORANGE, 4)) + circle(0, 0, 16, ORANGE_LIT) + smile()
    fish = path("M-30 0Q-6-28 18 0L32-14V14L18 0Q-6 28-30 0Z", BLUE) + circle(-16, -2, 3, INK)
    car = path("M-32 12V-2L-18-4L-10-18H14L22-4L32-2V12Z", GREEN) + both(circle(17, 14, 8, INK)) + box(-7, -14, 18, 10, 2, SKY)
    works = (sun, fish, blossom(0, 0, 26), house, tulip, car)
    tints = (SKY, YELLOW, GREEN, BLUE, PINK, PURPLE)
    pinned = (at(58 + 112 * (i % 3), 44 + 86 * (i // 3), at(-50, -38, paper(100, 76, light(tints[i], 0.45))) + work, turn=(i * 5) % 7 - 3) for i, work in enumerate(works))
    hang("craft_gallery", 340, 174, group("".join(pinned), opacity=0.7))
    apple = toon("M0-16C-34-34-36 26-8 28H8C36 26 34-34 0-16Z", RED, 0) + line("M0-16Q0-28 6-32", INK, 3)
    hang("craft_canvas", 110, 110, box(0, 0, 110, 110, 0, SKY) + box(0, 74, 110, 36, 0, YELLOW) + at(55, 58, apple, 1.15))


def draw_gym():
    cloth = box(2, 2, 286, 86, 4, "#28407C", 4, YELLOW)
    hang("gym_banner", 290, 90, cloth + text(145, 32, "机の上の", 20, SKY) + text(145, 72, "全国大会", 38, YELLOW))


def draw_surf():
    def tide(y, swing, colour, **more):
        return path(f"M0 0V{y}" + f"q16 {swing} 32 0t32 0" * 16 + "V0Z", colour, **more)

    body = tide(158, 9, "#D8B878", opacity=0.5) + tide(146, 12, WHITE) + tide(134, 16, fade("#48D4DC", "#A0F0E4")) + line("M0 104" + "q16-14 32 0t32 0" * 16, WHITE, 4, opacity=0.6)
    save("pictures/stage_walls/beach_surf", 1024, 168, body, slice="0 4 0 76", scale=1)


def draw_stall_signs():
    for name, words, colour in (("octopus", "たこやき", RED), ("ice", "かき氷", "#2870C8"), ("goldfish", "きんぎょ", "#208858"), ("candy", "わたあめ", "#D85890")):
        hang(f"stall_{name}", 170, 42, box(0, 0, 170, 42, 8, "#FFF0C0") + text(85, 33, words, 33, colour))


def draw_planets():
    land = path("M-90-30Q-70-84-24-70Q-4-50-30-36Q-20-8-46 0Q-40 40-64 44Q-70 0-90-30ZM14-58Q50-84 84-44Q90-10 62-12Q70 34 40 52Q18 30 26 2Q-2-22 14-58ZM-20 60Q10 54 14 84H-24Z", "#58C878")
    clouds = line("M-70-44h36M-4-26h34M36 22h34M-40 26h30", "#C8ECFF", 7, opacity=0.7)
    globe = circle(0, 0, 118, glow("#58B0FF", "#58B0FF", "#58B0FF", "#58B0FFA0", "#58B0FF00")) + toon(round_d(0, 0, 92), "#2C88E8", 0, (-12, -8), extra=land + clouds)
    hang("moon_earth", 240, 240, at(120, 120, globe))
    stripes = line("M-40-14H40M-40 8H40", "#E08850", 7)
    planet = line(round_d(0, 0, 68, 16), "#E8D0A0", 8) + toon(round_d(0, 0, 36), "#F8B870", 0, extra=stripes) + line("M-68 0a68 16 0 0 0 136 0", "#E8D0A0", 8)
    hang("moon_planet", 150, 100, at(75, 50, planet, turn=-18))


def draw_music_room():
    staves = "".join(chalked(f"M14 {top + 10 * i}H334", w=1.2) for top in (18, 96) for i in range(5))
    note = oval(0, 0, 7.5, 5.5, "inherit") + box(5, -30, 2.5, 30, 0, "inherit")
    tune = (0, 2, 4, 5, 4, 7, 5, 4, 2, 4, 5, 7, 4, 2, 1, 0)
    notes = "".join(at(68 + 35 * (i % 8), 58 + 78 * (i // 8) - 5 * pitch, note, fill=(CHALK_YELLOW, CHALK_PINK, CHALK_BLUE)[i % 3]) for i, pitch in enumerate(tune))
    clef = chalked("M-6 34q10 8 10-6L-1-24Q8-38 8-24C6-10-14-4-12 10C-8 24 14 22 12 10C10 0-4 2-3 11")
    hang("chalk_melody", 348, 156, group(staves + notes + at(32, 36, clef) + at(32, 114, clef), opacity=0.7))

    curls = both("".join(circle(24, y, 10, "#E8E4EC", 2) for y in (10, -4, -18)))
    mane = path(star_d(0, -8, 38, 28, 11), "#787078", 2)
    portraits = ""
    for i, (hair, fringe, coat) in enumerate(((curls, "#E8E4EC", RED), (mane, "#787078", "#40486C"), ("", "#8C5830", GREEN), (curls, "#E8E4EC", BLUE), (mane, "#787078", PURPLE))):
        face = circle(0, -2, 22, "#FFD8B0", 2) + path("M-22-6Q-20-30 0-28Q20-30 22-6Q6-22-22-6Z", fringe, 2) + at(0, 3, smile())
        sitter = path("M-34 50Q-32 20 0 20Q32 20 34 50Z", coat, 2) + path("M-8 20L0 42L8 20Z", WHITE) + hair + face
        portraits += at(50 + 102 * i, 58, box(-43, -53, 86, 106, 3, "#6C6058", 7, "#E0B048") + sitter)
    hang("music_masters", 510, 116, portraits)


def draw_inn():
    steam = chalked("M-24 4C-50 36 50 36 24 4", *(f"M{x} 13c-11-14 11-24 0-40" for x in (-14, 0, 14)), w=5)
    flaps = "".join(box(2 + 100 * i, 0, 96, 84, 3, "#38488C") for i in range(5))
    hang("inn_curtain", 500, 84, flaps + box(0, 0, 500, 12, 0, "#2C3870") + text(250, 68, "ゆ", 62, "#7C90D0") + both(at(50, 46, steam), 250))
    hang("inn_signboard", 270, 84, box(3, 3, 264, 78, 10, "#5C3828", 6, "#84543C") + text(135, 60, "はねの湯", 50, "#F8D888"))


draw_floors()
draw_classroom()
draw_science_room()
draw_craft_room()
draw_gym()
draw_surf()
draw_stall_signs()
draw_planets()
draw_music_room()
draw_inn()
