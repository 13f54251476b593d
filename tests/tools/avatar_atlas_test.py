"""An avatar item's atlas holds each layer trimmed, and says where on the canvas it was."""

import io
import json
import sys
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from tools.content.builder import avatar_atlas  # noqa: E402
from tools.content.builder.blobs import Literal  # noqa: E402


def layer(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200">{body}</svg>'


class Files:
    def __init__(self):
        self.files = {}

    def file(self, path, blob):
        self.files[path] = blob


def compute(blob):
    def read(inner):
        return inner.data if isinstance(inner, Literal) else compute(inner)

    return blob.compute(read)


class AvatarAtlasTest(unittest.TestCase):
    def test_each_layer_is_cut_where_it_lies_on_the_canvas(self):
        folder = Files()
        layers = {
            "tops": layer('<rect x="10" y="20" width="30" height="40" fill="#ff0000"/>'),
            "bottoms": layer('<rect x="50" y="150" width="20" height="10" fill="#0000ff"/>'),
            "onepiece": layer(""),
        }
        avatar_atlas.add_item_atlas(folder, "mav_06_001", layers, 100, 200)
        frames = json.loads(compute(folder.files["json/mav_06_001.json"]))["frames"]
        atlas = Image.open(io.BytesIO(compute(folder.files["material/mav_06_001.png"])))

        self.assertEqual(sorted(frames), ["bottoms.png", "onepiece.png", "tops.png"])
        tops = frames["tops.png"]
        self.assertEqual(tops["spriteSourceSize"], {"x": 10, "y": 20, "w": 30, "h": 40})
        self.assertEqual((tops["frame"]["w"], tops["frame"]["h"]), (30, 40))
        x, y = tops["frame"]["x"], tops["frame"]["y"]
        self.assertEqual(atlas.getpixel((x + 15, y + 20))[:3], (255, 0, 0))
        bottoms = frames["bottoms.png"]
        self.assertEqual(bottoms["spriteSourceSize"], {"x": 50, "y": 150, "w": 20, "h": 10})
        self.assertEqual(atlas.getpixel((bottoms["frame"]["x"] + 5, bottoms["frame"]["y"] + 5))[:3],
                         (0, 0, 255))
        # A clear layer is one clear pixel, which still names its layer.
        self.assertEqual(frames["onepiece.png"]["frame"]["w"], 1)


if __name__ == "__main__":
    unittest.main()
