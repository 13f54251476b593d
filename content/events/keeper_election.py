"""The sample's elect event: a collect event whose item is a ballot, cast for any of the twelve
keepers in one of three categories. Each keeper's my page changes as his votes pass its
thresholds."""

from urllib.parse import quote

from content.art.keepers import KEEPERS
from content.art.profiles import PROFILES
from content.friends.recipe import FIRST_CODE, PLAYER_COUNT
from content.goods.catalogue import add_item_present
from content.home.banners import draw_banner
from content.shop.catalogue import Bundle
from content.shop.recipe import add_set_sale
from tools.content.audio.sheets import add_voices

CODE = "keeper_election"
TITLE = "守時人人氣總選舉"
VOICES = "VOICE_EVENT"
ITEM = "ballot"
# It follows the rose garden, so that the kit's two events never share a gain's notice.
STARTS, ENDS = "${first_day+10d}", "${first_day+20d23h59m59s}"
FEVER_STARTS, FEVER_ENDS = "${first_day+12d}", "${first_day+12d23h59m59s}"
# The votes at which a keeper's my page goes up a level.
LEVELS = (0, 10, 30)
# The votes that the early gold bonus asks for within its days.
EARLY_GOLD_VOTES = 30

CATEGORIES = (
    ("date", "最想約會的守時人"),
    ("guard", "最想被他守護"),
    ("voice", "最想聽他說晚安"),
)

# His thanks for a vote, and what he says on the my page at each level.
THANKS = {
    1: "……妳的一票，我會像記住星星那樣記住。",
    2: "哼，投給我？算妳有眼光。路上小心。",
    3: "嗯……這張選票，我會夾在最喜歡的那本夢裡。",
    4: "哇，是投給我的？今晚的麵包，多烤一爐給妳！",
    5: "收到妳的票了！這份心意，我會掛在桅杆最高處！",
    6: "以晨鐘起誓，我不會辜負妳託付的這一票。",
    7: "這封心意，我親手收下了！不用郵票喔。",
    8: "投票的手……脈搏很快。我是說，謝謝妳。",
    9: "這一票的價值，我算不出來。所以我收下了。",
    10: "謝謝妳。我會把這一票，當作種子好好收著。",
    11: "為我投票的人，可以點一首曲子。妳想聽什麼？",
    12: "妳投下的這一刻，我的懷錶好像走快了一秒。",
}
LEVEL_LINES = (
    "選舉開始了。……妳會投給誰呢？",
    "有人替我拉票了？是妳吧。",
    "這麼多的票……今晚，我只想站在妳身邊。",
)
FACES = ("no", "smile", "shy")
# The page that opens to a player once she has voted: what each keeper tells his voters.
SPECIAL_PAGE_TITLE = "給投票的妳"
SPECIAL_PAGE = f"event/collect_event/{CODE}/special/index.html"
WHISPERS = {
    1: "今晚的星圖，我多畫了一顆星。那是妳的位置。",
    2: "……別誤會。回家的路上，燈我會替妳留著。",
    3: "我做了一個夢，夢裡每一張選票都寫著妳的名字。",
    4: "明天天亮前的第一爐麵包，記得來拿。",
    5: "風向轉了。下次出航，帶妳去看海上的日出。",
    6: "晨鐘響起之前，我會先在心裡向妳道早安。",
    7: "有一封要寄給妳的信，我還在想開頭怎麼寫。",
    8: "早點睡、多喝水。……這是醫囑，也是我的心願。",
    9: "帳本上多了一行：收到妳的心意，無法估價。",
    10: "妳投下的那一票，已經冒出新芽了。",
    11: "新寫的曲子，第一位聽眾想請妳來當。",
    12: "午夜十二點的鐘聲，我會為妳多停一秒。",
}
# The vote's set sale: ballots once at a friendly price, and more of them for gems.
SALE_CODE = f"{CODE}_set"
SALE = {"name": "總選舉應援組合", "about": "總選舉期間限定。把選票備齊，為喜歡的守時人應援吧。"}
# The vote dialogs' words: their titles, and the phrases of the confirmation and the thanks.
VOTE_MODAL = {
    "vote_title": "為守時人投票",
    "vote_message": "選一位守時人，把手中的選票投給他。",
    "vote_calling": "把選票投給",
    "vote_called": "投給",
    "category_title": "選擇投票項目",
}
# A look's effect, by its code: 1 is none, 2 glints at his back, 3 petals through a golden light.
# The my page's scene holds the effects from code 2 up.
EFFECT_CODES = (1, 2, 3)


