"""Heads and expressions. The origin is between the eyes; the head turns a little to the left."""

from dataclasses import dataclass

from .svg import (
    GOLD,
    GOLD_FLAT,
    GOLD_LINE,
    circle,
    clip,
    ellipse,
    glow,
    group,
    ink,
    line,
    linear,
    mix,
    path,
    place,
    rect,
    shade,
    tint,
)

_JAW = (
    "M-76,-50 C-78,-28 -75,-10 -75,8 C-74,32 -68,52 -59,69 C-49,87 -32,106 -20,114 "
    "C-14,118 -5,118 2,114 C22,104 49,86 62,68 C71,53 77,28 80,0"
)
OUTLINE = _JAW + " L82,-50 C82,-140 -76,-140 -76,-50Z"
# Everything that an expression changes lies in here, well inside the head's opaque pixels.
EXPRESSION_AREA = "M-75,-58 H76 V10 L60,64 L4,109 H-20 L-56,68 L-73,24Z"


@dataclass(frozen=True)
class Expression:
    lids: float = 1  # How far the eyes are open.
    brow_lift: float = 0
    brow_knit: float = 0  # Positive pulls the inner ends down, negative lifts them.
    curve: float | None = None  # Of the mouth; None keeps the keeper's own.
    gape: float = 0
    mouth_width: float = 15
    smirk: float = 0
    gaze: float = 0
    blush: float = 0
    merry: bool = False  # Closed eyes arch upwards.
    wink: bool = False


EXPRESSIONS = {
    "no": Expression(),
    "smile": Expression(
        lids=0.88, brow_lift=2, brow_knit=-2, curve=1.2, mouth_width=18, blush=0.15
    ),
    "laugh": Expression(0.85, 4, -2, curve=1.2, gape=12, mouth_width=18, blush=0.3, merry=True),
    "sad": Expression(lids=0.76, brow_knit=-8, curve=-0.6, mouth_width=12, gaze=-2),
    "angry": Expression(lids=0.8, brow_lift=-3, brow_knit=9, curve=-0.9, gape=4),
    "surprised": Expression(1.25, 7, -2, curve=-0.3, gape=11, mouth_width=8),
    "shy": Expression(lids=0.82, brow_knit=-5, curve=0.4, mouth_width=11, gaze=6, blush=1),
    "serious": Expression(lids=0.85, brow_lift=-2, brow_knit=4, curve=-0.25, mouth_width=13),
    "wink": Expression(brow_lift=2, curve=1, smirk=3, mouth_width=17, merry=True, wink=True),
}


def skin_shadow(skin):
    return mix(skin, "#a34a52", 0.3)


def skin_line(skin):
    return mix(skin, "#5a2028", 0.68)


def head(keeper):
    """The bare head: ears, skin and nose."""
    skin, shadow, edge = keeper.skin, skin_shadow(keeper.skin), skin_line(keeper.skin)
    ear = path(
        "M74,4 C82,-14 96,-10 94,10 C93,28 84,46 70,50Z", mix(skin, shadow, 0.4), edge, 1.4
    ) + path("M80,10 C84,-4 91,-2 89,12 C88,22 83,32 77,36 C82,26 84,16 80,10Z", shadow)
    cheek_shadow = "M70,-60 C72,0 68,34 54,60 C42,82 16,102 -8,120 L100,120 V-60Z"
    return (
        place(ear, 10, flip=True)
        + ear
        + path(OUTLINE, linear(mix(skin, shadow, 0.35), skin, tint(skin, 0.12), skin))
        + clip(OUTLINE, path(cheek_shadow, shadow, opacity=0.55), glow(80, 30, 60, shadow, 0.4))
        + line(_JAW, edge, 1.5)
        + ink("M-50,84 C-40,98 -28,109 -20,114 C-8,122 20,106 50,82", edge, 2.6)
        + path("M-15,14 C-16,28 -21,40 -22,48 L-14,54 C-17,42 -14,28 -15,14Z", shadow, opacity=0.55)
        + ink("M-18,32 C-20,40 -23,46 -22,49 C-21,52 -17,53 -13,55", edge, 1.5, 0.7)
        + ink("M-8,53 C-6,52 -4,52 -2,53", edge, 1.6, 0.6)
        + ink("M-11,30 C-12,36 -14,42 -14,47", "#fff", 3, 0.45)
    )


def _lash_colour(keeper):
    return mix(keeper.hair, "#22101c", 0.8)


def _iris(colour, x, side):
    deep = shade(colour, 0.72)
    fill = linear((0.1, deep), (0.5, colour), (1, tint(colour, 0.55)))
    return (
        ellipse(x, -1.5, 10, 11.2, fill, deep, 1.3)
        + ellipse(x, -2, 3.6, 5, shade(colour, 0.88))
        + ink(f"M{x - 7},2 C{x - 4},7.5 {x + 4},7.5 {x + 7},2", tint(colour, 0.7), 2.6, 0.8)
        + circle(x + 5 * side, 4, 1.2, "#fff", opacity=0.9)
    )


