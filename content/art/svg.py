"""A small drawing vocabulary. Every function returns SVG markup, or a value for an attribute."""

import hashlib
import math
import re

# Definitions are named by their content, so fragments of any pictures can be mixed freely.
_definitions = {}


def define(tag, attributes, body):
    """Registers a definition and returns the url() that refers to it."""
    name = "d" + hashlib.sha1((tag + attributes + body).encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def document(width, height, body, view=None, border=None, scale=None):
    """A whole picture. `view` is the (x, y, width, height) of the drawing that fills it.

    `border` and `scale` are a built-in sprite's nine-slice and its pixels per unit.
    """
    used, pending = {}, [body]
    while pending:
        for name in re.findall(r"url\(#(d\w{10})\)", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    box = " ".join(f"{value:g}" for value in view or (0, 0, width, height))
    sprite = f'data-border="{border}" ' if border else ""
    sprite += f'data-scale="{scale}" ' if scale else ""
    return (
        f'<svg {sprite}xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{box}" preserveAspectRatio="xMidYMid slice" stroke-linecap="round" '
        f'stroke-linejoin="round"><defs>{"".join(used.values())}</defs>{body}</svg>'
    )


def _channels(colour):
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return [int(digits[index : index + 2], 16) for index in (0, 2, 4)]


def brightness(colour):
    return sum(_channels(colour)) / (3 * 255)


def mix(first, second, amount):
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def shade(colour, amount):
    """Shadows lean towards violet, which keeps them from looking muddy."""
    return mix(colour, "#1c1030", amount)


def tint(colour, amount):
    return mix(colour, "#fffaf0", amount)


def _stops(stops):
    """Each stop is a colour (spread evenly) or (offset, colour[, opacity])."""
    markup = ""
    for index, stop in enumerate(stops):
        offset, colour, *alpha = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        opacity = alpha[0] if alpha else 1
        markup += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return markup


def linear(*stops, to=(0, 1), span=None):
    """A gradient across the shape's box, or along `span` = (x1, y1, x2, y2) in drawing units."""
    x1, y1, x2, y2 = span or (0, 0, *to)
    units = ' gradientUnits="userSpaceOnUse"' if span else ""
    return define(
        "linearGradient", f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}', _stops(stops)
    )


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define(
        "radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops)
    )


def _element(tag, body=None, **attributes):
    text = ""
    for name, value in attributes.items():
        if value is not None:
            value = round(value, 2) if isinstance(value, float) else value
            text += f' {name.replace("_", "-")}="{value}"'
    return f"<{tag}{text}/>" if body is None else f"<{tag}{text}>{body}</{tag}>"


def _paint(fill, stroke, width, opacity):
    return {
        "fill": fill or "none",
        "stroke": stroke,
        "stroke_width": width if stroke else None,
        "fill_opacity": opacity,
        "stroke_opacity": opacity if stroke else None,
    }


def path(outline, fill, stroke=None, width=1.5, opacity=None):
    return _element("path", d=outline, **_paint(fill, stroke, width, opacity))


def line(outline, colour, width=1.5, opacity=None, dashes=None):
    paint = _paint(None, colour, width, opacity)
    return _element("path", d=outline, stroke_dasharray=dashes, **paint)


def rect(x, y, w, h, fill, stroke=None, width=1.5, opacity=None, corner=None):
    paint = _paint(fill, stroke, width, opacity)
    return _element("rect", x=x, y=y, width=w, height=h, rx=corner, **paint)


def ellipse(x, y, rx, ry, fill, stroke=None, width=1.5, opacity=None):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **_paint(fill, stroke, width, opacity))


def circle(x, y, radius, fill, stroke=None, width=1.5, opacity=None):
    return ellipse(x, y, radius, radius, fill, stroke, width, opacity)


def text(x, y, words, size, fill, spacing=0, stroke=None, width=0, family="Noto Serif CJK TC"):
    return _element(
        "text",
        words,
        x=x,
        y=y,
        font_size=size,
        font_family=family,
        font_weight="bold",
        text_anchor="middle",
        letter_spacing=spacing,
        **_paint(fill, stroke, width, None),
    )


def group(*parts, **attributes):
    return _element("g", "".join(parts), **attributes)


def place(body, x=0, y=0, scale=1, angle=0, flip=False):
    across = -scale if flip else scale
    transform = f"translate({x:.1f} {y:.1f}) rotate({angle:.1f}) scale({across:.3f} {scale:.3f})"
    return group(body, transform=transform)


def mirrored(body, axis=0):
    """The drawing together with its reflection in the vertical line x = axis."""
    return body + place(body, 2 * axis, flip=True)


def around(body, count):
    """The drawing repeated evenly about the origin."""
    return "".join(place(body, angle=360 * index / count) for index in range(count))


def clip(outline, *parts):
    """Shows only what lies inside an outline, or inside any of a list of them."""
    outlines = [outline] if isinstance(outline, str) else outline
    shapes = "".join(f'<path d="{each}"/>' for each in outlines)
    return group(*parts, clip_path=define("clipPath", "", shapes))


