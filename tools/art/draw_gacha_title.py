#!/usr/bin/env python3
"""The gacha's start panel: its logo."""
from ink import *
from things import capsule, racket, shuttle, sparkle


def lettering(words, x, y, size):
    """Thick white rim, ink outline, then the orange face with a gloss on its upper half."""
    rim = text(x, y + 6, words, size, WHITE, 30, WHITE) + text(x, y, words, size, WHITE, 30, WHITE)
    face = (
        text(x, y + 6, words, size, INK, 14)
        + text(x, y, words, size, fade("#FFE25A", ORANGE_LIT, ORANGE, span=(y - size, y)), 14)
    )
    gloss = text(x, y - 3, words, size, fade("#FFFFFFB0", "#FFFFFF00", span=(y - size, y - size / 2)))
    return blurred(text(x, y + 12, words, size, INK, 30), 4, opacity=0.4) + rim + face + gloss


def gacha_logo():
    band = box(120, 218, 400, 60, 30, WHITE) + box(127, 225, 386, 46, 23, fade("#56B6FF", "#1F80DA"), 4)
    return (
        at(70, 120, capsule(RED), 1.05, -18)
        + at(574, 112, capsule(BLUE), 0.95, 16)
        + at(600, 230, capsule(YELLOW), 0.7, -8)
        + at(46, 232, capsule(GREEN), 0.62, 12)
        + at(320, 44, oval(0, 0, 44, 52, WHITE) + racket(ORANGE, 6), 0.55, 90)
        + at(450, 38, shuttle(5, face=True), 0.55, -50)
        + lettering("ラケット", 320, 118, 78)
        + lettering("ガチャ", 320, 208, 96)
        + band
        + text(320, 259, "1回500P・5回2200P", 30, WHITE, 6, "#14508F")
        + sparkle(150, 40, 16, YELLOW, 3)
        + sparkle(500, 200, 13, YELLOW, 3)
        + sparkle(132, 196, 11, YELLOW, 3)
    )


if __name__ == "__main__":
    save("pictures/gacha_title/gacha_logo", 640, 300, gacha_logo())
