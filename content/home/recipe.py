"""What the home screen shows: cards and their lines, banners, the login stamp and the offers."""

from content.art import illustrations, ornaments, props
from content.art.backgrounds import background
from content.art.profiles import PROFILES
from content.art.svg import BURGUNDY, document, glow, place, radial, rect, text
from content.goods.catalogue import add_present
from tools.content.audio.sheets import add_voices

from .animated_card import add_animated_card
from .banners import add_banner, draw_banner, headline
from .lines import CARDS, SITUATIONS
from .login_stamps import SHEET, add_login_stamps

ANIMATED_KEEPER = 12
DEFAULT_PICTURES = ("harbour_dusk", "tower_day", "workshop")
FLASH_TICKET = "12_outline_1"


def _add_card(build, keeper):
    code = f"{keeper}01"
    title, *lines = CARDS[keeper]
    name = f"［{title}］{PROFILES[keeper].name}"
    messages = [
        {
            "voice_sheet": SHEET,
            "voice_cd": f"{code}_{number}",
            "situation_type": situation,
            "message_text": words.replace("|", "<br/>"),
        }
        for number, (situation, words) in enumerate(zip(SITUATIONS, lines, strict=True), 1)
    ]
    add_voices(build, SHEET, {message["voice_cd"]: keeper for message in messages})
    is_animated = keeper == ANIMATED_KEEPER
    if is_animated:
        add_animated_card(build, code, illustrations.card_scene(keeper))
    build.require("NotPackageTextureCard", f"{code}.jpg")
    row = {
        "card_cd": code,
        "item_cd": f"card_{code}",
        "chara_cd": str(keeper),
        "name": name,
        "get_situation": "選擇他作為守時人時獲得",
        # Met in the main story.
        "filter_type": "nml",
        "rarity": 4 if is_animated else 3,
        "parameter": 400 if is_animated else 300,
        "start": 0,
        "end": 0,
        "animation_flg": int(is_animated),
        "messages": messages,
    }
    build.master("card/mst", [row])
    add_present(build, row["item_cd"], "card", row["item_cd"], 1, name)


def _add_banners(build):
    lists = ("mypage_upper", "event_top")
    story = draw_banner("索倫本篇", "正午與午夜的戀曲・公開中", 12, "tower_dusk", "#4c1024")
    about = "鐘聲響起的那一刻，\n故事就此開始。"
    scene = {"name": "StoryScene"}
    add_banner(build, "main_story", story, "any", lists, scene, 1, important=True, about=about)
    keepers = draw_banner("十二位守時人", "妳的時間，想交給誰？", 1, "rooftop_night", "#161c48")
    about = "隨時都能更換\n陪伴妳的守時人。"
    add_banner(build, "keepers", keepers, "change_partner", lists, order=2, about=about)
    guide = draw_banner("修鐘師手冊", "子午港的生活指南", 7, "street", "#17402c")
    page = {"title": "修鐘師手冊", "url": "${server}site/help/index.html"}
    about = "初來乍到？\n先讀讀這本手冊吧。"
    add_banner(build, "guide", guide, "webview", (*lists, "ticketend"), page, 3, about=about)
    promotion = {"enable_vellork_flg": 1, "round_api_url": "${server}site/promotion/"}
    build.master("banner/list", {"banner_list": promotion})


def _starter_pack_picture():
    goods = (("ticket", 150, 0.62, -10), ("gem", 490, 0.62, 10), ("gift", 320, 0.85, 0))
    body = (
        rect(0, 0, 640, 360, radial("#c04868", BURGUNDY, "#3c1024", radius=0.7))
        + glow(320, 210, 240, "#ffe0a0", 0.7)
        + "".join(place(props.PROPS[name](), x, 205, *pose) for name, x, *pose in goods)
        + place(ornaments.glitter(), 0, -20, 0.86)
        + headline(320, 82, "48小時限定禮包", 56, "#4c1024")
        + text(320, 332, "點此查看內容", 28, "#fffaf0", 4)
    )
    return document(640, 360, body)


def recipe(build):
    for keeper in CARDS:
        _add_card(build, keeper)
    for number, name in enumerate(DEFAULT_PICTURES, 1):
        build.package("NotPackageTextureCard").picture(f"card_default_{number:02}.jpg", background(name))
    _add_banners(build)
    add_login_stamps(build)

    flash = {"entryflash_cd": "welcome", "story_ticket_cd": FLASH_TICKET, "scene": {"name": ""}}
    build.data.json("entry_flashes.json", [flash])

    downloads = build.package("NotPackageTextureDownload")
    downloads.picture("QX_ZEL_New48_banner.png", _starter_pack_picture())
    downloads.picture("QX_ZEL_New48_11_thumbnail.png", illustrations.keeper_thumbnail(11))
