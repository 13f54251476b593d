"""One atlas per avatar item: its layers, each drawn on the whole canvas of the figure, trimmed to
their pixels and packed on one picture, with a frame list that says where each came from."""

import io
import json

from . import raster
from .blobs import Derived, Literal

WIDTH_LIMIT = 2048
GAP = 2


def add_item_atlas(folder, code, layers, width, height):
    """Files "material/<code>.png" and "json/<code>.json". `layers` maps each layer's name to an
    SVG document of `width` x `height` units, drawn at one pixel a unit."""
    names = sorted(layers)
    drawn = [Derived(raster.to_png, Literal(layers[name]), width, height) for name in names]
    folder.file(f"material/{code}.png", Derived(_picture, names, drawn))
    folder.file(f"json/{code}.json", Derived(_frame_list, names, drawn))


def _trimmed(png):
    """The layer's pixels within their bounds, and where those lie on the canvas."""
    from PIL import Image

    picture = Image.open(io.BytesIO(png)).convert("RGBA")
    bounds = picture.getchannel("A").getbbox()
    if bounds is None:
        # A clear layer still takes its layer from whatever was there.
        return Image.new("RGBA", (1, 1)), (0, 0, 1, 1)
    left, top, right, bottom = bounds
    return picture.crop(bounds), (left, top, right - left, bottom - top)


def _layout(names, drawn):
    """For each layer: its trimmed picture, its place in the atlas and its box on the canvas."""
    pieces = [_trimmed(png) for png in drawn]
    placed = []
    x = y = shelf = 0
    order = sorted(range(len(names)), key=lambda i: (-pieces[i][0].height, names[i]))
    for index in order:
        picture, source = pieces[index]
        if x + picture.width > WIDTH_LIMIT:
            x, y, shelf = 0, y + shelf + GAP, 0
        placed.append((index, picture, (x, y), source))
        x += picture.width + GAP
        shelf = max(shelf, picture.height)
    return sorted(placed, key=lambda entry: entry[0])


def _picture(names, drawn):
    from PIL import Image

    placed = _layout(names, drawn)
    width = max(x + picture.width for _, picture, (x, _), _ in placed)
    height = max(y + picture.height for _, picture, (_, y), _ in placed)
    atlas = Image.new("RGBA", (width, height))
    for _, picture, at, _ in placed:
        atlas.paste(picture, at)
    encoded = io.BytesIO()
    atlas.save(encoded, "PNG", optimize=True)
    return encoded.getvalue()


def _frame_list(names, drawn):
    frames = {}
    for index, picture, (x, y), (sx, sy, sw, sh) in _layout(names, drawn):
        frames[f"{names[index]}.png"] = {
            "frame": {"x": x, "y": y, "w": picture.width, "h": picture.height},
            "spriteSourceSize": {"x": sx, "y": sy, "w": sw, "h": sh},
        }
    return json.dumps({"frames": frames}, separators=(",", ":"))
