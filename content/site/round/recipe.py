"""A teaser page for each of the publisher's other titles that the debug menu lists."""

from pathlib import Path
from xml.etree import ElementTree

MENU = Path(__file__).parents[3] / "assets/core/debug/Prefabs/Debug/DebugMode.xml"

PAGE = """<!DOCTYPE html>
<html lang="zh-Hant">
<head>
<meta charset="utf-8">
<title>{name}</title>
<link rel="stylesheet" href="../../../common/site.css">
</head>
<body>
<h1>{name}</h1>
<p>《{name}》是鐘塔工房正在編寫的另一個故事。最新消息將在此頁公開，敬請期待。</p>
</body>
</html>
"""


def recipe(build):
    for title in ElementTree.parse(MENU).iterfind(".//Field[@name='listItemData']/Item"):
        page = PAGE.format(name=title.get("contentName"))
        build.site.file(f"round/appgl/{title.get('contentCode')}/index.html", page)
