"""Which checks "./check NAME..." runs."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from run_checks import choose

CHECKS = [(name, [name]) for name in
          ("journey home", "journey gacha_draw", "test HomeTest.OpensTheMenu", "format")]


class ChooseTest(unittest.TestCase):
    def test_each_name_adds_the_checks_that_contain_it_in_any_case(self):
        chosen = [name for name, _ in choose(CHECKS, ["GACHA", "hometest", "nothing"])]
        self.assertEqual(chosen, ["journey gacha_draw", "test HomeTest.OpensTheMenu"])

    def test_no_name_chooses_every_check(self):
        self.assertEqual(choose(CHECKS, []), CHECKS)


if __name__ == "__main__":
    unittest.main()
