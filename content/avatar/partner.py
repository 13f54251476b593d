"""The keepers as avatars beside her: each keeper drawn as on his cards, taken apart into the
layers of the figure's 400 x 1000 canvas, his own defaults on every layer, and clothes that all
of them can wear.

Both hands rest in his pockets, so that nothing of an arm lies behind the body and the sleeves
can belong to the shirt or to the coat over it."""

import math
from dataclasses import replace

from content.art import accessories, clothes, face, hair, props
from content.art.arms import ARMS
from content.art.fabric import cloth
from content.art.figure import _tilted
from content.art.keepers import KEEPERS
from content.art.profiles import PROFILES
from content.art.svg import GOLD, GOLD_FLAT, GOLD_LINE, circle, define, ellipse, glow, group, line, path, place, radial, rect
from content.art.svg import shade
from content.art.svg import sparkle
from content.art.svg import tint

# Between his eyes on the canvas, and the size of the card figure on it.
EYE_X, EYE_Y, SCALE = 200, 150, 0.7
PARTNERS = tuple(KEEPERS)
NAMES = {code: PROFILES[code].name for code in PARTNERS}
# Each keeper's own clothes; the colours of the others are worn by all of them.
SHIRTS = (("#f4efe4", "#6a3a4a", "#2c2a3a", "象牙襯衫"), ("#dfe8f2", "#34506e", "#22283a", "晨霧襯衫"),
          ("#f2e2c8", "#7a5a2e", "#3c2e22", "奶茶襯衫"), ("#e6dcef", "#5a4478", "#2a2236", "紫丁香襯衫"))
COATS = (("#2d4a3a", "open", "森綠長大衣"), ("#6a2430", "tails", "酒紅燕尾服"),
         ("#3a3f5c", "short", "藏青短外套"), ("#8a6a44", "closed", "駝色大衣"))
SHOES = (("#3a2a22", "shoes", "深棕皮鞋"), ("#1e1e26", "boots", "黑色短靴"), ("#7a4a2a", "shoes", "焦糖皮鞋"),
         ("#5a5a66", "loafers", "灰色便鞋"))
PINS = (("#c89a4a", "safety", "金色別針"), ("#8fb0d8", "brooch", "月光胸針"), ("#c85060", "brooch", "紅寶石胸針"),
        ("#8ac0a0", "brooch", "翡翠胸針"))
PRIVATE = {1: "星夜禮服", 2: "夜巡外套", 3: "書庫長袍", 12: "王冠禮裝"}
# Hair that any keeper can wear: (style, colour, name).
HAIRS = (("short", "#3a2a22", "俐落短髮"), ("wavy", "#d8b070", "金色捲髮"),
         ("long", "#2a2a3a", "夜色長髮"), ("ponytail", "#b06040", "紅棕馬尾"))
# Whole looks borrowed from the keepers' cards, for everyone: (keeper, name).
SETS = ((5, "港口制服"), (6, "白塔禮裝"), (7, "郵差外套"), (9, "交易所燕尾服"))
WATCHES = (("#c89a4a", "金色懷錶"), ("#b8c0cc", "銀色懷錶"), ("#8a5a3a", "古銅懷錶"),
           ("#4a6a8a", "藍鋼懷錶"))
GLOWS = (("#ffd8e8", "櫻色光暈"), ("#d8ecff", "月色光暈"), ("#fff0b8", "金色光暈"),
         ("#d8ffe4", "新綠光暈"))


def _on_canvas(keeper, markup, tilted=False):
    drawn = _tilted(keeper, markup) if tilted else markup
    return place(drawn, EYE_X, EYE_Y, SCALE)


def _posed(keeper, **outfit):
    return replace(keeper, pose=("pocket", "pocket"), outfit=replace(keeper.outfit, **outfit))


def _sleeves(keeper):
    return clothes.both_sides(ARMS["pocket"](keeper, None)[1])


def _lean(markup, keeper=None):
    """The card figure's shoulders lean a little towards the head. Given the keeper, the clothes
    leave his face bare: on the card the head is drawn over the neck's top, here it lies behind."""
    leaning = group(markup, transform="translate(5 -24) scale(1.07 1.04)")
    if keeper is None:
        return leaning
    face_area = _tilted(keeper, path(face.OUTLINE, "#000"))
    return group(leaning, mask=define("mask", "", rect(-600, -400, 1200, 1800, "#fff") + face_area))


