"""Objects, each centred on the origin and about 200 units across.

The gem, the coins, the ticket and the key are also icons of the theme: keep each pair alike.
"""

from .fabric import scrollwork
from .svg import (
    BURGUNDY,
    GOLD,
    GOLD_FLAT,
    GOLD_LINE,
    around,
    circle,
    clip,
    ellipse,
    ink,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    polygon,
    radial,
    rect,
    shade,
    sparkle,
    text,
    tint,
)

NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII")


def gear(teeth=14, fill=GOLD, edge=GOLD_LINE, spokes=6):
    pitch = 360 / teeth
    tooth = ((86, 0), (100, 0.14), (100, 0.4), (86, 0.54))
    rim = polygon([polar(r, (index + t) * pitch) for index in range(teeth) for r, t in tooth])
    hole = "M0,-66 A66,66 0 0 0 0,66 A66,66 0 0 0 0,-66Z"
    return (
        around(path("M-9,-14 Q-3,-44 -9,-68 H9 Q3,-44 9,-14Z", fill, edge, 1), spokes)
        + path(rim + hole, fill, edge, 1.2)
        + circle(0, 0, 76, None, edge, 0.8, 0.6)
        + circle(0, 0, 22, fill, edge, 1.2)
        + circle(0, 0, 8, edge)
    )


def numeral_ring(colour):
    """The twelve numerals and the minute track, 100 in radius."""
    numerals = "".join(
        place(text(0, -68, numeral, 16, colour, -0.6), angle=30 * (index + 1))
        for index, numeral in enumerate(NUMERALS)
    )
    track = "".join(circle(0, 0, radius, None, colour, 0.7) for radius in (93, 87, 61))
    return numerals + track + around(line("M0,-93 V-87", colour, 0.7), 60)


def dial(face="#fdf4dc", marks="#46281c", hour=10.15):
    hand = path("M0,12 L-2.5,0 L-1.5,-48 L-6,-56 L0,-80 L6,-56 L1.5,-48 L2.5,0Z", marks)
    return (
        circle(0, 0, 104, GOLD, GOLD_LINE)
        + circle(0, 0, 96, radial(tint(face, 0.6), face, shade(face, 0.1)), GOLD_LINE, 1)
        + around(ellipse(0, -28, 11, 28, None, "#c49a4c", 0.6, 0.7), 12)
        + numeral_ring(marks)
        + place(hand, scale=0.68, angle=hour * 30)
        + place(hand, angle=hour % 1 * 360)
        + circle(0, 0, 5, GOLD, GOLD_LINE, 1)
    )


def watch():
    """Soren's, which has stood at a minute to twelve for a hundred years."""
    face = dial(hour=11 + 59 / 60)
    return (
        circle(0, -92, 17, None, GOLD_LINE, 7)
        + circle(0, -92, 17, None, GOLD_FLAT, 4.5)
        + rect(-10, -88, 20, 28, GOLD, GOLD_LINE, corner=5)
        + circle(0, 14, 84, GOLD, GOLD_LINE)
        + place(
            around(circle(0, -78, 1.8, "#fff4c8", GOLD_LINE, 0.5), 48) + place(face, scale=0.7),
            0,
            14,
        )
        + ink("M-56,6 C-52,-24 -28,-44 0,-46", "#fff", 8, 0.6)
    )


def letter(seal=BURGUNDY):
    return (
        rect(-94, -62, 188, 124, linear("#fffaea", "#ecd9b0"), "#96764c", corner=4)
        + rect(-87, -55, 174, 110, None, GOLD_FLAT, 1)
        + line("M-93,60 L-20,0 M93,60 L20,0", "#b89c6c")
        + path("M-94,-60 L0,28 L94,-60Z", "#96764c", opacity=0.25)
        + path("M-93,-61 L-8,16 Q0,22 8,16 L93,-61Z", linear("#fffdf4", "#f4e6c4"), "#96764c")
        + place(mirrored(place(scrollwork(GOLD_FLAT, 1.6), 24, 0, 0.66, 90)), 0, -36)
        + place(around(circle(0, -15, 8, seal), 9), 0, 16)
        + circle(0, 16, 15, linear(shade(seal, 0.3), tint(seal, 0.2)), shade(seal, 0.5), 1)
        + sparkle(0, 16, 11, GOLD_FLAT)
    )


def key():
    bow = place(gear(10), scale=0.44)
    return place(
        path("M4,62 H38 V74 H26 V82 H38 V96 H4Z", GOLD, GOLD_LINE)
        + rect(-6, -30, 12, 138, linear("#fff0b8", "#a9752c", to=(1, 0)), GOLD_LINE, corner=6)
        + "".join(rect(-12, y, 24, 8, GOLD, GOLD_LINE, corner=4) for y in (-22, -11, 46))
        + place(bow + circle(0, 0, 17, radial("#f4708c", BURGUNDY), GOLD_LINE, 2), 0, -66),
        angle=35,
    )


