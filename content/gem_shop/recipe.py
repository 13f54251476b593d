"""The gems sold for money: the billing list, its pictures, the 48-hour pack and the web shop's page."""

from content.art import props
from content.art.fabric import scrollwork
from content.art.svg import BURGUNDY, GILT, GOLD, GOLD_FLAT, GOLD_LINE, circle, document, ellipse, glow, line, linear, path, place
from content.art.svg import radial, rect, shade, sparkle, text, tint
from content.goods.catalogue import ITEMS
from content.goods.recipe import add_item_present

BILLING = "PackageTextureShopBilling"
PACK_CODE = "20"
PACK_NAME = "ravuviz"
PACK_TITLE = "新來的旅人禮包"
PACK_PRESENTS = (("ticket", 5), ("drink", 3), ("charm", 2))

# (code, name, gems bought, free gems, price, store id, what the gems are drawn in, colour)
PRODUCTS = (
    ("1", "一小袋寶石", 60, 0, 30, "meridian.gems.60", 1, "#3a6ab0"),
    ("2", "一袋寶石", 300, 20, 150, "meridian.gems.300", 2, "#4a58b8"),
    ("3", "一盒寶石", 980, 100, 490, "meridian.gems.980", 3, "#6a48b0"),
    ("4", "一箱寶石", 1960, 240, 990, "meridian.gems.1960", 4, "#8a3c9c"),
    ("5", "一匣寶石", 3920, 600, 1990, "meridian.gems.3920", 5, "#a03478"),
    ("6", "守時人的寶庫", 7840, 1600, 3990, "meridian.gems.7840", 6, BURGUNDY),
    (PACK_CODE, PACK_NAME, 500, 0, 120, "meridian.pack.new48", 3, "#b07a20"),
)  # fmt: skip


def _heap(spots, scale=0.3):
    """Gems lying together, each (x, y[, angle]), the back ones first."""
    return "".join(place(props.gem(), x, y, scale, *turn) for x, y, *turn in spots)


def _pouch(gems, size=1):
    """A velvet pouch whose drawstring is loosened on the gems inside; with more, two lie spilled."""
    colour = "#8c2a44"
    bag = "M-26,-26 C-70,-8 -78,56 -52,78 C-28,96 28,96 52,78 C78,56 70,-8 26,-26Z"
    frill = "M-26,-26 C-44,-34 -50,-52 -36,-58 Q0,-46 36,-58 C50,-52 44,-34 26,-26Z"
    velvet = linear(tint(colour, 0.35), colour, shade(colour, 0.4), to=(0.6, 1))
    inside = ((-16, -56, -14), (16, -58, 12), (0, -64))[: min(gems, 3)]
    spilled = ((-62, 56, -16), (64, 62, 20))[: max(gems - 3, 0)]
    body = (
        path(frill, linear(tint(colour, 0.45), shade(colour, 0.2)), shade(colour, 0.6), 1.5)
        + ellipse(0, -50, 30, 8, shade(colour, 0.7))
        + _heap(inside, 0.26)
        + path(bag, velvet, shade(colour, 0.65), 1.8)
        + line("M-14,-20 C-24,10 -28,44 -30,70 M14,-20 C22,14 24,44 28,72", shade(colour, 0.35), 2.5, 0.5)
        + line("M-30,-28 Q0,-16 30,-28", GOLD_LINE, 6)
        + line("M-30,-29 Q0,-17 30,-29", "#f4d27c", 3)
        + line("M28,-26 C44,-12 42,10 36,24 M28,-26 C50,-20 58,0 56,14", "#f4d27c", 2.5)
        + circle(36, 26, 4, GOLD, GOLD_LINE, 1)
        + circle(56, 16, 4, GOLD, GOLD_LINE, 1)
        + line("M-48,6 C-58,28 -54,54 -42,68", "#fff", 6, 0.3)
        + _heap(spilled, 0.24)
    )
    return place(body, 100, 104, size)


def _box(wood, lining, heaped, *, width=150, height=76, dome=0, feet=False, metal=GOLD):
    """An open box seen from a little above, its lid thrown back and gems heaped inside: a flat
    lid for a jewel box, a rounded one for a chest, and feet and gilt scrolls for a casket."""
    half = width / 2
    edge = shade(wood, 0.6)
    top = -6 - 50 - dome
    lid = path(f"M{-half},-6 L{-half + 6},-56 Q0,{top - dome} {half - 6},-56 L{half},-6Z",
               linear(shade(wood, 0.25), wood), edge, 2)
    inner = path(f"M{-half + 10},-10 L{-half + 14},-50 Q0,{top - dome + 12} {half - 14},-50 L{half - 10},-10Z",
                 linear(shade(lining, 0.35), lining))
    body = rect(-half, -6, width, height, linear(tint(wood, 0.15), wood, shade(wood, 0.35)), edge, 2, corner=4)
    bands = "".join(rect(x - 6, -6, 12, height, metal, GOLD_LINE, 1.2) for x in (-half + 22, half - 22)) if dome else ""
    rim = rect(-half - 3, -10, width + 6, 10, metal, GOLD_LINE, 1.2, corner=3)
    rim += rect(-half - 3, height - 10, width + 6, 8, metal, GOLD_LINE, 1.2, corner=3)
    lock = rect(-12, 8, 24, 26, metal, GOLD_LINE, 1.2, corner=4) + circle(0, 18, 4, GOLD_LINE) + rect(-1.5, 18, 3, 9, GOLD_LINE)
    legs = "".join(circle(x, height - 2, 9, metal, GOLD_LINE, 1.2) for x in (-half + 12, half - 12)) if feet else ""
    scrolls = ""
    if feet:
        scrolls = "".join(place(scrollwork(GOLD_FLAT, 2.4), x, height / 2 - 4, 0.5, 90) for x in (-half + 30, half - 30))
    return lid + inner + _heap(heaped) + legs + body + bands + scrolls + rim + lock


