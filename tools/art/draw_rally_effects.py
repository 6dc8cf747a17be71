#!/usr/bin/env python3
"""The rally's particles and the marks on the desk. White parts are there to be tinted."""
from ink import *
from things import shuttle

PEN = 3.5


def seams():
    return both(line("M15-20Q4 0 15 20", RED, 3.5))


TOES = both(oval(8, -17, 6, 8, WHITE, PEN) + oval(21, -5, 6, 7.5, WHITE, PEN))

# Each fits 64 by 64 round the origin.
PARTICLES = {
    "drop": path("M0 28Q-17 0-17-10A17 17 0 0 1 17-10Q17 0 0 28Z", WHITE, PEN, "#1E5AA8"),
    "paw": TOES + path("M0-2Q8-2 15 12Q19 25 6 23Q0 21-6 23Q-19 25-15 12Q-8-2 0-2Z", WHITE, PEN),
    "star": path(star_d(0, 2, 29, 15), WHITE, PEN),
    "heart": path("M0 26Q-28 6-27-10A14 14 0 0 1 0-13A14 14 0 0 1 27-10Q28 6 0 26Z", WHITE, PEN),
    "egg": path("M-26 0Q-28-22-6-22Q14-32 24-12Q32 8 16 16Q6 30-10 22Q-26 18-26 0Z", WHITE, PEN) + circle(0, -1, 10, YELLOW, 2.5),
    "flame": path("M0-30Q4-14 14-6Q28 12 12 25Q0 32-12 25Q-26 12-16-6L-9 2Q-12-16 0-30Z", WHITE),
    "slash": path("M-30 24Q-2-4 30-24Q6 6-30 24Z", WHITE, 1.2, "#1E5AA8"),
    "guard": path(polygon_d(polar(0, 0, 28, 60 * i) for i in range(6)), "none", 5, WHITE),
    "note": path("M-10 10V-20L24-27V12A9 8 0 1 1 17 4V-14L-3-10V18A10 9 0 1 1-10 10Z", WHITE, PEN),
    "petal": path("M0 28C-26 10-20-18-8-27L0-18L8-27C20-18 26 10 0 28Z", WHITE, 2.5),
    "burst": path(star_d(0, 0, 30, 19, 10) + star_d(0, 0, 21, 14, 10), WHITE, 1.2, fill_rule="evenodd"),
    "bolt": path("M-2-29L-15 4H-3L-8 29L16-7H4L13-29Z", WHITE, PEN),
    "triangle": path("M-24 24V-26L26 24ZM-13 13H0L-13 0Z", WHITE, PEN, fill_rule="evenodd"),
    "bubble": circle(0, 0, 24, "none", 12) + circle(0, 0, 24, "none", 7, WHITE),
    "scrap": path("M-18-26H10L19-16V26H-18Z", WHITE, PEN) + line("M-10-8H10M-10 3H10M-10 14H4", BLUE, 2.5),
    "puff": "".join(circle(x, y, r, WHITE) for x, y, r in [(-14, 6, 15), (0, -10, 18), (15, 4, 15), (1, 12, 15)]),
    "baseball": circle(0, 0, 26, WHITE, PEN) + seams(),
}


def landing_ring():
    pointer = path("M0-28L-15-61H15Z", WHITE, 3)
    return circle(0, 0, 48, "none", 21) + circle(0, 0, 48, "none", 15, WHITE) + around(4, pointer)


def serve_highlight():
    """A frame that glows inwards. The middle stays clear enough for the shuttle's shadow."""
    court = box(5, 5, 150, 340, 10, RED, fill_opacity=0.42)
    halo = inside(court, blurred(box(5, 5, 150, 340, 10, "none", 30, RED), 9, opacity=0.8))
    return court + halo + box(5, 5, 150, 340, 10, "none", 8, RED) + box(5, 5, 150, 340, 10, "none", 2.5, light(RED, 0.8))


def your_serve(words, size):
    ribbon = toon(box_d(-230, -46, 460, 92, 44), BLUE, 0, (0, -9)) + line(box_d(-230, -46, 460, 92, 44), WHITE, 7)
    return at(250, 70, ribbon + at(-186, -6, shuttle(), 0.85, -25) + text(38, size * 0.33, words, size, WHITE, 9))


def save_effect(name, width, height, body, **data):
    save(f"pictures/rally_effects/{name}", width, height, body, **data)


if __name__ == "__main__":
    for name, body in PARTICLES.items():
        is_large = name in ("slash", "guard", "burst")
        save_effect(f"fx_{name}", *((128, 128, at(64, 64, body, 2)) if is_large else (64, 64, at(32, 32, body))))
    save_effect("landing_mark", 64, 64, circle(32, 32, 26, WHITE, 5) + circle(32, 32, 10, ORANGE))
    save_effect("landing_ring", 128, 128, at(64, 64, landing_ring()))
    save_effect("racket_shadow", 32, 32, blurred(box(5, 5, 22, 22, 9, "#2A1408"), 2.2), slice="12 12 12 12")
    save_effect("serve_highlight", 160, 350, serve_highlight(), scale=1)
    save_effect("your_serve", 500, 140, your_serve("あなたのサーブ", 48))
    save_effect("your_serve_English", 500, 140, your_serve("YOUR SERVE", 50))
    shadow = blurred(circle(32, 32, 21, "#2E1A24", opacity=0.64), 3)
    save("textures/shuttle_shadow", 64, 64, shadow)
