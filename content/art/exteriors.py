"""Outdoor backgrounds."""

import random

from . import landscape as land
from .landscape import HEIGHT, LAMPLIGHT, WIDTH
from .perspective import FLOOR, arch_on_wall, floor, light_pool, on_wall, project, stand
from .svg import glow, line, linear, mirrored, path, place, polygon, rect, shade, tint


def _hills(light, base):
    far = f"M0,{base - 70} C140,{base - 150} 260,{base - 40} 420,{base - 90} S660,{base - 190} 750,{base - 130} V{HEIGHT} H0Z"
    return path(far, light.on("#6c94a0", 0.62))


def _terrace(light):
    stone = light.on("#e4d0b4")
    return floor(stone, shade(stone, 0.08), 1.4, rough=0.12) + land.balustrade(1030, stone)


def clock_tower(light):
    return (
        land.sky(light)
        + ("" if light.stars else land.birds(light.on("#fff")))
        + _hills(light, 920)
        + land.town(light, 930, 0.45, 0.55)
        + land.town(light, 1010, 0.7, 0.34)
        + place(land.tower(light), 400, 500, 0.98)
        + land.town(light, 1150, 1.1, 0.14)
        + land.foliage(20, 1130, 170, light)
        + land.foliage(730, 1110, 160, light)
        + land.town(light, 1390, 1.8, 0)
        + land.foliage(90, 1330, 190, light)
        + land.foliage(700, 1350, 170, light)
        + land.motes(light.sun[2], 22)
        + land.vignette(0.3)
    )


def rooftop(light):
    return (
        land.sky(light, 880, 4)
        + land.sea(light, 860)
        + place(land.ship(light), 150, 900, 0.2)
        + land.town(light, 960, 0.35, 0.45, 330)
        + land.town(light, 1060, 0.55, 0.3)
        + land.town(light, 1160, 0.8, 0.15)
        + _terrace(light)
        + mirrored(place(land.lamp_post(light), 62, 1200, 1.5), 375)
        + land.motes(LAMPLIGHT, 24)
        + land.vignette(0.35)
    )


def harbour(light):
    bollard = path(
        "M-26,0 V-56 Q-42,-84 0,-86 Q42,-84 26,-56 V0Z",
        linear(light.on("#5c6470"), "#20242c", to=(1, 0)),
    )
    rope = line("M130,1170 Q380,1260 630,1170", light.on("#c8a870"), 7)
    return (
        land.sky(light, 790, 7)
        + land.birds(light.on("#fff"))
        + place(land.tower(light, 0.35), 640, 520, 0.3)
        + land.town(light, 730, 0.34, 0.45, 500)
        + land.town(light, 775, 0.42, 0.3, 400)
        + land.sea(light, 780)
        + place(land.ship(light), 70, 806, 0.3)
        + place(land.ship(light), 330, 950, 1.3)
        + floor(light.on("#c4a47c"), light.on("#b8966c"), 1.45, 90, 0.16)
        + rope
        + mirrored(place(bollard, 130, 1230), 375)
        + place(land.lamp_post(light), 700, 1290, 1.7)
        + land.vignette(0.28)
    )


def _facade(x, near, far, light, chance):
    distance = min(0.5, (near - 1) * 0.1)
    wall = shade(light.on(chance.choice(land.WALLS), distance), 0.2 if x < 0 else 0)
    timber, top = light.on("#6c4838", distance), chance.randint(-1000, -760)
    markup = path(
        on_wall(x, near, far, top, FLOOR),
        linear(tint(wall, 0.1), shade(wall, 0.22)),
        timber,
        3 / near,
    )
    markup += path(
        on_wall(x, near, far, top - 50, top + 14),
        light.on(chance.choice(land.ROOFS), distance),
    )
    step = (far - near) / 3
    for y in range(-60, top + 40, -290):
        markup += path(on_wall(x, near, far, y + 196, y + 212), timber)
        for start in (near + step * (bay + 0.22) for bay in range(3)):
            end = start + step * 0.56
            markup += path(
                arch_on_wall(x, start, end, y - 10, y + 160, 40),
                land.pane(light, chance, distance),
                tint(wall, 0.25),
                8 / near,
            )
            markup += line(on_wall(x, start, (start + end) / 2, y + 50, y + 160), timber, 3 / near)
            if chance.random() < 0.5:
                markup += land.foliage(
                    *project(x * 0.98, y + 172, (start + end) / 2),
                    34 / start,
                    light,
                    leaf="#c8587c",
                )
    for bay in (0.2, 1.7):
        shop = arch_on_wall(x, near + step * bay, near + step * (bay + 1.1), 270, 550, 50)
        markup += path(shop, land.pane(light, chance, distance), timber, 12 / near)
    cloth = chance.choice(("#b43c4c", "#3c7c6c", "#3c5c94"))
    for stripe in range(8):
        a, b = (near + (far - near) * (index + 0.5) / 9 for index in (stripe, stripe + 1))
        corners = [
            project(x, 190, a),
            project(x, 190, b),
            project(x * 0.8, 290, b),
            project(x * 0.8, 290, a),
        ]
        markup += path(polygon(corners), light.on(cloth if stripe % 2 else "#fdf4e4", distance))
    return markup


