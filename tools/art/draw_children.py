#!/usr/bin/env python3
"""Draws the two navigators, in layers and as a pair of builders, and the spectators."""
from children import *
from things import pencil

FACE_WIDTH, FACE_HEIGHT = 280, 380
BLINK = ("open", "half", "shut")
SPECIAL = ("wink", "joy", "upset", "gloom")
# The game hides the hand layers with these two faces, so the faces bring their own arms.
OWN_ARMS = {"upset": clenched, "gloom": drooping}


def navigator(prefix, child, face_offset):
    """`face_offset` is where the game puts the face's centre, from the body's centre, y up."""

    def save_face(name, picture):
        left, top = (WIDTH - FACE_WIDTH) / 2 + face_offset[0], (HEIGHT - FACE_HEIGHT) / 2 - face_offset[1]
        save(f"pictures/navigator/{prefix}_face_{name}", FACE_WIDTH, FACE_HEIGHT, at(-left, -top, picture))

    save(f"pictures/navigator/{prefix}_body", WIDTH, HEIGHT, body(child))
    for i, mood in enumerate(BLINK):
        save_face(f"{i:02}", face(child, mood))
    for i, mood in enumerate(SPECIAL):
        save_face(f"sp_{i:02}", face(child, mood) + (OWN_ARMS[mood](child) if mood in OWN_ARMS else ""))


GLASSES = pair(circle(0, 0, 34, "#FFFFFF", 5, fill_opacity=0.2)) + line("M164 206Q176 198 188 206", INK, 5)
CAP = (
    toon("M56 136C50 60 110 22 180 22S310 60 304 136Q180 104 56 136Z", RED, 5, (-14, -4))
    + line("M180 22V116M180 22Q112 50 110 122M180 22Q248 50 250 122", dark(RED, 0.4), 3)
    + path("M56 136Q180 88 304 136Q290 158 262 150Q180 128 98 150Q70 158 56 136Z", WHITE, 5)
)
HEADBAND = (
    tube("M60 142Q180 92 300 142", WHITE, 20)
    + tube("M300 140L336 118M300 142L338 168", WHITE, 14)
    + circle(180, 117, 8, RED)
)
RIBBON = at(
    252,
    56,
    both(toon("M0 0Q30-42 50-26Q58 0 50 24Q30 34 0 0Z", YELLOW, 5, shade=ORANGE_LIT)) + circle(0, 0, 12, ORANGE_LIT, 5),
    turn=25,
)
STRAW_HAT = toon(round_d(180, 108, 170, 38), "#F7D67A", 5, (0, -10)) + toon(
    "M84 104C80 40 124 14 180 14S280 40 276 104Q180 128 84 104Z",
    "#F7D67A",
    5,
    (-16, 0),
    extra=line("M80 92Q180 118 280 92", RED, 22),
)
GOGGLES = tube("M58 128Q180 76 302 128", ORANGE, 10) + both(
    box(112, 76, 62, 46, 20, fade(SKY, BLUE), 6) + line("M126 96l10-8", WHITE, 5), MIDDLE
)
FLOWER = at(262, 92, around(5, oval(0, -22, 17, 21, RED, 4)) + circle(0, 0, 11, YELLOW, 4))
RING_D = "M98 372Q100 344 130 346Q180 372 230 346Q260 344 262 372C262 420 98 420 98 372Z"
SWIM_RING = toon(RING_D, YELLOW, 5, (0, -9), ORANGE_LIT, line("M136 346L122 410M224 346L238 410M180 350V420", RED, 22))
BEACH_BALL = at(
    180,
    356,
    circle(0, 0, 46, WHITE)
    + inside(
        circle(0, 0, 46, WHITE),
        "".join(
            at(-8, -12, path("M0 0L-36-70H36Z", colour), turn=120 * i + 20)
            for i, colour in enumerate((RED, BLUE, YELLOW))
        ),
    )
    + circle(0, 0, 46, "none", 5)
    + circle(-8, -12, 8, WHITE, 4),
)
TAN, BROWN = "#F2C294", "#CE9566"


