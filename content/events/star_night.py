"""The sample's scenario event: the night the stars come back to the harbour, and three keepers
who wait for them with the clock-mender. Its chapters are the scripts of content/stories/events/."""

from dataclasses import dataclass

from .earning import Lesson, LoveItem, Rival, Tonic

CODE = "star_night"
TITLE = "流星夜的約定"
VOICE_SHEET = "VOICE_EVENT"
STARTS, ENDS = "${first_day-3d}", "${first_day+9d23h59m59s}"
FEVER_STARTS, FEVER_ENDS = "${first_day}", "${first_day+1d22h}"
# What comes with the first route's epilogue: (route, category, number, name, colour).
EPILOGUE_AVATAR = ("star_night_1", "mav_10", 201, "星圖髮飾", "#9ec4f0")


@dataclass(frozen=True)
class Route:
    keeper: int
    title: str  # The route's name.
    preview: str
    endings: dict  # Route type: name of the ending.
    voices: dict  # Timing: lines.
    order: int
    event: str = CODE

    @property
    def code(self):
        return f"{self.event}_{self.keeper}"


ROUTES = (
    Route(
        1,
        "星圖上的空白",
        "流星雨之夜，天文台的望遠鏡卻只對準一處空白。寡言的他，想在星星回來之前，把一句話說完。",
        {"a": "借來的第十一句", "b": "兩人份的星座", "c": "第十三聲鐘響"},
        {
            "chp_1": ("……今晚，雲會散。我算過了。", "星圖攤在桌上。妳，坐這裡。"),
            "chp_2": ("流星的軌跡……和妳走來的路，很像。", "別看星星了。……看路，會跌倒。"),
            "chp_3": ("一點整。……我有話，要說。", "就算星星不回來，我也不走。"),
            "mission_open": ("……心意，還差一點。我會等。",),
            "mission_clear": ("妳的心意，我收到了。……很亮。",),
            "end": ("謝謝妳，陪我數完整片夜空。",),
            "route_select": ("……要和我一起看星星嗎？", "今晚的星空，想和妳一起記下來。"),
            "route_select_modal": ("真的……選我？那，不准反悔。",),
        },
        1,
    ),
    Route(
        2,
        "燈火通明的歸途",
        "流星夜裡全城熄燈，只有守夜人不肯熄掉他的燈。嘴上嫌麻煩的他，說要送妳回家——繞最遠的那條路。",
        {"a": "最後一盞燈", "b": "不熄的窗"},
        {
            "chp_1": ("熄燈令？誰理它。跟緊點。", "流星有什麼好看的……好啦，陪妳看。"),
            "chp_2": ("手給我。路很黑，不是別的意思。", "再囉嗦，就把妳丟在這裡。……騙妳的。"),
            "chp_3": ("今晚之後，妳回家的路，我全包了。", "別走太快。……我想多走一會兒。"),
            "mission_open": ("嘖，還不夠。妳的心意就這點程度？",),
            "mission_clear": ("……哼，還算可以。",),
            "end": ("喂，明天也走這條路吧。",),
            "route_select": ("選我？眼光真差。……跟上來。", "我剛好順路，要不要一起？"),
            "route_select_modal": ("想清楚了？選了就別想甩掉我。",),
        },
        2,
    ),
    Route(
        11,
        "流星小夜曲",
        "他說，流星落下的那一刻，要為妳拉一首誰都沒聽過的曲子。可是譜上最後一小節，一直空著。",
        {"a": "只為妳的安可", "b": "星光下的二重奏"},
        {
            "chp_1": ("今晚的觀眾只有妳一個，真奢侈呢。", "要點歌嗎？流星雨限定的曲目喔。"),
            "chp_2": ("這一段旋律，是看著妳寫的。", "別笑……我是認真的，這次。"),
            "chp_3": ("最後一小節，想和妳一起寫完。", "謝幕之前，別放開我的手。"),
            "mission_open": ("哎呀，心意的音量還不夠大呢。",),
            "mission_clear": ("聽見了。這是我聽過最好聽的聲音。",),
            "end": ("安可只有一次，所以——再為我留下來吧。",),
            "route_select": ("今晚的獨奏會，第一排的位子留給妳。", "想聽我拉琴嗎？只為妳。"),
            "route_select_modal": ("呵呵，就知道妳會選我。",),
        },
        3,
    ),
)

