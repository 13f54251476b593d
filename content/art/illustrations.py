"""Finished pictures: cards, stills, cut-ins, icons and the title."""

from dataclasses import dataclass, field, replace

from . import landscape, ornaments, props
from .backgrounds import scenery
from .fabric import scrollwork
from .figure import figure, portrait
from .keepers import KEEPERS
from .landscape import HEIGHT, WIDTH
from .svg import (
    BURGUNDY,
    GOLD_FLAT,
    backlit,
    defocus,
    circle,
    clip,
    document,
    filtered,
    glow,
    group,
    line,
    linear,
    mirrored,
    place,
    radial,
    rect,
    shade,
    sparkle,
    text,
)

WHOLE = (0, 0, WIDTH, HEIGHT)
_NIGHT_SCENES = ("observatory", "street_night", "rooftop_night", "tower_night")


@dataclass(frozen=True)
class Scene:
    """A keeper before a background."""

    code: int
    background: str
    expression: str = "smile"
    closed: bool = False
    eyes_at: tuple = (375, 400)
    scale: float = 1.3
    angle: float = 0
    petals: str | None = None
    halo: bool = False
    changes: dict = field(default_factory=dict)  # To his fields in Keeper.


def paint(scene):
    """Markup of a scene, 750 by 1334."""
    light, air = (
        ("#c8d8ff", "#f6eefa") if scene.background in _NIGHT_SCENES else ("#fff0c8", "#fff4ec")
    )
    x, y = scene.eyes_at
    distance = place(
        place(scenery(scene.background), -375, -667), 375, 667, 1.22, scene.angle * 0.6
    )
    keeper = figure(scene.code, scene.expression, scene.closed, **scene.changes)
    depth = shade(KEEPERS[scene.code].colour, 0.6)
    return (
        defocus(distance, 2.6)
        + rect(0, 0, WIDTH, HEIGHT, depth, opacity=0.09)
        + (place(ornaments.halo(), x, y, 2.9) if scene.halo else glow(x, y, 420, light, 0.4))
        + backlit(place(keeper, x, y, scene.scale, scene.angle), light, air)
        + rect(0, 900, WIDTH, 434, linear((0, depth, 0), (1, depth, 0.5)))
        + landscape.shafts(60, -60, light, opacity=0.08)
        + (ornaments.petals(scene.petals, seed=scene.code) if scene.petals else "")
        + ornaments.glitter(light, seed=scene.code + 20)
    )


_CARD_MOODS = {2: "no", 5: "laugh", 7: "wink", 8: "no", 9: "no", 11: "wink"}
_CARD_PETALS = {
    3: "#c8a8f0",
    6: "#ffb0a0",
    7: "#ffd870",
    10: "#f890a8",
    11: "#d83858",
    12: "#e05068",
}


def card_scene(code):
    keeper = KEEPERS[int(code)]
    mood, petals = _CARD_MOODS.get(keeper.code, "smile"), _CARD_PETALS.get(keeper.code)
    lean = 4 if keeper.code % 2 else -4
    return Scene(
        keeper.code,
        keeper.home,
        mood,
        False,
        (375 + lean * 4, 420),
        1.28,
        lean,
        petals,
        halo=keeper.home != "hall",
    )


def picture(scene, width=WIDTH, height=HEIGHT, view=WHOLE):
    return document(width, height, paint(scene), view)


def thumbnail(scene, size=200):
    """A square about the face."""
    reach = 185 * scene.scale
    x, y = scene.eyes_at
    return picture(scene, size, size, (x - reach, y - reach * 0.88, reach * 2, reach * 2))


def framed(scene, width=480, height=720):
    shown = WIDTH * height / width
    return document(
        width,
        height,
        paint(scene) + place(ornaments.frame(WIDTH, shown), 0, 60),
        (0, 60, WIDTH, shown),
    )


_UNGLOVED = replace(KEEPERS[12].outfit, gloves=None)
_FOR_THE_BALL = replace(
    KEEPERS[12].outfit, coat="#f7f2ec", lapel=BURGUNDY, extras=("embroidery", "epaulettes")
)
_SHIRT_SLEEVES = replace(
    _UNGLOVED, coat=None, lapel=None, trim=None, vest=BURGUNDY, extras=("chain",)
)
STILLS = {
    "still_12_1": Scene(12, "hall", "no", eyes_at=(360, 470), scale=1.05, angle=-3),
    "still_12_2": Scene(
        12,
        "harbour_dusk",
        "laugh",
        True,
        (430, 450),
        1.45,
        8,
        "#ffb890",
        changes={
            "outfit": _SHIRT_SLEEVES,
            "holds": None,
            "pose": ("pocket", "pocket"),
            "flipped": True,
        },
    ),
    "still_12_3": Scene(
        12,
        "ballroom",
        "wink",
        False,
        (350, 420),
        1.45,
        -8,
        "#d83050",
        changes={"outfit": _FOR_THE_BALL, "holds": "rose", "tilt": -5},
    ),
    "still_12_4": Scene(
        12,
        "rooftop_night",
        "shy",
        False,
        (385, 470),
        1.85,
        9,
        "#fff0d0",
        changes={"outfit": _UNGLOVED, "holds": None, "tilt": 5},
    ),
    # The rose garden's collect event: the rose that opens for her, and the second kept for her.
    "still_10_rose": Scene(
        10,
        "garden_night",
        "shy",
        False,
        (370, 450),
        1.5,
        -6,
        "#f890a8",
        halo=True,
        changes={"holds": "rose", "tilt": -4},
    ),
    "still_12_rooftop": Scene(
        12,
        "rooftop_night",
        "smile",
        True,
        (400, 460),
        1.6,
        6,
        "#ffe8c0",
        changes={"outfit": _UNGLOVED, "holds": None, "tilt": 4},
    ),
}


