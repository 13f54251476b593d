"""One-point perspective. Depth 1 is the picture plane; things shrink as 1 / depth."""

import random

from .landscape import HEIGHT, WIDTH
from .svg import glow, line, linear, mix, path, place, polar, polygon, polyline, rect, shade, tint

EYE = (375, 760)
FLOOR = 580  # Below the eye.


def project(x, y, depth):
    return EYE[0] + x / depth, EYE[1] + y / depth


def stand(markup, x, depth, scale=1, y=FLOOR):
    """Places something drawn with its foot at the origin."""
    return place(markup, *project(x, y, depth), scale / depth)


def on_wall(x, near, far, top, bottom):
    """The outline of a rectangle on the side wall at `x`."""
    corners = ((top, near), (top, far), (bottom, far), (bottom, near))
    return polygon([project(x, y, depth) for y, depth in corners])


def arch_on_wall(x, near, far, top, bottom, rise=110):
    curve = [polar(1, degrees) for degrees in range(-90, 91, 15)]
    head = [
        project(x, top + rise * (1 + up), near + (far - near) * (1 + across) / 2)
        for across, up in curve
    ]
    return polygon([project(x, bottom, near), *head, project(x, bottom, far)])


def floor(first, second, far, tile=130, rough=0.06):
    """Chequered paving; two like colours and more roughness make flagstones or boards."""
    chance, top = random.Random(2), project(0, FLOOR, far)[1]
    markup, depth, row = rect(0, top, WIDTH, HEIGHT - top, first), 0.95, 0
    while depth < far:
        beyond = min(far, depth + tile / 800)
        columns = int(375 * beyond / tile) + 1
        for column in range(-columns, columns):
            corners = ((0, depth), (1, depth), (1, beyond), (0, beyond))
            outline = polygon([project((column + dx) * tile, FLOOR, z) for dx, z in corners])
            colour = shade(second if (row + column) % 2 else first, chance.random() * rough)
            markup += path(outline, colour, shade(first, 0.35), 0.9 / depth)
        depth, row = beyond, row + 1
    haze = mix(first, second, 0.5)
    return markup + rect(
        0, top, WIDTH, HEIGHT - top, linear((0, haze, 0.7), (0.5, haze, 0), (1, "#1c1030", 0.3))
    )


ROOM_HALF, ROOM_TOP, ROOM_DEPTH = 520, -1250, 2.3


def room(wall, panelling, paving):
    """An empty room. Its back wall spans x 149 to 601 and y 217 to 1012."""
    left, top = project(-ROOM_HALF, ROOM_TOP, ROOM_DEPTH)
    right, bottom = project(ROOM_HALF, FLOOR, ROOM_DEPTH)
    markup = rect(0, 0, WIDTH, HEIGHT, shade(wall, 0.55)) + paving
    markup += rect(left, top, right - left, bottom - top, linear(shade(wall, 0.3), wall, wall))
    markup += rect(left, 890, right - left, bottom - 890, panelling, shade(panelling, 0.4))
    for x in range(160, 590, 72):
        markup += rect(x, 906, 62, 88, shade(panelling, 0.15), tint(panelling, 0.2))
    for x in (-ROOM_HALF, ROOM_HALF):
        markup += path(
            on_wall(x, 1, ROOM_DEPTH, ROOM_TOP, FLOOR), linear(shade(wall, 0.5), shade(wall, 0.15))
        )
        markup += path(
            on_wall(x, 1, ROOM_DEPTH, 300, FLOOR), shade(panelling, 0.2), shade(panelling, 0.5)
        )
    for depth in (2.3, 2.05, 1.82, 1.62):
        beam = polyline([project(x, ROOM_TOP, depth) for x in (-ROOM_HALF, ROOM_HALF)])
        markup += line(beam, shade(panelling, 0.45), 46 / depth) + line(
            beam, panelling, 10 / depth, 0.6
        )
    return markup


def light_pool(colour, opacity=0.5):
    return glow(EYE[0], 1130, 330, colour, opacity, 0.45)
