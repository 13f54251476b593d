"""The lotteries: their prizes, rates and banners, the keepers' lines at a fine draw, and the
stamp that a duplicate card is traded for."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.illustrations import Scene
from content.art.profiles import PROFILES
from content.art.recipe import add_card
from content.avatar import wardrobe
from content.avatar.recipe import _add_item as add_avatar_item
from content.avatar.recipe import _category_names as avatar_category_names
from content.avatar.recipe import _row as avatar_row
from content.art.svg import (
    BURGUNDY, GOLD_FLAT, backlit, circle, defocus, document, glow, line, linear, path,
    place, polar, radial, rect, sparkle, text,
)  # fmt: skip
from content.goods.catalogue import add_present
from content.home.banners import headline
from tools.content.audio.sheets import add_voices

from .tutorial import add_tutorial_pages

STAMP_PRESENT = "stamp_1"

# Card code: (keeper, title, rarity, background, expression, petals).
# fmt: off
CARDS = {
    "1202": (12, "正午的誓約", 5, "hall", "serious", "#e05068"),
    "302": (3, "月下的信箋", 5, "rooftop_night", "shy", "#c8a8f0"),
    "102": (1, "星圖之夜", 4, "observatory", "smile", None),
    "702": (7, "琴聲與黃昏", 4, "harbour_dusk", "wink", "#ffd870"),
    "1002": (10, "玫瑰園的午後", 4, "garden", "laugh", "#f890a8"),
    "202": (2, "守夜的燈", 3, "street_night", "no", None),
    "502": (5, "麵包坊的早晨", 3, "bakery", "laugh", None),
    "802": (8, "書頁間的秘密", 3, "library", "serious", None),
    "402": (4, "鐘塔的黎明", 2, "tower_dawn", "smile", None),
    "902": (9, "工坊的火光", 2, "workshop", "no", None),
    "602": (6, "港口的風", 1, "harbour", "smile", "#ffb0a0"),
    "1102": (11, "舞會的邀約", 1, "ballroom", "wink", "#d83858"),
}
# fmt: on

# The festival's own dress: category, name, colour, cut and rarity. Only its lottery gives them.
# fmt: off
FESTIVAL_DRESS = (
    ("mav_05", "祭典的星夜禮服", "#2c2c6c", wardrobe.FESTIVAL, 5),
    ("mav_08", "鐘聲金線斗篷", "#c8962c", 0, 4),
    ("mav_04", "祭典編髮", "#6a3a24", wardrobe.FESTIVAL, 4),
    ("mav_10", "齒輪髮飾", "#d4a640", wardrobe.FESTIVAL, 3),
    ("mav_11", "祭典提燈", "#e0a03c", wardrobe.FESTIVAL, 3),
    ("mav_06", "緞帶領上衣", "#f4ecf4", wardrobe.FESTIVAL, 2),
    ("mav_07", "星紋長裙", "#3c2c64", wardrobe.FESTIVAL, 2),
    ("mav_09", "金扣舞鞋", "#b07830", wardrobe.FESTIVAL, 1),
    ("mav_03", "祭典腮紅", "#f0a0a8", 0, 1),
)
# fmt: on

RATES = {1: 35, 2: 30, 3: 22, 4: 10, 5: 3}
FESTIVAL_RATES = {1: 30, 2: 30, 3: 25, 4: 11, 5: 4}


def _scene(keeper, background, expression, petals):
    lean = -5 if keeper % 2 else 5
    return Scene(
        keeper, background, expression, False, (375 - lean * 3, 430), 1.24, lean, petals, halo=True
    )


def _add_cards(build):
    for code, (keeper, title, rarity, background, expression, petals) in CARDS.items():
        add_card(build, code, _scene(keeper, background, expression, petals))
        name = f"［{title}］{PROFILES[keeper].name}"
        row = {
            "card_cd": code,
            "item_cd": f"card_{code}",
            "chara_cd": str(keeper),
            "name": name,
            "get_situation": "在鐘塔的抽籤中獲得",
            "filter_type": "",
            "rarity": rarity,
            "parameter": 100 * rarity + 20 * keeper,
            "start": 0,
            "end": 0,
            "animation_flg": 0,
            "messages": [],
        }
        build.master("card/mst", [row])
        build.require("NotPackageTextureCard", f"{code}.jpg")
        add_present(build, row["item_cd"], "card", row["item_cd"], 1, name)


def _add_festival_dress(build):
    """Answers the presents that hold the festival's dress, in the order listed."""
    names = avatar_category_names()
    presents = []
    for number, (category, name, colour, cut, rarity) in enumerate(FESTIVAL_DRESS, 101):
        code = f"{category}_{number}"
        row = avatar_row(code, name, category, names, rarity)
        row["get_situation"] = "在鐘塔祭典的轉蛋中獲得"
        add_avatar_item(build, row, wardrobe.DRAWERS[category](colour, cut), cut)
        presents.append(add_present(build, f"avatar_{code}", "avatar", code, 1, name))
    return presents


