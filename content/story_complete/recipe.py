"""Each keeper's title picture for the read-complete screens, and his signature under a letter."""

from content.art import ornaments
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.keepers import KEEPERS
from content.art.profiles import PROFILES
from content.art.props import NUMERALS
from content.art.svg import (
    BURGUNDY, GOLD, GOLD_FLAT, around, backlit, circle, clip, defocus, document, group, ink, line,
    linear, path, place, rect, shade, sparkle, text,
)  # fmt: skip
from content.home.banners import headline

WIDTH, HEIGHT = 690, 256


def _plaque(inset):
    """A panel with hollow corners."""
    left, top, right, bottom, r = inset, inset, WIDTH - inset, HEIGHT - inset, 24
    corner = f"A{r},{r} 0 0 0"
    return (
        f"M{left + r},{top} H{right - r} {corner} {right},{top + r} V{bottom - r}"
        f" {corner} {right - r},{bottom} H{left + r} {corner} {left},{bottom - r} V{top + r}"
        f" {corner} {left + r},{top}Z"
    )


def _title(code):
    keeper, profile = KEEPERS[code], PROFILES[code]
    dark = shade(keeper.colour, 0.72)
    veil = linear((0, dark, 0.92), (0.5, dark, 0.66), (0.8, dark, 0), to=(1, 0))
    painting = (
        defocus(place(scenery(keeper.home), -10, -340, 0.95), 1.8)
        + rect(0, 0, WIDTH, HEIGHT, veil)
        + place(ornaments.halo(), 536, 116, 1.45)
        + backlit(place(figure(code, "smile"), 540, 118, 0.66, 3), "#fff0c8", "#fff4ec")
        + place(ornaments.glitter(count=50, seed=code), 0, 0, 0.6)
    )
    lettering = (
        text(214, 66, f"{profile.hour}時的守時人", 23, "#fffaf0", 6)
        + headline(214, 140, profile.name, 66, dark)
        + line("M52,175 H120 M308,175 H376", GOLD_FLAT, 1.5)
        + text(216, 183, keeper.name.upper(), 22, GOLD_FLAT, 6)
    )
    frame = path(_plaque(3), None, GOLD, 5) + path(_plaque(11), None, GOLD_FLAT, 1.2)
    return document(WIDTH, HEIGHT, clip(_plaque(3), painting) + lettering + frame)


def _signature(code):
    keeper = KEEPERS[code]
    colour = shade(keeper.colour, 0.35)
    name = text(130, 68, keeper.name, 48, colour, 1)
    wax = around(circle(0, -25, 11, BURGUNDY), 9) + circle(0, 0, 29, BURGUNDY)
    seal = wax + circle(0, 0, 24, None, GOLD_FLAT, 1.5) + text(0, 7, NUMERALS[code - 1], 19, GOLD_FLAT)
    body = (
        group(name, transform="translate(22 6) rotate(-4) skewX(-16) scale(0.9 1)")
        + ink("M14,100 C90,74 170,104 244,76", colour, 3)
        + sparkle(14, 100, 6, colour)
        + place(seal, 282, 70, angle=10)
    )
    return document(324, 120, body)


def recipe(build):
    characters = build.package("PackageTextureChara")
    for code in KEEPERS:
        characters.picture(f"{code}/complete_ticket/title.png", _title(code))
        characters.picture(f"{code}/collection/letter_sign.png", _signature(code))
