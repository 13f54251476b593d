"""Buttons, tabs, toggles, sliders, gauges and badges. Pressed and disabled looks are tints."""

from .paint import (
    CREAM, GOLD, GOLD_DEEP, GOLD_LIGHT, INK, SAND, WINE, circle, diamond, group, mirrored, path,
    rect, sparkle, svg, ticks,
)

# Name: the face's gradient and the colour of the engraving on it.
FACES = {
    "primary": ("wine", GOLD_LIGHT),
    "secondary": ("cream", "#bd9048"),
    "gold": ("honey", "#8f5f1c"),
    "navy": ("navy", GOLD_LIGHT),
}


def cartouche(inset):
    """The outline of a 200 x 88 button: a plate that comes to a point at each end."""
    left, right, top, bottom = 2 + inset * 1.3, 198 - inset * 1.3, 3 + inset, 81 - inset
    near, far = 32 + inset * 0.3, 168 - inset * 0.3
    return (
        f"M{near} {top}H{far}C{right - 12} {top} {right - 8} {top + 10} {right - 8} 28"
        f"Q{right - 7} 37 {right} 42Q{right - 7} 47 {right - 8} 56"
        f"C{right - 8} {bottom - 10} {right - 12} {bottom} {far} {bottom}H{near}"
        f"C{left + 12} {bottom} {left + 8} {bottom - 10} {left + 8} 56Q{left + 7} 47 {left} 42"
        f"Q{left + 7} 37 {left + 8} 28C{left + 8} {top + 10} {left + 12} {top} {near} {top}Z"
    )


def button(face, engraving):
    return svg(
        200, 88,
        group("translate(0 3.5)", path(cartouche(1), "#2a0512", opacity=0.4, blur=2)),
        path(cartouche(0), "rim", "#7d5420", 1),
        path(cartouche(3.5), face, "#7d5420", 0.6),
        rect(17, 8, 166, 32, 15, "gloss", opacity=0.75),
        path(cartouche(8), stroke=engraving, line=1, opacity=0.6),
        mirrored(200, path(sparkle(28, 42, 7), engraving)),
        border="42 0 42 0",
    )


def small_button(face, engraving):
    return svg(
        96, 60,
        rect(3, 6, 90, 52, 15, "#2a0512", opacity=0.35, blur=1),
        rect(1.5, 1.5, 93, 54, 16, "rim", "#7d5420", 0.8),
        rect(4, 4, 88, 49, 13.5, face),
        rect(6, 5.5, 84, 22, 11, "gloss", opacity=0.7),
        rect(7.5, 7.5, 81, 42, 10.5, stroke=engraving, line=0.8, opacity=0.45),
        border="22 20 22 22",
    )


def round_button(face, engraving):
    return svg(
        96, 96,
        circle(48, 50.5, 43, "#2a0512", opacity=0.45, blur=1),
        circle(48, 48, 44, "rim", "#7d5420", 1),
        circle(48, 48, 39.5, face, "#7d5420", 0.6),
        path("M13 42A35.5 35.5 0 0 1 83 42Q48 52 13 42Z", "gloss", opacity=0.7),
        path(ticks(48, 48, 34, 37, 12), stroke=engraving, line=1.2, opacity=0.7),
    )


def tab(face, engraving):
    return svg(
        120, 72,
        path("M2 72V22Q2 14 10 12Q13 2 24 2H96Q107 2 110 12Q118 14 118 22V72Z", face, "#b88a3e", 2),
        path("M8 66V25Q8 19 15 17Q17 8 26 8H94Q103 8 105 17Q112 19 112 25V66",
             stroke=engraving, line=1, opacity=0.7),
        rect(1, 67, 118, 5, 0, WINE),
        border="32 28 32 10",
    )


def capsule(height, fill, edge=None, gloss=False):
    radius = height / 2
    return svg(
        height * 2, height,
        rect(1, 1, height * 2 - 2, height - 2, radius - 1, fill, edge, 1.6),
        rect(4, 2.5, height * 2 - 8, radius - 2, radius / 2, "gloss") if gloss else "",
        border=f"{radius} 0 {radius} 0",
    )


