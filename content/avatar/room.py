"""The room's things: its backgrounds, and what hangs on its walls, stands on its floor, hangs
from its ceiling, sits on its shelves, keeps her company and shimmers in its air. Each thing is a
picture of its own size, one room pixel a pixel, drawn about its middle."""

import math
import random

from content.art import furniture, ornaments, props
from content.art.backgrounds import background, scenery
from content.art.figure import CROPS, figure
from content.art.keepers import KEEPERS
from content.art.profiles import PROFILES
from content.art.svg import (
    GOLD,
    GOLD_FLAT,
    GOLD_LINE,
    circle,
    clip,
    defocus,
    ellipse,
    glow,
    group,
    line,
    linear,
    path,
    place,
    polygon,
    radial,
    rect,
    shade,
    sparkle,
    text,
    tint,
)

WOOD = "#8a5a3a"
# The backgrounds: code, scenery, name. The first is every player's own.
BACKGROUNDS = (
    ("rav_01_001", "workshop", "修鐘工坊"),
    ("rav_01_002", "library", "暮色書庫"),
    ("rav_01_003", "observatory", "星空觀測台"),
    ("rav_01_004", "bakery", "午後麵包坊"),
    ("rav_01_005", "ballroom", "舞會大廳"),
    ("rav_01_006", "workshop_night", "夜晚的工坊"),
)


def _frame(w, h, colour=WOOD, width=12):
    return rect(-w / 2, -h / 2, w, h, None, linear(tint(colour, 0.3), shade(colour, 0.35)), width,
                corner=6) + rect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 16, None, GOLD_FLAT, 2.5,
                                 corner=4)


def _shadow(y, width):
    return ellipse(0, y, width, width * 0.16, "#1c1030", opacity=0.28)


# The wall.
def round_window():
    sky = radial("#fff8e0", "#bcd8f0", "#7aa0d0")
    glass = circle(0, 0, 112, sky) + glow(-30, -40, 60, "#fff", 0.5)
    bars = line("M0,-112 V112 M-112,0 H112", shade(WOOD, 0.2), 8)
    return glass + bars + circle(0, 0, 118, None, linear(tint(WOOD, 0.3), shade(WOOD, 0.4)), 16) \
        + circle(0, 0, 128, None, GOLD_FLAT, 3)


def wall_clock():
    case = rect(-90, -200, 180, 400, linear(tint(WOOD, 0.15), shade(WOOD, 0.45)), shade(WOOD, 0.6),
                3, corner=40)
    glass = rect(-54, 10, 108, 160, shade(WOOD, 0.55), GOLD_FLAT, 3, corner=30)
    pendulum = line("M0,20 V130", GOLD_FLAT, 4) + circle(0, 135, 20, GOLD, GOLD_LINE, 2)
    return case + glass + pendulum + place(props.dial(hour=4.4), 0, -100, 0.72)


def painting():
    sky = rect(-130, -95, 260, 190, linear("#b8d4ec", "#fbe4c0"))
    hills = path("M-130,40 Q-60,-10 10,30 Q70,0 130,20 V95 H-130Z", linear("#8ab07a", "#4a7a4a"))
    hills += path("M-130,70 Q0,40 130,70 V95 H-130Z", "#3c6a44")
    sun = glow(60, -40, 60, "#fff4d0", 0.8) + circle(60, -40, 18, "#fff8e0")
    trees = "".join(ellipse(x, 34, 12, 20, "#2e5a3a") for x in (-90, -70, 80))
    return sky + sun + hills + trees + _frame(290, 220, "#b48a3c", 16)


def book_shelf():
    plank = rect(-160, 40, 320, 20, linear(tint(WOOD, 0.2), shade(WOOD, 0.4)))
    brackets = path("M-130,60 V90 L-110,60Z M130,60 V90 L110,60Z", shade(WOOD, 0.4))
    spines = ""
    for index, (colour, height) in enumerate((("#6a2430", 100), ("#2e3c70", 86), ("#3c6a4a", 110),
                                              ("#a07a3a", 92), ("#5a4478", 104))):
        x = -140 + index * 34
        spines += rect(x, 40 - height, 30, height, linear(tint(colour, 0.2), shade(colour, 0.3)),
                       shade(colour, 0.5), 1.5, corner=3)
        spines += rect(x + 4, 40 - height + 14, 22, 6, GOLD_FLAT)
    leaning = place(rect(-15, -96, 30, 96, "#8a3a2a", shade("#8a3a2a", 0.5), 1.5, corner=3), 50, 40,
                    angle=18)
    return spines + leaning + place(props.teacup(), 115, 8, 0.32) + plank + brackets


