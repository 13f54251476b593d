"""The daily login stamp: a week of presents, each from another keeper."""

from content.art import ornaments
from content.art.backgrounds import scenery
from content.art.figure import portrait
from content.art.svg import defocus, document, linear, rect
from content.goods.catalogue import add_item_present
from tools.content.audio.sheets import add_voice_lines

CODE = "daily"
SHEET = "VOICE_MYPAGE"
# The keeper, the present's code or its item and count, and what he says.
WEEK = (
    (12, ("gold", 500), "今天也見到妳了。\n這份心意，請收下吧。"),
    (7, ("ticket", 1), "有妳的包裹！\n來，在這裡蓋個章。"),
    (4, ("gem", 10), "每天都這麼努力，真了不起。\n這是給妳的獎勵喔。"),
    (8, ("drink", 1), "規律是好習慣。\n明天同一時間，我等妳回診。"),
    (9, ("gold", 1000), "這是妳應得的利息。\n持續投資，回報會更豐厚。"),
    (11, ("ticket", 2), "連續六天來見我？\n看來妳是真的迷上我了。"),
    (1, "card_101", "第七個夜晚了。\n……這個，希望妳帶在身邊。"),
)


def _board():
    dusk = linear((0, "#2c1028", 0.25), (0.5, "#2c1028", 0.2), (1, "#2c1028", 0.9))
    body = defocus(scenery("harbour_dusk"), 3) + rect(0, 0, 750, 1334, dusk)
    return document(750, 1334, body + ornaments.petals("#e85070") + ornaments.glitter())


def add_login_stamps(build):
    pictures = build.package("PackageTextureLoginstamp")
    pictures.picture(f"bg/{CODE}.png", _board())
    panels = []
    for day, (keeper, present, words) in enumerate(WEEK, 1):
        voice = f"loginstamp_{day}"
        pictures.picture(f"chara/{keeper}.png", portrait(keeper, 720, 900, (-320, -200, 640, 800), "smile"))
        add_voice_lines(build, SHEET, {voice: (keeper, words)})
        if not isinstance(present, str):
            present = add_item_present(build, *present)
        build.require("present", present)
        panels.append(
            {
                "no": day,
                "chara_cd": str(keeper),
                "panel_cd": "",
                "present_item_cd": present,
                "sheet": SHEET,
                "voice_cd": voice,
            }
        )
    build.data.json("login_stamps.json", [{"cd": CODE, "loop_flg": 1, "panels": panels}])
