"""The touch game's own pictures: the markers, the stage's plate and the four effects."""

import math

from content.art import ornaments, props
from content.art.svg import (
    BURGUNDY,
    GOLD,
    GOLD_FLAT,
    GOLD_LINE,
    around,
    circle,
    document,
    glow,
    line,
    linear,
    path,
    place,
    radial,
    rect,
    sparkle,
    text,
    tint,
)

WINE = "#5c1430"
ROSE = "#d0304c"
CREAM = "#fbf1dc"


def _marker():
    """A rose in a ring of gold, lit from within, to be touched."""
    ring = circle(66, 66, 50, None, GOLD, 5) + circle(66, 66, 58, None, GOLD_FLAT, 1.2, 0.7)
    ticks = place(around(line("M0,-54 V-62", GOLD_FLAT, 2.4), 12), 66, 66)
    body = (
        glow(66, 66, 66, "#fff0c8", 0.8)
        + circle(66, 66, 46, radial((0, "#fffaf0", 0.95), (1, "#f6d8b0", 0.55)))
        + place(props.blossom(ROSE), 66, 66, 0.62)
        + ring
        + ticks
        + sparkle(104, 28, 10, "#fffdf0")
    )
    return document(132, 132, body)


def _petal():
    body = path(
        "M16,2 C30,4 32,24 16,30 C6,26 0,14 16,2Z", linear(tint(ROSE, 0.5), ROSE, "#8c1830")
    ) + line("M16,6 Q14,18 16,28", "#8c1830", 0.8, 0.5)
    return document(32, 32, body)


def _stage_medal():
    body = (
        circle(56, 56, 52, linear("#9c2a48", WINE), GOLD_FLAT, 3)
        + circle(56, 56, 44, None, GOLD_FLAT, 1, 0.8)
        + place(around(sparkle(0, -48, 3, "#fff0c8"), 8), 56, 56)
    )
    return document(112, 112, body)


def _title_banner():
    """A wine ribbon under an arch of roses, with room for one line."""
    roses = "".join(place(props.blossom(ROSE), x, y, s) for x, y, s in
                    ((120, 92, 0.62), (200, 62, 0.5), (350, 50, 0.7), (500, 62, 0.5), (580, 92, 0.62)))
    ribbon = path("M30,110 H670 L640,170 L670,230 H30 L60,170Z", linear("#9c2a48", WINE), GOLD_FLAT, 3)
    ribbon += path("M46,122 H654 L628,170 L654,218 H46 L72,170Z", None, GOLD_FLAT, 1, 0.8)
    body = (
        glow(350, 170, 330, "#ffe0b0", 0.5)
        + place(ornaments.halo(), 350, 120, 1.3)
        + ribbon
        + roses
        + place(around(sparkle(0, -150, 6, "#fff6d8"), 10), 350, 170)
        + rect(160, 268, 380, 4, GOLD_FLAT, opacity=0.8, corner=2)
        + circle(350, 270, 8, GOLD_FLAT)
    )
    return document(700, 360, body)


def _bloom():
    """The rose that bursts open when every touch is made at once."""
    rays = around(path("M-18,-120 L0,-300 L18,-120Z", "#fff0c8", opacity=0.5), 16)
    body = (
        glow(320, 320, 320, "#ffd6c0", 0.9)
        + place(rays, 320, 320)
        + place(props.blossom(ROSE), 320, 320, 3.4)
        + place(ornaments.halo("#fff0c8"), 320, 320, 2.2)
    )
    return document(640, 640, body)


def _rays():
    body = place(around(path("M-22,-80 L0,-440 L22,-80Z", "#fff4d0", opacity=0.55), 18), 450, 450)
    return document(900, 900, glow(450, 450, 420, "#ffe6b0", 0.6) + body)


