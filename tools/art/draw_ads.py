#!/usr/bin/env python3
"""Draws the ads for invented titles, and the parts of the panels that show them."""
from ink import *
from things import cloud, pencil, racket, rays, shuttle, smile, sparkle, star, stationery_net

# Every mascot fits a square of 160 round the origin.


def speed_lines(x, y):
    return line(f"M{x} {y}h-26M{x - 6} {y + 16}h-34M{x} {y + 32}h-22", WHITE, 5)


def eraser_hero():
    body = (
        toon(box_d(-40, -66, 80, 90, 16), WHITE, 4, (-9, 0), "#DDE3EE")
        + toon(box_d(-44, -4, 88, 70, 5), BLUE, 4, (-10, 0))
        + path("M-42 36L42 16V34L-42 54Z", WHITE)
        + box(-42, -58, 84, 13, 3, RED, 3.5)
        + at(-2, -29, smile(), 1.25)
    )
    return speed_lines(-52, -8) + at(4, 0, body, turn=12) + star(62, -54, 16)


def pencil_hero():
    runner = at(0, 0, pencil(GREEN, 76, 2), 2.05) + at(0, 14, smile(), 1.05)
    return speed_lines(-40, -22) + at(8, 0, runner, turn=28) + star(58, 42, 15)


def plane_hero():
    return (
        line("M-76 66Q-70 40-44 40", WHITE, 5, stroke_dasharray="1 11")
        + path("M76-52L-22 22L-18 62Z", "#B4C4DA", 4)
        + path("M76-52L-76-8L-22 22Z", WHITE, 4)
        + path("M76-52L-4 30L44 56Z", "#EDF3FB", 4)
        + at(-14, -7, smile(), 0.8, -14)
        + at(37, 22, path("M0 9C-16-2-8-14 0-5C8-14 16-2 0 9Z", RED), 1.1)
    )


def milk_hero():
    carton = (
        box(-32, -74, 64, 16, 3, WHITE, 4)
        + path("M-32-58H32L44-30H-44Z", BLUE, 4)
        + toon(box_d(-44, -30, 88, 100, 4), WHITE, 4, (-10, 0), "#DDE3EE")
        + path("M-42 38Q-21 24 0 38T42 38V68H-42Z", BLUE)
        + at(-2, 0, smile(), 1.3)
    )
    ball = toon(round_d(0, 0, 27), RED) + circle(-8, -8, 4, INK) + circle(5, -11, 4, INK) + circle(1, 3, 4, INK)
    return at(16, -2, carton, turn=10) + at(-48, 46, ball)


def riceball_hero():
    rice = "M-20-56Q0-82 20-56L68 26Q82 62 44 62H-44Q-82 62-68 26Z"
    belt = box(-80, 28, 160, 20, 0, "#24443A") + box(-20, 28, 40, 40, 0, "#24443A")
    brows = both(line("M7-22L21-28", INK, 4))
    return oval(0, -70, 14, 9, RED, 3.5) + toon(rice, WHITE, 4, (-9, -3), "#E6E1D6", belt) + brows + at(0, -8, smile(), 1.35)


def penguin_hero():
    navy = "#35507F"
    return at(
        0,
        0,
        both(oval(24, 66, 19, 9, ORANGE_LIT, 3.5) + at(58, 6, oval(0, 0, 12, 30, navy, 4), turn=-52))
        + toon(round_d(0, 0, 52, 66), navy)
        + path("M0-30C-14-52-42-38-38-8C-46 30-28 60 0 60C28 60 46 30 38-8C42-38 14-52 0-30Z", WHITE)
        + both(oval(17, -20, 4, 5.5, INK) + oval(28, -8, 6, 4, PINK))
        + path("M-10-13Q0-19 10-13L0-2Z", ORANGE_LIT, 3)
        + tube("M-42 8Q0 24 42 8M24 16L30 38", RED, 10, 3),
        turn=-10,
    )