def thanks_cue(keeper):
    return f"{CODE}_thanks_{keeper}"


def level_cue(keeper, level):
    return f"{CODE}_level_{keeper}_{level}"


def _presents(build, *items):
    return [{"type": "item", "present_cd": add_item_present(build, item, count), "item_cd": item}
            for item, count in items]


def _bonus(build, code, group, title, order, items, keeper="", count=0, description="",
           early_days=0):
    bonus = {"bonus_cd": code, "bonus_group_type": group, "title": title, "order_no": order,
             "description": description or title, "touch_route_cd": "", "vote_chara_cd": keeper,
             "collect_item_count": count, "present_list": _presents(build, *items)}
    if early_days:
        bonus["early_seconds"] = early_days * 86400
    return {code: bonus}


def _pattern(keeper, level, start, end):
    return {
        "from": start,
        "to": end,
        "bg_img_hash": f"election_{level}_{keeper}",
        "base_no": f"keeper_{keeper}_stand_a",
        "face_type": FACES[level],
        "effect_cd": str(EFFECT_CODES[level]),
        "effect_se_sheet": "BUILDIN_SE" if level else "",
        "effect_se_cd": "2019" if level else "",
        "message_text": LEVEL_LINES[level],
        "voice_sheet": VOICES,
        "voice_cd": level_cue(keeper, level),
    }


def voters():
    """The votes of the sample's players by keeper: each votes for most keepers, some a lot, so
    that every keeper's ranking runs past one page."""
    rows = {}
    for index in range(PLAYER_COUNT):
        votes = {}
        for keeper in KEEPERS:
            count = (index * 37 + keeper * 101 + index * keeper * 13) % 90
            if count % 11 != 3:
                votes[str(keeper)] = count + 1
        rows[str(FIRST_CODE + index)] = votes
    return {CODE: rows}