def _open_eye(keeper, expression, side):
    """One eye with its outer corner to the right; `side` is -1 for the one drawn reflected."""
    top = 3 - 14.5 * keeper.eye_height * expression.lids
    lash, shadow = _lash_colour(keeper), skin_shadow(keeper.skin)
    lid = f"M-21,5 C-15,{top + 2:.1f} 8,{top - 1:.1f} 23,-1"
    white = lid + " C19,6 10,9 0,9 C-8,9 -15,7.5 -21,5Z"
    lashes = f"{lid} L19,5.5 L25,1 L30,0 L23,-5 " f"C8,{top - 7:.1f} -15,{top - 2:.1f} -22,5Z"
    x = (expression.gaze + 1) * side
    crease = f"M-18,{top * 0.5 - 2:.1f} C-9,{top - 5:.1f} 10,{top - 7:.1f} 23,{top * 0.4 - 7:.1f}"
    return (
        glow(2, -7, 30, shadow, 0.75, 0.55)
        + path(white, "#fdfafc")
        + clip(white, _iris(keeper.eyes, x, side), line(lid, "#40305c", 9, 0.3))
        + path(lashes, lash)
        + ellipse(x - 4.5 * side, top * 0.3 + 1, 2.9, 2.3, "#fff")
        + ink("M-9,9 C0,10.5 12,9.5 20,4", lash, 1.6, 0.75)
        + ink(crease, skin_line(keeper.skin), 1.3, 0.7)
    )


def _closed_eye(keeper, merry):
    lid = "M-22,6 C-10,-5 12,-6 28,4" if merry else "M-22,4 C-8,12 14,11 29,0"
    return (
        glow(2, -3, 30, skin_shadow(keeper.skin), 0.65, 0.55)
        + ink(lid, _lash_colour(keeper), 4.2)
        + ink("M-16,-7 C-6,-11 10,-11 21,-8", skin_line(keeper.skin), 1.1, 0.4)
    )


def _pair(draw):
    """Puts draw(side) at both eyes; the far one is foreshortened."""
    return place(draw(1), 31) + group(draw(-1), transform="translate(-46 0) scale(-.84 1)")


def eyes(keeper, expression, closed):
    def draw(side):
        shut = closed or (expression.wink and side < 0)
        eye = _closed_eye(keeper, expression.merry) if shut else _open_eye(keeper, expression, side)
        return place(eye, angle=-keeper.eye_slant)

    return _pair(draw)


def brows(keeper, expression):
    inner = -21 - expression.brow_lift + expression.brow_knit + keeper.eye_slant * 0.2
    outer = -20 - expression.brow_lift - expression.brow_knit * 0.4 - keeper.eye_slant * 0.5
    arch = (inner + outer) / 2 - 5 + max(0, -expression.brow_knit) * 0.7
    outline = f"M-25,{inner} Q6,{arch - 3} 32,{outer} Q6,{arch + 2} -23,{inner + 3}Z"
    return _pair(lambda side: path(outline, mix(keeper.hair, "#2c1620", 0.6)))


def mouth(keeper, expression):
    curve = keeper.smile if expression.curve is None else expression.curve
    half, gape, edge = expression.mouth_width, expression.gape, skin_line(keeper.skin)
    left, right, dip = -curve * 2.6, -curve * 3.4 - expression.smirk, curve * 2.4
    upper = f"M{-half * 0.9},{left} C{-half * 0.4},{dip} {half * 0.4},{dip} {half * 1.1},{right}"
    lip = glow(0, gape + 5, 14, "#e0707c", 0.3, 0.4)
    lip += ink(f"M-6,{gape + 9} C-2,{gape + 11} 3,{gape + 11} 8,{gape + 8}", edge, 1.8, 0.3)
    if gape:
        depth = gape * 1.3
        opening = f"{upper} C{half * 0.7},{depth} {-half * 0.6},{depth} {-half * 0.9},{left}Z"
        inside = ellipse(1, gape + 1, 10, 6, "#e28a8c") + line(upper, "#fff", 5 if half > 10 else 1)
        lip += path(opening, "#8c3844") + clip(opening, inside) + line(opening, edge, 1.2)
    else:
        lip += ink(upper, edge, 2.3) + circle(half * 1.06, right, 0.9, edge)
    return place(lip, -10, 77)


def blush(expression):
    hatching = "".join(
        ink(f"M{x},22 C{x - 1},25 {x - 2},28 {x - 4},32", "#d8586c", 1, 0.45)
        for x in (-6, 1, 8, 15)
    )
    cheek = glow(0, 27, 36, "#f4687c", 0.1 + expression.blush * 0.36, 0.55)
    return _pair(lambda side: cheek + (hatching if expression.blush > 0.5 else ""))


def _glasses():
    lens = rect(-27, -14, 57, 33, "#dff4ff", opacity=0.14, corner=10)
    lens += rect(-27, -14, 57, 33, None, "#56606c", 1.8, corner=10)
    lens += line("M12,14 L24,-2", "#fff", 3, 0.45)
    return _pair(lambda side: lens) + line("M-23,-3 Q-10,-9 4,-3 M61,-6 L80,-8", "#56606c", 2)


def _monocle():
    return (
        circle(32, 2, 26, "#eef8ff", opacity=0.16)
        + circle(32, 2, 26, None, GOLD_LINE, 3.4)
        + circle(32, 2, 26, None, GOLD_FLAT, 2)
        + line("M38,21 Q49,16 52,5", "#fff", 2.5, 0.7)
        + line("M55,16 C66,80 70,150 92,150 C108,146 96,80 86,42", "#b98a3c", 2, dashes="2 3")
    )


_FRECKLES = ((20, 27), (29, 32), (37, 26), (45, 31), (-40, 28), (-48, 32), (-55, 26))

MARKS = {
    "glasses": _glasses(),
    "monocle": _monocle(),
    "mole": circle(47, 21, 1.6, "#5c2c34"),
    "freckles": "".join(circle(x, y, 1.2, "#c07848", opacity=0.7) for x, y in _FRECKLES),
    "earring": line("M79,45 V60", GOLD_FLAT, 1.6)
    + path("M79,58 l5,11 l-5,11 l-5,-11Z", GOLD, GOLD_LINE, 0.8),
}
