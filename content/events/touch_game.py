"""The touch game of the sample's collect event: two keepers, two stages each, and its rewards."""

from content.art import illustrations, ornaments, props
from content.art.figure import figure
from content.art.svg import GOLD_FLAT, circle, document, glow, linear, place, rect, sparkle
from content.goods.catalogue import add_item_present
from tools.content.audio.sheets import add_voices

VOICES = "VOICE_EVENT"
TOUCH_SOUND = ("BUILDIN_SE", "2110")
BULK_SOUND = ("BUILDIN_SE", "2019")
ITEMS_PER_TOUCH = 2

# Places to touch, about the keeper standing in the middle: beside his shoulders, at his heart and
# arms, his hands, his hem. None is on his face, which lies from 199 to 386 above the middle and
# within 94 of it on either side, farther than a marker reaches (73); and no two markers overlap.
SPOTS = [
    (-210, 220, -12), (210, 220, 12), (0, 60, 0), (-250, 60, -20), (250, 60, 20),
    (-130, -100, -8), (130, -100, 8), (-270, -260, -16), (0, -260, 0), (270, -260, 16),
]

# (code, keeper, route name, stages); a stage is (name, background, music, chara lines, bulk line).
ROUTES = [
    ("jasper", 10, "嘉斯柏的玫瑰園", [
        ("午後的花園", "garden", "1004", [
            ("smile", "妳來了。今天的玫瑰，開得特別好。"),
            ("shy", "……別一直盯著我的手看，都是泥土。"),
            ("laugh", "哈哈，連刺都不怕？妳真是個怪人。"),
            ("serious", "這一株，我照顧了整整三年。"),
            ("smile", "送給妳。不凋的那一朵，只能給妳。"),
        ], ("surprised", "這麼多……？整座花園都要被妳的心意淹沒了。")),
        ("月下的玫瑰園", "garden_night", "1007", [
            ("no", "夜裡的花園很安靜，只剩下鐘聲。"),
            ("smile", "月光下的玫瑰，顏色會變深。像妳的臉頰。"),
            ("shy", "……我剛才說了什麼？忘掉吧。"),
            ("serious", "守時人守的是時間，可我想守住這一刻。"),
            ("wink", "再靠近一點，我教妳分辨花的香氣。"),
            ("laugh", "妳聞到了？那是只在午夜開的品種。"),
            ("shy", "妳的手，比花瓣還要暖。"),
            ("smile", "以後的每個夜晚，都來這裡找我吧。"),
        ], ("shy", "……全都收下了。換我，把整座花園送給妳。")),
    ]),
    ("soren", 12, "索倫的鐘塔", [
        ("黃昏的鐘塔", "tower_dusk", "1003", [
            ("smile", "又爬上來了？鐘塔的樓梯可不短。"),
            ("serious", "聽，齒輪咬合的聲音。每一聲都不能差。"),
            ("surprised", "妳帶了玫瑰？……在鐘塔裡，很少見。"),
            ("laugh", "妳總是在我最忙的時候出現。"),
            ("smile", "好吧，這一刻的鐘，我為妳停一下。"),
        ], ("surprised", "一口氣……？妳是想讓大鐘也亂了拍子嗎。")),
        ("屋頂的星夜", "rooftop_night", "1007", [
            ("no", "從這裡看，整個港口都是星星。"),
            ("smile", "我常在這裡，等第十二下鐘聲。"),
            ("shy", "……妳靠得這麼近，我會數錯。"),
            ("serious", "百年來，我第一次想讓時間慢一點。"),
            ("wink", "這是祕密。只有妳知道的那一分鐘。"),
            ("laugh", "冷嗎？披上吧，這件外套很暖。"),
            ("shy", "妳的心跳，和懷錶走得一樣快。"),
            ("smile", "今晚的星空，就送給妳。"),
        ], ("shy", "……全部都是給我的？那我也把所有的時間，交給妳。")),
    ]),
]

STAGE_REWARDS = [("gold", 1000), ("gem", 30)]
# The still of each keeper's bonus story; the story of every route is that of no keeper.
STORY_STILLS = {10: "still_10_rose", 12: "still_12_rooftop"}
EVERY_ROUTE = "1000"


def _voice(event, route, stage, index):
    return f"{event}_{route}_{stage}_{index}"


