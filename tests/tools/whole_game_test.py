"""Every action that the client sends has its answer on the local server, and every scene that the
code enters, or that a banner, mission or page of the content opens, has its template."""

import re
import unittest
from pathlib import Path

SOURCES = Path("src")
SERVER = Path("server")
BUILT_MASTERS = Path("build/content/masters")
ASSETS = Path("assets")
CONTENT = Path("content")

# Literals shaped like an action: "shop/buyitem", "event/story/list".
ACTION_LITERAL = re.compile(r'"([a-z][a-z0-9_]*(?:/[a-z0-9_]+)+)"')
SERVER_ACTION = re.compile(r'(?:User|Master)Action k\w*\(\s*"([^"]+)"')
SCENE_LITERAL = re.compile(r'"([A-Z][A-Za-z0-9]*Scene)"')
# The content names scenes for the action that opens any scene, in its recipes and its site's pages.
CONTENT_SCENE = re.compile(r"""["']([A-Z][A-Za-z0-9]*Scene)["']""")
CONTENT_SUFFIXES = (".py", ".html", ".js", ".json")

# Literals of that shape that are not sent as actions.
NOT_ACTIONS = {
    "application/json": "a content type",
    "avatar/daily": "a kind of the friends' ranking, a key of its reply",
    "avatar/total": "a kind of the friends' ranking, a key of its reply",
    "minigame/daily": "a kind of the friends' ranking, a key of its reply",
    "minigame/total": "a kind of the friends' ranking, a key of its reply",
    "store/purchase": "the store's own address, answered by the stand-in store beside the actions",
}

# Sent by screens that are still being built; each leaves this list when its screen and its
# server action land together.
PENDING_ACTIONS = {
}

# Entered by screens whose templates are still being built.
PENDING_SCENES = {
}


def read_code(folder):
    """The C++ files of `folder`, each without its comments."""
    for path in sorted(folder.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            text = path.read_text("utf-8")
            yield re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def find(pattern, folder):
    return {match for text in read_code(folder) for match in pattern.findall(text)}


class WholeGame(unittest.TestCase):
    def test_every_client_action_is_answered_by_the_server(self):
        self.assertTrue(BUILT_MASTERS.is_dir(), "build the content first")
        sent = find(ACTION_LITERAL, SOURCES)
        answered = find(SERVER_ACTION, SERVER)
        answered |= {
            str(path.relative_to(BUILT_MASTERS).with_suffix(""))
            for path in BUILT_MASTERS.rglob("*.json")
        }
        self.assertGreater(len(answered), 100)
        self.assertIn("shop/buyitem", sent & answered)
        missing = sent - answered - NOT_ACTIONS.keys() - PENDING_ACTIONS.keys()
        self.assertEqual(sorted(missing), [], "sent by the client, unknown to the server")
        for name in PENDING_ACTIONS.keys() & answered:
            self.fail(f"{name} is answered now: take it off the pending list")
        for name in NOT_ACTIONS.keys() - sent:
            self.fail(f"{name} is no longer in the code: take it off the list")

    def test_every_scene_entered_has_its_template(self):
        templates = {path.stem for path in ASSETS.glob("**/Scenes/*.xml")}
        # Button handlers such as "OnButtonNextScene" are methods of the code, not scenes.
        code = "\n".join(read_code(SOURCES))
        called = set(re.findall(r"\b(\w+)\(", code))
        named = set(SCENE_LITERAL.findall(code)) - called
        self.assertIn("MyPageScene", named & templates)
        opened = {
            match
            for path in sorted(CONTENT.rglob("*"))
            if path.suffix in CONTENT_SUFFIXES
            for match in CONTENT_SCENE.findall(path.read_text("utf-8"))
        }
        self.assertIn("StoryScene", opened & templates)
        named |= opened
        missing = named - templates - PENDING_SCENES.keys()
        self.assertEqual(sorted(missing), [], "entered by the code, without a template")
        for name in PENDING_SCENES.keys() & templates:
            self.fail(f"{name} has its template now: take it off the pending list")


if __name__ == "__main__":
    unittest.main()
