"""Every file of a scenario event's folder in the event package: its style, guides, sample avatars
and pictures, drawn from the house's art in the event's own colours."""

import math
from dataclasses import dataclass

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.illustrations import keeper_thumbnail
from content.art.keepers import KEEPERS
from content.art.svg import (
    GILT, GOLD_FLAT, backlit, circle, clip, defocus, document, glow, group, line, linear, path, place,
    radial, rect, shade, sparkle, text,
)  # fmt: skip
from content.home.banners import draw_banner, headline

from .scenario import route_mission

PACKAGE = "PackageTextureScenarioevent"
PARCHMENT = "#f7efdc"


@dataclass(frozen=True)
class Look:
    """What tells one event's screens from another's."""

    ink: str  # The dark of its bands and veils.
    light: str  # The colour of its glows.
    background: str  # The scenery behind its screens.
    motif: str  # "stars" or "ballots".


def _colour(hex_colour, alpha=255):
    red, green, blue = (int(hex_colour[i : i + 2], 16) for i in (1, 3, 5))
    return {"r": red, "g": green, "b": blue, "a": alpha}


def style(look):
    return {
        "band_base": {"background_color": _colour(look.ink, 220), "font_color": _colour("#fff4d8")},
        "banner": {"font_color": _colour("#fff8e6")},
        "chara": {"use_chara": 1, "color_dodge": _colour(look.light, 24)},
        # The route's keeper stands right of the middle: the title, beside his head, leaves his
        # face clear.
        "logo": {
            "normal": {"pos": {"x": -175, "y": -168}, "size": {"x": 350, "y": 150}},
            "epilog": {"pos": {"x": 0, "y": -120}, "size": {"x": 480, "y": 206}},
        },
    }


def _motif(look, count, width, height, seed):
    """Stars or folded ballots strewn over a picture."""
    marks = ""
    for number in range(count):
        x = (number * 137 + seed * 53) % width
        y = (number * 229 + seed * 31) % height
        size = 6 + (number * 7 + seed) % 14
        if look.motif == "stars":
            marks += sparkle(x, y, size, "#fff8dc", 0.75)
        else:
            # Kept off the edges, so that a tile's ballots are never cut at its seams.
            x = 14 + x % (width - 28)
            y = 14 + y % (height - 28)
            angle = (number * 47 + seed * 13) % 50 - 25
            marks += group(place(props.ballot(), x, y, size / 140, angle), opacity=0.4)
    return marks


def _veiled(look, width, height, keeper=None, expression="smile"):
    """The event's scenery, softened, with the keeper in its light."""
    scale = max(width / 750, height / 1334)
    body = defocus(place(scenery(look.background), 0, 0, scale), 2)
    body += rect(0, 0, width, height, linear((0, look.ink, 0.15), (1, look.ink, 0.75)))
    body += _motif(look, 36, width, height, 3)
    if keeper:
        body += backlit(place(figure(keeper, expression), width / 2, height * 0.3, 0.9), look.light,
                        "#fff4ec")
    return body


def background(look):
    return document(750, 1334, _veiled(look, 750, 1334))


def pattern(look):
    """A tile of 128: the event's motif on its ink."""
    body = rect(0, 0, 128, 128, look.ink) + _motif(look, 5, 128, 128, 1)
    body += circle(64, 64, 40, None, GOLD_FLAT, 0.6, 0.35)
    return document(128, 128, body)