def _touch(keeper, face, line, voice, sound, effect):
    return {
        "effect_cd": effect,
        "effect_se_sheet": sound[0],
        "effect_se_cd": sound[1],
        "message_text": line,
        "voice_sheet": VOICES,
        "voice_cd": voice,
        "base_no": f"keeper_{keeper}_stand_a",
        "face_type": face,
    }


def _stage(build, event, code, keeper, number, stage, voices):
    name, background, music, lines, (bulk_face, bulk_line) = stage
    patterns = []
    for index, (face, line) in enumerate(lines, start=1):
        voice = _voice(event, code, number, index)
        voices[voice] = keeper
        effect = "sparkle" if index % 2 else "petal"
        patterns.append({"touch_count": index, **_touch(keeper, face, line, voice, TOUCH_SOUND, effect)})
    bulk_voice = _voice(event, code, number, "bulk")
    voices[bulk_voice] = keeper
    greeting = _voice(event, code, number, "greeting")
    voices[greeting] = keeper
    build.require("cue", f"BUILDIN_BGM/{music}")
    return {
        "stage_no": number,
        "stage_name": name,
        "bg_img_hash": f"bg_{background}",
        "bgm_cd": music,
        "bulk_touch": _touch(keeper, bulk_face, bulk_line, bulk_voice, BULK_SOUND, "petal"),
        "pattern_list": patterns,
        # Two more places than touches, so that the last ones are not always in the same spots.
        "marker_list": [{"x": x, "y": y, "rotation": r} for x, y, r in SPOTS[: len(lines) + 2]],
        "chara_base": {"base_no": f"keeper_{keeper}_stand_a", "face_type": "no"},
        "voice_cd": greeting,
        "voice_sheet": VOICES,
        "voice_text": lines[0][1],
        # The server's own: the touch bonus that clearing the stage brings.
        "clear_bonus_cd": f"{event}_{code}_{number}",
    }


def _presents(build, *items):
    return [{"type": "item", "present_cd": add_item_present(build, item, count), "item_cd": item}
            for item, count in items]


def story(event, keeper=None):
    """The code of a story that the event's bonuses give: a keeper's, or that of every route."""
    return f"{event}_{keeper}_bonus" if keeper else f"{event}_bonus"


def _bonus(build, code, group, title, order, items, route="", description="", early_days=0,
           stories=()):
    bonus = {"bonus_cd": code, "bonus_group_type": group, "title": title, "order_no": order,
             "description": description or title, "touch_route_cd": route,
             "present_list": _presents(build, *items),
             "special_story_list": [{"special_story_cd": code} for code in stories]}
    for code in stories:
        build.require("data", f"stories/tickets/{code}_1.json")  # Its first ticket.
    if early_days:
        bonus["early_seconds"] = early_days * 86400  # The server's own: how long it can be earned.
    return {code: bonus}  # Each bonus comes in a wrapper of one member.