def garland():
    rope = line("M-230,-40 Q0,50 230,-40", "#c8a070", 3)
    flags = ""
    colours = ("#d0304c", "#f0c060", "#6a9ad0", "#7ab080", "#e890b0", "#f0c060", "#d0304c")
    for index, colour in enumerate(colours):
        t = (index + 0.5) / len(colours)
        x = -230 + 460 * t
        y = -40 + 4 * 45 * t * (1 - t) * 2 - 2
        flags += path(polygon([(x - 24, y), (x + 24, y), (x, y + 54)]), colour, shade(colour, 0.3), 1.5)
    return rope + flags


def curtained_window():
    light = radial("#fffbe8", "#f6dca0")
    glass = rect(-110, -150, 220, 300, light) + line("M0,-150 V150 M-110,0 H110", shade(WOOD, 0.2), 6)
    drape = ""
    for side in (-1, 1):
        drape += path(f"M{side * 150},-170 Q{side * 70},-40 {side * 120},170 H{side * 160} V-170Z",
                      linear("#b83a4a", "#6a1a2a"), None)
    pelmet = rect(-170, -190, 340, 36, linear("#c84a5a", "#7a2030"), GOLD_FLAT, 2, corner=6)
    return glass + rect(-116, -156, 232, 312, None, WOOD, 10) + drape + pelmet


# The floor.
def telescope():
    return _shadow(170, 110) + place(furniture.telescope(), 0, 170, 0.6)


def armillary():
    return _shadow(150, 70) + place(furniture.armillary(), 0, 150)


def armchair():
    velvet = linear("#b83a4a", "#6a1a2a")
    back = path("M-110,-40 Q-120,-200 0,-210 Q120,-200 110,-40Z", velvet, shade("#6a1a2a", 0.4), 3)
    seat = rect(-130, -50, 260, 70, velvet, shade("#6a1a2a", 0.4), 3, corner=24)
    arms = "".join(rect(x, -110, 50, 130, linear("#c84a5a", "#7a2030"), shade("#6a1a2a", 0.4), 3,
                        corner=24) for x in (-150, 100))
    legs = line("M-110,20 L-118,70 M110,20 L118,70", shade(WOOD, 0.4), 10)
    buttons = "".join(circle(x, y, 4, GOLD) for x, y in ((-40, -150), (40, -150), (0, -110)))
    return _shadow(70, 160) + legs + back + buttons + seat + arms


def tea_table():
    top = ellipse(0, -120, 120, 28, linear(tint(WOOD, 0.3), shade(WOOD, 0.2)), shade(WOOD, 0.5), 2)
    leg = path("M-12,-100 L-20,60 H20 L12,-100Z", shade(WOOD, 0.3)) + ellipse(0, 64, 60, 12,
                                                                             shade(WOOD, 0.4))
    cloth = path("M-110,-122 Q-120,-70 -96,-60 Q0,-50 96,-60 Q120,-70 110,-122Z", "#fff6e8",
                 "#e8d8c0", 2)
    return _shadow(66, 110) + leg + top + cloth + place(props.teacup(), -30, -160, 0.4) + place(
        props.loaf(), 48, -150, 0.3)


def potted_plant():
    pot = path("M-60,40 L-46,150 H46 L60,40Z", linear("#d08a5a", "#8a4a2a"), shade("#8a4a2a", 0.4), 2)
    rim = rect(-68, 30, 136, 20, "#c07a4a", shade("#8a4a2a", 0.4), 2, corner=6)
    leaves = ""
    for angle, length, colour in ((-60, 150, "#4a8a5a"), (-30, 180, "#5aa06a"), (0, 200, "#3c7a4c"),
                                  (25, 170, "#5aa06a"), (55, 140, "#4a8a5a"), (-10, 120, "#6ab07a")):
        leaves += place(path(f"M0,0 Q-26,{-length / 2} 0,{-length} Q26,{-length / 2} 0,0Z", colour,
                             shade(colour, 0.3), 1.5), 0, 36, angle=angle)
    return _shadow(150, 70) + leaves + pot + rim


def rug():
    rings = ellipse(0, 0, 250, 70, linear("#a83a4a", "#6a1a2a"), "#f0d8a0", 4)
    rings += ellipse(0, 0, 210, 54, None, "#f0d8a0", 3) + ellipse(0, 0, 150, 36, "#d8a060", None)
    rings += ellipse(0, 0, 90, 20, "#a83a4a", "#f0d8a0", 2)
    fringe = line("".join(f"M{x},{64 - abs(x) * 0.12} v10 " for x in range(-200, 201, 16)),
                  "#f0d8a0", 2)
    return fringe + rings


