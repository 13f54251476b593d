"""The pictures of the story's user interface, and the faces of its choice dialog."""

from assets.theme.paint import (
    CREAM, GOLD, GOLD_DEEP, GOLD_LIGHT, WINE, WINE_DEEP, corner_flourish, diamond, gradient, group,
    in_corners, mirrored, notched, path, polygon, rect, sparkle, svg,
)
from content.art.illustrations import keeper_thumbnail
from content.art.keepers import KEEPERS

SHADOW = "#1c040d"
VOICE_WAVES = ("M23 14Q27 20 23 26", "M28 10Q35 20 28 30", "M33 6Q43 20 33 34")


def window():
    """Parchment that lets a little of the scene through."""
    width, height = 240, 240
    edge = notched(10, width, height, 16)
    return svg(
        width, height,
        path(edge, "none", SHADOW, 7, opacity=0.5, blur=2),
        path(edge, "cream", opacity=0.95),
        path(notched(13, width, height, 16), stroke=WINE, line=5),
        path(edge, stroke="rim", line=3),
        path(notched(16.5, width, height, 16), stroke=GOLD, line=1.5),
        in_corners(width, height, group("translate(26 26) scale(.72)", corner_flourish(GOLD),
                                        opacity=0.85)),
        border="84 84 84 84",
    )


def banner(width, height, inset, point):
    """A band with pointed ends."""
    left, right, top, bottom = inset * 1.3, width - inset * 1.3, inset, height - inset
    return polygon([(left, height / 2), (left + point, top), (right - point, top),
                    (right, height / 2), (right - point, bottom), (left + point, bottom)])


def plate(height, fill, trim, halo=SHADOW):
    width, point, middle = 200, height * 0.26, height / 2
    edge = banner(width, height, 7, point)
    return svg(
        width, height,
        path(edge, halo, halo, 5, opacity=0.6, blur=2),
        path(edge, fill, "rim", 3),
        path(banner(width, height, 13, point - 3), stroke=trim, line=1, opacity=0.75),
        mirrored(width, path(sparkle(point + 16, middle, 9), trim)),
        border="60 0 60 0",
    )


def title_band():
    """A dusky veil between two gold rules, which fades out toward its ends."""
    width, height = 1000, 340
    ends = (
        '<linearGradient id="ends"><stop stop-color="#fff" stop-opacity="0"/>'
        '<stop offset=".28" stop-color="#fff"/><stop offset=".72" stop-color="#fff"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
        f'<mask id="veil">{rect(0, 0, width, height, 0, "url(#ends)")}</mask>'
    )
    rules = [rect(0, y, width, line, 0, GOLD) for y, line in ((0, 3), (9, 1), (330, 1), (337, 3))]
    dusk = rect(0, 0, width, height, 0, "url(#dusk)", opacity=0.88)
    return svg(width, height, ends, gradient("dusk", [WINE_DEEP, "#260915", WINE_DEEP]),
               f'<g mask="url(#veil)">{dusk}{"".join(rules)}</g>')


def prompt():
    """The tip of a clock's hand."""
    tip = "M18 36C14 27 9 21 4 16C10 17 14 15 18 11C22 15 26 17 32 16C27 21 22 27 18 36Z"
    return svg(
        36, 40,
        path(tip, stroke=CREAM, line=6),  # It also shows without the window.
        path(tip, "wine", GOLD_DEEP, 1.6),
        path(diamond(18, 8, 4.5, 6), "gold", GOLD_DEEP, 1),
    )


def voice(waves):
    lines = [
        path(wave, stroke=WINE, line=2.6, opacity=1 if i < waves else 0.18)
        for i, wave in enumerate(VOICE_WAVES)
    ]
    return svg(42, 40, path("M4 15H10L18 8V32L10 25H4Z", WINE, WINE, 1.5), *lines)


def recipe(build):
    pictures = {
        "window": window(),
        "name_plate": plate(68, "wine", GOLD_LIGHT),
        "answer": plate(108, "cream", GOLD),
        "answer_marked": plate(108, "honey", WINE, halo="#fff3cb"),
        "title_band": title_band(),
        "prompt": prompt(),
        **{f"voice_{waves}": voice(waves) for waves in (1, 2, 3)},
    }
    for name, picture in pictures.items():
        build.assets.picture(f"Textures/Story/{name}.png", picture)
    for code in KEEPERS:
        build.assets.picture(f"Textures/Story/Faces/{code}.png", keeper_thumbnail(code, 160))
