"""The pages of the download screen: the keepers round a dial, and then each with a few words."""

from content.art import ornaments, props, svg
from content.art.backgrounds import scenery
from content.art.figure import figure, portrait
from content.art.keepers import KEEPERS
from content.art.profiles import PROFILES

PAGE = (680, 1062)
GOLD, CREAM, NIGHT = "#e9c778", "#fff6e6", "#1c0c22"


def background():
    veil = svg.linear((0, NIGHT, 0.35), (0.6, NIGHT, 0.55), (1, NIGHT, 0.95))
    view = svg.defocus(scenery("tower_night"), 5)
    return svg.document(750, 1334, view + svg.rect(0, 0, 750, 1334, veil))


def medallion(keeper):
    rim = "M-150,0 a150,150 0 1 0 300,0 a150,150 0 1 0 -300,0Z"
    head = ornaments.backdrop(keeper.colour) + figure(keeper.code, "smile")
    return svg.cut_out(rim, svg.place(head, 0, 8, 0.86)) + svg.circle(0, 0, 150, "none", GOLD, 9)


def everyone():
    ring = "".join(
        svg.place(medallion(keeper), *svg.polar(266, 30 * code), 0.43)
        for code, keeper in KEEPERS.items()
    )
    dial = svg.glow(0, 0, 335, "#ffd890", 0.45) + svg.circle(0, 0, 266, "none", GOLD, 3)
    dial += svg.place(props.dial(hour=12), scale=1.55)
    words = (
        svg.text(340, 850, "十二位守時人", 56, GOLD, spacing=10)
        + svg.line("M150,886 H310 M370,886 H530", GOLD, 2)
        + svg.sparkle(340, 886, 14, GOLD)
        + svg.text(340, 944, "各自守護著子午港的一個小時", 28, CREAM, spacing=4)
        + svg.text(340, 1004, "左右滑動，認識他們吧", 24, GOLD, spacing=4)
    )
    return svg.document(*PAGE, svg.place(dial + ring, 340, 390) + words)


def introduction(keeper):
    profile = PROFILES[keeper.code]
    return svg.document(
        720,
        220,
        svg.text(360, 46, f"{profile.hour}時的守時人・{profile.calling}", 24, "#ffe9b0", spacing=3)
        + svg.text(360, 114, f"{profile.name}　{keeper.name}", 50, CREAM, spacing=3)
        + svg.line("M110,140 H338 M382,140 H610", GOLD, 1.5)
        + svg.sparkle(360, 140, 10, GOLD)
        + svg.text(360, 186, profile.description, 25, CREAM),
    )


def recipe(build):
    pages = build.package("NotPackageTextureDownload")
    pages.picture("bg.jpg", background())
    pages.picture("loading_character_all.png", everyone())
    for code, keeper in KEEPERS.items():
        halo = svg.glow(0, 180, 380, svg.tint(keeper.colour, 0.4), 0.7)
        pages.picture(
            f"loading_character_{code:02}.png", portrait(code, *PAGE, "full", "smile", backdrop=halo)
        )
        pages.picture(f"ZEL_loading_character_introduce_{code:02}.png", introduction(keeper))
        build.require("cue", f"BUILDIN_VOICE/{code}009")