def blossom(colour):
    """A rose seen from above, about 60 in radius."""
    fill = linear(tint(colour, 0.25), shade(colour, 0.22), shade(colour, 0.75))
    petal = path(
        "M0,6 C-44,-6 -46,-48 -14,-56 Q0,-64 14,-56 C46,-48 44,-6 0,6Z",
        fill,
        shade(colour, 0.5),
        1.2,
    )
    whorls = ((1, 5, 0), (0.76, 5, 36), (0.54, 4, 10), (0.35, 3, 60), (0.18, 3, 0))
    return "".join(place(around(petal, count), 0, 0, size, angle) for size, count, angle in whorls)


def rose(colour="#d0304c"):
    leaf = path(
        "M0,0 C10,-26 40,-30 58,-24 C48,0 22,12 0,0Z", linear("#7cac5c", "#35643c"), "#24482c", 1
    )
    leaf += line("M0,0 Q26,-14 52,-22", "#24482c", 0.8)
    stem = line("M0,-30 C8,20 -4,60 4,112", "#3c6c3c", 5)
    return (
        stem
        + place(leaf, 3, 46)
        + place(leaf, 2, 24, 0.9, flip=True)
        + place(blossom(colour), 0, -46, 0.88)
    )


def book(colour="#2e3c70"):
    return (
        rect(-62, -88, 136, 182, "#f0e4c4", "#8c7450", corner=4)
        + rect(
            -72,
            -94,
            140,
            184,
            linear(tint(colour, 0.12), shade(colour, 0.3)),
            shade(colour, 0.7),
            corner=5,
        )
        + rect(-52, -80, 108, 156, None, GOLD_FLAT, 2)
        + line("M-60,-93 V89", shade(colour, 0.6), 2)
        + path("M10,-62 A26,26 0 1 0 28,-22 A22,22 0 0 1 10,-62Z", GOLD)
    )


def violin():
    half = "C26,-52 40,-40 36,-16 C24,-10 22,12 38,18 C54,50 36,80 0,80"
    body = path(f"M0,-52 {half}", linear("#c8742c", "#7c3414"), "#42190c", 1.4)
    instrument = (
        mirrored(body + line("M17,4 C10,10 20,28 13,36", "#2c1008", 2))
        + path("M-4,-122 H4 L7,0 H-7Z M-7,42 H7 L3,76 H-3Z", "#24161a")
        + line("M-11,-116 H11 M-11,-108 H11", "#24161a", 3)
        + circle(0, -128, 7, "#96481c", "#42190c")
        + line("M-9,24 H9", "#f0d8a0", 2.5)
        + line("M-2,-120 L-4,44 M0,-120 V44 M2,-120 L4,44", "#f0e4c8", 0.4)
    )
    return place(instrument, 0, 27)


def gem():
    facets = (
        ("M-50,-62 L-92,-14 H-40Z", "#d2a4f8"),
        ("M-50,-62 H0 L-40,-14Z", "#f0dcff"),
        ("M0,-62 L-40,-14 H40Z", "#ca94f6"),
        ("M0,-62 H50 L40,-14Z", "#b56bee"),
        ("M50,-62 L92,-14 H40Z", "#8f42d0"),
        ("M-92,-14 H-40 L0,88Z", "#a256e0"),
        ("M-40,-14 H40 L0,88Z", "#b872f0"),
        ("M92,-14 H40 L0,88Z", "#6822a8"),
    )
    markup = "".join(
        path(d, linear(tint(c, 0.2), shade(c, 0.1)), "#f4e6ff", 1.2) for d, c in facets
    )
    return (
        markup
        + line("M-50,-62 H50 L92,-14 L0,88 L-92,-14Z", "#421470", 2.5)
        + sparkle(-48, -46, 30, "#fff")
    )


def coins():
    edge_on = rect(
        -52, -4, 104, 20, linear("#a9752c", "#f8e09c", "#96641e", to=(1, 0)), GOLD_LINE, corner=10
    )
    edge_on += ellipse(0, -2, 52, 15, GOLD, GOLD_LINE)
    stack = "".join(place(edge_on, -34 + index % 2 * 5, 50 - index * 19) for index in range(6))
    face = circle(0, 0, 56, GOLD, GOLD_LINE, 2) + circle(0, 0, 46, None, GOLD_LINE, 1.2)
    rays = polygon([polar(15 if index % 2 else 40, index * 22.5) for index in range(16)])
    return stack + place(face + path(rays, "#fff0b8", GOLD_LINE, 2), 36, 30)


def _pages():
    """An open book, the story ticket's mark."""
    return mirrored(
        path("M0,-18 Q18,-30 40,-22 V22 Q18,14 0,26Z", "#fdf4dc", GOLD_LINE)
        + line("M8,-10 Q20,-17 32,-13 M8,0 Q20,-7 32,-3 M8,10 Q20,3 32,7", "#b89c6c")
    )


