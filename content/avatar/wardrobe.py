"""The clothes of the clock-mender: each item is markup for the layers it takes, on the figure's
canvas (see heroine.py). Colours and cuts vary by data."""

from content.art import props
from content.art.fabric import shadow_of
from content.art.svg import GOLD, GOLD_FLAT, GOLD_LINE, circle, ellipse, group, line, linear
from content.art.svg import path, place, rect, shade, sparkle, tint

from . import heroine

# Burgundy, navy, sage, rose, honey and lavender: told apart at a glance.
COLOURS = ("#8c2a44", "#2f3f78", "#6f8f6a", "#d97c93", "#d9a548", "#8a74b8")
COLOUR_NAMES = ("酒紅", "深藍", "鼠尾草綠", "玫瑰", "蜂蜜", "薰衣草")


# The festival's own cut: a gear to pin in the hair, a lantern to hold, a ribbon at the collar, stars
# on a long skirt. A small piece comes in three shapes besides, which the other cuts take in turn.
FESTIVAL = 6


def kind(cut):
    """Which shape of a small piece a cut draws: 0 to 2, or 3 for the festival's."""
    return 3 if cut == FESTIVAL else cut % 3


def _cloth(outline, colour, width=1.8):
    fill = linear(tint(colour, 0.18), colour, shade(colour, 0.12))
    return path(outline, fill, shadow_of(colour), width)


def _trim(curve, colour=GOLD_FLAT, width=3):
    return line(curve, colour, width)


# Tops: the bodice from the shoulders to the waist, with sleeves.
def tops(colour, cut):
    sleeves = {
        0: "M140,270 C122,300 116,330 118,360 L146,366 C150,330 156,300 162,280Z",
        1: "M140,270 C118,330 110,420 112,496 L134,500 C138,430 148,350 162,290Z",
        2: "M142,268 C120,290 112,316 112,336 L150,344 C152,318 158,296 164,280Z",
    }[cut % 3]
    far = group(_cloth(sleeves, colour), transform="translate(400 0) scale(-1 1)")
    neck = ("M178,256 Q200,300 222,256", "M176,256 Q200,272 224,256", "M172,258 L172,292 L228,292 L228,258")[cut % 3]
    bodice = _cloth(
        "M150,262 C176,248 224,248 250,262 C256,330 248,390 242,452 L158,452 C152,390 144,330 150,262Z",
        colour,
    )
    collar = _trim(neck, "#fff8ec", 5) if cut % 2 == 0 else _trim(neck)
    buttons = "".join(circle(200, y, 4, GOLD) for y in (330, 370, 410)) if cut % 3 != 2 else ""
    lace = _trim("M158,450 Q200,462 242,450", "#fff8ec", 4)
    bow = ""
    if cut == FESTIVAL:
        ribbon = shade(colour, 0.35) if colour != "#f4ecf4" else "#c8506a"
        bow = path("M200,276 L174,262 L176,294Z M200,276 L226,262 L224,294Z", ribbon, shade(ribbon, 0.3), 1.4)
        bow += path("M196,280 L186,318 L194,316Z M204,280 L214,318 L206,316Z", ribbon, shade(ribbon, 0.3), 1.2)
        bow += circle(200, 277, 7, ribbon, shade(ribbon, 0.3), 1.4)
    return {"tops": _cloth(sleeves, colour) + far + bodice + collar + buttons + lace + bow}


# Bottoms: a skirt or breeches from the waist.
def bottoms(colour, cut):
    hem = 740 if cut == FESTIVAL else 640 + 40 * (cut % 3)
    flare = 70 + 14 * (cut % 2)
    skirt = _cloth(
        f"M160,440 L240,440 C252,520 {200 + flare + 20},{hem - 40} {200 + flare},{hem} "
        f"Q200,{hem + 18} {200 - flare},{hem} C{200 - flare - 20},{hem - 40} 148,520 160,440Z",
        colour,
    )
    folds = "".join(
        line(f"M{200 + dx * 0.25},470 Q{200 + dx * 0.6},{hem - 80} {200 + dx},{hem}", shade(colour, 0.2), 2)
        for dx in (-45, -15, 15, 45)
    )
    band = rect(158, 436, 84, 16, shade(colour, 0.25), corner=4)
    frill = _trim(f"M{200 - flare},{hem} Q200,{hem + 18} {200 + flare},{hem}", "#fff8ec", 4) if cut % 2 else ""
    stars = ""
    if cut == FESTIVAL:
        spots = ((180, 510), (222, 550), (160, 600), (206, 630), (244, 670), (152, 690))
        stars = "".join(sparkle(x, y, 9, GOLD_FLAT) for x, y in spots)
    return {"bottoms": skirt + folds + band + frill + stars}


