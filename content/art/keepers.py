"""The twelve keepers: everything that tells one from another."""

from dataclasses import dataclass

FAIR, WARM, TANNED, DARK = "#fde6d6", "#fadcc2", "#e8b892", "#bc8664"


@dataclass(frozen=True)
class Outfit:
    coat: str | None  # None leaves him in shirt sleeves.
    vest: str
    trousers: str
    neckwear: str  # A key of clothes.NECKWEAR.
    accent: str
    cut: str = "open"  # A key of clothes.COAT_CUTS.
    lapel: str | None = None
    trim: str | None = None
    shirt: str = "#fbf7f2"
    gloves: str | None = None
    extras: tuple = ()  # Keys of accessories.ACCESSORIES.


@dataclass(frozen=True)
class Keeper:
    code: int
    name: str
    hair: str
    hairstyle: str  # A key of hairstyles.HAIRSTYLES.
    eyes: str
    outfit: Outfit
    pose: tuple  # The far arm and the near arm: keys of arms.ARMS.
    home: str  # The background of his card.
    colour: str
    skin: str = FAIR
    holds: str | None = None  # A key of props.PROPS, held to his chest.
    eye_height: float = 1
    eye_slant: float = 0  # Degrees; positive lifts the outer corners.
    smile: float = 0  # The curve of his mouth at rest.
    tilt: float = 0
    flipped: bool = False
    face_marks: tuple = ()  # Keys of face.MARKS.


# fmt: off
KEEPERS = {keeper.code: keeper for keeper in (
    Keeper(1, "Evander", "#d3d8ea", "long", "#5a78d8",
           Outfit("#25316b", "#48589a", "#1c2142", "jabot", "#7fa8f0", lapel="#182050",
                  trim="#cfd8ee", extras=("stars",)),
           ("behind", "chest"), "observatory", "#3b4c9c", eye_height=0.92, tilt=-3,
           face_marks=("earring",)),
    Keeper(2, "Lorne", "#34324a", "tousled", "#d9962e",
           Outfit("#484955", "#2a2a34", "#25242e", "scarf", "#b92c39", cut="closed",
                  extras=("belt",)),
           ("pocket", "pocket"), "street_night", "#8f2b38", eye_height=0.84, eye_slant=6,
           smile=0.1, tilt=4, flipped=True),
    Keeper(3, "Theo", "#bca6e0", "wavy", "#9a5cc4",
           Outfit("#63346a", "#8a6196", "#3a2647", "ribbon", "#4a2658", trim="#d9bd82",
                  extras=("shawl",)),
           ("behind", "chest"), "library", "#8660ae", holds="book", eye_height=0.8,
           eye_slant=-6, smile=0.2, tilt=6),
    Keeper(4, "Bastien", "#96603c", "short", "#8c9a3c",
           Outfit(None, "#bd8040", "#5a3d2c", "kerchief", "#c8553c", shirt="#fcf0d8",
                  extras=("apron",)),
           ("crossed", "crossed"), "bakery", "#c4843e", skin=WARM, eye_slant=-3, smile=0.7,
           tilt=-3, flipped=True),
    Keeper(5, "Corin", "#2f9c9e", "spiky", "#e2ac38",
           Outfit("#213c6c", "#f2f2f0", "#e6e6ea", "kerchief", "#38b0c0", lapel="#f4f3f0",
                  trim="#dcb563", extras=("epaulettes", "belt")),
           ("pocket", "pocket"), "harbour", "#23869c", skin=TANNED, eye_slant=6, smile=0.6,
           tilt=-4, face_marks=("earring",)),
    Keeper(6, "Aurel", "#efb8a2", "ponytail", "#3a9fc0",
           Outfit("#f7f4f2", "#f7f4f2", "#e6e0e4", "stand", "#e4705f", cut="uniform",
                  trim="#dcb563", gloves="#fdfbfa",
                  extras=("cape", "sash", "belt", "epaulettes")),
           ("behind", "chest"), "tower_dawn", "#e07e6c", eye_slant=3, flipped=True),
    Keeper(7, "Felix", "#f08f3e", "curly", "#3fa866",
           Outfit("#3c7c52", "#e8d6a4", "#54463a", "bow", "#c8452f", cut="short",
                  lapel="#2a5c3e", trim="#dcb563", extras=("satchel",)),
           ("pocket", "chest"), "street", "#58a05c", skin=WARM, holds="letter",
           eye_height=1.12, smile=0.9, tilt=5, face_marks=("freckles",)),
    Keeper(8, "Harlow", "#335a4a", "parted", "#5c9c98",
           Outfit("#f4f6f8", "#55666c", "#39434c", "tie", "#82d2b8", extras=("stethoscope",)),
           ("crossed", "crossed"), "clinic", "#4c9c88", eye_height=0.86, eye_slant=5,
           smile=-0.15, tilt=-1, face_marks=("glasses",)),
    Keeper(9, "Ingram", "#a09ea8", "swept", "#b0703a",
           Outfit("#2b2730", "#966a38", "#2e2a33", "ascot", "#5c2a2c", cut="tails",
                  lapel="#403842", trim="#b98a4c", gloves="#f1ede8", extras=("chain",)),
           ("behind", "chest"), "exchange", "#8a683c", eye_height=0.8, eye_slant=7, smile=0.3,
           tilt=2, flipped=True, face_marks=("monocle",)),
    Keeper(10, "Jasper", "#a87434", "braid", "#58b07c",
           Outfit(None, "#8ca478", "#65563e", "ribbon", "#6a4c30", shirt="#faf5e6",
                  extras=("flower",)),
           ("pocket", "chest"), "garden", "#7c9c58", skin=DARK, holds="rose", eye_slant=-5,
           smile=0.6, tilt=4),
    Keeper(11, "Remy", "#a82c44", "flowing", "#b06ad0",
           Outfit("#5c3596", "#2e1c48", "#271b3a", "jabot", "#d83858", lapel="#3a1f68",
                  trim="#dcb563", extras=("embroidery",)),
           ("pocket", "chest"), "ballroom", "#8a3ca0", holds="violin", eye_height=0.88,
           eye_slant=2, smile=0.65, tilt=-6, flipped=True, face_marks=("mole", "earring")),
    Keeper(12, "Soren", "#f2cd78", "princely", "#3f8fc8",
           Outfit("#86203c", "#ecdcb8", "#33202c", "jabot", "#c0284a", lapel="#4e1228",
                  trim="#dcb563", gloves="#fdfaf5",
                  extras=("embroidery", "chain", "epaulettes", "cord")),
           ("pocket", "chest"), "hall", "#96284a", holds="watch", eye_slant=2, smile=0.4, tilt=3),
)}
# fmt: on