def knob(x, y, radius):
    return (
        circle(x, y + 2, radius, "#2a0512", opacity=0.4, blur=1)
        + circle(x, y, radius, "gold", GOLD_DEEP, 1)
        + circle(x, y, radius * 0.68, "cream", GOLD_DEEP, 0.8)
        + path(diamond(x, y, radius * 0.36, radius * 0.46), "wine")
    )


def switch(fill, knob_x):
    return svg(104, 56, rect(2, 7, 100, 42, 21, fill, "rim", 2.5), knob(knob_x, 27, 24))


def arrow():
    return path("M10 6L50 36L10 66Q24 36 10 6Z", "gold", "#6b4518", 2) + path(
        "M22 25L38 36L22 47Q26 36 22 25Z", "wine")


def pictures():
    for name, (face, engraving) in FACES.items():
        yield f"button_{name}", button(face, engraving)
        yield f"small_{name}", small_button(face, engraving)
        yield f"round_{name}", round_button(face, engraving)
    yield "round_dark", round_button("shade", GOLD)
    yield "small_dark", small_button("shade", GOLD)
    yield "tab", tab("peach", "#bd9048")
    yield "tab_wine", tab("wine", GOLD_LIGHT)
    yield "arrow_right", svg(56, 72, arrow())
    yield "arrow_left", svg(56, 72, group("translate(56 0) scale(-1 1)", arrow()))

    box = rect(4, 4, 44, 44, 9, CREAM, "rim", 3)
    tick = "M14 26L23 36L40 15"
    yield "check_off", svg(52, 52, box, rect(9, 9, 34, 34, 5, stroke=SAND))
    yield "check_on", svg(52, 52, rect(4, 4, 44, 44, 9, "wine", "rim", 3),
                          path(tick, stroke=GOLD_LIGHT, line=5.5))
    socket = circle(26, 26, 22, CREAM, "rim", 3)
    yield "radio_off", svg(52, 52, socket, circle(26, 26, 16, stroke=SAND))
    yield "radio_on", svg(52, 52, socket, circle(26, 26, 15, "wine"),
                          path(sparkle(26, 26, 9), GOLD_LIGHT))
    yield "switch_off", switch("ash", 27)
    yield "switch_on", switch("wine", 77)

    yield "track", capsule(24, "#4a2a26", "rim")
    for name, fill in {"": "rose", "_gold": "honey", "_green": "green", "_blue": "sky"}.items():
        yield f"fill{name}", capsule(18, fill, gloss=True)
    yield "knob", svg(56, 56, knob(28, 27, 24))
    yield "scroll_track", svg(10, 30, rect(3, 0, 4, 30, 2, GOLD_DEEP, opacity=0.25), border="0 6 0 6")
    yield "scroll_thumb", svg(10, 30, rect(1, 1, 8, 28, 4, "#c79a4e", GOLD_DEEP, 0.8), border="0 6 0 6")
    yield "input", svg(64, 64, rect(1.5, 1.5, 61, 61, 12, "#fff", "#c9a057", 2),
                       path("M12 5H52", stroke=INK, line=3, opacity=0.07), border="18 18 18 18")

    yield "badge", svg(60, 40, rect(2, 2, 56, 36, 18, "red", "#fff3cb", 2.5),
                       rect(8, 5, 44, 14, 7, "gloss"), border="20 0 20 0")
    for name, fill in {"": "wine", "_gold": "honey", "_red": "red", "_navy": "navy"}.items():
        yield f"tag{name}", svg(72, 36, path("M1 18L11 1.5H61L71 18L61 34.5H11Z", fill, "rim", 1.6),
                                border="16 0 16 0")
    yield "dot_off", svg(24, 24, path(diamond(12, 12, 7), CREAM, "#b88a3e", 1.5))
    yield "dot_on", svg(24, 24, path(diamond(12, 12, 10), "wine", GOLD, 1.8))
