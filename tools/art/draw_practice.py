#!/usr/bin/env python3
"""The tutorial's demonstration, and the roulette's prints and stroke hint."""
from ink import *
from things import coin, racket, sparkle, star, stationery_net

HAND = "M-15 8A15 15 0 0 1 15 8V44Q28 34 38 48Q52 42 59 57Q76 54 77 74V98Q76 122 62 134H2Q-12 122-40 84Q-46 68-32 66Q-22 68-15 80Z"
BOTH_WAYS = "M-100 0L-62-32V-13H62V-32L100 0L62 32V13H-62V32Z"


def hand():
    """The fingertip is at the origin."""
    body = (
        path(HAND, WHITE, 14, WHITE)
        + toon(HAND, "#FFE3C8", 5, (-7, -4), "#F7BE9A")
        + line("M15 44V66M38 48V68M59 57V72", INK, 3.5)
        + box(-8, 0, 16, 17, 7, "#FFF4EA")
        + box(-6, 128, 76, 26, 9, BLUE, 5)
    )
    return at(0, 0, body, turn=-22)


def arrow(d):
    return path(d, WHITE, 13, WHITE) + path(d, fade(YELLOW, ORANGE), 4)


def court():
    """The near half of the desk as the player sees it, 560 by 440."""
    desk = "M70 40H490L620 460H-60Z"
    grain = "".join(f"M{280 + x * 42} 40L{280 + x * 68} 460" for x in range(-4, 5))
    picture = (
        box(0, 0, 560, 440, 0, fade("#D8EFFF", "#9CCBEE"))
        + path(desk, fade(WOOD_LIT, WOOD), 4)
        + line(grain, WOOD_SHADE, 2, opacity=0.3)
        + line("M112 40L20 410H540L448 40M280 170V410M80 170H480", WHITE, 6, opacity=0.85)
        + at(280, 92, stationery_net(400), 0.95)
    )
    frame = box_d(3, 3, 554, 434, 26)
    return inside(path(frame, WHITE), picture) + line(frame, INK, 5)


def draw_tutorial():
    def put(name, width, height, body):
        save(f"pictures/tutorial/{name}", width, height, at(width / 2, height / 2, body))

    save("pictures/tutorial/demo_court", 560, 440, court())
    banner = box(2, 2, 116, 84, 26, WHITE, 4) + box(9, 9, 102, 70, 19, fade(ORANGE_LIT, ORANGE))
    save("pictures/tutorial/theme_banner", 120, 88, banner, slice="36 36 36 36")
    put("demo_racket", 110, 220, oval(0, 94, 30, 9, INK, opacity=0.25) + at(0, -52, racket(ORANGE, 4), 0.98))
    put("demo_hand", 280, 330, hand())
    put("demo_cursor", 140, 140, circle(0, 0, 60, WHITE, opacity=0.35) + circle(0, 0, 60, "none", 14, WHITE) + circle(0, 0, 60, "none", 7, ORANGE))
    put("demo_slide", 480, 84, arrow("M-228 0L-186-32V-12H186V-32L228 0L186 32V12H-186V32Z"))
    put("talk_next", 52, 44, path("M-17-12H17L0 13Z", WHITE, 12, WHITE) + path("M-17-12H17L0 13Z", ORANGE, 3))


def prize(points):
    """It lies on the wheel with its top to the rim."""
    coins = {100: [0], 300: [-20, 20], 500: [-36, 36, 0]}
    if points in coins:
        token = "".join(at(x, 62, coin(), 0.8) for x in coins[points])
    else:
        token = star(0, 66, 32, WHITE, 5) + sparkle(-48, 44, 13) + sparkle(48, 44, 13)
    size = 84 if points < 1000 else 78
    return text(0, 16, str(points), size, WHITE if points < 1000 else fade(WHITE, "#FFE9A0"), 17) + token


def draw_roulette():
    def put(name, width, height, body):
        save(f"pictures/roulette/{name}", width, height, at(width / 2, height / 2, body))

    for points in (100, 300, 500, 1000):
        put(f"prize_{points}", 260, 220, prize(points))
    put("stroke_hint", 300, 400, at(0, -62, arrow(BOTH_WAYS), 1.2) + circle(0, 0, 30, WHITE, opacity=0.5) + hand())
    save("pictures/roulette/roulette_base_shadow", 200, 200, blurred(circle(100, 100, 90, INK, opacity=0.4), 3))
    silhouette = oval(0, -52, 46, 58, "none", 16, "#000000") + oval(0, -52, 46, 58, "#000000", opacity=0.35)
    put("roulette_shadow", 180, 340, blurred(silhouette + line("M0 8V118M0-112V-136", "#000000", 18), 6))


if __name__ == "__main__":
    draw_tutorial()
    draw_roulette()
