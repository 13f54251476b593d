"""The barter stamp, in the look of the item pictures."""

from content.art.svg import (
    BURGUNDY,
    GOLD,
    GOLD_FLAT,
    GOLD_LINE,
    circle,
    document,
    ellipse,
    line,
    linear,
    path,
    place,
    radial,
    rect,
    shade,
    sparkle,
    tint,
)

WOOD = "#8a4e34"


def _shadow():
    return ellipse(0, 104, 92, 14, "#2c1028", opacity=0.22)


def stamp(colour=BURGUNDY):
    """A wax-red stamp with a scalloped edge and the tower's clock face."""
    edge = "".join(
        circle(78 * cos, 78 * sin, 14, tint(colour, 0.1))
        for cos, sin in _around(20)
    )
    return (
        _shadow()
        + edge
        + circle(0, 0, 78, radial(tint(colour, 0.35), colour), shade(colour, 0.4), 3)
        + circle(0, 0, 56, "none", GOLD, 4)
        + circle(0, 0, 46, tint(colour, 0.15), GOLD_LINE, 1.5)
        + line("M0,0 V-34 M0,0 L22,10", "#fff0d0", 6)
        + circle(0, 0, 6, GOLD, GOLD_LINE)
        + sparkle(-52, -58, 16)
    )


def _around(count):
    from math import cos, pi, sin

    return [(cos(2 * pi * n / count), sin(2 * pi * n / count)) for n in range(count)]


def icon(body, size=160):
    return document(size, size, body, (-122, -120, 244, 244))


def sample(colour, cut, cape, backdrop="#f4e6cc"):
    """The clock-mender in one of the exchange's outfits, for the avatar tab's slideshow."""
    from content.art import ornaments
    from content.avatar import heroine, wardrobe

    hair = wardrobe.hair("#6b3a2a", cut)
    gown = wardrobe.onepiece(colour, cut)["onepiece"]
    over = wardrobe.outer(cape, cut)["outer"] if cape else ""
    figure = (
        hair["hair_back"]
        + heroine.body()
        + heroine.eyes_open()
        + heroine.make()
        + gown
        + over
        + hair["hair_front"]
    )
    body = (
        rect(-400, 0, 1200, 1000, linear(tint(backdrop, 0.3), backdrop))
        + place(ornaments.backdrop(tint(colour, 0.6)), 200, 380, 2.2)
        + place(figure, 0, 0, 1)
        + sparkle(90, 160, 22)
        + sparkle(330, 260, 16)
    )
    return document(640, 400, body, (-240, 10, 880, 550))
