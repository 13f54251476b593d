"""Finds the source files and recipes, and enters each into the build."""

import importlib
import json
import os
import re
import traceback
from pathlib import Path

from . import BuildError

BUNDLE_SUFFIX = ".bundle"
PARTITION_FOLDER = re.compile(r"@(\d+)")


def files_under(folder):
    """Every file but the hidden ones, in a fixed order."""
    found = []
    for parent, folders, names in os.walk(folder):
        folders[:] = [name for name in folders if name[0] != "." and name != "__pycache__"]
        found += [os.path.join(parent, name) for name in names if name[0] != "."]
    return sorted(found)


def gather(build, root):
    for file in map(Path, files_under(root / "assets") + files_under(root / "content")):
        steps = file.relative_to(root).parts
        build.current_source = "/".join(steps)
        try:
            _add_source(build, file, steps)
        except (BuildError, json.JSONDecodeError, UnicodeError) as error:
            raise BuildError(f"{build.current_source}: {error}") from None
        except Exception:
            details = traceback.format_exc(limit=-4)
            raise BuildError(f"{build.current_source}: {details}") from None


def _add_source(build, file, steps):
    if file.name == "recipe.py":
        importlib.import_module(".".join(steps).removesuffix(".py")).recipe(build)
    elif file.suffix in (".py", ".md"):
        return
    elif steps[0] == "assets":
        _add_asset(build, file, steps[1:])
    else:
        _add_content(build, file, steps[1], steps[2:])


def _add_asset(build, file, steps):
    if file.name == "strings.tsv":
        build.strings.add_file(file.read_text("utf-8"), build.current_source)
        return
    start = next((index for index, step in enumerate(steps[:-1]) if step[0].isupper()), None)
    if start is not None:
        _add_file(build.assets, file, steps[start:])


def _add_content(build, file, area, steps):
    """Files outside these areas are the recipes' own inputs."""
    if area == "masters" and file.suffix == ".json":
        build.master("/".join(steps).removesuffix(".json"), json.loads(file.read_bytes()))
    elif area == "site":
        _add_file(build.site, file, steps)
    elif area == "data":
        _add_file(build.data, file, steps)
    elif area == "packages" and len(steps) > 1:
        partition = PARTITION_FOLDER.fullmatch(steps[1])
        folder = build.package(steps[0], int(partition[1]) if partition else 1)
        _add_file(folder, file, steps[2:] if partition else steps[1:])


def _add_file(folder, file, steps):
    path = "/".join(steps)
    bundle, separator, inside = path.partition(BUNDLE_SUFFIX + "/")
    if separator:
        folder, path = folder.bundle(bundle), inside
    if file.suffix == ".svg":
        stem = path.removesuffix(".svg")
        folder.picture(stem if stem.endswith(".jpg") else stem + ".png", file.read_text("utf-8"))
        return
    if file.suffix == ".json":
        json.loads(file.read_bytes())  # A syntax error is better found now than in the game.
    folder.file(path, file)
