#!/usr/bin/env python3
"""Draws the match's boards, digits, banners, call-outs and result, and the pictures about points."""
from things import *

# Lettering colours, top to bottom.
GOLD = ("#FFF7B0", YELLOW, "#FF9416")
FIRE = ("#FFE25A", ORANGE_LIT, ORANGE)
SNOW = (WHITE, WHITE, "#FFE9C2")
CHERRY = ("#FFB3BC", "#FF5F72", "#DC2742")
WATER = ("#D5F0FF", "#62BBFF", "#1F80DA")
LEAF = ("#D9F9C8", "#68D88C", "#25A055")
RAIN = ("#EEF1FF", "#AEB9EE", "#7580CC")
GRAPE = ("#F0E2FF", "#BE97F5", "#8653D6")

ADVANCE = dict.fromkeys("ァィゥェォッャュョっゃ", 0.8) | dict.fromkeys("0123456789PSV", 0.7) | {"！": 0.5, "ト": 0.85}


def letters(words, size, colours, bounce=1):
    """Fat, hopping letters on a white sticker, centred on the origin."""
    widths = [size * ADVANCE.get(letter, 1) for letter in words]
    lefts = [sum(widths[:i]) - sum(widths) / 2 for i in range(len(words))]

    def coat(fill, stroke, drop=0):
        style = dict(font_family=FONT, font_weight=900, font_size=size, text_anchor="middle")
        glyphs = "".join(
            at(
                left + width / 2,
                drop + bounce * size * (0.025 if i % 2 else -0.025),
                tag("text", letter, y=size * 0.37),
                turn=bounce * (2.5 if i % 2 else -2.5),
            )
            for i, (letter, left, width) in enumerate(zip(words, lefts, widths))
        )
        return group(glyphs, fill=fill, stroke=fill if stroke else None, stroke_width=stroke or None, **style)

    ink, rim, lip = size * 0.15 + 2, size * 0.26 + 6, size * 0.06
    return (
        blurred(coat(INK, rim, lip + 5), 3, opacity=0.35)
        + coat(WHITE, rim, lip)
        + coat(WHITE, rim)
        + coat(INK, ink, lip)
        + coat(INK, ink)
        + coat(fade(*colours, span=(-size * 0.4, size * 0.42)), 0)
    )


def ribbon(width, height, colour):
    """A band with folded, notched ends."""
    x, y = width / 2, height / 2
    end = toon(f"M{x - 70} {24 - y}H{x}L{x - 26} 18L{x} {y + 12}H{x - 70}Z", dark(colour, 0.12), 5, (0, -8))
    band = box_d(42 - x, -y, width - 84, height, 10)
    stitches = line(f"M{60 - x} {13 - y}H{x - 60}M{60 - x} {y - 13}H{x - 60}", WHITE, 3, stroke_dasharray="10 10")
    return both(end) + path(band, fade(light(colour, 0.25), colour), 5) + group(stitches, opacity=0.7)


def burst(rx, ry, colour, points=14):
    def outline(scale):
        corners = (polar(0, 0, (0.76 if i % 2 else 1 - i % 6 * 0.025) * scale, i * 180 / points) for i in range(2 * points))
        return polygon_d((x * rx, y * ry) for x, y in corners)

    return (
        path(outline(1), WHITE, 16, WHITE)
        + path(outline(1), fade(light(colour, 0.2), colour), 5)
        + path(outline(0.8), light(colour, 0.5))
    )


def sparkles(*places):
    return "".join(sparkle(x, y, r, YELLOW, 3) for x, y, r in places)


def drop(x, y, scale=1, turn=0):
    body = path("M0-22Q16 0 14 8A14 13 0 0 1-14 8Q-16 0 0-22Z", "#8FD4FF", 4) + oval(-5, 7, 3, 5, WHITE)
    return at(x, y, body, scale, turn)


def cross(r, colour=RED, w=20):
    d = f"M{-r} {-r}L{r} {r}M{r} {-r}L{-r} {r}"
    return line(d, WHITE, w + 16) + tube(d, colour, w) + at(-w / 6, -w / 6, line(d, light(colour), w / 5), 0.9)


def whistle():
    outline = "M-46-24H12A28 28 0 1 1-14-2H-46Z"
    blast = line("M-14-36L-20-52M2-38L4-56M18-36L28-50", WHITE, 13) + line("M-14-36L-20-52M2-38L4-56M18-36L28-50", INK, 5)
    return blast + path(outline, WHITE, 14, WHITE) + toon(outline, YELLOW, 4.5, (-4, -6)) + circle(13, 4, 9, ORANGE, 3.5)


