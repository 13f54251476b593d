"""The torso: shirt, waistcoat, trousers, coat and neckwear. x = 0 is the body's centre line."""

from .fabric import brooch, button, cloth, edge_of, piping, shadow_of
from .face import skin_line, skin_shadow
from .svg import clip, group, ink, line, linear, mirrored, mix, path, place, shade, tint

_SHOULDER = "M46,152 C76,182 136,192 182,212 C190,270 168,330 158,390 C150,470 130,540 128,610 "
_TORSO = (
    "M-44,156 C-76,186 -136,200 -170,218 C-160,340 -126,500 -120,690 H120 "
    "C126,500 160,340 170,218 C136,200 76,186 44,156 L-4,200Z"
)
# The hem of the right-hand panel, and its front edge from the hem up to the neck.
COAT_CUTS = {
    "open": ("C140,720 178,880 204,1120", "84,1120 C66,880 46,700 48,560 C50,440 70,280 46,152"),
    "tails": (
        "C140,720 164,880 160,1120",
        "140,1120 C134,900 124,740 104,650 L44,628 C40,480 70,280 46,152",
    ),
    "short": ("C134,670 150,730 156,790", "76,806 C50,780 42,680 44,560 C48,440 70,280 46,152"),
    "closed": (
        "C140,720 178,880 200,1120",
        "26,1120 C4,900 -22,700 -24,560 L-22,420 C20,330 56,240 46,152",
    ),
    "uniform": ("C138,700 160,800 170,900", "30,920 C10,840 -4,740 -4,640 L-4,200 L46,152"),
}


def both_sides(half):
    """The far half is a little narrower, as the body turns with the head."""
    return group(half, transform="scale(-.95 1)") + half


def _neck(skin):
    outline = "M-42,50 C-38,110 -38,140 -46,170 L-4,240 L48,170 C42,140 42,100 48,40Z"
    under_jaw = "M-50,40 V104 C-34,122 -22,140 -10,140 C14,136 36,118 54,96 V40Z"
    return (
        path(outline, mix(skin, skin_shadow(skin), 0.25), skin_line(skin))
        + clip(outline, path(under_jaw, skin_shadow(skin)))
        + ink("M32,120 C26,146 14,170 4,192", skin_line(skin), 1.4, 0.45)
        + ink("M-12,146 C-15,152 -13,158 -9,162", skin_line(skin), 1.4, 0.45)
    )


def _trousers(colour):
    leg = cloth(
        "M-2,660 H120 C132,720 146,780 146,860 C146,950 136,1040 130,1120 H22 C16,1020 8,920 -2,850Z",
        colour,
        shadows=("M-4,650 H130 V720 C70,716 30,730 16,760 C20,880 44,1000 48,1120 H-4Z",),
        folds=("M6,846 C30,836 60,812 84,780", "M10,870 C36,872 60,864 84,850"),
        lights=("M88,760 C86,880 82,1000 78,1120",),
    )
    return both_sides(leg)


def _waistcoat(outfit):
    broad = (
        "C80,182 130,194 162,203 C140,290 146,340 150,390"
        if outfit.coat is None
        else "L150,210 L150,390"
    )
    half = cloth(
        f"M50,168 {broad} C142,480 122,560 122,620 L128,690 L40,730 L-8,684 V390 C24,320 50,250 50,168Z",
        outfit.vest,
        shadows=("M150,300 C120,420 100,560 104,720 H170Z",),
        folds=("M14,560 C50,570 84,562 116,546", "M14,620 C50,632 84,630 116,616"),
        lights=("M90,250 C80,330 66,400 60,500",),
        detail=line("M52,596 L104,588 M62,400 L112,394", edge_of(outfit.vest), 3, 0.7),
    )
    half += cloth(
        "M50,168 L84,182 C84,260 50,350 -8,400 C24,320 50,250 50,168Z", tint(outfit.vest, 0.12)
    )
    return both_sides(half) + "".join(button(2, y, 6) for y in range(420, 680, 50))


