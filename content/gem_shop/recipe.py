"""The gems sold for money: the billing list, its pictures, the 48-hour pack and the web shop's page."""

from content.art import props
from content.art.svg import BURGUNDY, GILT, GOLD_FLAT, document, glow, place, radial, rect, shade, sparkle, text, tint
from content.goods.catalogue import ITEMS
from content.goods.recipe import add_item_present

BILLING = "PackageTextureShopBilling"
PACK_CODE = "20"
PACK_NAME = "ravuviz"
PACK_PRESENTS = (("ticket", 5), ("drink", 3), ("charm", 2))

# (code, name, gems bought, free gems, price, store id, how many gems are drawn, colour)
PRODUCTS = (
    ("1", "一小袋寶石", 60, 0, 30, "meridian.gems.60", 1, "#3a6ab0"),
    ("2", "一袋寶石", 300, 20, 150, "meridian.gems.300", 2, "#4a58b8"),
    ("3", "一盒寶石", 980, 100, 490, "meridian.gems.980", 3, "#6a48b0"),
    ("4", "一箱寶石", 1960, 240, 990, "meridian.gems.1960", 4, "#8a3c9c"),
    ("5", "一匣寶石", 3920, 600, 1990, "meridian.gems.3920", 5, "#a03478"),
    ("6", "守時人的寶庫", 7840, 1600, 3990, "meridian.gems.7840", 6, BURGUNDY),
    (PACK_CODE, PACK_NAME, 500, 0, 120, "meridian.pack.new48", 3, "#b07a20"),
)  # fmt: skip


def _gems(count):
    spots = ((0, 0), (-34, 12), (34, 12), (-18, -24), (18, -24), (0, 30))[:count]
    return "".join(place(props.gem(), 100 + x, 100 + y, 0.55) for x, y in spots)


def _thumbnail(count, colour):
    size = 200
    body = (
        rect(0, 0, size, size, radial(tint(colour, 0.45), colour, shade(colour, 0.5), radius=0.8), corner=24)
        + rect(6, 6, size - 12, size - 12, None, GOLD_FLAT, 2.5, corner=20)
        + glow(100, 100, 80, "#fff0c8", 0.5)
        + _gems(count)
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
    build.data.json("shop/new48_pack.json", {"billing_product_cd": PACK_CODE, "presents": presents,
                                              "hours": 48})

    downloads = build.package("NotPackageTextureDownload")
    pack = "、".join(f"{ITEMS[item].name} ×{count}" for item, count in PACK_PRESENTS)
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