# The ceiling.
def chandelier():
    return furniture.chandelier()


def pendant_lamp():
    return place(furniture.pendant(), 0, 0, 1.3)


def hanging_stars():
    stars = ""
    for x, length, size in ((-110, 120, 30), (-50, 220, 24), (10, 160, 36), (70, 260, 26),
                            (120, 130, 30)):
        stars += line(f"M{x},-180 V{-180 + length}", "#c8a070", 1.5)
        points = [(x + size * (0.45 if i % 2 else 1) * math.sin(i * math.pi / 5),
                   -180 + length - size * (0.45 if i % 2 else 1) * math.cos(i * math.pi / 5))
                  for i in range(10)]
        stars += path(polygon(points), GOLD, GOLD_LINE, 1.5)
        stars += glow(x, -180 + length, size * 1.6, "#fff0b0", 0.4)
    return stars


def lanterns():
    shapes = ""
    for x, drop, colour in ((-110, 90, "#e85a4a"), (0, 150, "#f0a040"), (110, 70, "#e87090")):
        shapes += line(f"M{x},-150 V{-150 + drop}", "#5a3a2a", 2)
        y = -150 + drop + 50
        shapes += glow(x, y, 90, "#ffd890", 0.5)
        shapes += ellipse(x, y, 44, 52, linear(tint(colour, 0.3), shade(colour, 0.2)),
                          shade(colour, 0.4), 2)
        shapes += line(f"M{x - 40},{y - 16} Q{x},{y - 22} {x + 40},{y - 16} M{x - 42},{y + 14} "
                       f"Q{x},{y + 20} {x + 42},{y + 14}", shade(colour, 0.4), 1.5)
        shapes += rect(x - 18, y - 58, 36, 10, GOLD) + rect(x - 18, y + 48, 36, 10, GOLD)
    return shapes


def hanging_basket():
    ropes = line("M0,-180 L-70,40 M0,-180 L70,40 M0,-180 V40", "#b08a5a", 2)
    basket = path("M-80,40 Q0,120 80,40Z", linear("#c8a070", "#7a5a3a"), shade("#7a5a3a", 0.4), 2)
    vines = ""
    for x, length in ((-60, 120), (-20, 160), (30, 140), (66, 100)):
        vines += line(f"M{x},60 q{-14},{length / 2} 0,{length}", "#4a8a5a", 3)
        vines += "".join(ellipse(x + (8 if i % 2 else -8), 60 + length * (i + 1) / 5, 10, 6, "#5aa06a")
                         for i in range(4))
    flowers = "".join(place(props.blossom(colour), x, 40, 0.16)
                      for x, colour in ((-50, "#f0a0c0"), (0, "#fff0f4"), (50, "#f08090")))
    return ropes + vines + basket + flowers


# The shelves.
def book_pile():
    books = ""
    for index, (colour, width) in enumerate((("#2e3c70", 180), ("#6a2430", 160), ("#3c6a4a", 170))):
        y = 40 - index * 34
        books += rect(-width / 2 + index * 6, y, width, 32, linear(tint(colour, 0.2), shade(colour, 0.3)),
                      shade(colour, 0.5), 2, corner=4) + rect(-width / 2 + index * 6, y + 4, width, 6,
                                                              "#f6efe2", opacity=0.8)
    return _shadow(74, 100) + books + place(props.watch(), 20, -40, 0.3)


def rose_vase():
    vase = path("M-30,-10 Q-60,60 -34,110 H34 Q60,60 30,-10Z", linear("#dfe8f2", "#8aa0c0"),
                "#6a80a0", 2) + ellipse(0, -10, 30, 8, "#c0d0e0")
    stems = line("M0,-10 Q-10,-60 -30,-100 M0,-10 Q6,-70 10,-120 M0,-10 Q20,-50 40,-90", "#4a7a4a", 3)
    heads = place(props.rose(), -30, -110, 0.3) + place(props.rose("#f0a0b0"), 10, -130, 0.3)
    heads += place(props.rose(), 42, -96, 0.26)
    return _shadow(110, 50) + stems + heads + vase


def ornament(draw, scale=1):
    def drawn():
        return _shadow(90 * scale, 70 * scale) + place(draw(), 0, 0, scale)
    return drawn


