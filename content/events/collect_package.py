"""The collect event's own folder in its package: style, guides, the partner choice's cards and
scenes, and a my-page background for each partner, in the rose garden's colours."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.svg import (
    GOLD_FLAT, backlit, circle, defocus, document, glow, line, linear, path, place, rect, sparkle,
    text,
)  # fmt: skip
from content.home.banners import draw_banner

from .package import Look, guide_page, partner_card, pattern, sample_avatar, style

PACKAGE = "PackageTextureCollectevent"
WINE = "#5c1430"
LOOK = Look(WINE, "#ffd0dc", "garden", "stars")

# What each partner's screens stand in: the scenery of his first stage.
SCENERY = {"jasper": "garden", "soren": "tower_dusk"}

GUIDES = {
    "change_partner": ("選擇夥伴", (
        ("選一位守時人", ("把不凋的玫瑰，", "獻給妳心儀的那一位。")),
        ("路線與關卡", ("每條路線有兩個關卡，", "觸碰他就能前進。")),
    )),
    "mypage": ("活動首頁", (("收集玫瑰", ("故事、修鐘課與任務", "都能獲得玫瑰。")),)),
    "touch_game": ("觸碰遊戲", (
        ("觸碰標記", ("點選閃耀的標記，", "每次獻上 2 朵玫瑰。")),
        ("一口氣觸碰", ("玫瑰足夠時，", "可以一次觸碰到底。")),
    )),
}


def _look(route):
    return Look(WINE, LOOK.light, SCENERY[route], "stars")


def mypage_background(keeper, route):
    """His scenery, softened, with him standing in its light above the page's panels."""
    look = _look(route)
    body = defocus(place(scenery(look.background), 0, 0, 1), 1.2)
    body += rect(0, 0, 750, 1334, linear((0, WINE, 0.05), (0.55, WINE, 0.25), (1, WINE, 0.85)))
    # Low enough that a wide screen, which shows the middle of it, keeps his face.
    body += place(ornaments.halo(look.light), 375, 450, 2.0)
    body += backlit(place(figure(keeper, "smile"), 375, 360, 0.84), look.light, "#fff4ec")
    return document(750, 1334, body)


def partner_scene(keeper, route, name):
    """The partner up close, in his scenery, for the detail of the choice."""
    look = _look(route)
    body = defocus(place(scenery(look.background), -75, -250, 1), 1.5)
    body += rect(0, 0, 600, 640, linear((0, WINE, 0.1), (1, WINE, 0.6)))
    body += place(ornaments.halo(look.light), 300, 230, 1.5)
    body += backlit(place(figure(keeper, "smile"), 300, 190, 0.68), look.light, "#fff4ec")
    body += place(ornaments.frame(600, 640), 0, 0)
    return document(600, 640, body)


def item_picture():
    body = glow(80, 80, 80, "#fff0c8", 0.6) + place(props.rose(), 80, 88, 0.9)
    return document(160, 160, body)


# The ways to the roses, each a button of the how-to-collect dialog: its file and what it shows.
WAYS = {
    "story": props.book,
    "minigame": props.watch,
    "mission": props.letter,
    "shop": props.perfume,
    "combinedsale": props.gift,
}


def _plate(x, y, radius):
    """The gilt wine disc of the rose, with the light of a clock face in it."""
    return (circle(x, y, radius, linear("#9c2a48", "#5c1430"), GOLD_FLAT, radius / 18)
            + place(ornaments.halo(), x, y, radius / 135))


def way_face(prop):
    """A way to the roses: what it is on the rose's disc, and a rose at its foot."""
    body = glow(80, 80, 80, "#fff0c8", 0.35)
    body += _plate(80, 80, 72)
    body += place(prop(), 80, 76, 0.42)
    body += circle(124, 126, 24, "#fff4d8", GOLD_FLAT, 2) + place(props.rose(), 124, 128, 0.17)
    body += sparkle(34, 40, 8, "#fffdf0")
    return document(160, 160, body)


def collect_button():
    """The my page's way to the dialog: the rose itself, in the light of a clock face."""
    body = glow(80, 80, 78, "#fff0c8", 0.55) + place(ornaments.halo("#ffe9b0"), 80, 74, 0.6)
    body += place(props.rose(), 80, 84, 0.74)
    body += sparkle(128, 30, 10, "#fffdf0") + sparkle(30, 58, 7, "#fffdf0")
    return document(160, 160, body)


