"""The opening movie, and the short flourish of the movie demonstration."""

from content.art import illustrations
from content.art.backgrounds import background
from content.art.profiles import PROFILES
from tools.content.builder.raster import to_png
from tools.content.movies import film

WIDTH, HEIGHT = 750, 1334
# Of the title music, so that the cuts fall on its beats.
BAR = 1.875


def _overlay(markup):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">{markup}</svg>'


def _caption(lead, line, size=44):
    """Two lines on a dark band, above the place of the skip button."""
    return _overlay(f"""
      <linearGradient id="band" x2="0" y2="1">
        <stop stop-color="#1c0a18" stop-opacity="0"/>
        <stop offset="0.45" stop-color="#1c0a18" stop-opacity="0.72"/>
        <stop offset="1" stop-color="#1c0a18" stop-opacity="0.85"/>
      </linearGradient>
      <rect y="800" width="{WIDTH}" height="534" fill="url(#band)"/>
      <path d="M215 1032H360M390 1032H535M375 1026l6 6l-6 6l-6-6z" stroke="#e2c078" fill="#e2c078"/>
      <g font-family="Noto Serif CJK TC, serif" font-weight="bold" text-anchor="middle">
        <text x="375" y="1008" font-size="28" letter-spacing="4" fill="#f2d898">{lead}</text>
        <text x="375" y="{1052 + size}" font-size="{size}" letter-spacing="4" fill="#fff8ec">{line}</text>
      </g>""")


def _logo():
    return _overlay(f'<g transform="translate(35 60)">{illustrations.logo()}</g>')


def recipe(build):
    def shot(picture, caption, bars, zoom, focus=(0.5, 0.3)):
        picture, caption = (
            build.cached(to_png, svg.encode(), WIDTH, HEIGHT) for svg in (picture, caption)
        )
        return dict(picture=picture, caption=caption, seconds=bars * BAR, zoom=zoom, focus=focus)

    shots = [
        shot(background("harbour_dusk"), _caption("子午港", "鐘聲與海潮相遇的城市"), 2, (1.18, 1)),
        shot(background("tower_night"), _caption("某一夜", "大鐘停在午夜之前"), 2, (1, 1.25)),
    ]
    for code, keeper in PROFILES.items():
        card = illustrations.picture(illustrations.card_scene(code))
        caption = _caption(f"{keeper.hour}時・{keeper.calling}", keeper.name, size=64)
        shots.append(shot(card, caption, 2 / 3, (1, 1.1) if code % 2 else (1.1, 1)))
    meeting = illustrations.picture(illustrations.STILLS["still_12_1"])
    shots.append(shot(meeting, _caption("致修鐘師", "請讓我的時間再次轉動"), 2, (1, 1.15)))
    shots.append(shot(illustrations.key_visual(), _logo(), 2.5, (1.12, 1), focus=(0.5, 0.5)))
    build.assets.file("Movie/opening.usm", build.cached(film, shots, "title"))

    dawn = shot(background("tower_dawn"), _caption("LEVEL UP", "等級提升"), 1.5, (1, 1.3))
    build.assets.file("Movie/LEVELUP_add_320.usm", build.cached(film, [dawn], "festival"))
