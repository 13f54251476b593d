"""Sums up the logs of the walks (tools/long_walk.sh): the scenes, buttons and taps that they
walked, what they found, and every scene of the game, by its template or by the code that enters
it, that no walk reached. Fails on one of those that the list below does not explain."""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "tools"))
from whole_game_test import ASSETS, SCENE_LITERAL, SOURCES, read_code  # noqa: E402

# Scenes that no walk enters, and why.
NOT_WALKED = {
    "BootScene": "the start, which leads on to the title by itself",
    "DownLoadingScene": "the download, which leads on by itself",
    "NameEntryScene": "a first launch asks for the name once; the main road types it",
    "PrologueStoryScene": "a first launch plays the prologue once; the main road reads it",
    "GemShop3razidScene": "the gem shop of the build that sells gems through an outside provider",
    "AssetBundleViewerScene": "only the debug menu opens it, by a long press on the title",
    "CharaAuthroingScene": "only the debug menu opens it, by a long press on the title",
    "ThemeSheetScene": "only the debug menu opens it, by a long press on the title",
    "UISampleScene": "only the debug menu opens it, by a long press on the title",
    "EventStyleTestScene": "only the debug menu opens it, by a long press on the title",
    "movie": "the movie player, over a scene, which plays to its end by itself",
}

SUMMARY = re.compile(r"^walk: (\d+) scenes, (\d+) buttons, (\d+) taps$", re.M)
WALKED = re.compile(r"^  walked: (.*)$", re.M)


def game_scenes():
    """The scenes of the templates, and those that the code enters by name."""
    templates = {path.stem for path in ASSETS.glob("**/Scenes/*.xml")}
    code = "\n".join(read_code(SOURCES))
    called = set(re.findall(r"\b(\w+)\(", code))
    return templates | (set(SCENE_LITERAL.findall(code)) - called)


def main(logs):
    walked, totals, failed = set(), [0, 0, 0], []
    for log in logs:
        text = Path(log).read_text("utf-8", errors="replace")
        summaries = SUMMARY.findall(text)
        if not summaries or "\nFAILED" in text or "a page cannot be opened" in text:
            failed.append(log)
        for summary in summaries:
            totals = [total + int(count) for total, count in zip(totals, summary)]
        for line in WALKED.findall(text):
            walked |= set(line.split())
    scenes = game_scenes()
    print(f"{len(logs)} walks: {totals[0]} scenes walked, {totals[1]} buttons, {totals[2]} taps")
    print(f"{len(walked & scenes)} of the game's {len(scenes)} scenes walked")
    for log in failed:
        print(f"failed or cut short: {log}")
    for name in sorted(NOT_WALKED.keys() & walked):
        print(f"{name} is walked now: take it off the list")
    missing = sorted(scenes - walked - NOT_WALKED.keys())
    for name in missing:
        print(f"never walked: {name}")
    for name in sorted(NOT_WALKED.keys() - scenes):
        print(f"{name} is no longer a scene: take it off the list")
    return bool(failed or missing or NOT_WALKED.keys() & walked or NOT_WALKED.keys() - scenes)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
