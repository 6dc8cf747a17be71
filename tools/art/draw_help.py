#!/usr/bin/env python3
"""Draws the help pages in both languages. A page is a function of `say`, which picks one of two wordings."""
from children import HINATA, SOTA, face_only
from draw_icons import ICONS
from things import *

PAGE, PANEL = (670, 1000), (620, 760)
SERVICE_LINE = 0.74  # Deeper than on the real desk, so that the service court shows above the net.
SKIN, FLOOR = "#FFE3C8", fade("#FFF1CC", "#FFDFA6")


def sheet(size, title):
    width, height = size
    return (
        box(4, 4, width - 8, height - 8, 34, PAPER, 8, WHITE)
        + box(34, 26, width - 68, 92, 18, fade(WOOD_LIT, WOOD), 4)
        + box(46, 38, width - 92, 68, 9, fade("#3F7866", BOARD), 3)
        + text(width / 2, 87, title, 42, WHITE)
    )


def lines(x, y, words, size=28, anchor="start"):
    return "".join(
        text(x, y + i * size * 1.4, row, size, anchor=anchor, weight=700) for i, row in enumerate(words.split("\n"))
    )


def badge(x, y, number, colour=ORANGE):
    return circle(x, y, 22, colour, 3.5) + text(x, y + 10.5, str(number), 29, WHITE)


def steps(y, *texts, pitch=56):
    return "".join(
        badge(58, y + pitch * i - 10, i + 1) + lines(94, y + pitch * i, words) for i, words in enumerate(texts)
    )


def tip(size, child, mood, words):
    """A navigator's remark along the foot of the page."""
    width, height = size
    top = height - 150
    balloon = f"M176 {top}H{width - 50}q20 0 20 20v76q0 20-20 20H176q-20 0-20-20v-20l-18-14l18-10v-32q0-20 20-20Z"
    return (
        path(balloon, WHITE, 3.5)
        + at(80, top + 62, face_only(child, mood), 0.35)
        + lines((width + 126) / 2, top + 49, words, 26, "middle")
    )


def label(x, y, words, colour=ORANGE, size=28):
    return text(x, y, words, size + 3, dark(colour, 0.15), 10, WHITE)


def frame(x, y, width, height, body, fill=FLOOR):
    plate = box(x, y, width, height, 20, fill)
    return plate + inside(plate, at(x, y, body)) + box(x, y, width, height, 20, "none", 3.5)


def arrow(start, via, end, colour=ORANGE, w=11):
    d = "M{} {}Q{} {} {} {}".format(*start, *via, *end)
    turn = math.degrees(math.atan2(end[0] - via[0], via[1] - end[1]))

    def coat(paint, grow):
        return line(d, paint, w + grow) + at(
            *end, path(f"M0 {-w * 1.6:g}L{w * 1.3:g} 3H{-w * 1.3:g}Z", paint, 2 + grow, paint), turn=turn
        )

    return coat(WHITE, 7) + coat(colour, 0)


def flight(d, colour=ORANGE):
    return line(d, WHITE, 12, stroke_dasharray="1 15") + line(d, colour, 7.5, stroke_dasharray="1 15")


def finger(x, y, scale=1):
    """Its tip touches (x, y)."""
    outline = "M-11 6a11 11 0 0 1 22 0V40Q22 32 30 44Q42 38 48 51Q62 48 64 64Q68 98 52 118H2Q-14 100-32 72Q-38 58-26 56Q-18 58-11 70Z"
    hand = (
        toon(outline, SKIN, 4, (-6, -3), "#F8C3A7")
        + line("M11 40V58M30 44V60M48 51V64", INK, 3)
        + box(-6, 1, 12, 13, 5, WHITE, opacity=0.7)
        + box(-4, 112, 62, 22, 6, BLUE, 4)
    )
    return at(
        x,
        y,
        circle(0, 0, 30, "none", 4, WHITE, opacity=0.8)
        + circle(0, 0, 19, WHITE, opacity=0.6)
        + at(0, 0, hand, turn=-24),
        scale,
    )


def spot(across, along):
    """A place on the court as seen by the near player: -1 to 1 across, 0 (near end) to 1 (far end) along."""
    depth = 1 / (1 + 0.6 * along)
    return 305 + across * 240 * depth, 440 - (1 - depth) * 1010


def patch(left, right, near, far):
    return polygon_d([spot(left, near), spot(right, near), spot(right, far), spot(left, far)])


