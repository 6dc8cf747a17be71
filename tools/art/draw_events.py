#!/usr/bin/env python3
"""Draws the event menu's two pictures: the expedition across Japan and the tournament (assets/pictures/events)."""
from draw_online_lobby import HOKKAIDO, HONSHU, KYUSHU, SHIKOKU, TOWNS
from things import *

WIDTH, HEIGHT = 300, 240


def land(points, scale, left, top):
    """A coastline in this picture's units: a degree is `scale` units, north up."""
    return polygon_d((left + (lon - 129.5) * scale, top + (45.6 - lat) * scale) for lon, lat in points)


def expedition():
    scale, left, top = 14.6, 28, 18
    sea = box(4, 4, WIDTH - 8, HEIGHT - 8, 26, fade("#DDF1FA", "#BFE3F3"), 4, "#6FA8C4")
    shapes = "".join(at(3, 4, path(land(s, scale, left, top), "#7FC065")) + path(land(s, scale, left, top), "#9BD77E",
                                                                                    2.4)
                     for s in (HOKKAIDO, HONSHU, SHIKOKU, KYUSHU))

    def town(no):
        lon, lat = TOWNS[no]
        return left + (lon - 129.5) * scale, top + (45.6 - lat) * scale

    # A rival's flight from Fukuoka to Tokyo, and one from Tokyo to Sapporo.
    (x0, y0), (x1, y1), (x2, y2) = town(39), town(12), town(0)
    flights = (line(f"M{x0:.1f} {y0:.1f}Q{(x0 + x1) / 2:.1f} {min(y0, y1) - 70:.1f} {x1:.1f} {y1:.1f}", RED, 4,
                    stroke_dasharray="9 8", stroke_linecap="round")
               + line(f"M{x1:.1f} {y1:.1f}Q{x1 + 40:.1f} {(y1 + y2) / 2:.1f} {x2:.1f} {y2:.1f}", BLUE, 4,
                      stroke_dasharray="9 8", stroke_linecap="round"))
    pins = "".join(circle(x, y, 9, colour, 3.5, WHITE) for (x, y), colour in
                   (((x0, y0), RED), ((x1, y1), YELLOW), ((x2, y2), BLUE)))
    birdie = at(70, 62, shuttle(3), scale=0.42, turn=-140)
    return sea + shapes + flights + pins + birdie + at(244, 176, racket(RED, 3), scale=0.5, turn=30)


def tournament():
    panel = box(4, 4, WIDTH - 8, HEIGHT - 8, 26, fade("#FFF4D6", "#FFE2A0"), 4, "#D9A13B")
    glow_ring = circle(150, 104, 84, glow("#FFFFFF", "#FFE9A8"), opacity=0.9)
    # A bracket of eight, four a side, meeting under the cup.
    bracket = ""
    for side in (-1, 1):
        outer, inner = 150 + side * 128, 150 + side * 96
        for pair in range(2):
            ya, yb = 118 + pair * 60, 148 + pair * 60
            bracket += line(f"M{outer} {ya}H{inner}V{yb}H{outer}", "#B07A2A", 4)
            bracket += line(f"M{inner} {(ya + yb) / 2}H{150 + side * 70}", "#B07A2A", 4)
        bracket += line(f"M{150 + side * 70} 133V193", "#B07A2A", 4)
        bracket += line(f"M{150 + side * 70} 163H{150 + side * 40}", "#B07A2A", 4)
    cup = at(150, 110, trophy(), scale=1.05)
    stars = star(62, 54, 13) + star(240, 48, 10) + star(262, 92, 7) + sparkle(44, 96, 8)
    return panel + glow_ring + bracket + cup + stars


if __name__ == "__main__":
    save("pictures/events/event_expedition", WIDTH, HEIGHT, expedition())
    save("pictures/events/event_tournament", WIDTH, HEIGHT, tournament())
