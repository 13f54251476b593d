"""Makes the master record of a scenario event from its module (star_night, harbour_vote)."""

from content.art.stage import image_name
from content.avatar import wardrobe
from content.avatar.recipe import _add_item as add_avatar_item
from content.avatar.recipe import _category_names as avatar_category_names
from content.avatar.recipe import _row as avatar_row
from content.goods.catalogue import add_item_present
from tools.content.audio.sheets import add_voice_lines

LOVE_MISSION_POINTS = 300
# What each ending of a route asks of the event parameter.
ROUTE_NEEDS = {"a": 500, "b": 800, "c": 1200}
EPILOGUE_PRICE = 100
# The bonus of each ending, by route type.
ENDING_BONUSES = {"a": "seb", "b": "peb", "c": "sceb"}
# An ending read within so many hours of the first route choice brings the early bonus.
EARLY_CLEAR_HOURS = 72


def love_mission(route):
    return f"{route.code}_love"


def route_mission(route):
    return f"{route.code}_route"


def epilogue(route):
    return f"{route.code}_epilogue"


def epilogue_shop_item(route):
    return f"{epilogue(route)}_shop"


def epilogue_avatar(event, route):
    """The avatar item that comes with a route's epilogue: empty, or the code of one that the
    event's module gives as (route code, category, number, name, colour)."""
    given = getattr(event, "EPILOGUE_AVATAR", None)
    return f"{given[1]}_{given[2]}" if given and given[0] == route.code else ""


def _add_epilogue_avatar(build, event):
    given = getattr(event, "EPILOGUE_AVATAR", None)
    if not given:
        return
    _, category, number, name, colour = given
    code = f"{category}_{number}"
    row = avatar_row(code, name, category, avatar_category_names(), 3)
    row["get_situation"] = f"購買「{event.TITLE}」的後日談時附贈"
    add_avatar_item(build, row, wardrobe.DRAWERS[category](colour, wardrobe.FESTIVAL),
                    wardrobe.FESTIVAL)


def _epilogue_shop_rows(build, event):
    """Each epilogue is sold once, for gems, while the event runs, with its avatar item if any."""
    _add_epilogue_avatar(build, event)
    for order, route in enumerate(event.ROUTES, 900):
        build.master("shop/item", [{
            "shop_item_cd": epilogue_shop_item(route),
            "shop_item_name": f"後日談「{route.title}」",
            "shop_item_description": f"「{route.title}」之後的小故事。",
            "shop_category_cd": "11",
            "shop_category_name": "",
            "item_cd": "",
            "special_story_cd": epilogue(route),
            "avatar_item_cd": epilogue_avatar(event, route),
            # Whose goods it is: an early end of the event takes it out of the shop.
            "event_cd": event.CODE,
            "item_count": 1,
            "item_target": "",
            "item_effect": 0,
            "point_price": EPILOGUE_PRICE,
            "gold_price": 0,
            "one_time_limit_count": 1,
            "order_no": order,
            "show_flg": 1,
            "start": event.STARTS,
            "end": event.ENDS,
            "display_start": event.STARTS,
            "display_end": event.ENDS,
            "immediate_use_flg": 0,
            "buy_limit": 1,
            "constraint_type": "total",
        }])


def _present(build, item, count):
    return {
        "present_cd": add_item_present(build, item, count),
        "type": "item",
        "item_cd": item,
        "card_cd": "",
        "avatar_item_cd": "",
    }


def _bonus(code, name, kind, detail, order, presents=(), letters=(), stories=(), **fields):
    return {
        "event_bonus_cd": code,
        "bonus_name": name,
        "bonus_type": kind,
        "detail_word": detail,
        "order_no": order,
        "event_chara_cd": "",
        "present_list": list(presents),
        "letter_list": [{"letter_cd": code} for code in letters],
        "special_story_list": [{"special_story_cd": code} for code in stories],
        "from": 0,
        "to": 0,
        "vote_chara_cd": "",
        **fields,
    }


def _letter_code(event, route):
    return f"letter_{route.code}"


def _add_letters(build, event):
    for route in event.ROUTES:
        title, paragraphs = event.LETTERS[route.keeper]
        row = {
            "cd": _letter_code(event, route),
            "chara_cd": str(route.keeper),
            "title": title,
            "text": "\n\n".join(paragraphs),
            "get_situation": f"在「{event.TITLE}」達成結局「{route.endings['a']}」",
        }
        build.master("letter/mst", [row])


