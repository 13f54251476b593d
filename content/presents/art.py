"""The closet's expansion and the barter stamp, in the look of the other item pictures."""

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


def wardrobe():
    """A carved wardrobe, doors ajar on a row of gowns: room for more outfits."""
    gowns = "".join(
        path(
            f"M{x},-58 l-16,86 h32 Z",
            linear(tint(colour, 0.3), colour),
            shade(colour, 0.4),
        )
        for x, colour in ((-30, "#d0304c"), (0, "#6c58b0"), (30, "#48a0b8"))
    )
    return (
        _shadow()
        + rect(-78, -92, 156, 188, linear(tint(WOOD, 0.2), shade(WOOD, 0.2)), shade(WOOD, 0.5), 3, corner=8)
        + path("M-84,-92 Q0,-128 84,-92 Z", linear(GOLD, GOLD_FLAT), GOLD_LINE, 2)
        + rect(-62, -74, 124, 140, "#3c2028", shade(WOOD, 0.6), 2, corner=3)
        + line("M-56,-60 H56", GOLD_LINE, 3)
        + gowns
        + path("M-62,-74 L-92,-62 V78 L-62,66 Z", linear(tint(WOOD, 0.1), WOOD), shade(WOOD, 0.5), 2)
        + path("M62,-74 L92,-62 V78 L62,66 Z", linear(WOOD, tint(WOOD, 0.1)), shade(WOOD, 0.5), 2)
        + circle(-76, 4, 4, GOLD, GOLD_LINE)
        + circle(76, 4, 4, GOLD, GOLD_LINE)
        + rect(-70, 96, 12, 10, shade(WOOD, 0.3))
        + rect(58, 96, 12, 10, shade(WOOD, 0.3))
        + circle(66, -80, 20, radial("#fff4c0", "#e8b040"), GOLD_LINE, 2)
        + line("M66,-90 V-70 M56,-80 H76", BURGUNDY, 4)
    )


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
