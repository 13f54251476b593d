"""The operator's announcements and private notices."""

import json
from urllib.parse import quote

SIGNATURE = '<p class="sign">子午鐘塔營運團隊</p>'


def button(label, action, **params):
    """A link that runs one of the game's named actions."""
    message = quote(json.dumps({"name": action, "params": params, "visible": 1}))
    return f'<a class="button" href="app:{message}">{label}</a>'


def picture(name):
    return f'<img src="../pictures/{name}.jpg" alt="">'


def page_button(label, title, path):
    """Opens a page of the site, wherever that is served."""
    url = f"location.href.replace(/news.index.*/, '{path}')"
    call = f"runAction('webview', {{title: '{title}', url: {url}}})"
    return f'<a class="button" href="javascript:{call}">{label}</a>'


# Newest first: the age in days, the category, the title and the article.
NEWS = [
    (
        0,
        "imp",
        "歡迎來到子午港！",
        picture("tower") + "<p>停擺已久的子午鐘塔，終於等到了新的修鐘師。"
        "十二位守時人正在各自的鐘點，等著與妳相遇。</p>"
        "<h2>第一次來到這裡？</h2><p>故事券、寶石與守時人的種種，都寫在手冊裡了。</p>"
        + page_button("翻開修鐘師手冊", "遊戲說明", "help/index.html"),
    ),
    (
        1,
        "eve",
        "期間限定活動舉辦中",
        picture("ballroom") + "<p>鐘塔的大廳點起了燈。換上禮服，和他度過只屬於今夜的時光吧。</p>"
        "<h2>參加方式</h2><p>點選畫面下方的「活動」，即可查看所有舉辦中的活動與期間。</p>"
        + button("前往活動", "event_top"),
    ),
    (
        2,
        "inf",
        "索倫篇故事現已公開",
        "<p>守護正午與午夜的第一位守時人，為什麼從不讓人碰他的懷錶？</p>"
        "<p>妳的每一個回答，都會改變他指針的方向。</p>"
        + button("選擇守時人", "change_partner"),
    ),
    (
        4,
        "eve",
        "每日登入，領取鐘塔的贈禮",
        picture("harbour") + "<p>每天第一次回到子午港時，都能在登入卡上蓋一個章，並領取當天的禮物。</p>"
        '<p class="note">即使中斷幾天，已經蓋上的章也不會消失。</p>',
    ),
    (
        6,
        "imp",
        "請勿買賣帳號或道具",
        "<p>以現金買賣帳號或道具，<strong>將導致帳號遭到停權</strong>，也可能讓妳蒙受損失。</p>"
        + page_button("查看詳細說明", "公告", "rmt_notice/index.html"),
    ),
    (
        9,
        "inf",
        "戴上耳機，聽聽子午港",
        "<p>音樂、音效與語音的音量可以分別調整。夜深時，不妨只留下他的聲音。</p>"
        + button("前往設定", "any", name="ConfigHelpScene"),
    ),
]

PRIVATE_NOTICES = [
    (
        3,
        "PN-0001",
        "修鐘師聘任通知",
        "<p>經十二位守時人一致同意，茲聘請妳擔任子午鐘塔的修鐘師。</p>"
        "<p>工房位於鐘塔三樓，鑰匙已交由郵差菲力轉交。樓梯有些陡，請小心腳步。</p>",
    ),
    (
        1,
        "PN-0002",
        "請保管好妳的遊戲資料",
        "<p>遊戲資料與目前的裝置相連結。更換裝置之前，請先完成「資料引繼」的設定。</p>"
        + button("前往設定", "any", name="ConfigHelpScene"),
    ),
]


def article(age, title, body):
    return {"title": title, "body": body + SIGNATURE, "started_at": f"${{today-{age}d}}"}


def recipe(build):
    posts = []
    for index, (age, category, title, body) in enumerate(NEWS):
        number = len(NEWS) - index
        post = {"id": str(number), "code": f"news_{number}", "category": category}
        posts.append(post | article(age, title, body) | {"ended_at": "${today+365d}"})
    build.data.json("news.json", posts)
    build.data.json(
        "private_news.json",
        [
            {"private_news_cd": code} | article(age, title, body)
            for age, code, title, body in PRIVATE_NOTICES
        ],
    )
