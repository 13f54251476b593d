"""The closet's and the sale's first-visit pages: her wardrobe hung on a rail, and a garment traded
for a little heap of gold."""

from content.art.backgrounds import scenery
from content.art.svg import BURGUNDY, GOLD, GOLD_FLAT, circle, defocus, document, ellipse, line, place
from content.art.svg import rect, shade, text

from . import wardrobe

# The garments on the rail: a one-piece, a coat and a top, each a colour of its own.
RAIL = (("mav_05", 0, 1), ("mav_08", 1, 0), ("mav_05", 3, 0), ("mav_06", 2, 1), ("mav_08", 4, 2))


def _garment(category, colour, cut):
    layers = wardrobe.DRAWERS[category](wardrobe.COLOURS[colour], cut)
    return "".join(layers.values())


def _hanger(x):
    hook = line(f"M{x},150 q0,-18 12,-18 q12,0 12,12", GOLD_FLAT, 4)
    bar = line(f"M{x - 60},196 L{x},156 L{x + 60},196", shade("#8a6a44", 0.1), 5)
    return hook + bar


def _plate(words):
    plate = rect(300, 140, 250, 60, BURGUNDY, GOLD_FLAT, 2.5, corner=14)
    return plate + text(425, 180, words, 24, "#fff8e8", 1)


def _rail_page():
    room = defocus(place(scenery("workshop"), -8, -260, 0.8), 3)
    rail = rect(30, 128, 540, 10, GOLD, shade("#c89a4a", 0.4), 1.5, corner=5)
    clothes = ""
    for index, (category, colour, cut) in enumerate(RAIL):
        x = 90 + index * 105
        clothes += _hanger(x) + place(_garment(category, colour, cut), x - 52, 122, 0.26)
    return room + rail + clothes


def _gold_page():
    room = defocus(place(scenery("workshop"), -8, -260, 0.8), 3)
    dress = place(_garment("mav_05", 3, 2), 40, -30, 0.34)
    arrow = line("M250,250 C290,230 320,230 360,250", GOLD_FLAT, 6) + line("M345,236 L362,251 L342,262", GOLD_FLAT, 6)
    coins = ""
    for row, count in enumerate((4, 3, 2, 1)):
        for each in range(count):
            x = 430 + each * 34 + row * 17
            y = 300 - row * 18
            coins += ellipse(x, y, 18, 8, GOLD, shade("#c89a4a", 0.45), 1.5)
            coins += circle(x, y - 1, 5, shade("#c89a4a", 0.2))
    return room + dress + arrow + coins


def recipe(build):
    pages = build.package("NotPackageTextureTutorial")
    view = (0, 0, 584, 340)
    for name, body, words in (("avatar_closet_1", _rail_page(), "妳的衣裝都在這裡"),
                              ("avatar_closet_2", _rail_page(), "放滿了就擴充吧"),
                              ("avatar_sell_1", _gold_page(), "不穿的衣裝"),
                              ("avatar_sell_2", _gold_page(), "換成金幣")):
        pages.picture(f"{name}.jpg", document(1168, 680, body + _plate(words), view))
