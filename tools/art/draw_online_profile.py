"""Draws the profile form's no-battle switch (assets/pictures/online_profile): a green plate while battles are taken,
a grey one while they are refused. Both are nine-sliced like the kit's buttons. Also the mark at a picker's right end,
which says that a touch opens a list, so that a picker left empty still reads as one."""
from ink import *
from draw_kit import MARGIN, key, box, fade, line

import draw_kit


def plate(name, tone):
    gloss = box(12, 9, 96, 25, 17, fade("#FFFFFF80", "#FFFFFF00")) + line("M14 27Q15 16 26 14", WHITE, 3.5, opacity=0.85)
    body = key(120, 88, 30, tone) + gloss
    data = {"slice": " ".join(str(side + MARGIN) for side in (40, 35, 40, 39))}
    save(f"pictures/online_profile/{name}", 120 + 2 * MARGIN, 88 + 2 * MARGIN, at(MARGIN, MARGIN, body), **data)


def picker_mark():
    # A rounded triangle pointing down, in ink, a little lighter than the words beside it.
    body = path("M5 5H23L14 16Z", mix(INK, WHITE, 0.25), 4.5, mix(INK, WHITE, 0.25))
    save("pictures/online_profile/picker_mark", 28, 21, body)


if __name__ == "__main__":
    picker_mark()
    plate("underlay39", "green")
    plate("underlay47", "grey")
