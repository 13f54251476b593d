"""The pictures of the site's pages and of the cross-promotion."""

from content.art import backgrounds, ornaments, props, svg

WIDTH = 750


def placard(scenery, height, top, title, caption):
    """A strip of a background, `top` below its upper edge, with a title across its foot."""
    shade = svg.linear((0, "#1c0818", 0), (1, "#1c0818", 0.85))
    return svg.document(
        WIDTH,
        height,
        svg.place(backgrounds.scenery(scenery), 0, -top)
        + svg.rect(0, height - 240, WIDTH, 240, shade)
        + svg.text(WIDTH / 2, height - 104, title, 68, "#fde0a2", spacing=10)
        + svg.text(WIDTH / 2, height - 52, caption, 28, "#fffaf0", spacing=4)
        + ornaments.frame(WIDTH, height, inset=10),
    )


PLACARDS = {
    "promotion/starlight_banner": ("rooftop_night", 240, 260, "星燈夜航", "鐘塔工房新作・即將啟航"),
    "promotion/starlight_poster": ("rooftop_night", 860, 120, "星燈夜航", "鐘塔工房新作・即將啟航"),
    "promotion/social_banner": ("street", 240, 380, "子午港通信", "官方社群專頁"),
    "pictures/harbour": ("harbour_dusk", 340, 400, "子午港", "十二個鐘點，十二段戀曲"),
    "pictures/tower": ("tower_dawn", 340, 200, "鐘塔啟動紀念", "歡迎妳，新任修鐘師"),
    "pictures/story": ("library", 340, 300, "翻開故事", "每一個回答，都會被他記得"),
    "pictures/keepers": ("tower_night", 340, 200, "十二位守時人", "各自守護著一個鐘點"),
    "pictures/ballroom": ("ballroom", 340, 260, "期間限定活動", "今夜，與他共舞"),
    "pictures/events": ("garden", 340, 300, "活動", "流星、玫瑰與選票"),
}


def recipe(build):
    for path, placard_values in PLACARDS.items():
        build.site.picture(f"{path}.jpg", placard(*placard_values))
    for name in ("gem", "gold", "ticket", "key", "drink"):
        icon = svg.place(props.PROPS[name](), 66, 66, 0.6)
        build.site.picture(f"pictures/{name}.png", svg.document(132, 132, icon))
