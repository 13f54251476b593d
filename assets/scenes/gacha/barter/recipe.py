"""The stamp's picture, built into the game."""

from content.presents import art


def recipe(build):
    build.assets.picture("Textures/barter_stamp.png", art.icon(art.stamp(), 96))
