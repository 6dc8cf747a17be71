"""Draws the tournament's plates (assets/pictures/tournament): the entrants' name plates, the player's own in orange,
the headline plate of each level, the two name strips of a match's introduction, and the bracket's chalk lines, the
winner's path laid over them and the caption strip of a plate. All are nine-sliced; the lines and the path are drawn
light, to be tinted, and without a margin, so that a line's width is its length."""
from ink import *
from draw_kit import MARGIN, key, box, fade, line


# The headline's ornament: stars over its top right corner, one for the prefecture's tournament, two for the region's,
# three for the nation's. They stay inside the corner's slice, so that a widened plate keeps them whole.
STARS = [(width_less, y, size) for width_less, y, size in ((11, 1, 14), (-3, 21, 10), (18, 27, 8))]


def stars(width, count):
    return "".join(path(star_d(width - less, y, size, size * 0.5), YELLOW, 2.5, transform=f"rotate(-12 {width - less} {y})")
                   for less, y, size in STARS[:count])


def plate(name, tone, width=120, height=88, r=30, ornament=0):
    gloss = box(12, 9, width - 24, 25, 17, fade("#FFFFFF80", "#FFFFFF00")) + line("M14 27Q15 16 26 14", WHITE, 3.5, opacity=0.85)
    body = key(width, height, r, tone) + gloss + stars(width, ornament)
    data = {"slice": " ".join(str(side + MARGIN) for side in (40, 35, 40, 39))}
    save(f"pictures/tournament/{name}", width + 2 * MARGIN, height + 2 * MARGIN, at(MARGIN, MARGIN, body), **data)


def chalk_line(name, thickness=8, length=32):
    """A stroke of chalk: soft edges and a brighter core, with round ends."""
    r = thickness / 2
    body = (box(0, 0, length, thickness, r, "#E9EFEA")
            + box(1.5, 1.2, length - 3, thickness * 0.45, r * 0.6, WHITE, opacity=0.9)
            + box(0, thickness - 1.6, length, 1.6, 0.8, "#B9C8C0", opacity=0.8))
    save(f"pictures/tournament/{name}", length, thickness, body, slice=f"{r:g} 0 {r:g} 0")


def path_line(name, thickness=16, length=48):
    """The winner's path: an inked bar, white inside so that the tint gives its colour, with a gloss along it."""
    r = thickness / 2
    body = (box(0, 0, length, thickness, r, INK)
            + box(2, 2, length - 4, thickness - 4, r - 2, "#F2F2F2")
            + box(4, 3.2, length - 8, (thickness - 4) * 0.38, (r - 2) * 0.6, WHITE)
            + box(3, thickness - 5.5, length - 6, 2.2, 1.1, "#C8C8C8", opacity=0.9))
    save(f"pictures/tournament/{name}", length, thickness, body, slice=f"{r:g} 0 {r:g} 0")


def caption_strip(name, width=120, height=34, r=12):
    """The strip over a plate's corner that names the entrant's prefecture or region: a blue tag with a white rim."""
    body = (box(0, 2.5, width, height - 1, r, "#1B3F7A", opacity=0.35)
            + box(0, 0, width, height - 2, r, WHITE)
            + box(2.5, 2.5, width - 5, height - 7, r - 2.5, fade("#5BB6FF", "#2E86E0", "#1F66C0"))
            + box(7, 5, width - 14, 7, 3.5, WHITE, opacity=0.35))
    save(f"pictures/tournament/{name}", width, height, body, slice=f"{r + 4} {height // 2} {r + 4} {height // 2 - 1}")


if __name__ == "__main__":
    chalk_line("bracket_line")
    path_line("bracket_path")
    caption_strip("bracket_caption")
    plate("underlay37", "paper")  # someone else's name
    plate("underlay38", "orange")  # the player's own
    plate("underlay44", "green", ornament=1)  # the prefecture's tournament
    plate("underlay45", "blue", ornament=2)  # the region's
    plate("underlay46", "yellow", ornament=3)  # the nation's
    plate("underlay27", "blue")  # the player's strip in a match's introduction
    plate("underlay28", "red")  # the opponent's