def body(keeper):
    mood = face.EXPRESSIONS["smile"]
    head = face.head(keeper) + face.mouth(keeper, mood) + face.brows(keeper, mood)
    head += "".join(face.MARKS[mark] for mark in keeper.face_marks)
    return {
        "body": _on_canvas(keeper, head, tilted=True),
        "m_eyes_open": _on_canvas(keeper, face.eyes(keeper, mood, False), tilted=True),
        "m_eyes_close": _on_canvas(keeper, face.eyes(keeper, mood, True), tilted=True),
    }


def hair_of(keeper):
    front = hair.over_shoulder(keeper) + hair.in_front(keeper)
    front += group(face.brows(keeper, face.EXPRESSIONS["smile"]), opacity=0.55)
    return {"hair_back": _on_canvas(keeper, hair.behind(keeper), True),
            "hair_front": _on_canvas(keeper, front, True)}


def shirt(keeper, colours=None):
    """Shirt, waistcoat and trousers, in shirt sleeves."""
    shirt_colour, vest, trousers = colours or (keeper.outfit.shirt, keeper.outfit.vest,
                                               keeper.outfit.trousers)
    dressed = _posed(keeper, coat=None, shirt=shirt_colour, vest=vest, trousers=trousers,
                     lapel=None, extras=())
    tops = _lean(clothes.torso(dressed) + _sleeves(dressed), keeper)
    return {"tops": _on_canvas(keeper, tops), "bottoms": ""}


def coat(keeper, colour=None, cut=None):
    dressed = _posed(keeper, coat=colour or keeper.outfit.coat or "#4a4a58",
                     cut=cut or keeper.outfit.cut)
    return {"outer": _on_canvas(keeper, _lean(clothes._coat(dressed.outfit) + _sleeves(dressed)))}


def costume(keeper):
    """His own look from the cards, whole: it takes the place of shirt and coat."""
    dressed = _posed(keeper)
    markup = clothes.torso(dressed) + accessories.layer(dressed.outfit, accessories.ON_TORSO)
    markup += _sleeves(dressed) + accessories.layer(dressed.outfit, accessories.OVER_ARMS)
    return {"onepiece": _on_canvas(keeper, _lean(markup, keeper)), "tops": "", "bottoms": "", "outer": ""}


def shoes(colour, style="shoes"):
    """Lace-up leather shoes, slip-on loafers with a strap over the vamp, or short boots that rise
    above the ankle under the trousers, on a thick sole with a heel."""
    def shoe(x):
        boots = style == "boots"
        sole = path(f"M{x - 44},962 Q{x - 46},982 {x - 20},984 H{x + 40} Q{x + 50},976 {x + 34},960Z",
                    shade(colour, 0.3))
        if boots:
            sole = path(f"M{x - 46},960 Q{x - 50},986 {x - 20},990 H{x + 42} Q{x + 54},980 {x + 36},958Z",
                        shade(colour, 0.45)) + rect(x - 30, 984, 60, 7, shade(colour, 0.55), corner=2)
            sole += line(f"M{x - 44},968 Q{x - 40},984 {x - 18},986 H{x + 40}", tint(colour, 0.3), 1.4, 0.6)
        top = 850 if boots else 930
        upper = cloth(f"M{x - 40},{top} H{x + 28} C{x + 42},944 {x + 44},962 {x + 34},966 "
                      f"H{x - 42} C{x - 46},952 {x - 44},{top + 10} {x - 40},{top}Z", colour,
                      lights=(f"M{x - 30},944 C{x - 10},938 {x + 10},938 {x + 24},946",))
        if boots:
            upper = cloth(f"M{x - 30},{top} H{x + 20} C{x + 22},900 {x + 26},928 {x + 34},940 "
                          f"C{x + 44},950 {x + 44},962 {x + 34},966 H{x - 42} C{x - 48},952 {x - 40},930 "
                          f"{x - 34},910 C{x - 32},890 {x - 30},870 {x - 30},{top}Z", colour,
                          lights=(f"M{x - 22},870 C{x - 20},900 {x - 22},930 {x - 28},950",))
            cuff = rect(x - 32, top - 4, 54, 12, shade(colour, 0.2), shade(colour, 0.45), 1.5, corner=3)
            laces = "".join(line(f"M{x - 14},{y} L{x + 6},{y + 8} M{x + 6},{y} L{x - 14},{y + 8}", "#d8c8a8", 1.6)
                            for y in range(866, 950, 14))
            eyelets = "".join(circle(x - 14, y, 1.8, GOLD) + circle(x + 6, y, 1.8, GOLD) for y in range(866, 958, 14))
            toe = line(f"M{x - 40},958 C{x - 20},946 {x + 14},946 {x + 36},956", shade(colour, 0.35), 1.6)
            return sole + upper + cuff + laces + eyelets + toe
        if style == "loafers":
            strap = path(f"M{x - 34},942 C{x - 14},936 {x + 10},936 {x + 28},944 L{x + 30},952 "
                         f"C{x + 10},946 {x - 14},946 {x - 36},952Z", shade(colour, 0.25), shade(colour, 0.45), 1.2)
            slot = rect(x - 10, 943, 16, 4, shade(colour, 0.55), corner=2)
            return sole + upper + strap + slot
        laces = "".join(line(f"M{x - 16},{y} L{x + 4},{y}", "#e8dcc4", 1.6) for y in (936, 942, 948))
        toe_cap = line(f"M{x - 40},956 C{x - 20},950 {x + 14},950 {x + 36},958", shade(colour, 0.35), 1.4)
        return sole + upper + laces + toe_cap

    return {"shoes": group(shoe(256), transform="translate(400 0) scale(-1 1)") + shoe(256)}


