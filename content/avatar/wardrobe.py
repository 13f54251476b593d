"""The clothes of the clock-mender: each item is markup for the layers it takes, on the figure's
canvas (see heroine.py). Colours and cuts vary by data."""

import math
import random

from content.art import props
from content.art.fabric import shadow_of
from content.art.svg import GOLD, GOLD_FLAT, GOLD_LINE, circle, ellipse, group, line, linear
from content.art.svg import glow, path, place, polygon, rect, shade, sparkle, tint

from . import heroine

# Burgundy, navy, sage, rose, honey and lavender: told apart at a glance.
COLOURS = ("#8c2a44", "#2f3f78", "#6f8f6a", "#d97c93", "#d9a548", "#8a74b8")
COLOUR_NAMES = ("酒紅", "深藍", "鼠尾草綠", "玫瑰", "蜂蜜", "薰衣草")


# The festival's own cut: a gear to pin in the hair, a lantern to hold, a ribbon at the collar, stars
# on a long skirt, a braid over each shoulder and T-bar dancing shoes. A small piece comes in three shapes besides, which the other cuts take in turn.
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


# Bottoms: a skirt from the waist. The long skirt falls to mid-calf, the pleated one to the knee,
# and the ankle-length one to just above the shoes; the festival's is long.
SKIRTS = {0: (860, 86), 1: (704, 94), 2: (930, 72), 3: (860, 86)}


def _pleats(colour, hem, flare, count=10):
    """A skirt of knife pleats: panels in light and shade, their folds meeting in points at the hem."""
    light, dark = linear(tint(colour, 0.18), colour), linear(colour, shade(colour, 0.2))
    panels = ""
    for index in range(count):
        top = (160 + 80 * index / count, 160 + 80 * (index + 1) / count)
        bottom = (200 - flare + 2 * flare * index / count, 200 - flare + 2 * flare * (index + 1) / count)
        drop = 8 if index % 2 else 0
        panels += path(f"M{top[0]:.1f},444 L{top[1]:.1f},444 L{bottom[1]:.1f},{hem + 8 - drop} "
                       f"L{bottom[0]:.1f},{hem + drop}Z", dark if index % 2 else light)
    points = " ".join(f"L{200 - flare + 2 * flare * i / count:.1f},{hem + (8 if i % 2 else 0)}"
                      for i in range(count + 1))
    edge = line(f"M160,444 L240,444 M240,444 L{200 + flare},{hem} M160,444 {points}",
                shadow_of(colour), 1.8)
    return panels + edge


def bottoms(colour, cut):
    hem, flare = SKIRTS[kind(cut)]
    band = rect(158, 436, 84, 16, shade(colour, 0.25), corner=4)
    if kind(cut) == 1:
        return {"bottoms": _pleats(colour, hem, flare) + band}
    skirt = _cloth(
        f"M160,440 L240,440 C252,520 {200 + flare + 14},{hem - 120} {200 + flare},{hem} "
        f"Q200,{hem + 18} {200 - flare},{hem} C{200 - flare - 14},{hem - 120} 148,520 160,440Z",
        colour,
    )
    folds = "".join(
        line(f"M{200 + dx * 0.25},470 Q{200 + dx * 0.6},{hem - 120} {200 + dx},{hem + 6}",
             shade(colour, 0.2), 2)
        for dx in (-45, -15, 15, 45)
    )
    frill = _trim(f"M{200 - flare},{hem} Q200,{hem + 18} {200 + flare},{hem}", "#fff8ec", 4) if cut in (3, 5) else ""
    stars = ""
    if cut == FESTIVAL:
        spots = ((180, 510), (222, 560), (160, 620), (206, 660), (246, 720), (150, 740), (196, 790),
                 (240, 830), (164, 840))
        stars = "".join(sparkle(x, y, 9, GOLD_FLAT) for x, y in spots)
    return {"bottoms": skirt + folds + band + frill + stars}


# One-pieces: a dress over the bodice and the skirt; the top and the skirt layers go clear. The
# plain dress falls below the knee, the puffed one stands out in a bell over a frilled petticoat,
# and the gown falls to the shoes; the festival's gown is strewn with stars.
DRESSES = {0: (740, 92), 1: (700, 128), 2: (915, 112), 3: (915, 112)}


