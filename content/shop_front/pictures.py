"""The shop front's own pictures: the menu's buttons, and the scenario sale's pages."""

from content.art import illustrations, ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.illustrations import Scene
from content.art.svg import (
    BURGUNDY, GILT, GOLD, GOLD_FLAT, GOLD_LINE, backlit, circle, defocus, document, glow, line, linear,
    path, place, radial, rect, shade, sparkle, text, tint,
)  # fmt: skip

BUTTON = (340, 240)
GOLD_LINE_SOFT = GOLD_LINE


def _headline(x, y, words, size, ink):
    return text(x, y, words, size, ink, 3, ink, 8) + text(x, y, words, size, GILT, 3)


def _plate(width, height, colour):
    """A painted ground in a gilt frame, with room for a title along the bottom."""
    ground = radial(tint(colour, 0.35), colour, shade(colour, 0.45), radius=0.75)
    veil = linear((0, shade(colour, 0.6), 0), (1, shade(colour, 0.6), 0.85))
    return (
        rect(0, 0, width, height, ground, corner=18)
        + rect(0, height * 0.55, width, height * 0.45, veil, corner=18)
        + rect(6, 6, width - 12, height - 12, None, GOLD_FLAT, 2.5, corner=14)
        + rect(13, 13, width - 26, height - 26, None, GOLD_FLAT, 0.8, 0.7, corner=10)
        + sparkle(22, 22, 8, GOLD_FLAT)
        + sparkle(width - 22, 22, 8, GOLD_FLAT)
    )


def menu_button(title, caption, colour, art):
    width, height = BUTTON
    body = (
        _plate(width, height, colour)
        + glow(width / 2, 92, 110, "#ffe8b0", 0.45)
        + art
        + _headline(width / 2, 192, title, 40, shade(colour, 0.5))
        + text(width / 2, 222, caption, 18, "#fff6e0", 2)
    )
    return document(width, height, body)


def _portrait_art(keeper, expression, x=170, y=58, scale=0.2):
    clipped = f'<clipPath id="c{keeper}{expression}"><rect x="16" y="16" width="308" height="150"/></clipPath>'
    return (
        f"<defs>{clipped}</defs>"
        + f'<g clip-path="url(#c{keeper}{expression})">'
        + backlit(place(figure(keeper, expression), x, y, scale), "#fff0c8", "#fff4ec")
        + "</g>"
    )


def _gown():
    """A ball gown on a dress form, with a hat box beside it: the player's own wardrobe."""
    skirt = path(
        "M-22,-30 C-40,10 -70,60 -92,104 Q0,124 92,104 C70,60 40,10 22,-30Z",
        linear("#f4a8c0", "#d0487c", "#8c2050"),
        GOLD_LINE_SOFT,
        1.5,
    )
    bodice = path(
        "M-24,-84 C-30,-60 -26,-44 -22,-30 L22,-30 C26,-44 30,-60 24,-84 Q0,-74 -24,-84Z",
        linear("#e86a98", "#a8285c"),
        GOLD_LINE_SOFT,
        1.5,
    )
    frills = "".join(
        path(f"M{x - 16},{96 + abs(x) // 8} Q{x},{112 + abs(x) // 8} {x + 16},{96 + abs(x) // 8}",
             None, "#ffe0ec", 2.2)
        for x in range(-72, 80, 24)
    )
    sash = path("M-23,-34 Q0,-26 23,-34 L22,-26 Q0,-18 -22,-26Z", GOLD)
    stand = (
        line("M0,-84 V-104", "#6c4a2c", 5)
        + circle(0, -108, 7, GOLD, GOLD_LINE_SOFT, 1)
        + line("M0,112 V128 M-30,130 H30", "#6c4a2c", 5)
    )
    bow = place(props.PROPS["rose"](), 12, -40, 0.16)
    gown = stand + skirt + frills + bodice + sash + bow
    return (
        place(gown, 138, 88, 0.56)
        + place(props.PROPS["gift"](), 238, 108, 0.42, 8)
        + sparkle(84, 40, 9, "#fff8dc")
        + sparkle(206, 52, 7, "#fff8dc")
        + sparkle(262, 40, 10, "#fff8dc")
    )


