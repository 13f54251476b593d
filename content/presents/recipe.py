"""The present box's sample: what a new player finds in it, and the barter stamp exchange."""

from . import art, tutorial

# (present, hours until it can no longer be received or None, message). The one due today is
# received or lost on the first day.
WELCOME = (
    ("ticket_3", None, "歡迎來到子午港"),
    ("gem_30", None, "歡迎來到子午港"),
    ("gold_1000", None, "歡迎來到子午港"),
    ("card_101", None, "新人禮物"),
    ("card_501", None, "新人禮物"),
    ("drink_1", None, "新人禮物"),
    ("charm_1", "23h59m59s", "今日限定：今天之內領取"),
)

# (code, kind, present, prize's master code, stamps, limit type, limit, days on offer or None)
EXCHANGES = (
    ("bx_card_1201", "card", "card_1201", "1201", 300, "normal", 1, None),
    ("bx_card_601", "card", "card_601", "601", 150, "normal", 1, 14),
    ("bx_avatar_gown", "avatar", "avatar_mav_05_101", "mav_05_101", 200, "normal", 1, None),
    ("bx_avatar_cape", "avatar", "avatar_mav_08_102", "mav_08_102", 120, "weekly", 1, 21),
    ("bx_avatar_shoes", "avatar", "avatar_mav_09_108", "mav_09_108", 30, "", 0, None),
    ("bx_item_ticket", "item", "ticket_1", "ticket", 10, "daily", 3, None),
    ("bx_item_key", "item", "key_1", "key", 40, "weekly", 2, None),
    ("bx_item_drink", "item", "drink_1", "drink", 5, "", 0, None),
    ("bx_item_gem", "item", "gem_10", "gem", 25, "monthly", 5, 30),
    ("bx_story_1_buy", "story", "", "1_buy", 60, "normal", 1, None),
)


def _exchange_row(order, code, kind, present, prize, stamps, limit_type, limit, days):
    return {
        "exchange_cd": code,
        "present_cd": present,
        "type": kind,
        "item_cd": f"card_{prize}" if kind == "card" else prize,
        "card_cd": prize if kind == "card" else "",
        "avatar_item_cd": prize if kind == "avatar" else "",
        "special_story_cd": prize if kind == "story" else "",
        "exchange_count": stamps,
        "limit_type": limit_type,
        "limit_count": limit,
        "started_at": "${today-7d}",
        "ended_at": f"${{today+{days}d}}" if days else 0,
        "new_disp_ended_at": "${today+3d}" if order < 2 else 0,
        "order_no": order,
    }


def recipe(build):
    for present, _, _ in WELCOME:
        build.require("present", present)
    build.data.json(
        "presents/welcome.json",
        [
            {"present_cd": code, "accept_limit": f"${{today+{due}}}" if due else 0, "message": words}
            for code, due, words in WELCOME
        ],
    )
    rows = []
    for order, exchange in enumerate(EXCHANGES):
        if exchange[1] != "story":
            build.require("present", exchange[2])
        rows.append(_exchange_row(order, *exchange))
    build.master("barterstamp/mst", {"present_info": rows})
    for name, picture in tutorial.pages().items():
        build.package("NotPackageTextureTutorial").picture(f"{name}.jpg", picture)
    samples = build.package("PackageTextureBarterstamp")
    looks = (("#6c58b0", 0, "#c8a040"), ("#d0304c", 1, None), ("#48a0b8", 2, "#f4e4c8"))
    for number, look in enumerate(looks, 1):
        samples.picture(f"avatar/{number}.png", art.sample(*look))
    samples.json("avatar/meta.json", {"image_numbers": list(range(1, len(looks) + 1))})