def petticoat(hem, flare):
    """The scalloped lace edge of a petticoat, peeking below a hem."""
    scallops = "".join(f"q{flare / 5:.1f},22 {flare / 2.5:.1f},0 " for _ in range(5))
    holes = "".join(circle(200 - flare + flare / 5 * (2 * i + 1), hem + 12, 2, "#e8dcc8") for i in range(5))
    return path(f"M{200 - flare},{hem - 6} {scallops} L{200 + flare},{hem - 6} Z", "#fffaf0", "#cdb898", 1.4) + holes


def onepiece(colour, cut):
    shape = kind(cut)
    hem, flare = DRESSES[shape]
    if shape == 1:
        sides = (f"C264,470 {200 + flare + 8},{hem - 150} {200 + flare},{hem}",
                 f"C{200 - flare - 8},{hem - 150} 136,470 160,440")
    else:
        sides = (f"C256,520 {200 + flare + 10},{hem - 60} {200 + flare},{hem}",
                 f"C{190 - flare},{hem - 60} 144,520 160,440")
    dress = _cloth(
        f"M150,262 C176,248 224,248 250,262 C256,330 248,390 240,440 {sides[0]} "
        f"Q200,{hem + 20} {200 - flare},{hem} {sides[1]} C152,390 144,330 150,262Z",
        colour,
    )
    under = ""
    if shape == 1:
        under = petticoat(hem, flare - 4)
    sleeves = _cloth("M142,268 C122,292 114,318 116,338 L150,344 C152,318 158,296 164,280Z", colour)
    far = group(sleeves, transform="translate(400 0) scale(-1 1)")
    sash = rect(158, 432, 84, 20, GOLD if cut % 2 else "#fff8ec", corner=6)
    neck = _trim("M172,258 Q200,296 228,258", "#fff8ec", 5)
    pleats = "".join(
        line(f"M{200 + dx * 0.3},470 Q{200 + dx * 0.7},{hem - 90} {200 + dx},{hem}", shade(colour, 0.18), 2)
        for dx in (-60, -30, 0, 30, 60)
    )
    stars = ""
    if cut == FESTIVAL:
        spots = ((176, 500), (228, 540), (150, 600), (200, 640), (256, 680), (132, 730), (186, 760),
                 (242, 800), (146, 850), (208, 880), (280, 880), (112, 900))
        stars = "".join(sparkle(x, y, 10, GOLD_FLAT) + circle(x, y, 1.6, "#fff8e0") for x, y in spots)
    return {"onepiece": under + sleeves + far + dress + sash + neck + pleats + stars, "tops": "", "bottoms": ""}


def _shawl_hem():
    """Points along the shawl's lower edge, where its fringe hangs, from one shoulder to the other
    by way of the tip; the curves are those of the shawl's outline."""
    def bezier(p0, p1, p2, p3, t):
        return tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c + t ** 3 * d
                     for a, b, c, d in zip(p0, p1, p2, p3))
    right = ((254, 262), (262, 300), (250, 330), (200, 352))
    left = ((200, 352), (150, 330), (138, 300), (146, 262))
    return [bezier(*right, t / 10) for t in range(3, 11)] + [bezier(*left, t / 10) for t in range(1, 8)]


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
    fringe = "".join(line(f"M{x:.1f},{y - 2:.1f} l0,14", shade(colour, 0.3), 2) for x, y in _shawl_hem())
    return {"outer": shawl + fringe}


