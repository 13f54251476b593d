"""The player's avatar: the heroine's body, her defaults and her wardrobe, each item with its
atlas, its thumbnail and its row of "avatar/mst"; the room's background; the keepers' remarks."""

from pathlib import Path

from content.art import ornaments
from content.art.backgrounds import background, scenery
from content.art.figure import portrait
from content.art.keepers import KEEPERS
from content.art.svg import BURGUNDY, GOLD_FLAT, defocus, document, linear, place, rect, text, tint
from tools.content.audio.sheets import add_voice_lines
from tools.content.builder.avatar_atlas import add_item_atlas

from . import closet, heroine, partner, room, wardrobe

STRINGS = Path(__file__).resolve().parents[2] / "assets/scenes/avatar/strings.tsv"
TEXTURES = "PackageTextureAvatar"
BUNDLES = "NotPackagePrefabAvatarRoom3"
ITEMS_PER_CATEGORY = 6
# The last two of each category move.
ANIMATED_FROM = 4

CATEGORY_KEYS = {
    "mav_01": "ROOM_AVATAR_CATEGORY_NAME_MY_AVATAR",
    "mav_02": "MY_AVATAR_CATEGORY_NAME_SET",
    "mav_03": "MY_AVATAR_CATEGORY_NAME_MAKE",
    "mav_04": "MY_AVATAR_CATEGORY_NAME_HAIR",
    "mav_05": "MY_AVATAR_CATEGORY_NAME_ONEPIECE",
    "mav_06": "MY_AVATAR_CATEGORY_NAME_TOPS",
    "mav_07": "MY_AVATAR_CATEGORY_NAME_BOTTOMS",
    "mav_08": "MY_AVATAR_CATEGORY_NAME_OUTER",
    "mav_09": "MY_AVATAR_CATEGORY_NAME_FOOT",
    "mav_10": "MY_AVATAR_CATEGORY_NAME_ACCESSORY",
    "mav_11": "MY_AVATAR_CATEGORY_NAME_ITEM",
    "mav_12": "MY_AVATAR_CATEGORY_NAME_EFFECT",
    "rav_01": "ROOM_AVATAR_CATEGORY_NAME_BG",
    "rav_02": "ROOM_AVATAR_CATEGORY_NAME_WALL",
    "rav_03": "ROOM_AVATAR_CATEGORY_NAME_FLOOR",
    "rav_04": "ROOM_AVATAR_CATEGORY_NAME_CEILING",
    "rav_05": "ROOM_AVATAR_CATEGORY_NAME_ORNAMENT",
    "rav_06": "ROOM_AVATAR_CATEGORY_NAME_MINICHARA",
    "rav_07": "ROOM_AVATAR_CATEGORY_NAME_EFFECT",
    "pav_01": "ROOM_AVATAR_CATEGORY_NAME_PARTNER_AVATAR",
    "pav_02": "PARTNER_AVATAR_CATEGORY_NAME_SET",
    "pav_03": "PARTNER_AVATAR_CATEGORY_NAME_HAIR",
    "pav_04": "PARTNER_AVATAR_CATEGORY_NAME_CLOTHES",
    "pav_05": "PARTNER_AVATAR_CATEGORY_NAME_OUTER",
    "pav_06": "PARTNER_AVATAR_CATEGORY_NAME_FOOT",
    "pav_07": "PARTNER_AVATAR_CATEGORY_NAME_ACCESSORY",
    "pav_08": "PARTNER_AVATAR_CATEGORY_NAME_ITEM",
    "pav_09": "PARTNER_AVATAR_CATEGORY_NAME_PRIVATE",
    "pav_10": "PARTNER_AVATAR_CATEGORY_NAME_EFFECT",
}
NOUNS = {
    "mav_02": ("外出套裝", "旅行套裝", "茶會套裝"),
    "mav_03": ("腮紅", "唇彩", "花頰"),
    "mav_04": ("長髮", "短髮", "披肩髮"),
    "mav_05": ("連身裙", "蓬裙洋裝", "禮服"),
    "mav_06": ("襯衫", "長袖上衣", "方領上衣"),
    "mav_07": ("長裙", "褶裙", "及踝裙"),
    "mav_08": ("斗篷", "長大衣", "披肩"),
    "mav_09": ("淺口鞋", "扣帶鞋", "高跟鞋"),
    "mav_10": ("髮飾", "項鍊", "耳環"),
    "mav_11": ("懷錶", "陽傘", "手帳"),
    "mav_12": ("微光", "星屑", "亮粉"),
}
# Where each category's thumbnail looks: the middle's height and the side, on the figure's canvas.
THUMBNAIL_VIEWS = {
    "mav_01": (500, 1000), "mav_02": (580, 800), "mav_04": (220, 440),
    "mav_05": (585, 700), "mav_06": (370, 300), "mav_07": (690, 540),
    "mav_09": (955, 134),
    "pav_01": (190, 360), "pav_02": (560, 760), "pav_03": (170, 330), "pav_04": (560, 760), "pav_05": (560, 800),
    "pav_06": (925, 250), "pav_07": (300, 150), "pav_08": (640, 170), "pav_09": (540, 900),
    "pav_10": (440, 720),
}
# Small pieces, and outers from a capelet to a long coat, are looked at each shape on its own: the
# middle's x, the middle and the side, as above. Each view leaves its lowest fifth clear for the
# rarity's stars.
PIECE_VIEWS = {
    "mav_03": ((198, 174, 200),) * 3,
    "mav_10": ((262, 100, 76), (200, 262, 100), (264, 180, 50), (262, 104, 76)),
    "mav_11": ((122, 540, 76), (122, 505, 210), (122, 545, 80), (122, 577, 160)),
    "mav_12": ((300, 200, 240), (96, 212, 240), (300, 330, 220)),
    "mav_08": ((200, 330, 250), (200, 450, 460), (200, 310, 200), (200, 330, 250)),
}
# Items looked at apart from the rest of their category, as PIECE_VIEWS: the petticoat at its lace.
ITEM_VIEWS = {"mav_05_000": (200, 870, 220)}
# The defaults: one for each layer that the body leaves bare.
DEFAULTS = {
    "mav_03": ("mav_03_000", "淡淡腮紅", "#f2b8b0", 0),
    "mav_04": ("mav_04_000", "栗色長髮", heroine.HAIR, 0),
    "mav_05": ("mav_05_000", "蕾絲襯裙", "#fffaf0", 0),
    "mav_06": ("mav_06_000", "修鐘師的襯衫", "#f6efe2", 0),
    "mav_07": ("mav_07_000", "修鐘師的長裙", "#6a4a3a", 0),
    "mav_08": ("mav_08_000", "工作披肩", "#b99a74", 2),
    "mav_09": ("mav_09_000", "皮革便鞋", "#7a5036", 0),
    "mav_10": ("mav_10_000", "黃銅髮夾", "#c89a4a", 0),
    "mav_11": ("mav_11_000", "修鐘師的懷錶", "#c89a4a", 0),
    "mav_12": ("mav_12_000", "一點微光", "#fff0c0", 0),
}
# The petticoat lies under the long skirt's hem and nowhere else.
PETTICOAT = {"onepiece": wardrobe.petticoat(876, 92)}
# Her own slip-ons and hair slides are shapes that nothing on sale takes.
OWN_SHAPES = {"mav_09": wardrobe.slip_ons, "mav_10": wardrobe.hair_slides}
VOICE_LINES = {
    109: "換上新衣服的妳，我想第一個看到。",
    128: "新衣服？穿上給我看看吧，我很期待。",
    122: "這身打扮很適合妳，修鐘師小姐。",
    123: "嗯……今天的妳，比鐘聲還讓人心動。",
    124: "換上這身衣服的我，妳還滿意嗎？",
    125: "是妳替我挑的，那我就一直穿著吧。",
    126: "房間變得好溫暖，像是妳的手藝。",
    127: "在這裡待上一整天也不會膩呢。",
}


