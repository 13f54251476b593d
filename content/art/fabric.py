"""Cel-shaded cloth and the small hardware sewn on it."""

from .svg import (
    GOLD,
    GOLD_LINE,
    brightness,
    circle,
    clip,
    ellipse,
    ink,
    line,
    linear,
    mix,
    path,
    shade,
    tint,
)


def _is_pale(colour):
    return brightness(colour) > 0.78


def shadow_of(colour):
    return mix(colour, "#6c6094", 0.38) if _is_pale(colour) else shade(colour, 0.5)


def edge_of(colour):
    return shade(colour, 0.6 if _is_pale(colour) else 0.75)


def cloth(outline, colour, shadows=(), folds=(), lights=(), detail=""):
    """A piece of cloth. Shadows are closed outlines; folds and lights are curves."""
    dark = shadow_of(colour)
    fill = linear(tint(colour, 0.1), colour, mix(colour, dark, 0.5), to=(0.7, 0.9))
    inside = detail + "".join(path(shadow, dark, opacity=0.65) for shadow in shadows)
    for fold in folds:
        inside += ink(fold, dark, 22, 0.18) + ink(fold, dark, 9, 0.35)
        inside += ink(fold, edge_of(colour), 1.3, 0.5)
    for light in lights:
        inside += ink(light, tint(colour, 0.45), 18, 0.14) + ink(light, tint(colour, 0.5), 6, 0.25)
    clipped = clip(outline, inside) if inside else ""
    return path(outline, fill) + clipped + line(outline, edge_of(colour), 1.6)


def piping(curve, colour, width=4):
    if not colour:
        return ""
    return line(curve, shade(colour, 0.55), width + 1.8) + line(curve, colour, width)


def button(x, y, radius=7):
    return (
        circle(x + 1, y + 2, radius, "#1c1030", opacity=0.3)
        + circle(x, y, radius, GOLD, GOLD_LINE, 1)
        + circle(x, y, radius * 0.5, None, GOLD_LINE, 0.8, 0.6)
    )


def brooch(x, y, colour):
    return (
        ellipse(x, y, 13, 16, GOLD, GOLD_LINE, 1)
        + ellipse(
            x, y, 8.5, 11.5, linear(shade(colour, 0.5), colour, tint(colour, 0.4)), GOLD_LINE, 0.8
        )
        + ellipse(x - 3, y - 5, 2.4, 3.2, "#fff", opacity=0.85)
    )


def scrollwork(colour, width=2):
    """A sprig of embroidery, about 40 wide and 70 tall, centred on the origin."""
    stem = "M0,35 C-14,18 14,-12 0,-35 M0,14 C16,16 24,0 14,-4 C8,-5 7,3 12,4"
    curl = "M1,-8 C-16,-4 -24,-20 -14,-25 C-8,-26 -7,-18 -12,-17"
    leaves = "M-3,26 q-14,-2 -17,-14 q13,1 17,14 M4,-20 q13,-3 15,-15 q-13,3 -15,15"
    return line(f"{stem} {curl}", colour, width) + path(leaves, colour)
