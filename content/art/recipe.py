"""Puts the sample art into its packages. docs/art.md lists the result."""

from tools.content.audio.sheets import add_voices

from . import illustrations, profiles, stage
from .backgrounds import BACKGROUNDS, background
from .figure import portrait
from .keepers import KEEPERS
from .props import PROPS

CUT_INS = ("watch", "letter", "key", "gear", "rose", "book", "bread", "tea", "violin")
EVERYONE = 1001


def add_card(build, card_code, scene):
    build.package("NotPackageTextureCard").picture(f"{card_code}.jpg", illustrations.picture(scene))
    small = build.package("PackageTextureCard")
    small.picture(f"thumbnail/{card_code}.png", illustrations.thumbnail(scene))
    small.picture(f"long/{card_code}.png", illustrations.framed(scene))


def _add_keeper(build, keeper):
    code = keeper.code
    stage.add_character(build.package("PackagePrefabStoryChara"), code)
    add_card(build, f"{code}01", illustrations.card_scene(code))

    pictures = build.package("PackageTextureChara")
    pictures.picture(f"{code}/thumbnail/common.png", illustrations.keeper_thumbnail(code))
    pictures.picture(f"{code}/portrait/b.png", portrait(code, 560, 770, "waist", "smile"))

    cues = [profiles.chosen_cue(code), *profiles.greeting_cues(code)]
    add_voices(build, profiles.VOICE_SHEET, dict.fromkeys(cues, code))


def _add_story_pictures(build):
    backgrounds = build.package("NotPackageTextureStoryBg")
    for name in BACKGROUNDS:
        backgrounds.picture(f"bg_{name}.jpg", background(name))
    for code, scene in illustrations.STILLS.items():
        still = illustrations.picture(scene)
        backgrounds.picture(f"{code}.jpg", still)
        build.package("NotPackageTextureStill").picture(f"{code}.jpg", still)
        build.package("PackageTextureStill").picture(
            f"thumbnail/{code}.png", illustrations.thumbnail(scene)
        )
    for name in CUT_INS:
        build.package("PackageTextureStoryCutin").picture(
            f"cutin/{name}.png", illustrations.cut_in(name)
        )


def recipe(build):
    for keeper in KEEPERS.values():
        _add_keeper(build, keeper)
    build.master("chara/mst", [profiles.master_row(keeper) for keeper in KEEPERS.values()])
    everyone = illustrations.everyone_thumbnail()
    build.package("PackageTextureChara").picture(f"{EVERYONE}/thumbnail/common.png", everyone)
    _add_story_pictures(build)
    for name in PROPS:
        build.package("PackageTextureItem").picture(
            f"thumbnail/{name}.png", illustrations.item_icon(name)
        )
    build.assets.picture("Textures/title_visual.jpg", illustrations.key_visual())
    build.assets.picture("Textures/title_logo.png", illustrations.logo())