def default_layers(category):
    _, _, colour, cut = DEFAULTS[category]
    if category == "mav_05":
        return PETTICOAT
    if category in OWN_SHAPES:
        return OWN_SHAPES[category](colour)
    return wardrobe.DRAWERS[category](colour, cut)


def _category_names():
    names = {}
    for row in STRINGS.read_text(encoding="utf-8").splitlines():
        key, _, words = row.partition("\t")
        names[key] = words
    return {code: names[key] for code, key in CATEGORY_KEYS.items()}


def _canvas(markup):
    return document(heroine.WIDTH, heroine.HEIGHT, markup)


def _thumbnail(category, layers, rarity, cut=0, view=None):
    if view:
        centre, middle, size = view
    elif category in PIECE_VIEWS:
        centre, middle, size = PIECE_VIEWS[category][wardrobe.kind(cut)]
    else:
        middle, size = THUMBNAIL_VIEWS[category]
        centre = {"pav_07": 238, "pav_08": 300}.get(category, 200)  # Pinned or held.
    scale = size / 160
    box = (centre - size / 2, middle - size / 2, size, size)
    backdrop = place(ornaments.backdrop("#f4e6cc"), centre, middle - size * 0.2, scale * 0.5)
    # Light shows on the dark, as the room's effects do; make-up on her face.
    if category in ("mav_12", "pav_10"):
        backdrop = rect(*box, linear("#6a4060", "#2e1a2c"))
    if category == "mav_03":
        hair = wardrobe.hair(heroine.HAIR, 0)
        backdrop += hair["hair_back"] + heroine.body() + heroine.eyes_open() + hair["hair_front"]
    border = rect(box[0] + 3 * scale, box[1] + 3 * scale, size - 6 * scale, size - 6 * scale, None,
                  GOLD_FLAT, 3 * scale, corner=14 * scale)
    stars = text(centre, box[1] + size - 10 * scale, "★" * rarity, 15 * scale, GOLD_FLAT, scale)
    return document(160, 160, backdrop + "".join(layers.values()) + border + stars, box)


