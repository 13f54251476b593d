"""Arms and hands, drawn for the near (right-hand) side of the picture."""

from .fabric import button, cloth, edge_of, piping, shadow_of
from .face import skin_line, skin_shadow
from .svg import circle, ink, linear, mix, path, place, points_of, ribbon, sample

_SHOULDER = "M160,203 C194,210 211,236 215,280 C221,360 "
_UPPER_SHADOW = "M140,290 C170,360 176,480 192,570 C184,640 150,730 130,800 H90Z"
_UPPER_LIGHT = "M190,226 C202,300 206,400 220,500"
_ARMPIT_FOLD = "M150,350 C164,330 176,300 180,262"
# From knuckle to tip, with each finger's thickness.
_FINGERS = (
    ("-21,-58 -28,-80 -35,-98 -42,-116", 12.5),
    ("-9,-66 -13,-94 -17,-118 -23,-140", 14),
    ("4,-68 3,-98 -1,-124 -7,-149", 14.5),
    ("18,-64 22,-92 22,-114 18,-139", 14.5),
    ("14,-14 32,-36 42,-56 46,-84", 17),
)


def _hand(keeper):
    """The back of an open hand, wrist at the origin and fingers up."""
    gloves = keeper.outfit.gloves
    colour = gloves or keeper.skin
    dark = shadow_of(gloves) if gloves else skin_shadow(colour)
    edge = edge_of(gloves) if gloves else skin_line(colour)
    shapes = ["M-19,12 C-20,-14 -29,-38 -27,-62 L-8,-76 L24,-72 C28,-46 26,-20 19,12Z"]
    tips = []
    for curve, thickness in _FINGERS:
        spine = sample(points_of(curve))
        shapes.append(ribbon(spine, lambda t: thickness / 2 * (1.05 - 0.35 * t)))
        tips.append((*spine[-1], thickness * 0.35))

    def silhouette(fill, stroke=None):
        pieces = [path(shape, fill, stroke, 3) for shape in shapes]
        return "".join(pieces + [circle(*tip, fill, stroke, 3) for tip in tips])

    creases = (
        "M-17,-68 C-19,-80 -22,-92 -25,-102",
        "M-3,-74 C-5,-94 -9,-116 -14,-138",
        "M11,-74 C12,-86 12,-96 11,-108",
    )
    tendons = (
        "M-8,-14 C-10,-28 -13,-42 -15,-56",
        "M0,-14 C0,-30 -1,-44 -2,-60",
        "M8,-14 C10,-28 11,-42 12,-58",
    )
    return (
        silhouette(edge, edge)
        + silhouette(linear(mix(colour, dark, 0.7), colour, colour, span=(-34, 0, 30, -30)))
        + "".join(ink(crease, edge, 1.6) for crease in creases)
        + "".join(ink(tendon, dark, 2, 0.7) for tendon in tendons)
    )


def _sleeve_colour(outfit):
    return outfit.coat or outfit.shirt


def _cuff(outfit):
    """A turned-back cuff whose opening is at the origin and faces up."""
    outline = "M-31,8 Q0,16 31,8 L38,62 Q0,72 -38,62Z"
    return (
        cloth("M-25,-6 Q0,2 25,-6 L28,20 H-28Z", outfit.shirt)
        + cloth(outline, outfit.lapel or _sleeve_colour(outfit))
        + piping(outline, outfit.trim, 3)
        + button(-18, 32, 5)
        + button(-19, 50, 5)
    )


def _hanging_sleeve(outfit):
    return cloth(
        _SHOULDER + "238,470 240,560 C244,590 234,612 226,640 C210,696 186,750 164,796 L106,768 "
        "C124,700 152,630 158,574 C154,500 144,420 144,350 C146,290 152,240 160,203Z",
        _sleeve_colour(outfit),
        shadows=(_UPPER_SHADOW,),
        folds=(
            _ARMPIT_FOLD,
            "M158,572 C180,566 204,550 222,524",
            "M158,580 C184,592 208,592 232,582",
            "M150,612 C168,632 186,642 208,646",
        ),
        lights=(_UPPER_LIGHT, "M220,610 C208,660 190,710 172,746"),
    )


def _upper_sleeve(outfit):
    return cloth(
        _SHOULDER + "236,470 240,560 C240,610 180,620 160,570 C154,500 144,420 144,350 "
        "C146,290 152,240 160,203Z",
        _sleeve_colour(outfit),
        shadows=(_UPPER_SHADOW,),
        folds=(_ARMPIT_FOLD, "M166,500 C186,500 206,486 220,462"),
        lights=(_UPPER_LIGHT,),
    )


def _pocket(keeper, held):
    outfit = keeper.outfit
    colour = outfit.coat if outfit.coat and outfit.cut != "short" else outfit.trousers
    welt = "M96,764 L152,798 L148,812 L90,778Z"
    return "", _hanging_sleeve(outfit) + place(_cuff(outfit), 130, 786, 0.96, 208) + cloth(
        welt, colour
    )


def _behind(keeper, held):
    sleeve = _hanging_sleeve(keeper.outfit)
    return place(sleeve, 8, -8, angle=2.4), ""


def _chest(keeper, held):
    outfit = keeper.outfit
    outline = "M232,530 C250,570 240,622 200,624 C160,612 104,552 68,506 L116,460 C150,484 196,506 232,530Z"
    forearm = cloth(
        outline,
        _sleeve_colour(outfit),
        shadows=("M70,496 C130,550 190,600 250,580 V640 H60Z",),
        folds=("M180,508 C198,528 208,550 208,578", "M206,520 C222,536 228,552 230,570"),
        lights=("M124,480 C146,496 164,508 186,524",),
    )
    hand = place(_hand(keeper) + _cuff(outfit), 78, 468, 1.06, -46)
    return "", _upper_sleeve(outfit) + held + forearm + hand


def _crossed(keeper, held):
    outfit, is_far = keeper.outfit, held is None
    # The far forearm lies level, and ends out of sight under the near elbow.
    wrist = (
        "C100,622 -40,612 -190,596 V550 C-40,536"
        if is_far
        else "C100,612 20,574 -88,534 L-70,472 C-10,486"
    )
    forearm = cloth(
        f"M234,520 C252,560 240,612 196,614 {wrist} 120,516 234,520Z",
        _sleeve_colour(outfit),
        shadows=("M-200,490 C-20,540 120,600 250,574 V640 H-200Z",),
        folds=(
            "M170,518 C186,536 192,560 188,586",
            "M204,522 C218,538 222,556 220,574",
            "M40,504 C70,530 100,546 140,556",
        ),
        lights=("M-60,484 C20,504 90,524 160,534",),
    )
    hand = "" if is_far else place(_hand(keeper) + _cuff(outfit), -84, 502, 0.9, -66)
    return "", _upper_sleeve(outfit) + forearm + hand


# Each takes the keeper and what the hand holds (None for the far arm), and returns what goes
# behind the torso and what goes in front of it.
ARMS = {"pocket": _pocket, "behind": _behind, "chest": _chest, "crossed": _crossed}
