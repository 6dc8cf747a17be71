#!/usr/bin/env python3
"""Draws the small pictures of the title, the options and the selection screens (assets/pictures/menus)."""
from things import *

PLAYER_COLOURS = (BLUE, RED)


def put(name, width, height, body, **data):
    save(f"pictures/menus/{name}", width, height, body, **data)


def shadow(shape):
    return blurred(at(0, 3, shape), 2, opacity=0.35)


def switch(colour, pad_x, label, label_x):
    track = box(4, 4, 168, 72, 36, WHITE)
    return (
        shadow(box(4, 4, 168, 72, 36, INK))
        + track
        + box(8, 8, 160, 64, 32, fade(dark(colour, 0.15), colour, light(colour, 0.2)))
        + text(label_x, 51, label, 30, WHITE, 6)
        + shadow(circle(pad_x, 39, 28, INK))
        + circle(pad_x, 40, 28, fade(WHITE, "#F3E6CE"))
    )


def option_hint():
    balloon = "M26 5H206Q227 5 227 26L246 34L227 42Q227 63 206 63H26Q5 63 5 42V26Q5 5 26 5Z"
    return shadow(path(balloon, INK)) + path(balloon, WHITE, 3.5) + text(116, 43, "*音*の設定はこちら", 25)


def ready_badge():
    return (
        shadow(path(star_d(40, 39, 34, 28, 14), INK))
        + path(star_d(40, 39, 34, 28, 14), fade("#FF7C84", RED), 4, WHITE)
        + text(40, 48, "OK!", 24, WHITE, 5)
    )


def login_stamp():
    ring = circle(0, 0, 38, "#FFE9EA", 5, RED) + circle(0, 0, 31, "none", 2, RED)
    return at(44, 44, ring + line("M-17 1L-5 14L18-13", RED, 10), 0.76, -10)


def gift_box():
    loop = toon("M0 0C-14-44-70-52-64-18C-60 2-24 4 0 0Z", YELLOW, 4.5, (-4, -5), ORANGE_LIT)
    present = (
        toon(box_d(-72, 26, 144, 104, 10), RED, 4.5, (-14, 0), extra=box(-16, 20, 32, 120, 0, YELLOW, 3))
        + toon(box_d(-84, -4, 168, 40, 10), light(RED, 0.15), 4.5, (-8, -6), extra=box(-18, -9, 36, 50, 0, YELLOW, 3))
        + at(0, -6, both(loop) + circle(0, -4, 14, YELLOW, 4.5))
    )
    coins = at(72, 190, coin(), 1.1, -15) + at(330, 178, coin(), 1.25, 12) + at(296, 224, coin(), 0.8, -8)
    sparkles = sparkle(66, 84, 22, YELLOW, 3) + sparkle(330, 66, 26, YELLOW, 3) + sparkle(112, 34, 13, YELLOW, 3)
    return circle(200, 130, 130, glow("#FFE680", "#FFE680C0", "#FFE68000")) + at(200, 108, present) + coins + sparkles


def title():
    put("pad_on", 176, 84, switch(GREEN, 136, "ON", 62))
    put("pad_off", 176, 84, switch("#A39B92", 40, "OFF", 114))
    put("option_hint", 250, 72, option_hint())
    put("ready_badge", 80, 82, ready_badge())
    put("login_stamp", 88, 88, login_stamp())
    put("gift_box", 400, 260, gift_box())
    put("page_dot_off", 32, 32, circle(16, 16, 9, WHITE, opacity=0.45))
    put("page_dot_on", 32, 32, circle(16, 16, 13, ORANGE, 4, WHITE))


def player_mark(colour, label):
    pin = "M24 4H56Q76 4 76 24Q76 44 56 44H49L40 56L31 44H24Q4 44 4 24Q4 4 24 4Z"
    return shadow(path(pin, INK)) + path(pin, fade(light(colour, 0.3), colour), 4, WHITE) + text(40, 34, label, 26, WHITE, 5)


def colour_mark(*colours):
    """Overlapping paint dots, one for each colour owned."""
    step = 28 / (len(colours) - 1)
    return "".join(circle(16 + step * i, 16, 12.5, colour, 3) for i, colour in enumerate(colours))