def master(build):
    """The event's record of "collect/mst"."""
    keepers = sorted(KEEPERS)
    voices = {}
    vote_charas, mypages = [], []
    for keeper in keepers:
        voices[thanks_cue(keeper)] = keeper
        vote_charas.append({"vote_chara_cd": str(keeper), "chara_cd": str(keeper),
                            "message_text": THANKS[keeper], "voice_cd": thanks_cue(keeper),
                            "voice_sheet": VOICES})
        patterns = []
        for level, start in enumerate(LEVELS):
            voices[level_cue(keeper, level)] = keeper
            end = LEVELS[level + 1] - 1 if level + 1 < len(LEVELS) else 99_999
            patterns.append(_pattern(keeper, level, start, end))
        mypages.append({"vote_chara_cd": str(keeper), "pattern_list": patterns})
    add_voices(build, VOICES, voices)
    bonuses = [
        _bonus(build, f"{CODE}_early_silver", "early_silver", "早鳥獎勵・銀", 1, [("gem", 10)],
               description="活動開始後一天內投出第一票，就能獲得。", early_days=1),
        _bonus(build, f"{CODE}_early_gold", "early_gold", "早鳥獎勵・金", 2,
               [("gem", 20), ("gacha_ticket", 1)], count=EARLY_GOLD_VOTES,
               description=f"活動開始後三天內累計投出 {EARLY_GOLD_VOTES} 票，就能獲得。",
               early_days=3),
        _bonus(build, f"{CODE}_early_special", "early_special", "早鳥特別獎勵", 3,
               [("moon_ticket", 1)],
               description="活動開始後五天內為每位守時人都投下一票，就能獲得。", early_days=5),
    ]
    for keeper in keepers:
        name = PROFILES[keeper].name
        bonuses.append(_bonus(build, f"{CODE}_chara_{keeper}", "vote_chara",
                              f"投給{name} {LEVELS[1]} 票", 10 + keeper,
                              [("gold", 300)], str(keeper), LEVELS[1],
                              f"為{name}投出 {LEVELS[1]} 票，他會回贈一袋金幣。"))
    bonuses.append(_bonus(build, f"{CODE}_all_chara", "vote_all_chara", "為每位守時人投票", 40,
                          [("gem", 100), ("gift", 1)], count=LEVELS[1],
                          description=f"每位守時人都得到妳 {LEVELS[1]} 票時獲得。"))
    collection = [
        {"collect_bonus_cd": f"{CODE}_collect_{count}", "collect_item_count": count,
         "present_list": _presents(build, *items)}
        for count, items in ((5, [("gold", 500)]), (20, [("ticket", 3)]),
                             (50, [("voucher", 2), ("gem", 50)]))
    ]
    collection.append({"collect_bonus_cd": f"{CODE}_collect_more", "over_flow_flg": 1,
                       "present_list": _presents(build, ("drink", 1))})
    ranking = [{"title": "總票數 第1～10名", "description": "所有守時人的總票數", "vote_chara_cd": "",
                "from": 1, "to": 10,
                "present_list": _presents(build, ("gem", 200), ("moon_ticket", 2))}]
    for keeper in keepers:
        ranking.append({"title": f"{PROFILES[keeper].name} 第1～100名",
                        "description": f"投給{PROFILES[keeper].name}的票數", "vote_chara_cd": str(keeper),
                        "from": 1, "to": 100,
                        "present_list": _presents(build, ("gem", 30), ("perfume", 1))})
    return {
        "event_cd": CODE,
        "title": TITLE,
        "event_type": "vote",
        "started_at": STARTS,
        "ended_at": ENDS,
        "ranking_started_at": STARTS,
        "ranking_ended_at": ENDS,
        "item_cd": ITEM,
        "collect_item_name": "選票",
        "unit": "張",
        "use_unit": "票",
        "use_action": "投",
        "collect_item_overflow_count": 50,
        "collect_item_coefficient": 20,
        "combinedsale_cd": SALE_CODE,
        "event_wording": [{"ranking_tab_help": "獎勵會送至禮物箱；各守時人與總票數的排名獎勵，在開票後發送。"}],
        "get_collect_item_conf": {"login": 10, "story": 2, "mission": 5, "minigame": 1, "gain_card": 1},
        "gain_card_list": [],
        "fever_list": [{
            "fever_cd": f"{CODE}_1",
            "type": "both",
            "fever_text": "故事與修鐘課獲得的選票變為 2 倍！",
            "coefficient_story": 2,
            "coefficient_minigame": 2,
            "started_at": FEVER_STARTS,
            "ended_at": FEVER_ENDS,
        }],
        "bgm_list": [
            {"scene": "ElectEventMypageScene:Default", "sound_cd": "1016"},
            {"scene": "ElectEventRankingScene:Default", "sound_cd": "1008"},
            {"scene": "ElectEventHelpScene:Default", "sound_cd": "1011"},
            {"scene": "ElectEventSpecialPageScene:Default", "sound_cd": "1014"},
        ],
        "vote_chara_list": vote_charas,
        "mypage_list": mypages,
        "vote_category_list": [{"category_cd": code, "category_name": name}
                               for code, name in CATEGORIES],
        "bonus_list": {"collection_bonus": collection, "bonus": bonuses, "ranking_bonus": ranking},
    }


