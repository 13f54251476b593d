"""The pictures of the effect animations, each drawn about its centre."""

from content.art import props
from content.art.svg import (
    GOLD,
    circle,
    document,
    ellipse,
    filtered,
    glow,
    line,
    linear,
    path,
    place,
    rect,
    sparkle,
)

_LIGHT = "#ffe9b0"


def _square(pixels, reach, body):
    return document(pixels, pixels, body, view=(-reach, -reach, 2 * reach, 2 * reach))


def _mark(outline, light, dark, gloss=""):
    """A sign with a white border and a soft edge, so that it reads on any background."""
    shadow = path(outline, "#2a1020", "#2a1020", 13, 0.16)
    face = path(outline, "#fff", "#fff", 9) + path(outline, linear(light, dark), dark, 1.2)
    shine = line(gloss, "#fff", 3.5, 0.75) if gloss else ""
    return _square(192, 56, place(shadow, y=1.5) + face + shine)


def _dot(x, y, radius):
    return f"M{x - radius},{y} a{radius},{radius} 0 1 1 0,.1Z"


def _anger():
    vein = "M8,-36 Q10,-10 36,-8"
    strokes = (("#fff", 20), ("#d8283c", 11))
    return _square(
        192,
        56,
        "".join(
            place(line(vein, colour, width), angle=90 * turn + 12)
            for colour, width in strokes
            for turn in range(4)
        ),
    )


def _rays():
    """Shafts that fan out downwards from the middle of the top edge."""
    fade = linear((0, _LIGHT, 0.85), (0.45, _LIGHT, 0.35), (1, _LIGHT, 0))
    shafts = ((-22, 14), (-13, 26), (-4, 9), (3, 22), (12, 11), (20, 19))
    body = "".join(
        place(path(f"M0,0 L{-half},460 H{half}Z", fade), 256, 8, angle=angle)
        for angle, half in shafts
    )
    return document(512, 512, filtered(body, '<feGaussianBlur stdDeviation="4"/>'))


def _ring():
    soft = filtered(circle(0, 0, 86, None, _LIGHT, 4, 0.8), '<feGaussianBlur stdDeviation="2"/>')
    fine = circle(0, 0, 86, None, "#fffaf0", 0.7) + circle(0, 0, 81, None, _LIGHT, 0.3)
    return _square(768, 100, soft + fine)


def _drop():
    streak = linear((0, "#dcecff", 0), (1, "#f4faff", 0.9))
    return document(8, 192, rect(2, 0, 4, 192, streak, corner=2))


def _star():
    halo = glow(0, 0, 30, _LIGHT, 0.7)
    return _square(96, 32, halo + place(sparkle(0, 0, 13), angle=45) + sparkle(0, 0, 30, "#fff"))


_HEART = "M0,38 C-62,-4 -30,-54 0,-20 C30,-54 62,-4 0,38Z"
_BANG = "M-12,-42 H12 L6,12 H-6Z" + _dot(0, 32, 9)
_QUESTION = (
    "M-27,-18 C-27,-50 28,-50 28,-18 C28,0 7,0 7,14 H-7 C-7,-8 12,-6 12,-18 "
    "C12,-31 -12,-31 -12,-18Z" + _dot(0, 33, 9)
)
_SWEAT = "M0,-42 C8,-20 26,-4 26,15 A26,26 0 0 1 -26,15 C-26,-4 -8,-20 0,-42Z"
_NOTE = (
    "M-2,-42 H6 C8,-26 34,-26 26,4 C24,-12 14,-16 6,-18 V24 C6,44 -30,46 -30,28 "
    "C-30,16 -12,10 -2,15Z"
)

PICTURES = {
    "heart": lambda: _mark(_HEART, "#ff9db8", "#e03868", "M-26,-12 Q-25,-22 -16,-22"),
    "surprise": lambda: _mark(_BANG, "#ffd45c", "#ee7a20", "M-5,-35 L-3,-14"),
    "question": lambda: _mark(_QUESTION, "#8cd0ff", "#3c74d0"),
    "sweat": lambda: _mark(_SWEAT, "#d8f4ff", "#58a8e8", "M-16,12 Q-17,25 -7,31"),
    "note": lambda: _mark(_NOTE, "#ffc878", "#e0608c"),
    "anger": _anger,
    "star": _star,
    "rays": _rays,
    "ring": _ring,
    "drop": _drop,
    "glow": lambda: _square(128, 50, glow(0, 0, 50, _LIGHT)),
    "gear": lambda: _square(448, 104, props.gear(18, GOLD)),
    "pinion": lambda: _square(300, 104, props.gear(12, GOLD, spokes=4)),
    "splash": lambda: _square(48, 24, ellipse(0, 0, 21, 6, None, "#f4faff", 1.6)),
}