# The music of each screen and state: cues of BUILDIN_BGM.
BGM = {
    "EventScenarioEventTopScene:Default": "1007",
    "EventScenarioEventMypageScene:Default": "1015",
    "EventScenarioEventChangePartnerScene:Default": "1004",
    "EventScenarioEventBonusListScene:Default": "1008",
    "EventScenarioEventParameterHistoryScene:Default": "1003",
    "EventScenarioEventStoryScene:StoryList": "1007",
    "EventScenarioEventStoryScene:Default": "1004",
    "EventScenarioEventMissionScene:Default": "1006",
    "EventScenarioEventHelpScene:Default": "1003",
    "EventScenarioEventEpilogShopScene:Default": "1012",
    "EventScenarioEventMinigameTopScene:Default": "1003",
    "EventScenarioEventMinigameFriendSelectScene:Default": "1003",
    "EventScenarioEventMinigameEffectScene:Default": "1006",
    "EventScenarioEventMinigameResultScene:Default": "1008",
    "EventScenarioEventMiniGameHistoryScene:Default": "1003",
    "EventScenarioEventBonusMinigameTopScene:Default": "1007",
    "EventScenarioEventBonusMinigameEffectScene:Default": "1004",
    "EventScenarioEventBonusMinigameResultScene:Default": "1004",
}

WORDING = {
    "ranking_notice": "依活動期間內獲得的心動值排名，並於活動結束後發送獎勵。",
    "ranking_tab_notice": "排名獎勵將於活動結束後三日內送至禮物箱。",
    "epilog_top_main_text": "流星散去之後，他們的故事還有一點點後續。",
    "epilog_notice": "後日談只在活動期間販售，活動結束後便無法購買。",
    "mypage_message": "在流星落下之前，把心願說給他聽。",
}


# The letter that each route's first ending brings: keeper, title and paragraphs.
LETTERS = {
    1: ("致第十一句的主人", (
        "今天說了十九句話。超出的九句，全是對妳說的。",
        "星圖上那處空白，我填上了妳的名字。天文學會大概會退稿，但我不打算改。",
        "下一場流星雨在三年後。到時候，望遠鏡前的椅子，仍然是兩張。",
    )),
    2: ("這不是情書", (
        "先說清楚，這不是情書。是夜巡報告。",
        "報告：第十七號路燈已修復。報告：某位修鐘師回家時走得太慢，需要繼續護送。",
        "報告完畢。……明晚兩點，老地方。",
    )),
    11: ("給唯一的聽眾", (
        "那首曲子我取好名字了，但只告訴妳一個人。",
        "每次拉到最後一小節，我都會想起流星落下時，妳忘了許願，只顧著看我。",
        "那樣的表情，請只給我看。作為交換，往後的每一首安可都是妳的。",
    )),
}


# The lesson's other clock-menders: only the second, whose own charm is high, holds a player of
# the sample to a draw.
LESSON = Lesson(
    rivals=(
        Rival("300000011", "追星的莉雅", 0, 860, "211", "501"),
        Rival("300000022", "夜航的凱特", 9600, 1540, "601", "1011"),
        Rival("300000033", "觀星台的小茉", 0, 240, "811"),
    ),
    gain_cards=("1211", "111"),
    gain_message="流星夜的加成卡片在牌組中！\n每堂修鐘課的心動值 +15",
    tonic=Tonic(
        "流星夜的星光特調",
        "裝著流星夜空的小瓶。回復 100 點體力。",
        "體力立刻全部回滿。流星夜限定的特調。",
        ("#4858b8", "#1c2460"),
        "#a8c0ff",
        "star",
    ),
)

LOVE_ITEMS = (
    LoveItem("letter", "心願信箋", "寫下心願寄往活動會場，心動值上升 20 點。", 20,
             "心動值立刻上升 20 點。活動期間限定。", gems=20, at_once=True),
    LoveItem("comet_tea", "彗星花茶", "彗星尾巴般的金色花茶，心動值上升 60 點。", 60,
             "心動值立刻上升 60 點。活動期間限定。", gems=50, at_once=True, most=3),
    LoveItem("meteor_ticket", "流星許願券", "對著流星許下的願望，心動值上升 10 點。", 10,
             "心動值上升 10 點。每天可購買五張。", gold=500, most=5, limit=5, constraint="daily"),
    LoveItem("star_bread", "星空麵包", "撒滿糖星的夜市麵包，心動值上升 30 點。", 30,
             "心動值上升 30 點。限購三個。", gold=1200, most=3, limit=3, constraint="total"),
)