def friends_hero():
    bubble = "M-34-60H30Q72-60 72-20V-4Q72 34 30 34H-8L-42 62L-36 34Q-72 30-72-4V-20Q-72-60-34-60Z"
    plus = circle(0, 0, 25, ORANGE, 4) + line("M-12 0H12M0-12V12", WHITE, 7)
    return toon(bubble, WHITE, 4, (-6, -8), "#DDEBDD") + at(0, -20, smile(), 1.7) + at(50, 42, plus)


def quillet_hero():
    patches = around(5, path(polygon_d(polar(0, -62, 23, 180 + 72 * i) for i in range(5)), "#3B4660"))
    return toon(round_d(0, 0, 64), WHITE, 4, (-8, -8), "#D5E2F2", patches) + at(0, -4, smile(), 1.4)


def yarvik_hero():
    seam = line("M38-52Q72 0 38 52", RED, 3, transform="translate(-6 0)")
    stitches = line("M34-32l12-5M41-12l13-2M41 12l13 2M34 32l12 5", RED, 3)
    cap = toon("M-58-26A60 54 0 0 1 58-26Z", BLUE) + box(-20, -34, 98, 13, 6, dark(BLUE), 4)
    return at(0, 6, toon(round_d(0, 0, 62), WHITE, 4, (-8, -8), "#E6E1D6", both(seam + stitches)) + cap + at(0, 6, smile(), 1.2))


def gromble_hero():
    pips = both(circle(36, -36, 10, RED) + circle(36, 38, 10, RED))
    return at(0, 0, toon(box_d(-60, -60, 120, 120, 24), WHITE, 4, (-8, -8), "#E3DAF2") + pips + at(0, -4, smile(), 1.35), turn=-12)


def bakery_hero():
    fur = "#FFE2B8"
    hat = path("M-24-42V-54A15 15 0 0 1-16-80A18 18 0 0 1 16-80A15 15 0 0 1 24-54V-42Z", WHITE, 4)
    loaf = toon(round_d(0, 0, 50, 21), "#E39A45", 4, (0, -6)) + line("M-24-9l8 12M-4-11l8 12M16-9l8 12", "#FFF0CF", 4)
    return at(
        0,
        6,
        both(path("M24-38L60-58L60-8Z", fur, 4) + path("M40-34L53-42V-22Z", PINK))
        + toon(round_d(0, -2, 62, 46), fur, shade="#F2C48A")
        + at(0, 4, hat)
        + at(0, -6, smile(), 1.5)
        + both(line("M46-4L74-10M46 6L74 9", INK, 3))
        + at(0, 50, loaf)
        + both(circle(44, 42, 12, fur, 4)),
    )


def pudding_hero():
    body = "M-36-36Q0-48 36-36L56 48Q0 68-56 48Z"
    caramel = path("M-60-60H60V-16Q44-4 30-16Q16 0 0-14Q-16-2-28-16Q-44-6-60-18Z", "#9A5320")
    return (
        oval(0, 54, 76, 19, WHITE, 4)
        + toon(body, "#FFE17A", 4, (-10, 0), "#F5BC45", caramel)
        + line("M-38 8L-44 36", WHITE, 5)
        + line("M2-62Q6-76 18-76", INK, 3.5)
        + toon(round_d(0, -52, 13), RED, 3.5, (-3, -3))
        + at(0, 18, smile(), 1.35)
    )


def rocket_hero():
    hull = "M0-84Q44-44 30 38H-30Q-44-44 0-84Z"
    return at(
        0,
        0,
        path("M-20 38Q-22 70 0 92Q22 70 20 38Z", ORANGE_LIT, 3.5)
        + path("M-10 40Q-10 58 0 70Q10 58 10 40Z", YELLOW)
        + both(path("M30-2Q58 14 54 54L28 36Z", RED, 4))
        + toon(hull, WHITE, 4, (-9, 0), "#D5E2F2", box(-50, -90, 100, 42, 0, RED))
        + circle(0, -10, 23, SKY, 4)
        + at(0, -13, smile(), 0.75),
        turn=35,
    )