def _ending_bonuses(build, event, route, order):
    rows = []
    for kind, name in route.endings.items():
        letters = [_letter_code(event, route)] if kind == "a" else []
        stories = [f"{route.code}_secret"] if kind == "c" else []
        presents = [_present(build, "gift", 1)] if kind == "b" else [_present(build, "gem", 30)]
        rows.append(
            _bonus(f"{route.code}_{ENDING_BONUSES[kind]}", f"結局「{name}」達成獎勵",
                   ENDING_BONUSES[kind], f"在{route.title}路線達成結局「{name}」時獲得。",
                   order + len(rows), presents, letters, stories, event_chara_cd=route.code)
        )
    return rows


def bonuses(build, event, has_ranking):
    code = event.CODE
    rows = [
        _bonus(f"{code}_feb", "初次參加獎勵", "feb", "第一次選擇路線時獲得。", 1,
               [_present(build, "gem", 50)]),
        _bonus(f"{code}_eb", "每日探訪獎勵", "eb", "每天第一次來到活動頁面時獲得。", 2,
               [_present(build, "ticket", 1)]),
        _bonus(f"{code}_p1k", "心動值 1,000 達成獎勵", "p1k", "心動值達到 1,000 時獲得。", 3,
               [_present(build, "drink", 2)]),
        _bonus(f"{code}_p3k", "心動值 3,000 達成獎勵", "p3k", "心動值達到 3,000 時獲得。", 4,
               [_present(build, "gacha_ticket", 1)]),
        _bonus(f"{code}_1eb", "首次結局達成獎勵", "1eb", "第一次達成任一結局時獲得。", 5,
               [_present(build, "moon_ticket", 1)]),
        # Counted from the first choice of a route; the server keeps the hours.
        _bonus(f"{code}_egb", "早期結局達成獎勵", "egb",
               f"選好路線後 {EARLY_CLEAR_HOURS} 小時內達成任一結局時獲得。", 6,
               [_present(build, "gem", 20)], limit_hours=EARLY_CLEAR_HOURS),
    ]
    for number, route in enumerate(event.ROUTES):
        rows += _ending_bonuses(build, event, route, 10 + 3 * number)
    rows.append(
        _bonus(f"{code}_aepi", "後日談全收集獎勵", "aepi", "集齊所有後日談時獲得。", 30,
               [_present(build, "gem", 100)])
    )
    if has_ranking:
        for order, (first, last, gems) in enumerate(((1, 100, 300), (101, 1000, 100)), 40):
            rows.append(
                _bonus(f"{code}_lrb_{first}", "心動值排名獎勵", "lrb",
                       "第%START%名至第%END%名可獲得。", order, [_present(build, "gem", gems)],
                       **{"from": first, "to": last})
            )
    return rows


def vote_bonuses(build, event):
    rows = []
    for order, keeper in enumerate(event.VOTE_KEEPERS, 50):
        rows.append(
            _bonus(f"{event.CODE}_vrb_{keeper}", "得票排名獎勵", "vrb",
                   "投給這位守時人的票數，第%START%名至第%END%名可獲得。", order,
                   [_present(build, "gem", 100)], vote_chara_cd=f"{event.CODE}_{keeper}",
                   **{"from": 1, "to": 100})
        )
    return rows


def characters(build, event):
    lines = {}
    rows = []
    for route in event.ROUTES:
        voices = []
        for timing, texts in route.voices.items():
            for number, words in enumerate(texts, 1):
                cue = f"{route.code}_{timing}_{number}"
                lines[cue] = (route.keeper, words)
                voices.append({"voice_cd": cue, "sheet": event.VOICE_SHEET,
                               "voice_timing": timing, "message_text": words})
        rows.append({
            "chara_cd": str(route.keeper),
            "event_chara_cd": route.code,
            "event_route_cd": route.code,
            "route_title": route.title,
            "preview": route.preview,
            "prologue_ticket_cd": f"{route.code}_prologue_1",
            "chara_order_no": route.order,
            "base_no": image_name(route.keeper),
            "face_type": "smile",
            "voice_list": voices,
        })
    add_voice_lines(build, event.VOICE_SHEET, lines)
    return rows


