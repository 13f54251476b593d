"""Each keeper in an arched window onto his own corner of the city, and his button."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.fabric import scrollwork
from content.art.figure import figure
from content.art.illustrations import card_scene, paint
from content.art.keepers import KEEPERS
from content.art.profiles import PROFILES
from content.art.svg import (
    GOLD,
    GOLD_FLAT,
    GOLD_LINE,
    backlit,
    circle,
    clip,
    define,
    defocus,
    document,
    glow,
    group,
    line,
    linear,
    mirrored,
    path,
    place,
    rect,
    shade,
    sparkle,
    text,
    tint,
)

CREAM = "#fff4d8"


def _arch(left, top, right, bottom):
    radius = (right - left) / 2
    return (
        f"M{left},{bottom} V{top + radius} A{radius},{radius} 0 0 1 {right},{top + radius} V{bottom}Z"
    )


def _gilt(outline, width):
    return line(outline, GOLD_LINE, width + 3) + line(outline, GOLD, width)


def _keystone(code):
    """His hour on a medallion, 36 in radius."""
    numeral = props.NUMERALS[code - 1]
    disc = circle(0, 0, 36, GOLD, GOLD_LINE) + circle(0, 0, 30, shade(KEEPERS[code].colour, 0.5))
    return disc + text(0, 9, numeral, 27 if len(numeral) < 3 else 22, CREAM, -1)


def select(code):
    outline = _arch(10, 30, 330, 590)
    view = clip(outline, place(paint(card_scene(code)), -100, -46, 0.72))
    frame = _gilt(outline, 7) + line(_arch(22, 42, 318, 578), CREAM, 1.5, 0.7)
    return document(340, 600, view + frame + place(_keystone(code), 170, 38))


def visual(code):
    keeper, scene = KEEPERS[code], card_scene(code)
    outline = _arch(66, 48, 634, 1100)
    view = clip(
        outline,
        defocus(place(scenery(keeper.home), 12, -40, 0.9), 1.6),
        rect(0, 0, 700, 1000, shade(keeper.colour, 0.5), opacity=0.16),
        place(ornaments.halo(), 350, 332, 2.15),
    )
    frame = _gilt(outline, 9) + line(_arch(82, 64, 618, 1100), CREAM, 1.5, 0.8)
    frame += line(_arch(50, 32, 650, 1100), GOLD_FLAT, 1.5, 0.8)
    frame += mirrored(place(scrollwork(GOLD_FLAT), 296, 30, 1.5, 80) + sparkle(50, 332, 20), 350)
    him = backlit(place(figure(code, scene.expression), 350, 330, 1.12), "#fff0c8", "#fff8f2")
    drift = ornaments.petals(scene.petals or tint(keeper.colour, 0.5), 22, code)
    air = place(drift + ornaments.glitter(seed=code + 40), 44, -10, 0.82)
    picture = view + frame + him + air + place(_keystone(code), 350, 46, 1.15)
    fading = rect(0, 0, 700, 1000, linear((0.82, "#fff", 1), (1, "#fff", 0)))
    return document(910, 1300, group(picture, mask=define("mask", "", fading)), (0, 0, 700, 1000))


def button(code):
    colour = KEEPERS[code].colour
    plate = "M10,56 L46,12 H374 L410,56 L374,100 H46Z"
    fill = linear(shade(colour, 0.08), shade(colour, 0.42), shade(colour, 0.6))
    body = (
        path(plate, fill)
        + clip(plate, glow(210, 8, 210, CREAM, 0.35, 0.25))
        + _gilt(plate, 5)
        + line("M24,56 L51,22 H369 L396,56 L369,90 H51Z", GOLD_FLAT, 1.2)
        + mirrored(sparkle(52, 56, 12, CREAM), 210)
        + text(210, 71, f"選擇{PROFILES[code].name}", 37, shade(colour, 0.85), 5)
        + text(210, 69, f"選擇{PROFILES[code].name}", 37, CREAM, 5)
    )
    return document(840, 224, body, (0, 0, 420, 112))
