"""Icons, 96 units square. They are outlined, so that they read on parchment and on velvet."""

from .paint import (
    CREAM, GOLD, GOLD_DEEP, GOLD_LIGHT, WINE, circle, diamond, gear, group, mirrored, path, rect,
    ring, sparkle, star, svg, ticks,
)

OUTLINE = "#54260f"
HEART = "M48 84C20 64 9 50 9 34C9 12 38 7 48 29C58 7 87 12 87 34C87 50 76 64 48 84Z"
SPEAKER = "M16 38H28L46 22V74L28 58H16Z"

# Simple signs, as (filled shape, stroked lines). Each makes a gold icon and a white glyph.
SIGNS = {
    "check": ("", "M20 50L40 70L77 27"),
    "close": ("", "M26 26L70 70M70 26L26 70"),
    "plus": ("", "M48 20V76M20 48H76"),
    "minus": ("", "M20 48H76"),
    "back": ("", "M58 20L30 48L58 76"),
    "next": ("", "M38 20L66 48L38 76"),
    "up": ("", "M20 60L48 32L76 60"),
    "down": ("", "M20 36L48 64L76 36"),
    "menu": ("", "M20 26H76M20 48H76M20 70H76"),
    "play": ("M32 20L76 48L32 76Z", ""),
    "pause": ("M27 22H39V74H27ZM57 22H69V74H57Z", ""),
    "stop": ("M26 26H70V70H26Z", ""),
    "skip": ("M13 27L41 48L13 69ZM44 27L72 48L44 69Z", "M80 28V68"),
    "fast": ("M18 27L47 48L18 69ZM51 27L80 48L51 69Z", ""),
    "auto": ("M41 36L60 48L41 60ZM68 32L85 30L82 13Z", "M75 25A35 35 0 1 0 83 51"),
    "reload": ("M60 38L82 36L78 14Z", "M70 28A30 30 0 1 0 77 56"),
    "log": (ring(19, 26, 3) + ring(19, 48, 3) + ring(19, 70, 3), "M37 26H79M37 48H79M37 70H65"),
    "sound": (SPEAKER, "M59 37Q67 48 59 59M71 25Q89 48 71 71"),
    "mute": (SPEAKER, "M62 38L82 58M82 38L62 58"),
    "voice": ("M39 22A9 9 0 0 1 57 22V44A9 9 0 0 1 39 44Z", "M24 44A24 24 0 0 0 72 44M48 69V82M35 83H61"),
    "music": (ring(27, 70, 9) + ring(65, 63, 9), "M35 69V24L73 16V62M35 36L73 28"),
    "search": ("", ring(42, 42, 23) + "M60 60L79 79"),
    "sort": ("", "M32 76V21M18 34L32 20L46 34M64 20V75M50 62L64 76L78 62"),
    "filter": ("M18 21H78L55 50V77L41 69V50Z", ""),
    "download": ("", "M48 16V58M30 42L48 60L66 42M19 66V79H77V66"),
    "share": (ring(25, 48, 8) + ring(69, 24, 8) + ring(69, 72, 8), "M69 24L25 48L69 72"),
    "edit": ("M18 78L22 60L58 24L72 38L36 74ZM66 16L70 12L84 26L80 30Z", ""),
    "trash": ("M27 39H69L65 80H31Z", "M20 26H76M41 17H55"),
    "eye": (ring(48, 48, 8), "M11 48Q48 4 85 48Q48 92 11 48Z"),
    "copy": ("M37 36H77V80H37Z", "M21 62V18H59"),
    "expand": ("", "M20 38V20H38M58 20H76V38M76 58V76H58M38 76H20V58"),
}


def sign(shape, lines, colour, grow=0):
    return (path(shape, colour, colour, 5 + grow) if shape else "") + (
        path(lines, "none", colour, 9 + grow) if lines else "")


def gold_sign(shape, lines):
    # In user space, since a level line has no height for a gradient to span.
    metal = (
        '<linearGradient id="metal" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="14" y2="84">'
        '<stop stop-color="#fff6d6"/><stop offset=".5" stop-color="#f3d488"/>'
        '<stop offset="1" stop-color="#d6a247"/></linearGradient>'
    )
    return metal + sign(shape, lines, OUTLINE, grow=4.5) + sign(shape, lines, "url(#metal)")


