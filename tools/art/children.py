"""The children: heads, hair, faces, arms and gym kit on a 360 x 500 canvas."""
from dataclasses import dataclass

from ink import *
from things import racket, sparkle

WIDTH, HEIGHT, MIDDLE = 360, 500, 180
EYE_Y, EYE_GAP, FACE_X = 210, 46, 176  # The face sits left of the middle: they look towards their speech balloon.
NAVY, MOUTH, TONGUE, TEAR = "#34508F", "#B8323E", "#FF8E96", "#8FDCFF"
HEAD = "M72 170C72 95 120 62 180 62S288 95 288 170C292 248 244 284 178 284C114 284 68 248 72 170Z"


@dataclass(frozen=True)
class Child:
    style: str
    hair: str
    iris: str
    trim: str
    lashes: bool
    skin: str = "#FFE3C8"
    shirt: str = WHITE
    shorts: str = NAVY
    name: str = ""

    @property
    def skin_shade(self):
        return mix(self.skin, "#E8785A", 0.3)


HINATA = Child("tails", "#B5652B", "#D9701A", RED, True, name="ひなた")
SOTA = Child("spikes", "#46558C", "#2E86D8", BLUE, False, skin="#FFDCBA", name="そうた")

CROWN = "M58 190C42 80 104 28 180 28S318 80 302 190"
FRINGES = {
    "tails": CROWN + "C300 222 292 248 274 266C282 232 279 196 270 166C258 158 248 144 242 126C240 144 234 156 226 165"
    "C210 156 198 140 194 116C190 142 178 162 160 172C151 158 146 140 146 120C136 144 116 160 92 168C81 198 80 232 88 266C68 248 60 222 58 190Z",
    "spikes": "M66 204C56 190 52 176 52 162L30 158Q46 144 52 124L32 108Q56 102 68 84L60 56Q84 62 104 50L112 22Q130 36 152 32L184 8Q188 24 200 32"
    "L244 18Q242 34 252 48L296 50Q286 66 296 84L328 100Q312 110 308 126L330 154L308 160Q306 186 294 204L282 214Q280 180 268 156L254 168"
    "Q244 148 238 122Q228 150 204 164Q206 142 198 120Q186 156 156 174Q160 148 152 122Q138 148 112 164L110 142Q86 166 78 214Z",
    "bob": CROWN
    + "C308 230 304 262 280 278Q272 220 272 164Q240 168 226 166L220 140L212 166Q170 170 138 166L132 144L126 166L88 164Q86 220 80 278C56 262 52 230 58 190Z",
    "parted": CROWN + "Q298 204 284 214Q280 170 262 146Q240 132 228 104Q190 160 96 160Q80 180 76 214Q62 204 58 190Z",
    "long": CROWN + "Q306 260 280 306Q278 220 268 170Q204 156 180 100Q156 156 92 170Q82 220 80 306Q54 260 58 190Z",
}
NAPES = {
    "tails": "M62 170H298Q306 250 268 288L250 280L240 292H120L110 280L92 288Q54 250 62 170Z",
    "bob": "M60 170H300Q318 290 250 294H110Q42 290 60 170Z",
    "long": "M60 170H300Q326 300 296 376Q270 366 262 380H98Q90 366 64 376Q34 300 60 170Z",
}
TAIL = "M92 78C50 44 6 88 9 156C11 198 26 226 14 258C32 254 42 244 47 230C52 244 58 252 68 256C82 204 70 140 92 78Z"


def nape(child):
    return path(NAPES[child.style], dark(child.hair, 0.4), 5) if child.style in NAPES else ""


def tails(child):
    if child.style != "tails":
        return ""
    strands = line("M60 96Q34 140 47 228", dark(child.hair, 0.4), 3) + line(
        "M44 90Q27 106 24 134", light(child.hair), 6
    )
    return both(toon(TAIL, child.hair, 5, (-12, -10), extra=strands), MIDDLE)