def _star():
    """A five-pointed star, the lottery ticket's mark."""
    points = polygon([polar(12 if index % 2 else 31, index * 36) for index in range(10)])
    inner = polygon([polar(5 if index % 2 else 13, index * 36) for index in range(10)])
    return (
        circle(0, 0, 40, radial("#fffdf2", "#f4e4bc"), GOLD_LINE, 2)
        + path(points, linear("#fff0a0", "#e8b040", "#a8741c"), GOLD_LINE, 1.6)
        + path(inner, "#fff8dc", opacity=0.7)
        + sparkle(30, -22, 9, "#fff")
    )


def _meteor():
    """A star falling with its trail behind it, the wishing ticket's mark."""
    points = polygon([polar(6 if index % 2 else 15, index * 36) for index in range(10)])
    trail = "M-30,30 C-18,12 -2,-2 10,-10 L16,-2 C2,4 -14,16 -30,30Z"
    return (
        circle(0, 0, 40, radial("#f4ecff", "#d8c8f4"), GOLD_LINE, 2)
        + path(trail, linear("#ffffff", "#f4d88c", "#b89cf0"), opacity=0.9)
        + line("M-34,14 C-24,4 -14,-4 -4,-10 M-18,34 C-8,22 2,12 14,4", "#fff8dc", 2, 0.8)
        + place(path(points, linear("#fff0a0", "#e8b040", "#a8741c"), GOLD_LINE, 1.4), 14, -12)
        + sparkle(-22, -20, 7, "#fff")
        + sparkle(28, 20, 5, "#fff")
    )


def comet_tea():
    """The flower tea poured gold for the night of falling stars, a comet streaking over its
    glass."""
    comet = (
        path("M-40,-10 C-20,-20 0,-26 22,-28 L24,-20 C2,-18 -20,-14 -40,-10Z",
             linear("#fff8e0", "#f0b030"), GOLD_LINE, 1)
        + place(sparkle(0, 0, 14, "#ffe890"), 26, -24)
    )
    return flower_tea("#f4b83c") + place(comet, 4, -66, 1.5, -8)


def _crescent():
    """A crescent moon with two small stars, the limited lottery ticket's mark."""
    moon = "M4,-34 A34,34 0 1 0 32,14 A27,27 0 0 1 4,-34Z"
    return (
        place(path(moon, linear("#fffbe8", "#f4d88c", "#c8a04c"), GOLD_LINE, 1.6), -6, 2)
        + sparkle(22, -18, 10, "#fff8dc")
        + sparkle(34, 8, 6, "#fff8dc")
    )


def hanger():
    """A coat hanger with a little dress on it, the closet's mark."""
    dress = (
        "M-8,-17 C-3,-12 3,-12 8,-17 L20,-10 L12,6 C20,18 26,28 30,36"
        " Q0,46 -30,36 C-26,28 -20,18 -12,6 L-20,-10Z"
    )
    return (
        line("M0,-22 V-30 C0,-40 12,-40 12,-32", GOLD_FLAT, 3.5)
        + line("M-38,-2 L0,-22 L38,-2 Z", GOLD_LINE, 6)
        + line("M-38,-2 L0,-22 L38,-2 Z", "#f4d27c", 3)
        + path(dress, linear("#fffdf4", "#f4dcc4"), GOLD_LINE, 1.6)
        + line("M-12,6 Q0,10 12,6", GOLD_LINE, 2.5)
        + line("M-6,12 L-12,38 M6,12 L12,38 M0,12 V41", "#d8b888", 1.2)
    )


def ticket(colour=BURGUNDY, mark=None):
    outline = "M-96,-52 H96 V-14 A14,14 0 0 0 96,14 V52 H-96 V14 A14,14 0 0 0 -96,-14Z"
    sprigs = mirrored(place(scrollwork(GOLD_FLAT), 60, 0, 0.7))
    body = path(outline, linear(tint(colour, 0.2), colour), GOLD_FLAT, 4)
    shown = _pages() if mark is None else mark
    return place(body + rect(-76, -41, 152, 82, None, GOLD_FLAT) + shown + sprigs, angle=-16)


def voucher(ink_colour="#c0283c"):
    """A paper slip with a stub torn along its dots, and a round stamp pressed on it."""
    slip = "M-92,-58 H92 V58 H-92Z"
    paper = linear("#fffaea", "#efdcb4")
    imprint = (
        circle(0, 0, 34, None, ink_colour, 4, 0.85)
        + circle(0, 0, 27, None, ink_colour, 1.5, 0.85)
        + place(numeral_ring(ink_colour), 0, 0, 0.24)
        + line("M0,0 V-15 M0,0 L11,5", ink_colour, 3.5, 0.85)
        + circle(0, 0, 3, ink_colour, opacity=0.85)
    )
    rules = line("M-22,-26 H52 M-22,-10 H40 M-22,6 H52", "#b89c6c", 3, 0.8)
    return place(
        path(slip, paper, "#96764c", 1.5)
        + rect(-85, -51, 170, 102, None, GOLD_FLAT, 1.2)
        + line("M-44,-56 V56", "#96764c", 2, dashes="4 5")
        + place(mirrored(place(scrollwork(GOLD_FLAT, 1.4), 0, -34, 0.42)), -68, 0)
        + place(circle(0, 0, 13, None, GOLD_FLAT, 2) + sparkle(0, 0, 10, GOLD_FLAT), -68, 0)
        + place(rules, 14, 4)
        + place(imprint, 46, 24, 1, -14),
        angle=-10,
    )