def description_picture():
    """The roses' way: gathered in stories, lessons and missions, then given to the partner, who
    leads on to the next stage."""
    body = rect(0, 0, 600, 170, linear((0, "#fff8ec"), (1, "#f7e6d4")), GOLD_FLAT, 2, corner=18)
    body += line("M96,85 H504", GOLD_FLAT, 2, dashes="2 9")
    for number, prop in enumerate((props.book, props.watch, props.letter)):
        x = 60 + number * 62
        body += _plate(x, 70, 27) + place(prop(), x, 70, 0.2)
    for x in (252, 410):
        body += path(f"M{x - 14},72 L{x + 4},85 L{x - 14},98Z", "#a8324c")
    body += glow(330, 80, 70, "#ffd0dc", 0.5) + _plate(330, 78, 48)
    body += place(props.rose(), 330, 80, 0.36) + sparkle(366, 40, 9, "#fffdf0")
    body += circle(510, 78, 50, linear("#ffd0dc", "#e8708c"), GOLD_FLAT, 3)
    body += path("M510,100 C486,84 482,64 498,58 C506,55 510,62 510,66 "
                 "C510,62 514,55 522,58 C538,64 534,84 510,100Z", "#c0283c", "#fff4d8", 2)
    for x, words in ((122, "收集"), (330, "玫瑰"), (510, "獻給夥伴")):
        body += text(x, 152, words, 24, "#7c1f38", 2)
    return document(600, 170, body)


def add_banner(build, event, name, svg):
    """A banner of the event's page, as the carousel looks it up."""
    build.package(PACKAGE).picture(f"{event}/common/banners/{name}_0.png", svg)


def add_banners(build, event, starts, rows, draw):
    """The banners of a collect or elect event's page, and their records. Each row is (name, scene,
    title, caption, end or 0, keeper); `draw(title, caption, keeper)` gives its picture."""
    for name, _, title, caption, _, keeper in rows:
        add_banner(build, event, name, draw(title, caption, keeper))
    return [
        {
            "event_banner_cd": name,
            "title": title,
            "order": order,
            "start": starts,
            "end": end,
            "get_flg": 0,
            "is_limit_flg": int(end != 0),
            "important_flg": int(name == "fever"),
            "banner_type": "event",
            "scene": {"name": action, "params": {"code": event}},
        }
        for order, (name, action, title, _, end, _) in enumerate(rows, 1)
    ]


def add_package(build, event, routes):
    """`routes` are (code, keeper, name) of the touch game's partners."""
    folder = build.package(PACKAGE)

    def picture(path, svg):
        folder.picture(f"{event}/{path}", svg)

    folder.json(f"{event}/common/style.json", style(LOOK) | {"chara": {"use_chara": 0}})
    picture("common/bg_pattern.png", pattern(LOOK))
    keepers = [keeper for _, keeper, _ in routes]
    guides = {}
    for kind, (title, pages) in GUIDES.items():
        images = []
        for number, (heading, lines) in enumerate(pages, 1):
            image = f"{kind}_{number}"
            picture(f"common/guides/{image}.png",
                    guide_page(heading, lines, keepers[(number - 1) % len(keepers)], LOOK))
            images.append({"id": image, "scroll": 0})
        guides[kind] = {"title": title, "images": images}
    folder.json(f"{event}/common/guides/meta.json", {"guides": guides})
    for number, keeper in enumerate(keepers, 1):
        picture(f"common/sample_avatars/{number}.png", sample_avatar(keeper, LOOK, number))
    folder.json(f"{event}/common/sample_avatars/meta.json", {"image_count": len(keepers)})
    picture("common/changed_partner_guide/partners.png", partner_card(keepers[0], "玫瑰園", LOOK))
    picture("common/changed_partner_guide/rose.png", item_picture())
    folder.json(f"{event}/common/changed_partner_guide/meta.json", {"changed_partner_guide": {
        "title": "夥伴決定了！",
        "chara_thumbnail": "partners",
        "chara_message_text": "從今天起，妳收集的玫瑰，就交給我照顧吧。",
        "item_thumbnail": "rose",
        "item_description": "閱讀故事、上修鐘課、完成任務都能獲得。在觸碰遊戲中獻給夥伴。",
        "message": "觸碰夥伴前進關卡，就能獲得獎勵。隨時都能在活動首頁換一位夥伴。",
    }})
    for way, prop in WAYS.items():
        picture(f"scenes/mypage/collect/{way}.png", way_face(prop))
    picture("scenes/mypage/collect/description.png", description_picture())
    picture("scenes/mypage/collect_btn.png", collect_button())
    picture("scenes/partner_select/bonus_appiel_banner.png",
            draw_banner("完成路線", "贏得守時人的謝禮", keepers[-1], "garden", WINE))
    for code, keeper, name in routes:
        # The partner choice names the route under its card, so the card leaves it out.
        picture(f"scenes/partner_select/thumbnails/{code}.png", partner_card(keeper, "", LOOK))
        picture(f"scenes/partner_select/pictures/{code}.png", partner_scene(keeper, code, name))
        picture(f"scenes/mypage/bgs/{code}.png", mypage_background(keeper, code))
