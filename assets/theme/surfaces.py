"""Pages, bars, panels, frames and ornaments."""

import random

from .paint import (
    CREAM, GOLD, GOLD_DEEP, GOLD_LIGHT, INK, SAND, WINE, WINE_DEEP, circle, corner_flourish,
    diamond, gear, gradient, group, in_corners, mirrored, notched, path, polar, rect, ring,
    sparkle, star, svg, ticks, wing,
)

# A page picture covers the tallest phone and the widest tablet without being stretched.
PAGE_WIDTH, PAGE_HEIGHT = 1000, 1624
PAGES = ("page", "page_rose", "page_wine", "page_night")
# The units of the reference screen that a picture covers at most, where it has more pixels: a page
# that covers the screen shows this much of its width.
SHOWN = {name: PAGE_WIDTH * 1334 / PAGE_HEIGHT for name in PAGES}
NUMERALS = "XII I II III IV V VI VII VIII IX X XI".split()


def dial(colour):
    """The great clock's face, 420 units in radius, about the origin."""
    rings = ((420, 4), (408, 1.5), (384, 1.5), (296, 3), (286, 1.2), (150, 1.5), (140, 3))
    parts = [circle(0, 0, radius, stroke=colour, line=line) for radius, line in rings]
    parts.append(path(ticks(0, 0, 386, 406, 60), stroke=colour, line=2))
    for hour, numeral in enumerate(NUMERALS):
        label = (
            f'<text y="-317" font-family="Noto Serif CJK TC" font-weight="bold" font-size="62" '
            f'text-anchor="middle" fill="{colour}">{numeral}</text>'
        )
        petal = path("M0 -150C52 -190 44 -246 0 -286C-44 -246 -52 -190 0 -150", stroke=colour, line=2)
        parts.append(group(f"rotate({hour * 30})", label, petal, path(diamond(0, -220, 7, 14), colour)))
    parts.append(path(star(0, 0, 132, 34, 8), stroke=colour, line=2))
    return "".join(parts)


def cog(x, y, radius, teeth, colour):
    return (
        path(gear(x, y, radius, radius * 0.88, teeth) + ring(x, y, radius * 0.72), colour)
        + path(ticks(x, y, radius * 0.16, radius * 0.72, 6), stroke=colour, line=radius * 0.07)
        + circle(x, y, radius * 0.16, stroke=colour, line=radius * 0.08)
    )


def page(colours, ornament, strength, vignette, star_count):
    lattice = (
        '<pattern id="lattice" width="72" height="108" patternUnits="userSpaceOnUse" x="32">'
        + path("M36 0L72 54L36 108L0 54Z", stroke=ornament, line=1)
        + path(sparkle(36, 54, 9), ornament)
        + "</pattern>"
    )
    edge = (
        f'<radialGradient id="edge" r=".72"><stop offset=".45" stop-color="{vignette}" '
        f'stop-opacity="0"/><stop offset="1" stop-color="{vignette}" stop-opacity=".55"/>'
        "</radialGradient>"
    )
    chance = random.Random(12)
    stars = [
        path(
            sparkle(chance.randrange(PAGE_WIDTH), chance.randrange(PAGE_HEIGHT), chance.randint(3, 11)),
            "#fff6dc",
            opacity=round(chance.uniform(0.25, 0.8), 2),
        )
        for _ in range(star_count)
    ]
    whole = (0, 0, PAGE_WIDTH, PAGE_HEIGHT, 0)
    return svg(
        PAGE_WIDTH, PAGE_HEIGHT,
        gradient("ground", colours), lattice, edge,
        rect(*whole, "url(#ground)"),
        rect(*whole, "url(#lattice)", opacity=strength * 0.55),
        circle(700, 480, 560, "glow", opacity=0.55 if star_count == 0 else 0.1),
        group("translate(700 480) rotate(-14)", dial(ornament), opacity=strength),
        group("", cog(170, 1330, 190, 20, ornament), cog(428, 1462, 112, 12, ornament),
              cog(850, 1290, 84, 10, ornament), opacity=strength * 0.7),
        *stars,
        rect(*whole, "url(#edge)"),
        scale=1,
    )


