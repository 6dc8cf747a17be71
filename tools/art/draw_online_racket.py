#!/usr/bin/env python3
"""Draws the racket picker's double arrows, which turn two pages at once (assets/pictures/online_racket)."""
from ink import *
from draw_icons import white

DOUBLE_CHEVRON = white(("M48 12L28 32L48 52", 10), ("M32 12L12 32L32 52", 10))

if __name__ == "__main__":
    save("pictures/online_racket/icon_left_double", 64, 64, DOUBLE_CHEVRON)
    save("pictures/online_racket/icon_right_double", 64, 64, flipped(DOUBLE_CHEVRON, 32))
