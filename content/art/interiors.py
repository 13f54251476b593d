"""Indoor backgrounds."""

from . import furniture as fit
from . import landscape as land
from . import props
from .landscape import DAY, DUSK, LAMPLIGHT, NIGHT
from .perspective import floor, light_pool, room, stand
from .svg import GOLD_FLAT, circle, glow, group, line, linear, mirrored, path, place, rect, shade

_BRONZE = linear("#b88848", "#6c4424", "#48281c", to=(1, 1))


def _colonnade(stone, depths=(2.2, 1.75, 1.36)):
    return mirrored("".join(stand(fit.column(stone), 480, depth) for depth in depths), 375)


def _carpet(colour):
    runner = path("M310,1012 H440 L560,1334 H190Z", linear(colour, colour, shade(colour, 0.5)))
    return runner + line("M318,1012 L210,1334 M432,1012 L540,1334", GOLD_FLAT, 3)


def _boards():
    return floor("#946440", "#885a38", 2.3, 80, 0.18)


def hall():
    markup = room("#6c4438", "#54302c", floor("#d8bc90", "#6c4038", 2.3))
    for x, y, size, teeth in (
        (190, 290, 1.3, 18),
        (560, 300, 1.5, 20),
        (190, 800, 1.2, 16),
        (570, 790, 1.1, 14),
        (380, 190, 0.9, 12),
    ):
        markup += place(props.gear(teeth, _BRONZE, "#34201c"), x, y, size)
    markup += line("M375,700 V900", GOLD_FLAT, 7) + place(props.gear(40, spokes=12), 375, 915, 0.46)
    markup += place(props.gear(48), 375, 530, 2.6) + place(
        props.dial("#ffe8b0", hour=11.88), 375, 530, 2.05
    )
    markup += glow(375, 530, 460, LAMPLIGHT, 0.42) + _carpet("#96284a") + _colonnade("#a87c58")
    markup += place(props.gear(22), 30, 50, 1.9) + place(props.gear(16, _BRONZE), 720, 70, 1.6, 9)
    markup += mirrored(place(fit.pendant(), 130, 520, 0.55), 375)
    return (
        markup
        + light_pool(LAMPLIGHT)
        + land.shafts(375, 430, "#ffe8b0", 0, 300, 0.1)
        + land.motes(LAMPLIGHT, 60)
        + land.vignette(0.6)
    )


def workshop(light):
    markup = room("#c8a478", fit.WOOD, _boards()) + fit.window(265, 340, 220, 470, light)
    clocks = (
        (200, 400, 0.36),
        (204, 520, 0.28),
        (550, 380, 0.3),
        (548, 490, 0.38),
        (70, 330, 0.56),
        (60, 560, 0.42),
        (690, 300, 0.46),
        (684, 520, 0.56),
    )
    for index, (x, y, size) in enumerate(clocks):
        case = (
            rect(-44, 60, 88, 170, "#54301e", "#34201c", 3, corner=20)
            + line("M0,90 V180", GOLD_FLAT, 4)
            + circle(0, 186, 22, GOLD_FLAT)
        )
        markup += place(
            (case if index % 2 else "")
            + circle(4, 6, 118, "#54301e")
            + props.dial(hour=index * 1.7),
            x,
            y,
            size,
        )
    wares = (props.gear(), props.book("#7c3038"), props.watch(), props.bottle("#d8a040"))
    markup += (
        mirrored(fit.shelves(10, 720, 200, 4, wares), 375)
        + mirrored(place(fit.pendant(), 190, 170, 0.8), 375)
        + fit.counter(1030)
    )
    for thing in (
        (props.book(), 90, 990, 0.7, -6),
        (props.gear(), 200, 1040, 0.5),
        (props.watch(), 540, 1030, 0.62, 12),
        (props.teacup(), 670, 1060, 0.55),
    ):
        markup += fit.set_down(*thing)
    if light.lamps:
        markup += rect(0, 0, land.WIDTH, land.HEIGHT, light.ambient, opacity=0.42)
        markup += mirrored(glow(190, 230, 330, LAMPLIGHT, 0.5), 375)
    else:
        markup += land.shafts(375, 400, "#fff4d0", -140)
    return markup + land.motes("#fff0c0") + land.vignette(0.55)


def library():
    markup = (
        room("#6c4c58", fit.WOOD, _boards())
        + fit.side_bookcases()
        + fit.window(255, 290, 240, 560, DUSK)
    )
    books = tuple(props.book(colour) for colour in ("#8c3038", "#35506c", "#3f6448", "#a07838"))
    markup += mirrored(fit.shelves(153, 330, 84, 9, books), 375) + _carpet("#5c3470")
    rungs = "".join(f"M{96 + step * 5},{400 + step * 62} l44,14 " for step in range(1, 12))
    markup += line("M96,400 L158,1170 M140,414 L200,1150 " + rungs, "#a87848", 7)
    markup += stand(fit.armillary(), 300, 1.35, 1.4) + place(fit.chandelier(), 375, 190, 0.85)
    return (
        markup
        + light_pool("#ffc090")
        + land.shafts(375, 380, "#ffd0a0", 60)
        + land.motes(LAMPLIGHT, 60)
        + land.vignette(0.6)
    )


