"""Banners, 640 by 200. Any recipe may add its own to a list of "banner/list"."""

from content.art import ornaments
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.svg import (
    GILT, GOLD_FLAT, backlit, defocus, document, line, linear, place, rect, sparkle, text,
)  # fmt: skip


def headline(x, y, words, size, ink):
    return text(x, y, words, size, ink, 3, ink, 9) + text(x, y, words, size, GILT, 3)


def draw_banner(title, caption, keeper, background, ink):
    veil = linear((0, ink, 0.92), (0.55, ink, 0.7), (1, ink, 0), to=(1, 0))
    body = (
        defocus(place(scenery(background), -20, -380, 0.92), 1.5)
        + rect(0, 0, 640, 200, veil)
        + place(ornaments.halo(), 528, 92, 1.25)
        + backlit(place(figure(keeper, "smile"), 532, 88, 0.56, 3), "#fff0c8", "#fff4ec")
        + headline(226, 100, title, min(68, 345 // len(title)), ink)
        + line("M48,124 H208 M244,124 H404", GOLD_FLAT, 2)
        + sparkle(226, 124, 11, GOLD_FLAT)
        + (text(226, 168, caption, min(31, 320 // len(caption)), "#fffaf0", 2) if caption else "")
    )
    return document(640, 200, body)


def add_banner(
    build, code, picture, action, lists, params=None, order=0, important=False, kind="", about=""
):
    """A tap runs the named `action`. `kind` is "event", "gacha" or empty.

    The event directory shows the words `about` beside the picture.
    """
    build.package("PackageTextureBanner").picture(f"banner/{code}_0.png", picture)
    record = {
        "banner_cd": code,
        "description": about,
        "order": order,
        "start": "${today-7d}",
        "end": 0,
        "important_flg": int(important),
        "banner_type": kind,
        "scene": {"name": action, "params": params or {}},
    }
    build.master("banner/list", {"banner_list": {name: [record] for name in lists}})
