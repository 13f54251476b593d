"""Two sample events. The server runs them only under "server switch events"."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.svg import backlit, defocus, document, linear, place, rect, sparkle, text
from content.home.banners import draw_banner, headline

STARS = "star_night"
ROSES = "rose_garden"
STARS_TITLE = "流星夜的約定"
ROSES_TITLE = "玫瑰園的午後"
NIGHT = "#161c48"
WINE = "#5c1430"
STARTS, ENDS = "${today-3d}", "${today+9d23h59m}"
FEVER_STARTS, FEVER_ENDS = "${today}", "${today+1d22h}"

SCENARIO_EVENT = {
    "event_cd": STARS,
    "title": STARS_TITLE,
    "event_type": "normal",
    "started_at": STARTS,
    "ended_at": ENDS,
    "combinedsale_cd": f"{STARS}_set",
    "fever_list": [
        {
            "event_fever_cd": f"{STARS}_1",
            "fever_grant_gold": 2,
            "fever_grant_parameter": 2,
            "fever_text": "修鐘課獲得的金幣與活動點數變為 2 倍！",
            "fever_started_at": FEVER_STARTS,
            "fever_ended_at": FEVER_ENDS,
        }
    ],
}

COLLECT_EVENT = {
    "event_cd": ROSES,
    "title": ROSES_TITLE,
    "event_type": "touch",
    "started_at": STARTS,
    "ended_at": ENDS,
    "item_cd": "rose",
    "collect_item_name": "不凋的玫瑰",
    "unit": "朵",
    "combinedsale_cd": f"{ROSES}_set",
    "get_collect_item_conf": {"login": 5, "story": 3, "mission": 10, "minigame": 1, "gain_card": 2},
    # Cards of the garden's keeper, and Soren's first: each in the deck earns more in a lesson.
    "gain_card_list": [{"card_cd": "1001"}, {"card_cd": "1011"}, {"card_cd": "1201"}],
    "fever_list": [
        {
            "fever_cd": f"{ROSES}_1",
            "type": "both",
            "fever_text": "故事與修鐘課獲得的玫瑰變為 2 倍！",
            "coefficient_story": 2,
            "coefficient_minigame": 2,
            "started_at": FEVER_STARTS,
            "ended_at": FEVER_ENDS,
        }
    ],
}

# {0} is the item's name and {1} the count.
TEXTS = {
    "gains": {
        "login": "每日登入：{0} ×{1}",
        "story": "閱讀故事：{0} ×{1}",
        "minigame": "修鐘課：{0} ×{1}",
        "gain_card": "活動卡片加成：{0} ×{1}",
    },
    "appeals": {
        "story": "每讀完一節故事，就能獲得{0} ×{1}！",
        "mission": "完成任務，就能獲得{0} ×{1}！",
        "minigame": "每上一堂修鐘課，就能獲得{0} ×{1}！",
    },
}


def _draw_fever(title, keeper, background, ink, decoration):
    veil = linear((0, ink, 0.9), (0.5, ink, 0.65), (1, ink, 0), to=(1, 0))
    body = (
        defocus(place(scenery(background), -5, -300, 0.8), 1.5)
        + rect(0, 0, 590, 300, veil)
        + place(ornaments.halo(), 462, 112, 1.4)
        + backlit(place(figure(keeper, "smile"), 466, 104, 0.6, 3), "#fff0c8", "#fff4ec")
        + decoration
        + text(176, 66, title, 30, "#fffaf0", 4)
        + headline(176, 150, "狂熱時段", 64, ink)
        + headline(208, 242, "獎勵 ×2", 44, ink)
    )
    return document(590, 300, body)


def _add_fever_pictures(build):
    star = sparkle(72, 226, 36) + sparkle(40, 196, 12) + sparkle(340, 44, 14)
    rose = place(props.blossom("#e0405c"), 70, 226, 0.66)
    pictures = (
        ("Scenarioevent", STARS, _draw_fever(STARS_TITLE, 1, "rooftop_night", NIGHT, star)),
        ("Collectevent", ROSES, _draw_fever(ROSES_TITLE, 10, "garden", WINE, rose)),
    )
    for kind, code, picture in pictures:
        build.package(f"PackageTexture{kind}").picture(f"{code}/common/fever_appiel.png", picture)


def _add_banner(build, code, picture, action, **fields):
    build.package("PackageTextureBanner").picture(f"banner/{code}_0.png", picture)
    scene = {"name": action, "params": {"code": code}}
    return {"banner_cd": code, "end": ENDS, "scene": scene, **fields}


def _add_banners(build):
    """Between them they show a date, a countdown and a text."""
    return [
        _add_banner(
            build,
            STARS,
            draw_banner(STARS_TITLE, "期間限定故事活動", 1, "rooftop_night", NIGHT),
            "scenarioevent_mypage",
            description="在流星落下之前，\n把心願說給他聽。",
            banner_type="event",
            order=-3,
            start=STARTS,
            important_flg=1,
        ),
        _add_banner(
            build,
            ROSES,
            draw_banner(ROSES_TITLE, "收集玫瑰，贏得獎勵", 10, "garden", WINE),
            "collectevent_mypage",
            description="收集不凋的玫瑰，\n送給心儀的守時人。",
            banner_type="event",
            order=-2,
        ),
        _add_banner(
            build,
            "masquerade",
            draw_banner("假面舞會", "期間限定轉蛋", 11, "ballroom", "#38184c"),
            "gacha",
            description="盛裝的守時人，\n正等著與妳共舞。",
            banner_type="gacha",
            order=-1,
            text="活動期間限定",
        ),
    ]


def recipe(build):
    build.require("PackageTextureItem", f"thumbnail/{COLLECT_EVENT['item_cd']}.png")
    _add_fever_pictures(build)
    build.data.json("events/scenario.json", {"event_list": [SCENARIO_EVENT]})
    build.data.json("events/collect.json", {"event_list": [COLLECT_EVENT]})
    build.data.json("events/banners.json", {"event_top": _add_banners(build)})
    build.data.json("events/texts.json", TEXTS)
