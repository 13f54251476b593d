"""The panel missions: a board of small tasks for newcomers, each with a present."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import portrait
from content.art.svg import GOLD_FLAT, circle, defocus, document, glow, linear, place, rect, sparkle, text
from content.goods.catalogue import add_item_present, add_present
from tools.content.audio.sheets import add_voice_lines

# The take-over setting names this board and its fourth panel.
CODE = "1"
PARTNER = 12
WIDTH, HEIGHT = 702, 900
PANEL = 200
AVATAR_PRESENT = "panel_mav_05_004"

# Code, name, what it asks, its picture, its present, where its button leads, and what the server
# reads to see it done: a key of the player and the least it must hold.
PANELS = (
    ("1", "初次見面", "完成新手教學。", props.watch, ("gold", 1000), None, ("tutorial_id", 9999)),
    ("2", "每日簽到", "在登入獎勵蓋一個章。", props.ticket, ("ticket", 2), None, ("login_stamps", 1)),
    ("3", "翻開故事", "讀一節守時人的故事。", props.book, ("drink", 3),
     ("any", {"name": "StoryScene"}, "去讀故事"), ("stories", 1)),
    ("4", "引繼密碼", "設定資料引繼的密碼。", props.rose, AVATAR_PRESENT, None, ("takeover_password", 1)),
    ("5", "一封私信", "閱讀一則個人通知。", props.letter, ("gem", 10),
     ("any", {"name": "PrivateNoticeScene"}, "去看通知"), ("private_news_read", 1)),
    ("6", "小試身手", "玩一次小遊戲。", props.gear, ("charm", 2), None, ("minigame_history", 1)),
    ("7", "星光抽卡", "抽一次卡片。", props.gem, ("gacha_ticket", 1), None, ("gacha_draw_total", 1)),
    ("8", "結交好友", "交到一位好友。", props.gift, ("perfume", 1), None, ("friends", 1)),
    ("9", "守時人的信", "收到一封守時人的信。", props.key, ("key", 1), None, ("letters", 1)),
)
COMPLETE_PRESENT = ("gem", 50)


def _board():
    dusk = linear((0, "#fff2dc", 0.15), (0.6, "#3a1430", 0.45), (1, "#2a0e24", 0.85))
    body = defocus(scenery("tower_day"), 2.5) + rect(0, 0, WIDTH, HEIGHT, dusk)
    body += rect(18, 190, WIDTH - 36, HEIGHT - 208, "#2a0e24", GOLD_FLAT, 3, 0.55, 24)
    body += text(WIDTH / 2, 96, "新手任務面板", 58, "#fff4dc", 6, "#5a1830", 3)
    # A dark halo under the pale line keeps it readable over the bright sky.
    line = "完成九個面板，領取全部獎勵"
    body += text(WIDTH / 2, 150, line, 26, "#5a1830", 2, "#5a1830", 5)
    body += text(WIDTH / 2, 150, line, 26, "#ffe9b0", 2)
    return document(WIDTH, HEIGHT, body + ornaments.glitter() + ornaments.frame(WIDTH, HEIGHT, 8))


def _complete():
    body = rect(18, 190, WIDTH - 36, HEIGHT - 208, "#fff4dc", None, 0, 0.22, 24)
    seal = circle(0, 0, 150, "#fff4dc", "#b02040", 10, 0.92) + circle(0, 0, 126, None, "#b02040", 3)
    seal += text(0, -12, "全數達成", 56, "#b02040", 6) + text(0, 52, "COMPLETE", 30, "#b02040", 6)
    body += glow(WIDTH / 2, 545, 260, "#ffe9b0", 0.55) + place(seal, WIDTH / 2, 545, angle=-10)
    return document(WIDTH, HEIGHT, body)


def _frame(colour, width):
    body = rect(6, 6, PANEL - 12, PANEL - 12, None, colour, width, None, 22)
    body += sparkle(18, 18, 14, colour) + sparkle(PANEL - 18, PANEL - 18, 14, colour)
    return document(PANEL, PANEL, body)


def _received():
    body = rect(6, 6, PANEL - 12, PANEL - 12, "#fff4dc", "#c89848", 6, 0.55, 22)
    seal = circle(0, 0, 40, "#b02040", "#fff4dc", 3, 0.95) + text(0, 11, "領", 32, "#fff4dc")
    body += place(seal, PANEL - 50, 54, angle=-12)
    return document(PANEL, PANEL, body)


def _panel(number, name, prop):
    face = linear((0, "#fff8ec"), (1, "#f4dcc0"))
    body = rect(8, 8, PANEL - 16, PANEL - 16, face, "#b88848", 3, None, 20)
    body += glow(PANEL / 2, 88, 70, "#ffe9b0", 0.7) + place(prop(), PANEL / 2, 86, 0.42)
    body += text(28, 40, str(number), 28, "#7a2040")
    body += text(PANEL / 2, 172, name, 22 if len(name) < 6 else 19, "#5a1830", 1)
    return document(PANEL, PANEL, body)


def _label():
    body = rect(0, 0, 520, 104, linear((0, "#7a2040"), (1, "#4a1030")), GOLD_FLAT, 3, None, 52)
    body += text(260, 66, "新手任務", 40, "#fff4dc", 8)
    return document(520, 104, body)


def _congratulation():
    body = glow(280, 75, 200, "#ffe9b0", 0.6, 0.4)
    body += text(280, 98, "恭喜達成！", 66, "#d0304c", 8, "#fff4dc", 4)
    body += sparkle(70, 40, 22) + sparkle(500, 50, 26) + sparkle(460, 120, 16)
    return document(560, 150, body)


def _present(build, present):
    return present if isinstance(present, str) else add_item_present(build, *present)


def _present_info(build, code):
    build.require("present", code)
    if code == AVATAR_PRESENT:
        return {"type": "avatar", "present_cd": code, "avatar_item_cd": "mav_05_004"}
    item = code.rsplit("_", 1)[0]
    return {"type": "item", "present_cd": code, "item_cd": item}


def recipe(build):
    pictures = build.package("PackageTexturePanelmission")
    pictures.picture(f"{CODE}/main.png", _board())
    pictures.picture(f"{CODE}/main_complete.png", _complete())
    pictures.picture(f"{CODE}/receive_frame.png", _frame("#ffd860", 8))
    pictures.picture(f"{CODE}/completed_frame.png", _received())
    pictures.picture(f"{CODE}/mission.png", _label())
    pictures.picture(f"{CODE}/congratulation.png", _congratulation())
    add_present(build, AVATAR_PRESENT, "avatar", "mav_05_004", 1, "玫瑰連身裙")
    face = portrait(PARTNER, 300, 300, (-170, -200, 340, 340), "smile")
    build.package("PackageTextureChara").picture(f"{PARTNER}/thumbnail/minichara.png", face)

    panels, rules = [], []
    for number, (code, name, asks, prop, present, scene, (key, least)) in enumerate(PANELS, 1):
        pictures.picture(f"{CODE}/panels/{code}.png", _panel(number, name, prop))
        present = _present(build, present)
        action, params, button = scene or ("", {}, "")
        panels.append(
            {
                "panelmission_panel_cd": code,
                "name": name,
                "description": asks,
                "order_no": number,
                "present_info": _present_info(build, present),
                "scene": {"name": action, "button_name": button, "params": params},
                "start": 0,
                "end": 0,
            }
        )
        rules.append({"panelmission_panel_cd": code, "present_cd": present, "key": key, "least": least})
    complete = add_item_present(build, *COMPLETE_PRESENT)
    board = {
        "panelmission_cd": CODE,
        "type": "nml",
        "notice_text": "完成面板上的任務，點一下發亮的面板就能領取獎勵。\n九個面板全部領取後，還有特別的謝禮。\n獎勵會送到禮物箱。",
        "start": 0,
        "end": 0,
        "comp_present_info": _present_info(build, complete),
        "panels": panels,
    }
    build.master("panelmission/mst", [board])
    build.data.json("panel_missions.json", [{"panelmission_cd": CODE, "comp_present_cd": complete, "panels": rules}])
    add_voice_lines(build, "VOICE_COMMON", {
        "panelmission_clear": (PARTNER, "做得很好。\n這份獎勵是妳應得的。"),
        "panelmission_complete": (PARTNER, "全部完成了啊……\n妳真的很努力呢。"),
    })
