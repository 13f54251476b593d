"""Files a library as masters, tickets, voices and the rules by which the server leads a reader."""

from tools.content.audio.sheets import add_voice_lines, add_voices

from . import words
from .library import TICKETS_PER_CHAPTER
from .scenes import references
from .stage import MURMURS_PER_KEEPER, VOICE_SHEET, murmur_cue

COST = {"ticket": {"count": 1, "point": 30}, "key": {"count": 1, "point": 100}}


def publish(build, library, troupe):
    library.check()
    for action in ("story/list", "story/special", "letter/mst", "still/mst"):
        build.master(action, [])
    build.master("mission/mst", {"route": [], "letterannouncement": [], "parameter": [], "avatar": []})

    rules = {}
    for chapter in library.chapters:
        rules |= _add_tickets(build, library, chapter)
        if chapter.kind == "chapter":
            _add_chapter(build, library, chapter)
        elif chapter.kind in ("pov", "premium"):
            _add_special(build, library, chapter)
        elif chapter.kind == "saved":
            _add_saved(build, chapter)
        elif chapter.kind == "prologue":
            _add_prologue(build, chapter)
        elif chapter.kind in ("epilogue", "secret", "bonus"):
            _add_event_story(build, chapter)
    build.data.json("stories/rules.json", rules)
    build.data.json("events/stories.json", _event_routes(library))
    _add_voices(build, library, troupe)


def _route_mission(chapter):
    return f"{chapter.keeper}_route"


def _letter_code(chapter):
    return f"letter_{chapter.code}" if chapter.letter else ""


def _presents(build, section, key):
    codes = section.settings.get(key, "").split()
    for code in codes:
        build.require("present", code)
    return codes


def _add_tickets(build, library, chapter):
    rules = {}
    for number, ticket in enumerate(chapter.tickets, 1):
        rule = {
            "kind": chapter.kind,
            "chara_cd": chapter.keeper,
            "chapter_cd": chapter.code,
            "chapter_no": chapter.number,
            "ticket_no": number,
            "last_ticket_no": len(chapter.tickets),
            "title": ticket.section.title,
            "choice": ticket.choice,
            "still_cd": _add_still(build, chapter, ticket.section),
        }
        if "mission" in ticket.section.settings and chapter.kind == "chapter":
            rule["mission_cd"] = _add_mission(build, chapter, ticket)
        if number < len(chapter.tickets):
            rule["next"] = chapter.tickets[number].code
        elif chapter.kind == "chapter":
            rule |= _chapter_end(build, library, chapter)
        rules[ticket.code] = rule
        _add_scenes(build, ticket, rule)
    return rules


def _add_scenes(build, ticket, rule):
    for scene in ticket.scenes:
        for kind, name in references(scene):
            build.require(kind, name)
    served = {
        "ticket_cd": ticket.code,
        "story_chapter_cd": rule["chapter_cd"],
        "next_ticket_cd": rule.get("next", ""),
        "mission_flg": int("routes" in rule),
        "scenes": ticket.scenes,
    }
    build.data.json(f"stories/tickets/{ticket.code}.json", served)


def _mission_code(ticket):
    return f"{ticket.code}_mission"


def _ticket_mission(chapter):
    """The kind and the code of the mission that stands between two of the chapter's tickets."""
    for ticket in chapter.tickets:
        if "mission" in ticket.section.settings:
            return ticket.section.settings["mission"].split()[0], _mission_code(ticket)
    return "", ""


def _add_mission(build, chapter, ticket):
    """`+ mission: parameter POINTS` or `+ mission: avatar PREMIUM_ITEM NORMAL_ITEM`, both with
    `+ mission message:` and perhaps `+ mission presents:`."""
    section = ticket.section
    kind, *terms = section.settings["mission"].split()
    code = _mission_code(ticket)
    row = {
        "mission_cd": code,
        "start": 0,
        "end": 0,
        "complete_message": section.need("mission message"),
        "presents": _presents(build, section, "mission presents"),
    }
    if kind == "parameter" and len(terms) == 1 and terms[0].isdigit():
        row["conditions"] = {"parameter": int(terms[0]), "present_item_cd": ""}
    elif kind == "avatar" and len(terms) == 2:
        for item in terms:
            build.require("avatar", item)
        row["conditions"] = {"premiere_item_cd": terms[0], "normal_item_cd": terms[1]}
        side = chapter.side_story
        if not side or side.kind != "premium":
            raise section.heading.fault("an avatar mission needs its chapter's premium story")
        row["premium_ticket_cd"] = side.tickets[0].code
    else:
        raise section.heading.fault("a mission is 'parameter POINTS' or 'avatar PREMIUM NORMAL'")
    build.master("mission/mst", {kind: [row]})
    return code


