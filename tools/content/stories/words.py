"""The words of the script form, and the values that the game knows them by."""


def _numbered(first, names):
    return {name: first + index for index, name in enumerate(names.split())}


MUSIC = _numbered(1001, "title home daily romance sorrow tension night festival")
MUSIC_EFFECTS = _numbered(1, "now fade off stop")
SOUNDS = _numbered(
    2101,
    "bell ticking knock door footsteps heartbeat wind rain waves sparkle impact page gears surprise",
)
SOUND_EFFECTS = _numbered(1, "once stop loop")

BACKGROUND_EFFECTS = _numbered(1, "cut hide fade out white")
TONES = {"mono": "mono", "sepia": "sepia", "off": ""}
FILTERS = {"dark": "kuro", "white": "shiro", "off": ""}
SHAKES = _numbered(1, "rock pulse away")
# How a cut-in comes, and how it goes again.
CUT_IN_WAYS = {
    "fade": (3, 4),
    "now": (1, 2),
    "right": (5, 9),
    "left": (6, 10),
    "top": (7, 11),
    "bottom": (8, 12),
}

CENTRE, LEFT, RIGHT = 1, 2, 3
LINE_UPS = {0: (), 1: (CENTRE,), 2: (LEFT, RIGHT), 3: (LEFT, CENTRE, RIGHT)}
MOVES = _numbered(
    1,
    "show hide in out in-right in-left in-top in-bottom out-right out-left out-top out-bottom "
    "zoom-in zoom-out jump to-centre to-left to-right",
)
EXITS = {"hide", "out", "out-right", "out-left", "out-top", "out-bottom"}
GESTURES = _numbered(1, "nod startle bump roll sway shock tremble")
POP_UPS = {"heart", "surprise", "question", "sweat", "anger", "note", "shine"}
# Inwards of a keeper at the side, and below the menu, so that every screen shape shows them.
BESIDE_THE_HEAD = {CENTRE: (140, 370), LEFT: (-90, 370), RIGHT: (90, 370)}
ABOVE_THE_HEADS = 470

# The moments at which the story screens let a keeper speak.
SITUATIONS = {
    "outline": 101,
    "pov": 107,
    "avatar-mission": 108,
    "premium": 111,
    "parameter-mission": 112,
    "parameter-clear": 113,
    "letter-far": 114,
    "letter-near": 115,
    "delighted": 116,
    "ending-a": 117,
    "ending-b": 119,
    "both-endings": 121,
}


def look_up(table, word, what):
    if word not in table:
        raise ValueError(f"'{word}' is no {what}; there are: {' '.join(map(str, table))}")
    return table[word]
