"""The masters of items and presents. The cards are in content/home."""

from .catalogue import CATEGORIES, ITEMS, add_item_present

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
        "use_limit": item.use_limit,
        "use_start": 0,
        "use_end": 0,
    }
    build.master("item/mst", [row])
    build.require("PackageTextureItem", f"thumbnail/{code}.png")
    add_item_present(build, code, 1)


def recipe(build):
    for code, item in ITEMS.items():
        _add_item(build, code, item)
    for code, count in BUNDLES:
        add_item_present(build, code, count)
    build.master("avatar/mst", [])