def _coins(spots):
    face = circle(0, 0, 13, GOLD, GOLD_LINE, 1.2) + circle(0, 0, 9, None, GOLD_LINE, 0.8) + sparkle(0, 0, 6, "#fff0b8")
    return "".join(place(face, x, y) for x, y in spots)


HEAP = ((-40, -16, -14), (-6, -24), (30, -18, 12), (-22, -6, 8), (12, -8, -6), (44, -6, 18), (-50, -4, -20))
FRONT = ((-70, 74, -20), (72, 76, 16), (-34, 84, 10))
# What each product is sold in, by the number of its picture.
CONTAINERS = {
    1: lambda: _pouch(1, 0.8),
    2: lambda: _pouch(5, 0.92),
    3: lambda: place(_box("#f4e6cc", "#8c2a44", HEAP[1:4], width=110, height=56), 100, 118, 0.95),
    4: lambda: place(_box("#8a5a3a", "#3a2430", HEAP[:6], dome=14), 100, 118, 0.86),
    5: lambda: place(_box("#5a2436", "#2c3a78", HEAP, dome=18, feet=True), 100, 112, 0.86),
    6: lambda: place(_box("#6a3a24", "#3a2430", HEAP, width=160, dome=18) + _heap(FRONT, 0.28)
                     + _coins(((-4, 88), (20, 84), (42, 90), (-54, 92))), 100, 100, 0.78),
}


def _thumbnail(count, colour):
    size = 200
    body = (
        rect(0, 0, size, size, radial(tint(colour, 0.45), colour, shade(colour, 0.5), radius=0.8), corner=24)
        + rect(6, 6, size - 12, size - 12, None, GOLD_FLAT, 2.5, corner=20)
        + glow(100, 100, 80, "#fff0c8", 0.5)
        + CONTAINERS[count]()
        + sparkle(30, 30, 9, GOLD_FLAT)
        + sparkle(170, 40, 7, GOLD_FLAT)
    )
    return document(size, size, body)


def _banner(width, height, words, caption, colour, art):
    """A gilt-framed plate: the art on the left and the words beside it, or alone in the middle."""
    x = width * 0.6 if art else width / 2
    body = (
        rect(0, 0, width, height, radial(tint(colour, 0.4), colour, shade(colour, 0.55), radius=0.9), corner=22)
        + rect(7, 7, width - 14, height - 14, None, GOLD_FLAT, 2.5, corner=18)
        + (glow(width * 0.22, height / 2, height * 0.45, "#fff0c8", 0.45) + art if art else "")
        + text(x, height * 0.48 if caption else height * 0.62, words, 44, GILT, 3, shade(colour, 0.6), 8)
        + text(x, height * 0.48 if caption else height * 0.62, words, 44, GILT, 3)
        + text(x, height * 0.78, caption, 22, "#fff6e0", 2)
        + sparkle(30, 30, 10, GOLD_FLAT)
        + sparkle(width - 30, height - 30, 10, GOLD_FLAT)
    )
    return document(width, height, body)


def recipe(build):
    rows = []
    billing = build.package(BILLING)
    for order, (code, name, quantity, free, price, inapp, drawn, colour) in enumerate(PRODUCTS, 1):
        rows.append({
            "billing_product_cd": code, "product_name": name, "quantity": quantity,
            "free_quantity": free, "price": price, "priority": order, "inapp": inapp,
            "description": f"寶石 {quantity}" + (f"＋贈送 {free}" if free else ""),
        })  # fmt: skip
        billing.picture(f"thumbnail/{code}.png", _thumbnail(drawn, colour))
    art = place(props.gem(), 120, 70, 0.9)
    billing.picture("thumbnail/sale_header.png", _banner(700, 140, "寶石特賣中", "期間限定・加量贈送", BURGUNDY, art))
    presents = [add_item_present(build, item, count) for item, count in PACK_PRESENTS]
    build.data.json("shop/billing_products.json", rows)
    build.data.json("shop/new48_pack.json", {"billing_product_cd": PACK_CODE, "name": PACK_TITLE,
                                              "presents": presents, "hours": 48})

    downloads = build.package("NotPackageTextureDownload")
    pack = "、".join(f"{ITEMS[item].name} × {count}" for item, count in PACK_PRESENTS)
    downloads.picture("QX_ZEL_3razid_Body.png",
                      _banner(700, 420, "網路商店", "在瀏覽器裡購買寶石", "#2c3a78", place(props.gem(), 170, 210, 1.0)))
    downloads.picture("QX_ZEL_3razid_Button.png",
                      _banner(520, 120, "前往購買", "", "#b07a20", place(props.gem(), 70, 60, 0.5)))
    downloads.picture("QX_ZEL_New48_Top.png",
                      _banner(700, 200, "48 小時限定", "新來的旅人專屬禮包", "#b07a20", place(props.watch(), 130, 100, 0.6)))
    for name, words, colour in (("GoPurchase", "立即購買 NT$ 120", "#a02848"), ("Purchased", "已經購買", "#6c5a50")):
        downloads.picture(f"QX_ZEL_New48_{name}.png", _banner(520, 120, words, "", colour, ""))
    downloads.picture("QX_ZEL_New48_Thumbnail.png", _thumbnail(3, "#b07a20"))
    downloads.picture("QX_ZEL_New48_Body.png",
                      _banner(700, 260, "寶石 500", pack, "#6a48b0", place(props.gift(), 105, 120, 0.7)))
