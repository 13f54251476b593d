"""Draws the theme's sprites. docs/theme.md lists them."""

from . import controls, icons, surfaces


def recipe(build):
    for module in (surfaces, controls, icons):
        for name, picture in module.pictures():
            build.assets.picture(f"Theme/{name}.png", picture, shown_width=surfaces.SHOWN.get(name))