def head(child):
    fringe = FRINGES[child.style]
    ear = oval(70, 212, 15, 20, child.skin, 5) + line("M64 206Q70 208 69 220", child.skin_shade, 4)
    shine = path(
        "M88 104Q120 70 180 68T272 104L262 112L252 96L240 104L226 86L212 96L200 82L180 92L162 82L148 96L134 86L120 104L108 96L98 112Z",
        light(mix(child.hair, YELLOW if child.lashes else SKY, 0.3), 0.2),
    )
    strands = (
        line("M146 120Q147 108 152 98M194 116Q194 106 192 98M242 126Q241 116 236 106", dark(child.hair, 0.45), 3)
        if child.style == "tails"
        else ""
    )
    body = (
        both(ear, MIDDLE)
        + toon(
            HEAD, child.skin, 5, (-6, -5), child.skin_shade, path(fringe, child.skin_shade, transform="translate(2 11)")
        )
        + toon(fringe, child.hair, 5, (-8, -13), mix(child.hair, "#2A1020", 0.3), shine + strands)
    )
    if child.style == "tails":
        bobbles = toon(round_d(72, 90, 13), YELLOW, 4, (-3, -4), ORANGE_LIT) + toon(
            round_d(88, 68, 14), ORANGE_LIT, 4, (-3, -4), ORANGE
        )
        body += both(bobbles + circle(84, 63, 4, WHITE), MIDDLE) + tube("M178 28Q176 6 200 8", child.hair, 5, 3.5)
        body += at(258, 134, around(8, oval(0, -11, 5, 7, YELLOW, 2.5)) + circle(0, 0, 7.5, ORANGE, 2.5))
    return body


def kit(child):
    """Legs and trunk; the sleeves belong to the arms."""
    leg = (
        toon("M138 404H172L168 466H142Z", child.skin, 4.5, (-5, 14), child.skin_shade)
        + path("M140 446H170L168 470H142Z", WHITE, 4.5)
        + line("M144 454H166", child.trim, 3.5, stroke_linecap="butt")
        + toon(
            "M142 465Q155 471 169 465Q175 478 173 492H124Q118 474 142 465Z",
            WHITE,
            4.5,
            (0, -6),
            "#D5DDEB",
            oval(126, 486, 18, 15, child.trim),
        )
    )
    shorts = toon(
        "M134 376H226L234 422Q208 430 185 424L180 410L175 424Q152 430 126 422Z",
        child.shorts,
        5,
        (-7, 0),
        extra=both(line("M140 386L134 426", WHITE, 4), MIDDLE),
    )
    shirt = toon(
        "M156 278H204Q224 282 228 300L232 386Q180 400 128 386L132 300Q136 282 156 278Z",
        child.shirt,
        5,
        (-11, -5),
        mix(child.shirt, "#5A78B8", 0.24),
        oval(182, 284, 56, 22, "#5A78B8", opacity=0.22) + line("M140 372Q150 378 160 376", "#5A78B8", 2.5, opacity=0.4),
    )
    collar = path("M158 276Q158 300 180 301Q202 300 202 276Z", child.skin_shade) + tube(
        "M157 280Q160 300 180 300T203 280", child.trim, 6, 3
    )
    label = box(146, 324, 66, 34, 4, PAPER, 3, child.trim) + text(179, 348, child.name, 19) if child.name else ""
    return both(leg, MIDDLE) + shorts + shirt + collar + label


def body(child):
    return nape(child) + tails(child) + kit(child) + head(child)


def hand(child, pose):
    """The wrist is at the origin and the fingers point up."""
    if pose == "open":
        fingers = "M-9-14L-15-31M-3-16L-5-37M4-16L6-36M9-12L16-28M-8-6L-22-11"
        return (
            line(fingers, INK, 17)
            + circle(0, -10, 14, child.skin, 8)
            + line(fingers, child.skin, 9)
            + circle(0, -10, 14, child.skin)
        )
    return toon(box_d(-16, -25, 32, 29, 13), child.skin, 4.5, (-3, -3), child.skin_shade) + line(
        "M-6-24V-16M4-24V-16", INK, 2.5
    )