# The vote's look: a night harbour, its ballots drifting, brighter at each level.
INK = "#2a2050"
LEVEL_LIGHTS = ("#c8d4ff", "#ffe2a0", "#ffc8dc")
GUIDES = {
    "mypage": ("活動首頁", (
        ("為守時人投票", ("故事、修鐘課與任務", "都能獲得選票。")),
        ("他的模樣會改變", ("投給他的票越多，", "首頁的他就越耀眼。")),
    )),
    "change_partner": ("首頁的守時人", (
        ("選一位守時人", ("隨時都能換一位", "站在首頁的守時人。")),
    )),
}


def mypage_picture(keeper, level):
    """The harbour at night behind the keeper, in the light of his level; he stands in front of it
    as the story draws him."""
    from content.art import ornaments
    from content.art.backgrounds import scenery
    from content.art.svg import defocus, document, linear, place, rect, sparkle

    light = LEVEL_LIGHTS[level]
    body = defocus(place(scenery("harbour"), 0, 0, 1), 1.2 + level * 0.4)
    body += rect(0, 0, 750, 1334, linear((0, INK, 0.15), (0.55, INK, 0.3), (1, INK, 0.9)))
    body += place(ornaments.halo(light), 375, 360, 2.0 + level * 0.3)
    for index in range(level * 6):
        body += sparkle(60 + (index * 131) % 640, 120 + (index * 197) % 560, 10 + index % 3 * 6, light)
    return document(750, 1334, body)


def item_plate(size=160):
    """The ballot on a round plate in the vote's night blue."""
    from content.art import ornaments, props
    from content.art.svg import GOLD_FLAT, circle, document, linear, place, sparkle

    body = (
        circle(80, 80, 74, linear("#4a3c8c", INK), GOLD_FLAT, 4)
        + place(ornaments.halo(), 80, 80, 0.55)
        + place(props.ballot(), 80, 84, 0.62)
        + sparkle(122, 36, 8, "#fffdf0")
    )
    return document(size, size, body, (0, 0, 160, 160))


def face_disc(keeper, x, y, r, light):
    """His face in a round gold frame: the face crop of his figure, 250 units across."""
    from content.art.figure import figure
    from content.art.svg import GOLD_FLAT, circle, clip, place

    disc = f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"
    return (clip(disc, circle(x, y, r, light),
                 place(figure(keeper, "smile"), x, y + r * 0.12, 2 * r / 250))
            + circle(x, y, r, "none", GOLD_FLAT, 3))


def guide_keepers(look):
    """Three keepers under the clock's halo: one of them will stand on her page."""
    from content.art import ornaments
    from content.art.svg import GOLD_FLAT, document, linear, place, rect, sparkle

    body = rect(4, 4, 312, 312, linear((0, KEEPERS[5].colour), (1, look.ink)), GOLD_FLAT, 3,
                corner=24)
    body += place(ornaments.halo(look.light), 160, 150, 1.3)
    for keeper, x, y, r in ((5, 84, 200, 62), (10, 236, 200, 62), (12, 160, 120, 74)):
        body += face_disc(keeper, x, y, r, look.light)
    body += sparkle(268, 56, 12, "#fffdf0") + sparkle(52, 84, 8, "#fffdf0")
    return document(320, 320, body)


def help_page():
    categories = "".join(f"<li>{name}</li>" for _, name in CATEGORIES)
    return f"""<!DOCTYPE html>
<html lang="zh-Hant">
<head>
<meta charset="utf-8">
<title>{TITLE}</title>
<link rel="stylesheet" href="../../../../common/site.css">
<script src="../../../../common/site.js"></script>
</head>
<body>
<h1>{TITLE}</h1>
<h2>收集選票</h2>
<p>每天第一次登入、讀完故事、上修鐘課與完成任務，都能獲得選票。狂熱時段中獲得的選票會加倍。</p>
<h2>投票</h2>
<p>在活動首頁選一位守時人與投票項目，投下手中的選票。每一張選票都會算進他的得票。</p>
<ul>{categories}</ul>
<h2>應援等級</h2>
<p>投給首頁守時人的票數達到 {LEVELS[1]} 票與 {LEVELS[2]} 票時，應援等級提升，他的模樣與台詞也會改變。</p>
<h2>獎勵與排行榜</h2>
<p>累計投票、為每位守時人投票與排行榜名次都有獎勵。獎勵會送至禮物箱。</p>
</body>
</html>
"""


