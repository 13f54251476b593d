"""Pictures of the prologue's complete screen and of the route choice."""

from content.art import illustrations, props
from content.art.fabric import scrollwork
from content.art.illustrations import STILLS, Scene
from content.art.svg import GOLD_FLAT, document, linear, mirrored, path, place, sparkle, text

# The character code of a player who has not chosen a keeper yet.
NO_PARTNER = "1000"
FIRST_PROLOGUE_STEP = 1000
SQUARE = (0, 110, 750, 750)

# One for each ticket of the prologue.
PROLOGUE_PICTURES = (
    Scene(5, "harbour", "laugh"),
    Scene(4, "street"),
    Scene(2, "street", "no"),
    Scene(3, "library", "no"),
    Scene(9, "exchange", "wink"),
    Scene(11, "garden", petals="#f890a8"),
    Scene(12, "hall"),
    Scene(12, "rooftop_dawn", "laugh", petals="#e05068", halo=True),
)

ROUTE_PICTURES = {"12_route_a": STILLS["still_12_4"], "12_route_b": STILLS["still_12_3"]}


def _title_plate(name):
    """The heading of the complete screen."""
    outline = "M-286,0 L-244,-52 H244 L286,0 L244,52 H-244Z"
    plate = path(outline, linear("#9c3450", "#54142c"), GOLD_FLAT, 4)
    rim = path("M-272,0 L-238,-43 H238 L272,0 L238,43 H-238Z", None, GOLD_FLAT, 1.2)
    trim = sparkle(236, 0, 14, "#ffe9b0") + place(scrollwork("#f0d488", 2.4), 58, 62, 0.9, 90)
    crown = place(props.dial(hour=12), 0, -52, 0.2)
    lettering = text(0, 22, name, 48, linear("#fffbe4", "#f8dc90", "#d4a048"), spacing=8)
    return document(600, 150, plate + rim + mirrored(trim) + crown + lettering, (-300, -77, 600, 150))


def recipe(build):
    pictures = build.package("PackageTextureChara")
    folder = f"{NO_PARTNER}/complete_ticket"
    pictures.picture(f"{folder}/title.png", _title_plate("序章"))
    for step, scene in enumerate(PROLOGUE_PICTURES, FIRST_PROLOGUE_STEP):
        pictures.picture(f"{folder}/{step}.png", illustrations.picture(scene, 590, 590, SQUARE))

    missions = build.package("PackageTextureMission")
    for name, scene in ROUTE_PICTURES.items():
        missions.picture(f"route/select/{name}.png", illustrations.framed(scene, 560, 680))