def ballot(seal="#c0283c"):
    """A folded ballot, its box ticked, pinned with a heart-shaped seal."""
    paper = linear("#fffaea", "#ecd6ae")
    back = path("M-78,-70 H70 L86,-54 V70 H-78Z", linear("#e6cc9c", "#cdb080"), "#96764c", 1.5)
    front = path("M-86,-60 H78 V76 H-86Z", paper, "#96764c", 1.5)
    rules = line("M-22,-28 H56 M-22,-4 H44 M-22,20 H56 M-22,44 H36", "#b89c6c", 3, 0.8)
    box = rect(-66, -40, 30, 30, None, "#5c3c24", 2.5)
    tick = line("M-62,-26 L-52,-16 L-30,-48", seal, 6)
    heart = path("M0,10 C-22,-6 -14,-24 0,-14 C14,-24 22,-6 0,10Z", seal, "#7c1424", 1.5)
    return place(
        back
        + front
        + rect(-80, -54, 152, 124, None, GOLD_FLAT, 1.2)
        + rules
        + box
        + tick
        + place(heart + sparkle(10, -12, 5, "#fff4ec"), 52, 62, 1.2),
        angle=-8,
    )


def bottle(colour="#48c088"):
    glass = "M-16,-70 H16 V-36 C84,-10 76,90 0,90 C-76,90 -84,-10 -16,-36Z"
    liquid = rect(-80, -4, 160, 100, linear(tint(colour, 0.4), shade(colour, 0.3)))
    return (
        rect(-13, -96, 26, 30, "#b88850", GOLD_LINE, corner=5)
        + path(glass, "#e8f4f8")
        + clip(glass, liquid, ellipse(0, -4, 58, 7, tint(colour, 0.6)))
        + line(glass, "#4c6878", 2.5)
        + rect(-22, -74, 44, 12, GOLD, GOLD_LINE, corner=5)
        + ink("M-28,-18 C-56,4 -56,44 -38,66", "#fff", 9, 0.8)
        + sparkle(8, 40, 24)
    )


def scent_bottle(colour="#d0304c"):
    """A cut-glass scent bottle with a gilt collar, its atomiser's bulb and tassel at one side."""
    glass = "M-30,-36 H30 L56,-8 V58 Q56,90 24,90 H-24 Q-56,90 -56,58 V-8Z"
    liquid = clip(glass, rect(-60, 10, 120, 84, linear(tint(colour, 0.35), shade(colour, 0.25))))
    facets = line(
        "M-30,-36 L-22,-8 H22 L30,-36 M-22,-8 L-56,-8 M22,-8 L56,-8 M-22,-8 V90 M22,-8 V90",
        "#fff",
        2,
        0.45,
    )
    return (
        path(glass, "#f4e8ee", opacity=0.9)
        + liquid
        + facets
        + line(glass, "#8a4a5a", 2.5)
        + line("M-44,0 V60", "#fff", 7, 0.6)
        + rect(-18, -50, 36, 16, GOLD, GOLD_LINE, 1.5, corner=4)
        + rect(-8, -64, 16, 16, GOLD, GOLD_LINE, 1.5, corner=3)
        + line("M8,-58 C40,-60 56,-70 70,-64", GOLD_LINE, 3)
        + line("M84,-36 L84,-18 M80,-20 L78,4 M84,-20 L84,6 M88,-20 L90,4", GOLD_FLAT, 2)
        + ellipse(84, -56, 16, 20, linear("#e87890", "#9a2038"), "#6a1a2a", 1.5)
    )


