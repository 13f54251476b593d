"""The elements of the outdoor backgrounds, painted in the light of one time of day."""

import random
from dataclasses import dataclass

from . import props
from .svg import (
    circle,
    ellipse,
    glow,
    ink,
    line,
    linear,
    mirrored,
    mix,
    path,
    place,
    polygon,
    radial,
    rect,
    roughen,
    shade,
    sparkle,
    tint,
)

WIDTH, HEIGHT = 750, 1334
LAMPLIGHT = "#ffd486"


@dataclass(frozen=True)
class Light:
    sky: tuple  # From the zenith to the horizon.
    sun: tuple  # x, y, colour
    cloud: tuple  # Lit side, shaded side.
    ambient: str
    dimness: float
    lamps: bool = False
    stars: bool = False

    def on(self, colour, distance=0):
        """A surface's colour in this light, hazier with distance (0 to 1)."""
        return mix(mix(colour, self.ambient, self.dimness), self.sky[-2], distance)


# fmt: off
DAY = Light(("#3c80cc", "#74b4e6", "#b8dcf0", "#fdf2dc"), (110, 170, "#fffbe4"),
            ("#ffffff", "#b4c8e8"), "#fff0d0", 0.06)
DAWN = Light(("#7c88c8", "#d4a8cc", "#fbc8b8", "#fff0c4"), (130, 800, "#fff4cc"),
             ("#fff0dc", "#c8a0c4"), "#e0a0ac", 0.28)
DUSK = Light(("#34306c", "#9c508c", "#ec8c70", "#ffd890"), (120, 800, "#ffe0a0"),
             ("#ffc090", "#b4648c"), "#702c50", 0.46, lamps=True)
NIGHT = Light(("#080c2c", "#162258", "#2c4080", "#5868a4"), (140, 210, "#b8ccff"),
              ("#5868a4", "#2c3874"), "#141a48", 0.72, lamps=True, stars=True)
# fmt: on


def cloud(x, y, size, light, chance):
    markup = ""
    for colour, lift, count in ((light.cloud[1], 0, 18), (light.cloud[0], 0.1, 30)):
        puff = radial((0, colour, 0.6), (0.6, colour, 0.42), (1, colour, 0))
        for _ in range(count):
            across = chance.uniform(-1, 1)
            bulk = 1.15 - abs(across)
            radius = size * chance.uniform(0.14, 0.3) * (0.4 + bulk * 0.7)
            rise = size * (lift + chance.random() * 0.3) * bulk
            markup += ellipse(x + (across - lift) * size, y - rise, radius * 1.2, radius, puff)
    return roughen(markup, 46)


def starfield(count, bottom, chance):
    markup = ""
    for index in range(count):
        x, y = chance.uniform(0, WIDTH), chance.uniform(0, bottom)
        markup += circle(x, y, chance.uniform(0.5, 1.6), "#fff", opacity=chance.uniform(0.3, 1))
        if index % 22 == 0:
            markup += glow(x, y, 16, "#c8d8ff", 0.5) + sparkle(x, y, 8, "#fff")
    return markup


def sky(light, horizon=900, seed=1):
    chance, (x, y, colour) = random.Random(seed), light.sun
    markup = rect(0, 0, WIDTH, HEIGHT, linear(*light.sky, span=(0, 0, 0, horizon)))
    if light.stars:
        markup += "".join(
            glow(760 - step * 110, step * 130, 240, "#8c78d8", 0.26) for step in range(6)
        )
        markup += starfield(260, horizon, chance) + glow(x, y, 240, colour, 0.5)
        markup += circle(x, y, 46, radial("#fffef4", "#e4e8f8"))
        markup += glow(x - 12, y - 8, 22, "#a8b4d8", 0.5) + glow(x + 16, y + 16, 16, "#a8b4d8", 0.5)
    else:
        markup += glow(x, y, 520, colour, 0.8) + glow(x, y, 90, "#fff")
    for across, height, size in (
        (660, 0.3, 190),
        (70, 0.55, 200),
        (620, 0.72, 230),
        (220, 0.88, 190),
    ):
        markup += cloud(across, horizon * height, size, light, chance)
    return markup