def observatory():
    opening = land.arch(70, 90, 610, 900)
    ribs = (
        "M375,90 C200,200 190,500 190,990 M375,90 C550,200 560,500 560,990 M70,420 Q375,340 680,420"
    )
    chart = "M250,520 L310,470 L380,500 L430,440 L500,460"
    markup = (
        land.sky(NIGHT, 980, 8) + line(chart, "#c8d8ff", 1, 0.6) + land.town(NIGHT, 1010, 0.45, 0.3)
    )
    markup += line(ribs, "#20244c", 9) + line(ribs, GOLD_FLAT, 1.2, 0.6)
    markup += path(
        "M0,0 H750 V1334 H0Z M680,990 V395 a305,305 0 0 0 -610,0 V990Z",
        linear("#14163c", "#303468"),
    )
    markup += (
        line(opening, "#454a84", 22)
        + line(opening, GOLD_FLAT, 3)
        + floor("#4c5490", "#282c5c", 2.5)
    )
    markup += group(props.numeral_ring(GOLD_FLAT), transform="translate(375 1170) scale(3.2 1.05)")
    markup += (
        light_pool("#a8c0ff", 0.4)
        + place(fit.telescope(), 440, 1190, 1.05)
        + place(fit.armillary(), 110, 1220, 1.05)
    )
    return (
        markup
        + land.shafts(180, 240, "#b8ccff", opacity=0.07)
        + land.motes("#c8d8ff")
        + land.vignette(0.45)
    )


def _shop(wall, panelling, paving, wares, displayed):
    markup = room(wall, panelling, paving) + fit.side_windows(
        linear("#c4e4f8", "#fffbe8"), panelling
    )
    markup += fit.window(300, 330, 150, 400, DAY, panelling, 2) + place(
        props.dial(hour=4), 375, 810, 0.42
    )
    markup += mirrored(
        fit.shelves(158, 500, 124, 5, wares) + place(fit.pendant(), 200, 300, 0.8), 375
    )
    markup += (
        land.foliage(40, 150, 110, DAY)
        + land.foliage(720, 170, 100, DAY)
        + fit.counter(1040, panelling)
    )
    markup += "".join(fit.set_down(*thing) for thing in displayed)
    return (
        markup
        + land.shafts(40, 330, "#fff8dc", 420)
        + land.motes("#fff8dc", 26)
        + land.vignette(0.35)
    )


def bakery():
    basket = "".join(
        place(props.loaf(), x, y, 0.7, angle)
        for x, y, angle in ((-50, -10, -60), (0, -24, -84), (50, -6, -112))
    )
    basket += path("M-110,10 H110 L88,84 H-88Z", linear("#d8ac68", "#94642c"), "#64401c", 2)
    basket += line("M-102,28 H102 M-96,46 H96 M-90,64 H90", "#74481c", 5, 0.6, "9 11")
    displayed = (
        (basket, 130, 1010, 1),
        (basket, 630, 1020, 0.9),
        (props.loaf(), 330, 1080, 0.7),
        (props.teacup(), 470, 1080, 0.45),
    )
    wares = (props.loaf(), place(props.loaf(), angle=-50), props.bottle("#d84858"))
    return _shop("#f4dcb0", "#a06838", _boards(), wares, displayed)


def clinic():
    wares = tuple(props.bottle(colour) for colour in ("#48c088", "#d8a040", "#6c9ce0", "#c86c94"))
    displayed = (
        (props.book("#35604c"), 100, 1010, 0.75),
        (wares[0], 210, 1050, 0.5),
        (wares[1], 600, 1040, 0.6),
        (wares[2], 680, 1070, 0.45),
    )
    return _shop("#e4f0e4", "#6c9488", floor("#e8ece4", "#a8c0b8", 2.3), wares, displayed)


def ballroom():
    markup = room("#e0b888", "#c89c68", floor("#f4dcb4", "#b8805c", 2.3))
    markup += fit.side_windows(linear("#1c2458", "#5868a4"), GOLD_FLAT)
    markup += "".join(fit.window(x, 450, 104, 420, NIGHT, "#b88c48", 2) for x in (184, 323, 462))
    markup += _colonnade("#f4e0c4", (2.25, 1.78)) + light_pool("#fff0c8", 0.8)
    markup += mirrored(place(fit.chandelier(), 230, 420, 0.5), 375) + place(
        fit.chandelier(), 375, 290, 1.3
    )
    return markup + fit.curtains("#8c2040") + land.motes("#fff0c0", 70) + land.vignette(0.4)


def exchange():
    markup = room("#94846c", "#44342c", floor("#e0d4bc", "#3c4440", 2.3)) + fit.side_windows(
        linear("#f8d8a0", "#fff8e0"), "#44342c"
    )
    markup += fit.window(235, 270, 280, 400, DAY, "#44342c", 4) + rect(
        200, 716, 350, 156, "#24302c", GOLD_FLAT, 5
    )
    markup += line("M220,846 l44,-30 l36,16 l50,-50 l44,26 l56,-56 l36,14 l44,-30", "#f0d890", 2.5)
    markup += line("M216,756 H534 M216,794 H534 M216,832 H534", "#fff", 1, 0.2)
    markup += _carpet("#2c5444") + _colonnade("#c8bca4") + place(fit.chandelier(), 375, 170, 0.9)
    return (
        markup
        + light_pool("#fff0c8")
        + land.shafts(375, 340, "#fff0c8", 120)
        + land.motes("#fff0c8")
        + land.vignette(0.55)
    )
