"""The saved-story collection's filter picture of the common stories, and the title plate of a
common story's end."""

from content.art import ornaments, props, svg
from content.story_screens.recipe import _title_plate

SIZE = 120
COMMON = "1001"


def _medallion(body, colour):
    ring = svg.circle(0, 0, 56, None, ornaments.GOLD_FLAT, 3)
    disc = svg.circle(0, 0, 56, svg.linear(svg.tint(colour, 0.25), svg.shade(colour, 0.45)))
    return svg.document(SIZE, SIZE, svg.place(disc + body + ring, SIZE / 2, SIZE / 2))


def recipe(build):
    # Each keeper's filter picture and everyone's are the galleries'; the common stories add theirs.
    pictures = build.package("PackageTextureChara")
    tower = svg.place(props.PROPS["book"](), 0, 4, 0.42)
    pictures.picture(f"{COMMON}/collection/filter.png", _medallion(tower, "#2e3c70"))
    pictures.picture(f"{COMMON}/complete_ticket/title.png", _title_plate("百年祭"))
