"""A scenario event's banner that counts down writes its time left over the lower right of its
picture, where a caption would stand."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from content.events import recipe, star_night, harbour_vote


class EventBannersTest(unittest.TestCase):
    def test_a_banner_that_counts_down_has_no_caption(self):
        masters = recipe._add_event_banners(None)
        for event in (star_night, harbour_vote):
            pictures = recipe.banner_pictures(event)
            for banner in masters[event.CODE]:
                code = banner["event_banner_cd"]
                with self.subTest(event=event.CODE, banner=code):
                    self.assertIn(code, pictures)
                    _, caption, _ = pictures[code]
                    if banner["is_limit_flg"]:
                        self.assertEqual(caption, "")
                    else:
                        self.assertNotEqual(caption, "")


if __name__ == "__main__":
    unittest.main()