def _chapter_end(build, library, chapter):
    section, following = chapter.section, library.following(chapter)
    rule = {"gifts": _presents(build, section, "gifts")}
    if len(following) > 1:
        rule["routes"] = {other.route: other.tickets[0].code for other in following}
    elif following:
        rule["next"] = following[0].tickets[0].code
        rule["notice"] = following[0].section.need("preview")
    elif chapter.route:
        (rule["ending"],) = _presents(build, section, "ending")
        section.need("both")
        (rule["both_endings"],) = _presents(build, section, "both")
        rule["appeal"] = f"{chapter.keeper}_{'b' if chapter.route == 'a' else 'a'}"
        build.require("PackageTextureMission", f"route/clear/{rule['appeal']}.png")
    else:
        rule["notice"] = section.need("sequel")
    return rule


def _add_still(build, chapter, section):
    code = section.settings.get("still", "")
    if code:
        build.require("NotPackageTextureStill", f"{code}.jpg")
        build.require("PackageTextureStill", f"thumbnail/{code}.png")
        row = {
            "still_cd": code,
            "chara_cd": chapter.keeper,
            "still_name": section.need("still name"),
            "description": section.need("still text"),
            "still_image_1": f"{code}.jpg",
            "get_situation": f"閱讀「{chapter.section.title}」",
        }
        build.master("still/mst", [row])
    return code


def _add_chapter(build, library, chapter):
    section, side = chapter.section, chapter.side_story
    voice = f"{chapter.code}_preview"
    add_voice_lines(build, VOICE_SHEET, {voice: (chapter.keeper, section.need("voice"))})
    row = {
        "story_num": chapter.number,
        "main_chapter_cd": chapter.code,
        "chara_cd": chapter.keeper,
        "title": section.title,
        "preview": section.need("preview"),
        "route_type": chapter.route,
        "voice": {"sheet": VOICE_SHEET, "voice_cd": voice},
        "mission": _add_route_choice(build, chapter, library.following(chapter)),
        "letter": _add_letter(build, chapter),
        "need": COST,
        "pov": {
            "visible": int(bool(side) and side.kind == "pov"),
            "need_count": 0,
            "open_ticket_num": TICKETS_PER_CHAPTER,
        },
        "sub": {
            "chapter_cd": side.code if side else "",
            "ticket_cd": side.tickets[0].code if side else "",
        },
    }
    if side and side.kind == "premium" and row["mission"]["type"] != "avatar":
        raise side.section.heading.fault(
            "a premium story belongs to the chapter before the routes or to an avatar mission")
    build.master("story/list", [row])


def _add_route_choice(build, chapter, following):
    if len(following) < 2:
        # The chapter list finds the premium story of an avatar mission by the mission's code.
        kind, code = _ticket_mission(chapter)
        return {"visible": 0, "type": kind, "mission_cd": code}
    code = _route_mission(chapter)
    needs = {f"{other.route}_parameter": int(other.section.need("love")) for other in following}
    build.master("mission/mst", {"route": [{"mission_cd": code, "conditions": needs}]})
    # A chapter's row offers its premium story only for a cleared mission of the avatar kind.
    has_premium = chapter.side_story and chapter.side_story.kind == "premium"
    return {"visible": 1, "type": "avatar" if has_premium else "route", "mission_cd": code}


def _add_letter(build, chapter):
    if not chapter.letter:
        return {"visible": 0, "need_param": 0}
    code, love = _letter_code(chapter), int(chapter.letter.need("love"))
    row = {
        "cd": code,
        "chara_cd": chapter.keeper,
        "title": chapter.letter.title,
        "text": "\n\n".join(line.text for line in chapter.letter.lines),
        "get_situation": f"讀完「{chapter.section.title}」時，好感度合計達 {love}",
    }
    build.master("letter/mst", [row])
    # The mission that announces a letter goes by the letter's own code.
    mission = {"mission_cd": code, "conditions": {"letter_cd": code, "parameter": love}}
    build.master("mission/mst", {"letterannouncement": [mission]})
    return {"visible": 1, "need_param": love, "letter_cd": code}


def _unlocked_by(library, story):
    """How a premium story is earned: by the route choice, or by its chapter's avatar mission."""
    owner = next((chapter for chapter in library.chapters if chapter.side_story is story), None)
    if owner and _ticket_mission(owner)[0] == "avatar":
        return "穿著高級服裝達成換裝任務"
    return "做出路線選擇"