def court(marks=""):
    """Fills a frame of 610 x 500; `marks` are painted on the desk."""
    top = patch(-1.17, 1.17, -0.025, 1.13)
    chalk = (
        patch(-1, 1, 0, 1) + patch(-1, 1, 1 - SERVICE_LINE, SERVICE_LINE) + patch(0, 0, 1 - SERVICE_LINE, SERVICE_LINE)
    )
    return (
        at(0, 16, path(top, WOOD_SHADE, 4))
        + path(top, fade(WOOD_LIT, "#E5B070"), 4)
        + marks
        + line(chalk, WHITE, 5)
        + at(*spot(0, 0.5), stationery_net(730), 0.55)
    )


def landing(x, y, colour=RED):
    return oval(x, y, 30, 14, WHITE, 5, colour, fill_opacity=0.5) + oval(x, y, 10, 5, colour)


def moving(say):
    picture = (
        court()
        + at(300, 62, racket(RED, 5), 0.45, 120)
        + at(150, 300, racket(BLUE), 0.75, -14, opacity=0.35)
        + arrow((190, 392), (270, 430), (356, 392))
        + at(420, 290, racket(BLUE), 0.8, 8)
        + finger(404, 388, 0.85)
        + badge(130, 400, 1)
        + badge(270, 366, 2)
        + flight("M330 66Q410 40 440 170")
        + at(446, 210, shuttle(5), 0.5, -10)
    )
    return (
        sheet(PAGE, say("ラケットを動かそう", "Move your racket"))
        + frame(30, 138, 610, 500, picture)
        + steps(
            698,
            say("画面を*タッチ*するとラケットが来るよ", "*Touch*: the racket jumps to you."),
            say("そのまま指を*スライド*して動かそう", "*Slide* your finger to move it."),
            pitch=62,
        )
        + text(335, 816, say("手前が きみのコート！", "The near half is yours!"), 28, BLUE)
        + tip(
            PAGE,
            HINATA,
            "joy",
            say("つくえの上でバドミントン！\n指1本であそべるよ", "It's badminton on a desk.\nOne finger is all you need!"),
        )
    )


def serving(say):
    picture = (
        court(path(patch(-1, 0, 0.5, SERVICE_LINE), RED, opacity=0.6))
        + flight("M384 262Q320 0 232 138")
        + landing(222, 148, WHITE)
        + label(160, 112, say("ここへ！", "Aim here!"), RED)
        + at(400, 372, racket(BLUE), 0.66)
        + at(390, 290, shuttle(5), 0.5, 160)
        + finger(402, 450, 0.6)
        + arrow((310, 340), (310, 380), (310, 424))
        + badge(264, 380, 1)
        + arrow((480, 440), (480, 380), (464, 300))
        + badge(526, 376, 2)
    )
    return (
        sheet(PAGE, say("サーブを打とう", "How to serve"))
        + frame(30, 138, 610, 500, picture)
        + steps(
            692,
            say("ラケットを手前に*引いて*…", "*Pull* the racket back..."),
            say("シャトルに向かって*前へスライド*！", "*Slide forward* through the shuttle!"),
            say("ななめ前の*赤く光るコート*に入れよう", "Land it in the *red box* past the net."),
        )
        + tip(
            PAGE,
            SOTA,
            "wink",
            say("大きく引くとシャトルが止まるぞ\nゆっくり当ててもOK！", "Pull far back to fix the shuttle.\nA slow swing works too!"),
        )
    )


def returning(say):
    picture = (
        court()
        + landing(196, 92, BLUE)
        + landing(414, 92, GREEN)
        + flight("M290 262Q230 20 200 84", BLUE)
        + flight("M320 262Q380 20 410 84", GREEN)
        + arrow((246, 440), (226, 390), (186, 340), BLUE)
        + arrow((364, 440), (384, 390), (424, 340), GREEN)
        + label(136, 410, say("左へ", "Left"), BLUE)
        + label(480, 410, say("右へ", "Right"), GREEN)
        + path(star_d(305, 300, 72, 46, 10), YELLOW, 4, WHITE)
        + at(305, 326, racket(BLUE), 0.78)
        + at(305, 284, shuttle(5), 0.5)
        + finger(305, 428, 0.6)
    )
    return (
        sheet(PAGE, say("打ち返そう", "Hit it back"))
        + frame(30, 138, 610, 500, picture)
        + steps(
            692,
            say("シャトルが来る所へ先回り", "Get behind the falling shuttle."),
            say("タイミングよく*前へスイング*！", "*Swing forward* as it arrives!"),
            say("*ななめ*に振ると左右をねらえるよ", "Swing *at an angle* to aim."),
        )
        + tip(
            PAGE,
            HINATA,
            "wink",
            say("ラケットの*まんなか*で当てると\nミスしにくいよ", "Hit with the *middle* of the racket\nand you will miss less."),
        )
    )