def shoes(colour, cut):
    """Pumps, strap shoes or high heels, as the names of the cuts say; the later cuts add a bow, a
    second strap or an ankle strap, and the festival's are T-bar dancing shoes. Each shoe points
    its toe outwards, its heel at the leg."""
    shape = kind(cut)
    upper_fill = linear(tint(colour, 0.25), colour, shade(colour, 0.15))
    edge = shade(colour, 0.35)

    def shoe(x, side):
        if cut == FESTIVAL:
            # Dancing shoes: a rounded toe, the sole rising to a flared heel of middling height.
            upper = (f"M{x - 13},947 C{x - 4},953 {x + 8},955 {x + 14},955 C{x + 24},957 {x + 31},966 "
                     f"{x + 30},975 L{x + 6},975 C{x - 2},970 {x - 10},968 {x - 15},968 C{x - 17},960 {x - 16},952 {x - 13},947Z")
            heel = path(f"M{x - 15},967 L{x - 7},968 Q{x - 10},972 {x - 9},980 L{x - 14},980Z", shade(colour, 0.4))
            sole = line(f"M{x - 15},968 C{x - 4},968 {x + 2},972 {x + 8},975 L{x + 30},975", shade(colour, 0.5), 2.2)
        elif shape == 2:
            # A pointed toe, the sole arched over a tall slim heel.
            upper = (f"M{x - 11},946 C{x - 4},952 {x + 6},956 {x + 12},958 C{x + 22},962 {x + 32},968 "
                     f"{x + 36},974 L{x + 8},975 C{x},968 {x - 8},966 {x - 13},966 C{x - 15},958 {x - 14},950 {x - 11},946Z")
            heel = path(f"M{x - 13},965 L{x - 6},966 L{x - 9},980 L{x - 12},980Z", shade(colour, 0.35))
            sole = line(f"M{x - 13},966 C{x - 2},966 {x + 4},972 {x + 10},975 L{x + 36},975", shade(colour, 0.5), 2.2)
        else:
            # A rounded toe on a flat sole and a low block heel; the opening shows the instep.
            upper = (f"M{x - 13},948 C{x - 4},954 {x + 8},956 {x + 14},955 C{x + 24},957 {x + 30},966 "
                     f"{x + 28},975 L{x - 16},975 C{x - 19},964 {x - 17},954 {x - 13},948Z")
            heel = rect(x - 16, 972, 10, 6, shade(colour, 0.45), corner=1.5)
            sole = line(f"M{x - 16},975 L{x + 28},975", shade(colour, 0.5), 2.6)
        drawn = path(upper, upper_fill, edge, 1.5) + heel + sole
        drawn += line(f"M{x - 6},963 Q{x + 8},960 {x + 20},966", tint(colour, 0.5), 1.6, 0.7)
        if shape == 1:
            # The strap over the instep, held by a gold buckle on the outer side.
            drawn += line(f"M{x - 12},952 Q{x},946 {x + 12},954", shade(colour, 0.2), 4.5)
            drawn += rect(x + 7, 949, 7, 7, None, GOLD, 2, corner=1)
            if cut >= 3:
                drawn += line(f"M{x - 13},958 Q{x + 2},952 {x + 16},958", shade(colour, 0.2), 3.5)
        if cut == FESTIVAL:
            # A T-bar from the vamp to the ankle strap, which a gold buckle fastens.
            drawn += line(f"M{x + 6},956 L{x - 2},940", shade(colour, 0.2), 3.5)
            drawn += line(f"M{x - 14},941 Q{x - 2},936 {x + 10},941", shade(colour, 0.2), 3.5)
            drawn += rect(x + 6, 937, 7, 7, None, GOLD, 2, corner=1)
        if cut == 3:
            bow = shade(colour, 0.25)
            drawn += path(f"M{x + 18},962 l-7,-5 l0,10Z M{x + 18},962 l7,-5 l0,10Z", bow, edge, 1)
            drawn += circle(x + 18, 962, 2.4, GOLD)
        if cut == 5:
            # An ankle strap, joined to the heel behind.
            drawn += line(f"M{x - 12},948 L{x - 12},938", shade(colour, 0.2), 3)
            drawn += line(f"M{x - 13},938 Q{x},934 {x + 12},940", shade(colour, 0.2), 4)
            drawn += circle(x + 10, 939, 2.6, GOLD)
        return drawn if side > 0 else place(drawn, 2 * x, 0, flip=True)

    return {"shoes": shoe(180, -1) + shoe(222, 1)}


