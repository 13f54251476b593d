"""The two gowns of Soren's ball, which his avatar mission asks for: a midnight gown strewn with
stars, sold for gems alone, and the festival's simpler gown, sold for gold."""

from content.art import illustrations
from content.art.svg import GOLD_FLAT, circle, ellipse, line, path
from content.avatar import recipe as avatar
from content.avatar import wardrobe

# (code, name, colour, cut, rarity, prices, description)
GOWNS = (
    ("mav_05_901", "午夜星辰禮服", "#1f2a5c", 5, 5, {"gems": 300},
     "裙襬綴著十二顆星，像午夜十二點的鐘面。索倫說，那是他看過最美的時刻。"),
    ("mav_05_902", "百年祭禮服", "#c9506a", 2, 3, {"gold": 1200},
     "百年祭的舞會上，城裡的姑娘都穿著這樣的玫瑰色禮服。"),
)
# Twelve stars around the skirt, as the hours stand on a dial.
STARS = ((200, 520), (238, 548), (262, 600), (268, 660), (246, 712), (216, 736), (184, 736),
         (154, 712), (132, 660), (138, 600), (162, 548), (200, 610))


def _star(x, y, size):
    points = f"M{x},{y - size} L{x + size * 0.3},{y - size * 0.3} L{x + size},{y} " \
             f"L{x + size * 0.3},{y + size * 0.3} L{x},{y + size} L{x - size * 0.3},{y + size * 0.3} " \
             f"L{x - size},{y} L{x - size * 0.3},{y - size * 0.3}Z"
    return path(points, GOLD_FLAT) + circle(x, y, size * 0.18, "#fff8e0")


def _layers(colour, cut, starry):
    layers = wardrobe.onepiece(colour, cut)
    if starry:
        # The dial's rim runs through the stars, and both hands stand at twelve, pinned by the last.
        dial = ellipse(200, 628, 68, 108, None, GOLD_FLAT, 1.6, 0.7)
        dial += line("M200,610 L200,540", GOLD_FLAT, 3.2) + line("M200,610 L200,562", GOLD_FLAT, 5)
        layers["onepiece"] += dial + "".join(_star(x, y, 11) for x, y in STARS)
    return layers


# The bonus story's picture: Soren in the workshop at a quarter to eight.
BONUS = illustrations.Scene(12, "workshop", "shy", eyes_at=(380, 430), scale=1.3, petals="#f4dca8")


def recipe(build):
    build.package("PackageTextureMission").picture(
        "avatar/premiere/12_3_2_mission.png", illustrations.framed(BONUS, 200, 180))
    names = avatar._category_names()
    for code, name, colour, cut, rarity, prices, description in GOWNS:
        row = avatar._row(code, name, "mav_05", names, rarity, **prices)
        row["description"] = description
        row["get_situation"] = "索倫的舞會任務"
        avatar._add_item(build, row, _layers(colour, cut, code == GOWNS[0][0]))
        build.provide("avatar", code)