def _stick_pin(colour):
    """A lapel pin: a slender gold needle through the lapel, a pearl at its head and a fine chain
    swung from the head to the clutch at its point."""
    pearl = circle(0, 0, 7, radial(tint(colour, 0.8), colour, shade(colour, 0.3), centre=(0.35, 0.3)),
                   shade(colour, 0.45), 1.2)
    return (line("M2,4 L-30,58", GOLD_LINE, 3.6) + line("M2,4 L-30,58", GOLD_FLAT, 1.8)
            + line("M2,8 C4,40 -8,58 -28,60", GOLD_LINE, 2.2, dashes="0.1 3.2") + rect(-36, 54, 12, 9, GOLD, GOLD_LINE, 1, corner=3)
            + circle(0, 6, 4, GOLD, GOLD_LINE, 1) + pearl + circle(-2, -2, 2, "#fff", opacity=0.8))


def _safety_pin(colour):
    """A pin in the shape of a safety pin, slanted across the lapel: its coil at one end, its
    clasp at the other, and a little gear hung from the bar."""
    metal = GOLD if colour == "#c89a4a" else colour
    wires = "M-30,0 C-30,-7 28,-8 30,-4 M-30,0 C-30,5 20,6 26,2"
    return (line(wires, GOLD_LINE, 4.6) + line(wires, GOLD_FLAT, 2.4)
            + circle(-32, -1, 6, "none", GOLD_LINE, 3.5) + circle(-32, -1, 6, "none", GOLD_FLAT, 1.6)
            + path("M24,-9 L38,-7 Q42,-2 38,3 L24,5Z", metal, GOLD_LINE, 1.2)
            + line("M-4,4 L-4,16", GOLD_LINE, 1.2) + place(props.gear(10, GOLD, GOLD_LINE), -4, 24, 0.1)
            + line("M8,3 L10,12", GOLD_LINE, 1.2) + circle(10, 15, 3, tint(colour, 0.3), GOLD_LINE, 1))


def _brooch(colour):
    """A brooch: an oval stone in a gold setting ringed with seed pearls, a drop hung below."""
    stone = radial(tint(colour, 0.65), colour, shade(colour, 0.35), centre=(0.38, 0.32), radius=0.7)
    beads = "".join(circle(17 * math.sin(math.radians(a)), 21 * math.cos(math.radians(a)), 2.6, "#fffaf0", "#b8a890", 0.6)
                    for a in range(0, 360, 30))
    drop = path("M0,24 C5,30 6,38 0,40 C-6,38 -5,30 0,24Z", stone, shade(colour, 0.45), 1)
    return place(ellipse(0, 0, 20, 24, GOLD, GOLD_LINE, 1.5) + beads + drop + circle(0, 24, 2.6, GOLD, GOLD_LINE, 0.8)
            + ellipse(0, 0, 12, 15, stone, shade(colour, 0.5), 1.2) + ellipse(-4, -6, 4, 3, "#fff", opacity=0.7), scale=0.86)


PIN_SHAPES = {"stick": (_stick_pin, 250, 284, 0), "safety": (_safety_pin, 252, 300, -28),
              "brooch": (_brooch, 240, 296, 0)}


def pin(colour, shape):
    """A lapel pin, a safety-pin-like pin or a brooch, pinned to the left of his chest."""
    draw, x, y, angle = PIN_SHAPES[shape]
    return {"accessory": place(draw(colour), x, y, angle=angle)}


