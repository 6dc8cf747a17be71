#!/usr/bin/env python3
"""Draws what lies on the desk: the four tops, the net's string, each stage's court lines and the doodles."""
import random

from things import *

# A top is drawn 400 x 800, a hundred to a unit. The match camera foreshortens it, so it needs fewer pixels along.
TOP_PIXELS = 1024, 768


def stretched(body, drawn, saved):
    return group(body, transform=f"scale({saved[0] / drawn[0]:.5g} {saved[1] / drawn[1]:.5g})")


def save_top(name, body):
    save(f"textures/desk_{name}", *TOP_PIXELS, stretched(body, (400, 800), TOP_PIXELS))


def grain(rng, left, width, top, height, colour, knots):
    """Lines along a board, which swell round its knots."""
    swells = [(left + width * x, top + height * y) for x, y in knots]
    phase, lines, x = rng.uniform(0, 6), "", left - 10
    while x < left + width + 10:
        points = []
        for y in range(top, top + height + 1, 10):
            bent = x + 3 * math.sin(y / 70 + phase + x / 45) + 1.2 * math.sin(y / 23 + x / 17)
            for kx, ky in swells:
                bent += math.copysign(13, x - kx) * math.exp(-(((y - ky) / 48) ** 2) - abs(x - kx) / 34)
            points.append(f"{bent:.1f} {y}")
        is_band = rng.random() < 0.3
        width_and_opacity = (rng.uniform(4, 9), 0.11) if is_band else (rng.uniform(0.6, 1.5), rng.uniform(0.16, 0.3))
        lines += line("M" + "L".join(points), colour, width_and_opacity[0], opacity=width_and_opacity[1])
        x += rng.uniform(4, 11)
    for kx, ky in swells:
        lines += "".join(oval(kx, ky, r, r * 3.4, colour, 0.8, dark(colour), opacity=0.17) for r in (10, 6, 2.6))
    for _ in range(width * height // 900):
        fleck = f"M{rng.uniform(left, left + width):.0f} {rng.uniform(top, top + height):.0f}v{rng.randint(4, 14)}"
        lines += line(fleck, colour, 0.6, opacity=0.3)
    return inside(box(left, top, width, height, 0, WHITE), lines)


def sheen(opacity):
    """Light from the windows on the left."""
    streaks = path("M-20 520L420 300V380L-20 640Z", WHITE) + path("M-20 680L420 410V440L-20 725Z", WHITE)
    return blurred(streaks, 9, opacity=opacity)


def worn_rims(colour, opacity):
    rims = "".join(box(0, y, 400, 400, 20, "none", 16, colour) for y in (0, 400))
    return blurred(rims, 6, opacity=opacity)


def draw_tops():
    rng = random.Random(4)
    far = box(0, 0, 400, 400, 0, "#DA9C56") + grain(rng, 0, 400, 0, 400, "#A05E26", [(0.3, 0.4), (0.8, 0.75)])
    near = box(0, 400, 400, 400, 0, "#DEA25C") + grain(rng, 0, 400, 400, 400, "#A05E26", [(0.68, 0.62), (0.2, 0.3)])
    save_top("school", far + near + sheen(0.09) + worn_rims("#A05E26", 0.35))

    speckles = "".join(
        circle(rng.randint(0, 400), rng.randint(0, 800), rng.uniform(0.4, 1.2), rng.choice((WHITE, "#20343C")), opacity=0.2)
        for _ in range(700)
    )
    stains = "".join(circle(x, y, r, "none", 2, WHITE, opacity=0.1) for x, y, r in ((300, 610, 24), (314, 630, 24), (90, 170, 30)))
    save_top("science", box(0, 0, 400, 800, 0, "#5C8490") + speckles + stains + sheen(0.08) + worn_rims("#27424C", 0.4))

    planks = ""
    for top in (0, 400):
        for i in range(5):
            tone = mix("#C98A4C", "#DDA868", rng.random())
            planks += box(80 * i, top, 80, 400, 0, tone, 1.6, "#8A5428")
            planks += grain(rng, 80 * i, 80, top, 400, "#94562A", [(0.5, rng.uniform(0.2, 0.8))] * (rng.random() < 0.4))
            planks += "".join(circle(80 * i + 40, top + y, 3, "#7A5A48") for y in (16, 384))
    for i, (x, y) in enumerate(((30, 690), (372, 740), (20, 440), (380, 330), (40, 60), (330, 24), (130, 778))):
        drops = "".join(circle(*polar(0, 0, rng.uniform(6, 26), rng.uniform(0, 360)), rng.uniform(1.5, 5), "inherit") for _ in range(9))
        planks += at(x, y, circle(0, 0, 10, "inherit") + drops, fill=(RED, BLUE, YELLOW, GREEN)[i % 4], opacity=0.6)
    save_top("craft", planks + sheen(0.06))

    rim = box(6, 6, 388, 788, 0, "none", 4, "#BFE0FF", opacity=0.45)
    save_top("pingpong", box(0, 0, 400, 800, 0, fade("#2C78C4", "#3488D4")) + speckles + rim + sheen(0.07))


# A court is drawn round the middle of the net, a hundred to a unit; the sizes are those of rally/Geometry.h.
HALF_WIDTH, DEPTH, SERVICE_DEPTH, MARGIN = 160, 350, 105, 10
COURT_SIZE = 230, 300


def chalk(body):
    rough = defined(
        "filter",
        tag("feTurbulence", type="fractalNoise", baseFrequency="0.45 0.3", numOctaves=2, seed=3)
        + tag("feColorMatrix", values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2.6 -0.35")
        + tag("feComposite", **{"in": "SourceGraphic"}, operator="in"),
    )
    return group(body, filter=rough)


def tape(body):
    return group(body, opacity=0.95)


def lit_tape(body):
    return blurred(body, 4) + body


def pen(*strokes, w=4):
    return "".join(line(d, "inherit", w) for d in strokes)


def dots(*points, r=2.5):
    return pen(*(round_d(x, y, r / 2) for x, y in points), w=r)


STAR = pen(star_d(0, 0, 44, 21))
FLOWER = around(5, pen("M0-8C-22-22-14-42-6-44L0-37L6-44C14-42 22-22 0-8"))
FISH = pen("M-42 0Q-10-36 24 0Q-10 36-42 0M24 0L44-18V18Z", "M-16-12Q-10 0-16 12") + dots((-27, -2), r=4)
NOTES = pen("M-14 24V-28L30-38V14M-14-14L30-24", round_d(-25, 25, 11, 9), round_d(19, 15, 11, 9))
FLASK = pen("M-14-40H14M-9-40V-12L-34 30Q-38 40-26 40H26Q38 40 34 30L9-12V-40M-22 12H22") + dots((-8, 27), (10, 24), r=5)
TRAIN = pen(box_d(-30, -40, 60, 66, 14), "M-20-26H20V-4H-20ZM-16 26L-28 42M16 26L28 42") + dots((-16, 12), (16, 12), r=6)
SHELL = pen("M-12 30L-42-4Q-36-38 0-38Q36-38 42-4L12 30L18 40H-18ZM0 26V-26M-7 26L-22-18M7 26L22-18")
FIREWORK = around(12, pen("M0-14V-32") + dots((0, -42), r=4))
PLANET = pen(round_d(0, 0, 26), "M-26 0C-66 30-20 30 8 12C44-8 62-34 20-18")
STEAM = pen("M-30 4C-62 44 62 44 30 4", *(f"M{x} 16c-14-18 14-30 0-50" for x in (-17, 0, 17)))

# Stage: how it is drawn, the colour of the lines, the tint of the service courts, the emblem (none where doodles go).
COURTS = {
    "classroom": (chalk, WHITE, WHITE, ""),
    "science": (tape, "#E4FFF4", "#7CF0C8", FLASK),
    "craft": (tape, "#FFF4D0", YELLOW, ""),
    "gym": (tape, WHITE, SKY, ""),
    "schoolyard": (chalk, "#FFF0F4", "#FF7CA8", FLOWER),
    "railway": (tape, "#FFF6D8", YELLOW, TRAIN),
    "beach": (tape, WHITE, WHITE, SHELL),
    "festival": (chalk, "#FFF6DC", RED, FIREWORK),
    "moon": (lit_tape, "#A8F4FF", PURPLE, PLANET),
    "music": (chalk, WHITE, PURPLE, NOTES),
    "hotspring": (tape, WHITE, PINK, STEAM),
    "aquarium": (lit_tape, "#D8FFF8", WHITE, FISH),
}


def draw_courts():
    x, y, s = HALF_WIDTH, DEPTH, SERVICE_DEPTH
    drawn = 2 * (x + MARGIN), 2 * (y + MARGIN)
    for name, (medium, colour, tint, emblem) in COURTS.items():
        # The lines across are wider, since the camera foreshortens them.
        along = line(f"M{2 - x} {3 - y}V{y - 3}M{x - 2} {3 - y}V{y - 3}M0 {-s}V{s}", colour, 5, stroke_linecap="butt")
        across = "".join(box(-x - 0.5, z - 3.5, 2 * x + 1, 7, 2, colour) for z in (3 - y, 3 - s, s - 3, y - 3))
        emblems = around(2, at(0, (y + s) / 2, emblem, 1.25)) if emblem else ""
        body = box(-x, -s, 2 * x, 2 * s, 0, tint, opacity=0.14) + group(emblems, stroke=colour, opacity=0.3) + medium(along + across)
        save(f"pictures/courts/court_{name}", *COURT_SIZE, stretched(at(drawn[0] / 2, drawn[1] / 2, body), drawn, COURT_SIZE))


def scrawl(words, size, y):
    return text(0, y, words, size, WHITE, weight=700, stroke="none")


DOODLES = {
    "near": {
        "cat": pen("M-32-12L-34-40L-12-26Q0-29 12-26L34-40L32-12C50 40-50 40-32-12", "M-9 8q4 7 9 0q5 7 9 0", "M-26 4l-20-4M-26 11l-19 5M26 4l20-4M26 11l19 5", w=2.6) + dots((-14, -5), (14, -5), r=4),
        "umbrella": pen("M0-30L-38-6H38ZM0-30V44", "M0-32C-20-42-6-52 0-43C6-52 20-42 0-32", "M-22 6q10 4 0 9q10 4 0 9q10 4 0 9M18 6q10 4 0 9q10 4 0 9q10 4 0 9", w=2.6),
        "noughts": pen("M-14-42L-16 42M15-41L14 43M-42-14L42-16M-42 15L43 14", round_d(0, 0, 8), round_d(-29, -29, 8), round_d(29, 29, 8), "M22-36l14 14m0-14l-14 14M-36 22l14 14m0-14l-14 14M-7-36l14 14m0-14l-14 14", w=2.6),
        "victory": scrawl("必勝!", 32, 8) + pen("M-42 20Q0 12 42 20M-30 28Q0 22 34 28", star_d(30, -34, 11, 5), w=2.6),
        "flower": pen("M0 0c8-6 12 8 0 11c-18 2-18-24 2-24c26 2 22 36-4 36", w=2.6) + around(8, pen("M-11-27C-16-50 16-50 11-27", w=2.6)),
    },
    "far": {
        "face": pen(round_d(0, 0, 40), "M-26-14l9-9l9 9M8-14l9-9l9 9M-20 8Q0 38 20 8Z", w=3.2),
        "rocket": pen("M0-46Q26-18 14 22H-14Q-26-18 0-46M-16 4L-30 28L-14 22M16 4L30 28L14 22M-8 29L0 46L8 29", round_d(0, -12, 8), w=3.2),
        "star": STAR + dots((-7, -2), (7, -2), r=4) + pen("M-6 7q6 6 12 0", w=3),
        "fish": FISH,
        "sleepy": scrawl("ねむい", 29, 22) + pen("M-6-26h12l-12 13h12M14-42h18l-18 19h18", w=3),
    },
}


def draw_doodles():
    for side, doodles in DOODLES.items():
        for name, body in doodles.items():
            save(f"pictures/graffiti_{side}/graffiti_{name}", 100, 100, at(50, 50, body, stroke=WHITE, opacity=0.55))


draw_tops()
draw_courts()
draw_doodles()
save("textures/net_string", 32, 32, line("M0 0H32V32H0Z", WHITE, 3, opacity=0.85))
