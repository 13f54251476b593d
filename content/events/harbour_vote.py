"""The sample's second scenario event, whose love points are also votes for the keepers."""

from content.friends.recipe import FIRST_CODE, PLAYER_COUNT, event_parameter

from .earning import Lesson, LoveItem, Rival, Tonic
from .star_night import Route

CODE = "harbour_vote"
TITLE = "港都心動總選舉"
VOICE_SHEET = "VOICE_EVENT"
STARTS, ENDS = "${first_day-1d}", "${first_day+12d23h59m59s}"
FEVER_STARTS, FEVER_ENDS = "${first_day+2d}", "${first_day+2d23h59m59s}"

ROUTES = (
    Route(
        5,
        "燈塔下的競選演說",
        "領港人說要拿下總選舉第一名，理由是「站在最高的地方，才看得見妳從哪條船上岸」。",
        {"a": "最高的燈塔", "b": "同一條船"},
        {
            "chp_1": ("投我一票！我保證，港口的風會變溫柔。", "選舉？簡單，跟出海一樣，看風向！"),
            "chp_2": ("票數什麼的，有妳一票就夠了。",),
            "chp_3": ("開票那天，站在我旁邊吧。",),
            "mission_open": ("心意還不夠滿帆啊！",),
            "mission_clear": ("好風！收到了！",),
            "end": ("謝謝妳，這是我收過最重的一票。",),
            "route_select": ("來當我的競選幹部吧！", "上船吧，我們一起拉票！"),
            "route_select_modal": ("好！這條船我們一起開！",),
        },
        1,
        CODE,
    ),
    Route(
        10,
        "花園裡的選票",
        "園丁不想參選，卻發現每朵花下都壓著一張寫了他名字的選票。是誰在偷偷替他拉票呢？",
        {"a": "開在選票上的花", "b": "慢慢來的告白"},
        {
            "chp_1": ("選票……種在土裡會發芽嗎？", "我只想好好照顧這些花。還有妳。"),
            "chp_2": ("名次不重要。妳常來，就好。",),
            "chp_3": ("如果真的當選了，第一束花給妳。",),
            "mission_open": ("不急，心意和花一樣，要慢慢長。",),
            "mission_clear": ("開花了。……是妳種的。",),
            "end": ("這座花園，以後也有妳的位子。",),
            "route_select": ("陪我在花園裡坐一會兒嗎？", "今天的花，想和妳一起看。"),
            "route_select_modal": ("妳願意選我？……謝謝。",),
        },
        2,
        CODE,
    ),
)

# Keeper: what he says when he receives the votes.
VOTE_KEEPERS = {
    5: "收到妳的票了！這份心意，我會掛在桅杆最高處！",
    10: "謝謝妳。我會把這一票，當作種子好好收著。",
    4: "哇，是投給我的？今晚的麵包，多烤一爐給妳！",
    6: "以晨鐘起誓，我不會辜負妳託付的這一票。",
}

BGM = {
    "EventScenarioEventTopScene:Default": "1008",
    "EventScenarioEventMypageScene:Default": "1016",
    "EventScenarioEventChangePartnerScene:Default": "1012",
    "EventScenarioEventBonusListScene:Default": "1008",
    "EventScenarioEventParameterHistoryScene:Default": "1011",
    "EventScenarioEventStoryScene:StoryList": "1003",
    "EventScenarioEventStoryScene:Default": "1004",
    "EventScenarioEventHelpScene:Default": "1011",
}

WORDING = {
    "ranking_notice": "總排行依心動值，守時人排行依投給他的票數排名。",
    "ranking_tab_notice": "得票第一的守時人，將在港邊為投票者舉辦謝票會。",
    "mypage_message": "用心動值為喜歡的守時人投下一票。",
}


def vote_cue(keeper):
    return f"{CODE}_vote_{keeper}"


def voters():
    """The votes of the sample's players by vote keeper. Most vote for most keepers, each within
    her love points, or a few dozen for one without, so that every keeper's ranking runs past one
    page."""
    rows = {}
    for index in range(PLAYER_COUNT):
        most = event_parameter(index) // len(VOTE_KEEPERS) or 48
        votes = {}
        for keeper in VOTE_KEEPERS:
            spread = ((index + 1) * 7919 + keeper * 104_729 + index * index * 31) % 9973
            if spread % 9 != 4:
                votes[f"{CODE}_{keeper}"] = 1 + spread % most
        rows[str(FIRST_CODE + index)] = votes
    return {CODE: rows}


LETTERS = {
    5: ("競選總部來函", (
        "感謝妳擔任本陣營唯一的競選幹部。",
        "開票結果如何都無所謂了。站上燈塔的那一刻，我只確認了一件事：妳在的那條船，就是我的港口。",
    )),
    10: ("花圃的記事", (
        "今天替玫瑰剪枝。替妳留的那一株，開得最好。",
        "選票的事，我知道是妳。謝謝妳比我更早相信我。",
    )),
}


# The lesson's other clock-menders, out canvassing: only the second, with her flag and her charm,
# holds a newcomer or a player of the sample to a draw.
LESSON = Lesson(
    rivals=(
        Rival("300000044", "發傳單的小葵", 0, 620, "411", "1111"),
        Rival("300000055", "掌旗手瑪蓮", 9800, 1880, "702", "311"),
        Rival("300000066", "碼頭唱票員安琪", 0, 310, "911"),
    ),
    # His and the gardener's.
    gain_cards=("511", "1011"),
    gain_message="港都總選舉的加成卡片在牌組中！\n每堂修鐘課的心動值 +15",
    tonic=Tonic(
        "港都的海風特調",
        "裝著港口海風的小瓶。回復 100 點體力。",
        "體力立刻全部回滿。總選舉限定的特調。",
        ("#3ca0b8", "#123c4c"),
        "#9fe0e8",
        "anchor",
    ),
)

LOVE_ITEMS = (
    LoveItem("campaign_postcard", "拉票明信片", "印著燈塔的明信片，寫上一句應援，心動值上升 20 點。",
             20, "心動值立刻上升 20 點。活動期間限定。", gems=20, at_once=True),
    LoveItem("sea_soda", "海鹽汽水", "碼頭小攤的藍色汽水，氣泡裡有海風，心動值上升 60 點。", 60,
             "心動值立刻上升 60 點。活動期間限定。", gems=50, at_once=True, most=3),
    LoveItem("cheer_flag", "應援彩旗", "在碼頭揮舞的三角彩旗，心動值上升 10 點。", 10,
             "心動值上升 10 點。每天可購買五面。", gold=500, most=5, limit=5, constraint="daily"),
    LoveItem("anchor_cookie", "船錨餅乾", "糖霜畫著船錨的奶油餅乾，心動值上升 30 點。", 30,
             "心動值上升 30 點。限購三個。", gold=1200, most=3, limit=3, constraint="total"),
)
