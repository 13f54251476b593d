"""The mark on a stamped day: the clock tower's seal."""

from assets.theme.paint import circle, gear, group, path, rect, ring, svg

_INK = "#c2203f"


def recipe(build):
    seal = (
        circle(62, 60, 44, "#fffaf0")
        + path(gear(62, 60, 50, 45, 24) + ring(62, 60, 40), _INK)
        + circle(62, 60, 35, stroke=_INK, line=1.5)
        + path("M43 60L57 75L83 44", stroke=_INK, line=8)
    )
    wash = rect(5, 5, 114, 114, 10, "#5f0c2a", opacity=0.3)
    build.assets.picture(
        "Textures/login_stamp.png", svg(124, 124, wash, group("translate(-6 -2) scale(.62)", seal))
    )