# One-pieces: a dress over the bodice and the skirt; the top and the skirt layers go clear.
def onepiece(colour, cut):
    hem = 700 + 30 * (cut % 3)
    flare = 90 + 10 * (cut % 2)
    dress = _cloth(
        f"M150,262 C176,248 224,248 250,262 C256,330 248,390 240,440 C256,520 {200 + flare + 10},"
        f"{hem - 60} {200 + flare},{hem} Q200,{hem + 20} {200 - flare},{hem} "
        f"C{190 - flare},{hem - 60} 144,520 160,440 C152,390 144,330 150,262Z",
        colour,
    )
    sleeves = _cloth("M142,268 C122,292 114,318 116,338 L150,344 C152,318 158,296 164,280Z", colour)
    far = group(sleeves, transform="translate(400 0) scale(-1 1)")
    sash = rect(158, 432, 84, 20, GOLD if cut % 2 else "#fff8ec", corner=6)
    neck = _trim("M172,258 Q200,296 228,258", "#fff8ec", 5)
    pleats = "".join(
        line(f"M{200 + dx * 0.3},470 Q{200 + dx * 0.7},{hem - 90} {200 + dx},{hem}", shade(colour, 0.18), 2)
        for dx in (-60, -30, 0, 30, 60)
    )
    return {"onepiece": sleeves + far + dress + sash + neck + pleats, "tops": "", "bottoms": ""}


# Outers: a coat, a capelet or a shawl over everything but the hands.
def outer(colour, cut):
    if cut % 3 == 0:
        cape = _cloth("M140,262 C170,236 230,236 260,262 C284,320 290,360 284,392 Q200,412 116,392 C110,360 116,320 140,262Z", colour)
        return {"outer": cape + _trim("M126,390 Q200,410 274,390") + circle(200, 272, 9, GOLD)}
    if cut % 3 == 1:
        coat = _cloth("M146,258 C130,360 128,520 138,640 L176,640 L188,300 L212,300 L224,640 L262,640 C272,520 270,360 254,258 C230,246 170,246 146,258Z", colour)
        sleeve = _cloth("M140,268 C118,330 110,420 112,496 L136,500 C140,430 150,350 162,290Z", colour)
        far = group(sleeve, transform="translate(400 0) scale(-1 1)")
        lapels = _trim("M188,300 L176,256", GOLD_FLAT, 4) + _trim("M212,300 L224,256", GOLD_FLAT, 4)
        return {"outer": sleeve + far + coat + lapels}
    shawl = _cloth("M146,262 C176,250 224,250 254,262 C262,300 250,330 200,352 C150,330 138,300 146,262Z", colour)
    fringe = "".join(line(f"M{x},{330 + abs(200 - x) * -0.25} l0,14", shade(colour, 0.3), 2) for x in range(160, 244, 8))
    return {"outer": shawl + fringe}


def shoes(colour, cut):
    heel = 8 + 6 * (cut % 3)
    def shoe(x):
        body = path(f"M{x - 14},{952 - heel} L{x + 12},{952 - heel} C{x + 26},958 {x + 28},970 {x + 22},975 L{x - 16},975 C{x - 20},965 {x - 18},958 {x - 14},{952 - heel}Z",
                    linear(tint(colour, 0.2), colour), shade(colour, 0.3), 1.6)
        buckle = circle(x + 2, 962 - heel / 2, 4, GOLD) if cut % 2 else ""
        strap = line(f"M{x - 12},{940 - heel} L{x + 12},{940 - heel}", shade(colour, 0.2), 4) if cut >= 3 else ""
        return body + buckle + strap
    return {"shoes": shoe(182) + shoe(222)}


def accessory(colour, cut):
    kinds = (
        lambda: ellipse(262, 96, 22, 12, colour, GOLD_LINE, 1.5) + circle(262, 96, 6, GOLD),
        lambda: line("M166,236 Q200,262 234,236", GOLD_FLAT, 3) + circle(200, 262, 9, colour, GOLD_LINE, 1.5),
        lambda: circle(136, 170, 6, GOLD) + circle(264, 170, 6, GOLD) + circle(136, 182, 5, colour) + circle(264, 182, 5, colour),
        lambda: ellipse(262, 102, 28, 9, shade(colour, 0.25), GOLD_LINE, 1.2) + place(props.gear(12, colour), 262, 94, 0.2),
    )
    return {"accessory": kinds[kind(cut)]()}


def _lantern(x, y, colour):
    """A paper lantern hung from a short rod, lit from within."""
    rod = line(f"M{x - 30},{y - 40} L{x + 4},{y - 34} M{x},{y - 34} L{x},{y - 22}", shade(colour, 0.45), 3)
    caps = rect(x - 12, y - 24, 24, 7, GOLD, GOLD_LINE, 1.2, corner=2)
    caps += rect(x - 12, y + 35, 24, 7, GOLD, GOLD_LINE, 1.2, corner=2)
    shade_paper = path(
        f"M{x - 12},{y - 18} C{x - 34},{y - 6} {x - 34},{y + 24} {x - 12},{y + 36} L{x + 12},{y + 36} "
        f"C{x + 34},{y + 24} {x + 34},{y - 6} {x + 12},{y - 18}Z",
        linear(tint(colour, 0.55), colour, shade(colour, 0.2)), shade(colour, 0.4), 1.6,
    )
    ribs = "".join(line(f"M{x - 28},{y + dy} Q{x},{y + dy + 5} {x + 28},{y + dy}", shade(colour, 0.3), 1.2)
                   for dy in (0, 12, 24))
    tassel = line(f"M{x},{y + 42} l0,16 M{x - 3},{y + 50} l0,10 M{x + 3},{y + 50} l0,10", "#c83a3a", 2)
    return rod + shade_paper + ribs + caps + tassel + circle(x, y + 9, 10, "#fff4c8", opacity=0.5)


