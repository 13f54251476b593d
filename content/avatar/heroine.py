"""The clock-mender as a standing figure, in layers that her clothes replace one by one.

The canvas is 400 x 1000 units, y down; she stands with her feet at y 975 and her face at y 150.
Every function gives markup on that canvas."""

from content.art.svg import (
    circle,
    ellipse,
    glow,
    group,
    line,
    linear,
    path,
    radial,
    shade,
    sparkle,
    tint,
)

WIDTH, HEIGHT = 400, 1000
SKIN = "#fbe0cc"
SKIN_SHADOW = "#eab49a"
HAIR = "#6b3a2a"
EYES = "#3f7f6a"
INK = "#5a2e22"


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
    head = _skin(
        "M134,140 C134,86 168,62 200,62 C232,62 266,86 266,140 C266,190 238,226 200,232 "
        "C162,226 134,190 134,140Z"
    )
    ears = ellipse(134, 150, 9, 15, SKIN, SKIN_SHADOW, 1.4) + ellipse(266, 150, 9, 15, SKIN, SKIN_SHADOW, 1.4)
    brows = line("M160,122 Q174,114 188,120", INK, 3) + line("M212,120 Q226,114 240,122", INK, 3)
    nose = line("M200,156 Q196,170 203,174", SKIN_SHADOW, 2.4)
    mouth = path("M186,192 Q200,202 214,192 Q200,197 186,192Z", "#c85a64", "#a84450", 1.2)
    return legs + arms + torso + neck + ears + head + brows + nose + mouth


def eyes_open():
    def eye(x):
        white = ellipse(x, 146, 14, 11, "#fffdfa", INK, 1.2)
        iris = circle(x + 1, 147, 9, radial(tint(EYES, 0.4), EYES, shade(EYES, 0.4)))
        shine = circle(x + 4, 143, 3, "#ffffff")
        lid = line(f"M{x - 16},142 Q{x},128 {x + 16},142", INK, 3.2)
        return white + iris + circle(x + 1, 147, 4, "#1e2a24") + shine + lid

    return eye(173) + eye(227)


def eyes_closed():
    def eye(x):
        return ellipse(x, 146, 15, 11, SKIN) + line(f"M{x - 15},146 Q{x},155 {x + 15},146", INK, 3)

    return eye(173) + eye(227)


def make(blush="#f49aa0", lips=None):
    cheeks = ellipse(160, 178, 18, 9, blush, opacity=0.45) + ellipse(240, 178, 18, 9, blush, opacity=0.45)
    mouth = path("M186,192 Q200,203 214,192 Q200,198 186,192Z", lips) if lips else ""
    return cheeks + mouth


def glint(x, y, size, colour="#fff6d8"):
    return glow(x, y, size * 2.4, colour, 0.5) + sparkle(x, y, size, colour)


def group_of(*parts, **attributes):
    return group(*parts, **attributes)