# The my page's effects as sprite animations, by template: each plays the look's effect of the
# scene's own list, so the two never differ.
EFFECT_ANIMATIONS = {"glints": "ElectEventMypageEffectGlints", "petals": "ElectEventMypagePetals"}


def effect_animation(name, prefab):
    return (f'<SpriteAnimation size="750 1334">\n'
            f'  <Field name="clips"><Clip name="{name}" length="60"/></Field>\n'
            f'  <Include id="{name}" template="Prefabs/{prefab}"/>\n'
            f'</SpriteAnimation>\n')


def special_page():
    whispers = "".join(f"<h2>{PROFILES[keeper].name}</h2>\n<p>{line}</p>\n"
                       for keeper, line in sorted(WHISPERS.items()))
    return f"""<!DOCTYPE html>
<html lang="zh-Hant">
<head>
<meta charset="utf-8">
<title>{SPECIAL_PAGE_TITLE}</title>
<link rel="stylesheet" href="../../../../common/site.css">
<script src="../../../../common/site.js"></script>
</head>
<body>
<h1>{SPECIAL_PAGE_TITLE}</h1>
<p class="center">謝謝妳投下的每一票。守時人們有話，只想對妳說。</p>
{whispers}</body>
</html>
"""


def special_page_scene():
    """The page as the status names it: its parameters are JSON in single quotes, escaped as in an
    address, with the server's address filled in when it is read."""
    title = quote(SPECIAL_PAGE_TITLE)
    return {"name": "webview",
            "params": f"{{'title':'{title}','url':'${{server}}site/{SPECIAL_PAGE}'}}"}


def add_sale(build):
    first = add_item_present(build, ITEM, 10)
    more = add_item_present(build, ITEM, 30)
    tea = add_item_present(build, "drink", 1)
    bundles = (
        Bundle(f"{CODE}_first", "初次應援組合", "只能購買一次：選票 × 10，附一杯提神花茶。", gold=1000,
               limit=1, most=1, presents=((first, "選票 × 10"), (tea, "提神花茶 × 1")),
               props=("ballot", "drink")),
        Bundle(f"{CODE}_cheer", "大力應援組合", "選票 × 30。活動期間限購三次。", gems=60, limit=3,
               most=1, presents=((more, "選票 × 30"),), props=("ballot", "gift")),
    )
    headline = draw_banner(SALE["name"], "選票與謝禮・總選舉期間限定", 5, "harbour", INK)
    add_set_sale(build, SALE_CODE, SALE, bundles, headline, STARTS, ENDS)


def banners(build):
    """The banners of the vote's my page: its rewards and its fever. Its ranking has buttons of its
    own there; a banner would open it as the results that follow the vote. The fever's counts
    down where a caption would stand, so it has none."""
    from .collect_package import add_banners

    rows = (
        ("bonus", "electevent_bonuslist", "投票獎勵一覽", "累計投票就有謝禮", 0, 5),
        ("fever", "electevent_help", "狂熱時段", "", FEVER_ENDS, 12),
    )
    return add_banners(build, CODE, STARTS, rows,
                       lambda title, caption, keeper: draw_banner(title, caption, keeper, "harbour", INK))


