"""The map of a keeper's story: its chapters in a row, and then the fork to its two endings."""

from content.art import ornaments, props
from content.art.backgrounds import scenery
from content.art.figure import figure
from content.art.keepers import KEEPERS
from content.art.profiles import PROFILES
from content.art.svg import (
    BURGUNDY,
    GOLD_FLAT,
    circle,
    clip,
    defocus,
    document,
    group,
    line,
    linear,
    place,
    rect,
    shade,
    text,
)

WIDTH, HEIGHT, MIDDLE = 590, 760, 295
CREAM, PARCHMENT = "#fff8e8", "#f4e6c8"
FIRST_ROW, ROW = 290, 76


def _heading(code):
    keeper, profile = KEEPERS[code], PROFILES[code]
    dark = shade(keeper.colour, 0.65)
    return clip(
        f"M0,0 H{WIDTH} V230 H0Z",
        defocus(place(scenery(keeper.home), -6, -300, 0.8), 2),
        rect(0, 0, WIDTH, 230, linear((0.2, dark, 0.85), (1, dark, 0.1), to=(1, 0))),
        place(figure(code, "smile"), 456, 112, 0.54),
        text(186, 112, f"{profile.name}篇", 48, CREAM, 4),
        text(186, 160, profile.calling, 23, "#ffe9b0", 3),
    )


def _chapter(row, title):
    y = FIRST_ROW + row * ROW
    plate = rect(95, y - 27, 400, 54, CREAM, GOLD_FLAT, 2, corner=27)
    return (
        plate
        + text(160, y + 8, f"第{row + 1}話", 21, "#9a7430")
        + text(340, y + 9, title, 25, BURGUNDY, 2)
    )


def _ending(x, name, title, colour, is_cleared):
    plate = (
        rect(x - 120, 616, 240, 108, linear(colour, shade(colour, 0.45)), GOLD_FLAT, 2.5, corner=14)
    )
    words = text(x, 655, name, 21, "#ffe9b0", 3) + text(x, 698, title, 29, CREAM, 2)
    seal = circle(0, 0, 36, "#ffe9b0", BURGUNDY, 3) + text(0, 7, "已達成", 19, BURGUNDY)
    return plate + words + (place(seal, x + 98, 618, 1, 14) if is_cleared else "")


def _fork(last_y, endings, cleared):
    branches = f"M{MIDDLE},{last_y} V572 M160,616 V572 H430 V616"
    return (
        line(branches, GOLD_FLAT, 4)
        + _ending(160, "摯愛結局", endings[0], "#b83858", "a" in cleared)
        + _ending(430, "深情結局", endings[1], "#4860a8", "b" in cleared)
    )


def _to_be_continued(last_y):
    trail = line(f"M{MIDDLE},{last_y} V420", GOLD_FLAT, 4, dashes="2 12")
    return (
        trail
        + place(props.watch(), MIDDLE, 540, 0.8)
        + text(MIDDLE, 690, "他的時間，仍在繼續", 26, BURGUNDY, 4)
    )


def outline(code, chapters, endings, cleared):
    """`chapters` and `endings` are titles; `cleared` holds the letters of the routes read."""
    last_y = FIRST_ROW + (len(chapters) - 1) * ROW
    body = (
        rect(0, 0, WIDTH, HEIGHT, PARCHMENT)
        + group(place(ornaments.halo(GOLD_FLAT), MIDDLE, 500, 2.1), opacity=0.35)
        + _heading(code)
        + line(f"M0,230 H{WIDTH} M{MIDDLE},{FIRST_ROW} V{last_y}", GOLD_FLAT, 4)
        + (_fork(last_y, endings, cleared) if endings else _to_be_continued(last_y))
        + "".join(_chapter(row, title) for row, title in enumerate(chapters))
        + rect(1.5, 1.5, WIDTH - 3, HEIGHT - 3, None, GOLD_FLAT, 3)
    )
    return document(WIDTH * 3 // 2, HEIGHT * 3 // 2, body, (0, 0, WIDTH, HEIGHT))