def stamp():
    """A wax seal with the tower's clock pressed into it, about 100 across."""
    wax = radial("#e06070", BURGUNDY, "#4a0c1e", radius=0.6)
    rim = "M0,-96 "
    for step in range(12):
        bulge = 110 if step % 2 else 100
        cx, cy = polar(bulge, step * 30 + 15)
        x, y = polar(96, step * 30 + 30)
        rim += f"Q{cx:.1f},{cy:.1f} {x:.1f},{y:.1f} "
    return (
        path(rim + "Z", wax, "#3a0816", 2)
        + circle(0, 0, 70, None, "#f4b8b8", 3, 0.45)
        + place(props.numeral_ring("#ffd8c8"), 0, 0, 0.62)
        + line("M0,0 V-38 M0,0 L28,12", "#ffe0d0", 5)
        + circle(0, 0, 7, "#ffe0d0")
        + glow(-34, -40, 30, "#ffffff", 0.35)
    )


def _add_stamp(build):
    picture = document(160, 160, place(stamp(), 80, 80, 0.7))
    build.package("PackageTextureItem").picture("thumbnail/stamp.png", picture)
    add_present(build, STAMP_PRESENT, "item", "stamp", 1, "交換印章 × 1")


def top_image(title, caption, keepers, background, ink, flourish):
    """A gacha's banner, 690 by 300: the keepers in their light, the title in gilt."""
    veil = linear((0, ink, 0.94), (0.48, ink, 0.72), (0.8, ink, 0.1), to=(1, 0))
    figures = ""
    for index, (keeper, expression) in enumerate(keepers):
        x = 560 - index * 118
        scale = 0.62 - index * 0.07
        figures += backlit(
            place(figure(keeper, expression), x, 110 + index * 10, scale, 4 - index * 5),
            "#fff0c8",
            "#fff4ec",
        )
    body = (
        defocus(place(scenery(background), -30, -470, 0.96), 1.8)
        + place(ornaments.halo(), 560, 120, 1.6)
        + figures
        + rect(0, 0, 690, 300, veil)
        + flourish
        + headline(210, 132, title, min(64, 380 // len(title)), ink)
        + line("M40,160 H184 M236,160 H380", GOLD_FLAT, 2)
        + sparkle(210, 160, 12, GOLD_FLAT)
        + text(210, 206, caption, min(27, 310 // len(caption)), "#fffaf0", 2)
        + rect(0, 232, 690, 68, linear((0, "#1a0810", 0), (1, "#1a0810", 0.55)))
        + place(ornaments.frame(690, 300, 8), 0, 0)
    )
    return document(690, 300, body)


def _lottery(code, name, picture, event, order, rates, prizes, pickups, daily, start, end):
    return {
        "gacha_cd": code,
        "gacha_name": name,
        "top_image": picture,
        "event_flg": int(event),
        "daily_draw": daily,
        "order_no": order,
        "start": start,
        "end": end,
        "price": {"one": 30, "ten": 300, "discount": 10},
        "count_rarity": {"count": 10, "rarity": 4},
        "rarity_probability": [
            {"item_rarity": rarity, "probability": rate} for rarity, rate in rates.items()
        ],
        "present_list": [
            {"present_cd": present, "order_no": number, "new_disp_flg": int(present in pickups)}
            for number, present in enumerate(prizes, 1)
        ],
        "pickup_item_list": [
            {"present_cd": present, "order_no": number, "probability": rate}
            for number, (present, rate) in enumerate(pickups.items(), 1)
        ],
        "trade_present_cd": STAMP_PRESENT,
    }


def _add_lotteries(build, festival):
    keeper_cards = [f"card_{n}01" for n in range(1, 13)]
    new_cards = [f"card_{code}" for code in CARDS]
    lotteries = [
        _lottery(
            "oath", "守時人之約", "top", False, 1, RATES, new_cards + keeper_cards,
            {}, True, "${today-30d}", "${today+60d}",
        ),
        _lottery(
            "festival", "鐘塔祭典", "top", True, 2, FESTIVAL_RATES, festival,
            {festival[0]: 1.5}, False, "${today-2d}", "${today+12d}",
        ),
    ]  # fmt: skip
    build.data.json("gachas.json", lotteries)

    banners = build.package("PackageTextureGacha")
    oath = top_image(
        "守時人之約", "十二位守時人的新卡片登場", ((12, "smile"), (3, "shy"), (1, "smile")),
        "hall", "#4c1024", "",
    )  # fmt: skip
    petals = place(ornaments.petals("#f890a8", 14, seed=9), 0, 0, 0.5)
    festival_picture = top_image(
        "鐘塔祭典", "期間限定・祭典服飾登場", ((12, "laugh"), (7, "wink")),
        "tower_dusk", "#3c1436", petals,
    )  # fmt: skip
    banners.picture("oath/top.png", oath)
    banners.picture("festival/top.png", festival_picture)


def recipe(build):
    _add_cards(build)
    _add_stamp(build)
    _add_lotteries(build, _add_festival_dress(build))
    # The keepers' lines when a card of rarity 4 or 5 comes.
    voices = {f"{keeper}{kind}": keeper for keeper in range(1, 13) for kind in ("148", "149")}
    add_voices(build, "VOICE_GACHA", voices)
    add_tutorial_pages(build)
