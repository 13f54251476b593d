"""The other players of the sample: their profiles, how each stands to a new player, their
pictures, and the friend screens' button pictures."""

import random

from content.art.keepers import KEEPERS
from content.events import star_night

PLAYER_COUNT = 160
FIRST_CODE = 1_000_000_001  # Ten digits: never the nine of a player that the server makes.

# fmt: off
FAMILY = ("林", "陳", "許", "蘇", "葉", "夏", "沈", "韓", "白", "温", "柳", "唐", "程", "秦")
GIVEN = ("小雨", "芷晴", "若蘭", "雪兒", "思妤", "語彤", "可欣", "靜怡", "詩涵", "悅寧",
         "安琪", "書瑤", "沐晨", "芊芊", "依依", "羽彤", "子衿", "夢潔", "晚晴", "紫萱")
INTRODUCTIONS = (
    "每天都準時上鐘塔報到！",
    "最喜歡和守時人一起喝下午茶。",
    "剛來子午港不久，請多指教。",
    "收集卡片中，歡迎互相問候～",
    "夜裡的鐘聲最好聽了。",
    "希望能和大家一起修好鐘塔。",
    "喜歡麵包店的香味。",
    "今天也在等伊凡德的星圖。",
    "週末才上線，但每次都會打招呼！",
    "住在鐘塔旁的麵包店樓上，每天清晨被第一聲鐘響叫醒，再去看船。",
    "早安！\n今天也要去鐘塔。\n\n晚上見～\n",
    "",
)
NOTES = ("謝謝妳昨天的問候！", "鐘塔的修理進度如何？", "下次一起去麵包店吧。", "")
APPLICATIONS = ("請讓我加妳為好友！", "常常在排行榜看到妳，想當朋友。", "一起守住子午鐘塔吧！")
# How each stands to a new player, by its share of the sample.
RELATIONS = (
    ["friend"] * 12 + ["applied_to_me"] * 6 + ["i_applied"] * 4 + ["refused_me"] * 2
    + ["i_refused"] * 2 + ["blocked"] * 3
)
HAIR = ("#3b2a22", "#6b3f2a", "#c98a4b", "#e7c873", "#2a2a3a", "#8b4a7a", "#d7d3cf", "#a33a2a")
SKY = ("#f6d5dc", "#d8e4f6", "#e4f1d9", "#f7ead0", "#e6dcf4", "#d5efee")
# How each stands to a new player among the scenario event's friends, from EVENT_FIRST on; these
# are strangers to her in the hub.
EVENT_FIRST = 40
EVENT_RELATIONS = (
    ["friend"] * 6 + ["applied_to_me"] * 5 + ["i_applied"] * 3 + ["refused_me"]
)
# The players with some of the event's parameter: a full page of its ranking, so that a player who has
# some of it too opens a second.
EVENT_PLAYERS = 100
# fmt: on


# The keepers that have a figure for a room.
ROOM_KEEPERS = ("1", "2", "3")


# What every figure wears where nothing else is chosen: hers by category, and each keeper's own.
HER_DEFAULTS = tuple(f"mav_{category:02d}_000" for category in range(3, 13))
KEEPER_DEFAULTS = ("pav_03_00{keeper}", "pav_04_00{keeper}", "pav_05_00{keeper}", "pav_06_000",
                   "pav_07_000", "pav_08_000", "pav_10_000")


# Where a room's things go, as the player's own room places them: in canvas units from the middle
# of the screen's foot, y up, a larger z further back. The keeper stands on the left and she in
# the middle, so the floor's things keep to the sides and the wall's stay above their heads or
# to the right; a lamp hangs over the middle.
HER_PLACE = {"x": 40, "y": 500}
KEEPER_PLACE = {"x": -175, "y": 600}
FLOOR = 300
WALL_SPOTS = ((-245, 1110), (265, 820))
FLOOR_SPOTS = (250, -300)
FRONT_SPOTS = (160, 330)
CEILING_SPOTS = (20,)


