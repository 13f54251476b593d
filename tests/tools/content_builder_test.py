"""Runs the content builder on small source trees."""

import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

from PIL import Image

BUILDER = Path(__file__).resolve().parents[2] / "tools/content/build.py"


def square(colour, extra=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" {extra}>'
        f'<rect width="10" height="10" fill="{colour}"/></svg>'
    )


class ContentBuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "build"

    def run_builder(self, files):
        for path, text in files.items():
            (self.root / path).parent.mkdir(parents=True, exist_ok=True)
            (self.root / path).write_text(text, "utf-8")
        return subprocess.run(
            [sys.executable, BUILDER, "--root", self.root, "--jobs", "2"],
            env=os.environ | {"MERIDIAN_CONTENT_CACHE": ""},
            capture_output=True,
            text=True,
            check=False,
        )

    def build(self, files):
        result = self.run_builder(files)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))

    def read_json(self, path):
        return json.loads((self.out / path).read_bytes())

    def versions(self, code):
        index = self.read_json("content/masters/manifest/resource.json")["index"]
        entry = next(entry for entry in index if entry["code"] == code)
        return [partition["version"] for partition in entry["partitions"]]

    def test_theme_sprites_share_an_extruded_atlas(self):
        self.build({
            "assets/theme/Theme/red.svg": square("red", 'data-border="1 2 3 4"'),
            "assets/theme/Theme/blue.svg": square("blue"),
        })
        sprites = self.read_json("assets/sprites.json")
        self.assertEqual(sprites["Theme/red"]["border"], [1, 2, 3, 4])
        page = Image.open(self.out / "assets/Theme/atlas0.png")
        for name, colour in (("Theme/red", (255, 0, 0, 255)), ("Theme/blue", (0, 0, 255, 255))):
            x, y, width, height = sprites[name]["rect"]
            self.assertEqual((width, height), (15, 15))
            surroundings = page.crop((x - 2, y - 2, x + width + 2, y + height + 2))
            self.assertEqual(set(surroundings.getdata()), {colour})

    def test_a_bundles_large_picture_comes_with_a_smaller_copy_for_the_screens_that_it_suits(self):
        recipe = (
            "SQUARE = '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
            "<rect width=\"40\" height=\"40\" fill=\"red\"/></svg>'\n"
            "def recipe(build):\n"
            "    bundle = build.package('PackageTextureCard').bundle('b')\n"
            "    bundle.picture('large.png', SQUARE, shown_width=19.5)\n"
            "    bundle.picture('photo.jpg', SQUARE, shown_width=30)\n"
            "    bundle.picture('plain.png', SQUARE)\n"
        )
        self.build({"content/a/recipe.py": recipe})
        with zipfile.ZipFile(self.out / "content/packages/PackageTextureCard/1.zip") as archive:
            bundle = zipfile.ZipFile(archive.open("b"))
            self.assertEqual(
                bundle.namelist(),
                ["large.png", "large_small.png", "photo.jpg", "photo_small.jpg", "plain.png",
                 "sprites.json"],
            )
            sprites = json.loads(bundle.read("sprites.json"))
            small = Image.open(bundle.open("large_small.png"))
            self.assertEqual(small.size, (20, 20))
            self.assertEqual(set(small.convert("RGBA").getdata()), {(255, 0, 0, 255)})
            photo = Image.open(bundle.open("photo_small.jpg"))
            self.assertEqual((photo.format, photo.size), ("JPEG", (30, 30)))
        # A pixel for each of the 19.5 units that it covers, rounded up: pixel for pixel up to
        # 20 / 19.5 pixels to a unit.
        self.assertEqual(sprites["large"]["rect"], [0, 0, 40, 40])
        self.assertEqual(sprites["large"]["small"], "large_small.png")
        self.assertAlmostEqual(sprites["large"]["smallScale"], 20 / 19.5)
        self.assertEqual(sprites["photo"]["smallScale"], 1)
        self.assertNotIn("small", sprites["plain"])

        (self.root / "content/a/recipe.py").unlink()
        result = self.run_builder({"content/b/recipe.py": recipe.replace("=30", "=37")})
        self.assertNotEqual(result.returncode, 0)
        message = "photo.jpg shows 37 units of its 40 pixels: a smaller copy would spare little"
        self.assertIn(message, result.stdout + result.stderr)

    def test_a_picture_of_one_colour_under_varying_opacity_is_kept_as_coverage_in_its_colour(self):
        def glow(inner, outer, side=300, fade="0"):
            return (
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}">'
                '<defs><radialGradient id="g">'
                f'<stop offset="0" stop-color="{inner}"/>'
                f'<stop offset="1" stop-color="{outer}" stop-opacity="{fade}"/>'
                f'</radialGradient></defs><rect width="{side}" height="{side}" fill="url(#g)"/></svg>'
            )

        cases = {
            "gold": (glow("#ffc800", "#ffc800"), [255, 200, 0]),
            # A colour that shifts as little as rounding does is still one.
            "cream": (glow("#fff4dc", "#fff8e2"), [255, 246, 221]),
            "two_colours": (glow("#ffc800", "#ff0000"), None),
            "small": (glow("#ffc800", "#ffc800", side=20), None),
            "opaque": (glow("#ffc800", "#ffc800", fade="1"), None),
        }
        self.build({f"assets/a/Textures/{name}.svg": svg for name, (svg, _) in cases.items()})
        sprites = self.read_json("assets/sprites.json")
        for name, (_, tint) in cases.items():
            with self.subTest(name):
                found = sprites[f"Textures/{name}"].get("coverage")
                self.assertEqual(found is None, tint is None)
                if tint:
                    self.assertLessEqual(max(abs(a - b) for a, b in zip(found, tint)), 1)
        self.assertEqual(sprites["Textures/gold"]["rect"], [0, 0, 600, 600])

    def test_texts_are_joined_and_quoted_where_needed(self):
        self.build({"assets/a/strings.tsv": "# note\nA\t一,二\n", "assets/b/strings.tsv": 'B\t說"好"'})
        table = (self.out / "assets/Data/stringsdata.csv").read_text("utf-8")
        self.assertEqual(table, 'Key,Japanese,ChineseTW\nA,,"一,二"\nB,,說"好"\n')

    def test_a_change_renews_only_its_partition_and_stale_files_go(self):
        card = "content/packages/PackageTextureCard/"
        self.build({
            card + "a.jpg.svg": square("red"),
            card + "@2/b.bundle/face.svg": square("red"),
            "content/site/old.html": "old",
        })
        before = self.versions("PackageTextureCard")
        (self.root / "content/site/old.html").unlink()
        self.build({card + "a.jpg.svg": square("blue")})
        after = self.versions("PackageTextureCard")
        self.assertNotEqual(before[0], after[0])
        self.assertEqual(before[1], after[1])
        self.assertFalse((self.out / "content/site/old.html").exists())
        with zipfile.ZipFile(self.out / "content/packages/PackageTextureCard/2.zip") as archive:
            bundle = zipfile.ZipFile(archive.open("b"))
            self.assertEqual(bundle.namelist(), ["face.png", "sprites.json"])

    def test_the_manifest_gives_each_archive_its_size_and_hash(self):
        self.build({"content/packages/PackageTextureCard/a.jpg.svg": square("red")})
        index = self.read_json("content/masters/manifest/resource.json")["index"]
        entry = next(entry for entry in index if entry["code"] == "PackageTextureCard")
        (partition,) = entry["partitions"]
        archive = (self.out / "content/packages/PackageTextureCard/1.zip").read_bytes()
        self.assertEqual(partition["size"], len(archive))
        self.assertEqual(partition["sha256"], hashlib.sha256(archive).hexdigest())

    def test_cached_results_follow_the_modules_that_they_import(self):
        recipe = (
            "from .words import WORD\n"
            "def say(before): return before + WORD.encode()\n"
            "def recipe(build):\n"
            "    build.data.file('said', build.cached(say, build.cached(say, b'')))\n"
            "    build.master('a/mst', {'rows': [1]})\n"
        )
        self.build({
            "content/a/recipe.py": recipe,
            "content/a/words.py": "WORD = 'tick'",
            "content/masters/a/mst.json": '{"rows": [2]}',
        })
        self.build({"content/a/words.py": "WORD = 'tock!'"})
        self.assertEqual((self.out / "content/data/said").read_text(), "tock!tock!")
        self.assertEqual(self.read_json("content/masters/a/mst.json"), {"rows": [1, 2]})

    def test_faulty_sources_fail_and_are_named(self):
        recipe = "def recipe(build): build."
        for path, text, message in (
            ("assets/a/strings.tsv", "A\t一\nA\t二", "strings.tsv:2: A is already in"),
            ("assets/a/strings.tsv", "A\t", "a key, one tab and a text"),
            ("assets/a/strings.tsv", 'A\t"一",二', "straight quotes"),
            ("assets/a/Textures/x.svg", '<svg width="1" height="1"><g></svg>', "Textures/x.png"),
            ("content/packages/PackageTypo/a.txt", "a", "no package PackageTypo"),
            ("content/a/recipe.py", recipe + "require('PackageTextureCard', 'x')", "'x', which"),
            ("content/b/recipe.py", recipe + "site.file('../x', '')", "plain relative path"),
        ):
            with self.subTest(message):
                result = self.run_builder({path: text})
                (self.root / path).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
