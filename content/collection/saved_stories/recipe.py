"""The saved-story collection's filter pictures (each keeper, the common stories and all of them),
and the title plate of a common story's end."""

from content.art import ornaments, props, svg
from content.art.figure import portrait
from content.art.keepers import KEEPERS
from content.story_screens.recipe import _title_plate

SIZE = 120
ALL = "0"
COMMON = "1001"


def _medallion(body, colour):
    ring = svg.circle(0, 0, 56, None, ornaments.GOLD_FLAT, 3)
    disc = svg.circle(0, 0, 56, svg.linear(svg.tint(colour, 0.25), svg.shade(colour, 0.45)))
    return svg.document(SIZE, SIZE, svg.place(disc + body + ring, SIZE / 2, SIZE / 2))


def _keeper(code):
    face = svg.clip(
        "M60,4 A56,56 0 1 1 59.9,4Z",
        svg.place(portrait(code, SIZE, SIZE, "face", "smile"), 0, 0),
    )
    ring = svg.circle(60, 60, 56, None, ornaments.GOLD_FLAT, 3)
    return svg.document(SIZE, SIZE, svg.circle(60, 60, 56, KEEPERS[code].colour) + face + ring)


def recipe(build):
    pictures = build.package("PackageTextureChara")
    for code in KEEPERS:
        pictures.picture(f"{code}/collection/filter.png", _keeper(code))
    everyone = svg.place(props.dial(hour=12), 0, 0, 0.5)
    pictures.picture(f"{ALL}/collection/filter.png", _medallion(everyone, "#7a1f3a"))
    tower = svg.place(props.PROPS["book"](), 0, 4, 0.42)
    pictures.picture(f"{COMMON}/collection/filter.png", _medallion(tower, "#2e3c70"))
    pictures.picture(f"{COMMON}/complete_ticket/title.png", _title_plate("百年祭"))
