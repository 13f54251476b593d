"""Every background by name."""

from functools import cache, partial

from . import exteriors, interiors
from .landscape import DAWN, DAY, DUSK, HEIGHT, NIGHT, WIDTH
from .svg import bloom, document

BACKGROUNDS = {
    "tower_day": partial(exteriors.clock_tower, DAY),
    "tower_dawn": partial(exteriors.clock_tower, DAWN),
    "tower_dusk": partial(exteriors.clock_tower, DUSK),
    "tower_night": partial(exteriors.clock_tower, NIGHT),
    "rooftop_dawn": partial(exteriors.rooftop, DAWN),
    "rooftop_night": partial(exteriors.rooftop, NIGHT),
    "harbour": partial(exteriors.harbour, DAY),
    "harbour_dusk": partial(exteriors.harbour, DUSK),
    "street": partial(exteriors.street, DAY),
    "street_night": partial(exteriors.street, NIGHT),
    "garden": partial(exteriors.garden, DAY),
    "garden_night": partial(exteriors.garden, NIGHT),
    "hall": interiors.hall,
    "workshop": partial(interiors.workshop, DAY),
    "workshop_night": partial(interiors.workshop, NIGHT),
    "library": interiors.library,
    "observatory": interiors.observatory,
    "bakery": interiors.bakery,
    "clinic": interiors.clinic,
    "ballroom": interiors.ballroom,
    "exchange": interiors.exchange,
}


@cache
def scenery(name):
    """Markup of a background, 750 by 1334, for placing in a larger picture."""
    return BACKGROUNDS[name]()


def background(name, width=WIDTH, height=HEIGHT, view=(0, 0, WIDTH, HEIGHT)):
    return document(width, height, bloom(scenery(name)), view)