def _size(code):
    from content.avatar.room import THINGS

    return next(size for thing, _, size, _, _ in THINGS if thing == code)


def _codes(category, count):
    return [f"rav_{category:02d}_{number:03d}" for number in range(1, count + 1)]


def room_things(index):
    """The things of a sample player's room as she left them: a background of her choice and six
    to twelve things, each with its place, never two rooms quite alike."""
    from content.avatar.room import BACKGROUNDS

    chance = random.Random(index * 7919 + 17)
    things = []

    def place(code, x, y, z, turned=False):
        things.append((code, {"x": x, "y": y, "z": z, "reverse_flg": int(turned)}))

    def stand(code, x, z, on=FLOOR, turned=False):
        place(code, x, on + _size(code)[1] // 2, z, turned)

    for (x, y), code in zip(WALL_SPOTS, chance.sample(_codes(2, 6), len(WALL_SPOTS))):
        place(code, x, y, 1600 + len(things) * 50)
    for x, code in zip(FLOOR_SPOTS, chance.sample(_codes(3, 5) + _codes(6, 4), 2)):
        # What stands on the right is often turned to face the middle.
        stand(code, x, 900 + len(things) * 10, turned=x > 0 and chance.random() < 0.6)
        if code == "rav_03_004":  # Something for the tea table's top.
            stand(chance.choice(("rav_05_002", "rav_05_003", "rav_05_006")), x, 850,
                  FLOOR + 250)
    if chance.random() < 0.6:
        place("rav_03_006", 0, FLOOR + 30, 1200)
    for x, code in zip(FRONT_SPOTS, chance.sample(_codes(5, 7), chance.randint(1, 2))):
        stand(code, x, 40, FLOOR - 60)
    if chance.random() < 0.5:
        code = chance.choice(_codes(4, 5))
        place(code, chance.choice(CEILING_SPOTS), 1334 - _size(code)[1] // 2, 1400)
    if chance.random() < 0.35:
        place(chance.choice(_codes(7, 4)), 0, 760, 100)
    while len(things) < 6:
        stand(chance.choice(_codes(5, 7)), chance.choice((320, -330)), 620, FLOOR - 40)
    background = BACKGROUNDS[index % len(BACKGROUNDS)][0]
    return background, things[:12]


def room(index):
    """A player's room as she left it: her figure dressed in a few of her own choices, the keeper
    she invited, the room's background and its things, each with its place."""
    keeper = ROOM_KEEPERS[index % len(ROOM_KEEPERS)]
    chosen = [f"mav_02_{index % 6 + 1:03d}", f"mav_0{4 + index % 3}_{(index // 3) % 6 + 1:03d}",
              f"mav_12_{(index // 2) % 6 + 1:03d}"]
    taken = {code[:6] for code in chosen}
    worn = [("mav_01_001", HER_PLACE), *((code, None) for code in chosen)]
    worn += [(code, None) for code in HER_DEFAULTS if code[:6] not in taken]
    worn += [(f"pav_01_00{keeper}", KEEPER_PLACE)]
    worn += [(code.format(keeper=keeper), None) for code in KEEPER_DEFAULTS]
    background, things = room_things(index)
    worn += [(background, None), *things]
    pieces = {}
    for number, (code, place) in enumerate(worn, start=1):
        where = {"x": 0, "y": 0, "z": 0, "angle": 0, "reverse_flg": 0}
        where.update(place or {})
        pieces[str(number)] = {"avatar_item_cd": code, "equip_flg": 1, "created_at": number,
                               "coordinate": where}
    return keeper, pieces


def players():
    keepers = sorted(KEEPERS)
    rows = []
    for index in range(PLAYER_COUNT):
        chara = keepers[index % len(keepers)]
        rows.append({
            "friend_search_code": str(FIRST_CODE + index),
            "nickname": FAMILY[index % len(FAMILY)] + GIVEN[(index * 7) % len(GIVEN)],
            "introduction": INTRODUCTIONS[index % len(INTRODUCTIONS)],
            "chara_cd": str(chara),
            "partner_card_cd": f"{chara}01" if index % 9 else "",
            "sub_partner_card_cd": f"{keepers[(index * 5 + 3) % len(keepers)]}11" if index % 3 == 0 else "",
            "minigame_point": (index * 137) % 4000,
            "avatar_point": (index * 59) % 2500,
            "last_login_ago": (index * 2_357) % 400_000,
            "relation": RELATIONS[index] if index < len(RELATIONS) else "none",
            "message": APPLICATIONS[index % len(APPLICATIONS)],
            "note": NOTES[index % len(NOTES)] if index < 12 else "",
            "daily_minigame_point": (index * 53) % 600,
            "daily_avatar_point": (index * 31) % 400,
        })
        # Each is friends with her three neighbours on either side, both ways.
        rows[-1]["friends"] = {
            str(FIRST_CODE + (index + step) % PLAYER_COUNT): 0 for step in (-3, -2, -1, 1, 2, 3)
        }
        rows[-1]["friend_count"] = 6
        event_index = index - EVENT_FIRST
        if 0 <= event_index < len(EVENT_RELATIONS):
            rows[-1]["event_relation"] = EVENT_RELATIONS[event_index]
        if index < EVENT_PLAYERS:
            rows[-1]["scenario_event_parameter"] = event_parameter(index)
        if index < EVENT_PLAYERS or 0 <= event_index < len(EVENT_RELATIONS):
            # The keeper whose route she follows in the event, which her event profile names.
            routes = star_night.ROUTES
            rows[-1]["event_route_cd"] = routes[index % len(routes)].code
        keeper, pieces = room(index)
        rows[-1]["avatar_chara_cd"] = keeper
        rows[-1]["avatar_pieces"] = pieces
        rows[-1]["avatar_next_id"] = len(pieces)
    return rows


def event_parameter(index):
    """The love points in the sample's events of the player `index`, or 0 for one who has none."""
    return 200 + (index * 733) % 12_000 if index < EVENT_PLAYERS else 0


def thumbnail(index, size):
    """A player's own figure, small: a face with her hair on a soft ground."""
    hair = HAIR[index % len(HAIR)]
    sky = SKY[(index // 3) % len(SKY)]
    long_hair = index % 2 == 0
    back = (f'<path d="M58 70 Q52 150 70 172 L130 172 Q148 150 142 70 Z" fill="{hair}"/>'
            if long_hair else "")
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 200 200"><rect width="200" height="200" rx="24" fill="{sky}"/>'
        f'{back}<path d="M40 200 Q44 150 100 146 Q156 150 160 200 Z" fill="#fff7f2"/>'
        f'<path d="M40 200 Q44 150 100 146 Q156 150 160 200 Z" fill="{SKY[index % len(SKY)]}" '
        'opacity="0.55"/>'
        '<ellipse cx="100" cy="96" rx="38" ry="44" fill="#fbe3d3"/>'
        f'<path d="M60 96 Q58 46 100 44 Q142 46 140 96 Q128 70 100 66 Q76 70 60 96 Z" '
        f'fill="{hair}"/>'
        '<ellipse cx="86" cy="100" rx="4" ry="6" fill="#4a3030"/>'
        '<ellipse cx="114" cy="100" rx="4" ry="6" fill="#4a3030"/>'
        '<path d="M90 120 Q100 128 110 120" stroke="#c8646e" stroke-width="3" fill="none"/>'
        '<ellipse cx="78" cy="114" rx="7" ry="4" fill="#f4a7a7" opacity="0.6"/>'
        '<ellipse cx="122" cy="114" rx="7" ry="4" fill="#f4a7a7" opacity="0.6"/>'
        "</svg>"
    )


# The hub's five picture buttons: file, prop, the words on the plate.
HUB_BUTTONS = (
    ("ZEL_friend_btn_search", "key", "尋找好友"),
    ("ZEL_friend_btn_list", "tea", "好友名單"),
    ("ZEL_friend_btn_wait", "letter", "收到的申請"),
    ("ZEL_friend_btn_apply", "rose", "送出的申請"),
    ("ZEL_friend_btn_history", "journal", "訊息紀錄"),
)
# The scenario event's friend buttons: the same cards under the night's blue band.
EVENT_BUTTONS = (
    ("ZEL_event_btn_friend_search1", "key", "尋找活動好友"),
    ("ZEL_event_btn_friend_list1", "tea", "活動好友"),
    ("ZEL_event_btn_friend_wait1", "letter", "收到的申請"),
    ("ZEL_event_btn_friend_apply1", "rose", "送出的申請"),
)
EVENT_BAND = "#2f3f6b"


def _journal():
    """The message history: a burgundy book with a sealed letter slipped between its pages."""
    from content.art import props
    from content.art.svg import BURGUNDY, place

    return place(props.letter(), 26, -58, 0.62, -14) + props.book(BURGUNDY)


def hub_button(prop, words, band="#8c2745"):
    from content.art import props
    from content.art.svg import document, linear, place

    # The prop's own gradients travel with it only inside a whole document.
    drawn = _journal() if prop == "journal" else props.PROPS[prop]()
    art = place(drawn, 110, 150, 0.95)
    body = (
        f'<rect x="6" y="6" width="308" height="288" rx="30" fill="{linear("#fff8ee", "#f3dcc4")}" '
        'stroke="#b8904a" stroke-width="5"/>'
        '<rect x="18" y="18" width="284" height="264" rx="22" fill="none" stroke="#e5c98e" '
        'stroke-width="2"/>'
        f'<g transform="translate(50 -20)">{art}</g>'
        f'<rect x="34" y="214" width="252" height="56" rx="16" fill="{band}"/>'
        f'<text x="160" y="252" font-size="28" fill="#fff3df" text-anchor="middle">{words}</text>'
    )
    return document(640, 600, body, (0, 0, 320, 300))


def tutorial_pages():
    from content.tutorials import pictures as tutorial

    return {
        "friend_1": tutorial._page(
            "street_night", tutorial._guide("smile"),
            tutorial._plate(410, 120, 280, "用好友 ID 找朋友", True),
            tutorial._plate(410, 200, 280, "也能從推薦中申請"),
        ),
        "friend_2": tutorial._page(
            "library", tutorial._guide("serious"), tutorial._prop("tea", 410, 150, 0.9),
            tutorial._plate(410, 280, 300, "每天問候可得 20 金幣", True),
        ),
        "friend_3": tutorial._page(
            "tower_dusk", tutorial._prop("letter", 300, 150, 1),
            tutorial._plate(300, 270, 320, "寫封訊息給好友吧", True),
        ),
    }


def recipe(build):
    downloads = build.package("NotPackageTextureDownload")
    for name, prop, words in HUB_BUTTONS:
        downloads.picture(f"{name}.png", hub_button(prop, words))
    for name, prop, words in EVENT_BUTTONS:
        downloads.picture(f"{name}.png", hub_button(prop, words, EVENT_BAND))
    for name, picture in tutorial_pages().items():
        build.package("NotPackageTextureTutorial").picture(f"{name}.jpg", picture)
    rows = players()
    # The rooms' pieces, most of the bytes, go apart: the server reads them only to make the
    # sample's players, and keeps the rest of the rows at hand.
    build.data.json("friends/players.json",
                    [{k: v for k, v in row.items() if k != "avatar_pieces"} for row in rows])
    build.data.json("friends/rooms.json",
                    {row["friend_search_code"]: row["avatar_pieces"] for row in rows})
    for index, row in enumerate(rows):
        code = row["friend_search_code"]
        folder = f"thumbnail/{code[-1]}"
        build.userdata.picture(f"{folder}/{code}.png", thumbnail(index, 200))
        build.userdata.picture(f"{folder}/{code}_s.png", thumbnail(index, 120))
