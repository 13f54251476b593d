"""The first-use tutorials: their pictures, the guide's voice, and what the server knows of them."""

from content.art.keepers import KEEPERS
from content.goods.catalogue import add_item_present
from tools.content.audio.sheets import add_voices

from . import pictures

FLAGS = """
    storyListFlg mypageCardFlg storyChoicesFlg completeTicketParameterFlg completeTicketChapterFlg
    avatarMissionFlg parameterMissionFlg storyListHisStoryFlg storyListLetterFlg minigameFlg
    minigameBonusFlg avatarTopFlg avatarPrinceFlg avatarRoomFlg_2 avatarClosetFlg avatarSellFlg
    friendFlg gachaListFlg itemboxCardFlg presentboxFlg mypageTakeoverFlg storeReviewFlg
""".split()


def recipe(build):
    for name, picture in pictures.pages().items():
        build.package("NotPackageTextureTutorial").picture(f"{name}.jpg", picture)
    add_voices(build, "VOICE_COMMON", {f"{code}235": code for code in KEEPERS})
    for sheet in ("VOICE_COMMON", "VOICE_STORY"):
        add_voices(build, sheet, {f"{code}008": code for code in KEEPERS})

    tutorials = {flag: {} for flag in FLAGS}
    tutorials["storyListHisStoryFlg"]["present_cd"] = add_item_present(build, "key", 1)
    build.data.json("first_use.json", tutorials)
