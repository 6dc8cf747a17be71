#!/usr/bin/env python3
"""Draws the gacha desk's dressing: the fourteen doodles a pupil left on it, the four lights, and the prize's pop."""
from ink import *
from things import sparkle

PENCIL, BALLPOINT, RED_PEN = "#5E5048", "#2A4FA8", "#D0343C"
SIZE = 200


def pen(*strokes, w=4):
    return "".join(line(d, "inherit", w) for d in strokes)


def dots(*points, r=3):
    return "".join(circle(x, y, r, "inherit") for x, y in points)


def scrawl(words, size, y, x=0, turn=0):
    return at(x, y, text(0, 0, words, size, "inherit", weight=700, stroke="none"), turn=turn)


# Each is drawn round the origin, about 160 across, in the colour of what drew it.
DOODLES = [
    # A heart with an arrow through it, and two initials.
    (RED_PEN, pen("M0 38C-70-6-40-62 0-26C40-62 70-6 0 38Z", "M-70 40L62-34M62-34l-16 0M62-34l-4 15", "M-78 46l10-2l-2 10")
     + scrawl("K+M", 22, 8)),
    # The sun with a face and its rays.
    (PENCIL, pen(round_d(0, 0, 34), "M-14-6v4M14-6v4M-16 12q16 14 32 0")
     + around(10, pen("M0-46V-70", w=3.5))),
    # A shuttle, carefully shaded.
    (PENCIL, at(0, 0, pen("M-16 40a16 12 0 0 0 32 0", "M-16 40L-42-50M16 40L42-50M-42-50Q0-64 42-50",
                         "M-6 38L-14-56M6 38L14-56M-28-4Q0 4 28-4", w=3.5), turn=-20)),
    # A cheer, underlined twice.
    (BALLPOINT, scrawl("がんばれ!", 38, 10) + pen("M-74 26Q0 16 76 24", "M-60 36Q0 28 64 34", w=3)),
    # A spiral drawn while thinking.
    (PENCIL, pen("M0 0" + "".join(f"a{4 + 4.5 * i} {4 + 4.5 * i} 0 0 1 {(-1) ** i * (8 + 9 * i + 4.5)} 0" for i in range(9)), w=3)),
    # A house with a tree and a path.
    (PENCIL, pen("M-56 40V-4L-20-36L16-4V40Z", "M-30 40V14H-10V40", "M-48 4h14v12h-14z", "M16 40C26 52 46 56 70 58")
     + pen(round_d(44, -20, 22, 24), "M44 4V40M44 16l-10-8M44 22l10-8")),
    # A dog with floppy ears.
    (PENCIL, pen(round_d(0, 4, 36, 32), "M-30-14C-54-26-58 10-40 24M30-14C54-26 58 10 40 24", "M-6 18q6 8 12 0M0 10v8")
     + dots((-12, -2), (12, -2), r=4) + dots((0, 10), r=6)),
    # A stick player smashing.
    (BALLPOINT, pen(round_d(-20, -44, 12), "M-20-32L-14 14L-34 56M-14 14L8 54M-18-14L-50 0M-18-18L18-46L26-66", round_d(36, -70, 14, 10))
     + pen("M52-86l10-10M60-80l14-4M48-92l2-14", w=3)),
    # A cloud that rains.
    (BALLPOINT, pen("M-56 0C-76-2-70-36-44-30C-40-58 0-62 8-34C26-56 66-40 54-10C78-6 72 20 52 20H-50C-72 20-72 0-56 0Z")
     + pen("M-40 34l-8 18M-10 34l-8 18M20 34l-8 18M48 34l-8 18", w=3.5)),
    # Stars of three sizes.
    (PENCIL, pen(star_d(-20, 6, 48, 22), star_d(44, -40, 22, 10), star_d(46, 44, 15, 7), w=3.5)),
    # A little ghost.
    (PENCIL, pen("M-40 50V-10C-40-70 40-70 40-10V50L26 38L13 50L0 38L-13 50L-26 38Z", "M-58-2l18 10M58-2l-18 10")
     + dots((-14, -14), (14, -14), r=5) + pen(round_d(0, 10, 6, 8), w=3)),
    # A test paper with a hundred, ringed.
    (RED_PEN, pen(box_d(-54, -66, 108, 132, 6), "M-40-44H40M-40-26H30M-40 42H10M-40 54H24", w=3)
     + pen(round_d(0, 8, 44, 22), w=4) + scrawl("100", 32, 20)),
    # A snail on its way.
    (PENCIL, pen("M8 16a30 30 0 1 0-48-20a20 20 0 1 0 28 14a10 10 0 1 0-14-8", "M-62 34H56Q70 34 66 14Q64 0 52 4L40 34",
                 "M58 4L54-20M64 8L74-14") + dots((54, -22), (76, -16), r=4)),
    # A racket and a shuttle flying off.
    (BALLPOINT, pen(round_d(-20, -16, 30, 38), "M-20 22V70", "M-44-30H4M-48-14H8M-46 2H6M-36-44V12M-20-52V20M-4-46V14", w=3)
     + pen("M34-40l26-16M38-30l28-8M34-48l20-20", "M22-52q10 18 26 10", w=3)),
]