def slip_ons(colour):
    """Flat slip-on shoes: the leather comes up over the instep, sewn round the toe like a
    moccasin, with a strap across the vamp and no fastening."""
    upper_fill = linear(tint(colour, 0.25), colour, shade(colour, 0.15))
    edge = shade(colour, 0.35)

    def shoe(x, side):
        upper = (f"M{x - 13},949 C{x - 6},952 {x},952 {x + 4},950 C{x + 18},950 {x + 31},962 "
                 f"{x + 29},975 L{x - 16},975 C{x - 19},965 {x - 17},955 {x - 13},949Z")
        drawn = path(upper, upper_fill, edge, 1.5)
        drawn += rect(x - 16, 972, 10, 5, shade(colour, 0.45), corner=1.5)
        drawn += line(f"M{x - 16},975 L{x + 29},975", shade(colour, 0.5), 2.6)
        drawn += line(f"M{x + 8},956 C{x + 16},955 {x + 23},960 {x + 25},968", tint(colour, 0.3), 1.2, dashes="2 2")
        drawn += line(f"M{x - 1},953 C{x + 4},957 {x + 10},958 {x + 14},956", shade(colour, 0.3), 3)
        drawn += line(f"M{x - 10},967 Q{x + 4},964 {x + 18},969", tint(colour, 0.5), 1.6, 0.7)
        return drawn if side > 0 else place(drawn, 2 * x, 0, flip=True)

    return {"shoes": shoe(180, -1) + shoe(222, 1)}


def hair_slides(colour):
    """Two plain hair slides of brass pushed into the hair above her ear, one leg of each waved
    to grip, a bead at each bend."""
    wire = "M-24,0 L20,0 C25,0 25,7 20,7 C14,7 10,10 4,7 C-2,4 -8,9 -14,6 L-24,6"
    slide = line(wire, GOLD_LINE, 3.4) + line(wire, colour, 1.8) + circle(22, 3.5, 3.2, GOLD, GOLD_LINE, 0.8)
    return {"accessory": place(slide, 262, 90, angle=-30) + place(slide, 262, 104, angle=-8)}


def _barrette(x, y, colour):
    """A barrette slid into the hair at a slant: an enamelled bar set with three gold studs."""
    bar = ellipse(0, 0, 26, 8, linear(tint(colour, 0.3), colour, shade(colour, 0.2)), GOLD_LINE, 1.5)
    clasp = line("M-24,3 Q0,12 24,3", GOLD_FLAT, 2)
    studs = "".join(circle(dx, 0, 3.4 if dx else 4.4, GOLD, GOLD_LINE, 0.8) for dx in (-13, 0, 13))
    return place(clasp + bar + studs + ellipse(-6, -3, 9, 2, "#fff", opacity=0.35), x, y, angle=-18)


def _earring(x, colour):
    """A drop earring: a gold hook through the lobe, a bead, and a teardrop of the item's colour."""
    hook = line(f"M{x},172 C{x - 5},166 {x - 4},160 {x + 1},160", GOLD_FLAT, 1.8)
    drop = path(f"M{x},177 C{x + 7},185 {x + 7},194 {x},195 C{x - 7},194 {x - 7},185 {x},177Z",
                linear(tint(colour, 0.35), colour, shade(colour, 0.2)), shade(colour, 0.35), 1)
    return hook + circle(x, 174, 3.4, GOLD, GOLD_LINE, 1) + drop + circle(x - 2, 188, 1.4, "#fff", opacity=0.7)


