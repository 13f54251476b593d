"""The pages of the lottery's first-use tutorial, in the look of the other tutorials."""

from content.tutorials.pictures import _card, _guide, _page, _plate, _stars, _tap

from content.art import ornaments
from content.art.svg import glow, place


def add_tutorial_pages(build):
    draws = _plate(410, 200, 150, "抽1次") + _plate(410, 272, 150, "抽10次", True)
    cards = _card(3, 330, 150, 0.16, -10) + _card(12, 440, 140, 0.2, 6)
    pages = {
        "gacha_list_1": _page("hall", _guide("smile"), cards, draws, _tap(470, 272)),
        "gacha_list_2": _page(
            "tower_dusk",
            glow(410, 158, 230, "#ffe9b0", 0.6),
            place(ornaments.halo(), 410, 158, 0.9),
            _stars(),
            _plate(410, 286, 300, "每10次必得★4以上", True),
        ),
    }
    for name, picture in pages.items():
        build.package("NotPackageTextureTutorial").picture(f"{name}.jpg", picture)
