"""The two cards of the route choice."""

from content.art import ornaments, props
from content.art.svg import GOLD_FLAT, document, glow, linear, place, rect

WIDTH, HEIGHT = 280, 300


def _card(prop, top, bottom):
    body = (
        rect(3, 3, WIDTH - 6, HEIGHT - 6, linear(top, bottom), GOLD_FLAT, 4, corner=16)
        + rect(12, 12, WIDTH - 24, HEIGHT - 24, None, GOLD_FLAT, 1.2, corner=10)
        + place(ornaments.halo(), WIDTH / 2, 108, 0.72)
        + glow(WIDTH / 2, 108, 70, "#fff0c8", 0.5)
        + place(props.PROPS[prop](), WIDTH / 2, 108, 0.58)
    )
    return document(WIDTH, HEIGHT, body)


def recipe(build):
    build.assets.picture("Textures/Story/route_a.png", _card("watch", "#b84864", "#54142c"))
    build.assets.picture("Textures/Story/route_b.png", _card("rose", "#4c68a8", "#18204c"))
