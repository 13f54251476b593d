"""The theme's colours, gradients and the few shapes that all of its pictures are made of."""

import math
import re

INK = "#461701"
WINE = "#7a1230"
WINE_DEEP = "#490628"
GOLD = "#d4a955"
GOLD_LIGHT = "#fde0a2"
GOLD_DEEP = "#9a6c28"
CREAM = "#fffaf0"
SAND = "#e6d0a6"

# Top-to-bottom gradients, as evenly spaced stops. `url(#name)` in a picture pulls one in.
GRADIENTS = {
    "gold": ["#fff3cb", "#eccb7e", "#c7953f", "#e2bb68"],
    "rim": ["#f6dfa0", "#cfa04c", "#a87730"],
    "honey": ["#fff0c2", "#f3d488", "#e0b055", "#d9a548"],
    "wine": ["#ad2f52", "#8a1838", "#680d29"],
    "velvet": ["#7d1535", "#5f0c2a", "#470721"],
    "shade": ["#3d1224", "#260915"],
    "cream": ["#fffdf7", "#fbf2df", "#f2e2c2"],
    "peach": ["#fffaf0", "#ffe6c8", "#ffd2a8"],
    "champagne": ["#fff8e3", "#fde7b8", "#f6d397"],
    "paper": ["#fffcf4", "#fcf4e3"],
    "sand": ["#e8d5b0", "#d6bb8b"],
    "blush": ["#fff6f1", "#fbe3df"],
    "rose": ["#ffb3c1", "#ee5f85", "#c42a58"],
    "red": ["#f0565a", "#bf0f26"],
    "navy": ["#4a5fa3", "#2c3a75", "#1c2452"],
    "sky": ["#d9f5ff", "#74c6ee", "#3a83cc"],
    "violet": ["#e9c8ff", "#b56bee", "#7528b8"],
    "green": ["#a9dfa0", "#55a868", "#2f7a50"],
    "silver": ["#ffffff", "#d5d9e3", "#9aa1b5", "#c8cdd9"],
    "bronze": ["#f5cfa6", "#cf915a", "#96592d", "#bd7f4b"],
    "wood": ["#b5773f", "#7d4620"],
    "ash": ["#d9d2c8", "#b3a99c"],
}

OTHER_DEFS = {
    "gloss": '<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".34"/>'
    '<stop offset="1" stop-color="#fff" stop-opacity=".03"/></linearGradient>',
    "glow": '<radialGradient id="glow"><stop stop-color="#fff"/><stop offset=".35" '
    'stop-color="#fff" stop-opacity=".45"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
    "</radialGradient>",
    "fade": '<linearGradient id="fade"><stop stop-color="#c7953f" stop-opacity="0"/>'
    '<stop offset=".25" stop-color="#c7953f"/><stop offset=".75" stop-color="#c7953f"/>'
    '<stop offset="1" stop-color="#c7953f" stop-opacity="0"/></linearGradient>',
    **{
        f"blur{n}": f'<filter id="blur{n}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur stdDeviation="{n}"/></filter>'
        for n in (1, 2, 5, 12)
    },
}


def gradient(name, colours):
    last = len(colours) - 1
    stops = "".join(
        f'<stop offset="{i / last:.2f}" stop-color="{colour}"/>' for i, colour in enumerate(colours)
    )
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def svg(width, height, *parts, border=None, scale=None):
    """A whole document, with the shared definitions that its parts refer to."""
    body = "".join(parts)
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)))
    defs = "".join(
        gradient(name, GRADIENTS[name]) if name in GRADIENTS else OTHER_DEFS.get(name, "")
        for name in used
    )
    extra = f' data-border="{border}"' if border else ""
    extra += f' data-scale="{scale}"' if scale else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}"{extra}><defs>{defs}</defs>{body}</svg>'
    )


def paint(name):
    return f"url(#{name})" if name in GRADIENTS or name in OTHER_DEFS else name


def _look(fill, stroke=None, line=1, opacity=None, blur=None):
    text = f'fill="{paint(fill)}"'
    if stroke:
        text += f' stroke="{paint(stroke)}" stroke-width="{line}"'
        text += ' stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None:
        text += f' opacity="{opacity}"'
    if blur:
        text += f' filter="url(#blur{blur})"'
    return text


