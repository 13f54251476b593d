"""The lesson mini-game: its cards, staging masters, rivals, voices and pictures."""

from content.art.illustrations import Scene
from content.art.keepers import KEEPERS
from content.art.profiles import PROFILES
from content.art.recipe import add_card
from content.art.figure import portrait
from content.goods.catalogue import Item, add_present
from content.home.lines import CARDS, SITUATIONS
from content.home.login_stamps import SHEET as HOME_SHEET
from tools.content.audio.sheets import add_voices

from . import art
from .lines import DATE, FRIENDS, LESSON, RIVALS

SHEET = "VOICE_MINIGAME"
TONIC = "stamina_tonic"
# The lesson cards: a second card of every keeper, at work on the clocks.
LESSON_ROOMS = ("workshop", "hall", "library", "workshop_night")
LESSON_MOODS = ("smile", "serious", "laugh", "wink")


def _first_card_lines(code):
    """The home screen's lines of a keeper, which his lesson card shares with his first card."""
    _, *lines = CARDS[code]
    return [
        {
            "voice_sheet": HOME_SHEET,
            "voice_cd": f"{code}01_{number}",
            "situation_type": situation,
            "message_text": words.replace("|", "<br/>"),
        }
        for number, (situation, words) in enumerate(zip(SITUATIONS, lines, strict=True), 1)
    ]


def _lesson_card(build, code):
    card = f"{code}11"
    scene = Scene(code, LESSON_ROOMS[code % 4], LESSON_MOODS[code % 4], False, (375, 420), 1.25,
                  3 if code % 2 else -3, halo=code % 3 == 0)
    add_card(build, card, scene)
    name = f"［修鐘課］{PROFILES[code].name}"
    row = {
        "card_cd": card,
        "item_cd": f"card_{card}",
        "chara_cd": str(code),
        "name": name,
        "get_situation": "在修鐘課中結識時獲得",
        "filter_type": "",
        "rarity": 1 + code % 2,
        "parameter": 120 + (code * 37) % 200,
        "start": 0,
        "end": 0,
        "animation_flg": 0,
        "messages": _first_card_lines(code),
    }
    build.master("card/mst", [row])
    add_present(build, row["item_cd"], "card", row["item_cd"], 1, name)


def _effect_row(code, first, second):
    row = {
        "start": 0,
        "end": 0,
        "voice_cd1": first,
        "voice_cd2": second,
        "background_img": f"bg_{KEEPERS[code].home}.jpg",
        "win_text": LESSON[code][2],
        "draw_text": LESSON[code][3],
        "win_voice_sheet": SHEET,
        "win_voice_cd": f"mg_{code}_win",
        "draw_voice_sheet": SHEET,
        "draw_voice_cd": f"mg_{code}_draw",
    }
    return row


def _add_lesson(build, minigame, code):
    lines = LESSON[code]
    cues = {f"mg_{code}_1": lines[0], f"mg_{code}_2": lines[1]}
    for cue, words in cues.items():
        minigame.picture(f"message/cutin/{cue}.png", art.ribbon(words, code))
    minigame.picture(f"cutin/{code}.png", art.cut_in(code))
    entry = {"none": [_effect_row(code, f"mg_{code}_1", f"mg_{code}_2")]}
    for kind, pairs in (("friend", FRIENDS), ("rival", RIVALS)):
        for (main, other), words in pairs.items():
            if main != code:
                continue
            cue = f"mg_{code}_{kind}_{other}"
            minigame.picture(f"message/cutin/{cue}.png", art.ribbon(words, other))
            entry.setdefault(kind, {})[str(other)] = [_effect_row(code, f"mg_{code}_1", cue)]
            add_voices(build, SHEET, {cue: other})
    add_voices(build, SHEET, {**dict.fromkeys(cues, code), f"mg_{code}_win": code,
                              f"mg_{code}_draw": code, f"{code}129": code})
    build.master("minigame/effect", {str(code): entry})


def _add_date(build, minigame, code):
    start, action, parting = DATE[code]
    cues = {f"mgb_{code}_1": start, f"mgb_{code}_2": action}
    for cue, words in cues.items():
        minigame.picture(f"message/action/{cue}.png", art.ribbon(words, code, heart=True))
    minigame.picture(f"chara/{code}.png", portrait(code, 560, 770, "waist", "shy"))
    add_voices(build, SHEET, {**dict.fromkeys(cues, code), f"mgb_{code}_win": code})
    row = {
        "chara_cd": str(code),
        "start_voice_cd": f"mgb_{code}_1",
        "action_voice_cd": f"mgb_{code}_2",
        "win_text": parting,
        "win_voice_sheet": SHEET,
        "win_voice_cd": f"mgb_{code}_win",
        "background_img": "bg_rooftop_night.jpg",
    }
    build.master("minigame/effectbonus", {f"{code}_1": row})


# Nicknames and decks of the other clock-menders of the harbour. Their charm sets who wins.
RIVALS_DATA = (
    ("200000011", "海風裡的米菈", 0, 1840, "111", "411"),
    ("200000022", "鐘樓下的諾娃", 0, 2620, "201", "701"),
    ("200000033", "見習生小芙", 0, 320, "311", ""),
    ("200000044", "銀齒輪的塞拉", 500, 5210, "1101", "901"),
)


def _add_rivals(build):
    rivals = [
        {
            "friend_search_code": code,
            "nickname": nickname,
            "avatar_point": avatar,
            "minigame_point": points,
            "partner_card_cd": partner,
            "sub_partner_card_cd": sub,
        }
        for code, nickname, avatar, points, partner, sub in RIVALS_DATA
    ]
    build.data.json("minigame_rivals.json", rivals)


def _add_tonic(build):
    item = Item("守時人的特調補給", "nml_002", "回復 100 點體力。", "stamina_p", 100)
    row = {
        "item_cd": TONIC,
        "item_name": item.name,
        "category_cd": item.category,
        "category_type": "nml",
        "category_name": "體力道具",
        "description": item.description,
        "item_target": item.target,
        "item_effect": item.effect,
        "use_limit": 1,
        "use_start": 0,
        "use_end": 0,
    }
    build.master("item/mst", [row])
    build.package("PackageTextureItem").picture(f"thumbnail/{TONIC}.png", art.tonic())
    add_present(build, f"{TONIC}_1", "item", TONIC, 1, f"{item.name} × 1")


def recipe(build):
    minigame = build.package("PackageTextureMinigame")
    for code in KEEPERS:
        _lesson_card(build, code)
        _add_lesson(build, minigame, code)
        _add_date(build, minigame, code)
    downloads = build.package("NotPackageTextureDownload")
    downloads.picture("ZEL_battle_bg_secretDate1.png", art.date_panel())
    downloads.picture("ZEL_battle_bg_secretDate2.png", art.date_title())
    for name, picture in art.tutorial_pages().items():
        build.package("NotPackageTextureTutorial").picture(f"{name}.jpg", picture)
    _add_rivals(build)
    _add_tonic(build)
    for cue in ("2017", "2018", "2019"):
        build.require("cue", f"BUILDIN_SE/{cue}")