def centred(folder, name, width, height, body, **data):
    save(f"pictures/{folder}/{name}", width, height, at(width / 2, height / 2, body), **data)


def digit(value, size, colours):
    baseline, w = size * 0.35, size * 0.11
    return (
        text(0, baseline + size * 0.04, str(value), size, INK, w)
        + text(0, baseline, str(value), size, fade(*colours), w)
    )


def flip_card(colour):
    """A leaf of a school's flip scoreboard."""
    return (
        box(-55, -50, 110, 107, 20, dark(colour, 0.45), 4)
        + box(-55, -56, 110, 104, 20, fade(light(colour, 0.2), colour), 4)
        + box(-47, -48, 94, 88, 14, "none", 3, light(colour, 0.55))
    )


def chip(words, size, colour):
    return (
        circle(0, 0, 54, WHITE, 4)
        + toon(round_d(0, 0, 46), colour, 0, (-3, -7))
        + line("M-32-20A38 38 0 0 1-8-37", WHITE, 5, opacity=0.6)
        + text(0, size * 0.36, words, size, WHITE, 8)
    )


def finger():
    """The fingertip is at the origin."""
    hand = (
        "M-15 8A15 15 0 0 1 15 8V44Q28 34 38 48Q52 42 59 57Q76 54 77 74V98Q76 122 62 134H2"
        "Q-12 122-40 84Q-46 68-32 66Q-22 68-15 80Z"
    )
    arrow = "M0-124L34-84H14V-56H-14V-84H-34Z"
    return (
        path(arrow, WHITE, 13, WHITE)
        + path(arrow, fade(*FIRE), 4)
        + circle(0, 0, 42, WHITE, opacity=0.35)
        + circle(0, 0, 32, "none", 6, WHITE)
        + path(hand, WHITE, 14, WHITE)
        + toon(hand, "#FFE3C8", 5, (-7, -4), "#F7BE9A")
        + line("M15 44V66M38 48V68M59 57V72", INK, 3.5)
        + box(-8, 0, 16, 17, 7, "#FFF4EA")
        + box(-6, 128, 76, 26, 9, BLUE, 5)
    )


def draw_hud():
    def put(*picture, **data):
        centred("match_hud", *picture, **data)

    for value in range(10):
        put(f"score_{value}", 140, 180, digit(value, 180, SNOW))
        put(f"score_small_{value}", 82, 104, digit(value, 104, SNOW))
    for value in range(4):
        put(f"point_{value}", 28, 36, digit(value, 34, GOLD))
    put("flip_card_near", 116, 120, flip_card(BLUE), slice="28 28 28 34")
    put("flip_card_far", 116, 120, flip_card(RED), slice="28 28 28 34")
    put("flip_ring", 28, 60, oval(0, 17, 10, 9, INK) + tube("M0-20V16", STEEL, 9, 3.5) + line("M-1-18V4", WHITE, 3))
    put("score_dash", 48, 28, box(-19, -8, 38, 16, 8, WHITE, 4))
    put("score_versus", 150, 110, letters("VS", 62, GOLD))

    put("you", 116, 116, chip("YOU", 33, BLUE))
    put("cpu", 116, 116, chip("CPU", 33, RED))
    put("rival", 116, 116, chip("VS", 48, RED))
    put("1p", 116, 116, chip("1P", 50, BLUE))
    put("2p", 116, 116, chip("2P", 50, RED))
    ring = round_d(0, 0, 38)
    put("tex_set_circle", 116, 116, path(ring, "#24493F", 36, WHITE) + tube(ring, BLUE, 20) + line("M-33-19A38 38 0 0 1-8-37", WHITE, 5))
    put("tex_set_cross", 116, 116, cross(32))
    slots = "".join(
        at(144.5 * (i - 1), 0, box(-66, -64, 132, 128, 18, "#24493F", 3, "#A9CFC2", stroke_dasharray="12 8"))
        + text(144.5 * (i - 1), 22, str(i + 1), 62, "#4F8272")
        for i in range(3)
    )
    put("set_slots", 434, 136, slots)
    put("set_band", 48, 136, box(-22, -68, 44, 136, 16, BOARD), slice="20 20 20 20")
    put("game_slot", 52, 52, circle(0, 0, 23, PAPER, 3) + star(0, 1, 19, w=2.5))
    put("game_cross", 52, 52, at(0, 0, cross(30), 0.5))

    put("balloon", 76, 76, box(-35, -35, 70, 70, 30, WHITE, 5), slice="36 36 36 36")
    # It covers the body's outline, whose middle is 12 units below its top.
    put("balloon_tail", 48, 48, path("M-17-17H17V-12L-6 18L-17-12Z", WHITE) + line("M17-12L-6 18L-17-12", INK, 5))
    put("toss_finger", 180, 320, finger())


