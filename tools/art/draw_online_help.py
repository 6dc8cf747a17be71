#!/usr/bin/env python3
"""Draws the online mode's help pages (profile, lobby, rankings) in both languages, in the manner of draw_help."""
from children import HINATA, SOTA
from draw_help import LANGUAGES, PANEL, arrow, badge, finger, frame, label, lines, sheet, tip
from draw_icons import ICONS
from things import *


def card(x, y, colour, name, title, w=250):
    """A profile card: face disc, name, title ribbon and three facts."""
    return (
        box(x, y, w, 150, 16, WHITE, 4)
        + box(x, y, w, 34, 16, colour)
        + box(x, y + 18, w, 16, 0, colour)
        + text(x + w / 2, y + 26, title, 20, WHITE)
        + circle(x + 44, y + 84, 28, fade("#FFE3C8", "#F8C3A7"), 3.5)
        + text(x + 84, y + 80, name, 26, anchor="start")
        + box(x + 84, y + 96, w - 104, 10, 5, "#EADFCC")
        + box(x + 84, y + 116, w - 134, 10, 5, "#EADFCC")
    )


def field(x, y, w, label_words, value, locked=False):
    plate = box(x, y, w, 52, 12, WHITE, 3.5) + text(x + 14, y + 35, label_words, 22, GREY_INK, anchor="start")
    plate += text(x + w - 16, y + 36, value, 26, anchor="end")
    if locked:
        plate += box(x, y, w, 52, 12, INK, opacity=0.45) + at(x + w / 2 - 2, y + 4, ICONS["lock"], 0.7)
    return plate


GREY_INK = "#8A7A6A"


def japan(x, y, scale=1, marked=()):
    """A very plain outline of the islands with the marked prefectures as pins."""
    islands = (
        "M420 40Q470 30 480 80Q470 120 430 110Q400 90 420 40Z"  # north
        "M400 140Q430 150 420 210Q400 260 360 300Q300 330 240 340Q200 340 190 320Q230 300 290 290Q350 260 380 200Z"
        "M170 330Q200 340 190 370Q160 380 140 360Q150 335 170 330Z"  # south-west
        "M230 350Q260 350 255 365Q235 372 225 362Z"
        "M110 360Q140 370 130 410Q100 420 90 390Q95 365 110 360Z"
    )
    pins = "".join(
        circle(px, py, 12, colour, 3.5) + circle(px, py - 2, 4, WHITE) for px, py, colour in marked
    )
    return at(x, y, path(islands, fade("#9BE08A", "#5DBE6C"), 4) + pins, scale)


def profile_making(say):
    picture = (
        field(30, 24, 500, say("なまえ", "Name"), say("はなこ", "Hanako"))
        + field(30, 88, 240, say("ねんれい", "Age"), "12")
        + field(290, 88, 240, say("部活", "Club"), say("バドミントン部", "Badminton"))
        + field(30, 152, 500, say("出身地", "Prefecture"), say("東京都", "Tokyo"))
        + at(400, 210, racket(RED), 0.5, 40)
        + finger(360, 60, 0.6)
    )
    return (
        sheet(PANEL, say("プロフィールをつくろう", "Make your profile"))
        + frame(30, 136, 560, 310, picture)
        + lines(310, 492, say("*なまえ*や*出身地*を入れて\n全国のライバルに見せよう", "Fill in your *name* and *home*\nfor rivals all over Japan"), anchor="middle")
        + tip(PANEL, HINATA, "joy", say("さいしょは おまかせで\nうめてあるよ", "We filled it in for you\nto start with"))
    )


def profile_racket(say):
    picture = (
        card(40, 60, ORANGE, say("はなこ", "Hanako"), say("期待の新人", "Rising star"), 260)
        + at(420, 150, racket(BLUE), 0.85, 30)
        + sparkle(480, 60, 14, YELLOW, 3)
        + arrow((330, 120), (360, 90), (380, 120))
        + label(160, 270, say("称号", "Title"))
        + label(420, 270, say("ラケット", "Racket"), BLUE)
    )
    return (
        sheet(PANEL, say("ラケットと称号", "Racket and titles"))
        + frame(30, 136, 560, 310, picture)
        + lines(310, 492, say("*ラケット*と*称号*はいつでも\nかえられるよ", "You can change your *racket*\nand *titles* at any time"), anchor="middle")
        + tip(PANEL, SOTA, "wink", say("勝つほど新しい称号が\nふえていくぞ", "Win more and new titles\nopen up"))
    )


def profile_lock(say):
    picture = (
        field(30, 40, 500, say("なまえ", "Name"), say("はなこ", "Hanako"), True)
        + field(30, 110, 240, say("ねんれい", "Age"), "12", True)
        + field(290, 110, 240, say("ラケット", "Racket"), "OK")
        + at(220, 200, ICONS["lock"], 1.2)
        + text(330, 240, say("7日間", "7 days"), 40, ORANGE, 8, WHITE)
    )
    return (
        sheet(PANEL, say("かえられるのは週に1回", "Once a week"))
        + frame(30, 136, 560, 310, picture)
        + lines(310, 492, say("なまえ・性別・ねんれい・教科・部活・\n出身地をかえると*1週間*かえられないよ", "Name, gender, age, subject, club and\nhome stay fixed for *a week* after a change"), size=26, anchor="middle")
        + tip(PANEL, HINATA, "wink", say("よく考えてから\nほぞんしてね", "Think it over\nbefore you save"))
    )


