#!/usr/bin/env python3
"""Draws the button icons, the point coin and the application icon."""
from ink import *
from things import coin, racket, rays, shuttle, sparkle, stationery_net

OUTLINE = 3.5
FACE = fade(WHITE, WHITE, "#FFEBCF", span=(6, 60))


def white(*parts):
    """One outline round all parts. A part is a filled path, or (path, width) for a stroke."""

    def coat(colour, grow):
        return "".join(
            line(part[0], colour, part[1] + grow) if isinstance(part, tuple) else path(part, colour, 2 + grow, colour)
            for part in parts
        )

    return coat(INK, 2 * OUTLINE) + coat(FACE, 0)


def mark(d, w=3.5):
    return line(d, INK, w)


def person(x, y, scale):
    head = round_d(x, y - 12 * scale, 10.5 * scale)
    return white(
        f"M{x - 19 * scale:g} {y + 23 * scale:g}a{19 * scale:g} {19 * scale:g} 0 0 1 {38 * scale:g} 0Z"
    ) + white(head)


def tilted(body, turn):
    return group(body, transform=f"rotate({turn} 32 32)")


GEAR = polygon_d(polar(32, 32, r, 45 * i + a) for i in range(8) for r, a in ((18, -15), (25, -9), (25, 9), (18, 15)))
CHEVRON = white(("M40 12L20 32L40 52", 11))
WEDGES = "".join(polygon_d([(32, 35)] + [polar(32, 35, 18, 90 * i + a) for a in (0, 15, 30, 45)]) for i in range(4))
SPOKES = "".join(polygon_d([(32, 35), polar(32, 35, 18, 45 * i)]) for i in range(8))

