"""Spoils each reply of the main road in turn. The player must get on, and reach the title."""

import random
import re
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import PurePath

from harness import (
    FIRST_RUN,
    JOURNEYS,
    READ_A_TICKET,
    STRIKE,
    Request,
    list_requests,
    make_parser,
    play,
    read_journey,
    read_road,
    run_cases,
    with_strike,
)

# A player whose next ticket waits behind its mission reads on as far as the mission.
READ_ON = {"include main_road/31_story_mission.journey": "carry-on until scene MissionScene"}
# The quick version looks for its places on so many roads.
QUICK_ROADS = 4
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


def list_roads(options):
    legs = sorted((JOURNEYS / "main_road").glob("*.journey"))
    legs = [leg for leg in legs if re.search(options.roads, leg.name)]
    if not (options.long or options.wide):
        legs = random.Random(options.seed).sample(legs, min(QUICK_ROADS, len(legs)))
        print(f"the roads {', '.join(leg.stem for leg in legs)}")
    roads = [read_road(leg) for leg in legs]
    # Last, as it is the slowest way to any place.
    is_whole = options.long and not options.roads
    return [*roads, (STRIKE, *read_journey(FIRST_RUN))] if is_whole else roads


def find_places(options):
    roads = list_roads(options)
    with ThreadPoolExecutor(options.jobs) as pool:
        listed = [with_strike(road, ["list-requests"]) for road in roads]
        lists = pool.map(partial(list_requests, options.build), listed)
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
    reading = next((way for road, way in READ_ON.items() if road in place.road), READ_A_TICKET)
    read_on = [reading] if fault.may_linger or is_file(action) else []
    recovery = ["interrupted", "wait seconds 2", *read_on, *TO_THE_TITLE]
    play(build, [*with_strike(place.road, ["allow-errors", sabotage]), *recovery])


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
        yield case_name(place, fault), partial(check, build, place, fault)


def case_name(place, fault):
    request = place.request
    return f"{request.scene} {request.action} #{place.spared + 1} {fault.name}"


def pick_cases(options, places):
    """Every fault at every place; or, wide, every place once with the faults in turn; or, quick,
    each fault at one place."""
    chance = random.Random(options.seed)
    every = {fault: list(list_cases(options.build, places, fault)) for fault in FAULTS}
    if options.long:
        return [case for cases in every.values() for case in cases]
    if not options.wide:
        return [chance.choice(cases) for cases in every.values()]
    picked, turn = {}, chance.randrange(len(FAULTS))
    for place in places:
        for attempt in range(len(FAULTS)):
            fault = FAULTS[(turn + attempt) % len(FAULTS)]
            name = case_name(place, fault)
            found = [case for case in every[fault] if case[0] == name]
            if found:
                picked[name] = found[0]
                turn += attempt + 1
                break
    return list(picked.values())


def main():
    parser = make_parser(__doc__)
    parser.add_argument("--roads", default="", help="only the roads whose file has this pattern")
    parser.add_argument("--wide", action="store_true", help="every place once, by one fault")
    options = parser.parse_args()
    places = find_places(options)
    actions = {place.request.action for place in places if not is_file(place.request.action)}
    print(f"{len(actions)} actions and the files are sent from {len(places)} places")
    run_cases(pick_cases(options, places), options)


if __name__ == "__main__":
    main()
