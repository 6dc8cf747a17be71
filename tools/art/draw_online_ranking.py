#!/usr/bin/env python3
"""Draws the ranking page's pictures (assets/pictures/online_ranking): the pie's slice, a plain white disc to be
tinted; the dish that the pie lies in; the hub that turns the pie into a ring round its chart's mark; and the three
trend marks beside a chart's rows."""
from ink import *

PIE = 240  # the slice's diameter, in layout units
DISH = 272
HUB = 132


def slice_disc():
    # White and flat, so that the slice's colour is its tint; the faint ring keeps neighbours apart.
    r = PIE / 2
    body = circle(r, r, r, WHITE) + circle(r, r, r - 3, "none", 2, "#00000014")
    save("pictures/online_ranking/pie_plate", PIE, PIE, body)


def dish():
    r = DISH / 2
    shadow = blurred(circle(r, r + 5, r - 6, "#4A2A1240"), 4)
    body = shadow + circle(r, r, r - 6, WHITE, 5) + circle(r, r, r - 18, "#F3E7D3") + circle(r, r, r - 18, "none", 2,
                                                                                               "#D9C7AA")
    save("pictures/online_ranking/pie_dish", DISH, DISH, body)


def hub():
    # White, with a soft shadow on the slices round it; the chart's coloured disc and mark stand on it.
    r = HUB / 2
    shadow = blurred(circle(r, r + 4, r - 8, "#4A2A1250"), 4)
    body = shadow + circle(r, r, r - 6, WHITE, 3, "#E8DCC8")
    save("pictures/online_ranking/pie_hub", HUB, HUB, body)


def mark(name, colour, d):
    size = 44
    body = circle(22, 22, 19, colour, 3.5, WHITE) + path(d, WHITE, 0)
    save(f"pictures/online_ranking/{name}", size, size, at(0, 0, body))


if __name__ == "__main__":
    slice_disc()
    dish()
    hub()
    mark("rank_up", RED, "M22 10L33 24H26V33H18V24H11Z")
    mark("rank_down", BLUE, "M22 34L33 20H26V11H18V20H11Z")
    mark("rank_equal", GREEN, "M10 15H34V20H10ZM10 24H34V29H10Z")
