"""Turns the lines of one ticket into linked scenes."""

import copy
import re

from .stage import Stage
from .typesetting import avoid_orphan

_SPEECH = re.compile(r"([^\s:]+): (.+)")
_ANSWER = re.compile(r"\* (.+) \| (\d+) (\d+)")
_TITLE_SECONDS = 2.0


class SceneWriter:
    """Afterwards, `choice` is the ticket's one choice as the server scores it, or None."""

    def __init__(self, ticket_code, troupe, section):
        self.scenes = []
        self.choice = None
        self._code = ticket_code
        self._stage = Stage(troupe)
        self._loose_ends = []  # Scenes and answers that lead to the next scene written.
        self._write_all(list(section.lines))
        if not self.scenes:
            raise section.heading.fault("this ticket has no lines")

    def _write_all(self, lines):
        while lines:
            line = lines.pop(0)
            if line.text.startswith("? "):
                self._write_choice(line, lines)
            elif line.indented or line.text.startswith("* "):
                raise line.fault("this belongs to no question")
            else:
                self._write(line, line.text)

    def _write(self, line, text, typeset=avoid_orphan):
        try:
            if text.startswith("@"):
                for direction in text[1:].split(" @"):
                    self._direct(*direction.split())
            else:
                speech = _SPEECH.fullmatch(text)
                speaker, message = speech.groups() if speech else ("", text)
                self._stage.speak(speaker, typeset(message))
                self._add_scene()
        except (ValueError, TypeError) as error:
            raise line.fault(error) from None

    def _direct(self, name, *arguments):
        if name == "beat":
            (seconds,) = arguments
            self._add_scene(auto_play_duration=float(seconds))
        elif name == "title":
            main, _, sub = " ".join(arguments).partition(" | ")
            titles = {"frontispiece_title": main, "frontispiece_subtitle": sub}
            self._add_scene(auto_play_duration=_TITLE_SECONDS, **titles)
        elif hasattr(self._stage, f"on_{name}"):
            getattr(self._stage, f"on_{name}")(*arguments)
        else:
            raise ValueError(f"there is no direction '@{name}'")

    def _add_scene(self, **keys):
        code = f"{self._code}_{len(self.scenes) + 1:03}"
        scene = {"scene_cd": code, "next_scene_cd": "", **self._stage.take_scene(), **keys}
        for end in self._loose_ends:
            end["next_scene_cd"] = code
        self._loose_ends = [scene]
        self.scenes.append(scene)

    def _write_choice(self, question, lines):
        if self.choice:
            raise question.fault("a ticket has one choice at most, as only one answer is kept")
        self._write(question, question.text[2:], typeset=str)  # Its box is narrower.
        scene, before = self.scenes[-1], self._stage
        scene |= {"selection_view_flg": 1, "answers": []}
        self.choice = {"scene_cd": scene["scene_cd"], "love": []}

        ends, clearing = [], {}
        while lines and lines[0].text.startswith("* "):
            self._stage = copy.deepcopy(before)
            self._write_branch(scene["answers"], lines, before.setting())
            ends += self._loose_ends
            clearing |= self._stage.coming
        if len(scene["answers"]) < 2:
            raise question.fault("a question needs two answers or more")
        scene["next_scene_cd"] = scene["answers"][0]["next_scene_cd"]
        self._stage, self._loose_ends = before, ends
        before.coming = clearing

    def _write_branch(self, answers, lines, setting):
        line = lines.pop(0)
        match = _ANSWER.fullmatch(line.text)
        if not match:
            raise line.fault("an answer reads '* words | 4 1'")
        answer = {"answer_no": len(answers) + 1, "answer_word": match[1], "next_scene_cd": ""}
        answers.append(answer)
        self.choice["love"].append({"a": int(match[2]), "b": int(match[3])})

        self._loose_ends = [answer]
        while lines and lines[0].indented:
            inner = lines.pop(0)
            self._write(inner, inner.text)
        if not answer["next_scene_cd"]:
            raise line.fault("this answer leads to no scene")
        if self._stage.setting() != setting:
            raise line.fault("a branch must leave the background, cast and effects as it found them")


def references(scene):
    """The (kind, name) of everything that must be built for this scene to play."""
    yield "NotPackageTextureStoryBg", scene["background"]["img_hash"]
    for character in scene["characters"]:
        yield "PackagePrefabStoryChara", character["main_chara_img"]
    if "cut_in_file" in scene:
        yield "PackageTextureStoryCutin", f"cutin/{scene['cut_in_file']}"
    if "voice_cd" in scene:
        yield "cue", f"{scene['voice_sheet']}/{scene['voice_cd']}"
    if "bgm_cd" in scene:
        yield "cue", f"{scene['bgm_sheet']}/{scene['bgm_cd']}"
    if "se_sound_cd" in scene:
        yield "cue", f"BUILDIN_SE/{scene['se_sound_cd']}"
    for key, code in scene.items():
        if key.endswith("_effect_cd") and code not in ("", "stop"):
            yield "story effect", code
