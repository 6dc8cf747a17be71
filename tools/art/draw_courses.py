#!/usr/bin/env python3
"""Draws each course's postcard, name and caption for the area preview (assets/pictures/courses)."""
from draw_months import moon_rabbit, satchel, watermelon
from things import *

WIDTH, HEIGHT = 480, 320
AREAS_A_COURSE, LAST_AREA = 5, 55


def flask():
    glass = "M-11-50H11V-18L40 36Q44 48 32 48H-32Q-44 48-40 36L-11-18Z"
    brew = box(-50, 8, 100, 50, 0, GREEN) + circle(-8, 26, 6, WHITE) + circle(12, 18, 4, WHITE)
    return path(glass, "#EAF8FF") + inside(path(glass, WHITE), brew) + line(glass) + box(-17, -56, 34, 10, 5, WHITE, 4)


def palette():
    dabs = zip((RED, YELLOW, GREEN, BLUE), range(-100, 80, 48))
    board = toon(round_d(0, 0, 54, 44), WOOD_LIT) + circle(16, 20, 9, WHITE, 3)
    return board + "".join(circle(*polar(0, 4, 31, angle), 9, colour, 2.5) for colour, angle in dabs)


def basketball():
    return toon(round_d(0, 0, 46), ORANGE_LIT) + line("M-46 0H46M0-46V46M-32-32Q-10 0-32 32M32-32Q10 0 32 32", INK, 3)


def train():
    return (
        both(line("M20 40L34 56", INK, 6))
        + toon(box_d(-42, -50, 84, 92, 18), PAPER, extra=box(-50, 8, 100, 40, 0, RED))
        + box(-30, -34, 60, 32, 8, SKY, 3)
        + both(circle(22, 23, 7, YELLOW, 3))
    )


def lantern():
    ribs = line("M-36-20H36M-41 0H41M-36 20H36", dark(RED), 2.5)
    caps = box(-20, -54, 40, 12, 3, INK) + box(-20, 42, 40, 12, 3, INK)
    return toon(round_d(0, 0, 41, 47), RED, extra=ribs) + caps + text(0, 16, "祭", 44, WHITE)


# By stage number: the name, the sky, the ground and the emblem.
STAGES = (
    ("教室", "#FFE9B8", "#C99355", satchel()),
    ("理科室", "#CDEFE6", "#7FA8A0", flask()),
    ("図工室", "#FFD9B0", "#B57D40", palette()),
    ("体育館", "#DCE6FF", "#E8B96A", basketball()),
    ("お花見", "#FFE0EA", "#8AD07A", blossom(0, 0, 54, w=4)),
    ("ローカル線", SKY, "#6DB86A", train()),
    ("ビーチ", "#7FD4FF", "#FBE3A6", watermelon()),
    ("夏まつり", "#4A3C8C", "#7A5A6A", lantern()),
    ("月面", "#22285C", "#B9C4CE", moon_rabbit()),
)
COURSE_STAGES = (0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8)  # as GameDataParams::arraySingleModeCourtNo


def postcard(sky, ground, emblem):
    card = box(6, 6, WIDTH - 12, HEIGHT - 12, 28, fade(sky, light(sky, 0.25)))
    scene = rays(240, 92, 14, WHITE, 0.18) + box(0, 196, WIDTH, 130, 0, fade(ground, dark(ground)))
    desk = (
        both(tube("M112 280V330", STEEL, 12), 240)
        + path("M150 176H330L396 274V290H84V274Z", fade(WOOD_LIT, WOOD), 4)
        + line("M162 186H318L368 264H112Z", WHITE, 3)
        + at(240, 226, stationery_net(420, 6), 0.5)
    )
    rally = at(78, 130, racket(BLUE), 0.62, -24) + at(404, 96, shuttle(), 0.55, 40)
    rim = box(6, 6, WIDTH - 12, HEIGHT - 12, 28, "none", 10, WHITE)
    return card + inside(card, scene + desk) + at(240, 92, emblem, 1.15) + rally + rim


def caption(course):
    first = max(course * AREAS_A_COURSE, 1)
    last = min((course + 1) * AREAS_A_COURSE - 1, LAST_AREA)
    return f"エリア {first}" + (f" 〜 {last}" if last > first else "")


if __name__ == "__main__":
    save("pictures/courses/area_name_frame", 440, 84, box(4, 4, 432, 76, 22, BOARD, 8, WOOD))
    for course, stage in enumerate(COURSE_STAGES):
        name, *picture = STAGES[stage]
        save(f"pictures/courses/course_Illust_area{course:02}", WIDTH, HEIGHT, postcard(*picture), scale=1.5)
        save(f"pictures/courses/font_area{course:02}", 400, 60, text(200, 45, f"{name}コート", 42, WHITE, weight=800))
        save(f"pictures/courses/text_area{course:02}", 320, 60, text(160, 44, caption(course), 36, YELLOW, 8))
