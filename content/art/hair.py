"""Draws a hairstyle: tapered locks, each with its shadow, strands and sheen."""

import math
import random
from functools import cache

from .hairstyles import HAIRSTYLES
from .svg import (
    brightness,
    clip,
    ellipse,
    glow,
    ink,
    line,
    linear,
    mix,
    offset,
    path,
    place,
    points_of,
    polygon,
    polyline,
    ribbon,
    sample,
    shade,
    tint,
)

_CAP = "M-84,-10 C-104,-84 -66,-146 2,-146 C72,-146 108,-84 90,-10 "


def _deep(colour):
    return mix(colour, "#64244c", 0.42) if brightness(colour) > 0.45 else shade(colour, 0.45)


def _domed(x, y):
    """Rounds off the top of the head, which the guide curves alone would leave square."""
    squeeze = 1.04 - 0.42 * min(1, abs(x) / 100) ** 1.5
    return x, max(y, -50) + min(0, y + 50) * squeeze


def _locks(fans, seed):
    """Yields the spine and width of every lock."""
    chance = random.Random(seed)
    for fan in fans:
        guides = list(zip(points_of(fan.first), points_of(fan.last)))
        for index in range(fan.count):
            t = index / max(fan.count - 1, 1)
            controls = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in guides]
            x, y = controls[3]
            controls[3] = (
                x + chance.uniform(-1, 1) * fan.scatter,
                y + chance.uniform(-1.3, 1.3) * fan.scatter,
            )
            length = math.dist(controls[0], controls[3])
            turns, phase = 5 + length / 48, chance.uniform(0, 1.6)
            spine = offset(
                sample(controls, 36 if length > 250 else 24),
                lambda t: fan.wave * 1.3 * t * math.sin(t * turns + phase),
            )
            yield [_domed(*point) for point in spine], fan.width * chance.uniform(0.85, 1.15)


def _profile(width):
    return lambda t: width / 2 * abs(math.sin(math.pi * (0.004 + 0.996 * t) ** 0.72)) ** 1.1


def _sheen(spine, width, colour):
    """Bright slivers where the lock crosses the ring of light round the skull."""
    ring = lambda point: abs(point[1] - (-92 + (point[0] / 100) ** 2 * 14))
    index = min(range(3, len(spine) - 3), key=lambda index: ring(spine[index]))
    if ring(spine[index]) > 8:
        return ""
    slivers = ""
    for side, reach, share in ((-0.2, 2, 0.13), (0.02, 3, 0.2), (0.22, 2, 0.1)):
        strand = offset(spine, lambda t: width * side * 0.8)[index - reach : index + reach + 1]
        slivers += ink(strand, tint(colour, 0.7), width * share, 0.75)
    return slivers


def _fading(colour):
    """Detail melts away where the light is strongest, so that the locks read as one mass."""
    stops = (0, colour, 0.8), (0.3, colour, 0.5), (0.5, colour, 0.4), (1, colour, 1)
    return linear(*stops, span=(0, -150, 0, -30))


def _lock(spine, width, colour, lit=True):
    half, deep, edge = _profile(width), _deep(colour), shade(_deep(colour), 0.4)
    left, right = offset(spine, half), offset(spine, lambda t: -half(t))
    stops = (0, mix(colour, deep, 0.35)), (0.1, tint(colour, 0.2)), (0.24, colour)
    fill = linear(
        *stops,
        (0.42, mix(colour, deep, 0.3)),
        (0.7, colour),
        (1, mix(colour, deep, 0.4)),
        span=(0, -150, 0, 450)
    )
    underside = offset(spine, lambda t: -half(t) * (1 - 1.1 * t))
    start = len(spine) // 5
    stray = offset(spine, lambda t: half(t) + t * t * width * 0.3)
    return (
        path(polygon(left + right[::-1]), fill)
        + path(polygon(right + underside[::-1]), _fading(deep), opacity=0.5)
        + ink(offset(spine, lambda t: half(t) * 0.3)[start:-3], _fading(deep), 1, 0.45)
        + line(polyline(left[start * 2 :] + right[: start * 2 : -1]), edge, 0.8, 0.7)
        + ink(left, _fading(edge), 1.1, 0.4)
        + ink(right, _fading(edge), 1.5, 0.6)
        + ink(stray[start:], tint(colour, 0.25), 1.3, 0.8)
        + (_sheen(spine, width, colour) if lit else "")
    )


def _braid(curve, colour):
    spine = sample(points_of(curve), 12)
    plait = sample(points_of("-20,-26 -24,0 -8,18 14,30"))
    x, y = spine[-1]
    markup = "".join(
        _lock(
            sample([(x, y), (x + fall, y + 30), (x + fall, y + 60), (x + fall / 2, y + 96)]),
            22,
            colour,
        )
        for fall in (-16, 16, 0)
    )
    for index, point in reversed(list(enumerate(spine[:-1]))):
        for flip in (False, True):
            strand = _lock(plait, 30, colour, lit=False)
            markup += place(strand, point[0], point[1] + 14 * flip, 0.95 - index * 0.02, flip=flip)
    return markup + ellipse(x, y + 6, 14, 7, "#5c7c4c", "#2c4024")


def _outlines(keeper):
    """The front locks' outlines, then the cap's."""
    style = HAIRSTYLES[keeper.hairstyle]
    locks = [ribbon(spine, _profile(width)) for spine, width in _locks(style.front, keeper.code)]
    return [*locks, _CAP + style.hairline + "Z"]


@cache
def behind(keeper):
    colour = mix(keeper.hair, _deep(keeper.hair), 0.55)
    locks = _locks(HAIRSTYLES[keeper.hairstyle].nape, keeper.code)
    mass = ellipse(4, -10, 84, 110, _deep(keeper.hair))
    return mass + "".join(_lock(spine, width, colour) for spine, width in locks)


def over_shoulder(keeper):
    """What hangs in front of the body but behind the head."""
    braid = HAIRSTYLES[keeper.hairstyle].braid
    return _braid(braid, keeper.hair) if braid else ""


@cache
def in_front(keeper):
    style = HAIRSTYLES[keeper.hairstyle]
    cap = path(_CAP + style.hairline + "Z", mix(keeper.hair, _deep(keeper.hair), 0.5))
    locks = _locks(style.front, keeper.code)
    outlines = _outlines(keeper)
    rim = "".join(
        line(outline, shade(_deep(keeper.hair), 0.35), 1.6, 0.8) for outline in outlines[:-1]
    )
    gloss = glow(-14, -96, 120, tint(keeper.hair, 0.6), 0.5, 0.26) + glow(
        104, -50, 80, _deep(keeper.hair), 0.45
    )
    drawn = "".join(_lock(spine, width, keeper.hair) for spine, width in locks)
    return rim + cap + drawn + clip(outlines, gloss)


@cache
def cast_shadow(keeper, colour):
    """What the fringe throws on the forehead."""
    return place("".join(path(outline, colour) for outline in _outlines(keeper)), 2, 9)
