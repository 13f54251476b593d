"""The backdrop of the name entry."""

from content.art.backgrounds import background


def recipe(build):
    build.assets.picture("Textures/name_entry_background.jpg", background("tower_dawn"))