def arm(child, elbow, wrist, pose="fist", held=""):
    """The arm on the picture's left; flip it for the other."""
    shoulder = (145, 301)

    def heading(a, b):
        return math.degrees(math.atan2(b[0] - a[0], a[1] - b[1]))

    limb = f"M{shoulder[0]} {shoulder[1]}Q{elbow[0]} {elbow[1]} {wrist[0]} {wrist[1]}"
    cuff = box(-22, -42, 44, 11, 0, child.trim)
    sleeve = toon(
        "M-14 6Q0 24 16 6L20-38Q0-43-20-38Z", child.shirt, 0, (4, 4), mix(child.shirt, "#5A78B8", 0.2), cuff
    ) + line("M15 5Q18-4 20-38Q0-43-20-38L-17-16", INK, 4.5)
    return (
        tube(limb, child.skin, 20, 4.5)
        + at(*shoulder, sleeve, turn=heading(shoulder, elbow))
        + held
        + at(*wrist, hand(child, pose), turn=heading(elbow, wrist))
        + (circle(*wrist, 10, child.skin) if pose == "open" else "")
    )


def other(picture):
    return flipped(picture, MIDDLE)


def waving(child):
    return arm(child, (84, 338), (62, 308), "open")


def holding_racket(child):
    return other(arm(child, (108, 356), (86, 362), held=at(45, 288, racket(child.trim, 5.5), 0.68, -20)))


def on_hip(child):
    return arm(child, (76, 348), (116, 368))


def drooping(child):
    return both(arm(child, (116, 336), (114, 370)), MIDDLE)


def clenched(child):
    return both(arm(child, (84, 364), (116, 350)), MIDDLE)


def cheering(child):
    return arm(child, (76, 312), (52, 276))


def open_eye(child, lid=0, wet=False):
    """The left eye round the origin, without its highlights; `lid` lowers the upper lid."""
    top = -27 + lid
    lash = f"M-25 {-6 + lid / 2:g}Q-20 {top} 2 {top}Q17 {top} 22 {-14 + lid * 0.7:g}"
    iris = (
        oval(2, 1, 18, 25, fade(dark(child.iris, 0.8), child.iris, light(child.iris, 0.35)), 2.5)
        + oval(2, -1, 9, 13, "#33190C")
        + oval(2, 17, 10, 5, light(child.iris, 0.65))
        + (oval(0, 25, 24, 9, TEAR, opacity=0.85) if wet else "")
    )
    flick = line(f"M-22 {-13 + lid * 0.65:g}l-9-4M-16 {-21 + lid * 0.9:g}l-6-7", INK, 4) if child.lashes else ""
    return (
        inside(path(lash + "Q28 28 0 28Q-26 28-25 0Z", WHITE), box(-30, -30, 60, 60, 0, WHITE) + iris)
        + line(lash, INK, 6.5)
        + flick
    )


def pair(left, right=None):
    return at(FACE_X - EYE_GAP, EYE_Y, left) + flipped(at(FACE_X - EYE_GAP, EYE_Y, right or left), FACE_X)


def glints(sides=(-1, 1), drop=0):
    """Not mirrored: both eyes catch the same window."""
    return "".join(
        at(
            FACE_X + side * (EYE_GAP - 2),
            EYE_Y,
            oval(-6, -10 + drop, 6.5, 7.5 - drop / 4, WHITE) + circle(8, 9, 3, WHITE),
        )
        for side in sides
    )