def menu_buttons(on_sale):
    """Name of each picture, and its drawing."""
    gems = (
        place(props.PROPS["gem"](), 130, 92, 0.75, -12)
        + place(props.PROPS["gem"](), 210, 86, 0.95, 10)
        + place(ornaments.glitter(), 0, 0, 0.45)
    )
    sale_tag = (
        path("M236,22 H322 V78 L279,64 L236,78Z", linear("#e85068", "#a01c38"), GOLD_FLAT, 2)
        + text(279, 55, "特價", 24, "#fff6e0", 2)
    )
    sets = place(props.PROPS["gift"](), 120, 94, 0.8, -8) + place(props.PROPS["ticket"](), 222, 96, 0.72, 12)
    items = (
        place(props.PROPS["drink"](), 110, 96, 0.62, -8)
        + place(props.PROPS["charm"](), 180, 86, 0.66)
        + place(props.PROPS["ticket"](), 248, 98, 0.6, 10)
    )
    cards = (
        place(rect(-46, -64, 92, 128, linear("#fffaf0", "#f0d8a8"), GOLD_FLAT, 3, corner=8), 128, 92, 1, -10)
        + place(rect(-46, -64, 92, 128, linear("#fff2f4", "#e8a8b8"), GOLD_FLAT, 3, corner=8), 212, 92, 1, 9)
        + place(props.PROPS["rose"](), 212, 96, 0.5)
        + place(props.PROPS["watch"](), 128, 96, 0.45)
    )
    return {
        "ZEL_shop_btn_dia": menu_button("寶石商店", "子午港最珍貴的通貨", "#2e4a8c", gems),
        "ZEL_shop_btn_dia2": menu_button("寶石商店", "限時特價中", "#2e4a8c", gems + sale_tag),
        "ZEL_shop_btn_set": menu_button("組合特賣", "划算的限定組合", BURGUNDY, sets),
        "ZEL_shop_btn_item": menu_button("道具商店", "故事券・體力・好感度", "#2f6a4e", items),
        "ZEL_shop_btn_card": menu_button("卡片商店", "收藏回憶的卡片", "#8a5a1c", cards),
        "ZEL_shop_btn_avatar": menu_button("我的服裝", "打扮成喜歡的模樣", "#7a3c78", _gown()),
        "ZEL_shop_btn_avatar2": menu_button("他的服裝", "為他挑一套新衣", "#3c4a70", _portrait_art(12, "wink")),
    }


# The sale's own pictures.
BALL_SCENE = Scene(12, "ballroom", "smile", False, (400, 470), 1.2, -5, "#d83050", halo=True)


def sale_background(title, subtitle):
    body = (
        illustrations.paint(BALL_SCENE)
        + rect(0, 0, 750, 1334, linear((0, "#2a0814", 0.85), (0.16, "#2a0814", 0.55), (0.3, "#2a0814", 0), (0.6, "#2a0814", 0), (1, "#2a0814", 0.92)))
        + place(ornaments.frame(750, 1334), 0, 0)
        + _headline(375, 224, title, 64, "#4c1024")
        + line("M200,256 H330 M420,256 H550", GOLD_FLAT, 2)
        + sparkle(375, 256, 12, GOLD_FLAT)
        + text(375, 300, subtitle, 28, "#fff6e0", 3)
    )
    return document(750, 1334, body)


def digest_button():
    play = circle(0, 0, 34, "#4c1024", GOLD_FLAT, 3, 0.85) + path("M-10,-16 L18,0 L-10,16Z", "#fff6e0")
    body = (
        rect(0, 0, 296, 280, linear("#fff6e4", "#ecd4a0"), corner=16)
        + '<clipPath id="digest"><rect x="12" y="12" width="272" height="200" rx="10"/></clipPath>'
        + f'<g clip-path="url(#digest)">{defocus(place(scenery("ballroom"), 12, -80, 0.37), 1)}'
        + backlit(place(figure(12, "wink"), 150, 96, 0.26), "#fff0c8", "#fff4ec")
        + "</g>"
        + rect(12, 12, 272, 200, None, GOLD_FLAT, 2, corner=10)
        + place(play, 148, 118)
        + text(148, 252, "劇情搶先看", 30, BURGUNDY, 3)
        + rect(3, 3, 290, 274, None, GOLD_FLAT, 3, corner=14)
    )
    return document(296, 280, body)


def bundle_thumbnail(title, art, colour):
    body = (
        rect(0, 0, 280, 280, radial(tint(colour, 0.5), colour, shade(colour, 0.5), radius=0.72), corner=20)
        + glow(140, 112, 120, "#ffe8b0", 0.5)
        + place(ornaments.glitter(), 0, 0, 0.38)
        + art
        + rect(0, 206, 280, 74, linear((0, shade(colour, 0.6), 0.2), (1, shade(colour, 0.6), 0.9)), corner=20)
        + _headline(140, 252, title, 34, shade(colour, 0.5))
        + rect(6, 6, 268, 268, None, GOLD_FLAT, 3, corner=16)
    )
    return document(280, 280, body)


def dummy_thumbnail():
    body = (
        rect(0, 0, 280, 280, linear("#f4e8d4", "#dcc8a4"), corner=20)
        + place(props.dial(face="#f8eedc", marks="#b89a70"), 140, 120, 0.8)
        + text(140, 244, "敬請期待", 32, "#8a6a48", 4)
        + rect(6, 6, 268, 268, None, "#b89a70", 2, corner=16, opacity=0.8)
    )
    return document(280, 280, body)


def bundle_art(names):
    spread = (-70, 0, 70)[: len(names)] if len(names) == 3 else (-45, 45)[: len(names)]
    return "".join(
        place(props.PROPS[name](), 140 + dx, 116 + (abs(dx) // 5), 0.62 if len(names) == 3 else 0.78, dx / 6)
        for name, dx in zip(names, spread)
    )
