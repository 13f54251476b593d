"""The keeper who stands in the expression preview."""

from content.art.stage import add_figure


def recipe(build):
    add_figure(build.assets, 12, "Data/Prefab/1_keeper_12_stand", prefix="Data/Prefab/keeper_12_")