def shot(name, colour, start_y, d, end_x, fast):
    """Seen from the side, in a frame of 272 x 270."""
    swing = line("M8 -14h22M2 0h24M8 14h22", colour, 5) if fast else ""
    return (
        box(0, 226, 272, 50, 0, fade(WOOD_LIT, WOOD), 3.5)
        + line("M0 168H272", STEEL, 2.5, stroke_dasharray="6 8")
        + box(143, 168, 12, 58, 3, SKY, 3)
        + flight(d, colour)
        + at(end_x, 226, landing(0, 0, colour), 0.6)
        + at(0, start_y, swing)
        + at(48, start_y, group(racket(BLUE, 7), transform="scale(0.7 1)"), 0.4, 18 if start_y < 168 else 50)
        + at(76, start_y - 4, shuttle(7), 0.32, 80)
        + box(0, 0, 272, 52, 0, colour)
        + text(136, 37, name, 30, WHITE, 7, dark(colour, 0.5))
    )


def shots(say):
    cells = (
        shot(say("ノーマル", "Normal"), GREEN, 122, "M98 112Q190 60 226 218", 228, False),
        shot(say("スマッシュ", "Smash"), RED, 112, "M98 114L226 220", 232, True),
        shot(say("ドロップ", "Drop"), BLUE, 192, "M96 180Q156 90 186 218", 188, False),
        shot(say("ハイクリア", "High clear"), PURPLE, 192, "M92 172Q216-56 246 218", 246, True),
    )

    def side(y, words):
        return box(22, y, 50, 270, 16, BOARD) + say(
            "".join(text(47, y + 69 + 31 * i, letter, 28, WHITE) for i, letter in enumerate(words)),
            at(56, y + 135, text(0, 0, words, 27, WHITE), turn=-90),
        )

    return (
        sheet(PAGE, say("4つのショット", "The four shots"))
        + arrow((122, 214), (122, 204), (122, 192), GREEN, 9)
        + text(240, 208, say("ゆっくり振る", "Slow swing"), 29)
        + arrow((414, 216), (414, 200), (414, 168), RED, 14)
        + line("M388 190V216M440 190V216", RED, 4)
        + text(540, 208, say("速く振る", "Fast swing"), 29)
        + side(240, say("ネットより上", "Above the net"))
        + side(530, say("ネットより下", "Below the net"))
        + "".join(
            frame(82 + 286 * (i % 2), 240 + 290 * (i // 2), 272, 270, cell, fade("#E4F5FF", WHITE))
            for i, cell in enumerate(cells)
        )
        + tip(
            PAGE,
            SOTA,
            "joy",
            say("シャトルの*高さ*と振る*速さ*で\nショットが変わるぞ！", "The shuttle's *height* and your\n*speed* decide the shot!"),
        )
    )


def scoring(say):
    def cross(x, y):
        return line(f"M{x - 14} {y - 14}l28 28m0-28l-28 28", WHITE, 16) + line(
            f"M{x - 14} {y - 14}l28 28m0-28l-28 28", RED, 9
        )

    picture = (
        court(path(patch(-1, 1, 0.5, 1), GREEN, opacity=0.35))
        + flight("M300 350Q290 10 262 70", GREEN)
        + landing(250, 104, GREEN)
        + at(248, 80, shuttle(6), 0.42, 14)
        + label(384, 96, say("イン！ +1", "IN! +1"), GREEN, 32)
        + flight("M330 356Q470 40 540 130", RED)
        + cross(548, 150)
        + label(540, 206, say("アウト", "OUT"), RED)
        + flight("M276 356Q230 230 190 194", RED)
        + cross(180, 180)
        + label(160, 254, say("ネット", "NET"), RED)
        + at(305, 376, racket(BLUE), 0.66)
    )
    return (
        sheet(PAGE, say("点を取ろう", "Scoring"))
        + frame(30, 138, 610, 500, picture)
        + circle(58, 682, 16, "none", 8, GREEN)
        + lines(94, 692, say("相手のコートに落とせば*1点*！", "Land it in their court: *1 point*!"))
        + cross(58, 738)
        + lines(94, 748, say("アウトやネットは相手の点", "Out or in the net: their point."))
        + at(58, 795, crown(), 0.52)
        + lines(94, 804, say("先に決められた点を取れば勝ち", "First to the target score wins."))
        + tip(
            PAGE,
            HINATA,
            "open",
            say("対戦には*デュース*があるよ\nあと1点どうしなら2点差で勝ち！", "Versus games have *deuce*:\nget two points ahead!"),
        )
    )


def tile(x, y, colour, picture, size=84):
    return (
        box(x, y + 5, size, size, 20, dark(colour))
        + box(x, y, size, size, 20, fade(light(colour, 0.25), colour))
        + at(x + size * 0.12, y + size * 0.12, picture, size * 0.76 / 64)
    )


def card(y, width, height, colour, icon, name, words):
    return (
        box(28, y, width - 56, height, 20, WHITE, 3, "#F0DDB8")
        + tile(40, y + height / 2 - 44, colour, ICONS[icon])
        + text(142, y + height / 2 - 9, name, 31, dark(colour, 0.2), anchor="start")
        + lines(142, y + height / 2 + 31, words, 26)
    )


def modes(say):
    rows = (
        (ORANGE, "racket", say("勝ち抜き戦", "Single run"), say("CPUに勝ってエリアを進もう", "Beat the CPU, area after area.")),
        (BLUE, "two_people", say("対戦", "Versus"), say("1台で友だちやCPUと勝負", "Play a friend or the CPU.")),
        (GREEN, "flag", say("チャレンジ", "Challenge"), say("文房具のしかけをクリアしよう", "Solve puzzles on the desk.")),
        (RED, "trophy", say("大会", "Tournament"), say("県大会から全国優勝をめざそう", "Rise to national champion.")),
        (BLUE, "globe", say("ランキング", "Rankings"), say("全国のライバルとランキング争い", "Face rivals, climb the rankings.")),
        (PURPLE, "capsule", say("ガチャ", "Gacha"), say("ポイントで新しいラケットをゲット", "Spend points on new rackets.")),
        ("#F0A000", "roulette", say("ミニゲーム", "Mini-game"), say("5時間ごとにルーレットでポイント", "Spin for points every 5 hours.")),
    )
    return sheet(PAGE, say("いろいろな遊び方", "Ways to play")) + "".join(
        card(136 + 120 * i, PAGE[0], 110, *row) for i, row in enumerate(rows)
    )


def choosing_racket(say):
    def gauge(y, name, colour, share):
        return (
            text(280, y, name, 26, anchor="start")
            + box(280, y + 10, 240, 22, 11, WHITE, 3)
            + box(283, y + 13, 234 * share, 16, 8, colour)
        )

    cells = "".join(
        box(30 + 130 * i, 196, 112, 92, 14, WHITE, 6 if i == 1 else 3, ORANGE if i == 1 else INK)
        + at(100 + 130 * i, 230, racket(colour, 6), 0.42, 50)
        for i, colour in enumerate((RED, BLUE, GREEN, PURPLE))
    )
    picture = (
        at(170, 76, racket(BLUE), 0.9, 52)
        + sparkle(232, 36, 14, YELLOW, 3)
        + star(36, 36, 17)
        + star(72, 36, 17)
        + gauge(50, say("パワー", "Power"), RED, 0.75)
        + gauge(124, say("コントロール", "Control"), BLUE, 0.5)
        + cells
        + finger(236, 256, 0.55)
    )
    return (
        sheet(PANEL, say("ラケットをえらぼう", "Pick a racket"))
        + frame(30, 136, 560, 310, picture)
        + lines(
            310,
            492,
            say(
                "*パワー*が高いとスマッシュが強い\n*コントロール*が高いとミスしにくい\n*★*が多いほどレア！",
                "*Power* makes your smash stronger.\n*Control* makes misses rarer.\nMore *stars*, rarer racket!",
            ),
            anchor="middle",
        )
        + tip(PANEL, HINATA, "wink", say("大きいラケットは\n指でくるくる回せるよ", "Drag the big racket\nto turn it round!"))
    )


def unlocking_rackets(say):
    rows = (
        (PURPLE, "capsule", say("ガチャ", "Gacha"), say("ポイントをためて引こう", "Save up points and draw.")),
        (BLUE, "globe", say("オンライン", "Online"), say("勝ち数のごほうび", "Rewards for your wins.")),
        (RED, "trophy", say("大会", "Tournament"), say("優勝のごほうび", "Rewards for champions.")),
    )
    prizes = (capsule(PINK), star(0, 0, 42), at(0, 0, trophy(), 0.74))
    return (
        sheet(PANEL, say("ラケットを集めよう", "Collect rackets"))
        + "".join(
            card(140 + 150 * i, PANEL[0], 134, *row) + at(540, 204 + 150 * i, prizes[i], 0.8)
            for i, row in enumerate(rows)
        )
        + tip(PANEL, SOTA, "open", say("カギつきを2回タップすると\n手に入れ方がわかるぞ", "Tap a locked racket twice\nto see how to get it."))
    )


def running_areas(say):
    places = ((64, 240), (164, 190), (264, 236), (360, 186))
    road = "M64 240Q110 180 164 190T264 236T360 186T476 170"
    picture = (
        cloud(260, 56, 0.7)
        + path("M0 150Q140 90 280 140T560 120V310H0Z", "#A8E090")
        + tube(road, "#FFF0C8", 26, 3)
        + "".join(at(x, y, badge(0, 0, i + 1, BLUE), 1.3) for i, (x, y) in enumerate(places))
        + path(star_d(476, 170, 70, 52, 12), YELLOW, 3.5)
        + at(476, 170, badge(0, 0, 5, RED), 1.9)
        + at(476, 104, crown(), 0.8)
        + label(476, 274, say("ボス", "BOSS"), RED, 32)
        + at(64, 152, face_only(SOTA, "open"), 0.33)
    )
    return (
        sheet(PANEL, say("勝ち抜き戦", "The single run"))
        + frame(30, 136, 560, 310, picture, fade("#8FD4FF", WHITE))
        + lines(
            310,
            492,
            say(
                "*5点*先取で次のエリアへ！\n5エリアごとに*ボス*が登場（11点先取）\n負けたらそこでおしまい",
                "Score *5 points* to reach the next area.\nEvery fifth is a *boss*: first to 11.\nOne loss ends the run.",
            ),
            anchor="middle",
        )
        + tip(PANEL, SOTA, "wink", say("たくさん勝ち抜くほど\nポイントがもらえるぞ！", "The more areas you win,\nthe more points you earn!"))
    )


def choosing_area(say):
    def button(x, number, sky, locked):
        view = box(0, 104, 156, 90, 0, fade(WOOD_LIT, WOOD), 3) + at(78, 134, stationery_net(190, 6), 0.55)
        cover = box(0, 0, 156, 190, 0, INK, opacity=0.55) + at(36, 76, ICONS["lock"], 1.3) if locked else ""
        return frame(
            x,
            44,
            156,
            190,
            view + cover + text(78, 46, say(f"エリア{number}", f"Area {number}"), 28, WHITE, 8),
            fade(sky, WHITE),
        )

    picture = (
        button(24, 1, "#FFD080", False)
        + box(194, 36, 172, 206, 26, ORANGE)
        + button(202, 5, "#8FD4FF", False)
        + button(380, 10, PINK, True)
        + finger(300, 206, 0.72)
    )
    return (
        sheet(PANEL, say("エリアをえらぼう", "Pick an area"))
        + frame(30, 136, 560, 310, picture)
        + lines(
            310,
            510,
            say("一度*たどり着いたエリア*から\nスタートできるよ", "You can start from an area\nthat you have *already reached*."),
            anchor="middle",
        )
        + tip(PANEL, HINATA, "joy", say("先へ進むほど相手も強くなるよ\nがんばってね！", "Rivals get tougher as you go.\nGood luck!"))
    )


SETS = {
    "help_page": (PAGE, (moving, serving, returning, shots, scoring, modes)),
    "racket_help": (PANEL, (choosing_racket, unlocking_rackets)),
    "area_help": (PANEL, (running_areas, choosing_area)),
}
LANGUAGES = {"": lambda japanese, english: japanese, "_English": lambda japanese, english: english}

if __name__ == "__main__":
    for name, (size, pages) in SETS.items():
        for suffix, say in LANGUAGES.items():
            for i, page in enumerate(pages):
                save(f"pictures/help/{name}_{i}{suffix}", *size, page(say), scale=1.5)
