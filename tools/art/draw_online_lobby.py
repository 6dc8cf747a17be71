#!/usr/bin/env python3
"""Draws the lobby's map of Japan, its cursor and line, the VS mark, the profile cards' frames, the gym behind the
busy panel's rally and the mark of the failed connection (assets/pictures/online_map, assets/pictures/online_lobby)."""
import json
from things import *

MAP_WIDTH, MAP_HEIGHT = 669, 560
SEA, SEA_LINE, LAND, LAND_SHADE = "#CFEAF6", "#B4DAEC", "#9BD77E", "#7FC065"
CENTRE_LON, CENTRE_LAT, PER_LON, PER_LAT = 137.6, 38.2, 30.0, 33.0

# Coastlines as (longitude, latitude), simplified by hand.
HOKKAIDO = [(140.0, 41.4), (139.9, 42.6), (140.5, 43.3), (141.4, 43.2), (141.6, 45.4), (142.0, 45.5), (143.3, 44.3),
            (144.8, 43.9), (145.3, 44.3), (145.8, 43.4), (145.3, 43.2), (144.0, 42.9), (143.3, 42.0), (141.7, 42.6),
            (141.0, 42.3), (140.4, 42.0), (141.2, 41.8), (140.3, 41.4)]
HONSHU = [(140.3, 41.2), (140.0, 40.6), (139.8, 39.9), (140.0, 39.2), (139.6, 38.5), (139.2, 38.0), (138.8, 37.8),
          (138.2, 37.1), (137.3, 36.8), (137.0, 37.2), (136.8, 37.4), (136.7, 36.8), (136.0, 36.0), (135.5, 35.5),
          (134.8, 35.6), (133.5, 35.5), (132.6, 35.4), (131.8, 34.7), (131.0, 34.4), (130.9, 34.0), (131.2, 33.9),
          (132.0, 33.9), (132.7, 34.2), (133.5, 34.4), (134.3, 34.7), (135.2, 34.6), (135.1, 34.3), (135.1, 33.9),
          (135.8, 33.5), (136.3, 34.2), (136.9, 34.3), (136.8, 34.9), (137.2, 34.6), (138.2, 34.6), (138.8, 34.6),
          (138.9, 35.1), (139.2, 35.2), (139.7, 35.3), (139.8, 35.6), (139.9, 34.9), (140.4, 35.1), (140.8, 35.7),
          (140.6, 36.3), (141.0, 37.0), (141.0, 38.3), (141.5, 38.3), (142.0, 39.3), (141.8, 40.3), (141.4, 41.4),
          (140.9, 41.5)]
SADO = [(138.2, 37.8), (138.5, 38.3), (138.6, 38.1), (138.3, 37.8)]
SHIKOKU = [(132.0, 33.3), (132.7, 34.0), (133.5, 34.3), (134.1, 34.4), (134.7, 34.2), (134.7, 33.8), (134.2, 33.3),
           (133.5, 33.4), (133.0, 32.7), (132.5, 32.9)]
KYUSHU = [(130.9, 33.9), (131.5, 33.6), (131.7, 33.1), (132.0, 32.8), (131.5, 31.5), (131.1, 31.0), (130.7, 31.0),
          (130.2, 31.3), (130.3, 31.9), (130.1, 32.6), (130.4, 32.9), (129.7, 32.7), (129.6, 33.3), (130.2, 33.6),
          (130.5, 33.9)]
AWAJI = [(134.8, 34.6), (135.0, 34.6), (134.9, 34.2), (134.7, 34.3)]
TANEGASHIMA = [(130.9, 30.8), (131.1, 30.8), (131.0, 30.4), (130.9, 30.5)]
OKINAWA = [(127.6, 26.1), (127.9, 26.4), (128.3, 26.9), (128.2, 26.6), (127.8, 26.2), (127.7, 26.1)]
# The inset in the sea to the north-west, where Okinawa is drawn at twice the map's scale.
INSET_X, INSET_Y, INSET_W, INSET_H = -285, 150, 120, 90
INSET_LON, INSET_LAT = 127.95, 26.5

