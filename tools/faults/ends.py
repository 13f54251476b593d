"""Ends each event while the player sits on each of its screens, on the events' roads. The next
request shows the period's notice, which leads to the title; nothing is lost, and neither the home
nor the event directory offers the event any more. Where a screen sells the event's goods, the
event also ends as the purchase comes: it is refused as after the event's natural end, and the
player is told so, not that she has bought them."""

import random
import re
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import PurePath

from harness import (
    AT_NOON,
    JOURNEYS,
    Skipped,
    list_requests,
    make_parser,
    play,
    read_road,
    require,
    run_cases,
    with_strike,
)
from replies import differences, what_stands

# The roads through the events.
EVENT_ROADS = r"_(event|collect|elect)"
# Each event's screens by the beginning of their names, and the event that they show.
EVENTS = {"ElectEvent": "keeper_election", "EventCollect": "rose_garden",
          "EventScenario": "star_night"}
# A road that shows another event on those screens.
ROAD_EVENTS = {"53_elect_lists": {"EventScenario": "harbour_vote"}}
# How the home and the event directory offer each event.
OFFERS = {
    "star_night": ("Banner_star_night", "在流星落下之前*"),
    "rose_garden": ("Banner_rose_garden", "收集不凋的玫瑰*"),
    "harbour_vote": ("Banner_harbour_vote", "港都最心動的守時人*"),
    "keeper_election": ("Banner_keeper_election", "十二位守時人*"),
}
QUICK_CASES = 3
# The event's own requests, which its end refuses.
EVENT_ACTIONS = ("event/", "collect/")
# The shop's, which sell the event's goods: its end refuses them as its natural end does.
SHOP_ACTIONS = ("shop/buyitem",)
# A tap cut short by the fault leaves the finger down, and the first tap after it may be lost.
TO_THE_NOTICE = ["interrupted", "wait text:EVENT_PERIOD_ERROR_MESSAGE",
                 "tap NoticeButton until scene TitleScene"]
# A purchase refused: the player is told that the goods' sale has ended with the event, and the
# shop takes her back.
TO_THE_REFUSAL = ["interrupted", "wait text:ERROR_1402_EVENT_GOODS_DIALOG_TITLE",
                  "expect-no PurchaseFinishDialog", "tap CloseButton",
                  "wait-no text:ERROR_1402_EVENT_GOODS_DIALOG_TITLE"]


def event_of(road, scene):
    for start, code in {**EVENTS, **ROAD_EVENTS.get(road, {})}.items():
        if scene.startswith(start):
            return code
    return None


def list_places(options):
    """Each event screen once, at a request that the player sends from it, and each that sells the
    event's goods once more, at a purchase."""
    legs = sorted((JOURNEYS / "main_road").glob("*.journey"))
    legs = [leg for leg in legs if re.search(EVENT_ROADS, leg.stem)]
    with ThreadPoolExecutor(options.jobs) as pool:
        listed = list(pool.map(lambda leg: list_requests(options.build, with_strike(
            read_road(leg), ["list-requests"])), legs))
    listings = list(zip(legs, listed))
    chance = random.Random(f"{options.seed} places")
    return pick_places(listings, chance), pick_places(listings, chance, SHOP_ACTIONS)


def pick_places(listings, chance, actions=EVENT_ACTIONS):
    """For each event screen and its event, the road, the action of `actions` and how many of it go
    before: on a road that shows the screen, past the batch that brought it up, where the player
    sits on it, unless it sends no other. The road and the request are the chance's."""
    seen = {}
    for leg, requests in listings:
        sent = Counter()
        for request in requests:
            code = event_of(PurePath(leg).stem, request.scene)
            if code and request.action.startswith(actions):
                found = leg, request.action, sent[request.action], request.batch
                seen.setdefault((request.scene, code), {}).setdefault(leg, []).append(found)
            sent[request.action] += 1
    places = {}
    for key in sorted(seen, key=str):
        roads = seen[key]
        found = roads[chance.choice(sorted(roads, key=str))]
        later = [place for place in found if place[3] != found[0][3]]
        places[key] = chance.choice(later or found)[:3]
    return places


def refused_beside(requests, action, spared):
    """The server controls that keep from the server, as a dropped connection does, the event's
    requests that left in the same frame as the struck one and reached the server after it, which
    the end refused: whichever batch comes first, the outcome without the end is then the same."""
    struck = [request for request in requests if request.action == action][spared]
    controls, batches = [], set()
    # A planned fault counts the requests of its action once those planned before it have struck.
    counted = {action: spared}
    for turn, request in enumerate(requests):
        if (request.frame != struck.frame or request.batch <= struck.batch
                or request.batch in batches or not request.action.startswith(EVENT_ACTIONS)):
            continue
        batches.add(request.batch)
        before = [earlier.action for earlier in requests[:turn]].count(request.action)
        controls.append(f"server after {before - counted.get(request.action, -1) - 1} drop "
                        f"{request.action}")
        counted[request.action] = before
    return controls


def check(build, scene, code, leg, action, spared, to_the_end=TO_THE_NOTICE):
    road = read_road(leg)
    banner, label = OFFERS[code]
    ending = f"sabotage {spared} ends {action} {code}"
    with tempfile.TemporaryDirectory() as data:
        requests = list_requests(build, [
            AT_NOON, *with_strike(road, ["allow-errors", "list-requests", ending]), *to_the_end],
            data)
        after_notice = what_stands(data)
        play(build, ["carry-on until scene MyPageScene", "include steps/close_home_windows.journey",
                     f"expect-no {banner}", "tap EventButton", "wait scene EventTopScene",
                     f"expect-no AllPage/label:{label}"], data)
    refused = refused_beside(requests, action, spared)
    with tempfile.TemporaryDirectory() as data:
        # What stands as the request leaves, which a dropped connection keeps from the server.
        dropping = ["allow-errors", f"sabotage {spared} drop {action}", *refused]
        play(build, [AT_NOON, *with_strike(road, dropping), "interrupted"], data)
        before = what_stands(data)
    lost = list(differences(before, after_notice))
    require(not lost, "\n".join(["the period's end changed what she holds:", *lost[:20]]))
    beside = f", {len(refused)} batches beside it refused" if refused else ""
    return f"{action} #{spared + 1}, from {leg.stem}{beside}"


def main():
    parser = make_parser(__doc__)
    options = parser.parse_args()
    places, shops = list_places(options)
    print(f"{len(places)} event screens send a request on {len({p[0] for p in places.values()})} roads"
          f", {len(shops)} of them a purchase")
    cases = [(f"{scene} ({code})", partial(check, options.build, scene, code, *place))
             for (scene, code), place in sorted(places.items())]
    cases += [(f"{scene} ({code}), a purchase",
               partial(check, options.build, scene, code, *place, TO_THE_REFUSAL))
              for (scene, code), place in sorted(shops.items())]
    if not options.long:
        cases = random.Random(options.seed).sample(cases, min(QUICK_CASES, len(cases)))
    run_cases(cases, options)


if __name__ == "__main__":
    main()
