"""A picture: its size and borders, read from the SVG's root element, and its pixels."""

import math
import re
from dataclasses import dataclass

from . import BuildError, raster
from .blobs import Blob, Derived, Literal

ROOT_ELEMENT = re.compile(r"<svg\b[^>]*>")
ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*["']([^"']*)["']""")
DRAWERS = {"png": raster.to_png, "jpg": raster.to_jpeg}


@dataclass
class Picture:
    blob: Blob
    width: int  # in pixels
    height: int
    border: list  # left, top, right, bottom, in canvas units
    scale: float  # pixels per canvas unit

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
