"""The masters and pictures of the item shop, the parameter shop and the set sale."""

from content.art import ornaments, props
from content.art.svg import BURGUNDY, document, glow, place, radial, rect
from content.home.banners import add_banner, draw_banner

from .catalogue import BUNDLES, CATEGORY_NAMES, ITEMS, LOVE_ITEMS, ROWS, SALE, SALE_CODE

VOUCHER = "#6c4c94"


def _add_items(build):
    for code, (name, category, about, effect) in ITEMS.items():
        row = {
            "item_cd": code,
            "item_name": name,
            "category_cd": category,
            "category_type": category.split("_")[0],
            "category_name": CATEGORY_NAMES[category],
            "description": about,
            "item_target": "",
            "item_effect": effect,
            "use_limit": 10,
            "use_start": 0,
            "use_end": 0,
        }
        if code in LOVE_ITEMS:
            row["event_cd"] = LOVE_ITEMS[code].CODE
        build.master("item/mst", [row])
    pictures = build.package("PackageTextureItem")
    pictures.picture("thumbnail/cex_001_001.png", _voucher())


def _voucher():
    body = place(props.ticket(VOUCHER, props.hanger()), 0, 6, 1.1) + place(props.PROPS["gear"](), 52, -48, 0.34)
    return document(160, 160, body, (-122, -120, 244, 244))


def _shop_row(order, row):
    return {
        "shop_item_cd": row.code,
        "shop_item_name": row.name,
        "shop_item_description": row.about,
        "shop_category_cd": row.category,
        # The closet's room is what an avatar purchase adds when the closet is full.
        "shop_category_name": "avatar_storage_up_item" if row.category == "3" else "",
        "item_cd": row.item,
        "item_count": 1,
        "item_target": row.target,
        "item_effect": row.effect,
        "point_price": row.gems,
        "gold_price": row.gold,
        "one_time_limit_count": row.most,
        "order_no": order,
        "show_flg": 1,
        "start": "${today-7d}",
        "end": row.end or 0,
        "display_start": "${today-7d}",
        "display_end": row.end or 0,
        "immediate_use_flg": int(row.at_once),
        "buy_limit": row.limit,
        "constraint_type": row.constraint,
        **({"event_cd": row.event} if row.event else {}),
    }


def _contents(build, bundle):
    presents = [
        {"present_cd": code, "order_no": order, "item_name": words, "description": words}
        for order, (code, words) in enumerate(bundle.presents, 1)
    ]
    for present in presents:
        build.require("present", present["present_cd"])
    stills = [
        {"still_cd": code, "order_no": order, "description": "劇照「港口的黃昏」"}
        for order, code in enumerate(bundle.stills, 1)
    ]
    return presents, stills


def _bundle(build, order, bundle, start, end):
    presents, stills = _contents(build, bundle)
    return {
        "combinedsale_item_cd": bundle.code,
        "item_cd": bundle.code,
        "item_name": bundle.name,
        "shop_item_cd": bundle.code,
        "gold_price": bundle.gold,
        "point_price": bundle.gems,
        "one_time_limit_count": bundle.most,
        "description": bundle.about,
        "order_no": order,
        "start": start,
        "end": end,
        "buy_limit": bundle.limit,
        "present_list": presents,
        "letter_list": [],
        "special_story_list": [],
        "still_list": stills,
    }


def _bundle_picture(bundle):
    first, second = bundle.props
    body = (
        rect(0, 0, 200, 200, radial("#fff6e0", "#f0d8b0", "#d8b888", radius=0.75), corner=18)
        + glow(100, 96, 80, "#fff0c0", 0.8)
        + place(props.PROPS[first](), 72, 104, 0.62, -10)
        + place(props.PROPS[second](), 130, 112, 0.62, 10)
        + place(ornaments.frame(200, 200, 8), 0, 0)
    )
    return document(200, 200, body)


def _headline():
    return draw_banner("港口夜市", "三個籃子的特選禮物", 8, "street_night", "#3c1430")


def add_set_sale(build, code, sale, bundles, headline, start="${today-7d}", end="${today+20d}"):
    """A set sale of `bundles`, with its headline and a picture of each bundle. `sale` holds its
    "name" and "about"."""
    record = {
        "combinedsale_cd": code,
        "sale_mst_type": 0,
        "sale_name": sale["name"],
        "description": sale["about"],
        "start": start,
        "end": end,
        "combinedsale_item_list": [_bundle(build, order, bundle, start, end)
                                   for order, bundle in enumerate(bundles, 1)],
    }
    build.master("shop/combinedsale", [record])
    pictures = build.package("PackageTextureShopCombinedsale")
    pictures.picture(f"{code}/headline.png", headline)
    for bundle in bundles:
        pictures.picture(f"{code}/thumbnail/{bundle.code}.png", _bundle_picture(bundle))


def _add_sale(build):
    add_set_sale(build, SALE_CODE, SALE, BUNDLES, _headline())
    banner = draw_banner("港口夜市特選", "限定禮包・月底截止", 3, "harbour", BURGUNDY)
    params = {"code": SALE_CODE}
    add_banner(build, SALE_CODE, banner, "combinedsale", ("combinedsale",), params, 1,
               about="守時人們挑好的禮物")


def recipe(build):
    _add_items(build)
    build.master("shop/item", [_shop_row(order, row) for order, row in enumerate(ROWS, 1)])
    for row in ROWS:
        build.require("PackageTextureItem", f"thumbnail/{row.item}.png")
    _add_sale(build)