def _coat_panel(outfit):
    hem, front = COAT_CUTS[outfit.cut]
    return cloth(
        f"{_SHOULDER}{hem} L{front}Z",
        outfit.coat,
        shadows=("M170,280 C130,380 112,520 108,620 C124,760 160,900 168,1120 H230V280Z",),
        folds=(
            "M56,560 C84,556 110,540 134,510",
            "M96,660 C104,800 120,960 132,1120",
            "M150,360 C136,400 116,430 92,450",
        ),
        lights=("M70,190 C110,204 140,210 176,224", "M78,680 C84,820 96,960 108,1100"),
    ) + piping("M" + front, outfit.trim)


def _lapel(outfit):
    foot = "-22,424" if outfit.cut == "closed" else "47,520"
    colour = outfit.lapel or tint(outfit.coat, 0.06)
    lapel = f"M56,226 L100,250 L134,236 C124,330 84,400 {foot} C{'20,330' if outfit.cut == 'closed' else '52,420'} 62,300 56,226Z"
    collar = "M44,140 L62,138 C80,164 102,196 116,226 L96,246 L56,226 C56,196 52,166 44,140Z"
    markup = place(path(lapel, "#1c1030", opacity=0.25), 5, 9)
    for piece in (lapel, collar):
        markup += cloth(piece, colour, lights=("M90,256 C88,300 80,340 68,390",))
        markup += piping(piece, outfit.trim, 2.6)
    return markup


def _coat(outfit):
    half = _coat_panel(outfit)
    if outfit.cut == "uniform":
        for y in range(270, 600, 62):
            reach = 92 - (y - 270) * 0.1
            half += piping(f"M0,{y} Q{reach / 2},{y + 14} {reach},{y - 4}", outfit.trim)
            half += button(reach, y - 4)
        return both_sides(half)
    half += _lapel(outfit) + "".join(button(70, y) for y in (510, 570))
    cast = group(line("M" + COAT_CUTS[outfit.cut][1], "#1c1030", 22, 0.2))
    return clip(_TORSO, both_sides(cast)) + both_sides(half)


def _shirt_collar(colour):
    wing = cloth("M44,130 C36,160 14,182 -4,192 L30,226 C46,204 56,176 54,146Z", colour)
    return place(wing, -3, flip=True) + wing


def _jabot(outfit):
    frills = ""
    for y, size in ((286, 0.8), (244, 1), (200, 1.08)):
        hem = "L36,52 Q34,68 20,62 Q14,80 0,70 Q-14,80 -20,62 Q-34,68 -36,52"
        pleats = ("M-4,6 C-8,24 -16,44 -20,64", "M4,6 C8,24 16,44 20,64", "M0,10 C1,30 0,50 0,72")
        outline = f"M-10,0 H10 {hem}Z"
        frills += place(path(outline, shadow_of(outfit.shirt)), -3, y + 8, size)
        frills += place(cloth(outline, outfit.shirt, folds=pleats), -4, y, size)
    return frills + _shirt_collar(outfit.shirt) + brooch(-4, 204, outfit.accent)


def _tie(outfit):
    blade = cloth(
        "M-12,214 H6 L20,370 L-4,410 L-26,370Z",
        outfit.accent,
        folds=("M-3,216 C-4,230 -3,246 -2,262",),
    )
    knot = cloth("M-18,190 H12 L6,220 H-12Z", outfit.accent)
    return blade + knot + _shirt_collar(outfit.shirt) + piping("M-18,310 H12", "#dcb563", 3)


def _ascot(outfit):
    folds = ("M-8,214 C-20,250 -20,290 -10,340", "M2,214 C16,250 14,290 4,340")
    puff = cloth(
        "M-18,192 H12 C44,240 34,310 -4,390 C-40,310 -48,240 -18,192Z", outfit.accent, folds=folds
    )
    return puff + _shirt_collar(outfit.shirt) + brooch(-4, 250, "#e0a040")