def perfume(colour="#d0304c"):
    """A round bottle of cut glass under a tall crystal stopper, a ribbon tied at its neck with a
    little heart hung from the bow."""
    glass = (
        "M-22,-30 H22 C66,-22 80,20 72,52 C64,86 36,96 0,96"
        " C-36,96 -64,86 -72,52 C-80,20 -66,-22 -22,-30Z"
    )
    stopper = "M0,-112 L22,-84 L14,-52 H-14 L-22,-84Z"
    facets = line(
        "M-22,-30 L-30,20 L0,96 L30,20 L22,-30 M-72,40 L-30,20 H30 L72,40", "#fff", 1.6, 0.3
    )
    bow = _bow("#f08aa8")
    heart = "M0,-6 C6,-16 20,-10 16,0 C14,6 6,12 0,18 C-6,12 -14,6 -16,0 C-20,-10 -6,-16 0,-6Z"
    return (
        path(stopper, linear("#fff", "#f4d4e0", "#d8a8bc", to=(1, 1)), "#8a4a5a", 1.8)
        + line("M0,-112 V-52 M-22,-84 H22", "#fff", 1.4, 0.6)
        + rect(-20, -54, 40, 26, GOLD, GOLD_LINE, 1.5, corner=5)
        + path(glass, "#f8eef2", opacity=0.9)
        + clip(glass, rect(-80, 16, 160, 84, linear(tint(colour, 0.35), shade(colour, 0.3))))
        + facets
        + line(glass, "#8a4a5a", 2.5)
        + ink("M-52,10 C-60,32 -56,58 -42,74", "#fff", 7, 0.6)
        + place(bow, 30, -38, 0.55, 14)
        + line("M32,-34 C40,-14 44,0 46,12", "#d06888", 2)
        + place(path(heart, linear("#fff0b8", "#e3b95c"), GOLD_LINE, 1.2), 46, 20)
        + sparkle(-26, 50, 16)
    )


def _petal(colour):
    """One loose petal, about 20 across, its tip up."""
    return path(
        "M0,12 C-12,6 -14,-8 -6,-12 Q0,-15 6,-12 C14,-8 12,6 0,12Z",
        linear(tint(colour, 0.45), colour),
        shade(colour, 0.4),
        1,
    )


def flower_tea(colour="#e8708c"):
    """A round glass teapot of flower tea: a blossom opened in the amber tea, petals afloat and
    fallen at its foot, and steam rising from its spout."""
    glass = "M-14,-44 C-66,-36 -78,40 -40,76 Q0,96 40,76 C78,40 66,-36 14,-44Z"
    tea = linear("#f8cc88", "#e89a58", "#c0643c")
    spout = "M-60,40 C-82,34 -90,4 -102,-20 L-88,-26 C-80,-6 -72,12 -56,12Z"
    handle = "M50,-26 C92,-34 104,40 58,62"
    leaf = path("M0,0 C8,-10 22,-10 30,-4 C22,6 8,6 0,0Z", "#8cbc6c", "#3c6c3c", 1)
    afloat = "".join(
        place(_petal(colour), x, -2, 0.7, angle) for x, angle in ((-30, -70), (24, 80))
    )
    return (
        ellipse(0, 88, 70, 10, "#1c1030", opacity=0.12)
        + line(handle, GOLD_LINE, 11)
        + line(handle, GOLD, 7)
        + path(spout, linear("#f8d8a0", "#e0904c", to=(1, 0)), "#7a98a4", 2)
        + path(glass, "#eef6f8", opacity=0.85)
        + clip(
            glass,
            rect(-80, -4, 160, 100, tea),
            ellipse(0, -4, 70, 8, "#fbe2b0"),
            place(leaf, 6, 48, 0.9, 20),
            place(leaf, -6, 48, 0.9, 160),
            place(blossom(colour), 0, 34, 0.46),
            circle(0, 34, 6, "#f8d070", GOLD_LINE, 1),
        )
        + afloat
        + line(glass, "#7a98a4", 2.5)
        + ellipse(0, -46, 20, 6, GOLD, GOLD_LINE, 1.5)
        + path("M-12,-48 Q0,-60 12,-48Z", GOLD, GOLD_LINE, 1.5)
        + circle(0, -60, 6, GOLD, GOLD_LINE, 1.2)
        + ink("M-50,-6 C-58,16 -54,44 -40,60", "#fff", 8, 0.7)
        + ink("M-96,-34 C-112,-52 -82,-64 -96,-90", "#d8c8c0", 7, 0.8)
        + ink("M8,-72 C-8,-88 22,-98 6,-116", "#d8c8c0", 6, 0.8)
        + place(_petal(colour), 62, 84, 0.9, 60)
        + place(_petal(tint(colour, 0.3)), 84, 72, 0.7, -30)
        + place(_petal(colour), -74, 86, 0.8, -80)
        + sparkle(34, 30, 16)
    )


