"""The scenario events' lessons: their rivals, the event friends who rest at first, their cards
that earn more, and each event's stamina tonic with its shop row."""

from content.art.svg import circle, document, glow, line, linear, path, rect, sparkle, tint
from content.events import harbour_vote, star_night
from content.goods.catalogue import add_present

EVENTS = (star_night, harbour_vote)
GOLD = "#e8c068"

# Two of the sample's players who are a new player's friends in an event lent their partners
# just before she first asks, and rest until the daily reset.
RESTING_HELPERS = ("1000000043", "1000000045")

RULES = {
    "friend_minigame_enable_count": 3,
    # A helper's partner adds a fifth of its charm to the event parameter of a lesson.
    "friend_card_rate": 5,
    "gain_card_parameter": 15,
    "resting_helpers": list(RESTING_HELPERS),
}


def tonic_code(event):
    return f"{event.CODE}_tonic"


# The emblems that float in a tonic's liquid, drawn about (80, 122).
EMBLEMS = {
    # A five-pointed star, gilt.
    "star": lambda: path("M 80 106 L 84 116 L 95 117 L 86 124 L 89 135 L 80 129 L 71 135 L 74 124 "
                         "L 65 117 L 76 116 Z", GOLD, "#fff6d8", 1.5),
    # An anchor: its ring, stock and shank, and its arms curving up to their flukes.
    "anchor": lambda: (
        line("M 80 110 V 139 M 71 115 H 89 M 66 127 C 68 137 75 141 80 141 C 85 141 92 137 94 127",
             "#fff6d8", 6, 0.45)
        + circle(80, 106, 4, None, GOLD, 2.5)
        + line("M 80 110 V 139 M 71 115 H 89 M 66 127 C 68 137 75 141 80 141 C 85 141 92 137 94 127",
               GOLD, 3.5)
        + path("M 61 130 L 66 122 L 71 129 Z", GOLD, "#fff6d8", 1)
        + path("M 99 130 L 94 122 L 89 129 Z", GOLD, "#fff6d8", 1)
    ),
}


def draw_tonic(tonic):
    """A phial of the event's sky with its emblem floating in it, 160 by 160, clear around it."""
    top, bottom = tonic.sky
    body = (
        glow(80, 96, 70, tonic.glow, 0.6)
        + rect(66, 16, 28, 22, tint(bottom, 0.2), GOLD, 2, corner=4)
        + path("M 62 38 L 98 38 L 98 58 C 126 70 134 92 130 114 C 126 140 104 150 80 150 "
               "C 56 150 34 140 30 114 C 26 92 34 70 62 58 Z",
               linear((0, "#f4f0ff", 0.9), (1, "#dfe8ff", 0.8)), GOLD, 3)
        + path("M 36 104 C 56 96 104 96 124 104 C 126 128 110 144 80 144 C 50 144 34 128 36 104 Z",
               linear((0, top), (1, bottom)))
        + EMBLEMS[tonic.emblem]()
        + circle(58, 112, 2, "#fff6d8")
        + circle(104, 126, 2.5, "#fff6d8")
        + sparkle(118, 64, 16)
        + sparkle(44, 84, 10)
    )
    return document(160, 160, body)


def _add_tonic(build, event):
    """The event's tonic is sold while the event runs and leaves the shop with it."""
    tonic = event.LESSON.tonic
    code = tonic_code(event)
    row = {
        "item_cd": code,
        "item_name": tonic.name,
        "category_cd": "nml_002",
        "category_type": "nml",
        "category_name": "體力道具",
        "description": tonic.about,
        "item_target": "stamina_p",
        "item_effect": 100,
        "use_limit": 1,
        "use_start": 0,
        "use_end": 0,
    }
    build.master("item/mst", [row])
    build.package("PackageTextureItem").picture(f"thumbnail/{code}.png", draw_tonic(tonic))
    add_present(build, f"{code}_1", "item", code, 1, f"{tonic.name} × 1")
    build.master("shop/item", [{
        "shop_item_cd": f"{code}_gems",
        "shop_item_name": tonic.name,
        "shop_item_description": tonic.sale,
        # A stamina item, sold beside the others: the love items' shop is for the event's points.
        "shop_category_cd": "2",
        "shop_category_name": "",
        "item_cd": code,
        "item_count": 1,
        "item_target": "stamina_p",
        "item_effect": 100,
        "point_price": 60,
        "gold_price": 0,
        "one_time_limit_count": 1,
        "order_no": 90 + EVENTS.index(event),
        "show_flg": 1,
        "start": "${today-3d}",
        "end": event.ENDS,
        "display_start": "${today-3d}",
        "display_end": event.ENDS,
        "immediate_use_flg": 1,
        "buy_limit": 0,
        "constraint_type": "",
        "event_cd": event.CODE,
    }])


def _rules(event):
    lesson = event.LESSON
    code = tonic_code(event)
    rivals = [
        {
            "friend_search_code": rival.code,
            "nickname": rival.nickname,
            "avatar_p": rival.charm,
            "event_parameter": rival.points,
            "partner_card_cd": rival.partner,
            "sub_partner_card_cd": rival.sub,
        }
        for rival in lesson.rivals
    ]
    return {
        **RULES,
        "gain_card_list": [{"card_cd": card} for card in lesson.gain_cards],
        "gain_add_message": lesson.gain_message,
        "bonus_present_cd": f"{code}_1",
        "bonus_item_cd": code,
        "rivals": rivals,
    }


def recipe(build):
    build.data.json("events/minigame.json", {event.CODE: _rules(event) for event in EVENTS})
    for event in EVENTS:
        _add_tonic(build, event)