def master(build, event):
    """What the touch game adds to the event's record of "collect/mst"."""
    voices = {}
    routes, bonuses = [], [
        _bonus(build, f"{event}_early_silver", "early_silver", "早鳥獎勵・銀", 1, [("gem", 10)],
               description="活動開始後的第一天內觸碰，就能獲得。", early_days=1),
        _bonus(build, f"{event}_early_gold", "early_gold", "早鳥獎勵・金", 2, [("gem", 20)],
               description="活動開始後的三天內完成一條路線，就能獲得。", early_days=3),
    ]
    for order, (code, keeper, route_name, stages) in enumerate(ROUTES):
        stage_list = [_stage(build, event, code, keeper, n, stage, voices)
                      for n, stage in enumerate(stages, start=1)]
        routes.append({"route_cd": code, "route_name": route_name, "chara_cd": str(keeper),
                       "base_no": f"keeper_{keeper}_stand_a", "face_type": "smile",
                       "stage_list": stage_list})
        for n, stage in enumerate(stages, start=1):
            bonuses.append(_bonus(build, f"{event}_{code}_{n}", "collection", f"「{stage[0]}」的謝禮",
                                  10 + n, [STAGE_REWARDS[n - 1]], code,
                                  f"在{route_name}完成「{stage[0]}」，就能獲得。"))
        bonuses.append(_bonus(build, f"{event}_{code}_clear", "touch_chara_clear",
                              f"{route_name}・完成", 20 + order, [("gift", 1), ("charm", 2)], code,
                              f"完成{route_name}的所有關卡，就能獲得。",
                              stories=[story(event, keeper)]))
    bonuses.append(_bonus(build, f"{event}_all_clear", "touch_all_chara_clear", "全路線完成", 30,
                          [("watch", 1), ("gem", 100)],
                          description="完成每一位守時人的路線，就能獲得。", stories=[story(event)]))
    add_voices(build, VOICES, voices)
    collection = [
        {"collect_bonus_cd": f"{event}_collect_{count}", "collect_item_count": count,
         "present_list": _presents(build, *items)}
        for count, items in ((6, [("gold", 500)]), (20, [("ticket", 3)]), (60, [("gem", 50)]))
    ]
    collection.append({"collect_bonus_cd": f"{event}_collect_more", "over_flow_flg": 1,
                       "present_list": _presents(build, ("drink", 1))})
    return {
        "use_unit_count": ITEMS_PER_TOUCH,
        "collect_item_overflow_count": 60,
        "collect_item_coefficient": 20,
        "route_list": routes,
        "bonus_list": {
            "collection_bonus": collection,
            "bonus": bonuses,
            "ranking_bonus": [
                {"title": "第1名", "from": 1, "to": 1, "present_list": _presents(build, ("gem", 300))},
                {"title": "第2～10名", "from": 2, "to": 10, "present_list": _presents(build, ("gem", 150))},
                {"title": "第11～100名", "from": 11, "to": 100,
                 "present_list": _presents(build, ("gem", 50))},
            ],
        },
    }


def _item_icon(size):
    body = glow(size / 2, size / 2, size / 2, "#fff0c8", 0.7) + place(props.blossom("#d0304c"), size / 2, size / 2, size / 150)
    return document(size, size, body)


def _item_plate():
    body = (
        circle(80, 80, 74, linear("#9c2a48", "#5c1430"), GOLD_FLAT, 4)
        + place(ornaments.halo(), 80, 80, 0.55)
        + place(props.rose(), 80, 88, 0.78)
        + sparkle(120, 38, 8, "#fffdf0")
    )
    return document(160, 160, body)


def _book_badge(x, y):
    """The open book of a story, on a gilt disc in a corner of its picture."""
    return (circle(x, y, 34, linear("#9c2a48", "#5c1430"), GOLD_FLAT, 3)
            + place(props.book(), x, y + 2, 0.2))


def _story_thumbnail(stills, keepers):
    """A bonus story's picture: its still about his face, or for both routes both faces side by
    side in the garden's wine, with the book of a story in its corner."""
    size = 200
    if len(keepers) == 1:
        scene = illustrations.STILLS[stills[keepers[0]]]
        reach = 185 * scene.scale
        x, y = scene.eyes_at
        scale = size / (reach * 2)
        body = place(illustrations.paint(scene), -(x - reach) * scale, -(y - reach * 0.88) * scale,
                     scale)
    else:
        halves = [place(figure(keeper, "smile"), 50 + 100 * index, 86, 0.3)
                  for index, keeper in enumerate(keepers)]
        body = (rect(0, 0, size, size, linear("#b04060", "#5c1430"))
                + place(ornaments.halo("#ffd0dc"), 100, 80, 0.7) + "".join(halves)
                + place(props.rose(), 100, 176, 0.4))
    frame = rect(3, 3, size - 6, size - 6, None, GOLD_FLAT, 3)
    return document(size, size, body + frame + _book_badge(size - 40, size - 40))


def add_pictures(build, event):
    package = build.package("PackageTextureCollectevent")
    package.picture(f"{event}/common/collect_item_icon.png", _item_icon(64))
    package.picture(f"{event}/common/collect_item.png", _item_plate())
    # Pictured by the keeper of each bonus story: his own, and every route's.
    keepers = [keeper for _, keeper, _, _ in ROUTES]
    for keeper in keepers:
        package.picture(f"{event}/common/bonus_thumbnail_story/{keeper}.png",
                        _story_thumbnail(STORY_STILLS, [keeper]))
    package.picture(f"{event}/common/bonus_thumbnail_story/{EVERY_ROUTE}.png",
                    _story_thumbnail(STORY_STILLS, keepers))