def super_shot(name, colour, flight, landing):
    """The shot's flight over a net, and its name."""
    court = box(10, 8, 92, 56, 14, PAPER) + line("M20 56H92", WOOD_SHADE, 3) + line("M56 56V42", INK, 4)
    arrow = line(flight, colour, 5) + at(*landing[:2], path("M-7-9L0 4L7-9Z", colour, 3, colour), turn=landing[2])
    plate = box(2, 2, 276, 68, 20, fade(light(colour, 0.25), colour), 3, WHITE)
    return plate + court + arrow + text(188, 47, name, 29, WHITE, 6)


def racket_selection():
    for no, colour in enumerate(PLAYER_COLOURS, 1):
        put(f"mark_player_{no}", 80, 62, player_mark(colour, f"{no}P"))
        put(f"mark_cpu_{no}", 80, 62, player_mark(STEEL, "CPU"))
        put(f"prompt_plate_{no}", 120, 64, box(2, 2, 116, 60, 30, fade(light(colour, 0.25), colour), 4, WHITE), slice="34 30 34 30")
    put("other_color_mark", 60, 32, colour_mark(BLUE, PINK))
    put("other_color_mark_2", 60, 32, colour_mark(BLUE, PINK, YELLOW))
    put("rarity_star", 60, 60, star(30, 32, 26))
    put("gauge_track", 60, 30, box(2, 2, 56, 26, 13, WHITE, 3), slice="16 14 16 14")
    put("gauge_bar", 10, 18, box(0, 0, 10, 18, 5, fade(WHITE, "#D4D4D4")), slice="4.5 8 4.5 8")
    put("preview_glow", 400, 400, circle(200, 200, 198, glow("#FFFFFF", "#FFF3B8", "#FFE68000"))
        + inside(circle(200, 200, 180, WHITE), rays(200, 200, 14, WHITE, 0.4)), scale=1)
    put("super_smash", 280, 72, super_shot("スマッシュ", RED, "M22 17L80 46", (83, 48, -62)))
    put("super_rob", 280, 72, super_shot("ロブ", BLUE, "M22 48Q56-16 86 44", (87, 47, -24)))
    put("super_drop", 280, 72, super_shot("ドロップ", GREEN, "M20 30Q66 8 69 44", (69, 48, -4)))
    put("super_slice", 280, 72, super_shot("スライス", PURPLE, "M20 40C44 4 54 52 82 24", (85, 21, -135)))


def lettering(words):
    return text(200, 45, words, 42, WHITE, weight=800)


def random_court():
    sky = box(0, 0, 200, 200, 0, fade("#FFC864", ORANGE)) + rays(100, 100, 12, WHITE, 0.22)
    return inside(box(0, 0, 200, 200, 0, WHITE), sky) + text(100, 148, "?", 136, WHITE, 14) + sparkle(36, 44, 16) + sparkle(166, 158, 13)


def coming_soon():
    sleeper = at(96, 108, shuttle(4, STEEL), 1.05, -60) + text(148, 62, "z", 34, WHITE, 6) + text(170, 38, "z", 24, WHITE, 5)
    return box(0, 0, 200, 200, 0, fade("#DDD6CB", "#BDB4A8")) + sleeper


def selections():
    frame = box(9, 9, 102, 102, 28, "none", 14, WHITE) + box(9, 9, 102, 102, 28, "none", 8, ORANGE)
    put("select_frame", 120, 120, frame, slice="44 44 44 44")
    put("scroll_track", 40, 16, box(1, 1, 38, 14, 7, PAPER, 2, WOOD_SHADE, opacity=0.75), slice="9 7 9 7")
    put("scroll_knob", 60, 28, box(2, 2, 56, 24, 12, fade(ORANGE_LIT, ORANGE), 3.5, WHITE), slice="15 13 15 13")
    put("game_select", 400, 60, lettering("対戦ルール"))
    put("desk_select", 400, 60, lettering("コート選択"))
    put("court_random", 200, 200, random_court())
    put("coming_soon", 200, 200, coming_soon())


if __name__ == "__main__":
    title()
    racket_selection()
    selections()