def keeper_thumbnail(code, size=200):
    backdrop = ornaments.backdrop(KEEPERS[int(code)].colour)
    return portrait(code, size, size, (-160, -150, 320, 320), backdrop=backdrop)


def everyone_thumbnail(size=200):
    """Stands for all the keepers at once."""
    return document(
        size, size, ornaments.backdrop(BURGUNDY) + props.dial(hour=12), (-135, -135, 270, 270)
    )


def cut_in(name):
    """A prop on a medallion. The room above it keeps it off the face of a keeper behind."""
    velvet = radial("#a8405c", BURGUNDY, "#3c1024")
    medallion = glow(0, 0, 210, "#ffe0a0", 0.9) + circle(0, 0, 168, velvet, GOLD_FLAT, 5)
    medallion += group(place(ornaments.halo(), scale=1.6), opacity=0.35)
    stars = sparkle(-96, -84, 15) + sparkle(108, 60, 11) + sparkle(84, -104, 8)
    shown = medallion + place(_with_shadow(props.PROPS[name]()), scale=1.15) + stars
    return document(470, 600, shown, (-210, -326, 420, 536))


def _with_shadow(markup):
    room = rect(-120, -120, 240, 240, "#000", opacity=0)
    return filtered(
        room + markup,
        '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dx="1" dy="4"/>'
        '<feComponentTransfer><feFuncA type="linear" slope=".35"/></feComponentTransfer>'
        '<feComposite in="SourceGraphic" operator="over"/>',
    )


def item_icon(name, size=160):
    return document(size, size, _with_shadow(props.PROPS[name]()), (-122, -120, 244, 244))


def key_visual():
    """The title picture. Its top is left to the sky and its foot is dark, to take lettering."""
    cast = (
        (1, 110, 610, 0.56, -5),
        (11, 640, 610, 0.56, 5),
        (2, 150, 790, 0.66, -4),
        (6, 606, 790, 0.66, 4),
    )
    company = "".join(place(figure(code), *spot) for code, *spot in cast)
    dusk = linear((0, "#2c1028", 0), (0.6, "#2c1028", 0.75), (1, "#2c1028", 0.95))
    body = (
        place(scenery("tower_dusk"), -50, -90, 1.07)
        + group(place(ornaments.halo(), 378, 445, 2.9), opacity=0.55)
        + backlit(company, "#ffd8a0", "#f0d8e0")
        + backlit(place(figure(12, "smile"), 375, 700, 0.86), "#fff0c8", "#fff4ec")
        + rect(0, 980, WIDTH, 354, dusk)
        + clip(
            "M0,0 H750 V480 H0Z M0,880 H750 V1334 H0Z",
            ornaments.petals("#e85070", 30, 5),
            ornaments.glitter(count=30),
        )
    )
    return document(WIDTH, HEIGHT, body)


def logo():
    gilt = linear("#fffbe4", "#f8dc90", "#d4a048", "#f8e4a8")

    def lettering(*position, **style):
        rim = text(*position, "#4c1024", stroke="#4c1024", width=9, **style)
        return rim + text(*position, gilt, **style)

    rule = (
        line("M150,62 H290", "#4c1024", 6)
        + line("M150,62 H290", GOLD_FLAT, 2)
        + sparkle(296, 62, 11, GOLD_FLAT)
    )
    sprigs = mirrored(rule + place(scrollwork("#f0d488", 2.4), 56, 106, 1, 90))
    body = (
        glow(0, 0, 340, "#3c1024", 0.6, 0.47)
        + mirrored(place(scrollwork("#f0d488", 2.4), 56, -108, 1, 90))
        + sparkle(0, -112, 20, "#ffe9b0")
        + sprigs
        + sparkle(0, 106, 16, "#ffe9b0")
        + lettering(0, 14, "子午線之戀", 108, spacing=6)
        + lettering(0, 76, "Meridian", 46, spacing=7)
        + sparkle(-256, -74, 18)
        + sparkle(270, -6, 12)
    )
    return document(680, 320, body, (-340, -160, 680, 320))
