"""The pen box shared by the draw_*.py scripts: palette, outlined shapes, lettering and saving.

Every function returns SVG text, so a picture is a sum of calls, back to front.
"""
import math
import re
import zlib
from pathlib import Path
from xml.sax.saxutils import escape

ASSETS = Path(__file__).resolve().parents[2] / "assets"

FONT = "'M PLUS 1'"  # Without the inner quotes the digit makes the name invalid, and a serif is used.

INK, WHITE, PAPER = "#4A2A12", "#FFFFFF", "#FFF8EA"
ORANGE, ORANGE_LIT, ORANGE_SHADE = "#FF6C00", "#FFA040", "#C24E00"
BOARD, WOOD, WOOD_LIT, WOOD_SHADE = "#2F5D50", "#D9A566", "#F2CD94", "#B57D40"
BLUE, RED, YELLOW, GREEN = "#2E9BF0", "#F0465A", "#FFD22E", "#3DBE6C"
PINK, PURPLE, SKY, STEEL = "#FF9DB8", "#9B6BE0", "#BFE8FF", "#B9C4CE"


def mix(a, b, share):
    channels = (int(a[i : i + 2], 16) * (1 - share) + int(b[i : i + 2], 16) * share for i in (1, 3, 5))
    return "#" + "".join(f"{round(c):02X}" for c in channels)


def dark(colour, share=0.22):
    return mix(colour, "#4A1830", share)


def light(colour, share=0.4):
    return mix(colour, WHITE, share)


def tag(name, body=None, **attributes):
    pairs = "".join(
        f' {key.replace("_", "-")}="{f"{round(value, 3):g}" if isinstance(value, float) else value}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{pairs}/>\n" if body is None else f"<{name}{pairs}>{body}</{name}>\n"


def shape(name, fill, w, ink, **attributes):
    """`w` is the width of the outline; 0 draws none."""
    return tag(name, **attributes, fill=fill, stroke=ink if w else None, stroke_width=w or None)


def path(d, fill, w=0, ink=INK, **more):
    return shape("path", fill, w, ink, d=d, **more)


def line(d, colour=INK, w=4, **more):
    return path(d, "none", w, colour, **more)


def tube(d, colour, w, outline=4, ink=INK):
    return line(d, ink, w + 2 * outline) + line(d, colour, w)


def circle(x, y, r, fill, w=0, ink=INK, **more):
    return shape("circle", fill, w, ink, cx=x, cy=y, r=r, **more)


def oval(x, y, rx, ry, fill, w=0, ink=INK, **more):
    return shape("ellipse", fill, w, ink, cx=x, cy=y, rx=rx, ry=ry, **more)


def box(x, y, width, height, r, fill, w=0, ink=INK, **more):
    return shape("rect", fill, w, ink, x=x, y=y, width=width, height=height, rx=r or None, **more)


def group(body, **attributes):
    return tag("g", "\n" + body, **attributes)


def at(x, y, body, scale=1, turn=0, **more):
    steps = f"translate({x:.5g} {y:.5g})" + (f" rotate({turn:.4g})" if turn else "")
    return group(body, transform=steps + (f" scale({scale:.4g})" if scale != 1 else ""), **more)


def flipped(body, x=0):
    return group(body, transform=f"matrix(-1 0 0 1 {2 * x} 0)")


def both(body, x=0):
    return body + flipped(body, x)


def defined(name, body, **attributes):
    """A definition named after its content, and the url that refers to it. save() gathers them."""
    key = f"{name[0]}{zlib.crc32((body + repr(attributes)).encode()):08x}"
    DEFINITIONS[key] = tag(name, "\n" + body, id=key, **attributes)
    return f"url(#{key})"


DEFINITIONS = {}


def stops(colours):
    return "".join(
        tag(
            "stop",
            offset=i / (len(colours) - 1),
            stop_color=colour[:7],
            stop_opacity=int(colour[7:], 16) / 255 if colour[7:] else None,
        )
        for i, colour in enumerate(colours)
    )


def fade(*colours, span=None):
    """Top to bottom, over the shape or over the heights in `span`. A colour may end in two digits of alpha."""
    top, bottom = span or (0, 1)
    return defined(
        "linearGradient",
        stops(colours),
        x1=0,
        y1=top,
        x2=0,
        y2=bottom,
        gradientUnits="userSpaceOnUse" if span else None,
    )


def glow(*colours):
    return defined("radialGradient", stops(colours))


def inside(outline, body):
    return group(body, clip_path=defined("clipPath", outline))


def blurred(body, radius, **more):
    blur = defined(
        "filter", tag("feGaussianBlur", stdDeviation=radius), x="-30%", y="-30%", width="160%", height="160%"
    )
    return group(body, filter=blur, **more)


def toon(d, fill, w=4, shift=(-6, -6), shade=None, extra=""):
    """An outlined shape in two tones: the lit part is the shape itself, moved towards the light."""
    lit = path(d, fill, transform=f"translate({shift[0]} {shift[1]})")
    return path(d, shade or dark(fill)) + inside(path(d, WHITE), lit + extra) + (line(d, INK, w) if w else "")


def round_d(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box_d(x, y, width, height, r):
    w, h = width - 2 * r, height - 2 * r
    return f"M{x + r} {y}h{w}q{r} 0 {r} {r}v{h}q0 {r} {-r} {r}h{-w}q{-r} 0 {-r} {-r}v{-h}q0 {-r} {r} {-r}Z"


def polar(x, y, r, degrees):
    """Clockwise from straight up."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def polygon_d(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star_d(x, y, outer, inner, points=5):
    return polygon_d(polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))


def around(count, body):
    return "".join(at(0, 0, body, turn=360 * i / count) for i in range(count))


def text(x, y, words, size, fill=INK, w=0, ink=INK, anchor="middle", weight=900, **more):
    """`y` is the baseline. Words between asterisks are orange."""
    marked = re.sub(r"\*(.+?)\*", rf'<tspan fill="{ORANGE}">\1</tspan>', escape(words))
    common = dict(x=x, y=y, font_family=FONT, font_weight=weight, font_size=size, text_anchor=anchor, **more)
    outline = tag("text", marked, **common, fill=ink, stroke=ink, stroke_width=w) if w else ""
    return outline + tag("text", marked, **common, fill=fill)


def save(name, width, height, body, **data):
    """Writes assets/<name>.svg; keywords become data- attributes of the root."""
    used, pending = {}, [body]
    while pending:
        for key in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if key not in used:
                used[key] = DEFINITIONS[key]
                pending.append(used[key])
    definitions = tag("defs", "\n" + "".join(used.values())) if used else ""
    file = ASSETS / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        tag(
            "svg",
            "\n" + definitions + body,
            xmlns="http://www.w3.org/2000/svg",
            width=width,
            height=height,
            viewBox=f"0 0 {width} {height}",
            stroke_linecap="round",
            stroke_linejoin="round",
            **{f"data_{key}": value for key, value in data.items()},
        ),
        encoding="utf-8",
    )