def add_package(build):
    build.site.file(f"event/collect_event/{CODE}/help/index.html", help_page())
    build.site.file(SPECIAL_PAGE, special_page())
    build.data.json("events/vote_pages.json", {CODE: special_page_scene()})
    add_sale(build)
    effects = build.package("PackagePrefabStoryEffectForSprites").bundle("story_effect")
    for name, prefab in EFFECT_ANIMATIONS.items():
        effects.file(f"{name}_Control.xml", effect_animation(name, prefab))
    from .package import (Look, button, guide_page, logo, partner_card, pattern, ranking_band,
                          sample_avatar, style)

    look = Look(INK, LEVEL_LIGHTS[1], "harbour", "ballots")
    folder = build.package("PackageTextureCollectevent")
    folder.json(f"{CODE}/common/style.json",
                style(look) | {"chara": {"use_chara": 0}, "hashtag": "#守時人總選舉"})
    folder.picture(f"{CODE}/common/bg_pattern.png", pattern(look))
    folder.picture(f"{CODE}/common/logo.png", logo(TITLE, "為守時人投下一票", look))
    # The my page's and the share card's logo.
    folder.picture(f"{CODE}/scenes/mypage/bgs/logo.png", logo(TITLE, "為守時人投下一票", look))
    folder.json(f"{CODE}/common/meta.json", {"vote_modal": VOTE_MODAL})
    for code, name in CATEGORIES:
        folder.picture(f"{CODE}/election/vote_category/{code}.png", button(name, look, 520, 104))
    for keeper in KEEPERS:
        folder.picture(f"{CODE}/scenes/partner_select/thumbnails/{keeper}.png",
                       partner_card(keeper, PROFILES[keeper].name, look))
    guides = {}
    keepers = (12, 5, 10)
    for kind, (title, pages) in GUIDES.items():
        images = []
        for number, (heading, lines) in enumerate(pages, 1):
            image = f"{kind}_{number}"
            folder.picture(f"{CODE}/common/guides/{image}.png",
                           guide_page(heading, lines, keepers[number % len(keepers)], look))
            images.append({"id": image, "scroll": 0})
        guides[kind] = {"title": title, "images": images}
    folder.json(f"{CODE}/common/guides/meta.json", {"guides": guides})
    # The bonus list's sample avatars: the outfits of three keepers, in the vote's night blue.
    for number, keeper in enumerate((5, 12, 10), 1):
        folder.picture(f"{CODE}/common/sample_avatars/{number}.png",
                       sample_avatar(keeper, look, number))
    folder.json(f"{CODE}/common/sample_avatars/meta.json", {"image_count": 3})
    # After the first visit's pages: the keeper picked for her, and what she votes with.
    folder.picture(f"{CODE}/common/changed_partner_guide/keepers.png",
                   guide_keepers(look))
    folder.picture(f"{CODE}/common/changed_partner_guide/ballot.png", item_plate())
    folder.json(f"{CODE}/common/changed_partner_guide/meta.json", {"changed_partner_guide": {
        "title": "首頁的守時人決定了！",
        "chara_thumbnail": "keepers",
        "chara_message_text": "從今天起，我就站在妳的活動首頁。……妳的票，我都會看著。",
        "item_thumbnail": "ballot",
        "item_description": "閱讀故事、上修鐘課、完成任務都能獲得。在活動首頁投給喜歡的守時人。",
        "message": "投給首頁守時人的票越多，他的模樣越耀眼。隨時都能從選單換一位守時人。",
    }})
    for keeper in KEEPERS:
        folder.picture(f"{CODE}/election/partner_ranking_bg/{keeper}.png",
                       ranking_band(keeper, look))
    folder.picture(f"{CODE}/common/collect_item.png", item_plate())
    folder.picture(f"{CODE}/common/collect_item_icon.png", item_plate(64))
    for keeper in KEEPERS:
        for level in range(len(LEVELS)):
            folder.picture(f"{CODE}/scenes/mypage/bgs/election_{level}_{keeper}.png",
                           mypage_picture(keeper, level))