# Those who keep her company: a standee of each keeper.
def standee(code):
    def drawn():
        keeper = KEEPERS[code]
        x, y, w, h = CROPS["head"]
        scale = 170 / w
        face = place(figure(code, "smile"), -(x + w / 2) * scale, -60 - (y + h / 2) * scale + 6, scale)
        card = circle(0, -60, 80, radial(tint(keeper.colour, 0.7), tint(keeper.colour, 0.2)))
        card = clip("M0,-140 A80,80 0 1 1 0,20 A80,80 0 1 1 0,-140Z", card + face)
        ring = circle(0, -60, 80, None, GOLD_FLAT, 6) + circle(0, -60, 86, None, GOLD_LINE, 2)
        stand = path("M-10,20 L-14,110 H14 L10,20Z", GOLD) + ellipse(0, 112, 54, 12, GOLD, GOLD_LINE, 2)
        return _shadow(116, 60) + stand + card + ring
    return drawn


# The air.
def halo():
    return ornaments.halo("#fff0c8")


def _scatter(draw, count, seed, radius):
    chance, markup = random.Random(seed), ""
    for _ in range(count):
        angle, reach = chance.uniform(0, 2 * math.pi), radius * math.sqrt(chance.random())
        markup += place(draw(chance), reach * math.cos(angle), reach * math.sin(angle),
                        chance.uniform(0.6, 1.3))
    return markup


def glitter():
    star = glow(0, 0, 26, "#ffd470", 0.65) + sparkle(0, 0, 13, "#fff0b4")
    return _scatter(lambda chance: star, 22, 7, 220)


PETAL = path("M0,-16 C16,-14 18,8 0,18 C-6,8 -14,-4 0,-16Z", linear("#fbe0e8", "#f0a0b8"),
             opacity=0.9)


def petals():
    return _scatter(lambda chance: place(PETAL, angle=chance.uniform(0, 360)), 18, 5, 220)


def twinkle():
    return "".join(sparkle(x, y, r, "#fff8dc") for x, y, r in ((-150, -120, 18), (60, -180, 14),
                                                              (140, 40, 20), (-80, 100, 12),
                                                              (10, 0, 24), (-170, 60, 10)))


# code, name, (width, height), drawing, animated sprite: the moving ones carry their particles.
THINGS = (
    ("rav_02_001", "圓形小窗", (280, 280), round_window, None),
    ("rav_02_002", "擺鐘", (200, 420), wall_clock, None),
    ("rav_02_003", "庭園風景畫", (310, 240), painting, None),
    ("rav_02_004", "小書架", (340, 220), book_shelf, None),
    ("rav_02_005", "三角彩旗", (480, 160), garland, None),
    ("rav_02_006", "紅絨窗簾窗", (360, 400), curtained_window, None),
    ("rav_03_001", "黃銅望遠鏡", (340, 440), telescope, None),
    ("rav_03_002", "天球儀", (220, 340), armillary, None),
    ("rav_03_003", "絲絨扶手椅", (320, 320), armchair, None),
    ("rav_03_004", "午茶小桌", (260, 280), tea_table, None),
    ("rav_03_005", "觀葉盆栽", (220, 360), potted_plant, None),
    ("rav_03_006", "圓形地毯", (520, 170), rug, None),
    ("rav_04_001", "水晶吊燈", (320, 360), chandelier, None),
    ("rav_04_002", "黃銅吊燈", (200, 420), pendant_lamp, None),
    ("rav_04_003", "星星吊飾", (300, 460), hanging_stars, None),
    ("rav_04_004", "紙燈籠", (340, 360), lanterns, None),
    ("rav_04_005", "垂吊花籃", (220, 420), hanging_basket, None),
    ("rav_05_001", "書與懷錶", (220, 200), book_pile, None),
    ("rav_05_002", "玫瑰花瓶", (160, 300), rose_vase, None),
    ("rav_05_003", "骨瓷茶杯", (150, 150), ornament(props.teacup, 0.6), None),
    ("rav_05_004", "小提琴", (160, 240), ornament(props.violin, 0.9), None),
    ("rav_05_005", "緞帶禮盒", (160, 170), ornament(props.gift, 0.65), None),
    ("rav_05_006", "香水瓶", (160, 160), ornament(props.scent_bottle, 0.7), None),
    ("rav_05_007", "黃銅齒輪", (160, 160), ornament(props.gear, 0.7), None),
    *((f"rav_06_{index + 1:03}", f"{PROFILES[code].name}立牌", (180, 280), standee(code), None)
      for index, code in enumerate((1, 2, 3, 12))),
    ("rav_07_001", "鐘面光環", (360, 360), halo, None),
    ("rav_07_002", "金色碎光", (480, 480), glitter, None),
    ("rav_07_003", "飛舞的花瓣", (480, 560), petals, "petal"),
    ("rav_07_004", "閃爍星光", (420, 420), twinkle, "Theme/sparkle"),
)
