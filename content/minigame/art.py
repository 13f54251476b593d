"""The lesson's own pictures: cut-ins, speech ribbons, the secret date and the tonic."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.keepers import KEEPERS
from content.art.svg import (
    BURGUNDY,
    clip,
    circle,
    document,
    glow,
    linear,
    path,
    place,
    radial,
    rect,
    shade,
    sparkle,
    text,
    tint,
)

GOLD = "#d9b45a"
CREAM = "#fbf3e2"


def cut_in(code):
    """A keeper's bust on a slanted band of his colour, 600 by 360, clear around the band."""
    colour = KEEPERS[code].colour
    band = "M 60 20 L 600 0 L 540 340 L 0 360 Z"
    body = (
        path(band, linear((0, tint(colour, 0.25)), (1, shade(colour, 0.55)), to=(1, 1)))
        + clip(band, glow(360, 150, 260, "#fff4d8", 0.55), place(figure(code, "smile"), 380, 130, 0.62))
        + path(band, "none", GOLD, 6)
        + path("M 70 36 L 584 16", "none", "#fff2c8", 2, opacity=0.7)
        + sparkle(96, 300, 26)
        + sparkle(556, 58, 18)
    )
    return document(600, 360, body)


def ribbon(words, code, heart=False):
    """A line of speech on a parchment ribbon, 640 by 150, with the speaker's mark."""
    colour = KEEPERS[code].colour
    size = 34 if len(words) <= 14 else 30 if len(words) <= 17 else 26
    mark = (
        path("M 58 70 C 58 52 82 48 88 64 C 94 48 118 52 118 70 C 118 90 88 104 88 110 "
             "C 88 104 58 90 58 70 Z", "#e0506c", GOLD, 2)
        if heart
        else circle(88, 75, 30, radial((0, tint(colour, 0.4)), (1, colour)), GOLD, 3)
        + text(88, 87, "♪" if code == 11 else "✦", 30, CREAM)
    )
    body = (
        rect(8, 14, 624, 122, linear((0, "#fffaf0"), (1, "#f1e2c4")), BURGUNDY, 4, corner=26)
        + rect(18, 24, 604, 102, "none", GOLD, 2, corner=20)
        + mark
        + text(376, 88, words, size, BURGUNDY, 1)
    )
    return document(640, 150, body)


def date_panel():
    """The secret date's picture: the tower's roof at night, set for two."""
    body = (
        place(place(scenery("rooftop_night"), -375, -667), 350, 520, 0.9)
        + rect(0, 0, 700, 460, linear((0, "#1a1838", 0.1), (1, "#2a1030", 0.75)))
        + glow(350, 300, 220, "#ffd9a0", 0.5)
        + place(props.PROPS["tea"](), 290, 330, 0.9, -6)
        + place(props.PROPS["rose"](), 420, 330, 0.9, 12)
        + place(ornaments.glitter("#ffe9b0", seed=7), -20, -300, 0.9)
        + place(ornaments.frame(700, 460), 0, 0)
    )
    return document(700, 460, body)


def date_title():
    """The banner over the secret date, 640 by 200."""
    body = (
        rect(10, 30, 620, 140, linear((0, "#5c1430"), (1, BURGUNDY)), GOLD, 5, corner=70)
        + rect(26, 44, 588, 112, "none", "#f2d88c", 2, corner=58)
        + text(320, 118, "秘密約會", 64, CREAM, 12, GOLD, 1.5)
        + sparkle(92, 100, 30)
        + sparkle(548, 100, 30)
        + path("M 300 40 C 300 26 316 22 320 34 C 324 22 340 26 340 40 C 340 54 320 62 320 66 "
               "C 320 62 300 54 300 40 Z", "#e0506c", GOLD, 2)
    )
    return document(640, 200, body)


def tonic():
    """The tonic that refills a whole meter, 160 by 160, clear around it."""
    body = (
        glow(80, 96, 70, "#ffe2a0", 0.6)
        + rect(66, 16, 28, 22, "#8a5a2c", GOLD, 2, corner=4)
        + path("M 62 38 L 98 38 L 98 58 C 126 70 134 92 130 114 C 126 140 104 150 80 150 "
               "C 56 150 34 140 30 114 C 26 92 34 70 62 58 Z",
               linear((0, "#fff6e0", 0.9), (1, "#e8f0ff", 0.8)), GOLD, 3)
        + path("M 36 104 C 56 96 104 96 124 104 C 126 128 110 144 80 144 C 50 144 34 128 36 104 Z",
               linear((0, "#f8a848"), (1, "#c0402c")))
        + circle(80, 118, 18, CREAM, GOLD, 2)
        + path("M 80 106 L 80 118 L 89 123", "none", BURGUNDY, 3)
        + sparkle(118, 64, 16)
        + sparkle(44, 84, 10)
    )
    return document(160, 160, body)


def tutorial_pages():
    """{file name: SVG} of the first-use pages of the lesson and the secret date."""
    from content.tutorials import pictures as tutorial

    crowns = "".join(
        place(path("M -26 14 L -30 -16 L -12 0 L 0 -22 L 12 0 L 30 -16 L 26 14 Z",
                   GOLD if lit else "#7a5a60", CREAM, 2), 300 + 76 * index, 170, 0.95)
        for index, lit in enumerate((True, True, True, True, False), -2)
    )
    return {
        "minigame_1": tutorial._page(
            "workshop", tutorial._guide("smile"),
            tutorial._plate(410, 120, 260, "搭檔的魅力", True),
            tutorial._plate(410, 200, 260, "對手的魅力"),
        ),
        "minigame_2": tutorial._page(
            "hall", tutorial._guide("serious"), tutorial._prop("gear", 410, 150, 1),
            tutorial._plate(410, 280, 280, "一堂課 20 體力", True),
        ),
        "minigame_3": tutorial._page("tower_dusk", crowns, tutorial._plate(300, 270, 320, "集滿 5 個就能約會", True)),
        "secret_date_1": tutorial._page(
            "rooftop_night", tutorial._guide("shy", 292), tutorial._prop("rose", 470, 150, 0.9),
        ),
        "secret_date_2": tutorial._page(
            "rooftop_night", tutorial._prop("tea", 200, 160, 0.9), tutorial._prop("gift", 400, 160, 0.9),
        ),
    }
