"""Every text of the game writes a quantity, a change, a time left and the numbers in them one way:
"寶石 × 1,200", "1,500 → 1,510", "剩餘 05 小時 09 分" and "剩餘 02 天 05 小時 30 分". The texts are
those of the tables, the templates and the sample content's own sources."""

import ast
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

# A placeholder of the table's composite format, with or without a pattern: "{0}", "{1:#,0}".
PLACEHOLDER = r"\{\d+(?::[^}]*)?\}"
# A placeholder whose number is written in grouped digits, or one that takes a text.
GROUPED = r"\{\d+:[^}]*#,0[^}]*\}"
TIME_UNIT = r"(?:天|小時|時|分鐘|分)"
# The shared count-downs, by the keys that every other count-down refers to.
TIME_LEFT_KEYS = ("TIME_LEFT", "TIME_LEFT_DAYS")


def read_tables():
    """Every row of every text table: key → (text, where)."""
    rows = {}
    for path in sorted((ROOT / "assets").rglob("strings.tsv")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if not line.strip() or line.startswith("#"):
                continue
            key, _, text = line.partition("\t")
            rows[key] = (text, f"{path.relative_to(ROOT)}:{number}")
    return rows


def expand(text, rows):
    """The text with its references to other rows ("%TIME_LEFT%") put in, as the game does."""
    return re.sub(r"%([A-Z0-9_]+)%", lambda m: rows[m[1]][0] if m[1] in rows else m[0], text)


def template_texts():
    """The literal texts of every template: (text, where)."""
    for path in sorted((ROOT / "assets").rglob("*.xml")):
        for element in ElementTree.parse(path).iter():
            if "text" in element.attrib:
                yield element.attrib["text"], str(path.relative_to(ROOT))


def content_texts():
    """The texts that the sample content's sources write, a value put in standing as "{0}"."""
    for path in sorted((ROOT / "content").rglob("*.py")):
        tree = ast.parse(path.read_text(encoding="utf-8"))
        inside = {id(part) for node in ast.walk(tree) if isinstance(node, ast.JoinedStr)
                  for part in node.values}
        for node in ast.walk(tree):
            where = f"{path.relative_to(ROOT)}:{getattr(node, 'lineno', 0)}"
            if isinstance(node, ast.JoinedStr):
                yield "".join(part.value if isinstance(part, ast.Constant) else "{0}"
                              for part in node.values), where
            elif isinstance(node, ast.Constant) and isinstance(node.value, str) \
                    and id(node) not in inside:
                yield node.value, where


def sign_slips(text):
    """How `text` writes a quantity or a change another way than the game's, if it does."""
    slips = []
    if re.search(r"\S×|×\S", text):
        slips.append("a quantity's × stands apart from its name and count")
    if "›" in text or "->" in text:
        slips.append("a change is written with →")
    if re.search(r"\S→|→\S", text):
        slips.append("a change's → stands apart from its values")
    return slips


def number_slips(text):
    """How `text` leaves the numbers of a quantity or a change ungrouped, if it does."""
    slips = []
    ungrouped = rf"(?!{GROUPED}){PLACEHOLDER}"
    if re.search(rf"× {ungrouped}", text):
        slips.append("a quantity's count is written in grouped digits")
    if re.search(rf"{ungrouped} →|→ {ungrouped}", text):
        slips.append("a change's values are written in grouped digits")
    if re.search(rf"\+{ungrouped}", text):
        slips.append("a gain is written in grouped digits")
    return slips


def time_left_slip(text, rows):
    """Whether `text` counts down otherwise than through the shared count-downs."""
    counts_down = re.search(rf"(?<!第){PLACEHOLDER}\s*{TIME_UNIT}(?!鐘|前)", text) \
        or re.search(rf"剩餘\s*{PLACEHOLDER}", text)
    shared = [rows[key][0] for key in TIME_LEFT_KEYS if key in rows]
    return bool(counts_down) and not any(each in text for each in shared)


class TextFormatsTest(unittest.TestCase):
    def setUp(self):
        self.rows = read_tables()

    def test_the_shared_count_downs_are_the_games_two(self):
        shared = {key: self.rows.get(key, ("",))[0] for key in TIME_LEFT_KEYS}
        self.assertEqual(shared, {"TIME_LEFT": "剩餘 {0:00} 小時 {1:00} 分",
                                  "TIME_LEFT_DAYS": "剩餘 {0:00} 天 {1:00} 小時 {2:00} 分"})

    def test_the_tables_write_quantities_changes_and_time_left_one_way(self):
        for key, (text, where) in self.rows.items():
            full = expand(text, self.rows)
            with self.subTest(key=key, where=where, text=full):
                self.assertEqual(sign_slips(full) + number_slips(full), [])
                self.assertFalse(time_left_slip(full, self.rows),
                                 "a count-down refers to %TIME_LEFT% or %TIME_LEFT_DAYS%")

    def test_the_templates_and_the_content_write_quantities_and_changes_one_way(self):
        # Their count-downs are the tables': the game fills them in.
        for text, where in [*template_texts(), *content_texts()]:
            with self.subTest(where=where, text=text):
                self.assertEqual(sign_slips(text), [])

    def test_a_change_row_of_a_template_writes_its_arrow_as_the_texts_do(self):
        # A chevron between a value before and one after reads as "go on", not as a change.
        for path in sorted((ROOT / "assets").rglob("*.xml")):
            for parent in ElementTree.parse(path).iter():
                children = list(parent)
                for before, sign, after in zip(children, children[1:], children[2:]):
                    named = [(child.get("id") or child.get("name") or "") for child in
                             (before, after)]
                    with self.subTest(where=str(path.relative_to(ROOT)), sign=sign.attrib):
                        self.assertFalse(
                            sign.tag == "Image" and "Glyph/next" in sign.get("sprite", "")
                            and before.tag == after.tag == "Text"
                            and named[0].endswith("Before") and named[1].endswith("After"))

    def test_the_rules_catch_the_slips_they_name(self):
        rows = {"TIME_LEFT": ("剩餘 {0:00} 小時 {1:00} 分", ""),
                "TIME_LEFT_DAYS": ("剩餘 {0:00} 天 {1:00} 小時 {2:00} 分", "")}
        cases = [
            ("印章 ×{0}", True, False, False),
            ("寶石×10", True, False, False),
            ("印章 × {0:#,0}", False, False, False),
            ("×", False, False, False),
            ("× ", False, False, False),
            ("印章 {0} → {1}（{2}）", False, True, False),
            ("{0:#,0} → {1:#,0}", False, False, False),
            ("300 › 270", True, False, False),
            ("魅力 +{0}", False, True, False),
            ("魅力 +{0:#,0}", False, False, False),
            ("{0} 小時 {1} 分鐘", False, False, True),
            ("剩餘 {0} 天 {1} 時 {2} 分", False, False, True),
            ("休息中・剩餘 {0:00} 小時 {1:00} 分", False, False, False),
            ("{0} 小時前", False, False, False),
            ("第{0}天", False, False, False),
        ]
        for text, sign, number, time_left in cases:
            with self.subTest(text=text):
                self.assertEqual(bool(sign_slips(text)), sign)
                self.assertEqual(bool(number_slips(text)), number)
                self.assertEqual(time_left_slip(text, rows), time_left)


if __name__ == "__main__":
    unittest.main()