def classmate(style, hair, trim, lashes, **more):
    return Child(style, hair, mix(hair, ORANGE, 0.3), trim, lashes, **more)


def hurrah(child):
    return both(cheering(child), MIDDLE)


def hello(child):
    return waving(child) + other(on_hip(child))


def fist_up(child):
    return on_hip(child) + other(cheering(child))


SPECTATORS = {
    "0": (classmate("bob", "#4A3A44", RED, True), "joy", hurrah, RIBBON),
    "1": (classmate("parted", "#6B4426", GREEN, False), "open", clenched, GLASSES),
    "2": (classmate("long", "#E0A040", PURPLE, True), "wink", hello, ""),
    "3": (classmate("parted", "#33303A", RED, False, skin=TAN), "joy", fist_up, CAP),
    "4": (classmate("spikes", "#C8552A", ORANGE, False), "open", hurrah, HEADBAND),
    "beach_0": (classmate("long", "#6B4426", WHITE, True, shirt="#7FD8E8", shorts=WHITE), "joy", hello, STRAW_HAT),
    "beach_1": (
        classmate("spikes", "#33303A", YELLOW, False, skin=BROWN, shirt=GREEN, shorts=ORANGE),
        "wink",
        fist_up,
        GOGGLES,
    ),
    "beach_2": (
        classmate("bob", "#D9793A", WHITE, True, skin=TAN, shirt=PINK, shorts=PURPLE),
        "open",
        hurrah,
        FLOWER + SWIM_RING,
    ),
    "beach_3": (
        classmate("parted", "#E0B050", WHITE, False, skin=TAN, shirt=ORANGE_LIT, shorts=BLUE),
        "open",
        clenched,
        BEACH_BALL,
    ),
    "beach_4": (classmate("tails", "#4A3A58", WHITE, True, skin=BROWN, shirt=YELLOW, shorts=GREEN), "joy", fist_up, ""),
}

HELMET = (
    toon("M58 128C52 50 110 12 180 12S308 50 302 128Z", YELLOW, 5, (-14, -4), ORANGE_LIT)
    + box(40, 112, 280, 26, 13, YELLOW, 5)
    + path("M170 40H190V58H208V78H190V96H170V78H152V58H170Z", GREEN, 3)
)


def builders():
    """The navigators in hard hats, behind a barrier made of a ruler and two pencils."""
    board = box(-250, -28, 500, 56, 10, YELLOW)
    stripes = "".join(path(f"M{x} 28l36-56h34l-36 56Z", INK) for x in range(-280, 250, 70))
    barrier = (
        both(at(190, 6, pencil(ORANGE, 150)))
        + board
        + inside(board, stripes)
        + box(-250, -28, 500, 56, 10, "none", 5)
    )
    hinata = body(HINATA) + face(HINATA, "joy") + hello(HINATA) + HELMET
    sota = body(SOTA) + face(SOTA, "wink") + fist_up(SOTA) + HELMET
    return (
        oval(270, 376, 240, 16, INK, opacity=0.12)
        + at(8, 10, hinata, 0.74)
        + at(266, 10, sota, 0.74)
        + at(270, 312, barrier, 0.9)
    )


if __name__ == "__main__":
    save("pictures/coming_soon/builders", 540, 396, builders())
    navigator("cady00", HINATA, (-15.5, 29.7))
    navigator("cady01", SOTA, (-17, 3))
    save("pictures/navigator/cady00_hand_00", WIDTH, HEIGHT, waving(HINATA))
    save("pictures/navigator/cady00_hand_01", WIDTH, HEIGHT, holding_racket(HINATA))
    save("pictures/navigator/cady01_hand_00", WIDTH, HEIGHT, on_hip(SOTA) + holding_racket(SOTA))
    for name, (child, mood, arms, extras) in SPECTATORS.items():
        save(
            f"pictures/audience/audience_{name}",
            144,
            200,
            at(0, 0, body(child) + face(child, mood) + arms(child) + extras, 0.4),
        )
