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
]


class LayeringTest(unittest.TestCase):
    def test_the_core_and_the_shared_kit_include_no_kind_of_event(self):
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


if __name__ == "__main__":
    unittest.main()