def shape(d, fill):
    return path(d, fill, OUTLINE, 2.4)


def box(x, y, width, height, radius, fill):
    return rect(x, y, width, height, radius, fill, OUTLINE, 2.4)


def disc(x, y, radius, fill):
    return circle(x, y, radius, fill, OUTLINE, 2.4)


def line(d, colour=OUTLINE, width=2.2):
    return path(d, stroke=colour, line=width)


def wire(d, width=4):
    return line(d, OUTLINE, width + 4) + line(d, "#ecc878", width)


def shine(d):
    return path(d, stroke="#fff", line=3, opacity=0.7)


def glint(x, y, radius):
    return path(sparkle(x, y, radius), "#fffbe8", GOLD_DEEP, 0.8)


def small_heart(x, y, scale, fill="rose"):
    return group(f"translate({x} {y}) scale({scale}) translate(-48 -48)",
                 path(HEART, fill, OUTLINE, 1.8 / scale))


def bust(fill):
    return shape("M20 84C20 62 34 56 48 56C62 56 76 62 76 84Z", fill) + disc(48, 35, 17, "cream")


def medallion(fill, *mark):
    return disc(48, 48, 40, "gold") + disc(48, 48, 32, fill) + "".join(mark)


def ticket(fill):
    outline = "M8 26H88V40A8 8 0 0 0 88 56V70H8V56A8 8 0 0 0 8 40Z"
    return group(
        "rotate(-16 48 48)", path(outline, fill, OUTLINE, 5), path(outline, stroke=GOLD, line=2),
        rect(20, 31, 56, 34, 1, stroke=GOLD_LIGHT, line=1),
        mirrored(96, path("M48 40Q56 35 65 38.5V57Q56 53.5 48 59Z", CREAM, GOLD_DEEP, 1.2),
                 path(diamond(25.5, 48, 2.6), GOLD_LIGHT)))


def jewel(fill):
    return (
        shape("M27 17H69L89 39L48 86L7 39Z", fill)
        + path("M27 17L33 39L48 17L63 39L69 17Z", "#fff", opacity=0.35)
        + path("M33 39H63L48 86Z", "#fff", opacity=0.25)
        + path("M63 39H89L48 86Z", "#200a40", opacity=0.2)
        + path("M9 39H87M27 18L33 39L48 18L63 39L69 18M33 39L48 84L63 39", stroke="#fff", line=1.3, opacity=0.75)
        + glint(76, 17, 12)
    )


def padlock(shackle):
    return (wire(shackle, 6) + box(20, 42, 56, 44, 9, "gold")
            + path("M48 53A6.5 6.5 0 0 1 51.5 65L53 76H43L44.5 65A6.5 6.5 0 0 1 48 53Z", OUTLINE))