def _bow(outfit, loop="M0,0 L40,-16 Q48,2 40,22Z", tail=""):
    half = (cloth(tail, outfit.accent) if tail else "") + cloth(loop, outfit.accent)
    knot = cloth("M-7,-8 H7 V10 H-7Z", outfit.accent)
    return _shirt_collar(outfit.shirt) + place(mirrored(half) + knot, -4, 200, angle=-3)


def _ribbon(outfit):
    return _bow(
        outfit,
        "M0,0 C30,-14 56,6 44,22 C32,30 12,14 0,0Z",
        "M0,0 C16,30 14,70 30,104 L16,98 L10,108 C4,70 6,40 -2,6Z",
    )


def _kerchief(outfit):
    ends = cloth("M-4,214 C24,230 38,270 34,304 C10,284 -4,250 -4,214Z", outfit.accent)
    ends += cloth("M-6,214 C-30,236 -34,270 -24,290 C-8,270 0,244 -6,214Z", outfit.accent)
    band = cloth("M-46,160 C-24,196 22,196 48,158 L52,182 C24,222 -28,222 -50,184Z", outfit.accent)
    wing = cloth("M45,138 C48,170 40,200 26,232 L78,216 C74,186 62,160 45,138Z", outfit.shirt)
    knot = cloth("M-16,202 Q-4,194 8,202 Q12,222 -4,226 Q-20,222 -16,202Z", outfit.accent)
    return band + mirrored(wing, 1) + ends + knot


def _scarf(outfit):
    tail = cloth(
        "M20,210 L84,196 C104,300 96,420 112,540 L44,552 C44,430 30,320 20,210Z",
        outfit.accent,
        shadows=("M0,200 H110 V250 L20,286Z",),
        folds=("M50,250 C60,340 62,440 70,540", "M74,260 C84,330 84,400 92,470"),
    )
    tassels = "".join(
        line(f"M{x},{558 - x * 0.17} l3,26", outfit.accent, 4) for x in range(47, 112, 8)
    )
    wrap = cloth(
        "M-52,130 C-24,160 26,158 56,124 C76,140 88,170 92,200 C56,262 -48,266 -86,204 C-80,170 -70,146 -52,130Z",
        outfit.accent,
        folds=("M-70,160 C-30,204 36,196 72,150", "M-80,192 C-40,232 20,232 60,200"),
        lights=("M-60,150 C-30,182 20,180 56,146", "M-66,190 C-30,216 30,212 76,176"),
    )
    return tassels + tail + wrap


def _stand_collar(outfit):
    outline = "M-46,136 C-24,160 24,160 48,134 L56,180 C26,208 -28,208 -54,182Z"
    return (
        cloth(outline, outfit.accent) + piping(outline, outfit.trim, 3) + brooch(-4, 200, "#48a8d0")
    )


NECKWEAR = {
    "jabot": _jabot,
    "tie": _tie,
    "ascot": _ascot,
    "bow": _bow,
    "ribbon": _ribbon,
    "kerchief": _kerchief,
    "scarf": _scarf,
    "stand": _stand_collar,
}


def torso(keeper):
    outfit = keeper.outfit
    markup = ""
    if outfit.cut in ("open", "tails") and outfit.coat:
        lining = linear(shade(outfit.coat, 0.7), shade(outfit.coat, 0.45))
        markup += path("M-120,620 H124 L158,1120 H-150Z", lining)
    markup += path("M-45,138 H45 L52,180 H-50Z", shadow_of(outfit.shirt))
    markup += _trousers(outfit.trousers)
    markup += cloth(_TORSO, outfit.shirt, folds=("M-4,220 C-3,280 -4,340 -4,420",))
    markup += clip("M-60,30 H60 V160 L-4,214 L-60,160Z", _neck(keeper.skin)) + _waistcoat(outfit)
    return markup + (_coat(outfit) if outfit.coat else "") + NECKWEAR[outfit.neckwear](outfit)
