"""The prologue, retold in two pages."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.svg import BURGUNDY, clip, document, glow, path, place, rect, text

WIDTH, HEIGHT = 590, 760
PAPER, INK = "#fffaf0", "#3a2028"


def _panel(x, y, width, height, background, *parts, lift=300):
    """The parts are drawn from the panel's top left corner."""
    view = place(scenery(background), (width - 600) / 2, -lift, 0.8) + "".join(parts)
    inside = clip(f"M0,0 H{width} V{height} H0Z", view)
    return place(inside + rect(0, 0, width, height, None, INK, 3), x, y)


def _words(x, y, lines, corner):
    """Centred on the point."""
    width, height = max(map(len, lines)) * 21 + 28, len(lines) * 28 + 20
    box = rect(x - width / 2, y - height / 2, width, height, PAPER, INK, 2, corner=corner)
    top = y - height / 2 + 31
    return box + "".join(text(x, top + 28 * row, words, 21, INK) for row, words in enumerate(lines))


def _caption(x, y, *lines):
    return _words(x, y, lines, None)


def _speech(x, y, towards, *lines):
    tail = path(f"M{x},{y - 22} L{towards[0]},{towards[1]} L{x},{y + 22}Z", PAPER, INK, 2)
    return tail + _words(x, y, lines, 24)


def _keeper(code, expression, x, y, scale):
    return place(figure(code, expression), x, y, scale)


def _page(footer, *panels):
    body = rect(0, 0, WIDTH, HEIGHT, PAPER) + "".join(panels)
    body += text(WIDTH / 2, 748, footer, 20, BURGUNDY, 2)
    return document(WIDTH * 3 // 2, HEIGHT * 3 // 2, body, (0, 0, WIDTH, HEIGHT))


def first_page():
    letter = glow(450, 120, 150, "#fff4d8", 0.9) + place(props.letter(), 450, 116, 0.85, 10)
    arrival = _caption(170, 66, "一封遲到百年的信，", "把我帶到了子午港。")
    toll = rect(0, 0, 284, 250, INK, opacity=0.25) + _caption(142, 204, "正午，大鐘", "敲了十三下——")
    shock = _keeper(4, "surprised", 142, 98, 0.5) + _caption(142, 218, "整座城市都靜止了。")
    pair = _keeper(2, "serious", 84, 104, 0.5) + _keeper(6, "smile", 498, 104, 0.5)
    return _page(
        "1 / 2　輕觸翻頁",
        _panel(4, 4, 582, 220, "harbour", letter, arrival, lift=380),
        _panel(4, 234, 284, 250, "tower_day", toll, lift=200),
        _panel(298, 234, 288, 250, "street", shock),
        _panel(
            4,
            494,
            582,
            224,
            "library",
            pair,
            _speech(291, 112, (436, 130), "還能行動的妳，", "就是我們等候的", "修鐘師。"),
        ),
    )


def second_page():
    row = ((1, 50), (3, 532), (5, 146), (11, 436), (7, 243), (10, 339))
    keepers = "".join(_keeper(code, "smile", x, 84, 0.36) for code, x in row)
    duty = _caption(291, 196, "十二位守時人，各守著一個鐘點。")
    cracks = glow(110, 90, 150, "#fff4d8", 0.8) + place(props.key(), 110, 84, 0.62)
    task = _caption(370, 84, "要修好大鐘，", "得和其中一位成為搭檔。")
    soren = place(ornaments.halo(), 410, 134, 1.5) + _keeper(12, "smile", 410, 134, 0.68)
    question = _speech(150, 130, (312, 176), "妳想走進的，", "是誰的時間呢？")
    return _page(
        "2 / 2　輕觸回到上一頁",
        _panel(4, 4, 582, 230, "ballroom", keepers, duty),
        _panel(4, 244, 582, 168, "hall", cracks, task),
        _panel(4, 422, 582, 296, "rooftop_dawn", soren, question),
    )
