"""Compiles small story scripts."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from tools.content.builder import BuildError
from tools.content.builder.plan import Build
from tools.content.stories.library import Library
from tools.content.stories.publish import publish
from tools.content.stories.script import read_sections
from tools.content.stories.stage import Troupe

TROUPE = Troupe({"甲": 1, "乙": 2}, ("no", "smile"))
CHAPTER = "= keeper 1\n= chapter 題\n+ preview: 序\n+ voice: 聲\n+ sequel: 續\n"
TICKET = "= ticket 節\n@bg hall\n"
CHOICE = "? 甲: 問\n* 是 | 4 1\n  甲/smile/heart: 好\n* 否 | 1 4\n  不好\n  真的\n"


def read(script):
    library = Library(TROUPE)
    for section in read_sections(script, "x.story"):
        library.add(section)
    return library


def ticket_of(lines):
    return read(CHAPTER + TICKET + lines).chapters[0].tickets[0]


class StoryScriptTest(unittest.TestCase):
    def test_branches_part_and_meet_again(self):
        ticket = ticket_of(CHOICE + "合")
        texts = {scene["scene_cd"]: scene["story_text"] for scene in ticket.scenes}
        question, last = ticket.scenes[0], ticket.scenes[-1]
        self.assertEqual([texts[a["next_scene_cd"]] for a in question["answers"]], ["好", "不好"])
        following = [texts.get(scene["next_scene_cd"]) for scene in ticket.scenes[1:]]
        self.assertEqual(following, ["合", "真的", "合", None])
        self.assertEqual(ticket.choice["love"], [{"a": 4, "b": 1}, {"a": 1, "b": 4}])
        self.assertEqual(last["popup_1_effect_cd"], "")

    def test_a_page_does_not_end_on_a_line_of_one_letter(self):
        clause = "一二三四五六七八九，"
        cases = {
            clause + "一二三四五六七八九十百。": clause + "\n一二三四五六七八九十百。",
            clause + "一二三四五六七八九十。": None,  # The full stop hangs.
            clause + "一二三四五六七八九十百千萬。": None,
            clause + "一二三四五%NAME%。": None,
        }
        for line, broken in cases.items():
            self.assertEqual(ticket_of(line).scenes[0]["story_text"], broken or line)

    def test_every_scene_repeats_what_lasts_and_clears_what_does_not(self):
        script = "@cast 甲 乙 @tone sepia @cut key left @flash\n甲/smile: 一\n乙/out: 二\n三"
        first, second, third = ticket_of(script).scenes
        self.assertEqual([first["cut_in_effect"], second["cut_in_effect"]], [6, 10])
        self.assertFalse({"cut_in_file", "flash_flg"} & third.keys())
        self.assertEqual(third["change_color"], "sepia")
        (left,) = third["characters"]
        self.assertEqual(left["changed_face_img"], "keeper_1_stand_a_smile")
        self.assertEqual((left["position_type"], left["chara_effect"]), (2, 1))

    def test_faults_name_their_line(self):
        faults = {
            "甲/frown: 嗯": "x.story:8: 'frown' is no expression",
            "@bgm polka": "'polka' is no music",
            "@cast 甲 乙\n乙/jump: 嘿": "a jump leaps to the centre",
            "@tone sepia\n一\n@tone mono": "'@tone off' first",
            "@dance": "no direction '@dance'",
            "字" * 65: "a line holds 64",
            "? 問\n* 是 | 1 1\n* 否 | 1 1\n  好": "x.story:9: this answer leads to no scene",
            "? 問\n* 是 | 1 1\n  @bg street\n  好": "as it found them",
            CHOICE + CHOICE: "one choice at most",
        }
        for lines, message in faults.items():
            with self.subTest(message), self.assertRaisesRegex(BuildError, message):
                ticket_of(lines)

    def test_no_reader_can_be_left_without_a_route(self):
        common = CHAPTER + (TICKET + CHOICE) * 5

        def with_routes(love):
            heading = "= chapter 終\n+ route: {}\n+ love: {}\n+ ending: x\n"
            return common + "".join(heading.format(r, love) + (TICKET + "完\n") * 5 for r in "ab")

        read(with_routes(13)).check()
        with self.assertRaisesRegex(BuildError, "both routes closed"):
            read(with_routes(14)).check()

    def test_what_nothing_provides_fails_the_build(self):
        build = Build()
        publish(build, read(CHAPTER + (TICKET + "@cut moon @fx hail\n甲: 嗯\n") * 5), TROUPE)
        with self.assertRaises(BuildError) as caught:
            build.finish()
        for name in ("bg_hall.jpg", "cutin/moon.png", "hail", "keeper_1_stand_a"):
            self.assertIn(name, str(caught.exception))
