"""The pictures of the collection's menu: a keeper and a keepsake for each way in."""

from content.art import ornaments, props, svg
from content.art.backgrounds import scenery
from content.art.figure import figure

WIDTH, HEIGHT = 480, 300
# Name: keeper, expression, background and prop.
DOORS = {
    "still": (11, "wink", "ballroom", "rose"),
    "card": (6, "smile", "tower_dawn", "gem"),
    "letter": (7, "laugh", "street", "letter"),
    "strategy": (2, "shy", "street_night", "key"),
    "glossary": (3, "smile", "library", "book"),
    "movie": (1, "smile", "observatory", "watch"),
}


def _door(keeper, expression, background, prop):
    distance = svg.defocus(svg.place(scenery(background), -8, -220, 0.66), 2)
    keepsake = svg.glow(0, 0, 190, "#ffe9b0", 0.7) + props.PROPS[prop]()
    body = (
        distance
        + svg.backlit(svg.place(figure(keeper, expression), 322, 128, 0.6), "#fff0c8", "#fff4ec")
        + svg.place(keepsake, 150, 104, 0.52, -10)
    )
    return svg.document(WIDTH, HEIGHT, body)


def _saved_story():
    distance = svg.defocus(svg.place(scenery("tower_dusk"), -10, -240, 1.3), 2)
    keeper = svg.backlit(svg.place(figure(12, "smile"), 660, 176, 0.82), "#fff0c8", "#fff4ec")
    halo = svg.place(ornaments.halo(), 660, 176, 1.7)
    return svg.document(950, 400, distance + halo + keeper + ornaments.petals("#e05068"))


# The most units of the reference screen's width that a door's picture covers, two doors to a row,
# and the saved stories' across the screen.
_DOOR_SHOWN, _SAVED_STORY_SHOWN = 360, 700


def recipe(build):
    build.assets.picture(
        "Textures/Collection/saved_story.jpg", _saved_story(), shown_width=_SAVED_STORY_SHOWN
    )
    for name, door in DOORS.items():
        build.assets.picture(f"Textures/Collection/{name}.jpg", _door(*door), shown_width=_DOOR_SHOWN)
