"""The galleries of the collection: each keeper's filter badge, the glossary of the city and the
list of movies."""

from html import escape

from content.art import illustrations, ornaments, props
from content.art.backgrounds import scenery
from content.art.keepers import KEEPERS
from content.art.svg import (
    BURGUNDY, GOLD, GOLD_FLAT, circle, clip, document, glow, line, linear, path, place, radial,
    rect, text,
)  # fmt: skip

WIDTH = 690
ENTRY = 236
TOP = 200

# (term, what it is, in up to three short lines, and its picture: a place or a thing).
GLOSSARY = (
    ("子午港", ("海與鐘聲環抱的港都。", "正午與午夜在此交會，", "城裡的時間由十二人守護。"), "harbour"),
    ("大鐘塔", ("矗立在港口中央的古老鐘塔，", "十二道鐘聲從這裡響遍全城。"), "tower_day"),
    ("守時人", ("各自守護一個時辰的十二位青年。", "他們的心跳與大鐘同步，", "一旦停下，那個時辰便會消失。"), "dial"),
    ("修鐘師", ("替大鐘調整齒輪的人。", "妳是相隔百年才出現的", "第十三位，也是唯一的一位。"), "watch"),
    ("正午之誓", ("守時人就任時許下的誓言。", "據說說出口的那一刻，", "懷錶會第一次走動。"), "tower_dawn"),
    ("燈塔", ("港口盡頭的白色燈塔。", "出海的人看見它的光，", "就知道該回家了。"), "harbour_dusk"),
    ("星象台", ("記錄星辰運行的圓頂高台。", "夜裡的時間從這裡校準。"), "observatory"),
    ("舊圖書館", ("收藏全城記憶的圖書館。", "有些書只在午夜才能借閱。"), "library"),
    ("玫瑰園", ("鐘塔下的花園，", "四季都有玫瑰盛開，", "據說是第一代修鐘師所種。"), "garden"),
    ("大舞廳", ("每年鐘塔祭的夜晚，", "全城的人都在這裡起舞，", "直到十二點的鐘聲響起。"), "ballroom"),
    ("交易所", ("商人們買賣貨物與消息的地方。", "唯有時間，從來不能標價。"), "exchange"),
    ("鐘匠工坊", ("修鐘師的工作室，", "堆滿了齒輪、彈簧與", "還沒寄出的信。"), "workshop"),
    ("不凋的玫瑰", ("以鐘塔的鐘油澆灌的玫瑰，", "永遠停在盛開的那一刻。"), "rose"),
)

MOVIES = (
    (1, "開場動畫「十二時辰的鐘聲」", "https://meridian.example/movies/opening", 1, "tower_dusk"),
    (2, "索倫篇預告「正午與午夜之間」", "https://meridian.example/movies/soren", 2, "rooftop_night"),
)


# Rooms are seen lower down, where their furniture stands.
_LOWER = {"workshop": -420, "exchange": -400, "ballroom": -360}
_THINGS = {"dial": (props.dial, 0.6), "watch": (props.watch, 0.6), "rose": (props.rose, 0.6)}


def _body(x, y, words):
    return (
        f'<text x="{x}" y="{y}" font-size="24" font-family="Noto Serif CJK TC" fill="#4a2c22">'
        f"{escape(words)}</text>"
    )


def _vignette(picture):
    """A round window onto a place of the city, or a thing of it on velvet."""
    ring = circle(0, 0, 92, None, GOLD, 6) + circle(0, 0, 82, None, GOLD_FLAT, 1.5)
    disc = "M-88,0 A88,88 0 1 0 88,0 A88,88 0 1 0 -88,0Z"
    if picture in _THINGS:
        draw, scale = _THINGS[picture]
        inside = circle(0, 0, 88, radial("#a8405c", BURGUNDY, "#3c1024")) + glow(0, 0, 80, "#ffe0a0", 0.6)
        inside += place(draw(), 0, 0, scale)
    else:
        inside = clip(disc, place(scenery(picture), -150, _LOWER.get(picture, -290), 0.4))
    return inside + ring


def _glossary():
    height = TOP + ENTRY * len(GLOSSARY) + 60
    body = rect(0, 0, WIDTH, height, linear("#fdf6e6", "#f4e6c8"))
    body += path(f"M14,14 H{WIDTH - 14} V{height - 14} H14Z", None, GOLD, 4)
    body += path(f"M24,24 H{WIDTH - 24} V{height - 24} H24Z", None, GOLD_FLAT, 1.2)
    body += text(WIDTH / 2, 96, "子午辭典", 52, BURGUNDY, 8)
    body += text(WIDTH / 2, 146, "初來乍到的修鐘師，請先讀讀這些", 24, "#8a5a3c", 2)
    body += place(ornaments.glitter(count=16, seed=7), WIDTH / 2 - 120, 40, 0.4)
    for number, (term, lines, picture) in enumerate(GLOSSARY):
        top = TOP + ENTRY * number
        left = 130 if number % 2 == 0 else WIDTH - 130
        words = 258 if number % 2 == 0 else 60
        body += place(_vignette(picture), left, top + ENTRY / 2, 1)
        body += f'<text x="{words}" y="{top + 70}" font-size="36" font-weight="bold" '
        body += f'font-family="Noto Serif CJK TC" fill="{BURGUNDY}">{escape(term)}</text>'
        body += line(f"M{words},{top + 88} h180", GOLD_FLAT, 2)
        for row, words_line in enumerate(lines):
            body += _body(words, top + 128 + 34 * row, words_line)
        if number < len(GLOSSARY) - 1:
            body += line(f"M80,{top + ENTRY} H{WIDTH - 80}", GOLD_FLAT, 1, opacity=0.6)
    return document(WIDTH, height, body)


def _movie_thumbnail(place_name):
    play = circle(0, 0, 54, "#2a0c18", GOLD_FLAT, 4, opacity=0.85) + path("M-16,-26 L30,0 L-16,26Z", "#fff6dc")
    veil = rect(0, 0, 480, 270, linear((0, "#000000", 0), (1, "#1a0610", 0.7)))
    body = place(scenery(place_name), 0, -420, 0.64) + veil + place(play, 240, 135)
    return document(480, 270, body)


def recipe(build):
    charas = build.package("PackageTextureChara")
    charas.picture("0/collection/filter.png", illustrations.everyone_thumbnail(120))
    for code in KEEPERS:
        charas.picture(f"{code}/collection/filter.png", illustrations.keeper_thumbnail(code, 120))

    build.package("NotPackageTextureDownload").picture("ZEL_collection_glossary.png", _glossary())

    collection = build.package("PackageTextureCollection")
    rows = []
    for number, title, url, order, place_name in MOVIES:
        collection.picture(f"movie/thumbnail/{number}.png", _movie_thumbnail(place_name))
        rows.append(
            {"id": number, "title": title, "url": url, "order_no": order, "started_at": 0, "ended_at": 0}
        )
    collection.json("movie/meta.json", {"youtube": rows})