def path(d, fill="none", stroke=None, line=1, **look):
    return f'<path d="{d}" fill-rule="evenodd" {_look(fill, stroke, line, **look)}/>'


def rect(x, y, width, height, radius=0, fill="none", stroke=None, line=1, **look):
    return (
        f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" '
        f"{_look(fill, stroke, line, **look)}/>"
    )


def circle(x, y, radius, fill="none", stroke=None, line=1, **look):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius}" {_look(fill, stroke, line, **look)}/>'


def group(transform, *parts, opacity=1):
    return f'<g transform="{transform}" opacity="{opacity}">{"".join(parts)}</g>'


def mirrored(width, *parts):
    """The parts and their reflection about the middle of `width`."""
    return "".join(parts) + group(f"translate({width} 0) scale(-1 1)", *parts)


def in_corners(width, height, *parts):
    top = mirrored(width, *parts)
    return top + group(f"translate(0 {height}) scale(1 -1)", top)


def polar(x, y, radius, degrees):
    """The point at a clock angle: 0 is up, 90 is right."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star(x, y, outer, inner, points=5):
    step = 180 / points
    return polygon(polar(x, y, inner if i % 2 else outer, i * step) for i in range(points * 2))


def gear(x, y, outer, inner, teeth):
    step = 360 / teeth
    profile = ((inner, -0.3), (outer, -0.17), (outer, 0.17), (inner, 0.3))
    return polygon(polar(x, y, r, (i + at) * step) for i in range(teeth) for r, at in profile)


def ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def diamond(x, y, half_width, half_height=None):
    return polygon(
        [(x - half_width, y), (x, y - (half_height or half_width)),
         (x + half_width, y), (x, y + (half_height or half_width))]
    )


def sparkle(x, y, r):
    return f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}Z"


def ticks(x, y, inner, outer, count):
    ends = ((polar(x, y, inner, i * 360 / count), polar(x, y, outer, i * 360 / count))
            for i in range(count))
    return "".join(f"M{a[0]:.2f} {a[1]:.2f}L{b[0]:.2f} {b[1]:.2f}" for a, b in ends)


def notched(inset, width, height, notch):
    """A rectangle whose corners are scooped out, like an engraved plate."""
    left, top, right, bottom = inset, inset, width - inset, height - inset
    arc = f"A{notch} {notch} 0 0 0"
    return (
        f"M{left + notch} {top}H{right - notch}{arc} {right} {top + notch}V{bottom - notch}"
        f"{arc} {right - notch} {bottom}H{left + notch}{arc} {left} {bottom - notch}"
        f"V{top + notch}{arc} {left + notch} {top}Z"
    )


def corner_flourish(colour):
    """Scrollwork for a top-left corner at the origin, about 62 units each way."""
    arm = (
        path("M13 13C20 3 34 1 41 7C46 12 41 19 36 16C33 14 35 10 38 11", stroke=colour, line=1.7)
        + path("M41 6C48 1 55 7 63 3C56 11 48 5 41 6Z", colour)
        + path("M19 15C23 10 28 10 31 12C28 16 23 17 19 15Z", colour)
        + circle(51, 11.5, 1.4, colour)
    )
    bud = path("M14 14C22 15 27 20 29 29C20 27 15 22 14 14Z", colour)
    return arm + group("matrix(0 1 1 0 0 0)", arm) + bud + path(diamond(7, 7, 4.2), colour)


def wing(colour):
    """Scrollwork that runs 120 units to the right of the origin."""
    return (
        path("M0 0C14 -16 34 -17 41 -8C46 -1 37 5 33 0C31 -3 34 -6 36 -4", stroke=colour, line=2)
        + path("M0 2C18 14 40 13 56 3C66 -3 76 -7 82 -2C86 2 80 7 77 3", stroke=colour, line=2)
        + path("M46 -4C52 -14 62 -14 68 -12C63 -5 54 -2 46 -4Z", colour)
        + path("M56 6C70 13 92 10 120 1C94 15 70 16 56 6Z", colour)
        + path("M10 0C15 -5 22 -5 26 -1C22 4 15 4 10 0Z", colour)
        + circle(93, -1, 2, colour)
        + circle(101, -1, 1.3, colour)
    )