def bar(height, flipped):
    """Velvet with a gold edge at its foot; the last 10 units are its shadow."""
    edge = height - 10
    trim = group(
        f"translate(0 {height}) scale(1 -1)" if flipped else "",
        rect(-20, edge - 8, 140, 10, 0, "#2a0512", opacity=0.5, blur=2),
        rect(0, 0, 100, edge, 0, "velvet"),
        rect(0, edge - 11, 100, 1.2, 0, GOLD, opacity=0.7),
        rect(0, edge - 6, 100, 6, 0, "gold"),
        rect(0, edge - 0.8, 100, 0.8, 0, GOLD_DEEP),
    )
    return svg(100, height, trim, border="10 24 10 4" if flipped else "10 4 10 24")


def panel(fill, edge, inner, opacity=1):
    return svg(
        120, 120,
        rect(4, 7, 112, 110, 12, INK, opacity=0.22, blur=2),
        rect(3, 3, 114, 112, 12, fill, opacity=opacity),
        rect(3, 3, 114, 112, 12, stroke=edge, line=2),
        group("translate(0 -1)", path(notched(10, 120, 120, 9), stroke=inner, line=1),
              in_corners(120, 120, path(diamond(12, 12, 2.8), edge))),
        border="30 30 30 30",
    )


def ornate_frame(fill, scroll, opacity=1):
    size = 240
    return svg(
        size, size,
        rect(9, 13, size - 18, size - 20, 16, "#1c030c", opacity=0.45, blur=5),
        rect(10, 10, size - 20, size - 20, 14, fill, opacity=opacity),
        rect(12, 12, size - 24, size - 24, 13, stroke=WINE, line=8),
        rect(8, 8, size - 16, size - 16, 16, stroke="rim", line=2.5),
        rect(16, 16, size - 32, size - 32, 9, stroke="rim", line=2),
        path(f"M92 25H{size - 92}M92 {size - 25}H{size - 92}M25 92V{size - 92}M{size - 25} 92V{size - 92}",
             stroke=scroll, line=1, opacity=0.8),
        in_corners(size, size, group("translate(22 22)", corner_flourish(scroll))),
        border="96 96 96 96",
    )


def row(fill, edge, line=1.5):
    return svg(
        96, 96,
        rect(3, 6, 90, 88, 12, INK, opacity=0.16, blur=1),
        rect(2, 2, 92, 90, 12, fill, edge, line),
        rect(7, 7, 82, 80, 8, stroke=edge, line=0.8, opacity=0.45),
        border="20 20 20 20",
    )


def ribbon():
    tail = (
        path("M2 22H58V72H2L19 47Z", "velvet", "rim", 2)
        + path("M38 60L58 72V60Z", "#2a0512")
    )
    return svg(
        240, 76,
        mirrored(240, tail),
        rect(38, 8, 164, 56, 3, "#1c030c", opacity=0.35, blur=2),
        rect(38, 3, 164, 58, 3, "wine", "rim", 2.5),
        rect(40, 5, 160, 24, 2, "gloss", opacity=0.55),
        path("M46 9.5H194M46 54.5H194", stroke=GOLD_LIGHT, line=0.9, opacity=0.65),
        mirrored(240, path(sparkle(58, 32, 9), GOLD_LIGHT)),
        border="76 0 76 0",
    )


