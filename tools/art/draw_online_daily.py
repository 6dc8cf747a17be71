#!/usr/bin/env python3
"""Draws the daily ranking's headings and medals (assets/pictures/online_daily): the lettering of today's and of
yesterday's list, each with a small crown, and the gold, silver and bronze medals of the first three rows."""
from ink import *

HEADING_W, HEADING_H = 600, 96
LETTERS_X, LETTERS_SIZE = 335, 38
MEDAL_W, MEDAL_H = 80, 88

GOLD, SILVER, BRONZE = ("#FFD22E", "#FFF0A0"), ("#C9D3DC", "#F4F8FB"), ("#D8884A", "#F6C49A")


def crown(x, y):
    points = [(x - 30, y + 18), (x - 34, y - 14), (x - 15, y + 2), (x, y - 22), (x + 15, y + 2), (x + 34, y - 14),
              (x + 30, y + 18)]
    gems = circle(x, y - 22, 5, RED, 3) + circle(x - 34, y - 14, 4.5, BLUE, 3) + circle(x + 34, y - 14, 4.5, GREEN, 3)
    band = box(x - 30, y + 12, 60, 12, 4, dark(YELLOW, 0.15), 4)
    return path(polygon_d(points), fade("#FFF3B0", YELLOW), 5) + band + gems


def heading(words, tone):
    shadow = blurred(at(0, 4, text(LETTERS_X, 64, words, LETTERS_SIZE, INK, 11)), 2.5, opacity=0.35)
    lettering = text(LETTERS_X, 64, words, LETTERS_SIZE, WHITE, 11)
    underline = line(f"M112 80 Q{LETTERS_X} 90 {HEADING_W - 40} 80", tone, 7, opacity=0.9)
    return shadow + underline + lettering + crown(58, 50)


def medal(number, colours):
    face, shine = colours
    ribbon = (path("M22 4 L36 4 L44 34 L30 40 Z", RED, 4) + path("M58 4 L44 4 L36 34 L50 40 Z", BLUE, 4))
    disc = circle(40, 54, 30, fade(shine, face), 5) + circle(40, 54, 22, "none", 3, dark(face, 0.25))
    rays = line("M24 42 Q30 34 40 33", WHITE, 4, opacity=0.8)
    return ribbon + disc + rays + text(40, 67, str(number), 34, WHITE, 8)


if __name__ == "__main__":
    save("pictures/online_daily/font_today_win_num", HEADING_W, HEADING_H, heading("きょうの勝利数ランキング", ORANGE))
    save("pictures/online_daily/font_yesterday_win_num", HEADING_W, HEADING_H,
         heading("きのうの勝利数ランキング", BLUE))
    for number, (name, colours) in enumerate((("gold", GOLD), ("silver", SILVER), ("bronze", BRONZE)), start=1):
        save(f"pictures/online_daily/medal_{name}", MEDAL_W, MEDAL_H, medal(number, colours))