def _bundle(build, code, layer, colour):
    """The moving piece of an item: a sparkle that rises over its layer."""
    template = (
        f'<Object><Object name="{layer}" size="260 360">'
        f'<ParticleSystem sprite="Theme/sparkle" material="Additive" color="{colour}" fill="0" '
        'loop="true" rate="5" prewarm="2" lifetime="1.2 2" speed="20 50" direction="70 110" '
        'particleSize="10 22" sizeOverLife="0: 0 | 0.4: 1 | 1: 0"/></Object></Object>'
    )
    build.package(BUNDLES).bundle(code).file(f"{code}.xml", template)


def _row(code, name, category, names, rarity, *, default=False, animated=False, gold=0, gems=0,
         chara_cd="", owner="修鐘師"):
    return {
        "avatar_item_cd": code,
        "item_cd": code,
        "item_name": name,
        "rarity": rarity,
        "charm_value": rarity * 20 + (0 if default else 10),
        "description": f"{name}，是{owner}的{names[category]}。",
        "get_situation": "一開始就有" if default else "衣櫃裡的收藏",
        "avatar_type": category[:3],
        "item_category_name": names[category],
        "item_category_cd": category,
        "chara_cd": chara_cd,
        "init_equip_flg": 1 if default else 0,
        "animation_flg": 1 if animated else 0,
        "notcount_flg": 0,
        "gold_price": gold,
        "point_price": gems,
        # Whatever has a price is on sale in the avatar shops, from a week before the sample's day.
        "shop_item_cd": f"shop_{code}" if gold or gems else "",
        "shop_description": f"{names[category]}，今季新到。" if gold or gems else "",
        "show_flg": 1,
        "shop_start": "${today-7d}" if gold or gems else 0,
        "shop_end": 0,
    }


def _add_item(build, row, layers, cut=0, shown=None):
    """Files an item's atlas, its thumbnail and its row. The thumbnail draws `shown`, in order, if
    given: the layers with what else makes them recognisable."""
    textures = build.package(TEXTURES)
    code = row["avatar_item_cd"]
    add_item_atlas(textures, code, {name: _canvas(markup) for name, markup in layers.items()},
                   heroine.WIDTH, heroine.HEIGHT)
    thumbnail = _thumbnail(row["item_category_cd"], shown or layers, row["rarity"], cut, ITEM_VIEWS.get(code))
    textures.picture(f"thumbnail/{code}.png", thumbnail)
    build.master("avatar/mst", [row])