# key: mascot, colour, the title in two lines, slogan, pictures
CARD, ICON, NETWORK = {"card"}, {"icon"}, {"card", "icon", "banner", "hero"}
TITLES = {
    "eraser": (eraser_hero, "#FF8A3C", ("けしピン", "大戦"), "はじいて おとせ！", CARD | ICON),
    "pencil": (pencil_hero, "#E08A4E", ("えんぴつ", "ダービー"), "ころがして かけぬけろ！", CARD | ICON),
    "plane": (plane_hero, "#3FA9F5", ("かみひこうき", "便"), "風にのせて とどけよう", CARD | ICON),
    "milk": (milk_hero, "#9B6BE0", ("ぎゅうにゅう", "ボウル"), "めざせ ストライク！", CARD | ICON),
    "riceball": (riceball_hero, "#F0566A", ("おにぎり", "ずもう"), "はっけよい のこった！", CARD | ICON),
    "penguin": (penguin_hero, "#38C2E0", ("ペンギン", "すべり"), "ピタッと 止まれるかな？", CARD | ICON),
    "friends": (friends_hero, GREEN, ("友だち追加で", "1000P"), "やすみじかん工房 公式", CARD),
    "quillet": (quillet_hero, GREEN, None, None, ICON),
    "yarvik": (yarvik_hero, ORANGE_LIT, None, None, ICON),
    "gromble": (gromble_hero, "#B565D8", ("Gromble", "× Brisken"), "コラボすごろく 登場！", CARD),
    "bakery": (bakery_hero, "#F58FA8", ("ねこねこ", "ベーカリー"), "焼きたて めしあがれ！", NETWORK),
    "pudding": (pudding_hero, "#35BFAE", ("ぷるぷる", "プリンタワー"), "どこまで 積めるかな？", NETWORK),
    "rocket": (rocket_hero, "#4A45A8", ("ほしぞら", "ロケット"), "宇宙のはてへ とびだせ！", NETWORK),
}


def ground(width, height, radius, colour, x, y, extra=""):
    """The title's colour, with rays from (x, y)."""
    outline = box(0, 0, width, height, radius, WHITE)
    sky = box(0, 0, width, height, 0, fade(light(colour, 0.3), colour))
    return inside(outline, sky + rays(x, y, 12, WHITE, 0.16) + extra)


