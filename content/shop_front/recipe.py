"""The shop front: the shop menu's pictures, the card shop's offers and the scenario sale."""

from content.home.banners import add_banner, draw_banner

from . import pictures
from .cards import NEW_CARD, SHOP_CARDS, add_shop_card

SALE = "ss_12_ball"
SALE_PACKAGE = "PackageTextureShopScenariosale"
DIGEST_TICKET = "12_digest_1"
BALL_MUSIC = "1008"
SALE_START, SALE_END = "${today-3d}", "${today+30d}"

# (code, name, currency, price, limit, most at once, contents, picture's props, colour)
# Contents are (list, present, description); the lists are those of the sale's master.
BUNDLES = (
    (
        f"{SALE}_invitation", "舞會邀請組合", "gems", 120, -1, 10,
        (("present_list", "rose_1", "不凋的玫瑰 × 1"), ("present_list", "ticket_3", "故事券 × 3"),
         ("present_list", "charm_1", "相思護符 × 1")),
        ("rose", "ticket", "letter"), "#a02848",
    ),
    (
        f"{SALE}_midnight", "午夜之約", "gold", 2400, 1, 1,
        (("present_list", "card_1206", "卡片［午夜的屋頂］索倫"), ("present_list", "gift_1", "守時人的謝禮 × 1")),
        ("watch", "gift"), "#2c3a78",
    ),
    (
        f"{SALE}_noon", "正午的誓言", "gems", 300, 3, 3,
        (("present_list", "key_1", "心之鑰 × 1"), ("present_list", "gear_1", "正午的齒輪 × 1"),
         ("present_list", "gold_500", "金幣 × 500")),
        ("gear", "key", "gold"), "#9a6a1c",
    ),
)  # fmt: skip


def _add_menu(build):
    downloads = build.package("NotPackageTextureDownload")
    for name, picture in pictures.menu_buttons(on_sale=True).items():
        downloads.picture(f"{name}.png", picture)
    # No sale of gems runs in the sample; "sale_flg" follows these periods.
    build.data.json("shop/gem_sales.json", [])


def _add_card_shop(build):
    for order, card in enumerate(SHOP_CARDS, 1):
        add_shop_card(build, card, order)
    build.data.json("shop/cardshop_notices.json", [{"card_cd": NEW_CARD, "start": "${today-1d}"}])


def _bundle_master(order, bundle):
    code, name, currency, price, limit, at_once, contents, _, _ = bundle
    master = {
        "combinedsale_item_cd": code,
        "item_cd": code,
        "start": SALE_START,
        "end": SALE_END,
        "buy_limit": limit,
        "item_name": name,
        "shop_item_cd": code,
        "gold_price": price if currency == "gold" else 0,
        "point_price": price if currency == "gems" else 0,
        "description": "、".join(words for _, _, words in contents),
        "order_no": order,
        "one_time_limit_count": at_once,
        "limit_time": 0,
    }
    for kind in ("special_story_list", "still_list", "letter_list", "present_list"):
        master[kind] = [
            {"present_cd": present, "order_no": number, "item_name": words, "description": words}
            for number, (where, present, words) in enumerate(contents, 1)
            if where == kind
        ]
    return master


def _add_scenario_sale(build):
    masters = [_bundle_master(order, bundle) for order, bundle in enumerate(BUNDLES, 1)]
    for master in masters:
        for kind in ("special_story_list", "still_list", "letter_list", "present_list"):
            for content in master[kind]:
                build.require("present", content["present_cd"])
    build.master(
        "shop/combinedsale",
        [
            {
                "combinedsale_cd": SALE,
                "sale_mst_type": 1,
                "sale_name": "舞會前夜・特別篇",
                "description": (
                    "舞會前夜限定的特別組合。\n"
                    "每一份組合都附有索倫的回憶。\n"
                    "「午夜之約」限購一次，「正午的誓言」限購三次。\n"
                    "買下的內容會送到禮物箱。"
                ),
                "digest_ticket_cd": DIGEST_TICKET,
                "bgm_cd": BALL_MUSIC,
                "start": SALE_START,
                "end": SALE_END,
                "combinedsale_item_list": masters,
            }
        ],
    )  # fmt: skip

    package = build.package(SALE_PACKAGE)
    package.picture(f"{SALE}/background.png", pictures.sale_background("舞會前夜", "午夜十二點，與妳共舞"))
    package.picture(f"{SALE}/digest.png", pictures.digest_button())
    package.picture(f"{SALE}/thumbnails/DUMMY.png", pictures.dummy_thumbnail())
    for code, name, *_, props, colour in BUNDLES:
        art = pictures.bundle_art(props)
        package.picture(f"{SALE}/thumbnails/{code}.png", pictures.bundle_thumbnail(name, art, colour))
    style = {
        "appeal_text": {
            "text": "限時特賣中",
            "color": {"r": 255, "g": 246, "b": 224, "a": 255},
            "bg_color": {"r": 124, "g": 31, "b": 56, "a": 230},
        },
        "description": {"color": {"r": 76, "g": 16, "b": 36, "a": 255}},
    }
    package.json(f"{SALE}/style.json", style)


def _add_banners(build):
    lists = ("mypage_upper",)
    ball = draw_banner("舞會前夜", "特別篇組合・限時販售", 12, "ballroom", "#4c1024")
    about = "舞會前夜限定的特別組合。"
    # The set sale shows it among its own banners too.
    sale_lists = (*lists, "combinedsale")
    add_banner(build, "shop_scenariosale", ball, "scenariosale", sale_lists, {"code": SALE}, 2,
               about=about)
    cards = draw_banner("卡片商店", "把回憶收進卡片裡", 10, "garden", "#5a3c10")
    page = {"name": "CardShopScene"}
    add_banner(build, "shop_cards", cards, "any", lists, page, 2, about="收藏回憶的卡片。")
    items = draw_banner("道具商店", "故事券與體力都在這裡", 4, "bakery", "#17402c")
    page = {"name": "ItemShopScene"}
    add_banner(build, "shop_items", items, "any", lists, page, 2, about="補充故事券與體力。")
    sets = draw_banner("組合特賣", "划算的限定組合", 9, "exchange", "#161c48")
    add_banner(build, "shop_sets", sets, "combinedsale", lists, {}, 2, about="划算的限定組合。")


def recipe(build):
    _add_menu(build)
    _add_card_shop(build)
    _add_scenario_sale(build)
    _add_banners(build)
