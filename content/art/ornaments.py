"""Frames, halos and drifting things that dress up a picture."""

import random

from . import props
from .fabric import scrollwork
from .svg import (
    GOLD_FLAT,
    around,
    circle,
    glow,
    line,
    linear,
    mirrored,
    path,
    place,
    rect,
    shade,
    sparkle,
    tint,
)


def halo(colour="#ffe9b0"):
    """A clock face made of light, about 115 in radius."""
    rays = around(line("M0,-100 V-114", colour, 0.6) + sparkle(0, -119, 4, colour), 12)
    return (
        glow(0, 0, 150, colour, 0.45)
        + props.numeral_ring(colour)
        + circle(0, 0, 99, None, colour, 1.4)
        + rays
    )


def frame(width, height, inset=16):
    corner = line("M0,96 V28 Q28,28 28,0 H96", GOLD_FLAT, 2) + sparkle(9, 9, 11, GOLD_FLAT)
    corner += place(scrollwork(GOLD_FLAT), 72, 18, 0.9, 90) + place(
        scrollwork(GOLD_FLAT), 18, 72, 0.9, 180, True
    )
    top = mirrored(place(corner, inset + 8, inset + 8), width / 2)
    border = rect(inset, inset, width - 2 * inset, height - 2 * inset, None, GOLD_FLAT, 2.5)
    return border + top + place(top, width, height, angle=180)


def _drift(draw, count, seed):
    """Scatters draw(chance) over a 750 by 1334 picture, keeping clear of the face."""
    chance, markup = random.Random(seed), ""
    for _ in range(count):
        x, y = chance.uniform(0, 750), chance.uniform(0, 1334)
        if not (170 < x < 580 and 150 < y < 700):
            markup += place(draw(chance), x, y, chance.uniform(0.5, 1.3))
    return markup


def petals(colour, count=34, seed=1):
    petal = path(
        "M0,-16 C16,-14 18,8 0,18 C-6,8 -14,-4 0,-16Z",
        linear(tint(colour, 0.5), colour),
        opacity=0.9,
    )
    return _drift(lambda chance: place(petal, angle=chance.uniform(0, 360)), count, seed)


def glitter(colour="#ffe9b0", count=36, seed=2):
    star = glow(0, 0, 26, colour, 0.6) + sparkle(0, 0, 13, "#fffdf0")
    bubble = circle(0, 0, 24, colour, opacity=0.12) + circle(0, 0, 24, None, colour, 1, 0.25)
    return _drift(lambda chance: chance.choice((star, star, bubble)), count, seed)


def backdrop(colour):
    """A wash of one colour with a halo, in the figure's coordinates."""
    wash = linear(
        tint(colour, 0.62), tint(colour, 0.2), shade(colour, 0.3), span=(-100, -200, 100, 600)
    )
    return rect(-900, -400, 1800, 1600, wash) + place(halo("#fff6dc"), 0, 0, 1.9)
