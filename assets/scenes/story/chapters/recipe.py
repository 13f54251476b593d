"""The chapter list's backdrop, and the marks of its rows."""

from content.art import backgrounds, props
from content.art.svg import (GOLD, GOLD_FLAT, GOLD_LINE, circle, document, glow, line, linear, path,
                             place, rect, sparkle)

FOLDER = "Textures/Chapters"
TICKETS_IN_CHAPTER = 5
WINE = linear("#c8486c", "#6a1230")
NAVY = linear("#4c68a8", "#18204c")


def _backdrop():
    dusk = rect(0, 0, 750, 1334, linear("#2a0a24", "#3a0819"), opacity=0.42)
    return document(750, 1334, backgrounds.scenery("harbour_dusk") + dusk)


def _gauge(progression):
    """One jewel for each ticket: wine once read, gold for the next."""
    places = [18 + 52 * index for index in range(TICKETS_IN_CHAPTER)]
    body = line(f"M{places[0]},18 H{places[-1]}", "#d8c298", 4)
    if progression > 1:
        body += line(f"M{places[0]},18 H{places[min(progression, len(places)) - 1]}", "#b8873a", 4)
    jewel = "M0,-12 L12,0 L0,12 L-12,0Z"
    for number, x in enumerate(places, 1):
        if number < progression:
            mark = path(jewel, WINE, "#b8873a", 2) + sparkle(-2, -3, 4, opacity=0.8)
        elif number == progression:
            mark = glow(0, 0, 18, "#ffd060") + place(path(jewel, GOLD, GOLD_LINE, 1.4), scale=1.2)
        else:
            mark = place(path(jewel, "#f6ead0", "#c8ac78", 2), scale=0.8)
        body += place(mark, x, 18)
    return document(244, 36, body)


def _medal(prop, fill, scale=0.24):
    disc = circle(40, 40, 37, fill, GOLD, 4) + circle(40, 40, 31.5, None, GOLD_FLAT, 0.8)
    shine = glow(40, 38, 26, "#fff0c8", 0.4)
    return document(80, 80, disc + shine + place(props.PROPS[prop](), 40, 40, scale))


def _prompt():
    rim = rect(6, 6, 68, 68, None, "#d89a30", 5, corner=16)
    halo = rect(6, 6, 68, 68, None, "#ffd978", 12, opacity=0.7, corner=16)
    return document(80, 80, halo + rim, border="30 30 30 30")


def recipe(build):
    pictures = {
        "backdrop.jpg": _backdrop(),
        "prompt.png": _prompt(),
        "letter.png": _medal("letter", WINE, 0.22),
        "pov.png": _medal("watch", NAVY, 0.2),
        "premium.png": _medal("rose", linear("#8a58b8", "#381858")),
    }
    for progression in range(TICKETS_IN_CHAPTER + 2):
        pictures[f"gauge_{progression}.png"] = _gauge(progression)
    for name, picture in pictures.items():
        build.assets.picture(f"{FOLDER}/{name}", picture)
