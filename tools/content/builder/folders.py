"""The places that sources and recipes put files in."""

import io
import json
import math
import zipfile

from . import BuildError, atlas, pictures
from .blobs import Derived, as_blob

ATLAS_FOLDER = "Theme/"
# Pixel for pixel on the largest phones and tablets. At 2 the theme needs a second page of 22 MB.
ATLAS_SCALE = 1.5
# Built-in sprites up to this many units long are drawn at double resolution.
SMALL_SPRITE = 512
# A picture's smaller copy is at most this much of its width, or it would spare too little.
SMALLEST_SAVING = 0.9


def clean_path(path):
    path = str(path).lstrip("/")
    if "\\" in path or any(step in ("", ".", "..") for step in path.split("/")):
        raise BuildError(f"'{path}' is not a plain relative path")
    return path


def json_blob(value):
    return as_blob(json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def _sprite_index(sprites, kept_as):
    """sprites.json: each entry with what the pixels of its own picture add to it."""
    for name, extra in kept_as.items():
        sprites[name] = {**sprites[name], **json.loads(extra)}
    return json.dumps(sprites, ensure_ascii=False, separators=(",", ":"))


def archive_of(files):
    return Derived(_zip, sorted(files.items()))


def _zip(files):
    """Entries are stored: most are compressed already, and sounds are streamed with seeks."""
    encoded = io.BytesIO()
    with zipfile.ZipFile(encoded, "w") as archive:
        for path, data in files:
            archive.writestr(zipfile.ZipInfo(path), data)
    return encoded.getvalue()


class Folder:
    """Files by path. A path may start with a slash, and may be given only once."""

    def __init__(self, name):
        self.name = name
        self._files = {}
        self._bundles = {}

    def file(self, path, data):
        """Adds bytes, text, the file at a `Path` or a cached result."""
        path = clean_path(path)
        if path in self._files:
            raise BuildError(f"{self.name} already has {path}")
        self._files[path] = as_blob(data)

    def json(self, path, value):
        self.file(path, json_blob(value))

    def picture(self, path, svg):
        """Adds the SVG text as a PNG or a JPEG, as the path says."""
        self.file(path, pictures.draw(path, svg, lambda _: 1).blob)

    def bundle(self, path):
        """The folder that becomes the one archive file at `path`."""
        path = clean_path(path)
        return self._bundles.setdefault(path, SpriteFolder(f"{self.name}/{path}"))

    def finish(self):
        """Closes the folder and gives its blobs by path."""
        for path, bundle in self._bundles.items():
            self.file(path, archive_of(bundle.finish()))
        return self._files


class SpriteFolder(Folder):
    """Lists its pictures in sprites.json, named by their paths without the extension."""

    def __init__(self, name):
        super().__init__(name)
        self.sprites = {}
        # For the PNGs of their own, what their pixels add to their entries.
        self._kept_as = {}

    def picture(self, path, svg, shown_width=None):
        """`shown_width`, for a picture with more pixels than a phone shows of it: the most units of
        the reference screen's width that it covers. It then also comes as a smaller copy with a
        pixel for each of those units, for the screens that the copy still fills pixel for pixel,
        as the atlas pages do."""
        path = clean_path(path)
        name, _, extension = path.rpartition(".")
        if name in self.sprites:
            raise BuildError(f"{self.name} already has the sprite {name}")
        self._place(name, path, pictures.draw(path, svg, lambda side: self._scale(path, side)))
        if shown_width:
            if not self.sprites[name]:
                raise BuildError(f"{self.name}: only a picture of its own has a copy, not {path}")
            width = self.sprites[name]["rect"][2]
            small_width = math.ceil(shown_width)
            if small_width > width * SMALLEST_SAVING:
                raise BuildError(
                    f"{self.name}: {path} shows {shown_width:g} units of its {width} pixels: "
                    "a smaller copy would spare little"
                )
            small = f"{name}_small.{extension}"
            self.file(small, Derived(atlas.shrink, self._files[path], small_width))
            sharpest = small_width / shown_width
            self.sprites[name] = {**self.sprites[name], "small": small, "smallScale": sharpest}

    def sprite_sheet(self, path, svg, cells):
        """One picture that holds several sprites: {name: (x, y, width, height) in pixels}."""
        path = clean_path(path)
        picture = pictures.draw(path, svg, lambda _: 1)
        self.file(path, picture.blob)
        for name, cell in cells.items():
            self.sprites[name] = {**picture.sprite_entry(path), "rect": list(cell)}

    def finish(self):
        sprites = dict(sorted(self.sprites.items()))
        kept_as = dict(sorted(self._kept_as.items()))
        self.file("sprites.json", Derived(_sprite_index, sprites, kept_as))
        return super().finish()

    def _scale(self, _path, _longer_side):
        return 1

    def _place(self, name, path, picture):
        self.file(path, picture.blob)
        self.sprites[name] = picture.sprite_entry(path)
        if path.endswith(".png"):
            self._kept_as[name] = picture.kept_as


class BuiltInFolder(SpriteFolder):
    """What ships inside the game. The theme's sprites share atlas pages."""

    def __init__(self):
        super().__init__("assets")
        self._for_atlas = {}

    def finish(self):
        pages, entries = atlas.pack(
            self._for_atlas, ATLAS_FOLDER + "atlas{}.png", ATLAS_FOLDER + "atlas{}_small.png"
        )
        for path, page in pages.items():
            self.file(path, page)
        self.sprites.update(entries)
        return super().finish()

    def _scale(self, path, longer_side):
        if path.startswith(ATLAS_FOLDER):
            return ATLAS_SCALE
        return 2 if longer_side <= SMALL_SPRITE else 1

    def _place(self, name, path, picture):
        if path.startswith(ATLAS_FOLDER) and atlas.fits(picture):
            self._for_atlas[name] = picture
            self.sprites[name] = None  # Its entry is known once the pages are laid out.
        else:
            super()._place(name, path, picture)
