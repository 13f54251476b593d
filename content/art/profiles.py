"""Who the keepers are, as the character master tells it."""

from dataclasses import dataclass

VOICE_SHEET = "VOICE_COMMON"


@dataclass(frozen=True)
class Profile:
    name: str
    hour: str
    calling: str
    description: str
    when_chosen: str


# fmt: off
PROFILES = {
    1: Profile("伊凡德", "一", "寡言的天文學家", "他記得每顆星的位置，卻不知該把目光從妳身上移往何處。",
               "今晚的星空很清澈。妳願意留下來嗎？"),
    2: Profile("洛恩", "二", "毒舌的守夜人", "嘴上從不饒人，妳回家的那條路卻總是亮著燈。",
               "選我？眼光真差……跟緊點，別走丟了。"),
    3: Profile("緹歐", "三", "愛睏的夢境圖書館員", "他保管全城的夢，唯獨有妳的那一本從不外借。",
               "呼啊……是妳啊。那我就再醒著一會兒吧。"),
    4: Profile("巴斯汀", "四", "暖心的麵包師", "天亮前的第一爐麵包，他總是悄悄為妳留著。",
               "來得正好，剛出爐呢。小心燙喔！"),
    5: Profile("柯林", "五", "豪爽的領港人", "再大的風浪都不怕，只怕港邊沒有妳等候的身影。",
               "上船吧！想去哪裡，我都帶妳去。"),
    6: Profile("奧瑞爾", "六", "真摯的晨鐘騎士", "他以鐘聲喚醒黎明，以一生守護許下的誓言。",
               "以晨鐘起誓，我必守護妳到最後。"),
    7: Profile("菲力", "七", "開朗的郵差", "送遍了全城的心意，只有自己那封信遲遲寄不出去。",
               "有妳的限時信！寄件人嘛……就是我！"),
    8: Profile("哈洛", "八", "一絲不苟的醫師", "凡事講求精準的他，診斷不出自己亂了拍的心跳。",
               "既然選了我，就不准再熬夜。這是醫囑。"),
    9: Profile("英格蘭姆", "九", "精明的交易所主人", "萬物在他眼中都有價碼，直到遇見無法估價的妳。",
               "明智的投資。我不會讓妳後悔的。"),
    10: Profile("嘉斯柏", "十", "溫柔的園丁", "他懂得等待花開，也願意用同樣的耐心等妳。",
                "這朵花今早剛開，我想第一個給妳看。"),
    11: Profile("雷米", "十一", "愛捉弄人的小提琴家", "玩笑話說了千百句，真心全藏在最後一首曲子裡。",
                "哎呀，被我迷住了？下一曲只為妳演奏。"),
    12: Profile("索倫", "十二", "首席守時人", "守著正午與午夜的他，懷錶卻停在與妳相遇的那一刻。",
                "我等妳很久了。讓我們的時間開始轉動吧。"),
}
# fmt: on


def chosen_cue(code):
    return f"{code}_chosen"


def greeting_cues(code):
    return [f"{code}_greeting_{number}" for number in (1, 2)]


def outline_ticket(code):
    """The story that introduces him on the partner screen."""
    return f"{code}_outline_1"


def master_row(keeper):
    profile = PROFILES[keeper.code]
    voice = lambda cue: {"sheet": VOICE_SHEET, "voice_cd": cue}
    return {
        "chara_cd": str(keeper.code),
        "chara_name": profile.name,
        "chara_fullname": f"{profile.name} {keeper.name}",
        "description": profile.description,
        "attribute": f"{profile.hour}時的守時人・{profile.calling}",
        "ad_token": "",
        "selectable_flg": 1,
        "story_start": 0,
        "select": {
            "voice_list": [voice(cue) for cue in greeting_cues(keeper.code)],
            "selected_voice": {**voice(chosen_cue(keeper.code)), "text": profile.when_chosen},
            "peeping": {"ticket_cd": outline_ticket(keeper.code)},
        },
    }
