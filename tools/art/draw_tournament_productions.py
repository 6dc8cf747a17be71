#!/usr/bin/env python3
"""Draws the lettering and props of the tournament's match introduction, championship and elimination
(assets/pictures/tournament_productions): the VS letters, the championship title, the letters that fall when the
player is out, a spotlight beam and the fallen shuttle under it."""
from things import *
from draw_match import letters, burst, centred, GOLD, FIRE, WATER, RAIN

FOLDER = "tournament_productions"


def put(name, width, height, body, **data):
    centred(FOLDER, name, width, height, body, **data)


def beam(length=900, spread=170):
    """Light falling from the left end along +x, widening: a picture whose width is its length."""
    h = spread + 40
    cone = f"M0 {h / 2 - 14}L{length} {h / 2 - spread / 2}V{h / 2 + spread / 2}L0 {h / 2 + 14}Z"
    glow_fill = fade("#FFF6C8E0", "#FFF6C830", span=None)
    body = path(cone, glow_fill) + blurred(path(cone, "#FFFFFF40"), 6)
    save(f"pictures/{FOLDER}/spot_beam", length, h, body)


def fallen_shuttle():
    lying = at(0, -4, shuttle(5), 1, 100)
    shadow = oval(0, 52, 86, 14, "#00000040")
    tear = at(50, -30, path("M0-14Q10 0 9 5A9 8 0 0 1-9 5Q-10 0 0-14Z", "#8FD4FF", 3), 1.2)
    return shadow + lying + tear


if __name__ == "__main__":
    put("vs_v", 220, 240, letters("V", 210, FIRE, bounce=0))
    put("vs_s", 220, 240, letters("S", 210, FIRE, bounce=0))
    put("vs_flash", 420, 300, burst(200, 136, YELLOW, 16))
    put("victory_title", 560, 220, letters("優勝！", 170, GOLD))
    put("champion_stamp", 380, 210, burst(180, 96, ORANGE_LIT, 12) + letters("優勝", 110, GOLD))
    for name, letter in (("lose_za", "ざ"), ("lose_n", "ん"), ("lose_ne", "ね")):
        put(name, 170, 180, letters(letter, 140, RAIN, bounce=0))
    beam()
    put("fallen_shuttle", 200, 150, fallen_shuttle())
