"""The pictures of the lottery's reveal and result: the tower's dial and hands, the card's back,
face and frame, the light behind a fine prize, the night sky and the trade stamp."""

import random

from content.art import ornaments, props
from content.art.svg import (
    BURGUNDY, GOLD, GOLD_FLAT, GOLD_LINE, around, circle, document, ellipse, glow, group, line,
    linear, path, place, radial, rect, sparkle,
)  # fmt: skip
from content.gacha.recipe import stamp

CREAM = "#fdf4dc"
INK = "#46281c"


def _dial():
    """The great dial without its hands, 300 across."""
    body = (
        glow(0, 0, 150, "#ffe9b0", 0.5)
        + circle(0, 0, 142, GOLD, GOLD_LINE, 2)
        + circle(0, 0, 132, radial("#fffaf0", CREAM, "#ead8b0"), GOLD_LINE, 1.2)
        + around(ellipse(0, -40, 14, 38, None, "#c49a4c", 0.8, 0.6), 12)
        + place(props.numeral_ring(INK), 0, 0, 1.32)
        + around(sparkle(0, -138, 7, "#fff8dc"), 12)
        + circle(0, 0, 12, GOLD, GOLD_LINE, 1.5)
    )
    return document(300, 300, place(body, 150, 150))


def _hand(width, height, hub):
    """A hand pointing up from its hub, which lies `hub` of the way up from its foot."""
    foot = height * (1 - hub)
    half = width / 2
    outline = (
        f"M{half},{height} L{half - 3},{foot} L{half - 2},{height * 0.3} L{half - half * 0.8},"
        f"{height * 0.2} L{half},0 L{half + half * 0.8},{height * 0.2} L{half + 2},{height * 0.3}"
        f" L{half + 3},{foot}Z"
    )
    body = path(outline, linear("#6a3a20", INK), GOLD_FLAT, 1) + circle(half, foot, half * 0.7, GOLD)
    return document(width, height, body)


def _card_back():
    """340 by 460: burgundy velvet with the tower's seal in gold."""
    body = (
        rect(0, 0, 340, 460, radial("#a8304c", BURGUNDY, "#3c0c1c", radius=0.75), corner=22)
        + rect(10, 10, 320, 440, None, GOLD_FLAT, 3, corner=16)
        + rect(22, 22, 296, 416, None, GOLD_FLAT, 1.2, corner=12, opacity=0.7)
        + place(ornaments.frame(340, 460, 14), 0, 0)
        + place(props.numeral_ring("#f0d088"), 170, 230, 1.1)
        + circle(170, 230, 78, None, GOLD_FLAT, 2)
        + place(props.gear(), 170, 230, 0.9)
        + glow(170, 230, 120, "#ffe0a0", 0.35)
        + sparkle(170, 92, 14, "#fff4c8")
        + sparkle(170, 368, 14, "#fff4c8")
    )
    return document(340, 460, body)


def _card_face():
    """The card under its picture: parchment with a halo, 340 by 460."""
    body = (
        rect(0, 0, 340, 460, linear("#fffaf0", "#f4e4c0"), corner=22)
        + place(ornaments.halo("#e8c070"), 170, 204, 1.5)
        + rect(0, 360, 340, 100, linear((0, BURGUNDY, 0), (1, BURGUNDY, 0.35)), corner=22)
    )
    return document(340, 460, body)


def _card_frame():
    """A gold frame that leaves the picture clear, 340 by 460."""
    window = "M24,34 V326 H316 V34Z"  # Turned the other way, so that it cuts a hole.
    outer = "M0,22 Q0,0 22,0 H318 Q340,0 340,22 V438 Q340,460 318,460 H22 Q0,460 0,438Z"
    body = (
        path(outer + " " + window, GOLD, GOLD_LINE, 2)
        + rect(24, 34, 292, 292, None, GOLD_LINE, 2)
        + rect(30, 40, 280, 280, None, "#fff4c8", 1, opacity=0.7)
        + place(ornaments.frame(340, 460, 6), 0, 0)
        + line("M60,392 H280", GOLD_LINE, 1.5)
        + sparkle(170, 392, 12, BURGUNDY)
    )
    return document(340, 460, body)


def _rays():
    """Twenty-four soft rays about the centre, for light that turns."""
    ray = path("M-18,0 L0,-500 L18,0Z", linear((0, "#ffffff", 0), (1, "#ffffff", 0.9)))
    body = around(ray, 24) + glow(0, 0, 200, "#ffffff", 0.6)
    return document(500, 500, place(body, 250, 250, 0.5))


def _wardrobe():
    """An avatar item on its way: a gown on a gilded hanger, in silhouette of light."""
    gown = (
        "M190,96 C160,110 150,150 140,190 C120,260 96,330 60,430 H320"
        " C284,330 260,260 240,190 C230,150 220,110 190,96Z"
    )
    body = (
        glow(190, 260, 220, "#ffd0e0", 0.7)
        + line("M190,40 Q190,20 206,20 Q222,20 222,36 Q222,50 190,66 L110,110 H270 L190,66", GOLD_FLAT, 5)
        + path(gown, linear("#fff8fc", "#ffc8dc", "#e8809c"), "#fff4f8", 2)
        + line("M146,200 Q190,226 234,200", "#fff4f8", 2, 0.8)
        + place(around(sparkle(0, -190, 10, "#fff8dc"), 8), 190, 250)
    )
    return document(380, 460, body)


def _night():
    """The sky over the tower at midnight, 750 by 1334."""
    chance = random.Random(7)
    stars = "".join(
        sparkle(chance.uniform(0, 750), chance.uniform(0, 1334), chance.uniform(3, 9), "#fff8e0",
                chance.uniform(0.3, 0.9))
        for _ in range(70)
    )
    body = (
        rect(0, 0, 750, 1334, linear("#0c0a24", "#281238", "#4a1430"))
        + glow(375, 620, 560, "#7c2848", 0.55)
        + glow(375, 620, 300, "#ffd8a0", 0.18)
        + stars
        + group(place(ornaments.halo("#ffe9b0"), 375, 620, 3.2), opacity=0.25)
    )
    return document(750, 1334, body)


def _back_of_prize():
    """The back of a traded prize on the result, with the stamp that came in its place."""
    body = (
        rect(0, 0, 300, 300, radial("#a8304c", BURGUNDY, "#3c0c1c", radius=0.75), corner=18)
        + rect(10, 10, 280, 280, None, GOLD_FLAT, 3, corner=12)
        + place(props.numeral_ring("#f0d088"), 150, 150, 1.2)
    )
    return document(300, 300, body)


def recipe(build):
    pictures = {
        "gacha_dial": _dial(),
        "gacha_hand_hour": _hand(40, 360, 0.12),
        "gacha_hand_minute": _hand(30, 500, 0.1),
        "gacha_card_back": _card_back(),
        "gacha_card_face": _card_face(),
        "gacha_card_frame": _card_frame(),
        "gacha_rays": _rays(),
        "gacha_wardrobe": _wardrobe(),
        "gacha_night": _night(),
        "gacha_prize_back": _back_of_prize(),
        "gacha_blank": document(8, 8, rect(0, 0, 8, 8, "#f4e4c0")),
        "stamp": document(200, 200, place(stamp(), 100, 100, 0.9)),
    }
    for name, picture in pictures.items():
        build.assets.picture(f"Textures/{name}.png", picture)