def watch(colour="#c89a4a", closed=False):
    """A pocket watch on its chain: open on its dial, or closed under a hunter's lid engraved with
    a gear."""
    metal = GOLD if colour == "#c89a4a" else colour
    case = circle(300, 660, 22, metal, shade(colour, 0.4), 2)
    chain = path("M300,638 Q290,610 276,596", "none", GOLD_FLAT, 2.5)
    if closed:
        lid = circle(300, 660, 15, "none", shade(colour, 0.35), 1.2) + place(props.gear(12, metal, GOLD_LINE), 300, 660, 0.1)
        hinge = rect(320, 654, 5, 12, metal, shade(colour, 0.4), 1, corner=2)
        return {"hand_item": chain + hinge + case + lid + ellipse(292, 652, 6, 3, "#fff", opacity=0.6)}
    case += circle(300, 660, 16, "#fff8ec")
    hands = path("M300,660 V648 M300,660 H310", "none", "#5a2e22", 2)
    return {"hand_item": chain + case + hands}


def shimmer(colour, strength=0.45):
    """A soft glow about him, brightest in a ring round his outline, and sparkles drifting in it."""
    dots = "".join(sparkle(x, y, r, colour) + glow(x, y, r * 2.2, colour, 0.5)
                   for x, y, r in ((70, 260, 14), (330, 200, 12), (60, 620, 11), (345, 520, 16),
                                   (40, 420, 9), (360, 760, 10), (90, 840, 12), (300, 80, 9)))
    halo = radial((0, colour, 0), (0.6, colour, 0), (0.8, colour, strength), (1, colour, 0))
    return {"effect": ellipse(200, 460, 250, 540, halo) + glow(200, 440, 300, colour, strength / 3, 1.5) + dots}


def borrowed_hair(style, colour):
    """A hairstyle of the cards drawn straight, so that it sits on any keeper's head."""
    model = replace(KEEPERS[PARTNERS[0]], hairstyle=style, hair=colour, tilt=0)
    return hair_of(model)


def items():
    """(code, name, category, chara_cd, is default, rarity, layers) for every partner item."""
    rows = []
    for code in PARTNERS:
        keeper = KEEPERS[code]
        name = NAMES[code]
        rows += [
            (f"pav_01_{code:03}", name, "pav_01", str(code), True, 1, body(keeper)),
            (f"pav_03_{code:03}", f"{name}的髮型", "pav_03", str(code), True, 1, hair_of(keeper)),
            (f"pav_04_{code:03}", f"{name}的襯衫", "pav_04", str(code), True, 1, shirt(keeper)),
            (f"pav_05_{code:03}", f"{name}的外套", "pav_05", str(code), True, 1, coat(keeper)),
        ]
        if code in PRIVATE:
            rows.append((f"pav_09_{code:03}", PRIVATE[code], "pav_09", str(code), False, 5,
                         costume(keeper)))
    rows += [("pav_06_000", "皮革短靴", "pav_06", "", True, 1, shoes("#4a3226", "boots")),
             ("pav_07_000", "小小領針", "pav_07", "", True, 1, pin("#e8d8a0", "stick")),
             ("pav_08_000", "懷錶", "pav_08", "", True, 1, watch(closed=True)),
             ("pav_10_000", "淡淡光暈", "pav_10", "", True, 1, shimmer("#fff4d0", 0.25))]
    # Everyone's clothes, drawn on the first keeper and worn by all.
    model = KEEPERS[PARTNERS[0]]
    for index, (shirt_colour, vest, trousers, name) in enumerate(SHIRTS):
        rows.append((f"pav_04_1{index:02}", name, "pav_04", "", False, index % 4 + 1,
                     shirt(model, (shirt_colour, vest, trousers))))
    for index, (colour, cut, name) in enumerate(COATS):
        rows.append((f"pav_05_1{index:02}", name, "pav_05", "", False, index % 4 + 2,
                     coat(model, colour, cut)))
    for index, (colour, style, name) in enumerate(SHOES):
        rows.append((f"pav_06_1{index:02}", name, "pav_06", "", False, index % 3 + 1, shoes(colour, style)))
    for index, (colour, shape, name) in enumerate(PINS):
        rows.append((f"pav_07_1{index:02}", name, "pav_07", "", False, index % 3 + 2, pin(colour, shape)))
    for index, (style, colour, name) in enumerate(HAIRS):
        rows.append((f"pav_03_1{index:02}", name, "pav_03", "", False, index % 3 + 2,
                     borrowed_hair(style, colour)))
    for index, (keeper, name) in enumerate(SETS):
        rows.append((f"pav_02_1{index:02}", name, "pav_02", "", False, index % 2 + 4,
                     costume(KEEPERS[keeper])))
    for index, (colour, name) in enumerate(WATCHES):
        rows.append((f"pav_08_1{index:02}", name, "pav_08", "", False, index % 3 + 1, watch(colour)))
    for index, (colour, name) in enumerate(GLOWS):
        rows.append((f"pav_10_1{index:02}", name, "pav_10", "", False, index % 3 + 2,
                     shimmer(colour)))
    return rows