def _room_thumbnail(markup, size, dark=False):
    reach = max(size) * 0.56
    backdrop = rect(-reach, -reach, 2 * reach, 2 * reach, "#4a2a40" if dark else "#f4e6cc")
    border = rect(-reach + 4, -reach + 4, 2 * reach - 8, 2 * reach - 8, None, GOLD_FLAT, reach / 40,
                  corner=reach / 10)
    return document(160, 160, backdrop + markup + border, (-reach, -reach, 2 * reach, 2 * reach))


def _room_bundle(build, code, size, still, sprite):
    """A thing that moves: its picture, and particles drifting over it."""
    bundle = build.package(BUNDLES).bundle(code)
    bundle.picture("still.png", still)
    if not sprite.startswith("Theme/"):
        bundle.picture(f"{sprite}.png", document(48, 48, room.PETAL, (-20, -20, 40, 40)))
    material = ' material="Additive" color="#fff4d0"' if sprite.startswith("Theme/") else ""
    template = (
        f'<Object size="{size[0]} {size[1]}"><Image sprite="still" fill="0" raycastTarget="false"/>'
        f'<ParticleSystem sprite="{sprite}"{material} fill="0" loop="true" rate="4" prewarm="4" '
        'lifetime="2.5 4" speed="14 40" direction="240 300" angle="0 360" spin="-60 60" sway="20" '
        'particleSize="14 30" sizeOverLife="0: 0 | 0.2: 1 | 0.8: 1 | 1: 0"/></Object>'
    )
    bundle.file(f"{code}.xml", template)


def _room(build, names):
    """The backgrounds and the things of the room; the first background is every player's own."""
    textures = build.package(TEXTURES)
    codes = []
    for index, (code, place_name, name) in enumerate(room.BACKGROUNDS):
        picture = defocus(scenery(place_name), 1.2) + rect(0, 0, 750, 1334, "#fff4e0", opacity=0.12)
        textures.picture(f"material/{code}.png", document(750, 1334, picture))
        textures.picture(f"thumbnail/{code}.png", background(place_name, 160, 160, (0, 300, 750, 750)))
        row = _row(code, name, "rav_01", names, 1 + index % 4, default=index == 0,
                   **({} if index == 0 else {"gold": 800 * (index % 3 + 1)}))
        build.master("avatar/mst", [row])
        codes.append(code)
    for index, (code, name, size, draw, sprite) in enumerate(room.THINGS):
        width, height = size
        markup = draw()
        still = document(width, height, markup, (-width / 2, -height / 2, width, height))
        textures.picture(f"material/{code}.png", still)
        textures.picture(f"thumbnail/{code}.png", _room_thumbnail(markup, size, code.startswith("rav_07")))
        if sprite:
            _room_bundle(build, code, size, still, sprite)
        prices = {"gems": 40 * (index % 4 + 1)} if index % 3 == 0 else {"gold": 250 * (index % 4 + 1)}
        row = _row(code, name, code[:6], names, index % 5 + 1, animated=bool(sprite), **prices)
        build.master("avatar/mst", [row])
        codes.append(code)
    return codes


