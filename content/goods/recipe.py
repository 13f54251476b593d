"""The masters of items, cards and presents."""

from content.art.profiles import PROFILES

from .catalogue import CATEGORIES, ITEMS, add_item_present, add_present

# Besides these, there is a present of one of each item.
BUNDLES = (("ticket", 3), ("gem", 30), ("gold", 500))


def _add_item(build, code, item):
    row = {
        "item_cd": code,
        "item_name": item.name,
        "category_cd": item.category,
        "category_type": "nml",
        "category_name": CATEGORIES[item.category],
        "description": item.description,
        "item_target": item.target,
        "item_effect": item.effect,
        "use_limit": 1,
        "use_start": 0,
        "use_end": 0,
    }
    build.master("item/mst", [row])
    build.require("PackageTextureItem", f"thumbnail/{code}.png")
    add_item_present(build, code, 1)


def _add_card(build, keeper, profile):
    code, name = f"{keeper}01", f"［{profile.hour}時的守時人］{profile.name}"
    row = {
        "card_cd": code,
        "item_cd": f"card_{code}",
        "chara_cd": str(keeper),
        "name": name,
        "get_situation": f"與{profile.name}相伴",
        "filter_type": "",
        "rarity": 3,
        "parameter": 100,
        "start": 0,
        "end": 0,
    }
    build.master("card/mst", [row])
    build.require("PackageTextureCard", f"thumbnail/{code}.png")
    add_present(build, row["item_cd"], "card", row["item_cd"], 1, name)


def recipe(build):
    for code, item in ITEMS.items():
        _add_item(build, code, item)
    for code, count in BUNDLES:
        add_item_present(build, code, count)
    for keeper, profile in PROFILES.items():
        _add_card(build, keeper, profile)
    build.master("avatar/mst", [])
