"""Compiles every script in this folder, in the order of their paths."""

from pathlib import Path

from content.art import illustrations, ornaments, svg
from content.art.face import EXPRESSIONS
from content.art.profiles import PROFILES, outline_ticket
from tools.content.stories.library import Library
from tools.content.stories.publish import publish
from tools.content.stories.script import read_sections
from tools.content.stories.stage import Troupe

FOLDER = Path(__file__).parent
BANNER = (560, 280)
# Package and path: the still that the banner is cut from, and its two lines.
BANNERS = {
    ("PackageTextureStorySpecial", "his/12_2_pov.png"): ("still_12_2", "他的視角", "多出來的一分鐘"),
    ("PackageTextureMission", "route/clear/12_a.png"): ("still_12_4", "另一個結局", "午夜的約定"),
    ("PackageTextureMission", "route/clear/12_b.png"): ("still_12_3", "另一個結局", "正午的誓言"),
}


def _banner(still, lead, title):
    scene, (width, height) = illustrations.STILLS[still], BANNER
    scale = width / 750
    strip = svg.place(illustrations.paint(scene), 0, height * 0.3 - scene.eyes_at[1] * scale, scale)
    shadow = svg.rect(0, height - 54, width, 54, "#2a0f16", opacity=0.72)
    caption = svg.text(width / 2, height - 20, f"{lead}・{title}", 26, "#ffe9b0", spacing=3)
    border = svg.rect(6, 6, width - 12, height - 12, None, ornaments.GOLD_FLAT, 2.5)
    return svg.document(width, height, strip + shadow + caption + border)


def recipe(build):
    troupe = Troupe({profile.name: code for code, profile in PROFILES.items()}, tuple(EXPRESSIONS))
    library = Library(troupe)
    for file in sorted(FOLDER.rglob("*.story")):
        name = f"content/stories/{file.relative_to(FOLDER)}"
        for section in read_sections(file.read_text(encoding="utf-8"), name):
            library.add(section)
    publish(build, library, troupe)
    for code in PROFILES:
        build.require("data", f"stories/tickets/{outline_ticket(code)}.json")

    for (package, path), banner in BANNERS.items():
        build.package(package).picture(path, _banner(*banner))