def draw_banners():
    def put(*picture):
        centred("match_banners", *picture, scale=1.5)

    for game, (words, size, colour) in enumerate([("第1ゲーム", 66, BLUE), ("第2ゲーム", 66, GREEN), ("ファイナルゲーム", 58, PURPLE)]):
        put(f"banner_game_{game}", 640, 150, ribbon(620, 108, colour) + letters(words, size, SNOW, 0.5))

    speed = line("M-330-40H-270M-310 2H-250M-335 44H-280", WHITE, 12)
    flying = at(282, -50, shuttle(5, face=True), 0.7, -125)
    put("banner_start", 700, 220, speed + letters("スタート！", 118, FIRE) + flying + sparkles((300, 64, 18), (-236, -80, 15)))

    crossed = both(at(46, -96, racket(BLUE, 6), 0.52, 42))
    glitter = sparkles((-290, -62, 20), (286, -70, 16), (-150, -92, 12), (160, -96, 13))
    put("banner_game_point", 730, 290, crossed + at(0, 20, ribbon(716, 124, BLUE) + letters("ゲームポイント", 84, SNOW)) + glitter)
    crowned = at(0, -80, crown(), 1.5)
    put("banner_match_point", 730, 290, crowned + at(0, 20, ribbon(716, 124, RED) + letters("マッチポイント", 86, GOLD)) + glitter)
    put("banner_finish", 730, 330, burst(300, 152, YELLOW) + letters("ゲームセット！", 104, FIRE) + at(-250, -96, whistle(), 1, -14))

    gloom = cloud(0, -92, 1.15, "#A9B2D6", 5) + "".join(drop(x, y, 0.8) for x, y in [(-150, -74), (140, -84), (200, -54), (-214, -48)])
    put("banner_lose", 700, 330, gloom + at(0, 44, letters("まけちゃった…", 92, RAIN, 1.5), turn=3))
    put("banner_battle", 720, 340, burst(310, 158, RED) + letters("試合開始！", 126, GOLD))
    put("banner_racket_near", 130, 230, at(0, -46, racket(BLUE, 5)))
    put("banner_racket_far", 130, 230, at(0, -46, racket(RED, 5)))

    ticks = "".join(f"M{x}-88v{22 if x % 100 == 0 else 12}M{x} 88v-{22 if x % 100 == 0 else 12}" for x in range(-500, 501, 20))
    band = box(-520, -98, 1040, 196, 0, WHITE) + box(-520, -89, 1040, 178, 0, fade("#FFC24A", ORANGE), 5)
    props = at(-296, 0, shuttle(5, face=True), 0.85, -24) + at(296, 0, shuttle(5, BLUE, True), 0.85, 24)
    put("area_band", 1000, 200, band + line(ticks, INK, 3, opacity=0.55) + props)


def draw_calls():
    def put(*picture, **data):
        centred("match_calls", *picture, **({"scale": 1.5} | data))

    net = at(0, -66, stationery_net(200), 0.8)
    tumbling = at(-150, -92, shuttle(5), 0.62, 140)
    blown = at(-190, -88, whistle(), 0.9, -14)
    calls = [
        ("net", "ネット", 124, WATER, YELLOW, net),
        ("out", "アウト！", 124, CHERRY, YELLOW, blown),
        ("deuce", "デュース", 116, LEAF, YELLOW, sparkles((-210, -88, 22), (214, 84, 18))),
        ("match_point", "マッチポイント", 82, GOLD, RED, at(0, -92, crown(), 1.2)),
        ("serve_miss", "サーブミス", 100, RAIN, SKY, tumbling + drop(170, -86, 1.2, 20)),
        ("fault", "フォルト", 116, CHERRY, ORANGE_LIT, blown),
        ("double_fault", "ダブルフォルト", 82, GRAPE, ORANGE_LIT, blown + at(190, -88, whistle(), 0.9, 14)),
        ("let", "レット", 124, LEAF, SKY, at(-160, -86, shuttle(5, face=True), 0.62, -24)),
    ]
    for name, words, size, colours, ground, ornament in calls:
        put(f"call_{name}", 640, 320, burst(280, 146, ground, 12) + ornament + letters(words, size, colours))

    stripes = path("".join(f"M{x}-26h40l-40 52h-40Z" for x in range(-640, 680, 80)), INK)
    put("boss_tape", 1200, 60, box(-620, -26, 1240, 52, 0, YELLOW, 6) + stripes, scale=1)
    put("boss_band", 32, 320, box(-20, -160, 40, 320, 0, fade("#5A0C1C", "#C81E3C", "#5A0C1C")), scale=1)
    eyes = both(path("M8-6L40-20Q42 8 22 8Q10 8 8-6Z", YELLOW, 4) + circle(22, -2, 4, INK))
    horns = both(toon("M22-44Q48-52 52-82Q74-52 50-22Z", PAPER, 5, (-4, -3)))
    grin = path("M-28 22Q0 34 28 22Q20 46 0 46T-28 22Z", INK) + both(path("M10 28L16 40L22 25Z", WHITE))
    put("boss_face", 160, 180, at(0, 14, horns + toon(round_d(0, 0, 62, 58), PURPLE, 6, (-6, -8)) + eyes + grin))
    put("boss_text", 640, 150, letters("ボス登場！", 104, GOLD))
    put("boss_warning", 360, 70, text(0, 19, "WARNING", 52, WHITE, 10, letter_spacing=6))