def _epilogues(event):
    return {
        "started_at": event.STARTS,
        "ended_at": f"{event.ENDS}",
        "chara_list": [
            {
                "epilog_item_cd": epilogue(route),
                "chara_cd": str(route.keeper),
                "event_chara_cd": route.code,
                "digest_ticket_cd": f"{epilogue(route)}_1",
                "digest_chapter_cd": epilogue(route),
                "present_item_cd": "",
                "avatar_item_cd": epilogue_avatar(event, route),
                "shop_item_cd": epilogue_shop_item(route),
                "point_price": EPILOGUE_PRICE,
                "special_story_cd": epilogue(route),
                "ticket_cd": f"{epilogue(route)}_1",
                "chapter_cd": epilogue(route),
                "digest_preview": route.preview,
                "preview": f"「{route.title}」之後的小故事。",
                "letter_cd": "",
                "still_cd": "",
                "started_at": event.STARTS,
                "ended_at": event.ENDS,
                "base_no": image_name(route.keeper),
                "face_type": "shy",
            }
            for route in event.ROUTES
        ],
    }


def _require_stories(build, event, whole):
    codes = [f"{event.CODE}_prologue_1"] + [f"{route.code}_prologue_1" for route in event.ROUTES]
    if whole:
        codes += [f"{epilogue(route)}_1" for route in event.ROUTES]
        codes += [f"{route.code}_secret_1" for route in event.ROUTES if "c" in route.endings]
    for code in codes:
        build.require("data", f"stories/tickets/{code}.json")


def master_record(build, event, kind="normal", vote=False):
    """`event` is a module such as star_night. An event with a vote has a shorter story: no
    missions and no epilogues."""
    _add_letters(build, event)
    _require_stories(build, event, not vote)
    if not vote:
        _epilogue_shop_rows(build, event)
    record = {
        "event_cd": event.CODE,
        "title": event.TITLE,
        "event_type": kind,
        "started_at": event.STARTS,
        "ended_at": event.ENDS,
        "combinedsale_cd": f"{event.CODE}_set",
        "minigame_reset_at": "05:00",
        "ranking_started_at": event.STARTS,
        "ranking_ended_at": event.ENDS,
        "epilog_flg": int(not vote),
        "vote_flg": int(vote),
        "event_prologue_ticket_cd": f"{event.CODE}_prologue_1",
        "event_chara": characters(build, event),
        "fever_list": [
            {
                "event_fever_cd": f"{event.CODE}_1",
                "fever_type": "minigame",
                "fever_grant_gold": 2,
                "fever_grant_parameter": 2,
                "chara_select_fever_time": 0,
                "order_no": 1,
                "fever_text": "修鐘課獲得的金幣與心動值變為 2 倍！",
                "fever_started_at": event.FEVER_STARTS,
                "fever_ended_at": event.FEVER_ENDS,
            }
        ],
        "bonus_list": bonuses(build, event, not vote) + (vote_bonuses(build, event) if vote else []),
        "event_epilog": {} if vote else _epilogues(event),
        "route_name_list": {route.code: route.title for route in event.ROUTES},
        "end_name_list": [
            {"event_chara_cd": route.code, "event_route_cd": route.code, "route_type": kind,
             "end_name": name}
            for route in event.ROUTES
            for kind, name in route.endings.items()
        ],
        "event_parameter_mission": [
            {"mission_cd": love_mission(route), "comp_terms": LOVE_MISSION_POINTS,
             "portrait_chara_cd": str(route.keeper)}
            for route in event.ROUTES
            if not vote
        ],
        "event_route_mission": [
            {"mission_cd": route_mission(route),
             **{f"route_{kind}_parameter": ROUTE_NEEDS[kind] if kind in route.endings else 0
                for kind in ROUTE_NEEDS}}
            for route in event.ROUTES
            if not vote
        ],
        "event_wording": event.WORDING,
        "bgm_list": [
            {"scene": scene, "sound_cd": cue, "sheet": "BUILDIN_BGM", "restart_flg": 0}
            for scene, cue in event.BGM.items()
        ],
    }
    for cue in event.BGM.values():
        build.require("cue", f"BUILDIN_BGM/{cue}")
    if vote:
        record["vote_chara_list"] = [
            {"vote_chara_cd": f"{event.CODE}_{keeper}", "chara_cd": str(keeper),
             "voice_cd": event.vote_cue(keeper), "voice_sheet": event.VOICE_SHEET,
             "message_text": words}
            for keeper, words in event.VOTE_KEEPERS.items()
        ]
        add_voice_lines(build, event.VOICE_SHEET,
                        {event.vote_cue(keeper): (keeper, words)
                         for keeper, words in event.VOTE_KEEPERS.items()})
    return record
