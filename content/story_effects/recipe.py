"""The effect animations and pop-ups that stories can play, and their master."""

from pathlib import Path

from .pictures import PICTURES

_UNTIL_STOPPED = 9999
_WEATHER = ("petals", "sparkles", "light", "gears", "rain", "snow", "fireflies")
_POP_UPS = ("heart", "surprise", "question", "sweat", "anger", "note", "shine")

# The code that stories use: its template, and how often it repeats. The animation has that name.
EFFECTS = {
    **{code: ("weather", _UNTIL_STOPPED) for code in _WEATHER},
    **{code: ("pop_up", 0) for code in _POP_UPS},
    "chime": ("chime", 0),
}


def recipe(build):
    bundle = build.package("PackagePrefabStoryEffectForSprites_2").bundle("story_effect")
    for name, draw in PICTURES.items():
        bundle.picture(f"{name}.png", draw())
    for template in sorted(Path(__file__).parent.glob("*_Control.xml")):
        bundle.file(template.name, template)
    rows = []
    for code, (template, repeats) in EFFECTS.items():
        build.provide("story effect", code)
        rows.append(
            {
                "sprite_animation_cd": code,
                "prefab_name": template,
                "animation_name": code,
                "loop_count": repeats,
            }
        )
    build.master("story/effect", rows)
