"""Spoils each reply of the main road in turn. The player must get on, and reach the title; after a
reply lost once the server has acted, she retries and the road goes on to its end, with nothing
done twice."""

import random
import re
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import PurePath

from harness import (
    AT_NOON,
    FIRST_RUN,
    JOURNEYS,
    READ_A_TICKET,
    STRIKE,
    Request,
    Skipped,
    list_requests,
    read_players,
    require,
    without_times,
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
# The quick version loses a reply at so many places of its roads.
QUICK_RETRIES = 3
# Several parts of one scene may send the same action, each with its own handling.
MOST_TURNS = 3
SETTLING = "wait seconds 3"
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
    # The server has acted, and the player retries: the road goes on to its end.
    is_retried: bool = False


FAULTS = [
    Fault("dropped", "drop {}", suits_files=True),
    Fault("500", "fail {} 500", suits_files=True, may_linger=False),
    Fault("no JSON", "garble {}", suits_files=True, may_linger=False),
    Fault("unhandled code", "fail {} 0987", may_linger=False),
    Fault("empty", "empty {}", is_in_data=True),
    Fault("mistyped", "mistype {}", is_in_data=True),
    Fault("scrambled", "scramble {}", is_in_data=True),
    Fault("reply lost", "lose-reply {} {}", is_retried=True),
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


# The server names some of what it makes afresh on every run: the draw by its "exec_id", a store
# purchase by its transaction id, a password by its salt.
FRESH_ID_KEYS = {"exec_id"}
TRANSACTION = re.compile(r"GPA\.[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}")
SALTED_HASH = re.compile(r"pbkdf2-sha256\$\d+\$[0-9a-f]+\$[0-9a-f]+")


def without_fresh_ids(value):
    """Sets the fresh names aside as times are, but keeps how many there are: a second purchase
    is a second numbered transaction, a second draw a second entry."""
    if isinstance(value, list):
        return [without_fresh_ids(item) for item in value]
    if isinstance(value, str):
        return SALTED_HASH.sub("a salted hash", TRANSACTION.sub("a transaction", value))
    if not isinstance(value, dict):
        return value
    kept = {key: without_fresh_ids(item) for key, item in value.items()}
    named = {key: "an id" for key in kept if key in FRESH_ID_KEYS and isinstance(kept[key], str)}
    fresh = sorted((key for key in kept if TRANSACTION.fullmatch(key)), key=lambda key: repr(kept[key]))
    numbered = {f"a transaction #{turn + 1}": kept[key] for turn, key in enumerate(fresh)}
    rest = {key: item for key, item in kept.items() if key not in fresh}
    return {**rest, **named, **numbered}


def what_stands(data):
    """Each account that the road left on the server, less its device, times and fresh ids."""
    states = [state for _, state in sorted(read_players(data).items())]
    return [without_fresh_ids(without_times(state)) for state in states]


def play_through(build, lines):
    """The requests that the road sent, and what it left on the server."""
    with tempfile.TemporaryDirectory() as data:
        return list_requests(build, [AT_NOON, *lines], data), what_stands(data)


def differences(before, after, path="accounts"):
    if isinstance(before, dict) and isinstance(after, dict):
        for key in sorted(before.keys() | after.keys()):
            yield from differences(before.get(key), after.get(key), f"{path}.{key}")
    elif isinstance(before, list) and isinstance(after, list) and len(before) == len(after):
        for index, pair in enumerate(zip(before, after)):
            yield from differences(*pair, f"{path}[{index}]")
    elif before != after:
        yield f"{path}: {before} without the fault, {after} with it"


def find_places(options):
    """The places of each road, and what the road leaves without a fault."""
    roads = list_roads(options)
    with ThreadPoolExecutor(options.jobs) as pool:
        listed = [with_strike(road, ["list-requests"]) for road in roads]
        plays = list(pool.map(partial(play_through, options.build), listed))
    outcomes = {road: stands for road, (_, stands) in zip(roads, plays)}
    chance = random.Random(f"{options.seed} places")
    return pick_places([(road, requests) for road, (requests, _) in zip(roads, plays)], chance), outcomes


def pick_places(listings, chance):
    """Of the requests that one place stands for on any road, the files of a kind or an action's
    later turns in a scene, the chance picks one."""
    candidates = {}
    for road, requests in listings:
        sent, sent_in_scene = Counter(), Counter()
        for request in requests:
            key = request.scene, kind_of(request.action)
            turn = 0 if is_file(request.action) else min(sent_in_scene[key], MOST_TURNS - 1)
            candidates.setdefault((key, turn), []).append(Place(road, request, sent[request.action]))
            sent[request.action] += 1
            sent_in_scene[key] += 1
    # Batches that are sent together arrive in any order.
    return [chance.choice(candidates[key]) for key in sorted(candidates, key=str)]


def check_retry(build, place, fault, outcome):
    """The road plays to its end, and leaves on the server what it leaves without the fault."""
    action = place.request.action
    lose = fault.control.format(place.spared, action)
    with tempfile.TemporaryDirectory() as data:
        # A reply lost at the road's end is retried after it: the player waits for it.
        lines = [AT_NOON, *with_strike(place.road, ["allow-errors", "list-requests", lose]), SETTLING]
        sent = [request.action for request in list_requests(build, lines, data)].count(action)
        # Some requests are sent as often as the player lingers, and a place may not come back.
        if sent <= place.spared:
            raise Skipped(f"the place did not recur: {action} was sent {sent} times on this run")
        require(sent > place.spared + 1, f"no reply was lost: {action} was sent {sent} times")
        changed = list(differences(outcome, what_stands(data)))
    require(not changed, "\n".join(["the server's players differ:", *changed[:20]]))


def check(build, place, fault):
    action = place.request.action
    sabotage = f"sabotage {place.spared} {fault.control.format(action)}"
    reading = next((way for road, way in READ_ON.items() if road in place.road), READ_A_TICKET)
    read_on = [reading] if fault.may_linger or is_file(action) else []
    recovery = ["interrupted", "wait seconds 2", *read_on, *TO_THE_TITLE]
    play(build, [*with_strike(place.road, ["allow-errors", sabotage]), *recovery])


def list_cases(build, places, fault, outcomes):
    batches = set()
    for place in places:
        request = place.request
        if is_file(request.action) and not fault.suits_files:
            continue
        if fault.is_retried:
            if (place.road, request.batch) not in batches:
                batches.add((place.road, request.batch))
                way = partial(check_retry, build, place, fault, outcomes[place.road])
                yield case_name(place, fault), way
            continue
        # A fault of the exchange strikes all the actions of a batch at once.
        if not fault.is_in_data and (place.road, request.batch) in batches:
            continue
        batches.add((place.road, request.batch))
        yield case_name(place, fault), partial(check, build, place, fault)


def case_name(place, fault):
    request = place.request
    return f"{request.scene} {request.action} #{place.spared + 1} {fault.name}"


def pick_cases(options, places, outcomes):
    """Every fault at every place; or, wide, every place once with the faults in turn and once
    with a lost reply; or, quick, each fault at one place, a lost reply at a few."""
    chance = random.Random(options.seed)
    every = {fault: list(list_cases(options.build, places, fault, outcomes)) for fault in FAULTS}
    retried = [case for fault in FAULTS if fault.is_retried for case in every[fault]]
    if options.long:
        return [case for cases in every.values() for case in cases]
    if not options.wide:
        quick = [chance.choice(cases) for fault, cases in every.items() if not fault.is_retried]
        return quick + chance.sample(retried, min(QUICK_RETRIES, len(retried)))
    spoiling = [fault for fault in FAULTS if not fault.is_retried]
    picked, turn = {}, chance.randrange(len(spoiling))
    for place in places:
        for attempt in range(len(spoiling)):
            fault = spoiling[(turn + attempt) % len(spoiling)]
            name = case_name(place, fault)
            found = [case for case in every[fault] if case[0] == name]
            if found:
                picked[name] = found[0]
                turn += attempt + 1
                break
    return list(picked.values()) + retried


def main():
    parser = make_parser(__doc__)
    parser.add_argument("--roads", default="", help="only the roads whose file has this pattern")
    parser.add_argument("--wide", action="store_true", help="every place once, by one fault")
    options = parser.parse_args()
    places, outcomes = find_places(options)
    actions = {place.request.action for place in places if not is_file(place.request.action)}
    print(f"{len(actions)} actions and the files are sent from {len(places)} places")
    run_cases(pick_cases(options, places, outcomes), options)


if __name__ == "__main__":
    main()
