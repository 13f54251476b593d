"""What stands in the rooms. Free-standing pieces have their foot at the origin."""

import random

from . import landscape as land
from . import props
from .perspective import ROOM_HALF, arch_on_wall, on_wall
from .svg import (
    GOLD,
    GOLD_FLAT,
    GOLD_LINE,
    circle,
    clip,
    ellipse,
    glow,
    ink,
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

WOOD = "#74482c"
_BINDINGS = ("#8c3038", "#35506c", "#3f6448", "#b08848", "#5c3858", "#c8b088", "#6c4028")


def window(x, y, width, height, light, frame="#4c3024", columns=3):
    outline = land.arch(x, y, width, height)
    view = land.sky(light, y + height) + land.town(light, y + height + 6, 0.42, 0.4)
    bars = "".join(f"M{x + width * index / columns},{y} v{height} " for index in range(1, columns))
    bars += "".join(f"M{x},{level} h{width} " for level in range(y + width // 2, y + height, 96))
    tracery = circle(x + width / 2, y + width / 2, width / 3.4, None, frame, 3)
    return (
        clip(outline, view, line(bars, frame, 4), tracery)
        + line(outline, frame, 12)
        + line(outline, GOLD_FLAT, 1.5, 0.7)
        + rect(x - 16, y + height, width + 32, 14, tint(frame, 0.15))
        + glow(x + width / 2, y + height / 2, height * 0.8, light.sun[2], 0.3)
    )


def side_windows(glass, frame):
    markup = ""
    for near in (1.42, 1.86):
        markup += path(
            arch_on_wall(ROOM_HALF, near, near + 0.28, -760, 220), glass, frame, 10 / near
        )
        for top in range(-620, 200, 210):
            markup += line(on_wall(ROOM_HALF, near, near + 0.13, top, top + 210), frame, 3)
            markup += line(on_wall(ROOM_HALF, near + 0.13, near + 0.28, top, top + 210), frame, 3)
    return mirrored(markup, 375)


def side_bookcases():
    chance, markup = random.Random(6), ""
    for x in (-ROOM_HALF, ROOM_HALF):
        markup += path(on_wall(x, 1, 2.3, -1200, 560), shade(WOOD, 0.7))
        for shelf in range(-1040, 560, 130):
            depth = 1.36
            while depth < 2.27:
                beyond = depth + chance.uniform(0.018, 0.04)
                colour = shade(chance.choice(_BINDINGS), chance.uniform(0, 0.3))
                markup += path(
                    on_wall(x, depth, beyond, shelf - chance.randint(76, 108), shelf),
                    colour,
                    "#24141c",
                    0.6,
                )
                markup += path(
                    on_wall(x, depth, beyond, shelf - 64, shelf - 59), GOLD_FLAT, opacity=0.6
                )
                depth = beyond
            markup += path(on_wall(x, 1, 2.3, shelf, shelf + 16), WOOD)
        markup += "".join(
            path(on_wall(x, d, d + 0.04, -1200, 580), tint(WOOD, 0.08)) for d in (1.52, 1.88, 2.26)
        )
    return markup


def shelves(x, top, width, rows, wares):
    """Shelves seen from the front, stocked with `wares`: markup about 200 across."""
    chance = random.Random(x)
    markup = rect(x, top, width, rows * 76, shade(WOOD, 0.55), WOOD, 8)
    for y in range(top + 76, top + rows * 76 + 1, 76):
        for across in range(x + 28, x + width - 16, 46):
            markup += place(chance.choice(wares), across, y - 26, chance.uniform(0.2, 0.25))
        markup += rect(x, y - 5, width, 9, tint(WOOD, 0.15))
    return markup


def column(stone):
    shaft = linear(shade(stone, 0.4), tint(stone, 0.3), stone, shade(stone, 0.55), to=(1, 0))
    flutes = "".join(f"M{x},-90 V-1500 " for x in (-26, -9, 9, 26))
    return (
        rect(-42, -2400, 84, 2400, shaft)
        + line(flutes, shade(stone, 0.5), 3, 0.35)
        + rect(-58, -70, 116, 70, shaft)
        + "".join(rect(-52, y, 104, 20, GOLD, GOLD_LINE, corner=8) for y in (-88, -1500, -1530))
    )


def curtains(colour):
    drape = "M0,0 H210 C200,260 120,520 36,660 C70,860 84,1100 76,1334 H0Z"
    folds = ""
    for x in range(20, 210, 38):
        fold = f"M{x},-40 C{x},260 {x * 0.55},520 {x * 0.15},660 C{x * 0.3},860 {x * 0.4},1100 {x * 0.36},1400"
        folds += ink(fold, shade(colour, 0.6), 16, 0.6) + place(
            ink(fold, tint(colour, 0.25), 8, 0.4), 12
        )
    half = (
        path(drape, colour)
        + clip(drape, folds)
        + line(drape, GOLD_FLAT, 3)
        + line("M0,676 L42,654", GOLD_FLAT, 10)
    )
    swag = path(
        "M-10,0 H385 V30 Q190,190 -10,50Z", linear(shade(colour, 0.5), colour), GOLD_FLAT, 5
    )
    swag += ink("M0,20 C120,110 260,100 375,10", shade(colour, 0.6), 12, 0.6)
    return mirrored(half + swag, 375)


def chandelier():
    """Hangs with its bowl at the origin."""
    half = ""
    for reach, y in ((40, 16), (86, 6), (130, -14), (56, -70)):
        half += line(
            f"M0,{y + 10} C{reach * 0.4},{y + 60} {reach},{y + 50} {reach},{y}", GOLD_FLAT, 3.5
        )
        half += line(f"M0,-150 Q{reach * 0.3},{y - 20} {reach},{y}", "#fff4dc", 2.4, 0.7, "0.1 6")
        half += rect(reach - 3, y - 26, 6, 26, "#fff6e0") + glow(reach, y - 34, 34, "#ffe4a0")
        half += ellipse(reach, y - 33, 3, 7, "#fff") + sparkle(reach, y + 56, 9, "#fff")
    stem = line("M0,-700 V60", GOLD_FLAT, 4) + ellipse(0, 34, 13, 24, GOLD)
    return glow(0, 0, 300, land.LAMPLIGHT, 0.5) + stem + mirrored(half)


def pendant():
    return (
        line("M0,-900 V-30", "#34242c", 3)
        + glow(0, 20, 190, land.LAMPLIGHT, 0.65)
        + circle(0, 10, 17, "#fffbe8")
        + path("M-48,8 Q-40,-34 0,-38 Q40,-34 48,8Z", GOLD, GOLD_LINE)
    )


def counter(top, wood=WOOD):
    """A bench across the foreground."""
    markup = path(
        f"M40,{top} H710 L790,{top + 100} H-40Z", linear(tint(wood, 0.3), tint(wood, 0.08))
    )
    markup += line("".join(f"M0,{top + y} H750 " for y in (22, 46, 72)), shade(wood, 0.3), 1, 0.35)
    markup += rect(0, top + 100, 750, 300, linear(shade(wood, 0.55), shade(wood, 0.3)))
    for x in (24, 266, 508):
        markup += rect(x, top + 140, 218, 110, shade(wood, 0.3), shade(wood, 0.65), 3) + circle(
            x + 109, top + 190, 8, GOLD
        )
    return markup + rect(0, top + 96, 750, 20, linear(tint(wood, 0.2), shade(wood, 0.3)))


def set_down(markup, x, y, scale, angle=0):
    """A prop with its shadow."""
    return glow(x + 8, y + 76 * scale, 130 * scale, "#1c1030", 0.5, 0.22) + place(
        markup, x, y, scale, angle
    )


def telescope():
    brass = linear("#fff0b8", "#c8963c", "#5c3814")
    tube = (
        rect(-250, -16, 90, 32, brass)
        + rect(-170, -30, 220, 60, brass)
        + rect(40, -42, 250, 84, linear("#5c6cac", "#161c48"))
    )
    tube += "".join(
        rect(x, -half, 18, half * 2, brass, GOLD_LINE, corner=4)
        for x, half in ((-176, 35), (34, 47), (200, 47), (282, 52))
    )
    legs = line("M0,-330 L-130,0 M0,-330 L130,0 M0,-330 L14,-30 M-76,-140 H76", "#34222c", 15)
    return legs + place(tube, 0, -390, angle=-38) + place(props.gear(20), 0, -350, 0.48)


def armillary():
    rings = "".join(
        place(ellipse(0, 0, 90, squash, None, GOLD_FLAT, 4), angle=angle)
        for squash, angle in ((90, 0), (30, 24), (34, -50), (56, 90))
    )
    stem = path("M-50,0 Q-6,-16 -6,-110 H6 Q6,-16 50,0Z", GOLD, GOLD_LINE)
    return stem + place(
        rings + glow(0, 0, 70, land.LAMPLIGHT) + circle(0, 0, 16, "#fff4cc"), 0, -200
    )