def draw_doodles():
    for no, (ink, body) in enumerate(DOODLES):
        # Pressed into the wood, not printed on it.
        save(f"pictures/gacha_graffiti/graffiti_{no}", SIZE, SIZE, at(SIZE / 2, SIZE / 2, body, stroke=ink, fill=ink, opacity=0.72))


# The lights are washes over the desk, drawn small and stretched over the most that any screen shows, 1000 x 1700.
WASH = 300, 510


def sunbeams(colour, opacity, lean):
    beams = "".join(
        path(f"M{x} -20L{x + width} -20L{x + width + lean} {WASH[1] + 20}L{x + lean} {WASH[1] + 20}Z", colour)
        for x, width in ((-60, 40), (10, 22), (60, 50))
    )
    return blurred(beams, 10, opacity=opacity)


def draw_lights():
    w, h = WASH
    morning = box(0, 0, w, h, 0, fade("#FFD870a0", "#FFE9A040", "#FFF6D000", span=(0, h))) + sunbeams("#FFEFB0", 0.2, 240)
    noon = box(0, 0, w, h, 0, fade("#FFFFFF40", "#E8F6FF00", "#FFFFFF10", span=(0, h)))
    evening = box(0, 0, w, h, 0, fade("#FF6A1A90", "#FF9A4A50", "#B8402048", span=(0, h))) + sunbeams("#FFC070", 0.25, 320)
    # Dark but for the pool of the lamp, which hangs over the desk's far right.
    pool = defined("radialGradient", stops(["#FFE0A030", "#14204070", "#0A1028c8"]), cx=0.62, cy=0.42, r=0.62)
    night = box(0, 0, w, h, 0, pool)
    for name, body in (("morning", morning), ("noon", noon), ("evening", evening), ("night", night)):
        save(f"pictures/gacha_light/light_{name}", w, h, body)

    # A desk lamp reaching in from the edge, its bulb lit.
    arm = tube("M200 20L128 96L150 150", "#8A96A4", 10) + circle(128, 96, 9, "#6C7886", 4)
    shade = toon("M112 150L190 130L206 190Q160 214 110 206Z", GREEN, 5, (-5, -4))
    bulb = circle(162, 204, 16, "#FFF4C8", 4) + blurred(circle(162, 206, 30, "#FFE9A0"), 8, opacity=0.9)
    cone = blurred(path("M116 206L206 190L250 400H30Z", "#FFE6A0"), 12, opacity=0.35)
    save("pictures/gacha_light/light_lamp", 260, 400, cone + arm + shade + bulb)


def draw_pop():
    rays = "".join(
        path(polygon_d([(0, 0), polar(0, 0, 200, a - 7), polar(0, 0, 200, a + 7)]), colour, opacity=0.55)
        for a, colour in zip(range(0, 360, 30), [YELLOW, ORANGE_LIT, PINK, SKY] * 3)
    )
    glow_disc = circle(0, 0, 120, glow("#FFF8D0ff", "#FFE08040", "#FFE08000"))
    twinkles = "".join(sparkle(*polar(0, 0, r, a), s, YELLOW) for r, a, s in ((150, 20, 16), (130, 140, 12), (160, 250, 18), (110, 310, 10)))
    save("pictures/gacha_pieces/prize_pop", 400, 400, at(200, 200, rays + glow_disc + twinkles))


draw_doodles()
draw_lights()
draw_pop()
