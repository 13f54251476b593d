"""The built-in cue sheets, and the packages that replace two of them after a download."""

from tools.content.audio import sheets


def recipe(build):
    music = build.cached(sheets.music_sheet)
    effects = build.cached(sheets.effect_sheet)
    voices = build.cached(sheets.voice_sheet, sheets.BUILT_IN_VOICES)
    for name, cues, sheet, package in (
        ("BUILDIN_BGM", sheets.MUSIC_CUES, music, "PackageBGMBuildin"),
        ("BUILDIN_SE", sheets.EFFECTS, effects, "PackageSEBuildin"),
        ("BUILDIN_VOICE", sheets.BUILT_IN_VOICES, voices, None),
    ):
        sheets.add_sheet(build, build.assets, name, cues, sheet, prefix="Sounds/")
        if package:
            sheets.add_sheet(build, build.package(package), name, cues, sheet)
    # Screens register these sheets whether or not any recipe gives them a line.
    for kind in ("AVATAR", "COMMON", "EVENT", "GACHA", "MINIGAME", "MYPAGE", "STORY"):
        sheets.add_voices(build, f"VOICE_{kind}", {})
    build.master("voice/mst", {})
