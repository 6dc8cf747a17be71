#!/usr/bin/env python3
"""Draws the title logo, the series and studio marks and the loading pictures."""
from children import HINATA, SOTA, body, drooping, face
from things import *

LETTER_WEIGHT = 25
# Each letter is a skeleton of strokes, given as (centre x, centre y, turn, scale, strokes).
KATAKANA = [
    (88, 150, -7, 1.12, "M-40-34H26Q24 26-26 44"),
    (212, 142, -3, 1.05, "M-25-42V4M22-44V-2Q22 36-10 46"),
    (326, 140, 0, 1.05, "M-32-38H26Q14 18-38 43M8 10L36 42"),
    (450, 142, 3, 1.05, "M-19-46Q-24-18-40-2M-22-26H40M16-24Q18 28-16 46"),
    (576, 150, 7, 1.08, "M-34-36L-12-22M-34 42Q26 36 38-24"),
]
VOICING_MARK = "M116 74L122 90M142 68L148 84"
LATIN = [
    (76, 146, -7, 1.08, "M-26-46V44H4C40 44 40-2 2-3H-24H0C32-4 32-46 0-46Z"),
    (170, 146, -4, 1, "M-16-14V44M-16 16Q-10-16 18-14"),
    (230, 142, -2, 1, "M0-12V44M0-50V-49"),
    (296, 140, 0, 1, "M18-15C-22-30-32 6 0 13S22 56-20 42"),
    (386, 140, 2, 1, "M-20-48V44M20-16L-16 16M-2 8L22 44"),
    (482, 142, 4, 1, "M-24 12H26C26-30-28-30-28 12C-28 44 0 52 20 41"),
    (582, 150, 7, 1, "M-24-16V44M-24 10C-16-24 24-26 24 6V44"),
]


def lettering(letters, weight, accent=""):
    def coat(colour, grow, drop=0):
        strokes = "".join(
            at(x, y + drop, line(d, colour, weight + grow), scale, turn) for x, y, turn, scale, d in letters
        )
        return strokes + (
            at(0, drop, line(accent, ORANGE_LIT if colour.startswith("url") else colour, max(14 + grow, 0)))
            if accent
            else ""
        )

    rim = box(86, 110, 488, 134, 10, WHITE) + coat(WHITE, 36) + coat(WHITE, 36, 9)
    face = (
        coat(INK, 16, 9)
        + coat(INK, 16)
        + coat(ORANGE_SHADE, 3, 5)
        + coat(fade("#FFE25A", ORANGE_LIT, ORANGE, span=(-56, 50)), 2)
    )
    gloss = at(-3, -5, coat(fade("#FFFFFFE6", "#FFFFFF00", span=(-50, 0)), 5 - weight))
    return blurred(coat(INK, 36, 15), 4, opacity=0.4) + rim + face + gloss


def title_logo(letters, weight, accent, motto, size):
    flight = line("M328 36Q410 0 500 40", WHITE, 15) + line("M328 36Q410 0 500 40", BLUE, 7, stroke_dasharray="2 15")
    ruler_band = box(86, 222, 488, 68, 18, WHITE) + box(93, 229, 474, 54, 12, fade("#56B6FF", "#1F80DA"), 5)
    ticks = line(
        "".join(f"M{x} 232v{9 if i % 5 == 0 else 5}" for i, x in enumerate(range(110, 556, 11))), WHITE, 2, opacity=0.7
    )
    return (
        flight
        + lettering(letters, weight, accent)
        + at(276, 38, oval(0, 0, 56, 65, WHITE) + line("M0 0V142", WHITE, 40) + racket(RED, 6), 0.6, 86)
        + ruler_band
        + ticks
        + text(330, 270, motto, size, WHITE, 6, "#14508F")
        + at(566, 52, line("M0 40V-40M0 40L-30-42M0 40L30-42", WHITE, 58) + shuttle(5, face=True), 0.66, -58)
        + sparkle(36, 60, 17, YELLOW, 3)
        + sparkle(626, 250, 15, YELLOW, 3)
        + sparkle(46, 254, 11, YELLOW, 3)
    )


def school_desk():
    return (
        both(tube("M-40 0V48M-40 30H0", STEEL, 6))
        + box(-42, -4, 84, 20, 4, "#7F8E9C", 4)
        + toon("M-44-30H44L58-4V4H-58V-4Z", WOOD_LIT, 4, (0, -8), WOOD_SHADE)
    )