def _clear_medal():
    """A gold seal in a wreath of roses, with room below for the words."""
    wreath = "".join(
        place(props.blossom(ROSE), 310 + 170 * math.cos(i / 10 * 2 * math.pi),
              230 + 170 * math.sin(i / 10 * 2 * math.pi), 0.42)
        for i in range(10)
    )
    seal = (
        circle(310, 230, 130, GOLD, GOLD_LINE, 3)
        + circle(310, 230, 108, None, GOLD_LINE, 1.5, 0.7)
        + place(props.dial(), 310, 230, 0.72)
    )
    plate = rect(60, 400, 500, 110, linear("#9c2a48", WINE), GOLD_FLAT, 3, corner=22)
    plate += rect(72, 412, 476, 86, None, GOLD_FLAT, 1, 0.8, corner=16)
    return document(620, 520, glow(310, 230, 260, "#fff0c8", 0.7) + wreath + seal + plate)


def _complete_wreath():
    ring = "".join(
        place(props.blossom(ROSE if i % 2 else "#e8708c"), 340 + 250 * math.cos(i / 16 * 2 * math.pi),
              340 + 250 * math.sin(i / 16 * 2 * math.pi), 0.5)
        for i in range(16)
    )
    body = (
        glow(340, 340, 340, "#fff0c8", 0.8)
        + place(ornaments.halo(), 340, 340, 1.9)
        + circle(340, 340, 250, None, GOLD_FLAT, 4)
        + ring
        + place(props.rose(), 340, 360, 1.7)
        + place(around(sparkle(0, -300, 8, "#fffdf0"), 12), 340, 340)
    )
    return document(680, 680, body)


def _prompt_plate():
    body = (
        rect(6, 6, 608, 288, linear("#8c2444", "#3c0c20"), GOLD_FLAT, 4, corner=28)
        + rect(20, 20, 580, 260, None, GOLD_FLAT, 1.2, 0.8, corner=20)
        + place(props.blossom(ROSE), 310, 70, 0.6)
        + place(around(sparkle(0, -60, 4, "#fff0c8"), 6), 310, 70)
    )
    return document(620, 300, body)


def _guide():
    """A hand touching a marker; the roses that it costs and the touches that are left."""
    hand = path("M0,0 C-6,-30 -4,-70 6,-78 C16,-84 22,-74 20,-56 L22,-14 C40,-20 60,-14 62,4 "
                "C66,40 40,80 10,84 C-24,86 -44,50 -40,20 C-38,4 -22,-2 0,0Z",
                linear(CREAM, "#e8cfae"), GOLD_LINE, 2)
    marker = place(circle(0, 0, 46, None, GOLD, 5) + place(props.blossom(ROSE), 0, 0, 0.6), 200, 150)
    plate = linear("#9c2a48", WINE)
    body = (
        rect(4, 4, 552, 292, linear("#fff8ea", "#f1dfc0"), GOLD_FLAT, 3, corner=22)
        + glow(200, 150, 90, "#fff0c8", 0.9)
        + marker
        + place(hand, 236, 196, 0.9)
        + place(around(sparkle(0, -70, 5, GOLD_FLAT), 8), 200, 150)
        + rect(330, 80, 190, 56, plate, GOLD_FLAT, 2, corner=14)
        + place(props.blossom(ROSE), 358, 108, 0.3)
        + text(448, 119, "− 2", 30, "#fff4dc", 2)
        + rect(330, 166, 190, 56, plate, GOLD_FLAT, 2, corner=14)
        + place(props.dial(), 358, 194, 0.2)
        + text(448, 205, "5 → 4", 28, "#fff4dc", 1)
    )
    return document(560, 300, body)


def _reward_halo():
    body = glow(150, 120, 150, "#fff0c8", 0.9) + place(ornaments.halo(), 150, 120, 1.0)
    return document(300, 240, body)


def recipe(build):
    pictures = {
        "marker": _marker(),
        "petal": _petal(),
        "stage_medal": _stage_medal(),
        "title_banner": _title_banner(),
        "bloom": _bloom(),
        "rays": _rays(),
        "clear_medal": _clear_medal(),
        "complete_wreath": _complete_wreath(),
        "bulk_prompt": _prompt_plate(),
        "guide": _guide(),
        "reward_halo": _reward_halo(),
    }
    for name, picture in pictures.items():
        build.assets.picture(f"Textures/TouchGame/{name}.png", picture)
    build.require("cue", "BUILDIN_SE/2005")
    build.require("cue", "BUILDIN_SE/2110")