def arch(x, y, width, height):
    """The outline of a round-headed opening whose top left is (x, y)."""
    radius = width / 2
    return f"M{x},{y + height} V{y + radius} a{radius},{radius} 0 0 1 {width},0 V{y + height}Z"


WALLS = ("#f4e0bc", "#ecc8a4", "#f8ecd8", "#dcb4a0", "#d8d0c0", "#e8c890")
ROOFS = ("#b4543c", "#9c4440", "#54688c", "#c87048")


def pane(light, chance, distance=0):
    lit = light.lamps and chance.random() < 0.6
    return LAMPLIGHT if lit else light.on("#4c6488", distance)


def _house(light, distance, chance):
    height = chance.randint(70, 130)
    wall, roof = (light.on(chance.choice(colours), distance) for colours in (WALLS, ROOFS))
    markup = rect(52, -height - 48, 10, 40, shade(wall, 0.2))
    markup += rect(0, -height, 84, height + 90, linear(wall, shade(wall, 0.3)))
    markup += rect(62, -height, 22, height + 90, shade(wall, 0.5), opacity=0.35)
    ridge = chance.choice(("l34,-42 h24 l34,42", "l12,-30 h68 l12,30"))
    markup += path(
        f"M-4,{-height} {ridge}Z", linear(tint(roof, 0.12), shade(roof, 0.2), to=(1, 0.4))
    )
    markup += rect(0, -height, 84, 5, shade(wall, 0.6), opacity=0.4)
    for y in range(14 - height, 40, 30):
        markup += "".join(
            path(arch(x, y, 9, 17), pane(light, chance, distance)) for x in (8, 26, 44)
        )
    return markup


def town(light, base, scale, distance, left=-30, right=WIDTH):
    """A row of houses, with mist at its foot."""
    chance, markup, x = random.Random(base), "", left
    while x < right:
        markup += place(
            _house(light, distance, chance), x, base + chance.uniform(-14, 14) * scale, scale
        )
        x += chance.uniform(64, 84) * scale
    return markup + glow((left + right) / 2, base, (right - left) * 0.9, light.sky[-2], 0.3, 0.14)


def _storey(half, top, bottom, stone):
    body = rect(
        -half,
        top,
        half * 2,
        bottom - top,
        linear(tint(stone, 0.2), stone, shade(stone, 0.38), to=(1, 0)),
    )
    courses = "".join(f"M{-half},{y} H{half} " for y in range(top, bottom, 14))
    quoins = mirrored(
        rect(half - 16, top, 16, bottom - top, tint(stone, 0.25), shade(stone, 0.4), 1, 0.55)
    )
    cornice = rect(-half, top, half * 2, 26, linear((0, "#1c1030", 0.45), (1, "#1c1030", 0)))
    cornice += line(f"M{-half},{top + 5} H{half}", tint(stone, 0.1), 7, dashes="1 11")
    cornice += rect(
        -half - 12,
        top - 12,
        half * 2 + 24,
        14,
        linear(tint(stone, 0.35), shade(stone, 0.25), to=(1, 0)),
        shade(stone, 0.4),
        1,
    )
    return body + line(courses, shade(stone, 0.4), 0.8, 0.25) + quoins + cornice