def series_logo(caption, size):
    return (
        at(60, 68, school_desk(), 0.82)
        + at(44, 32, pencil(GREEN, 90, 6), 0.55, -18)
        + at(78, 32, shuttle(6), 0.42, 20)
        + box(4, 84, 112, 30, 15, ORANGE, 3.5)
        + text(60, 106, caption, size, WHITE)
    )


def studio_mark():
    """An alarm clock at break time, and a paper plane."""
    clock = (
        toon(round_d(0, 0, 86), ORANGE, 7, (-7, -9))
        + circle(0, 0, 66, PAPER, 5)
        + around(12, line("M0-57V-51", WOOD_SHADE, 4))
        + line("M-30-24L0-6L32-34", INK, 7)
        + circle(0, -6, 7, RED, 3)
        + at(0, 20, smile(), 1.5)
    )
    bell = toon("M-30 0A30 30 0 0 1 30 0Z", YELLOW, 6, (-5, -4), ORANGE_LIT)
    plane = path("M-40 4L44-26L14 34L-4 16Z", WHITE, 5) + path("M44-26L-14 11L-12 34L-4 16Z", SKY, 5)
    return (
        at(230, 140, both(at(-56, -76, bell, turn=-36) + tube("M-46 68L-60 92", ORANGE_SHADE, 10, 6)) + clock)
        + line("M334 170Q390 176 384 116", BLUE, 6, stroke_dasharray="1 14")
        + at(400, 72, plane, 0.9, -14)
        + text(230, 306, "やすみじかん工房", 52, INK, 12, WHITE)
        + text(230, 346, "BREAK TIME WORKS", 24, ORANGE, 8, WHITE, letter_spacing=5)
    )


def bust(child, mood):
    return inside(circle(0, 0, 110, WHITE), at(-99, -84, body(child) + drooping(child) + face(child, mood), 0.55))


def loading_pictures():
    nap = (
        at(
            -4,
            28,
            toon(box_d(-66, -30, 132, 66, 14), WHITE, 5, (0, -8), "#DDE3EE")
            + toon(box_d(10, -33, 62, 72, 4), BLUE, 5, (0, -9))
            + path("M30-30H46L36 36H20Z", WHITE)
            + at(
                -28, 0, both(line("M8 0q6 7 12 0", INK, 3.5) + oval(22, 12, 6, 4, PINK)) + oval(0, 13, 4, 5, RED, 2.5)
            ),
        )
        + text(-20, -20, "z", 30, BLUE)
        + text(6, -36, "z", 40, BLUE)
        + text(40, -48, "Z", 46, BLUE)
    )
    return [
        at(8, 6, shuttle(4, face=True), 1.25, -38) + sparkle(62, -34, 14, YELLOW, 3) + sparkle(-44, 58, 11, YELLOW, 3),
        bust(HINATA, "joy"),
        bust(SOTA, "wink"),
        nap,
        at(-46, -8, racket(RED, 5), 0.78, -42) + at(46, -8, racket(BLUE, 5), 0.78, 42) + at(0, -68, shuttle(6), 0.46),
    ]


if __name__ == "__main__":
    save("pictures/logo/title_logo", 660, 300, title_logo(KATAKANA, LETTER_WEIGHT, VOICING_MARK, "つくえの上のバドミントン", 33))
    save("pictures/logo/title_logo_English", 660, 300, title_logo(LATIN, 19, "", "Badminton on your desk", 33))
    save(
        "pictures/logo/series_mark",
        56,
        56,
        path(star_d(28, 28, 25, 20, 10), WHITE, 5, WHITE)
        + path(star_d(28, 28, 23, 18.5, 10), fade("#FF7080", RED), 2.5)
        + text(28, 39, "!", 31, WHITE),
    )
    save("pictures/logo/series_logo", 120, 120, series_logo("シリーズ", 22))
    save("pictures/logo/series_logo_English", 120, 120, series_logo("SERIES", 22))
    save("pictures/logo/studio_mark", 460, 360, studio_mark())
    plate = (
        circle(0, 0, 126, WHITE, opacity=0.25)
        + circle(0, 0, 113, PAPER, 6, WHITE)
        + circle(0, 0, 102, "none", 3, "#FFD9A8", stroke_dasharray="1 9")
    )
    for i, picture in enumerate(loading_pictures()):
        save(f"pictures/loading/loading_obj_{i}", 260, 260, at(130, 130, plate + picture))
    dots = "".join(circle(244 + 17 * i, 37, 5, WHITE, 3) for i in range(3))
    save("pictures/loading/loading_text", 300, 56, text(120, 41, "じゅんびちゅう", 31, WHITE, 8) + dots)
    save("pictures/loading/loading_text_English", 300, 56, text(124, 41, "Now loading", 33, WHITE, 8) + dots)
