"""Draws the UI kit (assets/pictures/kit) and the digit pictures. src/frame/kit/Kit.cpp repeats MARGIN and the sizes."""
from ink import *

MARGIN = 14  # room round each shape for its shadow

# The top of the face, its foot, and the lip below it.
TONES = {
    "orange": ("#FFAB45", ORANGE, ORANGE_SHADE),
    "green": ("#7BE08E", "#2FB362", "#1D7F45"),
    "blue": ("#74CBFF", "#238FEA", "#1762B0"),
    "red": ("#FF8A8F", "#EC3B52", "#AE2340"),
    "yellow": ("#FFEB85", "#FFC41F", "#D38F00"),
    "purple": ("#C7A4F7", "#935FE0", "#6539AC"),
    "grey": ("#CFC9C1", "#A39B92", "#776F68"),
    "paper": ("#FFFDF6", "#FBE9C6", "#D9B985"),
}


def within(width, height, r, inset, fill, drop=0, lift=0, **more):
    """The shape itself, shrunk by `inset`, with its top lowered by `drop` and its foot raised by `lift`."""
    return box(inset, inset + drop, width - 2 * inset, height - 2 * inset - drop - lift, max(r - inset, 1), fill, **more)


def shadow(width, height, r, strength=0.38, offset=5, softness=3.2):
    return blurred(box(0, offset, width, height, r, "#3A1C08", opacity=strength), softness)


def edged(width, height, r):
    """A white rim with a hairline, which keeps it apart from white backgrounds."""
    return shadow(width, height, r) + within(width, height, r, -1, INK, opacity=0.22) + within(width, height, r, 0, WHITE)


def piece(name, width, height, body, corners=None, margin=MARGIN):
    data = {"slice": " ".join(str(side + margin) for side in corners)} if corners else {}
    save(f"pictures/kit/{name}", width + 2 * margin, height + 2 * margin, at(margin, margin, body), **data)


def key(width, height, r, tone):
    top, foot, lip = TONES[tone]
    return (edged(width, height, r) + within(width, height, r, 4.5, lip)
            + within(width, height, r, 4.5, fade(top, mix(top, foot, 0.65), foot), lift=7.5))


def buttons():
    for tone, (top, foot, _) in TONES.items():
        gloss = box(12, 9, 96, 25, 17, fade("#FFFFFF80", "#FFFFFF00")) + line("M14 27Q15 16 26 14", WHITE, 3.5, opacity=0.85)
        piece(f"kit_button_{tone}", 120, 88, key(120, 88, 30, tone) + gloss, (40, 35, 40, 39))
        piece(f"kit_round_{tone}", 96, 96, round_key(tone))
        pill = shadow(80, 44, 22, 0.3, 3, 2) + within(80, 44, 22, 0, WHITE) + within(80, 44, 22, 3.5, fade(top, foot, foot))
        piece(f"kit_badge_{tone}", 80, 44, pill, (21, 20, 21, 20))


def round_key(tone):
    top, foot, lip = TONES[tone]
    face = circle(48, 48, 43.5, lip) + inside(circle(48, 48, 43.5, WHITE), circle(48, 40, 44.5, fade(top, foot)))
    gloss = oval(48, 25, 29, 17, fade("#FFFFFF80", "#FFFFFF00")) + line("M16 36Q20 22 32 16", WHITE, 3.5, opacity=0.85)
    return edged(96, 96, 48) + face + gloss


def board(width, height, r, frame):
    """Slate in a wooden frame, with a screw in each corner."""
    wood = (within(width, height, r, 0, "#7A4A1E") + within(width, height, r, 2, WOOD_SHADE)
            + within(width, height, r, 2, fade(WOOD_LIT, WOOD, WOOD), lift=3.5))
    slate = (within(width, height, r + 4, frame - 2, "#8F5E2A") + within(width, height, r + 4, frame, "#1D3F36")
             + within(width, height, r + 4, frame, fade("#38705F", BOARD), drop=4))
    near = frame * 0.78 + r * 0.06
    screws = "".join(circle(x, y, frame * 0.17, "#FFF0C8", 1, "#8F5E2A") for x in (near, width - near) for y in (near, height - near))
    return wood + slate + (screws if frame > 12 else "")