def _bunting(light, depth):
    flags = line("M-420,0 Q0,200 420,0", light.on("#54443c"), 2)
    for index, x in enumerate(range(-380, 380, 54)):
        colour = light.on(("#c43c54", "#f0cc74", "#fdf4e4", "#4c8ca0")[index % 4])
        flags += place(path("M-19,0 H19 L0,48Z", colour), x, 100 - x * x / 1764, angle=-x / 16)
    return stand(flags, 0, depth, y=-640)


def street(light):
    chance = random.Random(11)
    markup = land.sky(light, 820, 9) + place(land.tower(light, 0.3), 375, 470, 0.5)
    markup += land.town(light, 850, 0.45, 0.4) + floor(
        light.on("#d0bca4"), light.on("#c4ac98"), 6, 80, 0.2
    )
    depths = (6, 4.6, 3.5, 2.6, 1.9, 1.4, 1)
    for far, near in zip(depths, depths[1:]):
        markup += _facade(-420, near, far, light, chance) + _facade(420, near, far, light, chance)
    markup += _bunting(light, 2.4) + _bunting(light, 1.3)
    for depth in (3.6, 2.2, 1.3):
        markup += mirrored(stand(land.lamp_post(light), 330, depth, 1.7), 375)
    rays = "" if light.lamps else land.shafts(200, 0, "#fff6d8")
    return markup + light_pool(LAMPLIGHT, 0.35) + rays + land.vignette(0.35)


def _gazebo(light):
    white = light.on("#fdf8f0", 0.1)
    posts = "".join(line(land.arch(x, -200, 60, 200), white, 7) for x in range(-120, 120, 60))
    dome = path(
        "M-136,-206 C-120,-300 -20,-300 0,-350 C20,-300 120,-300 136,-206Z",
        linear(light.on("#b4dcd4"), light.on("#5c949c"), to=(1, 0.3)),
        white,
        4,
    )
    ribs = line("M0,-350 Q-60,-280 -60,-206 M0,-350 Q60,-280 60,-206 M0,-372 V-206", white, 2.5)
    return posts + dome + ribs + rect(-140, -210, 280, 16, white) + rect(-150, -8, 300, 16, white)


def garden(light):
    markup = land.sky(light, 800, 12) + place(land.tower(light, 0.55), 560, 440, 0.32)
    markup += rect(0, 760, WIDTH, 110, light.on("#3c6444", 0.3))
    for x in range(0, 800, 125):
        markup += land.foliage(x, 750 + x % 3 * 22, 130, light, distance=0.4)
    markup += rect(0, 860, WIDTH, 480, linear(light.on("#b8d480"), light.on("#4c8040")))
    walk = "M340,872 H410 C440,1020 600,1150 660,1334 H110 C200,1150 320,1020 340,872Z"
    markup += path(walk, linear(light.on("#fdf0d4"), light.on("#d4b894"))) + place(
        _gazebo(light), 375, 872, 0.95
    )
    for x, y, radius, flowers in (
        (170, 900, 70, "#fff"),
        (110, 1000, 110, "#f8a8bc"),
        (20, 1200, 190, "#e04864"),
    ):
        for across in (x, WIDTH - x):
            markup += glow(across, y + radius * 0.7, radius * 1.5, "#24402c", 0.5, 0.3)
            markup += land.foliage(across, y, radius, light, flowers=flowers)
    bower = ((-30, 620), (-20, 430), (20, 250), (110, 110), (280, 20))
    markup += line(land.arch(10, 30, 730, 1400), light.on("#fdf8f0"), 9)
    for x, y in bower:
        for across in (x, WIDTH - x):
            markup += land.foliage(across, y, 125, light, leaf="#4c8848", flowers="#f890a8")
    if not light.stars:
        markup += land.shafts(170, 60, "#fffbe0")
    return markup + land.motes("#fffbe0") + land.vignette(0.25)