def face(child, mood):
    """Moods: open, half, shut (the blink); wink, joy, upset, gloom."""

    def brows(d):
        return pair(line(d, dark(child.hair, 0.75), 4 if child.lashes else 6))

    def mouth(d, teeth=False):
        within = oval(0, 24, 14, 11, TONGUE) + (box(-30, -10, 60, 13, 0, WHITE) if teeth else "")
        return at(FACE_X, 246, path(d, MOUTH) + inside(path(d, WHITE), within) + line(d, INK, 3.5))

    flick = line("M-19 0l-9-4", INK, 4) if child.lashes else ""
    arch = line("M-21 6Q0-22 20 6", INK, 7) + flick
    cheeks = pair(
        oval(-18, 35, 22, 14, glow("#FF7E8ACC", "#FF7E8A88", "#FF7E8A00"))
        + line("M-26 38l3-7M-18 38l3-7M-10 38l3-7", "#F0687A", 2)
    )
    base = cheeks + line(f"M{FACE_X - 1} 231l-2 3", dark(child.skin_shade), 3)
    calm = brows("M-15-39Q0-46 14-41" if child.lashes else "M-17-42Q0-44 15-37")
    worried = brows("M-18-32Q2-34 15-45")
    small_smile = (
        mouth("M-12 0Q0 3 12 0Q10 17 0 17T-12 0Z") if child.lashes else mouth("M-16 0Q0 2 17-3Q14 16 1 16T-16 0Z", True)
    )
    if mood == "open":
        return base + pair(open_eye(child)) + glints() + calm + small_smile
    if mood == "half":
        return base + pair(open_eye(child, 20)) + glints(drop=12) + calm + small_smile
    if mood == "shut":
        return base + pair(line("M-22 5Q0 20 20 6", INK, 6.5) + at(0, 7, flick)) + calm + small_smile
    if mood == "wink":
        return (
            base
            + pair(open_eye(child), line("M-20-9Q4-8 18 6Q0 1-20 10", INK, 6.5))
            + glints((-1,))
            + brows("M-17-43Q0-46 15-37")
            + mouth("M-18 0Q0 3 20-5Q18 20 1 20T-18 0Z", True)
            + sparkle(278, 196, 18, YELLOW, 3)
        )
    if mood == "joy":
        return (
            base
            + cheeks
            + pair(arch)
            + brows("M-15-34Q0-44 14-38")
            + mouth("M-23-5Q0-1 23-5Q21 27 0 27T-23-5Z", not child.lashes)
            + sparkle(70, 170, 16, YELLOW, 3)
            + sparkle(284, 180, 13, YELLOW, 3)
        )
    if mood == "upset":
        sweat = at(
            272, 168, path("M0-20Q14 0 12 8A12 12 0 0 1-12 8Q-14 0 0-20Z", TEAR, 3.5) + line("M-5 3V9", WHITE, 3)
        )
        return (
            base
            + pair(line("M-18-14L17 1L-18 14", INK, 7))
            + worried
            + mouth("M-20 8Q-18-4-9-1Q0-6 9-1Q18-4 20 8Q20 20 9 17Q0 14-9 17Q-20 20-20 8Z")
            + sweat
        )
    forehead = path(HEAD + FRINGES[child.style], WHITE, clip_rule="evenodd")
    pallor = inside(path(HEAD, WHITE), inside(forehead, box(60, 110, 240, 95, 0, fade("#6A6AD8DD", "#6A6AD800"))))
    tears = pair(path("M-16 22Q-25 42-21 49A7 7 0 0 0-9 47Q-8 38-16 22Z", TEAR, 2.5, "#3E94CC"))
    return (
        base
        + pallor
        + pair(open_eye(child, 11, True))
        + glints(drop=7)
        + worried
        + tears
        + line(f"M{FACE_X - 8} 176v14M{FACE_X + 2} 166v30M{FACE_X + 12} 160v28", "#4B4BB0", 3, opacity=0.7)
        + line(f"M{FACE_X - 15} 260q4-8 9-6q6-5 12 0q5-2 9 6", INK, 4)
    )


def face_only(child, mood):
    """Head and hair round the origin, about 300 across."""
    return at(-MIDDLE, -160, tails(child) + head(child) + face(child, mood))