def tower(light, distance=0):
    """The clock tower, with the origin at the centre of its dial."""
    stone, roof = light.on("#ecd4ac", distance), light.on("#3c7480", distance)
    slates = linear(tint(roof, 0.3), roof, shade(roof, 0.5), to=(1, 0))
    opening = (
        linear(LAMPLIGHT, "#e89048")
        if light.lamps
        else linear(shade(stone, 0.75), shade(stone, 0.5))
    )
    window = lambda x, y, w, h: path(arch(x, y, w, h), opening, tint(stone, 0.15), 4)
    pinnacle = rect(92, -170, 22, 56, stone) + path("M88,-170 L103,-250 L118,-170Z", slates)
    markup = path("M-88,-232 C-40,-270 -14,-340 0,-430 C14,-340 40,-270 88,-232Z", slates)
    markup += line("M0,-430 L-34,-234 M0,-430 L34,-234", light.on("#e8c674"), 1.5, 0.7)
    markup += line("M0,-424 V-462", "#e8c674", 3) + sparkle(0, -470, 18, "#ffe9a8")
    markup += _storey(76, -224, -110, stone) + "".join(
        window(x, -202, 26, 70) for x in (-51, -13, 25)
    )
    markup += mirrored(pinnacle) + _storey(98, 110, 400, stone) + _storey(112, 400, 820, stone)
    markup += _storey(114, -112, 116, stone) + rect(-124, 110, 248, 14, stone, shade(stone, 0.4), 1)
    markup += "".join(window(x, y, 30, 104) for x in (-63, -15, 33) for y in (156, 274, 440))
    markup += circle(3, 5, 98, "#1c1030", opacity=0.3)
    markup += place(props.dial("#ffe6a8" if light.lamps else "#fdf4dc", hour=11.88), scale=0.9)
    return markup + (glow(0, 0, 250, LAMPLIGHT, 0.4) if light.lamps else "")


def foliage(x, y, radius, light, seed=0, leaf="#5c9848", flowers=None, distance=0):
    """A bush or a tree's crown, in dabs from the shaded underside to the sunlit top."""
    chance, base = random.Random(seed + x + y), light.on(leaf, distance)
    tones = (shade(base, 0.55), shade(base, 0.28), base, mix(base, light.on("#f4f0a0"), 0.45))
    markup = ellipse(x, y, radius * 0.85, radius * 0.66, tones[0])
    for level, tone in enumerate(tones):
        reach, dabs = radius * (1 - level * 0.13), ""
        for _ in range(150):
            across, up = chance.uniform(-1, 1), chance.uniform(-1, 1)
            if across**2 + up**2 < 1:
                left, top = (
                    x + across * reach - level * 5,
                    y + up * reach * 0.76 - level * radius * 0.09,
                )
                dx, dy = (
                    chance.uniform(0.6, 1.3) * radius * 0.14,
                    chance.uniform(-0.1, 0.1) * radius,
                )
                bulge = radius * 0.09
                dabs += (
                    f"M{left:.0f},{top:.0f} q{dx / 2:.0f},{dy / 2 - bulge:.0f} {dx:.0f},{dy:.0f} "
                    f"q{-dx / 2:.0f},{bulge - dy / 2:.0f} {-dx:.0f},{-dy:.0f}"
                )
        markup += path(dabs, tone, opacity=0.92)
    for _ in range(9 if flowers else 0):
        spot = x + chance.uniform(-0.75, 0.75) * radius, y + chance.uniform(-0.6, 0.4) * radius
        markup += place(
            props.blossom(light.on(flowers, distance)), *spot, radius / chance.uniform(400, 640)
        )
    return markup


def lamp_post(light):
    """400 tall, standing on the origin."""
    iron = light.on("#2c3440")
    glass = linear("#fff6d0", LAMPLIGHT) if light.lamps else "#d4e4ec"
    return (
        path("M-16,0 L-9,-60 L-4,-80 V-320 H4 V-80 L9,-60 L16,0Z", iron)
        + mirrored(line("M0,-284 C26,-290 26,-316 12,-312", iron, 3))
        + path("M-13,-322 L-23,-372 H23 L13,-322Z", glass, iron, 3)
        + path("M-30,-372 Q-6,-384 0,-408 Q6,-384 30,-372Z", iron)
        + (glow(0, -348, 130, LAMPLIGHT, 0.65) if light.lamps else "")
    )


def balustrade(top, stone):
    baluster = (
        "M-9,0 H9 C0,22 22,56 16,80 C12,96 4,98 12,116 H-12 C-4,98 -12,96 -16,80 C-22,56 0,22 -9,0Z"
    )
    turned = path(baluster, linear(tint(stone, 0.25), stone, shade(stone, 0.5), to=(1, 0)))
    rail = linear(tint(stone, 0.3), stone, shade(stone, 0.4))
    markup = "".join(place(turned, x, top + 22) for x in range(15, WIDTH, 48))
    return markup + rect(0, top, WIDTH, 26, rail) + rect(0, top + 134, WIDTH, 28, rail)