def logo(title, caption, look):
    body = glow(280, 120, 220, look.light, 0.35, 0.45)
    body += headline(280, 128, title, min(76, 500 // len(title)), look.ink)
    body += line("M60,160 H240 M320,160 H500", GOLD_FLAT, 2) + sparkle(280, 160, 12, GOLD_FLAT)
    # The caption rides on a ribbon of its own, to read over a pale sky as over a dark one.
    half = (len(caption) * 32 + 48) / 2
    ribbon = (f"M{280 - half - 18},198 L{280 - half},178 H{280 + half} L{280 + half + 18},198 "
              f"L{280 + half},218 H{280 - half}Z")
    body += path(ribbon, linear("#b83a56", "#6c1834"), GOLD_FLAT, 2)
    body += text(280, 208, caption, 26, "#fff4d8", 6)
    return document(560, 240, body)


def top_background(look, keepers):
    body = _veiled(look, 750, 1334)
    spacing = 185 if len(keepers) > 2 else 240
    for number, keeper in enumerate(keepers):
        x = 375 + (number - (len(keepers) - 1) / 2) * spacing
        body += backlit(place(figure(keeper, "smile"), x, 420, 0.62), look.light, "#fff4ec")
    body += rect(0, 900, 750, 434, linear((0, look.ink, 0), (0.4, look.ink, 0.9)))
    return document(750, 1334, body)


def button(words, look, width=480, height=140):
    body = rect(8, 8, width - 16, height - 16, linear("#a8324c", "#5c1430"), GOLD_FLAT, 3,
                corner=height / 2 - 8)
    body += rect(18, 18, width - 36, height / 2 - 18, "#ffffff", opacity=0.12, corner=30)
    body += text(width / 2, height / 2 + 14, words, 40, "#fff4d8", 6, look.ink, 4)
    body += text(width / 2, height / 2 + 14, words, 40, "#fff4d8", 6)
    return document(width, height, body)


def all_epilogues_badge(look, reward):
    """A gilt medallion with the reward held up in its middle, and a banner that names it."""
    body = glow(130, 112, 128, look.light, 0.55)
    body += circle(130, 112, 96, radial((0, "#fff4d8"), (0.55, look.light), (1, look.ink)),
                   GOLD_FLAT, 6)
    body += circle(130, 112, 84, None, "#fff4d8", 1.5, 0.6)
    for degrees in range(0, 360, 30):
        x, y = 130 + 90 * math.cos(math.radians(degrees)), 112 + 90 * math.sin(math.radians(degrees))
        body += circle(x, y, 3, "#fff4d8", opacity=0.8)
    body += place(props.gem(), 130, 100, 0.62)
    body += sparkle(70, 56, 14) + sparkle(196, 150, 10) + sparkle(188, 62, 8)
    banner = "M14,186 L34,172 H226 L246,186 L226,200 H34Z"
    body += path("M4,178 L24,178 L34,172 L34,200 L24,194 L4,194 L14,186Z", shade("#a8324c", 0.3))
    body += path("M256,178 L236,178 L226,172 L226,200 L236,194 L256,194 L246,186Z",
                 shade("#a8324c", 0.3))
    body += path(banner, linear("#b83a56", "#6c1834"), GOLD_FLAT, 2.5)
    body += text(130, 195, "後日談全收集", 24, "#fff4d8", 2, look.ink, 4)
    body += text(130, 195, "後日談全收集", 24, "#fff4d8", 2)
    body += text(130, 236, reward, 26, GILT, 2, look.ink, 5) + text(130, 236, reward, 26, GILT, 2)
    return document(260, 250, body)


def route_picture(keeper, look, width, height, scale):
    """The keeper at full length, for the routes of the my page and the partner choice."""
    body = glow(width / 2, height * 0.32, width * 0.45, look.light, 0.45)
    body += backlit(place(figure(keeper, "smile"), width / 2, height * 0.2, scale), look.light,
                    "#fff4ec")
    return document(width, height, body)


def partner_card(keeper, route_title, look):
    """A keeper's card; with no `route_title` it prints none, for a screen that names him beside."""
    body = rect(0, 0, 600, 900, linear((0, KEEPERS[keeper].colour), (1, look.ink)))
    body += _motif(look, 18, 600, 900, keeper)
    body += place(ornaments.halo(look.light), 300, 260, 1.6)
    body += backlit(place(figure(keeper, "smile"), 300, 230, 0.7), look.light, "#fff4ec")
    if route_title:
        body += rect(0, 760, 600, 140, look.ink, opacity=0.8)
        body += text(300, 846, route_title, 44, "#fff4d8", 4)
    body += place(ornaments.frame(600, 900), 0, 0)
    return document(600, 900, body)


def title_strip(words, lead, look, width=600, height=160):
    body = rect(0, 20, width, height - 40, linear((0, look.ink, 0), (0.2, look.ink, 0.9),
                                                  (0.8, look.ink, 0.9), (1, look.ink, 0), to=(1, 0)))
    body += text(width / 2, 62, lead, 24, GOLD_FLAT, 6)
    body += headline(width / 2, 118, words, min(50, (width - 80) // len(words)), look.ink)
    return document(width, height, body)


def ranking_band(keeper, look, width=702, height=120):
    """The band over a keeper's voters: his colour into the event's ink, his face at the left."""
    body = rect(0, 0, width, height, linear((0, KEEPERS[keeper].colour), (0.55, look.ink)),
                GOLD_FLAT, 2, corner=16)
    body += line(f"M150,{height - 22} H{width - 150}", GOLD_FLAT, 1.5)
    body += sparkle(width - 60, 34, 10, "#fff8dc", 0.8) + sparkle(width - 96, 70, 6, "#fff8dc", 0.6)
    body += glow(70, height / 2, 70, look.light, 0.35)
    face = "M22,60 a48,48 0 1,0 96,0 a48,48 0 1,0 -96,0 Z"
    body += circle(70, 60, 50, KEEPERS[keeper].colour, GOLD_FLAT, 3)
    body += clip(face, place(figure(keeper, "smile"), 70, 57, 0.3))
    return document(width, height, body)


def ending_button(name, kind, look):
    colours = {"a": "#c0506a", "b": "#3f7fb8", "c": "#7a4ab0"}
    body = rect(6, 6, 588, 128, linear(colours[kind], look.ink), GOLD_FLAT, 2.5, corner=24)
    body += circle(70, 70, 42, "#fff4d8", GOLD_FLAT, 2)
    body += text(70, 86, kind.upper(), 44, look.ink)
    body += text(340, 84, name, min(40, 420 // len(name)), "#fff4d8", 3)
    return document(600, 140, body)


def ending_preview(keeper, name, kind, look):
    expression = {"a": "smile", "b": "shy", "c": "laugh"}[kind]
    body = defocus(place(scenery(look.background), -95, -300, 1), 1.5)
    body += rect(0, 0, 560, 400, linear((0, look.ink, 0.1), (1, look.ink, 0.7)))
    body += backlit(place(figure(keeper, expression), 280, 120, 0.55), look.light, "#fff4ec")
    body += rect(0, 330, 560, 70, look.ink, opacity=0.8) + text(280, 378, name, 34, "#fff4d8", 3)
    return document(560, 400, body)


def secret_banner(keeper, name, look):
    body = rect(0, 0, 560, 200, linear((0, "#2a1648"), (1, look.ink), to=(1, 0)))
    body += _motif(look, 14, 560, 200, 7)
    body += backlit(place(figure(keeper, "laugh"), 450, 70, 0.36), look.light, "#fff4ec")
    body += text(200, 80, "秘密結局", 28, GOLD_FLAT, 8)
    body += headline(200, 140, name, min(48, 340 // len(name)), look.ink)
    return document(560, 200, body)


def guide_page(title, lines, keeper, look):
    body = rect(0, 0, 600, 800, PARCHMENT) + place(ornaments.frame(600, 800), 0, 0)
    scene = rect(40, 40, 520, 360, linear(KEEPERS[keeper].colour, look.ink))
    scene += place(_motif(look, 12, 520, 360, keeper), 40, 40)
    scene += place(ornaments.halo(look.light), 300, 170, 1.1)
    scene += backlit(place(figure(keeper, "smile"), 300, 150, 0.5), look.light, "#fff4ec")
    body += clip("M56,40 H544 Q560,40 560,56 V384 Q560,400 544,400 H56 Q40,400 40,384 V56 Q40,40 56,40 Z",
                 scene)
    body += rect(40, 40, 520, 360, None, GOLD_FLAT, 2, corner=16)
    body += text(300, 470, title, 40, "#7c1f38", 4)
    for number, words in enumerate(lines):
        body += text(300, 540 + number * 52, words, 28, "#4a3428", 1)
    return document(600, 800, body)


def sample_avatar(keeper, look, number):
    body = rect(0, 0, 400, 600, radial((0, look.light, 0.7), (1, look.ink)))
    body += _motif(look, 10, 400, 600, number)
    body += backlit(place(figure(keeper, "smile"), 200, 150, 0.5), look.light, "#fff4ec")
    body += rect(0, 540, 400, 60, look.ink, opacity=0.8)
    body += text(200, 580, f"活動限定服裝 {number}", 26, "#fff4d8", 3)
    return document(400, 600, body)


def mission_title(words, look):
    body = glow(300, 100, 260, look.light, 0.4, 0.4)
    body += headline(300, 128, words, 72, look.ink) + sparkle(60, 60, 16) + sparkle(540, 150, 12)
    return document(600, 200, body)


GUIDES = {
    "top": ("活動導覽", (
        ("歡迎來到活動", ("選擇一位守時人，", "走進他的專屬路線。")),
        ("提升心動值", ("在修鐘課與心動道具中", "累積心動值。")),
        ("迎接結局", ("心動值決定能抵達", "哪一種結局。")),
    )),
    "minigame": ("修鐘課", (("活動修鐘課", ("消耗體力上課，", "心動值就會上升。")),)),
    "lovemission": ("心動任務", (("心動任務", ("心動值達到目標，", "故事才會繼續。")),)),
    "friend": ("活動好友", (("一起上課", ("邀請好友協助，", "獲得更多心動值。")),)),
    "secretend": ("秘密結局", (("秘密結局開啟", ("達成兩種結局後，", "第三條路就會出現。")),)),
}


def add_package(build, event, look, banners):
    """Files every picture and JSON file under the event's folder. `banners` are the event's own."""
    folder = build.package(PACKAGE)

    def picture(path, svg):
        folder.picture(f"{event.CODE}/{path}", svg)

    folder.json(f"{event.CODE}/common/style.json", style(look))
    keepers = [route.keeper for route in event.ROUTES]
    picture("common/bg_pattern.png", pattern(look))
    picture("common/bg.png", background(look))
    picture("common/logo.png", logo(event.TITLE, "期間限定故事活動", look))
    picture("scenes/top/bg.png", top_background(look, keepers))
    picture("scenes/top/entry_btn.png", button("參加活動", look))
    picture("scenes/mypage/bg.png", background(look))
    picture("scenes/epilog/bg.png", background(look))
    picture("scenes/epilog/epilog_appeal_item.png", all_epilogues_badge(look, "寶石 × 100"))
    picture("scenes/mission/start.png", mission_title("任務開始", look))
    picture("scenes/mission/clear.png", mission_title("任務達成", look))
    for route in event.ROUTES:
        keeper = route.keeper
        picture(f"common/routes/thumbnail/{route.code}.png", keeper_thumbnail(keeper))
        picture(f"scenes/mypage/routes/{route.code}.png", route_picture(keeper, look, 750, 1000, 0.9))
        picture(f"scenes/partner_select/routes/{route.code}.png",
                partner_card(keeper, route.title, look))
        picture(f"scenes/story/complete_titles/{route.code}.png",
                title_strip(route.title, event.TITLE, look))
        mission = route_mission(route)
        for kind, name in route.endings.items():
            picture(f"common/missions/route/branch/{mission}_{kind}.png",
                    ending_button(name, kind, look))
            picture(f"common/missions/route/confirm/{mission}_{kind}.png",
                    ending_preview(keeper, name, kind, look))
        if "c" in route.endings:
            picture(f"common/routes/secret/{route.code}_c.png",
                    secret_banner(keeper, route.endings["c"], look))
    for keeper in getattr(event, "VOTE_KEEPERS", {}):
        # The vote's ranking: each keeper's cell, and the band over his voters.
        code = f"{event.CODE}_{keeper}"
        picture(f"election/vote_chara_ranking/{code}.png", keeper_thumbnail(keeper))
        picture(f"election/partner_ranking_bg/{code}.png", ranking_band(keeper, look))
    guides = {}
    for kind, (title, pages) in GUIDES.items():
        images = []
        for number, (heading, lines) in enumerate(pages, 1):
            image = f"{kind}_{number}"
            picture(f"common/guides/{image}.png",
                    guide_page(heading, lines, keepers[(number - 1) % len(keepers)], look))
            images.append({"id": image, "scroll": 0})
        guides[kind] = {"title": title, "images": images}
    folder.json(f"{event.CODE}/common/guides/meta.json", {"guides": guides})
    avatars = keepers[:3]
    for number, keeper in enumerate(avatars, 1):
        picture(f"common/sample_avatars/{number}.png", sample_avatar(keeper, look, number))
    folder.json(f"{event.CODE}/common/sample_avatars/meta.json", {"image_count": len(avatars)})
    for banner, (title, caption, keeper) in banners.items():
        picture(f"common/banners/{banner}_0.png",
                draw_banner(title, caption, keeper, look.background, look.ink))
