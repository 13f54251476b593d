"""The avatar items of one category are told apart by their pictures as by their names."""

import io
import subprocess
import sys
import unittest
from pathlib import Path

import numpy
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from content.art import svg
from content.avatar import partner, recipe, wardrobe
from content.gacha import recipe as gacha
from drawings import shape

COLOUR = wardrobe.COLOURS[1]


def rows_drawn(layers):
    """The first and the last row of the canvas that the layers cover."""
    picture = svg.document(400, 1000, "".join(layers.values()))
    png = subprocess.run(["rsvg-convert"], input=picture.encode(), capture_output=True, check=True)
    alpha = numpy.asarray(Image.open(io.BytesIO(png.stdout)).convert("RGBA"))[:, :, 3]
    rows = numpy.flatnonzero(alpha.max(axis=1) > 32)
    return rows[0], rows[-1]


class WardrobeTest(unittest.TestCase):
    def test_each_shape_of_a_category_is_drawn_its_own_way(self):
        for category, nouns in recipe.NOUNS.items():
            with self.subTest(category=category, nouns=nouns):
                drawn = {repr(wardrobe.DRAWERS[category](COLOUR, cut)) for cut in range(len(nouns))}
                self.assertEqual(len(drawn), len(nouns))

    def test_her_first_things_and_the_festivals_are_not_drawn_as_things_of_another_name(self):
        things = [(category, name, recipe.default_layers(category))
                  for category, (_, name, *_) in recipe.DEFAULTS.items()]
        things += [(category, name, wardrobe.DRAWERS[category](colour, cut))
                   for category, name, colour, cut, _ in gacha.FESTIVAL_DRESS]
        for category, name, layers in things:
            if category not in recipe.NOUNS:
                continue
            with self.subTest(category=category, name=name):
                for cut, noun in enumerate(recipe.NOUNS[category] * 2):
                    if shape(repr(wardrobe.DRAWERS[category](COLOUR, cut))) == shape(repr(layers)):
                        self.assertEqual(name[-2:], noun[-2:])

    def test_his_items_that_everyone_wears_look_as_their_names_say(self):
        # A name ends in what the thing is (領針, 別針, 胸針...): the same noun may come in other
        # colours, another noun is another shape, and no two names are one picture.
        categories = {}
        for code, name, category, owner, *_, layers in partner.items():
            if not owner:
                categories.setdefault(category, []).append((name, layers))
        self.assertIn("pav_07", categories)
        for category, items in categories.items():
            with self.subTest(category=category):
                nouns, pictures = {}, {}
                for name, layers in items:
                    nouns.setdefault(shape(repr(layers)), set()).add(name[-2:])
                    pictures.setdefault(repr(layers), set()).add(name)
                self.assertEqual([names for names in nouns.values() if len(names) > 1], [])
                self.assertEqual([names for names in pictures.values() if len(names) > 1], [])

    def test_skirts_and_dresses_fall_as_far_as_their_names_say(self):
        def hem(category, cut):
            return rows_drawn(wardrobe.DRAWERS[category](COLOUR, cut))[1]

        long, pleated, ankle = (hem("mav_07", cut) for cut in range(3))
        self.assertLess(pleated + 100, long)
        self.assertLess(long + 40, ankle)
        self.assertGreater(ankle, 920)
        self.assertEqual(hem("mav_07", wardrobe.FESTIVAL), long)
        dress, gown = hem("mav_05", 0), hem("mav_05", 2)
        self.assertLess(dress + 100, gown)
        self.assertEqual(hem("mav_05", wardrobe.FESTIVAL), gown)

    def test_his_short_boots_rise_above_the_ankle_where_shoes_do_not(self):
        boots, shoes = (rows_drawn(partner.shoes("#3a2a22", style))[0] for style in ("boots", "shoes"))
        self.assertLess(boots + 50, shoes)


if __name__ == "__main__":
    unittest.main()
