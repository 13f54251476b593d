"""What the keepers wear over their coats, in the torso's coordinates."""

from . import props
from .clothes import both_sides
from .fabric import button, cloth, piping, scrollwork
from .svg import GOLD, GOLD_FLAT, GOLD_LINE, circle, line, path, place, rect, sparkle

BEHIND, ON_TORSO, OVER_ARMS = range(3)
_LEATHER = "#6c4428"


def _chain(curve):
    return line(curve, GOLD_LINE, 4.4) + line(curve, "#f4d98c", 2.8, dashes="3 4")


def _epaulettes():
    tassels = "".join(
        piping(f"M{x},{y} q7,20 6,44", GOLD_FLAT, 4)
        for x, y in (
            (168, 222),
            (176, 225),
            (184, 227),
            (192, 228),
            (200, 228),
            (207, 226),
            (213, 222),
        )
    )
    board = path(
        "M112,184 L190,198 C226,208 222,232 190,230 C160,226 130,208 106,198Z", GOLD, GOLD_LINE
    )
    return both_sides(
        tassels + board + line("M128,196 L190,210 Q206,216 192,220", GOLD_LINE, 1.2, 0.7)
    )


def _cape():
    return both_sides(
        cloth(
            "M0,170 L180,206 C250,260 270,600 330,1120 H0Z",
            "#e4705f",
            shadows=("M0,300 H200 C230,600 240,900 250,1120 H0Z",),
            folds=("M226,400 C250,640 270,880 292,1120",),
        )
        + piping("M206,234 C254,330 274,640 330,1120", GOLD_FLAT)
    )


def _shawl():
    hem = "M228,420 C190,440 130,440 74,400"
    tassels = "".join(
        line(f"M{x},{431 - (x - 172) ** 2 / 300:.0f} v30", "#cdb8dc", 3) for x in range(80, 228, 9)
    )
    drape = cloth(
        "M50,150 C90,176 160,186 196,210 C226,240 224,340 228,420 C190,440 130,440 74,400 C84,320 72,230 50,150Z",
        "#d4c2e2",
        folds=(
            "M76,200 C110,270 160,310 222,326",
            "M82,280 C112,340 160,376 224,386",
            "M110,196 C140,234 176,256 216,262",
        ),
        detail=place(piping(hem, "#8660ae", 7), 0, -14),
    )
    return both_sides(tassels + drape)


def _apron():
    folds = (
        "M-70,700 C-84,840 -90,980 -92,1120",
        "M10,720 C14,860 10,980 14,1120",
        "M80,700 C96,840 104,980 104,1120",
    )
    skirt = cloth(
        "M-120,668 H126 C152,780 160,940 160,1120 H-152 C-152,940 -146,780 -120,668Z",
        "#f6eee0",
        folds=folds,
    )
    return skirt + cloth("M-122,654 Q0,674 126,654 L130,684 Q0,704 -126,684Z", "#e8dcc8")


def _belt():
    strap = cloth("M-124,616 Q0,636 130,616 L133,648 Q0,668 -127,648Z", "#43302a")
    return (
        strap
        + rect(-24, 622, 42, 40, None, GOLD_LINE, 7, corner=5)
        + rect(-24, 622, 42, 40, None, GOLD_FLAT, 5, corner=5)
    )


def _sash():
    outline = "M-150,204 L-108,190 C-50,340 50,500 132,580 L128,630 C30,550 -80,380 -150,204Z"
    return cloth(outline, "#e4705f") + piping(outline, GOLD_FLAT, 2.5)


def _satchel():
    strap = cloth(
        "M128,194 L154,204 C90,400 -30,620 -120,760 L-140,742 C-50,600 70,390 128,194Z", _LEATHER
    )
    bag = cloth("M-200,730 L-50,750 L-56,890 Q-140,900 -212,870Z", _LEATHER)
    bag += cloth("M-202,724 L-46,744 L-50,822 Q-140,844 -208,802Z", "#8c5c34")
    return strap + bag + button(-130, 818, 11)


def _stethoscope():
    tubes = "M-60,170 C-96,230 -92,320 -84,390 M62,168 C98,230 96,300 90,370"
    return (
        piping(tubes, "#48545c", 6)
        + circle(90, 384, 17, "#d8dee6", "#48545c", 2)
        + circle(90, 384, 9, "#f4f8fc", "#8894a0")
    )


def _stars():
    pins = ((-98, 276, 20), (-128, 344, 13), (104, 282, 13))
    return _chain("M-98,276 C-100,340 -112,372 -128,344") + "".join(
        sparkle(*pin, "#ffe9a8") for pin in pins
    )


def _embroidery():
    sprigs = [place(scrollwork(GOLD_FLAT), 76 + (y - 680) * 0.085, y) for y in range(680, 1120, 70)]
    return both_sides("".join(sprigs) + place(scrollwork(GOLD_FLAT), 90, 300, 0.9, 14))


def _cord():
    loops = ("M-172,226 C-170,350 -110,380 -70,300", "M-176,226 C-186,410 -100,430 -68,304")
    return "".join(_chain(loop) for loop in loops) + button(-69, 300, 10)


ACCESSORIES = {
    "apron": (ON_TORSO, _apron),
    "belt": (ON_TORSO, _belt),
    "cape": (BEHIND, _cape),
    "chain": (ON_TORSO, lambda: _chain("M2,570 C-8,640 -40,640 -46,596")),
    "cord": (OVER_ARMS, _cord),
    "embroidery": (ON_TORSO, _embroidery),
    "epaulettes": (OVER_ARMS, _epaulettes),
    "flower": (ON_TORSO, lambda: place(props.blossom("#f8d0d8"), 96, 280, 0.5)),
    "sash": (ON_TORSO, _sash),
    "satchel": (OVER_ARMS, _satchel),
    "shawl": (OVER_ARMS, _shawl),
    "stars": (ON_TORSO, _stars),
    "stethoscope": (ON_TORSO, _stethoscope),
}


def layer(outfit, wanted):
    entries = (ACCESSORIES[name] for name in outfit.extras)
    return "".join(draw() for depth, draw in entries if depth == wanted)
