"""The sample events, which run for every player from the day the data folder was made: a scenario
event, a second one with a vote, a collect event and an elect event, of the collect kind."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.svg import backlit, defocus, document, linear, place, rect, sparkle, text
from content.friends.recipe import players as friend_players
from content.goods.catalogue import add_item_present
from content.home.banners import draw_banner, headline

from . import collect_package, harbour_vote, keeper_election, scenario, star_night, touch_game
from .package import Look, add_package

STARS = star_night.CODE
ROSES = "rose_garden"
STARS_TITLE = star_night.TITLE
ROSES_TITLE = "玫瑰園的午後"
NIGHT = "#161c48"
WINE = "#5c1430"
STARTS, ENDS = star_night.STARTS, star_night.ENDS
FEVER_STARTS, FEVER_ENDS = star_night.FEVER_STARTS, star_night.FEVER_ENDS

# The music of the collect event's screens, by built-in cue; the touch game's stages have their own.
COLLECT_BGM = {
    "EventCollectEventMypageScene:Default": "1004",
    "EventCollectEventChangePartnerScene:Default": "1004",
    "EventCollectEventCollectItemHistoryScene:Default": "1003",
    "EventCollectEventBonusListScene:Default": "1008",
    "EventCollectEventRankingScene:Default": "1008",
    "EventCollectEventHelpScene:Default": "1003",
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
    "prologue_ticket_cd": f"{ROSES}_prologue_1",
    "bgm_list": [{"scene": scene, "sound_cd": cue, "sheet": "BUILDIN_BGM", "restart_flg": 0}
                 for scene, cue in COLLECT_BGM.items()],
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
        "login": "每日登入：{0} × {1:#,0}",
        "story": "閱讀故事：{0} × {1:#,0}",
        "minigame": "修鐘課：{0} × {1:#,0}",
        "gain_card": "活動卡片加成：{0} × {1:#,0}",
    },
    "appeals": {
        "story": "每讀完一節故事，就能獲得{0} × {1:#,0}！",
        "mission": "完成任務，就能獲得{0} × {1:#,0}！",
        "minigame": "每上一堂修鐘課，就能獲得{0} × {1:#,0}！",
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
        + headline(208, 242, "獎勵 × 2", 44, ink)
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


def _add_banner(build, code, picture, action, event=None, **fields):
    """Shown while the event `event`, by default the one of the code, runs."""
    build.package("PackageTextureBanner").picture(f"banner/{code}_0.png", picture)
    scene = {"name": action, "params": {"code": code}}
    return {"banner_cd": code, "event_cd": event or code, "end": ENDS, "scene": scene} | fields


def _add_banners(build):
    """Between them they show a date, a countdown and a text. Each running event stands on the
    home's carousel too, right after the main story, so that a newcomer finds it."""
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
            home_flg=1,
            home_order=1,
        ),
        # The event's lesson, for those who have entered it.
        {
            **_add_banner(
                build,
                f"{STARS}_minigame",
                draw_banner("流星夜修鐘課", "和活動好友一起累積心動值", 12, "workshop_night", NIGHT),
                "scenarioevent_minigame",
                event=STARS,
                description="邀請活動好友助陣，\n五個優秀就能赴秘密約會。",
                banner_type="event",
                order=-3,
                start=STARTS,
            ),
            "scene": {"name": "scenarioevent_minigame", "params": {"code": STARS}},
        },
        _add_banner(
            build,
            ROSES,
            draw_banner(ROSES_TITLE, "收集玫瑰，贏得獎勵", 10, "garden", WINE),
            "collectevent_mypage",
            description="收集不凋的玫瑰，\n送給心儀的守時人。",
            banner_type="event",
            order=-2,
            home_flg=1,
            home_order=1,
        ),
        _add_banner(
            build,
            harbour_vote.CODE,
            draw_banner(harbour_vote.TITLE, "用心動值為守時人投票", 5, "harbour", "#123c4c"),
            "scenarioevent_mypage",
            description="港都最心動的守時人，\n由妳的一票決定。",
            banner_type="event",
            order=-1,
            start=harbour_vote.STARTS,
            end=harbour_vote.ENDS,
            home_flg=1,
            home_order=1,
        ),
        _add_banner(
            build,
            keeper_election.CODE,
            draw_banner(keeper_election.TITLE, "用選票為守時人應援", 12, "harbour", "#2a2050"),
            "electevent_mypage",
            description="十二位守時人，\n誰會拿下第一？",
            banner_type="event",
            order=1,
            start=keeper_election.STARTS,
            end=keeper_election.ENDS,
            home_flg=1,
            home_order=1,
        ),
        _add_banner(
            build,
            "masquerade",
            draw_banner("假面舞會", "期間限定轉蛋", 11, "ballroom", "#38184c"),
            "gacha",
            event=STARS,
            description="盛裝的守時人，\n正等著與妳共舞。",
            banner_type="gacha",
            order=0,
            text="活動期間限定",
        ),
    ]


