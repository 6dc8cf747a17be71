"""Draws what the tournament's reward dialog shows (assets/pictures/tournament_reward): the champion's cup in gold,
silver-blue and bronze for the three levels, a stack of point coins, and the ribbon across a racket's page."""
from ink import *

GOLD, GOLD_LIT = "#FFC21E", "#FFE88A"


def cup(name, tone, lit):
    handles = tube("M58 62Q26 62 30 92Q34 116 66 116M142 62Q174 62 170 92Q166 116 134 116", tone, 9)
    bowl = toon("M52 44H148V84Q148 132 100 138Q52 132 52 84Z", tone, shift=(-9, -7), shade=dark(tone, 0.18))
    shine = line("M66 58Q64 96 80 118", lit, 7, opacity=0.9, stroke_linecap="round")
    star = path(star_d(100, 84, 24, 11), WHITE, 4, INK)
    stem = toon("M90 136H110L114 160H86Z", tone, shift=(-4, -2))
    base = toon(box_d(62, 158, 76, 18, 6), tone, shift=(-4, -4)) + toon(box_d(50, 174, 100, 22, 8), WOOD)
    plate = box(80, 178, 40, 12, 4, WOOD_LIT, 2)
    body = handles + bowl + shine + star + stem + base + plate
    save(f"pictures/tournament_reward/{name}", 200, 210, at(0, 4, body))


def coins():
    def coin(x, y):
        rim = oval(x, y + 10, 46, 16, dark(GOLD, 0.25), 4)
        face = oval(x, y, 46, 16, GOLD, 4) + oval(x, y, 32, 10, "none", 3, ink=dark(GOLD, 0.3))
        return rim + face

    stack = "".join(coin(70, 150 - 20 * i) for i in range(4)) + "".join(coin(140, 160 - 20 * i) for i in range(3))
    top = oval(108, 58, 50, 50, GOLD, 5) + oval(108, 58, 38, 38, "none", 4, ink=dark(GOLD, 0.3))
    letter = text(108, 78, "P", 58, WHITE, 10)
    sparkle = path(star_d(170, 40, 14, 4, 4), WHITE, 3) + path(star_d(40, 70, 10, 3, 4), WHITE, 3)
    save("pictures/tournament_reward/reward_coins", 200, 190, stack + top + letter + sparkle)


def ribbon():
    tails = both(path("M10 34H58V92L40 78L22 94L30 62Z", dark(RED, 0.15), 4), 150)
    band = toon("M40 20Q150 2 260 20V76Q150 58 40 76Z", RED, shift=(0, -8))
    folds = both(path("M40 76L58 92V62Z", dark(RED, 0.45), 3), 150)
    save("pictures/tournament_reward/reward_ribbon", 300, 100, tails + folds + band)


if __name__ == "__main__":
    cup("reward_cup_gold", GOLD, GOLD_LIT)
    cup("reward_cup_silver", "#A9C8E8", "#EAF4FF")
    cup("reward_cup_bronze", "#E0955A", "#FFD0A8")
    coins()
    ribbon()