def _add_special(build, library, story):
    section, is_pov = story.section, story.kind == "pov"
    row = {
        "special_story_cd": story.code,
        "chapter_cd": story.code,
        "ticket_cd": story.tickets[0].code,
        "chara_cd": story.keeper,
        "present_cd": "".join(_presents(build, section, "present")),
        "type": "his" if is_pov else "prm",
        "title": section.title,
        "get_situation": f"讀完第 {story.number} 章後解鎖" if is_pov else _unlocked_by(library, story),
        "route": "0",
        "started_at": 0,
        "ended_at": 0,
    }
    if is_pov:
        cue, text = f"{story.code}_offer", section.need("voice")
        add_voices(build, VOICE_SHEET, {cue: story.keeper})
        row["voice"] = {"visible": 1, "sheet": VOICE_SHEET, "voice_cd": cue, "voice_text": text}
        build.require("PackageTextureStorySpecial", f"his/{story.code}.png")
    build.master("story/special", [row])


def _special_row(story, kind, title, get_situation):
    return {
        "special_story_cd": story.code,
        "chapter_cd": story.code,
        "ticket_cd": story.tickets[0].code,
        "chara_cd": story.keeper,
        "present_cd": "",
        "type": kind,
        "title": title,
        "get_situation": get_situation,
        "route": "0",
        "started_at": 0,
        "ended_at": 0,
    }


def _add_saved(build, story):
    section = story.section
    row = _special_row(story, section.need("type"), section.title, section.need("get"))
    build.master("story/special", [row])


# An event ticket's mission: the love mission stands after its ticket, the route mission before
# the endings.
EVENT_MISSIONS = {"love": "119", "route": "117"}


def _event_missions(chapter):
    missions = []
    for number, ticket in enumerate(chapter.tickets, 1):
        kind = ticket.section.settings.get("mission")
        if kind is None:
            continue
        if kind not in EVENT_MISSIONS:
            raise ticket.section.heading.fault("an event's mission is 'love' or 'route'")
        missions.append({
            "mission_type": EVENT_MISSIONS[kind],
            "mission_cd": f"{chapter.event}_{chapter.keeper}_{kind}",
            "order_no": number,
        })
    return missions


def _event_routes(library):
    """The chapters of every event's routes, by event, for the event's master."""
    events = {}
    for chapter in library.chapters:
        if chapter.kind != "episode":
            continue
        route = f"{chapter.event}_{chapter.keeper}"
        stories = events.setdefault(chapter.event, {})
        story = stories.setdefault(route, {
            "event_chara_cd": route, "event_route_cd": route, "chapter_list": []})
        story["chapter_list"].append({
            "story_num": chapter.number,
            "chara_cd": chapter.keeper,
            "title": chapter.section.title,
            "preview": chapter.section.need("preview"),
            "route_type": chapter.route,
            "mission": _event_missions(chapter),
            "chapter_cd": chapter.code,
            "ticket_list": [ticket.code for ticket in chapter.tickets],
        })
    return {event: list(stories.values()) for event, stories in events.items()}


def _add_event_story(build, story):
    """An epilogue, a secret ending's story or a bonus's, kept in the collection once it is the
    player's."""
    get = {"epilogue": "購買後日談", "secret": "達成秘密結局"}.get(story.kind)
    get = get or story.section.need("get")
    row = _special_row(story, "evt", story.section.title, get)
    if story.kind == "epilogue":
        # The shop's page voice: a murmur of her keeper.
        row["voice"] = {"sheet": VOICE_SHEET, "voice_cd": murmur_cue(story.keeper, 0)}
    build.master("story/special", [row])


def _add_prologue(build, prologue):
    """Its first ticket is kept, to be read again."""
    title = prologue.tickets[0].section.title
    build.master("story/special", [_special_row(prologue, "prl", title, "讀完序章")])


def _add_voices(build, library, troupe):
    for code in troupe.codes.values():
        murmurs = {murmur_cue(code, take): code for take in range(MURMURS_PER_KEEPER)}
        add_voices(build, VOICE_SHEET, murmurs)
    for keeper, section in library.voices:
        section.allow(*words.SITUATIONS)
        lines = {
            f"{keeper}{words.SITUATIONS[situation]}": (keeper, text)
            for situation, text in section.settings.items()
        }
        add_voice_lines(build, VOICE_SHEET, lines)
