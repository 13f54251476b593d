"""The scenario event's lesson: its rivals, the event friends who rest at first, its cards that
earn more, the event's stamina tonic and its shop row."""

from content.art.svg import circle, document, glow, linear, path, rect, sparkle
from content.events.star_night import CODE as STARS, ENDS
from content.goods.catalogue import add_present

TONIC = f"{STARS}_tonic"
GOLD = "#e8c068"
NIGHT = "#1c2460"

# Other clock-menders in the event, with their event decks. Their charm sets who wins: only the
# second, whose own charm is high, holds a player of the sample to a draw.
RIVALS = (
    ("300000011", "追星的莉雅", 0, 860, "211", "501"),
    ("300000022", "夜航的凱特", 9600, 1540, "601", "1011"),
    ("300000033", "觀星台的小茉", 0, 240, "811", ""),
)

# Two of the sample's players who are a new player's friends in the event lent their partners
# just before she first asks, and rest until the daily reset.
RESTING_HELPERS = ("1000000043", "1000000045")

RULES = {
    "friend_minigame_enable_count": 3,
    # A helper's partner adds a fifth of its charm to the event parameter of a lesson.
    "friend_card_rate": 5,
    "gain_card_list": [{"card_cd": "1211"}, {"card_cd": "111"}],
    "gain_card_parameter": 15,
    "gain_add_message": "流星夜的加成卡片在牌組中！\n每堂修鐘課的心動值 +15",
    "bonus_present_cd": f"{TONIC}_1",
    "bonus_item_cd": TONIC,
    "resting_helpers": list(RESTING_HELPERS),
}


def _tonic():
    """A phial of the night sky with a falling star in it, 160 by 160, clear around it."""
    body = (
        glow(80, 96, 70, "#a8c0ff", 0.6)
        + rect(66, 16, 28, 22, "#4a3a7c", GOLD, 2, corner=4)
        + path("M 62 38 L 98 38 L 98 58 C 126 70 134 92 130 114 C 126 140 104 150 80 150 "
               "C 56 150 34 140 30 114 C 26 92 34 70 62 58 Z",
               linear((0, "#f4f0ff", 0.9), (1, "#dfe8ff", 0.8)), GOLD, 3)
        + path("M 36 104 C 56 96 104 96 124 104 C 126 128 110 144 80 144 C 50 144 34 128 36 104 Z",
               linear((0, "#4858b8"), (1, NIGHT)))
        + path("M 80 106 L 84 116 L 95 117 L 86 124 L 89 135 L 80 129 L 71 135 L 74 124 "
               "L 65 117 L 76 116 Z", GOLD, "#fff6d8", 1.5)
        + circle(58, 112, 2, "#fff6d8")
        + circle(104, 126, 2.5, "#fff6d8")
        + sparkle(118, 64, 16)
        + sparkle(44, 84, 10)
    )
    return document(160, 160, body)


def _add_tonic(build):
    name = "流星夜的星光特調"
    row = {
        "item_cd": TONIC,
        "item_name": name,
        "category_cd": "nml_002",
        "category_type": "nml",
        "category_name": "體力道具",
        "description": "裝著流星夜空的小瓶。回復 100 點體力。",
        "item_target": "stamina_p",
        "item_effect": 100,
        "use_limit": 1,
        "use_start": 0,
        "use_end": 0,
    }
    build.master("item/mst", [row])
    build.package("PackageTextureItem").picture(f"thumbnail/{TONIC}.png", _tonic())
    add_present(build, f"{TONIC}_1", "item", TONIC, 1, f"{name} × 1")
    build.master("shop/item", [{
        "shop_item_cd": f"{TONIC}_gems",
        "shop_item_name": name,
        "shop_item_description": "體力立刻全部回滿。流星夜限定的特調。",
        "shop_category_cd": "10",
        "shop_category_name": "",
        "item_cd": TONIC,
        "item_count": 1,
        "item_target": "stamina_p",
        "item_effect": 100,
        "point_price": 60,
        "gold_price": 0,
        "one_time_limit_count": 1,
        "order_no": 90,
        "show_flg": 1,
        "start": "${today-3d}",
        # The star night's own tonic: it is sold while the night runs and leaves the shop with it.
        "end": ENDS,
        "display_start": "${today-3d}",
        "display_end": ENDS,
        "immediate_use_flg": 1,
        "buy_limit": 0,
        "constraint_type": "",
        "event_cd": STARS,
    }])


def recipe(build):
    rivals = [
        {
            "friend_search_code": code,
            "nickname": nickname,
            "avatar_p": avatar,
            "event_parameter": points,
            "partner_card_cd": partner,
            "sub_partner_card_cd": sub,
        }
        for code, nickname, avatar, points, partner, sub in RIVALS
    ]
    build.data.json("events/minigame.json", {STARS: {**RULES, "rivals": rivals}})
    _add_tonic(build)
