"""The things a player owns are told apart by their pictures, not by their colours alone."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from content.art import props
from content.goods.catalogue import ITEMS
from content.shop.catalogue import ITEMS as SHOP_ITEMS
from drawings import shape


class ItemArtTest(unittest.TestCase):
    def test_no_two_items_share_a_drawing(self):
        drawn = [name for name in {**ITEMS, **SHOP_ITEMS} if name in props.PROPS]
        self.assertTrue({"sachet", "drink", "perfume", "tea"} <= set(drawn))
        shapes = {}
        for name in drawn:
            shapes.setdefault(shape(props.PROPS[name]()), set()).add(name)
        shared = [names for names in shapes.values() if len(names) > 1]
        self.assertEqual(shared, [])


if __name__ == "__main__":
    unittest.main()
