"""The two cards of the route choice."""

from content.art import ornaments, props
from content.art.svg import GOLD_FLAT, document, glow, linear, place, rect

WIDTH, HEIGHT = 280, 300


def _card(prop, top, bottom):
    body = (
        rect(3, 3, WIDTH - 6, HEIGHT - 6, linear(top, bottom), GOLD_FLAT, 4, corner=16)
        + rect(12, 12, WIDTH - 24, HEIGHT - 24, None, GOLD_FLAT, 1.2, corner=10)
        + place(ornaments.halo(), WIDTH / 2, 108, 0.72)
        + glow(WIDTH / 2, 108, 70, "#fff0c8", 0.5)
        + place(props.PROPS[prop](), WIDTH / 2, 108, 0.58)
    )
    return document(WIDTH, HEIGHT, body)


def recipe(build):
    recipe_missions(build)
    build.assets.picture("Textures/Story/route_a.png", _card("watch", "#b84864", "#54142c"))
    build.assets.picture("Textures/Story/route_b.png", _card("rose", "#4c68a8", "#18204c"))


def _title(words, sub, colour):
    """The banner of a mission's start or clear, on a dark ground."""
    from content.art.svg import text as words_at

    body = (
        glow(350, 210, 300, colour, 0.45)
        + rect(40, 120, 620, 180, linear(colour, "#2c0c20"), GOLD_FLAT, 4, corner=24)
        + rect(54, 134, 592, 152, None, GOLD_FLAT, 1.2, corner=16)
        + place(ornaments.halo(), 350, 90, 0.5)
        + words_at(350, 232, words, 72, "#fff4dc", 8)
        + words_at(350, 350, sub, 30, "#f4dca8", 4)
    )
    return document(700, 420, body)


def _mission_pictures(build):
    pictures = build.package("NotPackageTextureDownload")
    pictures.picture("mission/start_parameter.png", _title("魅力任務", "磨練魅力，回應他的期待", "#b84864"))
    pictures.picture("mission/clear_parameter.png", _title("任務達成", "他的期待，妳做到了", "#c9a45c"))
    pictures.picture("mission/start_avatar.png", _title("換裝任務", "換上他期待的那一身", "#4c68a8"))
    pictures.picture("mission/clear_avatar.png", _title("任務達成", "今晚的妳，最耀眼", "#c9a45c"))


def _tutorial_pictures(build):
    from content.tutorials import pictures as tutorial

    pages = build.package("NotPackageTextureTutorial")
    pages.picture("parameter_mission_1.jpg", tutorial._page(
        "street", tutorial._guide("smile"), tutorial._plate(410, 160, 300, "「先磨練妳的魅力吧。」", height=100)))
    pages.picture("parameter_mission_2.jpg", tutorial._page(
        "ballroom", tutorial._gauge(140, "魅力", 0.7, "#c9a45c"), tutorial._plate(410, 236, 240, "挑戰任務", True)))
    pages.picture("avatar_mission_1.jpg", tutorial._page(
        "ballroom", tutorial._guide("shy"), tutorial._plate(410, 160, 300, "「妳會穿哪一件來？」", height=100)))
    pages.picture("avatar_mission_2.jpg", tutorial._page(
        "workshop", tutorial._prop("gift", 300, 150, 1), tutorial._plate(430, 236, 260, "特別故事", True)))


def recipe_missions(build):
    _mission_pictures(build)
    _tutorial_pictures(build)