def sachet(colour="#7a5cc0"):
    """A drawstring pouch of cloth, embroidered with a rose, its cord ending in a tassel."""
    bag = "M-30,-38 C-74,-18 -88,44 -62,74 C-38,98 38,98 62,74 C88,44 74,-18 30,-38Z"
    frill = (
        "M-30,-38 C-48,-52 -52,-80 -34,-84 C-24,-98 -8,-90 0,-84"
        " C8,-90 24,-98 34,-84 C52,-80 48,-52 30,-38Z"
    )
    cloth = linear(tint(colour, 0.35), colour, shade(colour, 0.35), to=(0.6, 1))
    edge = shade(colour, 0.6)
    folds = line(
        "M-14,-32 C-24,-6 -30,30 -34,62 M14,-32 C22,0 24,34 30,66 M0,-34 V-4",
        shade(colour, 0.3),
        2.5,
        0.5,
    )
    leaf = path("M0,0 C8,-10 22,-10 30,-4 C22,6 8,6 0,0Z", "#7cac5c", "#35643c", 1)
    tassel = (
        line("M30,-40 C52,-30 60,-6 54,16", "#d8a848", 3)
        + circle(54, 18, 6, GOLD, GOLD_LINE, 1)
        + path("M48,22 H60 L64,56 H44Z", linear("#fff0b8", "#b8842c"), GOLD_LINE, 1)
        + line("M50,28 L48,54 M54,28 V55 M58,28 L60,54", GOLD_LINE, 0.8)
    )
    return (
        path(frill, linear(tint(colour, 0.5), shade(colour, 0.2)), edge, 1.5)
        + path(bag, cloth, edge, 1.8)
        + folds
        + line("M-36,-40 Q0,-28 36,-40", GOLD_LINE, 7)
        + line("M-36,-41 Q0,-29 36,-41", "#f4d27c", 3.5)
        + place(blossom("#f4a0b0"), 0, 40, 0.36)
        + place(leaf, 14, 50)
        + place(leaf, -14, 50, flip=True)
        + circle(0, 40, 30, None, GOLD_FLAT, 1.4, 0.8)
        + tassel
        + ink("M-52,0 C-62,24 -58,50 -44,66", "#fff", 6, 0.35)
    )


def petals(colour="#e8708c"):
    """Three loose rose petals, narrow where they left the flower, their rims curled back."""
    shape = (
        "M4,62 C-14,48 -60,16 -56,-22 C-52,-54 -14,-64 8,-56"
        " C36,-58 58,-40 54,-14 C50,18 18,48 4,62Z"
    )
    rim = (
        "M-56,-22 C-52,-54 -14,-64 8,-56 C36,-58 58,-40 54,-14"
        " C44,-34 26,-44 6,-42 C-16,-48 -44,-42 -56,-22Z"
    )
    fill = linear(shade(colour, 0.1), colour, tint(colour, 0.45), tint(colour, 0.8))
    petal = (
        path(shape, fill, shade(colour, 0.45), 1.4)
        + path(rim, linear(tint(colour, 0.35), colour), shade(colour, 0.35), 1)
        + line(
            "M4,54 C0,24 2,-6 4,-36 M4,44 C-10,18 -26,-2 -36,-18 M4,44 C18,18 30,-2 38,-16",
            shade(colour, 0.2),
            1.2,
            0.45,
        )
        + ink("M-42,-12 C-40,-28 -30,-36 -18,-36", "#fff", 5, 0.55)
    )
    dew = circle(0, 0, 7, radial("#ffffff", "#e8f4ff", tint(colour, 0.4)), "#fff", 1, 0.9)
    return (
        place(petal, -52, 26, 0.72, -38)
        + place(petal, 54, 34, 0.66, 44)
        + place(petal, 0, -26, 0.92, 4)
        + place(dew + sparkle(-2, -3, 4, "#fff"), 18, -4)
        + sparkle(-58, -52, 12)
    )


def _bow(colour):
    half = path("M0,0 L34,46 L18,42 L12,56Z", shade(colour, 0.2), shade(colour, 0.6))
    half += path(
        "M0,0 C20,-44 66,-36 54,-4 C44,12 16,6 0,0Z",
        linear(tint(colour, 0.3), colour),
        shade(colour, 0.6),
    )
    return mirrored(half) + circle(0, 0, 9, colour, shade(colour, 0.6))


def charm():
    heart = "M0,-22 C26,-72 96,-44 76,14 C64,46 24,72 0,92 C-24,72 -64,46 -76,14 C-96,-44 -26,-72 0,-22Z"
    stone = path(
        heart, radial("#ffc4d4", "#e8487c", "#96204c", centre=(0.35, 0.3), radius=0.8), GOLD_LINE
    )
    return (
        path(heart, GOLD, GOLD_LINE, 2)
        + place(stone, 0, 3, 0.84)
        + place(_bow(BURGUNDY), 0, -56, 0.8)
        + sparkle(-36, -4, 18, "#fff")
    )


def gift(colour="#f4e4c8"):
    return (
        rect(
            -66,
            -20,
            132,
            106,
            linear(shade(colour, 0.2), colour, colour),
            shade(colour, 0.6),
            corner=4,
        )
        + rect(-76, -44, 152, 34, tint(colour, 0.3), shade(colour, 0.6), corner=4)
        + rect(-13, -44, 26, 130, "#b42c4c", GOLD_FLAT, 2)
        + place(_bow("#c43454"), 0, -50, 1.15)
    )