def fitted(words, width, largest):
    return min(largest, width // sum(0.66 if ord(letter) < 0x300 else 1 for letter in words))


def card(hero, colour, name, slogan):
    scenery = (
        oval(120, 262, 250, 52, dark(colour), opacity=0.45)
        + sparkle(205, 38, 12)
        + sparkle(452, 26, 9)
        + sparkle(22, 170, 9)
    )
    lettering = "".join(
        text(342, y, words, fitted(words, 244, 60), fill, 11)
        for y, words, fill in ((88, name[0], WHITE), (152, name[1], YELLOW))
    )
    return (
        ground(480, 250, 14, colour, 112, 135, scenery)
        + at(112, 136, hero(), 1.15)
        + lettering
        + box(216, 180, 252, 44, 22, WHITE, 3.5)
        + text(342, 210, slogan, fitted(slogan, 238, 23))
        + box(2, 2, 476, 246, 13, "none", 4)
    )


def icon(hero, colour):
    return ground(120, 120, 28, colour, 60, 60) + at(60, 61, hero(), 0.6) + box(2, 2, 116, 116, 26, "none", 4)


def banner(hero, colour, name, slogan):
    return (
        ground(750, 90, 0, colour, 120, 45)
        + at(122, 46, hero(), 0.5)
        + text(365, 44, "".join(name), 34, WHITE, 8)
        + text(365, 77, slogan, 21, YELLOW, 6)
        + box(580, 19, 150, 52, 26, WHITE, 3.5)
        + text(655, 54, "あそぶ", 26)
        + at(6, 6, ad_mark())
        + box(0, 0, 750, 3, 0, INK)
    )


def ad_mark():
    return box(1, 1, 52, 24, 7, WHITE, 2, opacity=0.92) + text(27, 19, "広告", 17)


def recommend(words):
    bubble = "M24 3H176Q197 3 197 23Q197 43 176 43H110L100 53L90 43H24Q3 43 3 23Q3 3 24 3Z"
    return path(bubble, YELLOW, 4) + text(100, 32, words, fitted(words, 172, 25))


def rally():
    return (
        line("M140 120Q320-70 500 120", ORANGE_LIT, 6, stroke_dasharray="1 16")
        + at(320, 232, stationery_net(190))
        + at(98, 112, racket(BLUE), 0.85, 24)
        + at(542, 112, racket(RED), 0.85, -24)
        + at(390, 56, shuttle(face=True), 0.72, -68)
        + cloud(215, 120, 0.45, SKY)
        + sparkle(168, 36, 13, YELLOW, 2.5)
        + sparkle(462, 170, 10, YELLOW, 2.5)
    )


def soft_rays():
    wedges = "".join(polygon_d([(160, 160)] + [polar(160, 160, 165, a + 30 * i) for a in (0, 15)]) for i in range(12))
    return inside(path(wedges, WHITE), circle(160, 160, 160, glow("#FFFFFF70", "#FFFFFF30", "#FFFFFF00")))


def main():
    for key, (hero, colour, name, slogan, pictures) in TITLES.items():
        if "card" in pictures:
            save(f"pictures/ads/ad_card_{key}", 480, 250, card(hero, colour, name, slogan))
        if "icon" in pictures:
            save(f"pictures/ads/ad_icon_{key}", 120, 120, icon(hero, colour))
        if "banner" in pictures:
            save(f"pictures/ads/ad_banner_{key}", 750, 90, banner(hero, colour, name, slogan))
        if "hero" in pictures:
            save(f"pictures/ads/ad_hero_{key}", 300, 300, at(150, 150, hero(), 1.7))
    for number, words in enumerate(("おすすめ！", "いま大人気！", "あそんでみてね")):
        save(f"pictures/ads/text_recommend_{number}", 200, 56, recommend(words))

    stripes = line("".join(f"M{x} 40l26-44" for x in range(0, 600, 40)), WHITE, 12, opacity=0.22)
    bar = box(0, 0, 584, 36, 18, fade(YELLOW, ORANGE))
    save("pictures/ads/ad_rays", 320, 320, soft_rays())
    save("pictures/ads/ad_mark", 54, 26, ad_mark())
    save("pictures/ads/ad_loading_rally", 640, 260, rally())
    save("pictures/ads/ad_gauge_track", 604, 56, box(2, 2, 600, 52, 26, WHITE, 4) + box(10, 10, 584, 36, 18, "#E9DCC6"))
    save("pictures/ads/ad_gauge_bar", 584, 36, bar + inside(bar, stripes))
    save("pictures/ads/ad_toast", 96, 96, box(0, 0, 96, 96, 40, INK), slice="44 44 44 44")
    marquee()


def marquee():
    """The well that a scrolling line runs in, and its rim, whose ends fade the words in and out."""
    width, height, well = 700, 48, "#F3E4CA"
    edge = 0.075
    ends = "".join(
        tag("stop", offset=offset, stop_color=well, stop_opacity=opacity)
        for offset, opacity in ((0, 1), (0.035, 1), (edge, 0), (1 - edge, 0), (0.965, 1), (1, 1))
    )
    fading = defined("linearGradient", ends, x1=0, y1=0, x2=1, y2=0)
    shape = (2, 2, width - 4, height - 4, (height - 4) / 2)
    save("pictures/ads/ad_marquee_well", width, height, box(*shape, well))
    save("pictures/ads/ad_marquee_rim", width, height, box(*shape, fading, 3, "#E0CBA6"))


if __name__ == "__main__":
    main()
