"""What the layering check lets a source file include."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import check_layering

# Each source file of a small tree, the header that it includes, and whether that is a fault.
CASES = [
    ("core/actions/event_actions.cpp", "events/scenario/screens/top.h", True),
    ("core/meridian_app_manager.cpp", "events/common/event_manager.h", False),
    ("events/common/kit.h", "events/elect/elect_mst.h", True),
    ("events/common/frame/menu.cpp", "events/notices/fever_check.h", True),
    ("events/common/views/banners.cpp", "scenes/home/banners/scroll_view.h", False),
    ("events/elect/mypage/mypage.cpp", "events/collect/mypage/mypage.h", False),
    ("scenes/home/my_page_control.cpp", "events/collect/collect_event_manager.h", False),
    ("scenes/home/my_page_control.h", "events/collect/collect_event_manager.h", True),
    ("ui/dialogs.h", "core/screen.h", True),
    # The events' folders stand in one order: common, the vote, the collect event, the elect
    # event; the scenario event on common and the vote; what they show elsewhere on any.
    ("events/vote/vote_param.h", "events/common/models/event_record.h", False),
    ("events/vote/vote_modals.h", "events/elect/elect_mst.h", True),
    ("events/vote/vote_modals.cpp", "events/collect/partner/views.h", True),
    ("events/common/frame/frame.h", "events/vote/vote_param.h", True),
    ("events/collect/scene_move.cpp", "events/elect/elect_event_manager.h", True),
    ("events/collect/mypage/mypage.h", "events/vote/vote_param.h", False),
    ("events/collect/touch/game.cpp", "events/scenario/common/utility.h", True),
    ("events/elect/mypage/mypage.h", "events/vote/vote_modals.h", False),
    ("events/elect/ranking/ranking.cpp", "events/scenario/common/replies.h", True),
    ("events/scenario/mypage/mypage.h", "events/elect/vote/vote_param.h", True),
    ("events/scenario/ranking/ranking.cpp", "events/vote/vote_ranking.h", False),
    ("events/scenario/minigame/minigame.cpp", "events/notices/main_part.h", True),
    ("events/scenario/ranking/ranking.h", "events/collect/collect_kit.h", True),
    ("events/notices/modeless_launcher.cpp", "events/elect/elect_kit.h", False),
    ("events/notices/fever_check.h", "events/scenario/event_mst.h", False),
    ("scenes/minigame/top.cpp", "events/notices/main_part.h", False),
]


class LayeringTest(unittest.TestCase):
    def test_each_file_includes_only_from_what_it_stands_on(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for source, header, _ in CASES:
                path = root / "src" / source
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(f'#include "{header}"\n')
            original = check_layering.ROOT
            check_layering.ROOT = root
            try:
                found = set(check_layering.faults())
            finally:
                check_layering.ROOT = original
        for source, header, is_fault in CASES:
            with self.subTest(source=source, header=header):
                named = any(fault.startswith(f"src/{source} ") for fault in found)
                self.assertEqual(named, is_fault)

    def test_a_folder_of_the_events_outside_the_order_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name in ("common", "vote", "extra"):
                (root / "src" / "events" / name).mkdir(parents=True)
            original = check_layering.ROOT
            check_layering.ROOT = root
            try:
                found = list(check_layering.faults())
            finally:
                check_layering.ROOT = original
        self.assertEqual(found, ["src/events/extra stands nowhere in the order of the events"])


if __name__ == "__main__":
    unittest.main()