def lobby_search(say):
    picture = (
        japan(60, -10, 0.78, ((330, 180, RED), (250, 260, BLUE)))
        + box(360, 220, 170, 70, 20, fade(ORANGE_LIT, ORANGE), 4)
        + text(445, 266, say("さがす", "Search"), 30, WHITE, 6)
        + finger(470, 262, 0.6)
    )
    return (
        sheet(PANEL, say("ライバルをさがそう", "Find a rival"))
        + frame(30, 136, 560, 310, picture, fade(SKY, WHITE))
        + lines(310, 492, say("*さがす*をおすと 全国から\nライバルが見つかるよ", "Press *Search* to meet a rival\nfrom anywhere in Japan"), anchor="middle")
        + tip(PANEL, SOTA, "joy", say("地図のどこから来るか\nおたのしみに！", "Where will they\ncome from?"))
    )


def lobby_battle(say):
    picture = (
        card(20, 60, BLUE, say("そうた", "Sota"), say("期待の新人", "Rising star"), 230)
        + card(310, 60, RED, say("あおい", "Aoi"), say("部活の星", "Club star"), 230)
        + text(280, 150, "VS", 54, YELLOW, 8)
        + at(280, 260, shuttle(5), 0.5, -20)
    )
    return (
        sheet(PANEL, say("対戦しよう", "Play the match"))
        + frame(30, 136, 560, 310, picture)
        + lines(310, 492, say("勝つと*ポイント*がもらえるよ\n1日に対戦できる回数には*かぎり*があるよ", "A win earns *points*\nYou have *a few* matches a day"), size=26, anchor="middle")
        + tip(PANEL, HINATA, "wink", say("相手は全国のだれかの\nプロフィールだよ", "Your rival is someone's\nprofile from across Japan"))
    )


def lobby_rewards(say):
    marks = "".join(
        circle(80 + 100 * i, 110, 36, WHITE if i < 2 else "#EADFCC", 4)
        + text(80 + 100 * i, 122, str(n), 28, ORANGE if i < 2 else GREY_INK)
        for i, n in enumerate((5, 10, 50, 100, 200))
    )
    picture = (
        marks
        + at(150, 230, racket(GREEN), 0.6, 30)
        + at(250, 230, racket(PURPLE), 0.6, 30)
        + at(400, 200, trophy(), 0.6)
        + text(280, 40, say("勝利数", "Wins"), 30, INK)
    )
    return (
        sheet(PANEL, say("勝ってラケットをもらおう", "Win rackets"))
        + frame(30, 136, 560, 310, picture)
        + lines(310, 492, say("勝利数が5・10・50…とふえると\n*ごほうびラケット*がもらえるよ", "At 5, 10, 50… wins\nyou get a *reward racket*"), anchor="middle")
        + tip(PANEL, SOTA, "joy", say("ごほうびの一覧は\nボタンひとつで見られるぞ", "One button shows\nall the rewards"))
    )


def ranking_profiles(say):
    bars = "".join(
        box(60, 40 + 62 * i, 60, 46, 10, colour, 3)
        + text(90, 73 + 62 * i, str(i + 1), 28, WHITE, 6)
        + box(136, 48 + 62 * i, share * 360, 30, 15, colour, 3)
        + text(150, 72 + 62 * i, words, 22, WHITE, 5, anchor="start")
        for i, (colour, share, words) in enumerate(
            (
                (ORANGE, 1.0, say("東京都", "Tokyo")),
                (BLUE, 0.8, say("大阪府", "Osaka")),
                (GREEN, 0.6, say("北海道", "Hokkaido")),
                (PURPLE, 0.45, say("福岡県", "Fukuoka")),
            )
        )
    )
    return (
        sheet(PANEL, say("みんなのランキング", "Everyone's rankings"))
        + frame(30, 136, 560, 310, bars)
        + lines(310, 492, say("*都道府県*・*教科*・*部活*ごとに\nきょうの勝利数をくらべるよ", "Today's wins by *prefecture*,\n*subject* and *club*"), anchor="middle")
        + tip(PANEL, HINATA, "joy", say("あなたの1勝が\nみんなの力になるよ", "Every win helps\nyour team"))
    )


def ranking_daily(say):
    rows = "".join(
        box(40, 30 + 66 * i, 480, 56, 14, WHITE, 3.5)
        + (at(52, 34 + 66 * i, crown(), 0.35) if i == 0 else text(80, 68 + 66 * i, str(i + 1), 30, ORANGE))
        + text(130, 68 + 66 * i, name, 26, anchor="start")
        + text(500, 68 + 66 * i, say(f"{wins}勝", f"{wins} wins"), 26, ORANGE, anchor="end")
        for i, (name, wins) in enumerate(
            ((say("はなこ", "Hanako"), 42), (say("たろう", "Taro"), 37), (say("あおい", "Aoi"), 30), (say("ゆうと", "Yuto"), 26))
        )
    )
    return (
        sheet(PANEL, say("きょうのランキング", "Today's ranking"))
        + frame(30, 136, 560, 310, rows)
        + lines(310, 492, say("1日でいちばん勝った人が\n*上*にならぶよ", "Whoever wins most in a day\nstands at the *top*"), anchor="middle")
        + tip(PANEL, SOTA, "wink", say("きのうのランキングも\n見られるぞ", "Yesterday's ranking\nis there too"))
    )


SETS = {
    "online_help_profile": (profile_making, profile_racket, profile_lock),
    "online_help_main": (lobby_search, lobby_battle, lobby_rewards),
    "online_help_ranking": (ranking_profiles, ranking_daily),
}

if __name__ == "__main__":
    for name, pages in SETS.items():
        for suffix, say in LANGUAGES.items():
            for i, page in enumerate(pages):
                save(f"pictures/online_help/{name}_{i}{suffix}", *PANEL, page(say), scale=1.5)