def laurel():
    """The left half of a wreath."""
    leaf = toon("M0 0Q-15-20 0-42Q15-20 0 0Z", YELLOW, 3, (-4, 0), "#F5A800")
    places = [(24, 76, -62), (0, 54, -40), (-14, 24, -16), (-16, -8, 4)]
    leaves = "".join(at(x, y, leaf, 0.9, turn - 36) + at(x, y, leaf, 0.9, turn + 36) for x, y, turn in places)
    return tube("M46 86Q-34 54-12-36", "#F5A800", 4, 3) + leaves + at(-12, -34, leaf, 1, 16)


def draw_result():
    def put(*picture):
        centred("match_result", *picture)

    put("result_title", 600, 160, ribbon(580, 112, ORANGE) + letters("けっか発表", 76, SNOW))
    put("result_reached", 300, 60, text(0, 16, "到達エリア", 44, WHITE))
    put("result_laurel", 140, 200, laurel())
    for value in range(10):
        put(f"area_number_0{value}", 112, 150, digit(value, 140, GOLD))
    record = burst(84, 84, RED, 13) + text(0, -14, "NEW", 24, WHITE, 7) + text(0, 28, "新記録", 40, YELLOW, 10)
    put("result_record", 200, 200, at(0, 0, record, turn=12))

    glitter = sparkles((-170, -96, 20), (176, -104, 16), (-104, -140, 11), (110, -146, 12))
    put("win", 440, 340, at(0, -108, crown(), 1.5) + at(0, 30, letters("勝ち！", 150, GOLD)) + glitter)
    tears = "".join(drop(x, y) for x, y in [(-130, -84), (126, -94), (176, -62)])
    put("lose", 500, 340, cloud(0, -104, 1, "#A9B2D6", 5) + tears + at(0, 36, letters("負け…", 144, RAIN, 1.5), turn=3))
    put("1P_result", 320, 220, at(-36, 0, letters("1P", 136, WATER)) + at(112, 36, letters("の", 60, SNOW)))
    put("2P_result", 320, 220, at(-36, 0, letters("2P", 136, CHERRY)) + at(112, 36, letters("の", 60, SNOW)))


def coin_heap():
    places = [(-84, 36), (84, 36), (-30, 42), (30, 42), (-58, -2), (58, -2), (0, 0), (-28, -42), (28, -42)]
    return "".join(at(x, y, coin(), 1.2, (i * 37) % 50 - 25) for i, (x, y) in enumerate(reversed(places)))


def draw_points():
    def put(*picture):
        centred("points", *picture)

    disc = circle(0, -12, 56, WHITE) + circle(0, -10, 50, dark(GREEN, 0.3)) + circle(0, -15, 48, fade(light(GREEN), GREEN))
    label = box(-92, 26, 184, 42, 21, ORANGE, 4, WHITE) + text(0, 56, "ポイントGET!", 25, WHITE, 6)
    put("pointget_2", 192, 144, disc + at(0, -18, coin(), 1.15) + label + sparkle(44, -52, 14, WHITE, 3))
    put("points_heap", 340, 190, coin_heap() + sparkles((-134, -30, 20), (130, -46, 16), (-76, -70, 11), (148, 20, 10)))
    # The board lifts it off the dialog, whose buttons are orange too.
    board = box(-346, -132, 692, 244, 30, WOOD, 5) + box(-332, -118, 664, 216, 20, BOARD, 3)
    put("points_ribbon", 700, 280, board + ribbon(640, 124, ORANGE) + at(-222, 0, coin(), 1.7) + at(0, -76, letters("ポイントゲット！", 38, LEAF)))
    centred("navigator", "gloom_cloud", 90, 90, blurred(circle(0, 0, 28, WHITE), 7))


if __name__ == "__main__":
    draw_hud()
    draw_banners()
    draw_calls()
    draw_result()
    draw_points()