def banner_pictures(event):
    """The pictures of a scenario event's own banners: title, caption and keeper. A banner that
    counts down shows its time left where a caption would stand, so it has none."""
    return {
        "bonus": ("活動獎勵", "結局與排名的獎勵一覽", event.ROUTES[0].keeper),
        "fever": ("狂熱時段", "", event.ROUTES[-1].keeper),
        ROSES: (ROSES_TITLE, "", 10),
    }


def _add_event_banners(build):
    """The banners inside each scenario event: its bonuses, its fever and the collect event."""
    banners = {}
    for event in (star_night, harbour_vote):
        own = {"code": event.CODE}
        rows = [
            ("bonus", "scenarioevent_bonuslist", own, "活動獎勵一覽", 0),
            ("fever", "scenarioevent_minigame", own, "狂熱時段", event.FEVER_ENDS),
            (ROSES, "collectevent_mypage", {"code": ROSES}, ROSES_TITLE, ENDS),
        ]
        banners[event.CODE] = [
            {
                "event_banner_cd": name,
                "title": title,
                "order": order,
                "start": event.STARTS,
                "end": end,
                "get_flg": 0,
                "is_limit_flg": int(end != 0),
                "important_flg": int(name == "fever"),
                "banner_type": "event",
                "scene": {"name": action, "params": params},
            }
            for order, (name, action, params, title, end) in enumerate(rows, 1)
        ]
    return banners


def _collect_banners(build):
    """The banners of the collect event's page: its bonuses, its fever and its ranking."""
    rows = [
        ("bonus", "collectevent_bonuslist", "收集獎勵一覽", "每獻上一定數量就有謝禮", 0, 0),
        ("fever", "collectevent_help", "狂熱時段", "", FEVER_ENDS, 1),
        ("ranking", "collectevent_ranking", "玫瑰排行榜", "排名獎勵在活動結束後發放", 0, 2),
    ]
    routes = touch_game.ROUTES
    return collect_package.add_banners(build, ROSES, STARTS, rows, lambda title, caption, keeper: (
        draw_banner(title, caption, routes[keeper % len(routes)][1], "garden", WINE)))


def _help_page(event):
    routes = "".join(f"<li>{route.title}（{'、'.join(route.endings.values())}）</li>"
                     for route in event.ROUTES)
    vote = ("<h2>投票</h2><p>心動值也是選票。投出的票不會減少心動值，但每一點只能投一次。</p>"
            if hasattr(event, "VOTE_KEEPERS") else "")
    early = scenario.EARLY_CLEAR_HOURS
    return f"""<!DOCTYPE html>
<html lang="zh-Hant">
<head>
<meta charset="utf-8">
<title>{event.TITLE}</title>
<link rel="stylesheet" href="../../../../common/site.css">
<script src="../../../../common/site.js"></script>
</head>
<body>
<h1>{event.TITLE}</h1>
<h2>遊玩方式</h2>
<p>在活動首頁參加後，選擇一位守時人作為活動夥伴，閱讀他的專屬路線。</p>
<p>第一章至第三章是共通的故事；第三章的最後，依心動值選擇結局。</p>
<h2>路線與結局</h2>
<ul>{routes}</ul>
<p class="note">兩種結局都達成後，部分路線會開啟秘密結局。</p>
<h2>心動值</h2>
<p>修鐘課與心動道具可以提升心動值。途中的心動任務需要一定的心動值才能繼續。</p>
{vote}
<h2>獎勵</h2>
<p>第一次選擇路線、每天第一次來到活動頁面、心動值達到目標與達成結局時，都能獲得獎勵。選好路線後 {early} 小時內達成任一結局，還有早期結局達成獎勵。獎勵會送至禮物箱。</p>
</body>
</html>
"""


