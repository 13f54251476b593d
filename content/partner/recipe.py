"""The pictures of the partner choice."""

from collections import defaultdict
from pathlib import Path

from content.art.keepers import KEEPERS
from tools.content.stories.script import read_sections

from . import comic, outlines, windows

STORIES = Path(__file__).parent.parent / "stories"
# A route map's name: the routes that it shows as read.
CLEARED = {"not_cleared": "", "only_a_cleared": "a", "only_b_cleared": "b", "both_cleared": "ab"}
# The keepers whose last two chapters are the ends of routes a and b.
WITH_ROUTES = (12,)


def _chapter_titles():
    titles, keeper = defaultdict(list), None
    for file in sorted(STORIES.rglob("*.story")):
        for section in read_sections(file.read_text(encoding="utf-8"), file.name):
            if section.kind == "keeper":
                keeper = int(section.title)
            elif section.kind == "chapter":
                titles[keeper].append(section.title)
    return titles


def _add_outlines(package, code, titles):
    if code not in WITH_ROUTES:
        package.picture(f"{code}/outline/not_cleared.png", outlines.outline(code, titles, (), ""))
        return
    for name, cleared in CLEARED.items():
        picture = outlines.outline(code, titles[:-2], titles[-2:], cleared)
        package.picture(f"{code}/outline/{name}.png", picture)


def recipe(build):
    package, titles = build.package("PackageTextureCharaSelection"), _chapter_titles()
    for code in KEEPERS:
        package.picture(f"{code}/select.png", windows.select(code))
        package.picture(f"{code}/visual.png", windows.visual(code))
        package.picture(f"{code}/button.png", windows.button(code))
        _add_outlines(package, code, titles[code])
    package.picture("1000/ZEL_comic_01.png", comic.first_page())
    package.picture("1000/ZEL_comic_02.png", comic.second_page())