def panels():
    s = 160
    stitch = within(s, s, 36, 15, "none", w=2, ink="#F1D9A8")
    piece("kit_paper", s, s, edged(s, s, 36) + within(s, s, 36, 7, "#F3DFB8") + within(s, s, 36, 7, fade(PAPER, "#FFF3DA"), lift=4)
          + stitch, (46,) * 4)
    piece("kit_chalkboard", s, s, shadow(s, s, 24) + board(s, s, 24, 16), (44,) * 4)
    piece("kit_card", s, s, shadow(s, s, 22, 0.28, 4, 2.6) + within(s, s, 22, 0, "#DCCBAE") + within(s, s, 22, 1.5, WHITE, lift=3.5), (32,) * 4)
    piece("kit_inset", s, s, within(s, s, 22, 0, "#DEC596") + within(s, s, 22, 0, "#F5E5C2", drop=4), (30,) * 4)
    piece("kit_plate", s, s, within(s, s, 22, 0, WHITE), (26,) * 4)
    piece("kit_heading", s, 92, shadow(s, 92, 22) + board(s, 92, 22, 10), (36,) * 4)
    # The dialog's size is the picture's, so it has a white rim in place of a shadow.
    piece("kit_dialog", s, s, within(s, s, 30, 0, WHITE) + at(4, 4, board(s - 8, s - 8, 26, 16)), (50,) * 4, margin=0)


def tab(name, top, foot, drop):
    def flap(inset):
        r = 26 - inset
        return f"M{inset} 88V{26 + drop}a{r} {r} 0 0 1 {r} {-r}H94a{r} {r} 0 0 1 {r} {r}V88Z"
    gloss = box(12, 9 + drop, 96, 22, 14, fade("#FFFFFF70", "#FFFFFF00"))
    piece(name, 120, 88, path(flap(-1), INK, opacity=0.25) + path(flap(0), WHITE) + path(flap(4.5), fade(top, foot)) + gloss, (32, 40, 32, 10))


def switches():
    for name, tone in (("on", "green"), ("off", "grey")):
        top, foot, lip = TONES[tone]
        groove = within(160, 72, 36, 4.5, lip) + inside(within(160, 72, 36, 4.5, WHITE), box(4.5, 10, 151, 63, 31.5, fade(foot, top)))
        piece(f"kit_switch_{name}", 160, 72, edged(160, 72, 36) + groove)
    piece("kit_switch_pad", 56, 56, shadow(56, 56, 28, 0.45, 3, 2) + circle(28, 28, 28, WHITE) + circle(28, 28, 21, fade("#EADFCB", WHITE)))


def counter():
    well = within(120, 64, 32, 4, "#33190A") + within(120, 64, 32, 4, fade("#5A3418", "#70431F"), drop=3)
    piece("kit_counter", 120, 64, edged(120, 64, 32) + well, (34, 30, 34, 30))


def digits():
    for character in "0123456789+-P":
        glyph = text(35, 82, character, 90, INK, 12) + text(35, 78, character, 90, fade(WHITE, WHITE, "#D8D2C8", span=(14, 80)), 12)
        save(f"pictures/kit/digit_{character}", 70, 96, glyph)


def sound_buttons():
    speaker = path("M27 37h10l14-12v40l-14-12h-10Z", WHITE, 4)
    waves = tube("M59 37q6 8 0 16", WHITE, 4, 2.5) + tube("M67 30q12 15 0 30", WHITE, 4, 2.5)
    piece("btn_sound_on", 96, 96, round_key("green") + speaker + waves)
    piece("btn_sound_off", 96, 96, round_key("grey") + speaker + tube("M61 38l13 14M74 38l-13 14", WHITE, 4, 2.5))


if __name__ == "__main__":
    buttons()
    panels()
    tab("kit_tab_on", *TONES["orange"][:2], drop=0)
    tab("kit_tab_off", "#F8E8C6", "#E3C897", drop=8)
    switches()
    counter()
    digits()
    sound_buttons()