def crest():
    hands = path("M150 32V19M150 32L158 37", stroke=WINE_DEEP, line=2)
    return svg(
        300, 64,
        mirrored(300, group("translate(173 41)", wing(GOLD_DEEP)),
                 group("translate(173 40)", wing("#e6c274"))),
        path(star(150, 32, 31, 23, 12), "gold", GOLD_DEEP, 1),
        circle(150, 32, 22, "wine", GOLD_DEEP, 1),
        circle(150, 32, 18, "cream", GOLD, 1.2),
        path(ticks(150, 32, 13.5, 16, 12), stroke=GOLD_DEEP, line=1.2),
        hands,
        circle(150, 32, 2.2, WINE),
    )


def picture_frame(metal, jewel):
    """Hollow: lies over a card, a portrait or a still."""
    return svg(
        160, 160,
        rect(5, 5, 150, 150, 8, stroke=INK, line=9, opacity=0.55),
        rect(5, 5, 150, 150, 8, stroke=metal, line=7),
        rect(12, 12, 136, 136, 3, stroke="#fff", line=1, opacity=0.6),
        in_corners(160, 160,
                   path("M2 40V10Q2 2 10 2H40C34 14 24 10 21 21C10 24 14 34 2 40Z", metal, "#6b4518", 1),
                   path(diamond(12, 12, 6), jewel, "#6b4518", 0.8)),
        border="44 44 44 44",
    )


def silhouette():
    return svg(
        160, 160,
        rect(0, 0, 160, 160, 0, "cream"),
        circle(80, 80, 68, stroke=SAND, line=2),
        path(ticks(80, 80, 60, 66, 12), stroke=SAND, line=2),
        path("M80 34C58 34 50 52 52 72C53 86 46 96 42 102C52 108 62 106 68 102V110C50 116 30 122 26 160"
             "H134C130 122 110 116 92 110V102C98 106 108 108 118 102C114 96 107 86 108 72C110 52 102 34 80 34Z",
             "#d2b78a"),
    )


def spinner():
    dots = [
        path(diamond(*polar(48, 48, 36, hour * 30), 3 + hour * 0.4), GOLD_LIGHT, opacity=0.2 + hour * 0.07)
        for hour in range(12)
    ]
    return svg(96, 96, *dots)