# Markers in stored prefecture order, by their main town.
TOWNS = [(142.6, 43.4), (140.74, 40.82), (141.15, 39.70), (140.87, 38.27), (140.10, 39.72), (140.36, 38.24),
         (140.47, 37.75), (140.45, 36.34), (139.88, 36.57), (139.06, 36.39), (139.55, 35.92), (140.12, 35.61),
         (139.69, 35.69), (139.45, 35.45), (139.02, 37.90), (137.21, 36.70), (136.63, 36.59), (136.22, 36.07),
         (138.57, 35.66), (138.18, 36.40), (136.90, 35.70), (138.38, 34.98), (137.10, 35.10), (136.40, 34.60),
         (136.05, 35.10), (135.60, 35.20), (135.52, 34.69), (135.00, 35.00), (135.83, 34.50), (135.40, 33.95),
         (134.00, 35.40), (132.60, 35.20), (133.80, 34.85), (132.60, 34.50), (131.50, 34.15), (134.40, 33.90),
         (134.00, 34.25), (132.80, 33.65), (133.40, 33.35), (130.60, 33.55), (130.15, 33.30), (129.90, 32.90),
         (130.80, 32.65), (131.45, 33.20), (131.30, 32.10), (130.60, 31.55)]
# Abroad and its goals, out at sea.
ABROAD = (-260, -200)
ABROAD_GOALS = [(-250, 235), (270, -215), (-270, -60)]


def project(lon, lat):
    """Into the map's own units, from its centre, y up."""
    return round((lon - CENTRE_LON) * PER_LON, 1), round((lat - CENTRE_LAT) * PER_LAT, 1)


def inset(lon, lat):
    return round(INSET_X + INSET_W / 2 + (lon - INSET_LON) * PER_LON * 2, 1), round(
        INSET_Y + INSET_H / 2 + (lat - INSET_LAT) * PER_LAT * 2, 1)


def svg_point(x, y):
    return MAP_WIDTH / 2 + x, MAP_HEIGHT / 2 - y


def island(points, to=project):
    return polygon_d(svg_point(*to(lon, lat)) for lon, lat in points)


def markers():
    towns = [project(*town) for town in TOWNS]
    okinawa = inset(127.95, 26.55)
    return towns + [okinawa, ABROAD]


def japan_map():
    sea = box(0, 0, MAP_WIDTH, MAP_HEIGHT, 24, SEA)
    grid = "".join(line(f"M{x} 8V{MAP_HEIGHT - 8}", SEA_LINE, 1.2) for x in range(34, MAP_WIDTH, 40))
    grid += "".join(line(f"M8 {y}H{MAP_WIDTH - 8}", SEA_LINE, 1.2) for y in range(20, MAP_HEIGHT, 40))
    land = ""
    for shape in (HOKKAIDO, HONSHU, SADO, SHIKOKU, KYUSHU, AWAJI, TANEGASHIMA):
        d = island(shape)
        land += at(3, 4, path(d, LAND_SHADE)) + path(d, LAND, 2.4)
    ix, iy = svg_point(INSET_X, INSET_Y + INSET_H)
    frame = box(ix, iy, INSET_W, INSET_H, 10, "#E3F3FA", 2, "#6FA8C4")
    okinawa = path(island(OKINAWA, inset), LAND, 2)
    dots = "".join(circle(*svg_point(x, y), 3.2, WHITE, 1.4, "#4F8A3C") for x, y in markers()[:47])
    border = box(3, 3, MAP_WIDTH - 6, MAP_HEIGHT - 6, 22, "none", 5, "#6FA8C4")
    return sea + grid + frame + land + okinawa + dots + border


def cursor():
    ring = circle(40, 40, 26, "none", 7, WHITE) + circle(40, 40, 26, "none", 4, RED)
    ticks = "".join(line(d, RED, 5) for d in ("M40 2V18", "M40 62V78", "M2 40H18", "M62 40H78"))
    return ring + ticks + circle(40, 40, 5, RED, 2, WHITE)


def vs_mark():
    burst = path(star_d(110, 100, 96, 70, 14), fade(YELLOW, ORANGE), 5)
    letters = text(82, 128, "V", 100, BLUE, 14, weight=900) + text(146, 128, "S", 100, RED, 14, weight=900)
    return blurred(at(0, 5, path(star_d(110, 100, 96, 70, 14), INK)), 3, opacity=0.3) + burst + letters


