"""What the item shop, the parameter shop and the set sale sell."""

from dataclasses import dataclass, field

from content.events import harbour_vote, star_night

# The scenario events whose love items the shops sell. Each item raises its event's parameter and
# leaves the shop with the event, also when it ends early; the server reads the event from
# "event_cd".
LOVE_ITEM_EVENTS = (star_night, harbour_vote)
LOVE_ITEMS = {item.code: event for event in LOVE_ITEM_EVENTS for item in event.LOVE_ITEMS}

# Items that only the shops bring. Their codes are also the names of their pictures.
ITEMS = {
    "tea": ("鐘樓午茶", "nml_002", "鐘樓頂上泡的紅茶，一杯就能讓體力全部回滿。", 100),
    "book": ("練習手冊", "nml_003", "守時人們練習時翻的手冊，小遊戲點數上升 10 點。", 10),
    "violin": ("名家小提琴", "nml_003", "名家留下的小提琴，拉上一曲，小遊戲點數上升 30 點。", 30),
    **{item.code: (item.name, "nml_008", item.about, item.effect)
       for event in LOVE_ITEM_EVENTS for item in event.LOVE_ITEMS},
    "cex_001_001": ("衣櫥擴充券", "cex_001", "衣櫥可以多放 10 件衣裝。", 10),
}
CATEGORY_NAMES = {
    "nml_002": "體力道具",
    "nml_003": "小遊戲點數道具",
    "nml_008": "活動道具",
    "cex_001": "衣櫥擴充",
}


@dataclass(frozen=True)
class Row:
    code: str
    item: str
    name: str
    about: str
    category: str
    gold: int = 0
    gems: int = 0
    effect: int = 0
    target: str = ""
    at_once: bool = False
    most: int = 10
    limit: int = 0
    constraint: str = ""
    # When it leaves the shop; empty for never.
    end: str = ""
    # The event whose goods it is, which an early end takes out of the shop; empty for none.
    event: str = ""


def _love_rows(event):
    return tuple(
        Row(item.shop_code, item.code, item.name, item.sale, "10", gold=item.gold, gems=item.gems,
            effect=item.effect, target="event_parameter", at_once=item.at_once, most=item.most,
            limit=item.limit, constraint=item.constraint, end=event.ENDS, event=event.CODE)
        for item in event.LOVE_ITEMS
    )


# The shop categories: 1 tickets, 2 stamina, 3 the closet, 4 parameter items, 5 love items, 10 the
# events' love items.
ROWS = (
    Row("ticket_gold", "ticket", "故事券", "可以閱讀一節故事。", "1", gold=300),
    Row("ticket_daily", "ticket", "故事券・每日特價", "每天可以用優惠價購買三張。", "1",
        gold=100, limit=3, constraint="daily", most=3),
    Row("key_once", "key", "心之鑰・初次限定", "只能購買一次的特價心之鑰。", "1",
        gems=10, limit=1, constraint="total", most=1),
    Row("stamina_full", "tea", "鐘樓午茶", "體力立刻全部回滿。", "2",
        gems=50, effect=100, target="stamina_p", at_once=True, most=1),
    Row("charm_gems", "charm", "相思護符", "和搭檔的兩種好感度各上升 5 點。", "5",
        gems=40, effect=5, target="love_p", at_once=True),
    Row("book_gold", "book", "練習手冊", "小遊戲點數立刻上升 10 點。", "4",
        gold=200, effect=10, target="minigame_p", at_once=True),
    Row("violin_gems", "violin", "名家小提琴", "小遊戲點數立刻上升 30 點。", "4",
        gems=20, effect=30, target="minigame_p", at_once=True),
    *(row for event in LOVE_ITEM_EVENTS for row in _love_rows(event)),
    Row("cex_001_001", "cex_001_001", "衣櫥擴充券", "衣櫥可以多放 10 件衣裝。", "3",
        gems=100, effect=10, target="room_avatar_max", at_once=True, most=5),
)


@dataclass(frozen=True)
class Bundle:
    code: str
    name: str
    about: str
    gems: int = 0
    gold: int = 0
    limit: int = -1
    most: int = 30
    presents: tuple = ()
    stills: tuple = field(default_factory=tuple)
    props: tuple = ()


SALE_CODE = "cs_harbour"
SALE = {
    "name": "港口夜市特選禮包",
    "about": "夜市只開到月底。守時人們挑好的禮物，裝進了三個籃子裡。",
}
BUNDLES = (
    Bundle("harbour_first", "初次見面禮包", "只能購買一次，內含故事券與心之鑰。", gems=30, limit=1,
           presents=(("ticket_3", "故事券 × 3"), ("key_1", "心之鑰 × 1")), props=("ticket", "key")),
    Bundle("harbour_rose", "玫瑰與黃昏禮包", "不凋的玫瑰，以及港口黃昏的回憶。", gems=120, limit=3,
           presents=(("rose_1", "不凋的玫瑰 × 1"), ("ticket_3", "故事券 × 3")),
           stills=("still_12_2",), props=("rose", "ticket")),
    Bundle("harbour_tea", "午後茶會禮包", "提神花茶與謝禮，用金幣就能買。", gold=2000,
           presents=(("drink_1", "提神花茶 × 1"), ("gift_1", "守時人的謝禮 × 1"), ("ticket_3", "故事券 × 3")),
           props=("drink", "gift")),
)
