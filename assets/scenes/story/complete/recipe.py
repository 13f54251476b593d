"""The gauge of the read-complete screen, and what its pages put on show."""

from content.art import illustrations
from content.art.props import NUMERALS
from content.art.svg import (
    BURGUNDY, GILT, GOLD, GOLD_FLAT, GOLD_LINE, around, circle, document, glow, linear, path,
    place, radial, rect, sparkle, text,
)  # fmt: skip

TICKETS_IN_CHAPTER = 5


def _gauge(bar, disc, rim, ink):
    body = rect(40, 25, 520, 10, bar, rim, 1.5)
    for index, numeral in enumerate(NUMERALS[:TICKETS_IN_CHAPTER]):
        x = 40 + 130 * index
        body += circle(x, 30, 24, disc, rim, 2) + circle(x, 30, 19.5, None, rim, 0.8)
        body += text(x, 37, numeral, 19, ink)
    return document(600, 60, body, scale=2)


def _indicator():
    teeth = around(path("M-4,-26 L0,-38 L4,-26Z", GOLD_FLAT), 12)
    return document(92, 92, place(glow(0, 0, 46, "#ffd880") + teeth, 46, 46))


def _rays():
    fade = linear((0, "#f0c060", 0), (0.6, "#f0c060", 0.5), (1, "#ffe9b0", 0.6))
    body = (
        glow(0, 0, 190, "#ffd98a", 0.7)
        + around(path("M-20,-198 L20,-198 L0,0Z", fade), 12)
        + circle(0, 0, 128, None, GOLD_FLAT, 1.4, 0.8)
        + circle(0, 0, 134, None, GOLD_FLAT, 0.7, 0.8)
        + place(around(sparkle(0, -150, 8, GOLD_FLAT), 12), angle=15)
    )
    return document(400, 400, place(body, 200, 200))


def _heart():
    outline = "M0,70 C-110,0 -78,-74 -34,-70 C-16,-69 -5,-58 0,-46 C5,-58 16,-69 34,-70 C78,-74 110,0 0,70Z"
    ruby = radial("#ffb0c4", "#ee5f85", "#b01c48", centre=(0.36, 0.3), radius=0.8)
    body = path(outline, GOLD, GOLD_LINE, 2) + place(path(outline, ruby, BURGUNDY, 2), 0, -1, 0.86)
    return document(180, 180, place(body + sparkle(-36, -36, 18) + sparkle(34, 8, 9), 90, 94))


def recipe(build):
    pictures = {
        "gauge": _gauge("#2a0612", "#3a0819", "#9a6c28", "#b08850"),
        "gauge_lit": _gauge(linear("#fff0b8", "#d4a048"), GILT, GOLD_LINE, BURGUNDY),
        "indicator": _indicator(),
        "rays": _rays(),
        "heart": _heart(),
    }
    pictures |= {prop: illustrations.item_icon(prop, 260) for prop in ("letter", "key", "book")}
    for name, picture in pictures.items():
        build.assets.picture(f"Textures/Complete/{name}.png", picture)
