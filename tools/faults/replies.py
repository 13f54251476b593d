"""Spoils each reply of the main road in turn. The player must get on, and reach the title."""

import random
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import PurePath

from harness import (
    FIRST_RUN,
    JOURNEYS,
    READ_A_TICKET,
    Request,
    list_requests,
    make_parser,
    play,
    read_journey,
    run_cases,
)

# Several parts of one scene may send the same action, each with its own handling.
MOST_TURNS = 3
TO_THE_TITLE = [
    "server always fail * 500",
    "carry-on until scene TitleScene",
    "server clear",
    "carry-on until tappable StartButton",
]


@dataclass(frozen=True)
class Fault:
    name: str
    control: str
    # It spoils one action's data, and not the whole exchange.
    is_in_data: bool = False
    suits_files: bool = False
    # Something of it may stay behind, so the player must also be able to read on.
    may_linger: bool = True


FAULTS = [
    Fault("dropped", "drop {}", suits_files=True),
    Fault("500", "fail {} 500", suits_files=True, may_linger=False),
    Fault("no JSON", "garble {}", suits_files=True, may_linger=False),
    Fault("unhandled code", "fail {} 0987", may_linger=False),
    Fault("empty", "empty {}", is_in_data=True),
    Fault("mistyped", "mistype {}", is_in_data=True),
    Fault("scrambled", "scramble {}", is_in_data=True),
]


@dataclass(frozen=True)
class Place:
    road: tuple
    request: Request
    # So many requests of the same action go before it on the road.
    spared: int


def is_file(action):
    return action.startswith("/")


def kind_of(action):
    """Archives, or files of one folder and type, are fetched by the same code: one stands for all."""
    if not is_file(action):
        return action
    path = PurePath(action)
    return ".zip" if path.suffix == ".zip" else (path.parts[:3], path.suffix)


def list_roads(is_long):
    legs = sorted((JOURNEYS / "main_road").glob("*.journey"))
    roads = [(f"include main_road/{leg.name}",) for leg in legs]
    # Last, as it is the slowest way to any place.
    return [*roads, tuple(read_journey(FIRST_RUN))] if is_long else roads


def find_places(options):
    roads = list_roads(options.long)
    with ThreadPoolExecutor(options.jobs) as pool:
        lists = pool.map(partial(list_requests, options.build), roads)
    places = {}
    for road, requests in zip(roads, lists):
        sent, sent_in_scene = Counter(), Counter()
        for request in requests:
            key = request.scene, kind_of(request.action)
            turn = 0 if is_file(request.action) else min(sent_in_scene[key], MOST_TURNS - 1)
            places.setdefault((key, turn), Place(road, request, sent[request.action]))
            sent[request.action] += 1
            sent_in_scene[key] += 1
    # Batches that are sent together arrive in any order.
    return [places[key] for key in sorted(places, key=str)]


def check(build, place, fault):
    action = place.request.action
    sabotage = f"sabotage {place.spared} {fault.control.format(action)}"
    read_on = [READ_A_TICKET] if fault.may_linger or is_file(action) else []
    recovery = ["interrupted", "wait seconds 2", *read_on, *TO_THE_TITLE]
    play(build, ["allow-errors", sabotage, *place.road, *recovery])


def list_cases(build, places, fault):
    batches = set()
    for place in places:
        request = place.request
        if is_file(request.action) and not fault.suits_files:
            continue
        # A fault of the exchange strikes all the actions of a batch at once.
        if not fault.is_in_data and (place.road, request.batch) in batches:
            continue
        batches.add((place.road, request.batch))
        name = f"{request.scene} {request.action} #{place.spared + 1} {fault.name}"
        yield name, partial(check, build, place, fault)


def main():
    options = make_parser(__doc__).parse_args()
    places = find_places(options)
    actions = {place.request.action for place in places if not is_file(place.request.action)}
    print(f"{len(actions)} actions and the files are sent from {len(places)} places")
    chance = random.Random(options.seed)
    cases = []
    for fault in FAULTS:
        every = list(list_cases(options.build, places, fault))
        cases += every if options.long else [chance.choice(every)]
    run_cases(cases, options)


if __name__ == "__main__":
    main()
