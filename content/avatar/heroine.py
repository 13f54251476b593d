"""The clock-mender as a standing figure, in layers that her clothes replace one by one.

The canvas is 400 x 1000 units, y down; she stands with her feet at y 975 and her face at y 150.
Every function gives markup on that canvas."""

import math
from types import SimpleNamespace

from content.art import face
from content.art.svg import (
    circle,
    ellipse,
    glow,
    group,
    line,
    linear,
    place,
    path,
    radial,
    shade,
    sparkle,
    tint,
)

WIDTH, HEIGHT = 400, 1000
# Her face is drawn as the keepers' are, at this size, between her eyes.
FACE_X, FACE_Y, FACE_SCALE = 200, 148, 0.76
SKIN = "#fbe0cc"
SKIN_SHADOW = "#eab49a"
HAIR = "#6b3a2a"
EYES = "#3f7f6a"
INK = "#5a2e22"
LOOKS = SimpleNamespace(skin=SKIN, eyes=EYES, hair=HAIR, eye_height=1.08, eye_slant=2, smile=0.5)
MOOD = face.EXPRESSIONS["smile"]


def _face(markup):
    return place(markup, FACE_X, FACE_Y, FACE_SCALE)


def _skin(outline, light=SKIN):
    return path(outline, linear(tint(light, 0.1), light, shade(light, 0.06)), SKIN_SHADOW, 1.6)


def body():
    """Head, neck, arms and legs, in a plain slip that the clothes cover."""
    legs = _skin("M168,640 C164,760 170,860 172,958 L192,958 C196,860 198,760 198,640Z") + _skin(
        "M206,640 C204,760 208,860 212,958 L232,958 C234,860 236,760 232,640Z"
    )
    arms = _skin(
        "M140,278 C118,330 108,420 112,500 C114,520 126,526 132,508 C136,440 146,360 160,300Z"
    ) + _skin("M260,278 C282,330 292,420 288,500 C286,520 274,526 268,508 C264,440 254,360 240,300Z")
    torso = path(
        "M152,262 C176,250 224,250 248,262 C254,330 246,390 238,440 C244,500 252,560 250,650 "
        "L150,650 C148,560 156,500 162,440 C154,390 146,330 152,262Z",
        linear("#fbf4ea", "#efe2d0"),
        "#d8c4ac",
        1.6,
    )
    neck = _skin("M186,210 L186,262 C196,270 204,270 214,262 L214,210Z", "#f6d2bc")
    hands = ellipse(122, 512, 13, 17, SKIN, SKIN_SHADOW, 1.4) + ellipse(278, 512, 13, 17, SKIN, SKIN_SHADOW, 1.4)
    head = _face(face.head(LOOKS) + face.brows(LOOKS, MOOD) + face.mouth(LOOKS, MOOD))
    return legs + arms + hands + torso + neck + head


def eyes_open():
    return _face(face.eyes(LOOKS, MOOD, False))


def eyes_closed():
    # The lids cover the open eyes whole.
    lids = ellipse(35, -3, 31, 18, SKIN) + ellipse(-49, -3, 27, 18, SKIN)
    return _face(lids + face.eyes(LOOKS, MOOD, True))


def make(blush="#f49aa0", lips=None):
    cheeks = ellipse(172, 170, 14, 7, blush, opacity=0.45) + ellipse(224, 170, 14, 7, blush, opacity=0.45)
    return cheeks + (lips_of(lips) if lips else "")


def lips_of(colour):
    """Colour on both lips, over the line of her smile, with a gleam on the lower one."""
    upper = "M181,205 C184,202 189,201 193,203 C197,201 203,202 208,205 C202,208 187,208 181,205Z"
    lower = "M181,205 C187,209 202,209 208,205 C205,212 198,214 194,214 C189,214 184,212 181,205Z"
    return (path(upper, colour, shade(colour, 0.2), 0.8, 0.85) + path(lower, colour, shade(colour, 0.2), 0.8, 0.8)
            + ellipse(197, 210, 4, 1.4, "#fff", opacity=0.55))


def cheek_flowers(colour):
    """A little painted flower on each cheek, with two dots trailing from it."""
    def flower(x, y):
        petals = "".join(circle(x + 5 * math.sin(i * 2 * math.pi / 5), y - 5 * math.cos(i * 2 * math.pi / 5),
                                4, colour, shade(colour, 0.25), 0.6) for i in range(5))
        dots = circle(x + 11, y + 7, 1.5, colour) + circle(x + 15, y + 2, 1.1, colour)
        return petals + circle(x, y, 2.4, "#fff4c8") + dots
    return flower(170, 171) + place(flower(0, 0), 226, 171, flip=True)


def glint(x, y, size, colour="#fff6d8"):
    return glow(x, y, size * 2.4, colour, 0.5) + sparkle(x, y, size, colour)


def group_of(*parts, **attributes):
    return group(*parts, **attributes)
