"""The sheet "Item" of the sample views, drawn from the theme's icons."""

from assets.theme.icons import icon

ITEMS = "ticket cake wardrobe itembox key rose letter present ticket_blue gem".split()


def recipe(build):
    for number, name in enumerate(ITEMS, 1):
        build.assets.picture(f"Item/{number}_l.png", icon(name))
    for number, name in enumerate(ITEMS[:6], 1):
        build.assets.picture(f"Item/{number}_s.png", icon(name))