def accessory(colour, cut):
    kinds = (
        lambda: _barrette(262, 96, colour),
        lambda: line("M166,236 Q200,262 234,236", GOLD_FLAT, 3) + circle(200, 262, 9, colour, GOLD_LINE, 1.5),
        lambda: _earring(136, colour) + _earring(264, colour),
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


def _parasol(x, y, colour):
    """A closed parasol held by its crook, its furled canopy ruffled at the hem and tipped in gold."""
    shaft = line(f"M{x},{y - 4} L{x},{y - 96}", shade(colour, 0.5), 3)
    crook = line(f"M{x},{y + 4} L{x},{y + 26} C{x},{y + 44} {x + 22},{y + 44} {x + 20},{y + 28}", "#7a5036", 5)
    canopy = path(f"M{x},{y - 120} C{x + 8},{y - 80} {x + 26},{y - 40} {x + 28},{y - 8} "
                  f"Q{x},{y + 4} {x - 28},{y - 8} C{x - 26},{y - 40} {x - 8},{y - 80} {x},{y - 120}Z",
                  linear(tint(colour, 0.3), colour, shade(colour, 0.2), to=(1, 0)), shade(colour, 0.35), 1.6)
    folds = line(f"M{x},{y - 116} Q{x + 4},{y - 60} {x + 8},{y - 4} M{x},{y - 116} Q{x - 6},{y - 60} {x - 10},{y - 4}",
                 shade(colour, 0.3), 1.4)
    ruffle = line(f"M{x - 28},{y - 8} q7,8 14,0 q7,8 14,0 q7,8 14,0 q7,8 14,0", "#fff8ec", 3)
    tie = rect(x - 9, y - 66, 18, 6, "#fff8ec", shade(colour, 0.3), 1, corner=2)
    tip = line(f"M{x},{y - 120} L{x},{y - 132}", GOLD_FLAT, 3) + circle(x, y - 133, 3, GOLD)
    return shaft + crook + canopy + folds + ruffle + tie + tip


def _planner(x, y, colour):
    """A little bound planner: a cover with a darker spine, a strap with a gold clasp, and a ribbon
    marking a page."""
    ribbon = path(f"M{x + 6},{y + 48} l0,16 l-4,-4 l-4,4 l0,-16Z", "#c8506a")
    cover = rect(x - 20, y, 40, 52, linear(tint(colour, 0.2), colour, shade(colour, 0.15)), shade(colour, 0.4), 1.6, corner=4)
    spine = rect(x - 20, y, 9, 52, shade(colour, 0.3), corner=3)
    pages = line(f"M{x + 20},{y + 4} l0,44", "#fff8ec", 2)
    label = rect(x - 6, y + 10, 20, 12, "#fff8ec", GOLD_LINE, 1, corner=2)
    strap = rect(x + 12, y + 24, 10, 8, shade(colour, 0.3), corner=2) + circle(x + 17, y + 28, 2.4, GOLD)
    return ribbon + cover + spine + pages + label + strap


def _watch(x, y, colour):
    """A pocket watch: its case in the item's colour, a gold bow and crown, and a white dial."""
    case = linear(tint(colour, 0.35), colour, shade(colour, 0.25))
    crown = rect(x - 4, y - 30, 8, 8, GOLD, GOLD_LINE, 1.2, corner=2) + circle(x, y - 35, 6, None, GOLD, 2.4)
    face = circle(x, y, 22, case, GOLD_LINE, 2) + circle(x, y, 16, "#fffaf0", GOLD_FLAT, 1.2)
    ticks = "".join(line(f"M{x + 13 * math.sin(i * math.pi / 2):.1f},{y - 13 * math.cos(i * math.pi / 2):.1f} "
                         f"L{x + 15 * math.sin(i * math.pi / 2):.1f},{y - 15 * math.cos(i * math.pi / 2):.1f}", GOLD_LINE, 1.5)
                    for i in range(4))
    hands = line(f"M{x},{y} l0,-10 M{x},{y} l7,4", GOLD_LINE, 2)
    return crown + face + ticks + hands


def hand_item(colour, cut):
    x, y = 122, 514
    kinds = (
        lambda: _watch(x, y + 20, colour),
        lambda: _parasol(x, y, colour),
        lambda: _planner(x, y, colour),
        lambda: _lantern(x, y + 40, colour),
    )
    return {"hand_item": kinds[kind(cut)]()}


def _glimmer(colour):
    """Soft orbs of light drifting about her, each with a bright heart."""
    orbs = ((300, 150, 34), (356, 252, 22), (236, 244, 15), (262, 96, 10), (376, 118, 12), (90, 110, 28), (40, 330, 20),
            (360, 420, 30), (70, 560, 24), (340, 640, 22), (60, 780, 18), (346, 860, 26))
    marks = ""
    for index, (x, y, radius) in enumerate(orbs):
        marks += glow(x, y, radius * 1.8, tint(colour, 0.55), 0.55)
        marks += circle(x, y, radius * 0.6, tint(colour, 0.7), tint(colour, 0.85), 1.5, 0.35)
        marks += circle(x, y, radius * 0.16, "#fffaf0", opacity=0.9)
    return marks


def _star(x, y, size, colour):
    points = [(x + size * (0.42 if i % 2 else 1) * math.sin(i * math.pi / 5),
               y - size * (0.42 if i % 2 else 1) * math.cos(i * math.pi / 5)) for i in range(10)]
    return path(polygon(points), colour, shade(colour, 0.25), 0.8)


def _stardust(colour):
    """A sweep of little five-pointed stars rising around her, largest at its head."""
    marks = ""
    for index in range(26):
        t = index / 25
        x = 200 + 170 * math.cos(t * 3.4 * math.pi + 1.25) * (0.6 + 0.4 * t)
        y = 900 - 840 * t
        size = 5 + 11 * t
        if (x - 200) ** 2 + (y - 150) ** 2 < 80 ** 2:
            continue  # It passes behind her head.
        marks += glow(x, y, size * 1.8, tint(colour, 0.6), 0.35)
        marks += _star(x, y, size, tint(colour, 0.45 + 0.2 * (index % 2)))
    return marks


def _glitter(colour):
    """A fine powder of glitter showering down on both sides of her, in specks and flecks."""
    chance = random.Random(11)
    marks = ""
    for index in range(260):
        x, y = chance.uniform(20, 380), chance.uniform(20, 960)
        if (x - 200) ** 2 + (y - 150) ** 2 < 80 ** 2:
            continue  # Clear of her face.
        bright = tint(colour, chance.choice((0.3, 0.55, 0.8)))
        if index % 6 == 0:
            marks += sparkle(x, y, chance.uniform(6, 10), bright)
        else:
            marks += circle(x, y, chance.uniform(1.8, 3.6), bright, opacity=chance.uniform(0.7, 1))
    return marks


def effect(colour, cut):
    # Glimmer, stardust or glitter, as the names of the cuts say.
    return {"effect": (_glimmer, _stardust, _glitter)[cut % 3](colour)}


def make_up(colour, cut):
    # Blush, lip colour or flowered cheeks, as the names of the cuts say.
    shape = kind(cut)
    if shape == 1:
        return {"make": heroine.lips_of(shade(colour, 0.05))}
    if shape == 2:
        return {"make": heroine.make(tint(colour, 0.5)) + heroine.cheek_flowers(colour)}
    return {"make": heroine.make(tint(colour, 0.35))}


def hair(colour, cut):
    back_shapes = (
        "M128,130 C118,60 170,40 200,40 C230,40 282,60 272,130 C290,300 280,430 250,470 L150,470 C120,430 110,300 128,130Z",
        "M132,130 C122,60 170,42 200,42 C230,42 278,60 268,130 C276,200 270,250 250,270 L150,270 C130,250 124,200 132,130Z",
        "M130,130 C120,60 170,40 200,40 C230,40 280,60 270,130 C280,220 272,300 262,340 L138,340 C128,300 120,220 130,130Z",
    )
    style = 2 if cut == FESTIVAL else cut % 3
    back = path(back_shapes[style], linear(tint(colour, 0.15), colour, shade(colour, 0.25)), shade(colour, 0.35), 1.8)
    braid = ""
    plaits = ""
    if cut == FESTIVAL:
        # The festival's: a braid over each shoulder, in front, tied with a red ribbon.
        for x, lean in ((160, -1), (240, 1)):
            plaits += "".join(ellipse(x + lean * 2 * i, 232 + 24 * i, 13, 15, colour, shade(colour, 0.35), 1.5)
                              for i in range(6))
            end = x + lean * 12
            plaits += path(f"M{end - 6},372 C{end - 10},388 {end - 4},398 {end},406 C{end + 4},398 {end + 10},388 {end + 6},372Z",
                           linear(tint(colour, 0.15), shade(colour, 0.2)), shade(colour, 0.35), 1.2)
            plaits += path(f"M{end},368 l-13,-7 l0,14Z M{end},368 l13,-7 l0,14Z", "#c83a4a", "#7a1a2a", 1.2)
            plaits += circle(end, 368, 4, "#c83a4a", "#7a1a2a", 1.2)
    elif cut >= 3:
        # Short hair has only a short braid.
        links = {0: 6, 1: 2, 2: 6}[cut % 3]
        braid = "".join(ellipse(268, 250 + 30 * i, 16, 18, colour, shade(colour, 0.35), 1.5) for i in range(links))
    bottom = {0: 460, 1: 262, 2: 332}[style]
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
    return {"hair_back": back + strands + braid, "hair_front": plaits + fringe + locks + sheen}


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
    layers.update(bottoms(colour, (cut + 1) % FESTIVAL))
    layers.update(outer(shade(colour, 0.15), cut + 1))
    layers.update(shoes(shade(colour, 0.3), cut))
    return layers


DRAWERS["mav_02"] = outfit_set
