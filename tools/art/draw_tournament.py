"""Draws the tournament's plates (assets/pictures/tournament): the entrants' name plates, the player's own in orange,
the headline plate of each level, and the two name strips of a match's introduction. All are nine-sliced."""
from ink import *
from draw_kit import MARGIN, key, box, fade, line


def plate(name, tone, width=120, height=88, r=30):
    gloss = box(12, 9, width - 24, 25, 17, fade("#FFFFFF80", "#FFFFFF00")) + line("M14 27Q15 16 26 14", WHITE, 3.5, opacity=0.85)
    body = key(width, height, r, tone) + gloss
    data = {"slice": " ".join(str(side + MARGIN) for side in (40, 35, 40, 39))}
    save(f"pictures/tournament/{name}", width + 2 * MARGIN, height + 2 * MARGIN, at(MARGIN, MARGIN, body), **data)


if __name__ == "__main__":
    plate("underlay37", "paper")  # someone else's name
    plate("underlay38", "orange")  # the player's own
    plate("underlay44", "green")  # the prefecture's tournament
    plate("underlay45", "blue")  # the region's
    plate("underlay46", "yellow")  # the nation's
    plate("underlay27", "blue")  # the player's strip in a match's introduction
    plate("underlay28", "red")  # the opponent's