def _collect_ranking():
    """What the sample's players have offered in the touch game: two roses a touch, spread so that
    some share a place."""
    return [
        {"nickname": row["nickname"], "friend_search_code": row["friend_search_code"],
         "total_collect_count": touch_game.ITEMS_PER_TOUCH * ((index * 37) % 97 * 15 + 6)}
        for index, row in enumerate(friend_players())
    ]


def _collect_help_page():
    routes = "".join(f"<li>{name}（{len(stages)} 個關卡）</li>"
                     for _, _, name, stages in touch_game.ROUTES)
    return f"""<!DOCTYPE html>
<html lang="zh-Hant">
<head>
<meta charset="utf-8">
<title>{ROSES_TITLE}</title>
<link rel="stylesheet" href="../../../../common/site.css">
<script src="../../../../common/site.js"></script>
</head>
<body>
<h1>{ROSES_TITLE}</h1>
<h2>收集玫瑰</h2>
<p>每天第一次登入、讀完故事、上修鐘課與完成任務，都能獲得不凋的玫瑰。狂熱時段中獲得的玫瑰會加倍。</p>
<h2>觸碰遊戲</h2>
<p>選一位守時人作為夥伴，在他的關卡中觸碰閃耀的標記。每觸碰一次，獻上 {touch_game.ITEMS_PER_TOUCH} 朵玫瑰。</p>
<ul>{routes}</ul>
<p class="note">玫瑰足夠時，可以一次觸碰到關卡的最後。</p>
<h2>獎勵</h2>
<p>累計觸碰的次數、完成關卡與完成路線，都能獲得獎勵。獻上的玫瑰越多，排行榜上的名次越高。獎勵會送至禮物箱。</p>
</body>
</html>
"""


def recipe(build):
    build.require("PackageTextureItem", f"thumbnail/{COLLECT_EVENT['item_cd']}.png")
    _add_fever_pictures(build)
    events = [
        scenario.master_record(build, star_night),
        scenario.master_record(build, harbour_vote, vote=True),
    ]
    build.data.json("events/scenario.json", {"event_list": events})
    build.data.json("events/scenario_banners.json", _add_event_banners(build))
    build.data.json("events/collect_banners.json", {
        ROSES: _collect_banners(build),
        keeper_election.CODE: keeper_election.banners(build),
    })
    looks = {
        star_night: Look(NIGHT, "#9fb8ff", "rooftop_night", "stars"),
        harbour_vote: Look("#123c4c", "#ffd98a", "harbour", "ballots"),
    }
    for event, look in looks.items():
        add_package(build, event, look, banner_pictures(event))
        build.site.file(f"event/scenario_event/{event.CODE}/help/index.html", _help_page(event))
    touch_game.add_pictures(build, ROSES)
    collect_package.add_package(build, ROSES, [(code, keeper, name)
                                               for code, keeper, name, _ in touch_game.ROUTES])
    build.site.file(f"event/collect_event/{ROSES}/help/index.html", _collect_help_page())
    build.require("data", f"stories/tickets/{COLLECT_EVENT['prologue_ticket_cd']}.json")
    for cue in COLLECT_BGM.values():
        build.require("cue", f"BUILDIN_BGM/{cue}")
    collect_event = {**COLLECT_EVENT, **touch_game.master(build, ROSES)}
    elect_event = keeper_election.master(build)
    keeper_election.add_package(build)
    build.data.json("events/collect.json", {"event_list": [collect_event, elect_event]})
    voters = {**keeper_election.voters(), **harbour_vote.voters()}
    build.data.json("events/vote_voters.json", voters)
    build.data.json("events/banners.json", {"event_top": _add_banners(build)})
    build.data.json("events/texts.json", TEXTS)
    build.data.json("events/collect_ranking.json", _collect_ranking())
