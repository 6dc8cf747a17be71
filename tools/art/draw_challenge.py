#!/usr/bin/env python3
"""Draws the challenge's selection and result: the outcome marks, the clear stamp and the padlock."""
from draw_match import GOLD, RAIN, burst, centred, letters, sparkles
from things import *


def stamp(colour):
    """A round rubber stamp that says the stage is cleared."""
    ring = circle(0, 0, 44, WHITE, 3.5) + circle(0, 0, 36, colour) + circle(0, 0, 30, "none", 3, WHITE)
    return at(0, 0, ring + star(0, -13, 9, YELLOW, 2.5) + text(0, 16, "CLEAR", 14, WHITE, 0), turn=-14)


def padlock(colour):
    shackle = "M-34 -8V-36A34 34 0 0 1 34-36V-8"
    body = box_d(-54, -12, 108, 86, 18)
    keyhole = circle(0, 22, 11, INK) + path("M-6 24L-9 50H9L6 24Z", INK)
    return (
        tube(shackle, "#C9CED8", 16, 5)
        + line("M-27-36A27 27 0 0 1 -2-62", WHITE, 4, opacity=0.8)
        + toon(body, colour, 6, (-8, -8))
        + keyhole
        + line("M-40 0H-40V56", WHITE, 5, opacity=0.5)
    )


def draw_marks():
    def put(*picture):
        centred("challenge_select", *picture)

    glitter = sparkles((-220, -92, 22), (214, -98, 18), (-150, -128, 12), (170, 96, 14), (-196, 88, 11))
    clear = burst(236, 118, ORANGE, 16) + at(0, 6, letters("クリア！", 116, GOLD)) + glitter
    put("challenge_result_0", 540, 300, clear)
    tears = "".join(at(x, y, path("M0-22Q16 0 14 8A14 13 0 0 1-14 8Q-16 0 0-22Z", "#8FD4FF", 4)) for x, y in [(-210, -70), (200, -84), (232, -40)])
    failed = cloud(0, -76, 1.5, "#A9B2D6", 5) + tears + at(0, 30, letters("しっぱい…", 90, RAIN, 1.5), turn=-3)
    put("challenge_result_1", 540, 300, failed)
    put("challenge_clear_mark", 100, 100, stamp(RED))
    put("challenge_lock", 150, 170, at(0, 14, padlock(YELLOW)))


if __name__ == "__main__":
    draw_marks()