def teacup():
    return (
        ellipse(0, 60, 92, 20, linear("#fff", "#dcd0d4"), GOLD_FLAT, 3)
        + line("M58,-4 C104,-20 96,40 42,38", GOLD_FLAT, 8)
        + path(
            "M-68,-18 C-66,36 -36,62 0,62 C36,62 66,36 68,-18Z",
            linear("#fff", "#dcd0d8", to=(1, 0.3)),
            "#8c7480",
        )
        + ellipse(0, -18, 68, 15, linear("#7c3414", "#d0843c"), GOLD_FLAT, 4)
        + place(blossom("#e0708c"), 0, 28, 0.34)
        + ink("M-16,-40 C-40,-60 6,-72 -14,-98", "#d8c8c0", 7, 0.8)
        + ink("M18,-40 C-2,-58 38,-68 22,-90", "#d8c8c0", 6, 0.8)
    )


def loaf():
    crust = ellipse(0, 0, 94, 48, linear("#f0b860", "#c47428", "#8c4818"), "#64300e")
    cuts = "".join(
        ink(f"M{x - 14},16 C{x - 10},-8 {x},-26 {x + 18},-38", "#fdecc0", 13) for x in (-44, -4, 36)
    )
    return crust + cuts


HEART = "M0,10 C-22,-6 -14,-24 0,-14 C14,-24 22,-6 0,10Z"
SEA = "#2a8ca0"


def cheer_flag(colour=SEA):
    """A pennant waved on the quay for a keeper: a gilt pole with a ribbon at its finial, the flag
    billowing with a heart sewn on it, and a cream stripe along its hoist."""
    flag = "M-58,-84 C-14,-78 34,-70 92,-46 C40,-36 10,-26 -20,-18 C-34,-14 -46,-6 -58,-2Z"
    wave = "M-58,-84 C-14,-78 34,-70 92,-46 C56,-52 8,-60 -58,-66Z"
    pole = "M-66,-90 H-58 V96 Q-62,102 -66,96Z"
    return (
        ellipse(-50, 98, 40, 7, "#1c1030", opacity=0.12)
        + path(pole, GOLD, GOLD_LINE, 1.5)
        + circle(-62, -96, 9, GOLD, GOLD_LINE, 1.5)
        + path(flag, linear(tint(colour, 0.35), colour, shade(colour, 0.35), to=(1, 0.6)),
               shade(colour, 0.6), 2)
        + path(wave, "#ffffff", opacity=0.16)
        + line("M-52,-80 V-8", "#fff4d8", 7, 0.9)
        + line("M-52,-80 V-8", GOLD_FLAT, 1.2)
        + place(path(HEART, "#fff4d8", GOLD_LINE, 0.8), 10, -46, 1.7, -6)
        + place(path(HEART, "#e04860"), 10, -47, 1.2, -6)
        + ink("M-62,-96 C-78,-86 -92,-68 -86,-44", "#e04860", 9)
        + ink("M-62,-96 C-72,-78 -76,-62 -96,-56", "#f4c040", 7)
        + sparkle(70, -66, 12, "#fff")
    )


def postcard():
    """A postcard to canvass with: the lighthouse at dusk on its face, a heart stamp, a postmark
    and a few lines of good wishes."""
    sky = linear("#f4a888", "#f8d8b0", "#bfe0e4")
    sea = rect(-84, 20, 82, 34, linear("#3c98b0", "#1e5a6c"))
    tower = "M-52,22 L-47,-26 H-35 L-30,22Z"
    bands = rect(-56, -12, 30, 8, "#c0283c") + rect(-56, 6, 30, 8, "#c0283c")
    beam = path("M-41,-32 L-2,-48 L-2,-18Z", "#fff6c8", opacity=0.7)
    picture = clip(
        "M-84,-54 H-2 V54 H-84Z",
        rect(-84, -54, 82, 108, sky),
        circle(-20, 6, 16, "#ffd890", opacity=0.9),
        sea,
        line("M-80,32 Q-70,28 -60,32 T-40,32 M-30,42 Q-20,38 -10,42", "#e8f4f8", 1.5, 0.7),
        path(tower, "#fffaf0", "#5c3c24", 1.2),
        clip(tower, bands),
        rect(-48, -36, 14, 10, "#fff0b8", "#5c3c24", 1.2),
        path("M-50,-36 L-41,-46 L-32,-36Z", BURGUNDY, "#5c3c24", 1.2),
        beam,
    )
    stamp = (
        rect(48, -50, 34, 40, "#fff8ec", "#c0283c", 2, corner=2)
        + rect(52, -46, 26, 32, None, "#c0283c", 1, opacity=0.6)
        + place(path(HEART, "#c0283c"), 65, -28, 1.1)
    )
    postmark = (
        circle(42, -22, 15, None, "#5c3c24", 1.5, 0.55)
        + line("M58,-28 Q66,-32 74,-28 T90,-28 M58,-20 Q66,-24 74,-20 T90,-20", "#5c3c24", 1.2,
               0.5)
    )
    return place(
        rect(-94, -64, 188, 128, linear("#fffaea", "#ecd6ae"), "#96764c", 1.5, corner=6)
        + picture
        + rect(-84, -54, 82, 108, None, GOLD_FLAT, 1.4)
        + line("M10,-44 V48", "#b89c6c", 1.5)
        + ink("M18,-2 C26,-12 30,6 38,-4 C44,-12 48,4 56,-6", "#7c1f38", 3)
        + line("M18,18 H84 M18,34 H84 M18,50 H70", "#b89c6c", 2.5, 0.8)
        + stamp
        + postmark,
        angle=-8,
    )


