"""The cards of the card shop. Each belongs to a still: the shop offers it once the still is seen."""

from dataclasses import dataclass

from content.art import illustrations
from content.art.illustrations import Scene
from content.art.profiles import PROFILES
from content.art.recipe import add_card
from content.goods.catalogue import add_present

GEMS, GOLD = "gems", "gold"


@dataclass(frozen=True)
class ShopCard:
    code: str
    keeper: int
    title: str
    description: str
    currency: str
    price: int
    scene: Scene
    still: str = ""  # A still of his story; otherwise the card brings one of its own.
    rarity: int = 3

    @property
    def still_code(self):
        return self.still or f"still_{self.code}"


# Soren's cards come with the stills of his story, so a reader finds them as the story goes on.
_SOREN = (
    ("1203", "還沒走動的一分鐘", "大鐘前的初次相遇。他手中的懷錶，停在十一點五十九分。", "still_12_1", 160),
    ("1204", "捲起袖子的午後", "休假日的港口，他第一次在妳面前放聲大笑。", "still_12_2", 160),
    ("1205", "玫瑰與眨眼", "舞會的燈火下，他把一朵不凋的玫瑰別在妳的髮間。", "still_12_3", 200),
    ("1206", "午夜的屋頂", "十二點的鐘聲裡，他靠得比任何時候都近。", "still_12_4", 240),
)

# Two more of each other keeper (the lotteries have their second cards): (title, description, background, expression, petals, lean).
_OTHERS = {
    1: (("觀星的夜", "他把望遠鏡讓給妳，自己卻一直看著妳的側臉。", "rooftop_night", "shy", "#c8d8ff", 4),
        ("書頁間的星圖", "圖書館的角落，他小聲念出一顆星星的名字。", "library", "smile", None, -4)),
    2: (("守夜的燈", "他嘴上嫌麻煩，卻把燈籠提得比誰都高。", "street_night", "no", "#ffd890", -4),
        ("黎明前的巡邏", "第一道曙光裡，他難得地沒有抱怨。", "tower_dawn", "smile", None, 4)),
    3: (("午睡的圖書館", "他枕著一本厚厚的夢，睡得像個孩子。", "library", "shy", "#c8a8f0", 4),
        ("夢的借閱證", "他在借閱證上寫下妳的名字，說這本只借給妳。", "observatory", "wink", None, -4)),
    4: (("剛出爐的香氣", "天還沒亮，他捧著一籃熱騰騰的麵包向妳招手。", "bakery", "laugh", "#ffe0a0", 4),
        ("麵粉的吻痕", "他的鼻尖沾著麵粉，自己卻一點也不知道。", "workshop", "shy", None, -4)),
    5: (("滿帆的港口", "海風裡，他一把將妳拉上了甲板。", "harbour", "laugh", None, -4),
        ("燈塔下的約定", "他說，不管多遠，看見這盞燈就會回來。", "harbour_dusk", "serious", "#ffb890", 4)),
    6: (("晨鐘的誓言", "他單膝跪下，對著朝陽許下守護的誓言。", "tower_dawn", "serious", "#ffb0a0", 4),
        ("練劍場的休息", "汗水之間，他露出了騎士不該有的笑容。", "garden", "laugh", None, -4)),
    7: (("遲到的信", "寄遍全城的他，終於交出寫給自己心上人的那一封。", "street", "shy", "#ffd870", -4),
        ("郵差的休假", "沒有信要送的日子，他陪妳在花園裡發呆。", "garden", "wink", None, 4)),
    8: (("聽診器的心跳", "他說只是例行檢查，卻把耳朵貼得太近了。", "clinic", "shy", None, -4),
        ("深夜的值班", "診所的燈下，他替妳泡了一杯熱茶。", "workshop_night", "smile", "#d8f0e8", 4)),
    9: (("無價的交易", "他合上帳簿，說今天只談不能標價的事。", "exchange", "smile", None, 4),
        ("舞會的賭注", "他把籌碼全押在妳會答應跳下一支舞。", "ballroom", "wink", "#e8c070", -4)),
    10: (("花開的早晨", "他摘下第一朵盛開的玫瑰，遞到妳的手中。", "garden", "smile", "#f890a8", -4),
         ("夜裡的溫室", "月光下，他教妳分辨每一朵花的名字。", "garden_night", "shy", "#f8c8e0", 4)),
    11: (("最後一首曲子", "琴聲停下的那一刻，他終於說出了真心話。", "ballroom", "serious", "#e0b0f0", 4),
          ("屋頂的即興", "他對著夜空拉了一首只給妳聽的曲子。", "rooftop_dawn", "wink", None, -4)),
}


