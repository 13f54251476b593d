"""The things that a player can own. An item's code is also the name of its picture."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Item:
    name: str
    category: str
    description: str
    target: str = ""
    effect: int = 0
    use_limit: int = 1


CATEGORIES = {
    "nml_001": "故事券",
    "nml_002": "體力道具",
    "nml_005": "摯愛道具",
    "nml_006": "深情道具",
    "nml_007": "好感度道具",
    "nml_009": "交換券",
    "nml_010": "抽卡券",
    "nml_011": "限定抽卡券",
    "nml_016": "收集活動道具",
    "nml_013": "鑰匙",
    "nml_020": "貨幣",
    "nml_021": "紀念品",
}

ITEMS = {
    "ticket": Item("故事券", "nml_001", "可以閱讀一節故事。每日的免費故事券用完後才會使用。"),
    "key": Item("心之鑰", "nml_013", "可以解鎖一篇「他的視角」故事。"),
    "gem": Item("寶石", "nml_020", "子午港最珍貴的通貨。", "point", 1),
    "gold": Item("金幣", "nml_020", "刻著鐘塔圖樣的金幣。", "gold", 1),
    "drink": Item("提神花茶", "nml_002", "回復 50 點體力。", effect=50, use_limit=5),
    "charm": Item("相思護符", "nml_007", "兩種好感度各上升 5 點。", effect=5),
    "perfume": Item("摯愛香水", "nml_005", "摯愛好感度上升 10 點。", effect=10, use_limit=5),
    "sachet": Item("深情香囊", "nml_006", "深情好感度上升 10 點。", effect=10, use_limit=5),
    "voucher": Item("印章交換券", "nml_009", "可以在印章交換所換取一份獎勵。"),
    "gacha_ticket": Item("星光抽卡券", "nml_010", "可以抽一次卡片。"),
    "moon_ticket": Item("月光限定抽卡券", "nml_011", "可以在限定的卡池抽一次卡片。"),
    "petal": Item("玫瑰花瓣", "nml_016", "收集活動中，可以換成一朵不凋的玫瑰。"),
    "gift": Item("守時人的謝禮", "nml_021", "繫著緞帶的小盒子，裝著一份沒說出口的心意。"),
    "rose": Item("不凋的玫瑰", "nml_016", "在多出來的那一分鐘裡摘下，從此不再凋謝。"),
    "ballot": Item("選票", "nml_016", "守時人人氣總選舉的選票。投給心儀的守時人，為他加油吧。"),
    "watch": Item("索倫的懷錶", "nml_021", "停了一百年的懷錶，如今和妳的心跳走得一樣快。"),
    "stamp": Item("交換印章", "nml_021", "抽到已擁有的卡片時獲得。可以在印章交換所換取獎勵。"),
    "gear": Item("正午的齒輪", "nml_021", "大鐘換下的小齒輪，大小恰好能戴在無名指上。"),
}


def add_item_present(build, item_code, count):
    """Makes sure of the present that holds so many of an item, and answers its code."""
    description = f"{ITEMS[item_code].name} × {count}"
    return add_present(build, f"{item_code}_{count}", "item", item_code, count, description)


def add_present(build, code, kind, item_code, count, description):
    row = {
        "present_cd": code,
        "type": kind,
        "item_cd": item_code,
        "item_count": count,
        "description": description,
    }
    build.master("present/mst", {code: row})
    build.provide("present", code)
    return code