def pictures():
    yield "page", page(["#fdf6e6", "#f8ebd2", "#f1dcbc"], "#b98a45", 0.2, "#cfa56a", 0)
    yield "page_rose", page(["#fff4ef", "#fbe2df", "#f2c9cb"], "#c06a78", 0.2, "#d9929f", 0)
    yield "page_wine", page(["#6d1231", "#4d0a25", "#2b0516"], "#e6bd6f", 0.17, "#16020b", 40)
    yield "page_night", page(["#141a40", "#2a2659", "#5a2f5e"], "#e6cd94", 0.19, "#090a22", 110)
    yield "header", bar(120, flipped=False)
    yield "footer", bar(150, flipped=True)

    yield "panel", panel("paper", "#c9a057", SAND)
    yield "panel_wine", panel("velvet", GOLD, "#a8603f")
    yield "panel_dark", panel("shade", GOLD, "#8a6238", opacity=0.86)
    yield "panel_glass", panel("paper", "#c9a057", SAND, opacity=0.88)
    yield "well", svg(64, 64, rect(1, 1, 62, 62, 10, "#efdfbf", "#d9bf8f", 1.5, opacity=0.85),
                      path("M10 3.5H54", stroke="#b9975c", line=2, opacity=0.25), border="16 16 16 16")
    yield "dialog", ornate_frame("paper", "#c9a057")
    yield "dialog_dark", ornate_frame("shade", GOLD, opacity=0.94)
    yield "row", row("paper", "#cfab68")
    yield "row_selected", row("blush", "#a52a4a", 2.5)
    yield "row_dim", row("#ebdfc8", "#c2b08e")
    yield "balloon", svg(96, 96, rect(4, 7, 88, 86, 26, INK, opacity=0.25, blur=2),
                         rect(3, 3, 90, 88, 26, CREAM, GOLD, 2), border="34 34 34 34")
    yield "balloon_tail", svg(36, 26, path("M2 0H34L18 23Z", CREAM),
                              path("M4 3L18 23L32 3", stroke=GOLD, line=2))

    yield "ribbon", ribbon()
    yield "crest", crest()
    yield "heading", svg(
        160, 52, path("M2 26L20 3H140L158 26L140 49H20Z", "wine", "rim", 2),
        mirrored(160, path(diamond(22, 26, 5), GOLD_LIGHT)), border="36 0 36 0")
    yield "plate", svg(80, 44, rect(1, 1, 78, 42, 21, "#40061c", opacity=0.92),
                       rect(1, 1, 78, 42, 21, stroke="rim", line=1.6), border="22 21 22 21")
    yield "divider", svg(
        560, 32, mirrored(560, group("translate(292 16) scale(.8)", wing("#c7953f"))),
        mirrored(560, path("M392 16L556 16.6L392 17.6Z", "#c7953f")),
        path(diamond(280, 16, 9, 13), "wine", GOLD, 2))
    yield "line", svg(200, 4, rect(0, 1.2, 200, 1.6, 0, "fade"))
    yield "corner", svg(68, 68, group("translate(2 2)", corner_flourish(GOLD)))
    yield "dial", svg(850, 850, group("translate(425 425)", dial("#fff")), scale=1)
    yield "spinner", spinner()

    yield "frame_gold", picture_frame("gold", "rose")
    yield "frame_silver", picture_frame("silver", "sky")
    yield "frame_bronze", picture_frame("bronze", "green")
    yield "frame_thin", svg(64, 64, rect(2, 2, 60, 60, 5, stroke=GOLD_DEEP, line=4),
                            rect(2, 2, 60, 60, 5, stroke="#e6c274", line=2.4), border="12 12 12 12")
    yield "frame_selected", svg(96, 96, rect(7, 7, 82, 82, 10, stroke="#ff7d9c", line=7, blur=2),
                                rect(7, 7, 82, 82, 10, stroke="#c42a58", line=5),
                                rect(7, 7, 82, 82, 10, stroke=GOLD_LIGHT, line=1.5), border="24 24 24 24")
    yield "frame_round", svg(160, 160, circle(80, 80, 74, stroke=GOLD_DEEP, line=10),
                             circle(80, 80, 74, stroke="gold", line=7.5),
                             *(path(diamond(*polar(80, 80, 74, a), 5.5), "wine", GOLD_LIGHT, 1)
                               for a in range(0, 360, 90)))
    yield "slot", svg(96, 96, rect(2, 2, 92, 92, 12, "cream", "#c9a057", 2),
                      path(notched(8, 96, 96, 7), stroke=SAND, line=1), border="22 22 22 22")
    yield "portrait_dummy", silhouette()

    yield "blank", svg(4, 4)

    # White shapes, for tinting.
    yield "white", svg(8, 8, rect(0, 0, 8, 8, 0, "#fff"), border="3 3 3 3")
    yield "rounded", svg(40, 40, rect(0, 0, 40, 40, 12, "#fff"), border="14 14 14 14")
    yield "circle", svg(128, 128, circle(64, 64, 63, "#fff"))
    yield "ring", svg(128, 128, circle(64, 64, 60, stroke="#fff", line=3),
                      path(ticks(64, 64, 49, 55, 12), stroke="#fff", line=2.5))
    yield "glow", svg(128, 128, circle(64, 64, 64, "glow"), scale=1)
    yield "sparkle", svg(64, 64, circle(32, 32, 22, "glow"), path(sparkle(32, 32, 31), "#fff"))
    yield "scrim", svg(
        8, 128, '<linearGradient id="scrim" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#fff"/></linearGradient>', rect(0, 0, 8, 128, 0, "url(#scrim)"))
    yield "veil", svg(
        8, 128, '<linearGradient id="veil" x2="0" y2="1"><stop offset="0.6" stop-color="#fff"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>',
        rect(0, 0, 8, 128, 0, "url(#veil)"))
