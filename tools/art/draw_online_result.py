#!/usr/bin/env python3
"""Draws the rival battle's result words, winner's and loser's marks and area plates, and the match overlay's cut-ins
and greeting bubble (assets/pictures/online_result, assets/pictures/online_overlay)."""
from draw_match import CHERRY, FIRE, GOLD, RAIN, SNOW, WATER, burst, centred, letters, ribbon, sparkles
from things import *

# The areas of the area selection's twelve courses of five, from the first that it can start at.
SELECTION_AREAS = range(1, 60)


def mark(words, colour, rim):
    """A round badge with one big character."""
    return (
        circle(0, 6, 54, dark(colour, 0.4))
        + circle(0, 0, 54, fade(light(colour, 0.35), colour), 5)
        + circle(0, 0, 44, "none", 3, rim)
        + line("M-34-24A42 42 0 0 1-6-42", WHITE, 6, opacity=0.6)
        + text(0, 22, words, 62, WHITE, 10)
    )


def area_plate(area):
    """"エリア" on the left half and the area's number on the right, so that each half can be shown alone."""
    board = box(-178, -46, 356, 96, 22, WOOD, 5) + box(-168, -36, 336, 76, 14, BOARD, 3)
    return board + text(-86, 16, "エリア", 44, WHITE, 0) + text(86, 20, str(area), 60, YELLOW, 8, BOARD)


def draw_result():
    def put(*picture):
        centred("online_result", *picture)

    glitter = sparkles((-220, -70, 22), (224, -84, 18), (-150, 76, 12), (170, 80, 14))
    put("text_win", 560, 240, at(0, 0, letters("勝利！", 150, GOLD)) + glitter)
    tears = "".join(at(x, y, path("M0-22Q16 0 14 8A14 13 0 0 1-14 8Q-16 0 0-22Z", "#8FD4FF", 4)) for x, y in
                    [(-200, -50), (196, -64), (230, -20)])
    put("text_lose", 560, 240, tears + at(0, 6, letters("敗北…", 144, RAIN, 1.5), turn=3))
    put("c", 128, 128, mark("勝", ORANGE, YELLOW) + sparkle(40, -42, 12, YELLOW, 3))
    put("e", 128, 128, mark("負", "#7A86B8", "#C9D0EE"))
    for area in SELECTION_AREAS:
        put(f"area{area:02}", 372, 112, area_plate(area))


def draw_overlay():
    def put(*picture):
        centred("online_overlay", *picture)

    for player, (words, colour, coat) in enumerate([("あなたの番！", BLUE, WATER), ("あいての番！", RED, CHERRY)]):
        band = box(-350, -64, 700, 128, 20, dark(colour, 0.35)) + box(-350, -70, 700, 128, 20, fade(light(colour, 0.3), colour), 5)
        stripes = "".join(line(f"M{x} -56L{x + 40} 48", WHITE, 10, opacity=0.16) for x in range(-330, 330, 60))
        put(f"turn_cutin_{player}", 720, 160, band + stripes + at(0, 0, letters(words, 68, coat)))
    put("round_frame", 660, 200, ribbon(640, 150, ORANGE))
    put("round_text", 300, 120, letters("ラウンド", 70, SNOW))
    put("round_2", 120, 150, letters("2", 128, GOLD))
    put("round_final", 600, 130, letters("ファイナルラウンド", 52, FIRE))
    rays = "".join(path(f"M0 0L{polar(0, 0, 330, a - 6)[0]} {polar(0, 0, 330, a - 6)[1]}L{polar(0, 0, 330, a + 6)[0]} "
                        f"{polar(0, 0, 330, a + 6)[1]}Z", YELLOW, opacity=0.35) for a in range(0, 360, 24))
    put("round_final_rays", 680, 680, rays + burst(200, 120, RED, 16))
    tail = "M-40 40L-70 84L-6 44Z"
    bubble = path(box_d(-120, -56, 240, 100, 40), WHITE, 5) + path(tail, WHITE, 5) + path(box_d(-116, -52, 232, 92, 36), WHITE)
    put("word_bubble", 260, 180, at(0, -20, bubble))


if __name__ == "__main__":
    draw_result()
    draw_overlay()
