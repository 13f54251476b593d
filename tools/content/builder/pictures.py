"""A picture: its size and borders, read from the SVG's root element, its pixels, and the form in
which the graphics card is to keep them."""

import io
import json
import math
import re
from dataclasses import dataclass

from . import BuildError, raster
from .blobs import Blob, Derived, Literal

ROOT_ELEMENT = re.compile(r"<svg\b[^>]*>")
ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*["']([^"']*)["']""")
DRAWERS = {"png": raster.to_png, "jpg": raster.to_jpeg}
# A picture of one colour under varying opacity is kept as one byte of coverage a pixel, drawn in
# its colour, when no pixel then comes out further than this from its own, in levels of 255 of its
# premultiplied colour: what rounding alone makes of a gradient that changes its colour a little.
COVERAGE_TOLERANCE = 2.5
# Below this, the three bytes a pixel that coverage spares are not worth a kind of drawing.
COVERAGE_PIXELS = 256 * 256


@dataclass
class Picture:
    blob: Blob
    width: int  # in pixels
    height: int
    border: list  # left, top, right, bottom, in canvas units
    scale: float  # pixels per canvas unit

    @property
    def kept_as(self):
        """What a sprite entry of the picture on its own adds, once the pixels are known: for
        coverage, {"coverage": [r, g, b]}, its colour."""
        return Derived(kept_as, self.blob)

    def sprite_entry(self, file, x=0, y=0):
        return {
            "file": file,
            "rect": [x, y, self.width, self.height],
            "border": self.border,
            "scale": self.scale,
        }


def draw(path, svg, default_scale):
    """The picture for `svg` in the format of `path`; `default_scale` gets its longer side."""
    drawer = DRAWERS.get(path.rpartition(".")[2])
    if not drawer:
        raise BuildError(f"{path}: a picture's name ends in .png or .jpg")
    root = ROOT_ELEMENT.search(svg)
    attributes = dict(ATTRIBUTE.findall(root.group())) if root else {}
    try:
        size = _size_in_units(attributes)
        scale = _number(attributes.get("data-scale", default_scale(max(size))))
        left, top, right, bottom = map(_number, attributes.get("data-border", "0 0 0 0").split())
    except (KeyError, ValueError):
        raise BuildError(f"{path}: bad width, height, data-scale or data-border") from None
    width, height = (math.ceil(side * scale) for side in size)
    blob = Derived(drawer, Literal(svg), width, height)
    blob.label = path
    return Picture(blob, width, height, [left, top, right, bottom], scale)


def _size_in_units(attributes):
    if "width" in attributes:
        return [_number(attributes[side].removesuffix("px")) for side in ("width", "height")]
    _, _, width, height = map(_number, attributes["viewBox"].split())
    return [width, height]


def _number(text):
    value = float(text)
    return int(value) if value.is_integer() else value


def kept_as(png):
    """As `Picture.kept_as`, as JSON."""
    return json.dumps({"coverage": tint} if (tint := coverage_tint(png)) else {})


def coverage_tint(png):
    """The one colour, [r, g, b], that the pixels of a PNG show under their varying opacity, within
    `COVERAGE_TOLERANCE`; None for an opaque picture, a small one or one of several colours."""
    import numpy
    from PIL import Image

    picture = Image.open(io.BytesIO(png))
    if picture.format != "PNG" or picture.width * picture.height < COVERAGE_PIXELS:
        return None
    pixels = numpy.asarray(picture.convert("RGBA")).reshape(-1, 4).astype(numpy.int64)
    alpha = pixels[:, 3]
    if alpha.min() == 255:
        return None
    tint = []
    levels = numpy.arange(256)
    for channel in range(3):
        # A colour's error is its distance from the tint, weighted by its opacity: the worst of it
        # for each tint, over the most opaque pixel of each value of the channel.
        opacity = numpy.zeros(256, numpy.int64)
        numpy.maximum.at(opacity, pixels[:, channel], alpha)
        distance = numpy.abs(levels[None, :] - levels[:, None])
        worst = (distance * opacity[None, :]).max(axis=1) / 255
        best = int(worst.argmin())
        if worst[best] > COVERAGE_TOLERANCE:
            return None
        tint.append(best)
    return tint