ICONS = {
    "play": white("M19 12L52 32L19 52Z", ("M19 12L52 32L19 52Z", 6)),
    "back": white("M7 26L26 9V43Z", ("M24 26H38A13 13 0 0 1 38 52H33", 10)),
    "close": white(("M15 15L49 49M49 15L15 49", 11)),
    "home": white("M32 8L58 32H50V55H14V32H6Z", "M43 12H49V26H43Z") + path("M26 57V42a6 6 0 0 1 12 0V57Z", INK),
    "help": white(("M20 22C20 7 45 7 45 22C45 30 32 30 32 38", 9), round_d(32, 54, 4.5)),
    "gear": white(GEAR) + circle(32, 32, 8, INK),
    "pause": white(box_d(14, 11, 11, 42, 3), box_d(39, 11, 11, 42, 3)),
    "retry": white(("M50 40A19 19 0 1 1 44 19", 9), "M56 9V29H36Z"),
    "check": white(("M11 34L26 48L53 17", 11)),
    "lock": white(("M21 30V21a11 11 0 0 1 22 0V30", 6))
    + white(box_d(12, 30, 40, 26, 5))
    + circle(32, 40, 4.5, INK)
    + mark("M32 41V49", 4),
    "two_people": person(43, 29, 0.8) + person(23, 35, 0.88),
    "cpu": white(box_d(12, 21, 40, 33, 8), ("M32 20V11M7 33V42M57 33V42", 4), round_d(32, 9, 3.5))
    + both(oval(23, 34, 4, 5, INK), 32)
    + mark("M25 45H39"),
    "racket": tilted(
        white(round_d(32, 18, 14, 17), ("M32 34V50", 4), ("M32 51V63", 7))
        + inside(oval(32, 18, 10.5, 13.5, WHITE), mark("M28.5 0V40M35.5 0V40M16 11H48M16 18H48M16 25H48", 1.8))
        + oval(32, 18, 10.5, 13.5, "none", 2.2),
        45,
    ),
    "shuttle": at(
        0,
        4,
        tilted(
            white("M24 42L13 12Q18 4 25 9Q32 1 39 9Q46 4 51 12L40 42V50a8 8 0 0 1-16 0Z")
            + mark("M25 9L29.5 41M39 9L34.5 41M19 29H45", 2.2)
            + box(22, 40, 20, 6, 0, INK),
            35,
        ),
        0.94,
    ),
    "trophy": white(("M18 15H8Q8 31 22 32M46 15H56Q56 31 42 32", 3.5), ("M32 36V50", 6), box_d(19, 50, 26, 6, 2))
    + white("M19 9H45V24a13 14 0 0 1-26 0Z")
    + path(star_d(32, 22, 8, 4), INK),
    "flag": white("M17 12Q27 6 36 12T55 12V35Q45 41 36 35T17 35Z") + white(("M13 8V56", 5)),
    "globe": white(round_d(32, 32, 24)) + oval(32, 32, 11.5, 26, "none", 3) + mark("M9 23H55M9 41H55", 3),
    "capsule": tilted(
        white(round_d(32, 32, 23))
        + path("M8 36H26V41H38V36H56A24.3 24.3 0 0 1 8 36Z", INK, opacity=0.25)
        + mark("M8 36H26V41H38V36H56")
        + path(star_d(32, 23, 9, 4.5), INK),
        -20,
    ),
    "roulette": white(round_d(32, 35, 23))
    + path(WEDGES, INK, opacity=0.25)
    + mark(SPOKES, 2.2)
    + circle(32, 35, 18, "none", 2.2)
    + circle(32, 35, 5.5, WHITE, 3)
    + white("M26 6H38L32 16Z"),
    "book": white("M32 17Q21 9 7 13V49Q21 45 32 53Q43 45 57 49V13Q43 9 32 17Z")
    + mark("M32 16V54")
    + both(mark("M13 22Q19 21 25 24M13 30Q19 29 25 32M13 38Q19 37 25 40", 2.4), 32),
    "gift": both(white("M31 20C26 4 12 8 17 17Z"), 32)
    + white(box_d(13, 32, 38, 24, 3))
    + white(box_d(9, 22, 46, 10, 2))
    + mark("M27 20V58M37 20V58", 3),
    "video": white(box_d(7, 14, 50, 37, 8)) + path("M26 23L42 32.5L26 42Z", INK, 3),
    "share": white(("M46 15L17 32L46 49", 4), round_d(16, 32, 8), round_d(47, 15, 8), round_d(47, 49, 8)),
    "chat": white(round_d(32, 29, 25, 19), "M18 42L14 56L32 46Z")
    + "".join(circle(x, 29, 3.6, INK) for x in (20, 32, 44)),
    "music": white(
        round_d(17, 48, 8, 6.5), round_d(44, 43, 8, 6.5), ("M23.5 47V16M50.5 42V11", 5), "M23 14L51 8V17L23 23Z"
    ),
    "speaker": white("M7 24H17L30 12V52L17 40H7Z", ("M40 25Q45 32 40 39M48 15Q62 32 48 49", 4)),
    "voice": white(("M14 29a18 17 0 0 0 36 0M32 47V56M22 56H42", 4))
    + white(box_d(24, 7, 16, 30, 8))
    + mark("M23 17H30M23 24H30", 2.5),
    "left": CHEVRON,
    "right": flipped(CHEVRON, 32),
    "skip": white("M8 15L28 32L8 49Z", "M28 15L48 32L28 49Z", ("M54 16V48", 6)),
    "pencil": tilted(
        white("M24 6Q24 2 28 2H36Q40 2 40 6V46L32 63L24 46Z")
        + mark("M23 12H41M23 45H41M32 18V39", 2.8)
        + path("M27 56H37L32 66Z", INK),
        45,
    ),
}


def application_icon():
    tile = box(0, 0, 512, 512, 112, fade("#FFB84A", ORANGE))
    desk = (
        path("M-20 400H532V532H-20Z", fade(WOOD_LIT, WOOD), 10)
        + line("M70 420L20 512M442 420L492 512M256 430V512", WHITE, 10, opacity=0.85)
        + at(256, 424, stationery_net(230), 1.6)
    )
    burst = path(star_d(262, 232, 150, 108, 12), YELLOW, opacity=0.9)
    return tile + inside(
        tile,
        rays(256, 230, 14, WHITE, 0.16)
        + burst
        + desk
        + at(166, 196, racket(BLUE, 4.5), 2.3, -24)
        + at(332, 196, shuttle(4.5, face=True), 2.35, 26)
        + sparkle(462, 250, 24)
        + sparkle(214, 44, 22),
    )


if __name__ == "__main__":
    for name, body in ICONS.items():
        save(f"pictures/icons/icon_{name}", 64, 64, body)
    save("pictures/icons/coin", 64, 64, at(32, 32, coin()))
    save("icon/brisken", 512, 512, application_icon())
