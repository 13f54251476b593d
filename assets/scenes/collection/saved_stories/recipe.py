"""The books of the saved-story list: open and glowing for a story that is owned, shut for one
that is not."""

from content.art import ornaments, props, svg

SIZE = 200


def _open_book():
    page = "M0,-56 C-30,-70 -62,-66 -86,-52 V62 C-62,48 -30,46 0,60Z"
    pages = svg.path(page, "#fbf3de", "#8c7450", 2) + svg.group(
        svg.path(page, "#f6ead0", "#8c7450", 2), transform="scale(-1 1)"
    )
    lines = "".join(
        svg.line(f"M-74,{y} C-52,{y - 10} -28,{y - 10} -10,{y - 4}", "#c8b088", 1.6)
        + svg.line(f"M74,{y} C52,{y - 10} 28,{y - 10} 10,{y - 4}", "#c8b088", 1.6)
        for y in range(-30, 50, 16)
    )
    cover = svg.path("M-94,-44 V72 C-60,58 -26,58 0,70 C26,58 60,58 94,72 V-44", "#7a1f3a")
    body = (
        svg.glow(0, 0, 96, "#ffe9b0", 0.9)
        + svg.place(cover, 0, 8)
        + pages
        + lines
        + svg.line("M0,-56 V60", "#8c7450", 2)
        + svg.place(ornaments.glitter(count=14, seed=3), -100, -100, 0.28)
    )
    return svg.document(SIZE, SIZE, svg.place(body, SIZE / 2, SIZE / 2 + 6), border=None)


def _closed_book():
    clasp = svg.rect(46, -18, 30, 36, "#c8a040", "#8a6a20", corner=4)
    body = svg.place(props.book("#6c6478") + clasp, 0, 0, 0.82)
    return svg.document(SIZE, SIZE, svg.place(body, SIZE / 2, SIZE / 2), border=None)


def recipe(build):
    build.assets.picture("Textures/SavedStory/book_open.png", _open_book())
    build.assets.picture("Textures/SavedStory/book_closed.png", _closed_book())