def card_frame(colour):
    """The reveal's frame: a bold rim in the player's colour round the card."""
    return (box(6, 6, 628, 278, 28, "none", 12, colour) + box(6, 6, 628, 278, 28, "none", 3, WHITE)
            + box(18, 18, 604, 60, 16, colour))


BUSY_WIDTH, BUSY_HEIGHT = 540, 360


def busy_gym():
    """The busy panel's rally seen from the side: a gym wall with windows, the floor, and the net in the middle, over
    which the shuttle flies between the two rackets. Quiet colours, since the shuttle and rackets stand in front."""
    w, h, floor = BUSY_WIDTH, BUSY_HEIGHT, 300
    wall = box(0, 0, w, h, 0, fade("#FFF4DC", "#FFE5BD"))
    windows = ""
    for x in range(30, w - 60, 125):
        pane = box(x, 26, 100, 70, 10, fade("#D9F1FF", SKY), 4, "#E2C49A")
        windows += pane + line(f"M{x + 50} 28V94M{x + 2} 61H{x + 98}", "#E2C49A", 3)
    panelling = box(0, floor - 56, w, 56, 0, "#F6D7A6") + line(f"M0 {floor - 56}H{w}", "#E2B97C", 4)
    boards = "".join(line(f"M{x} {floor - 52}V{floor}", "#EBC58B", 2) for x in range(40, w, 80))
    ground = box(0, floor, w, h - floor, 0, fade("#E8B56E", "#D9A05A")) + line(f"M0 {floor + 2}H{w}", "#C98E4B", 4)
    court_line = line(f"M30 {floor + 22}H{w - 30}", WHITE, 5, opacity=0.85)
    post = tube(f"M{w / 2} {floor - 118}V{floor + 6}", STEEL, 6, 3, "#7D8A96")
    mesh = box(w / 2 - 22, floor - 112, 44, 56, 4, WHITE + "99", 3, "#7D8A96")
    mesh += "".join(line(f"M{w / 2 - 22} {y}H{w / 2 + 22}", "#7D8A96", 1.5) for y in range(floor - 102, floor - 56, 10))
    mesh += "".join(line(f"M{x} {floor - 112}V{floor - 56}", "#7D8A96", 1.5) for x in range(w // 2 - 12, w // 2 + 22, 12))
    tape = box(w / 2 - 24, floor - 118, 48, 10, 4, WHITE, 2, "#7D8A96")
    body = wall + windows + panelling + boards + ground + court_line + post + mesh + tape
    return inside(path(box_d(0, 0, w, h, 18), WHITE), body)


def connection_lost():
    """A sky-blue cloud whose two signal arcs end in a red cross: the server could not be reached."""
    shadow = blurred(cloud(97, 80, 1.25, "#4A2A1230"), 4)
    body = shadow + cloud(95, 74, 1.25, fade(WHITE, SKY), 4)
    body += line("M71 68Q95 50 119 68", BLUE, 7) + line("M82 81Q95 72 108 81", BLUE, 7) + circle(95, 93, 6, BLUE)
    badge = circle(150, 104, 24, RED, 5, WHITE) + line("M141 95L159 113M159 95L141 113", WHITE, 7)
    return body + blurred(circle(151, 108, 24, "#4A2A1240"), 3) + badge


if __name__ == "__main__":
    # At six pixels a unit the map is still sharp when the reveal zooms it five-fold.
    save("pictures/online_map/japan_map", MAP_WIDTH, MAP_HEIGHT, japan_map(), scale=6)
    save("pictures/online_lobby/map_cursor", 80, 80, cursor())
    save("pictures/online_lobby/vs_mark", 220, 200, vs_mark())
    save("pictures/online_lobby/card_frame_blue", 640, 290, card_frame(BLUE))
    save("pictures/online_lobby/card_frame_red", 640, 290, card_frame(RED))
    save("pictures/online_lobby/busy_gym", BUSY_WIDTH, BUSY_HEIGHT, busy_gym())
    save("pictures/online_lobby/connection_lost", 190, 140, connection_lost())