def _other_cards():
    for keeper, looks in _OTHERS.items():
        for number, (title, about, place, mood, petals, lean) in enumerate(looks, 3):
            scene = Scene(keeper, place, mood, False, (375 + lean * 5, 430), 1.34, lean, petals)
            gems = (keeper + number) % 3 == 0
            price = 150 + 10 * keeper if gems else 2000 + 500 * number
            yield ShopCard(
                f"{keeper}{number:02}", keeper, title, about, GEMS if gems else GOLD, price, scene
            )


def _soren_cards():
    for code, title, about, still, price in _SOREN:
        scene = illustrations.STILLS[still]
        rarity = 4 if code == "1206" else 3
        yield ShopCard(code, 12, title, about, GEMS, price, scene, still, rarity)


SHOP_CARDS = [*_soren_cards(), *_other_cards()]
# The one offer that the shop announces as new.
NEW_CARD = "1203"
# An offer that ends within the month.
LIMITED_CARD = "1104"


def add_shop_card(build, card, order):
    name = f"［{card.title}］{PROFILES[card.keeper].name}"
    add_card(build, card.code, card.scene)
    gems = card.currency == GEMS
    end = "${today+20d}" if card.code == LIMITED_CARD else 0
    row = {
        "card_cd": card.code,
        "item_cd": f"card_{card.code}",
        "chara_cd": str(card.keeper),
        "still_cd": card.still_code,
        "name": name,
        "get_situation": "在卡片商店購買",
        "filter_type": "",
        "rarity": card.rarity,
        "parameter": 200 + 20 * card.rarity + 5 * order,
        "start": 0,
        "end": 0,
        "animation_flg": 0,
        "messages": [],
        "shopinfo": {
            "visible": 1,
            "shop_item_cd": f"cardshop_{card.code}",
            "item_name": name,
            "description": card.description,
            # An offer for gems still names a gold price, which must not be asked for.
            "point_price": card.price if gems else 0,
            "gold_price": card.price * 40 if gems else card.price,
            "order_no": order,
            "start": "${today-7d}",
            "end": end,
        },
    }
    build.master("card/mst", [row])
    build.master("shop/item", [_shop_row(row)])
    add_present(build, row["item_cd"], "card", row["item_cd"], 1, name)
    if not card.still:
        _add_still(build, card, name)


def _shop_row(card):
    """What "shop/buyitem" sells. The item shop does not list it: its display never starts."""
    offer = card["shopinfo"]
    return {
        "shop_item_cd": offer["shop_item_cd"],
        "shop_item_name": offer["item_name"],
        "shop_item_description": offer["description"],
        "shop_category_cd": "card",
        "shop_category_name": "",
        "item_cd": card["item_cd"],
        "item_count": 1,
        "item_target": "",
        "item_effect": 0,
        "point_price": offer["point_price"],
        "gold_price": offer["gold_price"],
        "one_time_limit_count": 1,
        "order_no": offer["order_no"],
        "show_flg": 1,
        "start": offer["start"],
        "end": offer["end"],
        "display_start": "${today+3650d}",
        "display_end": 0,
        "immediate_use_flg": 0,
        "buy_limit": 1,
        "constraint_type": "total",
    }


def _add_still(build, card, name):
    code = card.still_code
    build.package("NotPackageTextureStill").picture(f"{code}.jpg", illustrations.picture(card.scene))
    build.package("PackageTextureStill").picture(
        f"thumbnail/{code}.png", illustrations.thumbnail(card.scene)
    )
    row = {
        "still_cd": code,
        "chara_cd": str(card.keeper),
        "still_name": card.title,
        "description": card.description,
        "still_image_1": f"{code}.jpg",
        "get_situation": f"{name}的回憶",
    }
    build.master("still/mst", [row])