def sea(light, horizon):
    chance = random.Random(5)
    water = linear(light.sky[-2], light.on("#3c94c0"), light.on("#1c5484"))
    markup = rect(0, horizon, WIDTH, HEIGHT - horizon, water)
    markup += glow(light.sun[0] + 60, horizon + 130, 190, light.sun[2], 0.55, 0.9)
    for _ in range(330):
        depth = chance.random() ** 1.8
        x, y, length = chance.uniform(-30, WIDTH), horizon + 4 + depth * 480, 12 + depth * 80
        colour = light.sun[2] if chance.random() < 0.75 - x / 1400 else light.on("#1c5484")
        markup += ink(
            [(x + length * step / 4, y) for step in range(5)], colour, 1.2 + depth * 4, 0.5
        )
    return markup


def ship(light):
    canvas = linear(light.on("#fffaec"), light.on("#c8bcc0"), to=(1, 0.4))
    wood = light.on("#54342c")
    markup = line(
        "M-190,-62 L-50,-300 L60,-260 L136,-50 M-50,-300 L-110,-30 M60,-260 L100,-30", wood, 1
    )
    for x, size in ((60, 0.86), (-50, 1)):
        sails = line("M0,0 V-310", wood, 4) + path("M0,-310 l40,8 l-40,9Z", light.on("#b42c44"))
        for y, half in ((-278, 30), (-216, 44), (-140, 58)):
            drop = 30 + half * 0.8
            sails += path(
                f"M{-half},{y} H{half} q-10,{drop / 2} 4,{drop} q{-half},-18 {-2 * half - 10},0 "
                f"q-14,{-drop / 2} 6,{-drop}Z",
                canvas,
            )
        markup += place(sails, x, -10, size)
    markup += path("M-184,-66 L-84,-240 Q-110,-130 -108,-70Z", canvas)
    markup += glow(0, 26, 170, shade(wood, 0.5), 0.5, 0.16)
    hull = path("M-194,-62 L-130,-40 Q0,-18 90,-40 V-54 H140 L120,16 H-96 Q-124,0 -134,-30Z", wood)
    return markup + hull + line("M-124,-24 Q0,-4 130,-28", light.on("#e8c674"), 3)


def birds(colour):
    wings = path("M-18,-4 Q-8,-12 0,0 Q8,-14 20,-8 Q8,-8 0,4 Q-8,-6 -18,-4Z", colour)
    spots = ((150, 380, 1.2, -10), (210, 340, 0.8, 8), (100, 440, 0.7, 0), (640, 150, 0.9, 14))
    return "".join(place(wings, *spot) for spot in spots)


def motes(colour, count=40, seed=3):
    """Specks of light adrift in the air."""
    chance, markup = random.Random(seed), ""
    for _ in range(count):
        x, y, size = chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(3, 13)
        markup += glow(x, y, size, colour, chance.uniform(0.3, 0.9))
    return markup


def shafts(x, y, colour, lean=380, spread=200, opacity=0.14):
    """Beams of light falling from about (x, y)."""
    fade = linear((0, colour, 0), (0.12, colour, 1), (1, colour, 0))
    markup = ""
    for start, width in (
        (-0.5, 0.2),
        (-0.46, 0.1),
        (-0.16, 0.3),
        (-0.08, 0.12),
        (0.26, 0.22),
        (0.3, 0.08),
    ):
        left, right = start * spread, (start + width) * spread
        corners = [
            (x + left, y),
            (x + right, y),
            (x + lean + right * 3, y + 950),
            (x + lean + left * 3, y + 950),
        ]
        markup += path(polygon(corners), fade, opacity=opacity)
    return markup


def vignette(strength=0.45, colour="#1c1030"):
    return rect(0, 0, WIDTH, HEIGHT, radial((0.5, colour, 0), (1, colour, strength), radius=0.75))
