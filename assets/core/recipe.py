"""The pictures of the loading cover and of the connecting indicator."""

from content.art import figure

CONNECTING_FRAMES = 8
TIP_CROP = (-280, -215, 560, 616)  # Room for the tallest hair and the widest shoulders.
# Each keeper has a clockwork bird, enamelled in his colour.
BIRD_COLOURS = [
    "#4a5fa8", "#b8323c", "#8f66b3", "#d19a55", "#2f9aa3", "#ee8f80",
    "#5da352", "#7cc7ae", "#9a7445", "#94ad72", "#7a45a8", "#a01f45",
]  # fmt: skip


def document(size, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="-50 -50 100 100">{body}</svg>'
    )


def connecting_frame(frame):
    """A small watch whose hand goes round."""
    ticks = "".join(f'<path d="M0-35v6" transform="rotate({30 * hour})"/>' for hour in range(12))
    return document(
        88,
        '<circle r="43" fill="#3a0819" fill-opacity=".88" stroke="#d4a955" stroke-width="4"/>'
        f'<g stroke="#fde0a2" stroke-width="2.5" stroke-linecap="round">{ticks}</g>'
        f'<path d="M0-27 4 0 0 8-4 0Z" fill="#fde0a2" '
        f'transform="rotate({360 * frame / CONNECTING_FRAMES})"/><circle r="3" fill="#9a6c28"/>',
    )


def bird(colour):
    return document(
        120,
        '<g stroke="#e9c778" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">'
        '<path d="M-6 26v14m-5 0h9M6 26v14m-5 0h9M10-8l7-12" fill="none"/>'
        '<circle cx="13" cy="-26" r="5" fill="none"/><circle cx="23" cy="-20" r="5" fill="none"/>'
        '<path d="M-31-20l-12 5 12 4Z" fill="#e9c778"/>'
        f'<path d="M-32-14c-2-22 28-24 31-4 4 14 22 18 46 8-4 10-10 16-18 20C18 34-34 38-32-14Z" '
        f'fill="{colour}"/>'
        '<path d="M-10 0C2-6 14 2 26 4 16 20-10 22-10 0Z" fill="#fff" fill-opacity=".28"/></g>'
        '<circle cx="-21" cy="-18" r="2.8" fill="#24060f"/>',
    )


def recipe(build):
    for frame in range(CONNECTING_FRAMES):
        build.assets.picture(f"Textures/Connecting/{frame}.png", connecting_frame(frame))
    for code, colour in enumerate(BIRD_COLOURS, start=1):
        folder = "Textures/LoadingTips"
        portrait = figure.portrait(code, 400, 440, TIP_CROP, "smile")
        # Shown at 400 units beside the loading tips.
        build.assets.picture(f"{folder}/chara_{code}.png", portrait, shown_width=400)
        build.assets.picture(f"{folder}/pet_{code}.png", bird(colour))