ICONS = {
    "home": [
        box(14, 56, 68, 31, 1, "cream"), mirrored(96, shape("M7 58L17 44H34V58Z", "wine")),
        box(32, 30, 32, 57, 1, "cream"), shape("M26 32Q42 22 48 5Q54 22 70 32Z", "wine"),
        disc(48, 46, 10.5, "gold"), line("M48 40V46L52 49"),
        shape("M40 87V72A8 8 0 0 1 56 72V87Z", "wine"), mirrored(96, rect(20, 66, 7, 12, 3, GOLD_DEEP)),
    ],
    "story": [
        shape("M5 28H91V79H56Q48 85 40 79H5Z", "wine"),
        mirrored(96, shape("M48 26C38 16 22 17 11 20V71C24 68 38 68 48 77Z", "cream"),
                 line("M19 32Q31 29 41 35M19 43Q31 40 41 46M19 54Q31 51 41 57", GOLD)),
        shape("M62 19L74 18V50L68 44L62 51Z", "rose"),
    ],
    "shop": [
        box(16, 40, 64, 45, 2, "cream"), box(24, 56, 22, 17, 2, "sky"), box(54, 56, 18, 29, 2, "wine"),
        shape("M18 14H78L89 40A10.25 10 0 0 1 68.5 40A10.25 10 0 0 1 48 40A10.25 10 0 0 1 27.5 40"
              "A10.25 10 0 0 1 7 40Z", "wine"),
        path("M33 15.5H48V40A10.25 9 0 0 1 27.5 40ZM63 15.5H77L87.5 40A9.5 9 0 0 1 68.5 40Z", CREAM),
        box(15, 9, 66, 7, 3, "gold"),
    ],
    "lottery": [
        shape("M30 68H66L74 87H22Z", "gold"), disc(48, 41, 32, "violet"),
        path(sparkle(50, 43, 18), "#fff"), path(sparkle(65, 29, 6) + sparkle(33, 55, 5), "#fff"),
        shine("M25 37Q27 21 42 17"), box(27, 68, 42, 8, 4, "gold"), glint(83, 15, 10),
    ],
    "avatar": [
        shape("M38 42C24 52 14 68 9 82Q28 92 48 88Q68 92 87 82C82 68 72 52 58 42Z", "wine"),
        shape("M48 46C40 58 35 72 33 88Q48 90 63 88C61 72 56 58 48 46Z", "cream"),
        mirrored(96, shape("M35 11Q21 12 22 26Q30 29 36 23Z", "cream")),
        shape("M34 10Q48 26 62 10L63 26L57 43H39L33 26Z", "wine"), box(36, 39, 24, 7, 3, "gold"),
        mirrored(96, line("M14 78Q22 82 31 82", GOLD_LIGHT)),
    ],
    "minigame": [
        group("rotate(14 64 40)", box(44, 12, 42, 42, 9, "wine"),
              *(circle(x, y, 4, GOLD_LIGHT) for x, y in ((55, 23), (75, 23), (75, 43)))),
        group("rotate(-12 36 60)", box(11, 36, 48, 48, 10, "cream"), small_heart(35, 61, 0.24),
              *(circle(x, y, 3.8, WINE) for x in (21, 49) for y in (46, 74))),
    ],
    "present": [
        box(16, 44, 64, 42, 3, "wine"), box(11, 31, 74, 16, 3, "wine"), box(41, 31, 14, 55, 1, "gold"),
        mirrored(96, shape("M48 30C40 6 18 8 22 22C24 30 38 31 48 30Z", "gold")), disc(48, 28, 6, "gold"),
    ],
    "friend": [
        group("translate(26 4) scale(.82)", bust("navy")), group("translate(-8 12) scale(.88)", bust("wine")),
        small_heart(77, 73, 0.34),
    ],
    "collection": [
        group("rotate(-20 48 88)", box(26, 18, 42, 60, 5, "navy")),
        group("rotate(20 48 88)", box(28, 18, 42, 60, 5, "wine")),
        box(26, 14, 44, 66, 5, "cream"), rect(31, 19, 34, 56, 3, stroke=GOLD, line=1.6), small_heart(48, 47, 0.34),
    ],
    "mission": [
        box(18, 14, 60, 74, 6, "wood"), box(24, 22, 48, 60, 2, "cream"), box(35, 8, 26, 15, 5, "gold"),
        line("M30 37L34 41L41 32M30 53L34 57L41 48", "#bf0f26", 3.4),
        line("M47 38H65M47 54H65M47 70H65", GOLD_DEEP, 3), circle(35, 70, 4, stroke=GOLD_DEEP, line=2),
    ],
    "itembox": [
        box(11, 46, 74, 37, 3, "wood"), shape("M11 47V38Q11 17 32 17H64Q85 17 85 38V47Z", "wine"),
        mirrored(96, shape("M21 83V36Q21 22 27 17.5H36Q30 23 30 36V83Z", "gold")),
        box(9, 43, 78, 8, 2, "gold"), box(40, 39, 16, 22, 5, "gold"), line("M48 47V54", OUTLINE, 4),
    ],
    "profile": [
        medallion("wine"),
        path("M27 72C30 60 40 57 48 57C56 57 66 60 69 72Q48 88 27 72Z", "cream", OUTLINE, 2),
        disc(48, 40, 13, "cream"),
    ],
    "settings": [shape(gear(48, 48, 42, 32, 9), "gold"), disc(48, 48, 20, "wine"), disc(48, 48, 8, "gold")],
    "news": [
        disc(48, 79, 9, "wine"), disc(48, 13, 6, "gold"),
        shape("M48 15C28 15 25 32 24 48C23 62 16 66 13 75H83C80 66 73 62 72 48C71 32 68 15 48 15Z", "gold"),
        line("M22 63H74", GOLD_DEEP), shine("M33 46Q33 28 42 24"),
    ],
    "help": [medallion("wine", line("M37 39C37 24 60 24 60 38C60 47 48 46 48 56", GOLD_LIGHT, 7),
                       circle(48, 68, 4.4, GOLD_LIGHT))],
    "info": [medallion("navy", line("M48 45V68", GOLD_LIGHT, 8), circle(48, 30, 5, GOLD_LIGHT))],
    "warning": [shape("M43 13Q48 6 53 13L88 76Q91 84 82 84H14Q5 84 8 76Z", "honey"),
                line("M48 34V57", WINE, 8), circle(48, 71, 4.8, WINE)],
    "event": [
        mirrored(96, shape("M34 52L20 86L33 82L40 92L50 58Z", "wine")),
        shape(star(48, 39, 35, 29, 14), "gold"), disc(48, 39, 22, "wine"), path(star(48, 40, 16, 7), "gold"),
    ],
    "ranking": [
        shape("M16 72L9 28L31 47L48 18L65 47L87 28L80 72Z", "gold"), box(15, 70, 66, 12, 4, "gold"),
        disc(48, 16, 5, "cream"), mirrored(96, disc(10, 27, 5, "cream")), shape(diamond(48, 55, 7, 10), "rose"),
    ],
    "gem": [jewel("violet")],
    "gold": [medallion("honey", path(star(48, 48, 24, 9, 8), "gold", GOLD_DEEP, 1.8)), glint(77, 18, 11)],
    "point": [medallion("green", path(sparkle(48, 48, 26), "gold", OUTLINE, 1.4))],
    "ticket": [ticket("wine")],
    "ticket_blue": [ticket("navy")],
    "key": [group(
        "rotate(42 48 48)", shape("M44 36H52V68H66V76H59V81H66V90H44Z", "gold"),
        shape(gear(48, 20, 21, 17, 10), "gold"), disc(48, 20, 9, "rose"), box(39, 42, 18, 6, 3, "gold"))],
    "heart": [shape(HEART, "rose"), shine("M19 35Q19 22 31 22")],
    "heart_empty": [path(HEART, "#efe2c8", "#b79a68", 2.4)],
    "stamina": [shape("M57 6L19 54H43L36 90L78 38H53Z", "honey"), shine("M46 27L31 47")],
    "letter": [
        box(8, 22, 80, 54, 5, "cream"), line("M10 73L38 48M86 73L58 48", GOLD),
        shape("M9 24Q10 22 13 22H83Q86 22 87 24L48 57Z", "paper"),
        shape(star(48, 54, 13, 11, 10), "wine"), path(sparkle(48, 54, 7), GOLD_LIGHT),
    ],
    "lock": [padlock("M32 44V30A16 16 0 0 1 64 30V44")],
    "unlock": [padlock("M32 44V25A16 16 0 0 1 63 20")],
    "star": [shape(star(48, 51, 43, 20), "honey"), shine("M44 28L40 39L27 41")],
    "star_empty": [path(star(48, 51, 43, 20), "#efe2c8", "#b79a68", 2.4)],
    "clock": [
        wire(ring(48, 12, 6), 2.5), disc(48, 54, 36, "gold"), disc(48, 54, 28, "cream"),
        line(ticks(48, 54, 21, 25, 12), GOLD_DEEP, 2), line("M48 36V54L60 61", WINE, 3.6), circle(48, 54, 3.6, WINE),
    ],
    "hourglass": [
        shape("M28 16C28 38 43 40 43 48C43 56 28 58 28 80H68C68 58 53 56 53 48C53 40 68 38 68 16Z", "#eef8fb"),
        path("M34 30H62Q58 38 48 45Q38 38 34 30ZM31 78Q36 66 48 61Q60 66 65 78Z", "rose"),
        line("M48 45V62", "#ee5f85", 1.8), box(19, 8, 58, 9, 4, "gold"), box(19, 79, 58, 9, 4, "gold"),
    ],
    "calendar": [
        box(13, 18, 70, 67, 7, "cream"), shape("M13 38V25Q13 18 20 18H76Q83 18 83 25V38Z", "wine"),
        mirrored(96, box(27, 9, 8, 18, 4, "gold")), small_heart(48, 62, 0.4),
    ],
    "card": [box(21, 8, 54, 80, 6, "gold"), box(27, 14, 42, 68, 3, "wine"),
             path(star(48, 48, 19, 6, 8), "gold"), path(diamond(48, 22, 3) + diamond(48, 74, 3), GOLD_LIGHT)],
    "picture": [
        box(7, 17, 82, 62, 4, "gold"), box(15, 25, 66, 46, 1, "sky"), circle(65, 37, 6, "#fffbe8"),
        path("M16 70V62L35 41L51 60L61 51L80 66V70Z", "green"),
    ],
    "movie": [box(9, 19, 78, 58, 7, "wine"), path("M40 35L62 48L40 61Z", "gold", OUTLINE, 1.6),
              mirrored(96, *(rect(14, y, 8, 8, 2, GOLD_LIGHT) for y in (25, 38, 51, 64)))],
    "camera": [shape("M32 29L37 17H59L64 29Z", "gold"), box(9, 27, 78, 53, 9, "wine"),
               disc(48, 53, 20, "gold"), disc(48, 53, 13, "sky"), circle(76, 38, 3.5, GOLD_LIGHT)],
    "chat": [shape("M24 16H72Q88 16 88 32V52Q88 68 72 68H46L25 85L28 68H24Q8 68 8 52V32Q8 16 24 16Z", "cream"),
             *(circle(x, 42, 5, WINE) for x in (30, 48, 66))],
    "bookmark": [shape("M25 9H71V88L48 69L25 88Z", "wine"), path(star(48, 38, 15, 6.5), "gold")],
    "rose": [
        line("M48 56V90", OUTLINE, 7), line("M48 56V90", "#55a868", 3),
        mirrored(96, shape("M47 80C34 82 22 74 19 63C33 61 44 68 47 80Z", "green")),
        shape("M30 16Q48 0 66 16L62 42H34Z", "red"), line("M40 19Q48 11 56 18Q52 27 44 22", OUTLINE, 1.8),
        shape("M74 20Q78 60 48 62Q34 60 34 48Q48 24 74 20Z", "red"),
        shape("M22 20Q18 60 48 62Q56 61 60 56Q50 26 22 20Z", "red"),
    ],
    "cake": [
        shape("M11 48L62 26L85 48V80H11Z", "honey"), rect(12.2, 60, 71.6, 8, 0, "#f58aa5"),
        shape("M11 48L62 26Q80 32 85 48V53Q79 60 73 53Q66 60 60 53Q54 60 48 53Q42 60 36 53Q30 60 24 53Q17 60 11 53Z", "paper"),
        shape("M56 14Q69 22 66 34Q56 42 46 34Q43 22 56 14Z", "red"),
    ],
    "wardrobe": [
        mirrored(96, box(22, 80, 9, 9, 2, "wood")), box(18, 16, 60, 67, 3, "wood"),
        shape("M14 19V13H34Q48 2 62 13H82V19Z", "gold"), line("M48 20V82"),
        mirrored(96, rect(24, 26, 18, 49, 5, stroke=GOLD_LIGHT, line=1.6), circle(44, 52, 2.6, GOLD_LIGHT)),
    ],
    "new": [
        shape(star(48, 48, 45, 37, 14), "red"), circle(48, 48, 33, stroke=GOLD_LIGHT, line=1.2),
        line("M23 57V39L34 57V39M50 39H41V57H50M41 48H49M55 39L59.5 57L64.5 42L69.5 57L74 39", "#fff", 3.8),
    ],
}


def icon(name):
    return svg(96, 96, *ICONS[name])


def pictures():
    for name in ICONS:
        yield f"Icon/{name}", icon(name)
    for name, (filled, lines) in SIGNS.items():
        yield f"Icon/{name}", svg(96, 96, gold_sign(filled, lines), scale=1.5)
        yield f"Glyph/{name}", svg(96, 96, sign(filled, lines, "#fff"), scale=1)
