"""Packs small sprites into shared pages, so that a screen draws in few batches."""

import io

from .blobs import Derived

PAGE_SIZE = 2048
# A page's smaller copy: its pixels, and every cell's corner, fall on whole pixels of it, since cells
# start on multiples of the margin and pages are a power of two high.
SMALL_PAGE = 3 / 4
LARGEST_SPRITE = 600
# Each sprite's edge pixels are repeated this far, so that filtering never reads a neighbour.
MARGIN = 4


def fits(picture):
    return max(picture.width, picture.height) <= LARGEST_SPRITE


def pack(pictures, page_path, small_path):
    """Returns the pages by path, and the sprite entries by name. `page_path` and `small_path` have
    one {} each: each page also comes as a smaller copy, for the screens that it would fill pixel
    for pixel, which an entry names as its "small" file, with the pixels to a unit of the screen
    that it suits as "smallScale"."""
    pages = {}
    entries = {}
    for number, placements in enumerate(_lay_out(pictures)):
        path, small = page_path.format(number), small_path.format(number)
        height = max(y + pictures[name].height + MARGIN for name, _, y in placements)
        pages[path] = Derived(_compose, [(pictures[name].blob, x, y) for name, x, y in placements],
                              1 << (height - 1).bit_length())
        pages[small] = Derived(shrink, pages[path])
        # The copy is as sharp as the screen where it gives the sharpest sprites a pixel each.
        sharpest = max(pictures[name].scale for name, _, _ in placements) * SMALL_PAGE
        for name, x, y in placements:
            entry = pictures[name].sprite_entry(path, x, y)
            entries[name] = {**entry, "small": small, "smallScale": sharpest}
    return pages, entries


def _lay_out(pictures):
    """Fills shelves from the tallest sprite down; gives a list of (name, x, y) per page."""
    pages = []
    x = y = shelf_height = PAGE_SIZE
    for name in sorted(pictures, key=lambda name: (-pictures[name].height, name)):
        width, height = _cell(pictures[name].width), _cell(pictures[name].height)
        if x + width > PAGE_SIZE:
            x, y, shelf_height = 0, y + shelf_height, height
        if y + height > PAGE_SIZE:
            pages.append([])
            y = 0
        pages[-1].append((name, x + MARGIN, y + MARGIN))
        x += width
    return pages


def _cell(pixels):
    """Cells start on multiples of the margin, which keeps them apart in the first mipmaps."""
    return -(-pixels // MARGIN) * MARGIN + 2 * MARGIN


def _compose(pieces, height):
    import numpy
    from PIL import Image

    page = Image.new("RGBA", (PAGE_SIZE, height))
    for png, x, y in pieces:
        pixels = numpy.asarray(Image.open(io.BytesIO(png)).convert("RGBA"))
        extruded = numpy.pad(pixels, ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), mode="edge")
        page.paste(Image.fromarray(extruded), (x - MARGIN, y - MARGIN))
    encoded = io.BytesIO()
    page.save(encoded, "PNG", compress_level=3)
    return encoded.getvalue()


def shrink(picture, width=None):
    """The picture at three quarters of its size, or else `width` pixels wide, its sides rounded
    to whole pixels. A JPEG stays a JPEG."""
    from PIL import Image

    from .raster import JPEG_QUALITY

    original = Image.open(io.BytesIO(picture))
    # Filtered with its alpha premultiplied, so that no colour bleeds from transparent pixels.
    page = original.convert("RGBA").convert("RGBa")
    if width is None:
        size = (round(page.width * SMALL_PAGE), round(page.height * SMALL_PAGE))
    else:
        size = (width, round(page.height * width / page.width))
    small = page.resize(size, Image.LANCZOS).convert("RGBA")
    encoded = io.BytesIO()
    if original.format == "JPEG":
        small.convert("RGB").save(encoded, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    else:
        small.convert(original.mode if original.mode == "RGB" else "RGBA").save(
            encoded, "PNG", compress_level=3
        )
    return encoded.getvalue()
