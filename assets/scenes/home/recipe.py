"""The home screen's own pictures, in the theme's manner."""

from assets.theme.icons import ICONS
from assets.theme.paint import (
    GOLD,
    GOLD_DEEP,
    GOLD_LIGHT,
    WINE,
    WINE_DEEP,
    circle,
    corner_flourish,
    diamond,
    gear,
    group,
    in_corners,
    mirrored,
    path,
    rect,
    sparkle,
    svg,
    ticks,
    wing,
)


def _lettering(x, y, words, size, fill, spacing=0, rim=None):
    look = f'x="{x + spacing / 2}" y="{y}" font-size="{size}" letter-spacing="{spacing}"'
    look += ' font-family="Noto Serif CJK TC" font-weight="bold" text-anchor="middle"'
    edge = f'<text {look} stroke="{rim}" stroke-width="6" stroke-linejoin="round">{words}</text>'
    return (edge if rim else "") + f'<text {look} fill="{fill}">{words}</text>'


def _cartouche(inset):
    left, top, bottom, right = 14 + inset, 34 + inset, 168 - inset, 386 - inset
    return (
        f"M200 {top - 12}C230 {top + 2} 290 {top - 4} {right - 44} {top}"
        f"Q{right - 42} {top + 20} {right - 20} {top + 22}Q{right - 18} 88 {right} 101"
        f"Q{right - 18} 114 {right - 20} {bottom - 22}Q{right - 42} {bottom - 20} {right - 44} {bottom}"
        f"H{left + 44}Q{left + 42} {bottom - 20} {left + 20} {bottom - 22}Q{left + 18} 114 {left} 101"
        f"Q{left + 18} 88 {left + 20} {top + 22}Q{left + 42} {top + 20} {left + 44} {top}"
        f"C110 {top - 4} 170 {top + 2} 200 {top - 12}Z"
    )


def story_button(title, size, face, foot):
    dial = circle(200, 98, 56, stroke=GOLD_LIGHT, opacity=0.25) + path(
        ticks(200, 98, 46, 53, 60), stroke=GOLD_LIGHT, opacity=0.25
    )
    return svg(
        400,
        200,
        group("translate(0 6)", path(_cartouche(0), "#16040c", opacity=0.7, blur=5)),
        path(_cartouche(0), "gold", GOLD_DEEP, 1.5),
        path(_cartouche(7), face, WINE_DEEP, 1.5),
        '<ellipse cx="200" cy="84" rx="150" ry="46" fill="url(#glow)" opacity=".3"/>',
        path(_cartouche(13), stroke=GOLD_LIGHT, opacity=0.7),
        dial,
        mirrored(400, group("translate(214 19) scale(.85)", wing("#f0d488"))),
        mirrored(400, path(sparkle(62, 101, 12), GOLD_LIGHT), circle(44, 101, 2, GOLD_LIGHT)),
        path(diamond(200, 21, 14, 19), "gold", GOLD_DEEP),
        path(diamond(200, 21, 8, 12), "rose", WINE_DEEP),
        _lettering(200, 100 + size * 0.25, title, size, "url(#honey)", 8, WINE_DEEP),
        mirrored(400, path("M130 136H192", stroke=GOLD_LIGHT, opacity=0.7)),
        path(diamond(200, 136, 4), GOLD_LIGHT),
        rect(96, 147, 208, 40, 20, "shade", "rim", 2.5),
        foot,
    )


def _ticket_foot():
    # The count beside it is that of the day's free tickets.
    icon = group("translate(110 147) scale(0.42)", *ICONS["ticket_blue"])
    return icon + _lettering(190, 175, "故事券", 22, "#fff", 1)


def medallion():
    return svg(
        164,
        172,
        circle(82, 84, 68, "#16040c", opacity=0.7, blur=5),
        path(gear(82, 78, 75, 68, 24), "gold", GOLD_DEEP),
        circle(82, 78, 63, "wine", GOLD_DEEP),
        circle(82, 78, 56, "champagne", "rim", 2.5),
        path(ticks(82, 78, 49, 53, 60), stroke=GOLD, opacity=0.7),
        path("M6 144L20 124H144L158 144L144 164H20Z", "velvet", "rim", 3),
        mirrored(164, path(diamond(21, 144, 3.5), GOLD_LIGHT)),
    )


def balloon():
    outline = (
        "M34 24H396Q404 14 398 2Q422 8 430 24H626Q652 24 652 50V120Q652 146 626 146H34"
        "Q8 146 8 120V50Q8 24 34 24Z"
    )
    corners = in_corners(660, 122, group("translate(20 11) scale(.62)", corner_flourish(GOLD)))
    return svg(
        660,
        156,
        group("translate(0 3)", path(outline, "#16040c", opacity=0.35, blur=2)),
        path(outline, "paper"),
        path(outline, stroke="rim", line=3),
        group("translate(0 24)", corners, opacity=0.8),
        scale=2,
    )


def banner_frame():
    return svg(
        80,
        80,
        rect(3, 3, 74, 74, 14, stroke=WINE_DEEP, line=6, opacity=0.6),
        rect(3, 3, 74, 74, 14, stroke=GOLD, line=3.5),
        rect(3, 3, 74, 74, 14, stroke=GOLD_LIGHT, line=1),
        border="24 24 24 24",
    )


def drape():
    """A curtain that is tied back; the picture's right edge is clear, and is what stretches."""

    def edge(reach):
        top, waist, foot = 170 * reach, 44 * reach, 110 * reach
        return f"{top} 0C{top} 380 {top * 0.7} 660 {waist} 800C{foot * 0.8} 900 {foot} 1100 {foot} 1334"

    cloth = f"M0 0L{edge(1)}H0Z"
    folds = "".join(
        path(f"M{edge(reach)}", stroke=WINE_DEEP, line=9, opacity=0.8, blur=2)
        + path(f"M{edge(reach + 0.1)}", stroke="#c84468", line=5, opacity=0.5, blur=2)
        for reach in (0.12, 0.34, 0.56, 0.78)
    )
    tassel = path("M50 806V860", stroke=GOLD, line=3) + path("M50 856L39 910H61Z", "gold", GOLD_DEEP)
    return svg(
        220,
        1334,
        group("translate(8 0)", path(cloth, "#16040c", opacity=0.55, blur=12)),
        path(cloth, WINE),
        folds,
        path(f"M{edge(1)}", stroke=GOLD, line=6),
        path(f"M{edge(1)}", stroke=GOLD_LIGHT, line=1.5),
        path("M0 776Q30 808 52 798Q34 826 0 800Z", "gold", GOLD_DEEP),
        tassel,
        circle(50, 860, 8, "gold", GOLD_DEEP),
        border="214 0 2 0",
    )


def recipe(build):
    choose = _lettering(200, 175, "開始新的故事", 22, "#fff", 2)
    pictures = {
        "ZEL_mypage_btn_story": story_button("閱讀故事", 51, "wine", _ticket_foot()),
        "ZEL_mypage_btn_story_new": story_button("選擇守時人", 44, "navy", choose),
        "home_medallion": medallion(),
        "home_balloon": balloon(),
        "home_drape": drape(),
        "banner_frame": banner_frame(),
    }
    # The units of the reference screen that each covers at most, where it has more pixels.
    shown = {"ZEL_mypage_btn_story": 400, "ZEL_mypage_btn_story_new": 400, "home_balloon": 660}
    for name, picture in pictures.items():
        build.assets.picture(f"Textures/{name}.png", picture, shown_width=shown.get(name))
