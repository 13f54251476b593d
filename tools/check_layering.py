"""Fails when a source file includes from a layer above its own (docs/architecture.md)."""

import functools
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = [
    ["platform"],
    ["foundation"],
    ["ui", "net", "resources", "sound"],
    ["core"],
    ["story"],
    ["scenes"],
    ["events"],
    ["app"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
FEATURES = {"core", "story", "scenes", "events"}
# The core and the events' shared kit know no kind of event: each kind registers its actions,
# components and kit beside its own code.
KINDLESS = ("core/", "events/common/")
# The folders of src/events/ in one order: each includes only from itself and those it stands on.
EVENTS = {
    "common": set(),
    "vote": {"common"},
    "collect": {"common", "vote"},
    "elect": {"common", "vote", "collect"},
    "scenario": {"common", "vote"},
    "notices": {"common", "vote", "collect", "elect", "scenario"},
}
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def includes(path):
    return INCLUDE.findall(path.read_text()) if path.exists() else []


@functools.cache
def is_pure(header):
    """Whether this is a foundation header that needs nothing of the engine."""
    return header.startswith("foundation/") and all(map(is_pure, includes(ROOT / "src" / header)))


def is_allowed(folder, suffix, header):
    target = header.split("/")[0]
    if is_pure(header) or target == folder:
        return True
    if folder == "server" or target == "server":
        return folder == "app"
    if suffix == ".cpp" and {folder, target} <= FEATURES:
        return True
    return target in RANK and RANK[target] <= RANK[folder]


def reaches_a_kind(source, header):
    """Whether `source`, relative to src/, includes a kind of event that it may not know."""
    in_events = header.startswith("events/") and not header.startswith("events/common/")
    return in_events and source.startswith(KINDLESS)


def event_folder(path):
    """The folder of src/events/ that `path`, relative to src/, lies in, if any."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "events" else None


def reaches_against_the_order(source, header):
    """Whether `source` includes from a folder of src/events/ that its own does not stand on."""
    folder, target = event_folder(source), event_folder(header)
    return folder in EVENTS and target not in (None, folder, *EVENTS[folder])


def faults():
    for folder in [*RANK, "server"]:
        base = ROOT / folder if folder == "server" else ROOT / "src" / folder
        for path in sorted(base.rglob("*.[hc]*")):
            source = path.relative_to(base.parent).as_posix()
            for header in includes(path):
                if not is_allowed(folder, path.suffix, header):
                    yield f"{path.relative_to(ROOT)} may not include {header}"
                elif reaches_a_kind(source, header):
                    yield f"{path.relative_to(ROOT)} may not include {header}, of one kind of event"
                elif reaches_against_the_order(source, header):
                    yield (
                        f"{path.relative_to(ROOT)} may not include {header}, "
                        "of a folder of the events that its own does not stand on"
                    )
    for path in (ROOT / "src").iterdir():
        if path.name not in RANK:
            yield f"src/{path.name} belongs to no layer"
    events = ROOT / "src" / "events"
    for path in events.iterdir() if events.is_dir() else []:
        if path.is_dir() and path.name not in EVENTS:
            yield f"src/events/{path.name} stands nowhere in the order of the events"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
