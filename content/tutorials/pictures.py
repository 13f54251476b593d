"""The pictures above the words of the first-use tutorials."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.illustrations import card_scene, paint
from content.art.svg import (
    BURGUNDY,
    GOLD_FLAT,
    backlit,
    circle,
    clip,
    defocus,
    document,
    glow,
    line,
    linear,
    path,
    place,
    rect,
    sparkle,
    text,
)

WIDTH, HEIGHT = 584, 340
CREAM, ROSE, BLUE = "#fff8e8", "#e8607c", "#6c8ce0"
FREE_TICKET = "#2c3a75"
_HEART = "M0,22 C-36,-2 -26,-30 -9,-24 Q-3,-22 0,-14 Q3,-22 9,-24 C26,-30 36,-2 0,22Z"


def _page(background, *parts):
    distance = defocus(place(scenery(background), -8, -260, 0.8), 3)
    veil = rect(0, 0, WIDTH, HEIGHT, "#2c0c20", opacity=0.34)
    return document(WIDTH * 2, HEIGHT * 2, distance + veil + "".join(parts), (0, 0, WIDTH, HEIGHT))


def _guide(expression, x=120):
    return backlit(place(figure(12, expression), x, 122, 0.6), "#fff0c8", "#fff4ec")


def _plate(x, y, width, words, lit=False, height=58):
    fill = linear("#b02c50", BURGUNDY) if lit else linear(CREAM, "#f0dfbc")
    plate = rect(x - width / 2, y - height / 2, width, height, fill, GOLD_FLAT, 2.5, corner=14)
    return plate + text(x, y + 8, words, 23, CREAM if lit else BURGUNDY, 1)


def _prop(name, x, y, scale=0.8, angle=0):
    return glow(x, y, 170 * scale, "#ffe9b0", 0.6) + place(props.PROPS[name](), x, y, scale, angle)


def _heart(x, y, scale, colour=ROSE):
    return place(path(_HEART, colour, CREAM, 2) + sparkle(-12, -13, 6), x, y, scale)


def _tap(x, y):
    rings = circle(x, y, 22, None, CREAM, 3) + circle(x, y, 33, None, CREAM, 2, 0.55)
    return glow(x, y, 56, "#ffe9b0", 0.8) + circle(x, y, 11, CREAM, GOLD_FLAT, 2) + rings


def _arrow(x, y, flip=False):
    return place(path("M-20,-8 H2 V-20 L24,0 L2,20 V8 H-20Z", CREAM, GOLD_FLAT, 2), x, y, flip=flip)


def _card(code, x, y, scale, angle=0):
    face = clip("M0,100 H750 V1160 H0Z", paint(card_scene(code)))
    face += rect(0, 100, 750, 1060, None, GOLD_FLAT, 18)
    return place(place(face, -375, -630), x, y, scale, angle)


def _gauge(y, name, share, colour):
    trough = rect(330, y - 13, 220, 26, "#2c0c20", GOLD_FLAT, 2, corner=13)
    bar = rect(334, y - 9, 212 * share, 18, linear(CREAM, colour, colour), corner=9)
    return text(374, y - 26, name, 26, CREAM, 4) + trough + bar + _heart(300, y, 1.1, colour)


def _chapters(*names, lit):
    rows = (_plate(410, 92 + 78 * row, 280, name, row == lit) for row, name in enumerate(names))
    return "".join(rows)


def _two_routes():
    forks = line("M90,170 H190 C260,170 250,92 320,92 M190,170 C260,170 250,248 320,248", CREAM, 5)
    ends = _plate(440, 92, 210, "摯愛結局", True, 70) + _plate(440, 248, 210, "深情結局", False, 70)
    hearts = _heart(326, 92, 1.4) + _heart(326, 248, 1.4, BLUE)
    return forks + _prop("watch", 100, 170, 0.7) + ends + hearts


def _stars():
    star = "M0,-24 L7,-8 L24,-7 L11,5 L15,22 L0,13 L-15,22 L-11,5 L-24,-7 L-7,-8Z"
    one = glow(0, 0, 50, "#ffe9b0", 0.7) + path(star, linear(CREAM, GOLD_FLAT), "#8a6020", 1.5)
    return "".join(place(one, 410 + 58 * step, 158 + 6 * step**2, 1.1) for step in range(-2, 3))


def _phone(x):
    case = rect(x - 58, 62, 116, 216, "#2c1828", GOLD_FLAT, 3, corner=16)
    return case + _card(12, x, 170, 0.135)


def pages():
    """{file name without its extension: SVG}"""
    tickets = "".join(
        place(props.ticket(FREE_TICKET), 292 + 92 * step, 140 + 9 * step**2, 0.66, 12 * step - 74)
        for step in range(-2, 3)
    )
    answers = _plate(410, 124, 290, "「我想留在你身邊。」", True) + _plate(410, 208, 290, "「……讓我想一想。」")
    cards = _card(1, 130, 180, 0.2, -8) + _card(7, 454, 180, 0.2, 8) + _card(12, 292, 170, 0.27)
    return {
        "story_list_1": _page(
            "hall", _guide("smile"), _chapters("第1話", "第2話", "第3話", lit=0), _tap(514, 98)
        ),
        "story_list_2": _page(
            "tower_dawn",
            glow(292, 150, 280, "#ffe9b0", 0.6, 0.6),
            tickets,
            _plate(292, 286, 330, "每天 5:00 補滿 5 張", True),
        ),
        "mypage_card_1": _page(
            "workshop",
            _guide("laugh"),
            _plate(410, 160, 280, "「歡迎回來。」", height=100),
            _tap(512, 200),
        ),
        "mypage_card_2": _page("ballroom", cards, _arrow(36, 170, True), _arrow(548, 170)),
        "itembox_card_1": _page("workshop", _guide("smile"), cards, _tap(292, 170)),
        "itembox_card_2": _page(
            "ballroom",
            _plate(120, 286, 150, "左"),
            _plate(292, 286, 150, "中", True),
            _plate(464, 286, 150, "右"),
            cards,
        ),
        "story_choices_1": _page("garden", _guide("serious"), answers, _tap(540, 150)),
        "story_choices_2": _page(
            "garden",
            _guide("shy", 292),
            _heart(470, 110, 2),
            _heart(110, 150, 1.6, BLUE),
            _heart(510, 210, 1),
        ),
        "love_points_1": _page(
            "harbour_dusk",
            _guide("smile"),
            _gauge(130, "摯愛", 0.7, ROSE),
            _gauge(240, "深情", 0.45, BLUE),
        ),
        "love_points_2": _page("rooftop_night", _two_routes()),
        "chapter_end_1": _page("ballroom", _guide("wink"), _prop("gift", 410, 170, 1)),
        "chapter_end_2": _page("hall", _guide("smile"), _chapters("第1話　讀完", "第2話", "第3話", lit=1)),
        "his_story_1": _page(
            "rooftop_night",
            _guide("shy"),
            _prop("book", 410, 140),
            _plate(410, 276, 220, "他的視角", True),
        ),
        "his_story_2": _page(
            "library",
            place(ornaments.halo(), 292, 136, 1.05),
            _prop("key", 292, 136, 0.95),
        ),
        "letter_1": _page(
            "street", _prop("letter", 140, 170, 0.95, -8), _gauge(186, "好感度", 0.85, ROSE)
        ),
        "letter_2": _page(
            "workshop",
            _guide("shy"),
            _prop("letter", 400, 170, 0.95, 6),
            place(props.rose(), 500, 220, 0.6, 24),
        ),
        "takeover_1": _page(
            "tower_dusk", _phone(120), _phone(464), _prop("watch", 292, 140, 0.6), _arrow(292, 250)
        ),
        "store_review_1": _page("harbour", _guide("laugh"), _stars()),
    }