def recipe(build):
    names = _category_names()
    starter = []
    body = {
        "body": heroine.body(),
        "m_eyes_open": heroine.eyes_open(),
        "m_eyes_close": heroine.eyes_closed(),
    }
    _add_item(build, _row("mav_01_001", "修鐘師", "mav_01", names, 1, default=True), body)
    starter.append("mav_01_001")
    for category, (code, name, colour, cut) in DEFAULTS.items():
        layers = default_layers(category)
        _add_item(build, _row(code, name, category, names, 1, default=True), layers, cut)
        starter.append(code)
    for category, nouns in NOUNS.items():
        for index in range(ITEMS_PER_CATEGORY):
            code = f"{category}_{index + 1:03}"
            colour = wardrobe.COLOURS[index]
            cut = index % 3 + 3 * (index // 3 % 2)
            animated = index >= ANIMATED_FROM
            name = wardrobe.COLOUR_NAMES[index] + nouns[index % len(nouns)]
            rarity = index % 5 + 1
            prices = {"gems": 50 * rarity} if index % 2 else {"gold": 300 * rarity}
            row = _row(code, name, category, names, rarity, animated=animated, **prices)
            layers = wardrobe.DRAWERS[category](colour, cut)
            _add_item(build, row, layers, cut)
            if animated:
                _bundle(build, code, next(name for name, markup in layers.items() if markup), colour)
            starter.append(code)
    starter += _room(build, names)
    for code, name, category, chara_cd, default, rarity, layers in partner.items():
        owner = partner.NAMES[int(chara_cd)] if chara_cd else "他"
        prices = {} if default else ({"gems": 60 * rarity} if rarity % 2 else {"gold": 400 * rarity})
        row = _row(code, name, category, names, rarity, default=default, chara_cd=chara_cd,
                   owner=owner, **prices)
        shown = None
        if category == "pav_01":
            # He is known by his face under his own hair.
            hair = partner.hair_of(KEEPERS[int(chara_cd)])
            shown = {"hair_back": hair["hair_back"], **layers, "hair_front": hair["hair_front"]}
        _add_item(build, row, layers, shown=shown)
        starter.append(code)
    build.data.json("avatar_starter.json", starter)

    for code, keeper in KEEPERS.items():
        # His face on the list of keepers who can stand beside her.
        backdrop = rect(-200, -200, 400, 450, tint(keeper.colour, 0.45))
        face = portrait(code, 200, 200, "head", "smile", backdrop=backdrop)
        build.package("PackageTextureChara").picture(f"{code}/thumbnail/avatar.png", face)
    lines = {}
    for keeper in KEEPERS:
        for cue, words in VOICE_LINES.items():
            lines[str(keeper * 1000 + cue)] = (keeper, words)
    add_voice_lines(build, "VOICE_AVATAR", lines)
    _tutorial(build)
    closet.recipe(build)


def _tutorial(build):
    pages = build.package("NotPackageTextureTutorial")
    for number, words in ((1, "換上喜歡的衣服"), (2, "讓房間更像妳")):
        hair = wardrobe.hair(heroine.HAIR, 3 * (number - 1))
        dress = wardrobe.onepiece(wardrobe.COLOURS[number], number)["onepiece"]
        look = hair["hair_back"] + heroine.body() + heroine.eyes_open() + dress + hair["hair_front"]
        workshop = defocus(place(scenery("workshop"), -8, -260, 0.8), 3)
        plate = rect(300, 140, 250, 60, BURGUNDY, GOLD_FLAT, 2.5, corner=14)
        plate += text(425, 180, words, 24, "#fff8e8", 1)
        page = workshop + place(look, 80, -10, 0.36) + plate
        pages.picture(f"avatar_top_{number}.jpg", document(1168, 680, page, (0, 0, 584, 340)))
    things = {thing[0]: thing[3] for thing in room.THINGS}
    for number, (words, placed) in enumerate((
            ("拖曳擺放喜歡的東西", (("rav_02_006", 150, 120, 0.5, 0), ("rav_03_003", 430, 250, 0.5, 0),
                                  ("rav_05_002", 240, 260, 0.5, 0))),
            ("旋轉、翻轉、前後都能調", (("rav_04_001", 300, 60, 0.5, 0), ("rav_03_005", 110, 240, 0.5, 0),
                                     ("rav_06_002", 470, 250, 0.55, -15)))), 1):
        page = defocus(place(scenery("library"), -8, -300, 0.8), 3)
        for code, x, y, scale, angle in placed:
            page += place(things[code](), x, y, scale, angle)
        plate = rect(300, 24, 260, 60, BURGUNDY, GOLD_FLAT, 2.5, corner=14)
        plate += text(430, 64, words, 22, "#fff8e8", 1)
        pages.picture(f"avatar_room_{number}.jpg", document(1168, 680, page + plate, (0, 0, 584, 340)))