def hand_item(colour, cut):
    x, y = 122, 514
    kinds = (
        lambda: circle(x, y + 20, 22, GOLD, GOLD_LINE, 2) + circle(x, y + 20, 16, "#fffaf0") + line(f"M{x},{y + 20} l0,-10 M{x},{y + 20} l7,4", GOLD_LINE, 2),
        lambda: path(f"M{x - 4},{y - 60} L{x + 4},{y - 60} L{x + 6},{y + 40} L{x - 6},{y + 40}Z", shade(colour, 0.3)) + ellipse(x, y - 74, 34, 18, colour, shade(colour, 0.3), 1.5),
        lambda: rect(x - 20, y, 40, 50, colour, GOLD_LINE, 1.6, corner=4) + line(f"M{x - 12},{y + 12} l24,0 M{x - 12},{y + 24} l24,0", "#fff8ec", 2),
        lambda: _lantern(x, y + 40, colour),
    )
    return {"hand_item": kinds[kind(cut)]()}


def effect(colour, cut):
    spots = ((90, 120), (320, 180), (70, 420), (330, 520), (110, 760), (300, 820), (200, 40))
    marks = "".join(heroine.glint(x, y + 20 * (cut % 3), 9 + 2 * (i % 3), tint(colour, 0.5)) for i, (x, y) in enumerate(spots))
    return {"effect": marks}


def make_up(colour, cut):
    # Blush, lip colour or flowered cheeks, as the names of the cuts say.
    return {"make": heroine.make(tint(colour, 0.35), shade(colour, 0.1) if kind(cut) == 1 else None)}


def hair(colour, cut):
    back_shapes = (
        "M128,130 C118,60 170,40 200,40 C230,40 282,60 272,130 C290,300 280,430 250,470 L150,470 C120,430 110,300 128,130Z",
        "M132,130 C122,60 170,42 200,42 C230,42 278,60 268,130 C276,200 270,250 250,270 L150,270 C130,250 124,200 132,130Z",
        "M130,130 C120,60 170,40 200,40 C230,40 280,60 270,130 C280,220 272,300 262,340 L138,340 C128,300 120,220 130,130Z",
    )
    back = path(back_shapes[cut % 3], linear(tint(colour, 0.15), colour, shade(colour, 0.25)), shade(colour, 0.35), 1.8)
    braid = ""
    if cut >= 3:
        braid = "".join(ellipse(268, 250 + 30 * i, 16, 18, colour, shade(colour, 0.35), 1.5) for i in range(6))
    bottom = {0: 460, 1: 262, 2: 332}[cut % 3]
    strands = "".join(
        line(f"M{x},120 C{x - 6},{(120 + bottom) / 2} {x + 4},{bottom - 40} {x - 2},{bottom - 8}",
             shade(colour, 0.3), 1.6, 0.6)
        for x in (140, 152, 248, 260)
    )
    fringe = path(
        "M128,150 C122,70 166,48 200,48 C240,48 280,72 272,150 C266,128 258,112 246,102 "
        "C244,118 236,126 226,132 C226,116 222,104 214,96 C206,114 192,124 176,128 "
        "C182,116 184,106 182,98 C168,108 152,124 144,146 C142,130 140,118 140,108 "
        "C134,120 130,134 128,150Z",
        linear(tint(colour, 0.2), colour, shade(colour, 0.1)), shade(colour, 0.35), 1.8,
    )
    locks = line("M182,98 C178,112 170,122 160,130", shade(colour, 0.3), 1.4, 0.7)
    locks += line("M214,96 C218,110 222,122 226,132", shade(colour, 0.3), 1.4, 0.7)
    sheen = line("M156,74 Q198,58 242,74", tint(colour, 0.45), 6, 0.8)
    return {"hair_back": back + strands + braid, "hair_front": fringe + locks + sheen}


DRAWERS = {
    "mav_03": make_up,
    "mav_04": hair,
    "mav_05": onepiece,
    "mav_06": tops,
    "mav_07": bottoms,
    "mav_08": outer,
    "mav_09": shoes,
    "mav_10": accessory,
    "mav_11": hand_item,
    "mav_12": effect,
}


def outfit_set(colour, cut):
    """A whole look: top, skirt, coat and shoes of one colour."""
    layers = {}
    layers.update(tops(tint(colour, 0.45), cut))
    layers.update(bottoms(colour, cut + 1))
    layers.update(outer(shade(colour, 0.15), cut + 1))
    layers.update(shoes(shade(colour, 0.3), cut))
    return layers


DRAWERS["mav_02"] = outfit_set
