"""Whole figures and crops of them. The origin is between the keeper's eyes."""

from dataclasses import replace
from functools import cache

from . import accessories, clothes, face, hair
from .arms import ARMS
from .keepers import KEEPERS
from .props import PROPS
from .svg import clip, cut_out, document, group, line, place

# (x, y, width, height) in the figure's coordinates.
CROPS = {
    "full": (-400, -200, 800, 1250),
    "waist": (-320, -200, 640, 880),
    "bust": (-240, -195, 480, 600),
    "head": (-170, -170, 340, 380),
    "face": (-125, -110, 250, 250),
}
# Where each object sits under the hand: x, y, scale, angle.
_HELD = {
    "book": (-6, 410, 1.15, -14),
    "letter": (-30, 352, 0.8, -24),
    "rose": (-30, 340, 0.95, -28),
    "violin": (-26, 506, 2, -6),
    "watch": (-8, 530, 0.52, 0),
}


def _held(keeper):
    if not keeper.holds:
        return ""
    chain = (
        line("M10,400 Q-10,440 -8,476", "#e8c674", 3.5, dashes="3 4")
        if keeper.holds == "watch"
        else ""
    )
    return chain + place(PROPS[keeper.holds](), *_HELD[keeper.holds])


@cache
def _body(keeper):
    outfit = keeper.outfit
    far = [group(part, transform="scale(-.95 1)") for part in ARMS[keeper.pose[0]](keeper, None)]
    near = ARMS[keeper.pose[1]](keeper, _held(keeper))
    layers = (
        accessories.layer(outfit, accessories.BEHIND),
        far[0] + near[0],
        clothes.torso(keeper),
        accessories.layer(outfit, accessories.ON_TORSO),
        far[1] + near[1],
        accessories.layer(outfit, accessories.OVER_ARMS),
    )
    # The shoulders lean against the head, so that nobody stands to attention.
    return group(
        *layers,
        transform=f"translate(5 -24) rotate({-keeper.tilt * 0.45:.2f} 0 200) scale(1.07 1.04)",
    )


def _tilted(keeper, markup):
    return group(markup, transform=f"rotate({keeper.tilt} 0 100)")


def _head(keeper, expression, closed):
    mood = face.EXPRESSIONS[expression]
    brows = face.brows(keeper, mood)
    fringe_shadow = group(hair.cast_shadow(keeper, face.skin_shadow(keeper.skin)), opacity=0.8)
    return (
        face.head(keeper)
        + clip(face.OUTLINE, fringe_shadow, face.blush(mood))
        + face.eyes(keeper, mood, closed)
        + face.mouth(keeper, mood)
        + brows
        + "".join(face.MARKS[mark] for mark in keeper.face_marks)
        + hair.in_front(keeper)
        + group(brows, opacity=0.55)  # Brows show through the fringe.
    )


def figure(code, expression="no", closed=False, **changes):
    """Markup of a keeper, for placing in a larger picture. `changes` replace fields of Keeper."""
    keeper = replace(KEEPERS[int(code)], **changes)
    markup = _tilted(keeper, hair.behind(keeper)) + _body(keeper)
    markup += _tilted(keeper, hair.over_shoulder(keeper) + _head(keeper, expression, closed))
    return place(markup, flip=keeper.flipped)


def expression_patch(code, expression, closed):
    """Only the part of the figure that differs between expressions."""
    keeper = KEEPERS[int(code)]
    patch = cut_out(face.EXPRESSION_AREA, _head(keeper, expression, closed))
    return place(_tilted(keeper, patch), flip=keeper.flipped)


def portrait(code, width, height, crop="bust", expression="no", closed=False, backdrop=""):
    """A picture filled by `crop`: a key of CROPS or a box. `backdrop` is drawn behind him."""
    box = CROPS[crop] if isinstance(crop, str) else crop
    return document(width, height, backdrop + figure(code, expression, closed), box)
