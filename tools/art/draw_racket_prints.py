#!/usr/bin/env python3
"""What is printed on the rackets: labels, covers, keys and faces. A racket's paint multiplies its print."""
from children import HINATA, face, head
from ink import *
from things import shuttle, smile

NAVY, WINE = "#2F4388", "#9C2240"


def save_print(name, width, height, body, ground=WHITE):
    """The lowest sixteenth of the texture stays white, for the parts of the racket that have no print."""
    strip = height // 15
    blank = box(0, height, width, strip, 0, WHITE)
    save(f"textures/racket_{name}", width, height + strip, box(0, 0, width, height, 0, ground) + body + blank)


def keys(rows, pitch):
    return "".join(
        text(pitch * (x + 0.5), pitch * (y + 0.76), key, pitch * 0.72, "#30303C")
        for y, row in enumerate(rows)
        for x, key in enumerate(row)
    )


def notebook():
    sunflower = around(12, oval(0, -34, 10, 20, YELLOW, 2.5)) + circle(0, 0, 22, ORANGE_LIT, 3) + at(0, -4, smile(), 0.8)
    photo = box(8, 8, 144, 132, 6, fade("#7CCBFF", "#DDF3FF")) + line("M80 90V138", GREEN, 8) + at(80, 68, sunflower)
    return photo + text(80, 186, "ノート", 46, NAVY) + line("M16 206H144M16 228H144", STEEL, 3)


def tool_box():
    crayons = "".join(
        at(48 + 38 * i, 250, path("M-13-40L0-68L13-40V52H-13Z", colour, 4) + box(-13, -16, 26, 34, 0, WHITE, 4), turn=8 * i - 8)
        for i, colour in enumerate([RED, YELLOW, BLUE])
    )
    blade = path("M-4 10L-8-70Q8-60 8 10Z", STEEL, 4) + tube(round_d(0, 30, 13, 18), GREEN, 6, 3.5)
    scissors = at(0, 0, blade, turn=15) + flipped(at(0, 0, blade, turn=15))
    title = text(120, 80, "おどうぐ", 56, RED) + text(120, 150, "ばこ", 66, BLUE)
    return title + crayons + at(190, 255, scissors, 0.95) + line("M24 336H216", STEEL, 4)


def banknote():
    end = circle(0, 0, 52, WHITE, 5) + at(0, 2, shuttle(), 0.62, 25)
    value = text(0, -8, "10000", 46, INK) + text(0, 52, "壱万円", 48, INK)
    return (
        box(10, 10, 480, 220, 6, "none", 12, "#8A7A66")
        + box(26, 26, 448, 188, 4, "none", 3)
        + at(120, 118, value)
        + at(380, 110, end, 1.25)
        + text(380, 204, "こども銀行", 24, INK)
    )


def wine():
    rows = [(-21, -7, 7, 21), (-14, 0, 14), (-7, 7), (0,)]
    grapes = "".join(circle(x, 12 * y, 8, PURPLE, 2) for y, row in enumerate(rows) for x in row)
    leaf = path("M0-8Q8-26 26-18Q18-4 0-8Z", GREEN, 2)
    return line("M0 7H160M0 113H160", "#D9A520", 6) + at(80, 36, leaf + grapes, 0.9) + text(80, 103, "WINE", 28, WINE)


def drink():
    drop = path("M0-18Q13 0 13 7A13 13 0 0 1-13 7Q-13 0 0-18Z", SKY, 3)
    return text(128, 80, "ごくごく", 40, NAVY) + at(128, 24, drop, 0.9) + line("M0 104Q32 90 64 104T128 104T192 104T256 104", BLUE, 7)


def portrait():
    locks = [(-52, 20), (-62, -12), (-52, -46), (-22, -66), (16, -68), (48, -50), (62, -16), (54, 20)]
    hair = "".join(circle(x, y, 30, "#E4E4EC", 4) for x, y in locks) + circle(0, -14, 58, "#E4E4EC")
    scowl = both(line("M10-8L32-18", INK, 7) + oval(21, 2, 9, 6, WHITE, 2.5) + circle(20, 1, 4, INK))
    features = scowl + line("M0 4L-5 24H4", INK, 3) + line("M-14 42Q0 33 14 42", INK, 4)
    coat = path("M-110 190Q-100 84-30 70H30Q100 84 110 190Z", "#30303C", 4) + both(path("M0 96L22 52L48 76Z", WHITE, 4))
    scarf = path("M0 84L-24 100L-14 150L0 134L16 152L24 100Z", RED, 4)
    forelock = path("M-44-28Q-30-62 0-52Q30-64 44-28Q20-44 4-36Q-20-46-44-28Z", "#E4E4EC", 3)
    sitter = coat + hair + oval(0, 6, 44, 56, "#FFD9B8", 4) + forelock + features + scarf
    return box(0, 0, 270, 360, 0, glow("#6E9A78", "#2F5D50")) + at(135, 150, sitter, 1.25)


def drum():
    comma = path("M0-112A112 112 0 0 1 104 40Q84-34 38-44A40 40 0 1 1 0-112Z", INK)
    return at(120, 120, "".join(at(0, 0, comma, 0.9, 120 * i) for i in range(3)))


def hinata():
    """Her face fills the upper three quarters; her name tag sits below it."""
    skin = box(0, 0, 360, 360, 0, HINATA.skin) + box(0, 0, 360, 130, 0, HINATA.hair)
    features = inside(box(0, 0, 360, 360, 0, WHITE), at(-108, -104, head(HINATA) + face(HINATA, "open"), 1.6))
    tag_ = box(94, 380, 172, 96, 8, PAPER, 9, RED) + text(180, 446, HINATA.name, 50)
    return skin + features + tag_


PRINTS = {
    "remote": (180, 240, keys(["123", "456", "789", "*0#"], 60)),
    "keyboard": (400, 120, keys(["QWERTYUIOP", "ASDFGHJKL;", "ZXCVBNM<>?"], 40)),
    "notebook": (160, 240, notebook()),
    "tool_box": (240, 360, tool_box(), PAPER),
    "eraser": (124, 240, "".join(text(62, 54 + 56 * i, letter, 58, NAVY) for i, letter in enumerate("けしゴム"))),
    "lens": (120, 120, line("M22 54Q26 28 52 21M23 70v1", WHITE, 8) + line("M98 72Q92 92 74 98", WHITE, 4), "#B4E4FF"),
    "class_tag": (120, 60, text(60, 47, "3-2", 52, "#30303C")),
    "banknote": (500, 240, banknote()),
    "wine": (160, 120, wine(), PAPER),
    "drink": (256, 120, drink()),
    "portrait": (270, 360, portrait()),
    "flask": (180, 120, path(star_d(90, 64, 52, 30), YELLOW, 5) + at(90, 62, smile(), 1.1)),
    "drum": (240, 240, drum(), PAPER),
    "hinata": (360, 480, hinata()),
}

if __name__ == "__main__":
    for name, details in PRINTS.items():
        save_print(name, *details)