def cut_out(outline, body):
    """Like clip, but flattens the layers first, so that lower ones never show along the edge."""
    return group(body, mask=define("mask", "", path(outline, "#fff")))


def filtered(body, primitives):
    region = 'x="-8%" y="-8%" width="116%" height="116%" color-interpolation-filters="sRGB"'
    return group(body, filter=define("filter", region, primitives))


def defocus(body, amount):
    """Blurs an opaque drawing, and keeps it opaque at the picture's edges."""
    opaque = '<feComponentTransfer><feFuncA type="table" tableValues="1 1"/></feComponentTransfer>'
    return filtered(body, f'<feGaussianBlur stdDeviation="{amount}"/>{opaque}')


def bloom(body):
    """Lets the lights bleed into the shadows, which softens a background as air does."""
    return filtered(
        body,
        '<feGaussianBlur stdDeviation="9"/>'
        '<feComponentTransfer><feFuncA type="linear" slope=".5"/></feComponentTransfer>'
        '<feBlend in2="SourceGraphic" mode="lighten"/>',
    )


def roughen(body, amount):
    """Frays the edges, as a dry brush would."""
    return filtered(
        body,
        '<feTurbulence type="fractalNoise" baseFrequency=".018 .034" numOctaves="3"/>'
        f'<feDisplacementMap in="SourceGraphic" scale="{amount}" xChannelSelector="R" '
        'yChannelSelector="G"/>',
    )


def backlit(body, colour, ambient):
    """Sets a figure into a scene: tinted by its air, with a rim of light and a halo."""
    return filtered(
        body,
        f'<feFlood flood-color="{ambient}"/><feBlend in2="SourceGraphic" mode="multiply"/>'
        '<feComposite in2="SourceAlpha" operator="in" result="tinted"/>'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="7" result="soft"/>'
        '<feOffset in="SourceAlpha" dy="5" result="core"/>'
        f'<feFlood flood-color="{colour}" flood-opacity=".62" result="light"/>'
        '<feComposite in2="core" operator="out"/>'
        '<feComposite in2="tinted" operator="atop" result="lit"/>'
        '<feComposite in="light" in2="soft" operator="in"/>'
        '<feComposite in="lit" operator="over"/>',
    )


def glow(x, y, radius, colour, opacity=1, squash=1):
    """A soft light. Much cheaper to render than a blur."""
    fade = radial((0, colour, 1), (0.3, colour, 0.55), (0.65, colour, 0.15), (1, colour, 0))
    disc = circle(0, 0, radius, fade, opacity=opacity)
    return group(disc, transform=f"translate({x:.1f} {y:.1f}) scale(1 {squash})")


def sparkle(x, y, size, colour="#fff8dc", opacity=None):
    star = "M0,-10 Q1,-1 8,0 Q1,1 0,10 Q-1,1 -8,0 Q-1,-1 0,-10Z"
    return place(path(star, colour, opacity=opacity), x, y, size / 10)


def polar(radius, degrees):
    """The point at a clock-face angle: 0 is up, 90 is right."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polyline(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def points_of(curve):
    numbers = [float(number) for number in re.findall(r"-?[\d.]+", curve)]
    return list(zip(numbers[::2], numbers[1::2]))


def sample(controls, steps=14):
    """Points along a chain of cubic curves, given as 3n + 1 control points."""
    points = [controls[0]]
    for start in range(0, len(controls) - 3, 3):
        for step in range(1, steps + 1):
            t = step / steps
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
            terms = list(zip(weights, controls[start : start + 4]))
            points.append(tuple(sum(w * point[axis] for w, point in terms) for axis in (0, 1)))
    return points


def offset(points, distance):
    """The points moved sideways by distance(t), t running from 0 to 1 along them."""
    moved, last = [], len(points) - 1
    for index, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(index - 1, 0)], points[min(index + 1, last)]
        reach = distance(index / last) / (math.hypot(bx - ax, by - ay) or 1)
        moved.append((x - (by - ay) * reach, y + (bx - ax) * reach))
    return moved


def ribbon(points, half_width):
    return polygon(offset(points, half_width) + offset(points, lambda t: -half_width(t))[::-1])


def ink(curve, colour, width, opacity=None):
    """A brush stroke, pointed at both ends, along "M... C..." in absolute coordinates."""
    points = sample(points_of(curve)) if isinstance(curve, str) else curve
    outline = ribbon(points, lambda t: width / 2 * abs(math.sin(math.pi * t)) ** 0.8)
    return path(outline, colour, opacity=opacity)


GOLD = linear("#fff0b8", "#e3b95c", "#a9752c", "#e8c674", to=(0.7, 1))
GILT = linear("#fffbe4", "#f8dc90", "#e0b058")
GOLD_FLAT = "#dcb563"
GOLD_LINE = "#6f4518"
BURGUNDY = "#7c1f38"
