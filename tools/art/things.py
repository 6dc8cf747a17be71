"""Objects that turn up in many pictures. Each is drawn round the origin; place it with at()."""
from ink import *


def sparkle(x, y, r, fill=WHITE, w=0):
    return at(x, y, path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", fill, w * 10 / r), r / 10)


def star(x, y, r, fill=YELLOW, w=3.5):
    return toon(star_d(x, y, r, r * 0.54), fill, w, (-r // 7, -r // 7), mix(fill, ORANGE, 0.4))


def smile(w=3):
    """A small face, 40 wide."""
    return (
        both(oval(11, 0, 3.2, 4.4, INK) + oval(19, 8, 5, 3.2, PINK, opacity=0.85))
        + circle(10, -1.5, 1.2, WHITE)
        + circle(-12, -1.5, 1.2, WHITE)
        + path("M-5 6H5Q4 13 0 13Q-4 13-5 6Z", RED, w * 0.7)
    )


def shuttle(w=4, band=RED, face=False):
    """Cork down, 90 wide and 120 tall."""
    feather = "M-5 26L-13-36Q-14-56 0-62Q14-56 13-36L5 26Z"
    body = ""
    for turn, fill in ((-22, "#E3ECF7"), (22, "#CFDCEE"), (-11, WHITE), (11, "#EDF3FB"), (0, WHITE)):
        body += group(path(feather, fill, w * 0.8) + line("M0-44V22", "#B4C4DA", 2), transform=f"rotate({turn} 0 68)")
    body += line("M-27 4Q0-6 27 4", INK, w * 0.6)
    body += toon("M-22 26H22V38A22 22 0 0 1-22 38Z", "#FFF6E2", w, (-5, -4), "#EBCFA2")
    body += path("M-23 19Q0 14 23 19V29Q0 24-23 29Z", band, w * 0.8)
    return body + (at(0, 39, smile(), 0.75) if face else "")


def racket(colour=BLUE, w=4):
    """The head is centred on the origin; the grip ends at y = 150."""
    head = round_d(0, 0, 38, 47)
    strings = "".join(f"M{i} -50V50M-40 {i}H40" for i in range(-36, 37, 12))
    return (
        tube("M0 48V104", "#E8EDF2", 6, w)
        + toon(box_d(-9, 98, 18, 52, 6), colour, w, (-5, 0))
        + line("M-7 112L7 108M-7 124L7 120M-7 136L7 132", WHITE, 2.5, opacity=0.7)
        + path(head, WHITE, opacity=0.6)
        + inside(path(head, WHITE), line(strings, "#8D9AAB", 1.8))
        + tube(head, colour, 8, w)
        + line("M-35-18A38 47 0 0 1-10-45", light(colour, 0.7), 3)
    )


def coin():
    """Radius 29."""
    return (
        circle(0, 0, 28.5, fade("#FFE873", "#F5A000"), 4)
        + circle(0, 0, 20.5, fade("#FFB81E", "#FFD84A"), 2, "#D98400")
        + tube("M-6 12V-11H2A7.2 7.2 0 0 1 2 3.5H-6", "#FFFBE0", 6, 2, "#B86400")
        + line("M-22-10A24 24 0 0 1-9-22", WHITE, 3, opacity=0.9)
    )


def pencil(colour=GREEN, length=150, w=4):
    """Point up, 24 wide, centred."""
    top, end = -length / 2, length / 2
    outline = f"M0 {top}L12 {top + 30}V{end}H-12V{top + 30}Z"
    return (
        path(outline, "#FCE0B4")
        + path(f"M-12 {top + 30}q4 6 8 0q4 6 8 0q4 6 8 0V{end}H-12Z", colour)
        + box(4, top + 33, 8, length - 33, 0, dark(colour))
        + line(f"M-6 {top + 42}V{end - 10}", light(colour), 3)
        + path(f"M0 {top}l5 12h-10Z", INK)
        + line(outline, INK, w)
    )


def eraser(colour=BLUE, w=4):
    """Standing, 48 by 76."""
    return (
        toon(box_d(-22, -38, 44, 50, 10), WHITE, w, (-6, 0), "#DDE3EE")
        + toon(box_d(-24, -14, 48, 52, 3), colour, w, (-7, 0))
        + path("M-22 14L22 0V12L-22 26Z", WHITE, opacity=0.9)
    )


def ruler(length, height=40, w=4):
    ticks = "".join(
        f"M{x - length / 2 + 4:g} {-height / 2 + 2:g}v{height * (0.42 if i % 5 == 0 else 0.22):g}"
        for i, x in enumerate(range(10, length - 10, 12))
    )
    return (
        box(-length / 2, -height / 2, length, height, 5, fade("#DDF6FFEE", "#8FD8F8DD"), w)
        + line(ticks, "#2C6FA8", 2)
        + line(f"M{-length / 2 + 14:g} {height * 0.28:g}h{length * 0.3:g}", WHITE, 3, opacity=0.8)
    )


def stationery_net(length, w=4):
    """A ruler held up by two erasers that stand on y = 0."""
    return (
        box(-length / 2 - 30, -6, length + 60, 18, 9, INK, opacity=0.16)
        + at(0, -50, ruler(length, 44, w))
        + at(-length / 2, -38, eraser(BLUE, w))
        + at(length / 2, -38, eraser(RED, w))
    )


def cloud(x, y, scale=1, fill=WHITE, w=0, ink=INK):
    return at(
        x,
        y,
        path("M-48 20A20 20 0 0 1-44-19A28 28 0 0 1 6-32A24 24 0 0 1 42-14A18 18 0 0 1 48 20Z", fill, w, ink),
        scale,
    )


def blossom(x, y, r, fill=PINK, w=2.5):
    petal = path("M0 0C-14-8-12-22-4-26L0-21L4-26C12-22 14-8 0 0Z", fill, w * 26 / r)
    return at(x, y, around(5, petal) + circle(0, 0, 5, YELLOW), r / 26, x)


def trophy():
    """120 tall."""
    return (
        both(tube("M30-42H50Q52-8 22-4", YELLOW, 7))
        + box(-8, 10, 16, 30, 0, "#F5A800", 4)
        + toon("M-36-56H36V-24A36 40 0 0 1-36-24Z", YELLOW, 4, (-10, -3), "#F5A800")
        + line("M-25-44V-22", WHITE, 5)
        + path(star_d(0, -24, 16, 8), WHITE)
        + toon(box_d(-30, 36, 60, 22, 5), "#A8642C", 4, (0, -6))
        + box(-14, 43, 28, 8, 2, YELLOW)
    )


def capsule(colour=RED):
    """Radius 40."""
    return (
        toon(round_d(0, 0, 40), WHITE, 0, (-7, -7), "#D5E2F2")
        + toon("M-40 0A40 40 0 0 1 40 0Z", colour, 0, (-8, 0))
        + circle(0, 0, 40, "none", 4)
        + box(-43, -4, 86, 9, 4, WHITE, 3.5)
        + line("M-27-16A31 31 0 0 1-10-30", WHITE, 5)
    )


def crown():
    """80 wide."""
    return (
        toon("M-32 22L-40-18L-18 0L0-28L18 0L40-18L32 22Z", YELLOW, 4, (-4, -7), "#F5A800")
        + both(circle(40, -20, 6, WHITE, 3))
        + circle(0, -29, 6, WHITE, 3)
        + circle(0, 8, 6, RED, 2.5)
    )


def rays(x, y, count, colour, opacity):
    wedges = "".join(
        polygon_d([(x, y), polar(x, y, 1200, i * 360 / count), polar(x, y, 1200, (i + 0.5) * 360 / count)])
        for i in range(count)
    )
    return path(wedges, colour, opacity=opacity)