def sea_soda(colour="#3cb4d4"):
    """A bottle of sea-salt soda from a stall on the quay: a glass marble in its pinched neck, the
    blue soda fizzing below a label with a wave on it."""
    glass = (
        "M-13,-88 H13 V-64 C13,-52 26,-46 26,-32 C26,-20 16,-16 16,-6 C38,4 42,28 42,48"
        " V74 Q42,92 26,92 H-26 Q-42,92 -42,74 V48 C-42,28 -38,4 -16,-6 C-16,-16 -26,-20"
        " -26,-32 C-26,-46 -13,-52 -13,-64Z"
    )
    soda = linear(tint(colour, 0.45), colour, shade(colour, 0.35))
    bubbles = "".join(
        circle(x, y, r, "#ffffff", opacity=0.75)
        for x, y, r in ((-20, 70, 4), (-8, 50, 3), (14, 64, 5), (22, 34, 3), (-24, 30, 2.5),
                        (6, 16, 3.5), (-4, 82, 2.5), (28, 80, 3))
    )
    label = (
        rect(-42, 36, 84, 30, "#fff8ec", opacity=0.95)
        + line("M-42,36 H42 M-42,66 H42", GOLD_FLAT, 1.5)
        + ink("M-36,54 C-28,44 -20,44 -12,52 C-4,60 4,60 12,52 C20,44 28,44 36,52", SEA, 5)
    )
    return (
        ellipse(0, 94, 50, 8, "#1c1030", opacity=0.12)
        + path(glass, "#e8f6fa", opacity=0.9)
        + clip(glass, rect(-44, -20, 88, 114, soda), ellipse(0, -20, 30, 5, tint(colour, 0.6)),
               bubbles, label)
        + circle(0, -32, 11, radial("#ffffff", "#c8ecf4", "#6cc0d8", centre=(0.35, 0.35)),
                 "#4c8898", 1.2)
        + line(glass, "#4c7888", 2.5)
        + rect(-16, -100, 32, 14, linear("#48a8c8", "#1e5a6c"), GOLD_LINE, 1.5, corner=4)
        + ink("M-32,10 C-40,30 -40,60 -32,80", "#fff", 7, 0.6)
        + sparkle(28, -50, 12, "#fff")
    )


def anchor_cookie():
    """Two butter cookies, the front one iced with a white anchor and ringed with blue dots."""
    scallops = polygon([polar(76 if index % 2 else 84, index * 7.5) for index in range(48)])
    dough = radial("#f8dca0", "#e8b464", "#b8742c", centre=(0.4, 0.35), radius=0.7)
    cookie = path(scallops, dough, "#7c4818", 1.5) + circle(0, 0, 62, None, "#c8883c", 1.5, 0.7)
    anchor = (
        circle(0, -38, 9, None, "#fffaf0", 6)
        + line("M0,-28 V42 M-26,-14 H26", "#fffaf0", 9)
        + line("M-40,14 C-36,36 -18,46 0,46 C18,46 36,36 40,14", "#fffaf0", 8)
        + path("M-50,18 L-40,4 L-32,20Z", "#fffaf0")
        + path("M50,18 L40,4 L32,20Z", "#fffaf0")
    )
    dots = "".join(circle(*polar(52, index * 30), 3.5, "#4ca8c8") for index in range(12))
    return (
        ellipse(6, 96, 80, 9, "#1c1030", opacity=0.12)
        + place(cookie, 30, -24, 0.8)
        + place(cookie + anchor + dots, -6, 14, 1)
        + sparkle(-58, -52, 12, "#fff")
    )


PROPS = {
    "watch": watch,
    "letter": letter,
    "key": key,
    "gear": gear,
    "rose": rose,
    "book": book,
    "violin": violin,
    "gem": gem,
    "gold": coins,
    "ticket": ticket,
    "drink": flower_tea,
    "charm": charm,
    "gift": gift,
    "tea": teacup,
    "bread": loaf,
    "perfume": perfume,
    "sachet": sachet,
    "voucher": voucher,
    "gacha_ticket": lambda: ticket("#c89a2c", _star()),
    "moon_ticket": lambda: ticket("#2e3c70", _crescent()),
    "meteor_ticket": lambda: ticket("#5a3a8c", _meteor()),
    "comet_tea": comet_tea,
    "star_bread": loaf,
    "petal": petals,
    "ballot": ballot,
    "cheer_flag": cheer_flag,
    "campaign_postcard": postcard,
    "sea_soda": sea_soda,
    "anchor_cookie": anchor_cookie,
}
