"""Kills the first run at random moments, and the hub's roads around what pays, grants or saves.
The next launch must go on with all that was stored, charging and granting nothing twice."""

import hashlib
import json
import random
import re
import signal
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path

from harness import (
    DEVICE_ID_KEY,
    FIRST_RUN,
    JOURNEYS,
    Failure,
    READ_A_TICKET,
    Skipped,
    drive,
    list_requests,
    make_parser,
    play,
    read_journey,
    read_players,
    read_preferences,
    read_road,
    require,
    run_cases,
    with_strike,
    without_times,
)

QUICK_KILLS = 4
LONG_KILLS = 50
UNFINISHED = re.compile(r"\.(part|tmp\w{6})$")
PARTNER_CHOSEN = 1101
DAILY_TICKETS = 5
LASTING_PREFERENCES = (DEVICE_ID_KEY, "agree_team_of_service", "player_name", "movie_play_flg")


def digest(file):
    return hashlib.sha1(file.read_bytes()).digest()


def list_unfinished(data):
    return [file.name for file in data.rglob("*") if UNFINISHED.search(file.name)]


def check_downloads(data, published):
    for file in data.glob("*/*/**/*"):
        if file.is_file() and not UNFINISHED.search(file.name):
            require(digest(file) in published, f"{file} is no whole download")


def check_account(before, after):
    require(len(after) == 1, f"there are {len(after)} accounts")
    require(before.keys() <= after.keys(), "the account is another one")
    for account, old in before.items():
        new = after[account]
        require(old.get("nickname") in (None, "", new["nickname"]), "the name was lost")
        if old["tutorial_id"] >= PARTNER_CHOSEN:
            require(old["chara_cd"] == new["chara_cd"], "the partner was lost")
        require(new["tutorial_id"] >= old["tutorial_id"], "the tutorial went back")


def check_payments(accounts):
    for state in accounts.values():
        story = state["stories"][state["chara_cd"]]
        begun = int(story["ticket_cd"].split("_")[-1]) - 1 + bool(story["payment"])
        require(state["remain_tickets"] >= DAILY_TICKETS - begun, "a ticket was charged twice")


def check_preferences(before, after):
    for key in LASTING_PREFERENCES:
        require(before.get(key) in (None, "", after.get(key)), f"the preference {key} changed")


ENDED_BEFORE_KILL = re.compile(r"^ended-before-kill (\d+) (\d+)$", re.MULTILINE)


def require_killed(result, kill):
    """The kill came. A kill whose delay outlasted the process, on a build that played its frames
    faster than the delay was picked for, is skipped: the driver says so, and when, once the
    kill's frame had come."""
    ended = ENDED_BEFORE_KILL.search(result.stdout)
    if result.returncode == 0 and ended:
        delay = int(kill.split()[-1])
        raise Skipped(f"the process ended {ended[2]} µs after frame {ended[1]}, before the kill"
                      f" {delay} µs after it")
    require(result.returncode != 0, "nothing killed the process")
    require(f"FAILED: {signal.strsignal(signal.SIGKILL)}" in result.stdout, result.stdout)


def check(build, published, kill):
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder)
        result = drive(build, [kill, *read_journey(FIRST_RUN), "wait seconds 5"], data)
        require_killed(result, kill)
        unfinished = list_unfinished(data)
        check_downloads(data, published)
        preferences = read_preferences(data)
        accounts = read_players(data)

        # A store that is damaged logs an error, which fails the journey.
        play(build, [READ_A_TICKET], data)
        check_preferences(preferences, read_preferences(data))
        check_account(accounts, read_players(data))
        check_payments(read_players(data))
        check_downloads(data, published)
        require(not list_unfinished(data), f"{list_unfinished(data)} were left behind")
    steps = [state["tutorial_id"] for state in accounts.values()]
    return f"at step {steps[0] if steps else 'none'}, {len(unfinished)} file(s) half written"


# So long after the first frame, the local server may still be making the players' database of a
# new folder.
MAKING_SAVES_US = 20000


def pick_kills(requests, count, chance):
    """By turns: at any frame, in a small file's write, near a request, in a download, and as the
    first launch makes its saves."""
    archives = [request for request in requests if request.action.endswith(".zip")]
    ways = [
        lambda: f"kill-at {chance.randrange(requests[-1].frame)} {chance.randrange(2000)}",
        lambda: f"kill-in-write {chance.choice(requests).frame - 2} {chance.randrange(1, 200)}",
        lambda: f"kill-at {chance.choice(requests).frame - 2} {chance.randrange(5000)}",
        lambda: f"kill-in-write {chance.choice(archives[:4]).frame} {chance.randrange(1 << 22)}",
        lambda: f"kill-at 0 {chance.randrange(MAKING_SAVES_US)}",
    ]
    return [ways[turn % len(ways)]() for turn in range(count)]


# What a player holds and spends, what she wears and has kept of it, her deck, the stories she has
# unlocked and the panels whose present she has received. A kill leaves them as they stood at some
# place of the road, a save made whole or not at all, and the next launch changes none of them by
# itself.
FIGURES = (
    "gold",
    "point_free",
    "point_purchased",
    "gacha_medal",
    "barter_stamps",
    "stamina_point",
    "minigame_point",
    "room_avatar_max",
    "avatar_chara_cd",
    "items",
    "cards",
    "avatars",
    "avatar_pieces",
    "avatar_outfits",
    "card_list",
    "deck",
    "pov_stories",
    "panelmission_received",
    "present_box",
    "shop_purchases",
    "take_over_password_hash",
    # The events': her entries, routes, missions and epilogues, her love points, the lesson's
    # crowns and secret dates, the touches and their rewards, and her votes.
    "scenario_events",
    "scenario_event_parameter",
    "scenario_event_parameters",
    "excellent_count",
    "minigame_bonus_plays",
    "collect_touch",
    "collect_touch_rewards",
    "collect_votes",
)
QUICK_ROAD_KILLS = 2
# So many frames after a request the local server's answer has come.
ANSWERED = 5
# The store's open purchases: money that has left the player and that the game still owes.
STORE = "store.json"
PLAY_ON = ["carry-on until scene MyPageScene", "include steps/close_home_windows.journey"]
# The gem shop grants what the store was paid for and the game had not yet been given.
GEMS_OWED = ("tap BuyStoneButton", "wait scene GemShopScene", "wait seconds 3", "expect store-open 0")
# What the device keeps of the account that it plays, but for its id: its name and sign-in, a
# tutorial seen, a suspended story, the age registration and an event's result. A switch of
# accounts replaces them all at once.
ACCOUNT_PREFERENCES = (
    "player_name",
    "google_user_email",
    "key_name_list",
    "last_story_ticket_cd",
    "zuhnovc5qr",
    "scenario_event_story_comp_data",
)
PREFERENCES = "preferences.json"
# Less than the preferences take, so that a limit below it cuts their first write.
PREFERENCES_SIZE = 1500


@dataclass(frozen=True)
class Kill:
    line: str
    # It comes just before the road's write, and not where the road's request is sent.
    before_write: bool = False

    def __str__(self):
        return f"{self.line} before the write" if self.before_write else self.line


@dataclass(frozen=True)
class Road:
    name: str
    # The requests around which it is killed.
    actions: tuple
    # Where the next launch goes to be given what it is owed.
    collect: tuple = ()
    play_on: tuple = tuple(PLAY_ON)
    # The line after which the device switches accounts, with no request of its own.
    switch: str = ""
    # The server may hand the device to another account, which the device learns from its
    # answers: what the device keeps is held against that account once the next launch has them.
    hands_device_over: bool = False
    # Cheap enough for the quick version.
    is_quick: bool = True

    def lines(self, *struck):
        """Its lines, with these where what it is about happens."""
        return with_strike(read_road(JOURNEYS / "main_road" / f"{self.name}.journey"), struck)

    @property
    def moves_device(self):
        return bool(self.switch) or self.hands_device_over

    def killed(self, kill):
        if not kill.before_write:
            return self.lines(kill.line)
        lines = self.lines()
        at = lines.index(self.switch)
        return [*lines[:at], kill.line, *lines[at:]]


ROADS = [
    Road("9_dress_up", ("avatar/save",)),
    Road("10_avatar_partner", ("avatar/save",)),
    Road("11_room_outfit", ("avatar/save", "outfit/save")),
    Road("12_closet_sell", ("shop/buyitem", "avatar/delete")),
    Road("13_avatar_shops", ("shop/buyitem",)),
    Road("14_item_shop", ("shop/buyitem",)),
    Road("15_card_shop", ("shop/buyitem",)),
    Road("16_set_sale", ("shop/buyitem",)),
    Road("17_scenario_sale", ("shop/buyitem",)),
    Road("18_parameter_items", ("shop/buyitem", "item/use")),
    Road("19_gem_shop", ("shop/prebuypoint", "shop/buypoint"), GEMS_OWED),
    Road("41_starter_pack", ("shop/prebuypoint", "shop/buypoint"), GEMS_OWED),
    # A draw cut short is shown at the next visit, and given only the once.
    Road("20_lottery", ("gacha/exec",), ("tap GachaButton", "wait seconds 5")),
    Road("21_present_box", ("present/receive",)),
    Road("22_barter", ("barterstamp/exchange",)),
    Road("25_deck", ("deck/save",)),
    Road("42_stamina", ("kilnads/save", "item/use", "shop/buyitem")),
    Road("26_item_box", ("item/use", "card/save")),
    Road("28_saved_stories", ("story/unlockspecial",)),
    Road("32_panel_missions", ("panelmission/receivepresent",)),
    Road("34_take_over_setting", ("takeover/save",)),
    # The title learns which account the device answers to.
    Road("35_take_over", ("takeover/exec",), play_on=("include steps/to_title.journey",),
         hands_device_over=True),
    Road("43_event_entry", ("event/user/entry", "event/chara/change")),
    Road("44_event_love_mission", ("event/story/completeticket", "item/use", "shop/buyitem",
                                   "event/story/completemission")),
    Road("45_event_epilogue", ("event/story/completemission", "event/story/completeticket",
                               "shop/buyitem")),
    Road("46_event_minigame", ("event/minigame/exec",)),
    Road("47_event_secret_date", ("event/minigame/execbonus",)),
    Road("49_collect_entry", ("collect/touch/select",)),
    # Each touch, the bulk touch, the stage cleared and the rewards granted.
    Road("50_collect_touch", ("collect/item/use",)),
    Road("52_elect", ("collect/mypage/select", "collect/item/use")),
    Road("53_elect_lists", ("event/parameter/vote",)),
    Road("36_sign_in_switch", ("oauth/google/login",), switch="tap AccountBindExists/Continue",
         is_quick=False),
]


def figures_of(players):
    """Each account's figures, by its id, of players by their id and device. Of the take-over
    password, whether one is set: its hash is salted afresh on each run."""
    accounts = {}
    for (number, _), state in players.items():
        figures = without_times({key: state.get(key) for key in FIGURES})
        figures["take_over_password_hash"] = bool(figures["take_over_password_hash"])
        accounts[number] = figures
    return accounts


def read_figures(data):
    return figures_of(read_players(data))


def read_record(file):
    """The players of each line that the server added to its record of states."""
    lines = Path(file).read_text(encoding="utf-8").splitlines() if Path(file).exists() else []
    return [{(row["id"], row["device"]): row["state"] for row in json.loads(line)} for line in lines]


def is_owed(data):
    file = Path(data, STORE)
    return file.exists() and bool(json.loads(file.read_text() or "{}").get("open"))


def list_key_requests(build, road):
    """All the road's requests, and the frames of those that it is killed around."""
    requests = list_requests(build, road.lines("list-requests"))
    frames = [request.frame for request in requests if request.action in road.actions]
    require(frames, f"{road.name} sends none of {road.actions}")
    return requests, frames


def account_of(preferences):
    return {key: preferences.get(key) for key in ACCOUNT_PREFERENCES}


def read_account(data):
    return account_of(read_preferences(data))


def read_kept(file):
    """The preferences as each frame left them on the disk, from the driver's record."""
    texts = map(json.loads, Path(file).read_text(encoding="utf-8").splitlines())
    return [json.loads(text) if text else {} for text in texts]


@dataclass(frozen=True)
class References:
    # The figures of every place of the uninterrupted road, in its order: as the server stood
    # after each of its batches, from the record that it keeps, which no speed of the machine can
    # place on the wrong side of a request.
    figures: list
    # What the device keeps of the account that it plays: as each frame of the road's last process
    # left it on the disk, where a kill between frames finds it however fast the machine plays
    # them; around the requests, and at the end.
    accounts: list


def find_references(build, road, requests, frames):
    """The figures of each place of the road; and, for a road that moves the device, what the
    device keeps at the end of each frame from where the road is struck, just before each of the
    frames' requests, once it is answered, just before the
    request that follows it, and at the road's end."""
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as record:
        states = Path(record, "states.jsonl")
        kept = Path(record, "preferences.jsonl")
        recording = [f"record-file {PREFERENCES} {kept}"] if road.moves_device else []
        play(build, road.lines(f"server record-states {states}", *recording), data)
        figures = [*map(figures_of, read_record(states)), read_figures(data)]
        recorded = read_kept(kept) if road.moves_device else []
        accounts = [*map(account_of, recorded), read_account(data)]
    if not road.moves_device:
        return References(figures, accounts)
    stops = set()
    for frame in frames:
        stops.update((frame - 1, frame + ANSWERED))
        later = [request.frame for request in requests if request.frame > frame]
        if later:
            stops.add(later[0] - 1)
    for stop in sorted(stops):
        with tempfile.TemporaryDirectory() as data:
            drive(build, [*road.lines(f"kill-at {stop} 0"), "wait seconds 5"], data)
            accounts.insert(-1, read_account(data))
    return References(figures, accounts)


def describe_difference(allowed, found):
    """How the figures differ from the nearest that were allowed."""
    differences = [{key: (state[key], found[key]) for key in FIGURES if state[key] != found[key]}
                   for state in allowed]
    nearest = min(differences, key=len, default={})
    shown = [f"  {key}: {json.dumps(pair, ensure_ascii=False)}" for key, pair in nearest.items()]
    return "\n".join(shown)


def require_one_of(states, found, moment):
    for number, value in found.items():
        allowed = [state[number] for state in states if number in state]
        if value not in allowed:
            raise Failure(f"{moment}, account {number} holds what no place of the road does:\n"
                          + describe_difference(allowed, value))


def find_device_account(data, output):
    """The server's state of the account that the device answered to at the next launch."""
    device = next(line.split()[1] for line in output.splitlines() if line.startswith("device-id "))
    found = [state for (_, known), state in read_players(data).items() if known == device]
    require(len(found) == 1, f"the device answers to {len(found)} accounts")
    return found[0]


def require_whole_account(accounts, found, account):
    """The device keeps the data of the account that it answers to, as at some place of the road:
    the sign-in shows on the device that plays the account that holds it."""
    shown = json.dumps(found, ensure_ascii=False, indent=1)
    require(found in accounts,
            f"after the kill, the device keeps a mix of accounts:\n{shown}")
    holds = bool(account.get("sign_in_account_provider_id"))
    require((found["google_user_email"] is not None) == holds,
            f"after the kill, the device keeps another account's data:\n{shown}")


def check_road(build, road, references, kill):
    """Killed so, the account holds what it held at some place of the road, and the next launch
    plays home without charging or granting anything, but what the store was paid for."""
    with tempfile.TemporaryDirectory() as data:
        result = drive(build, [*road.killed(kill), "wait seconds 5"], data)
        require_killed(result, kill.line)
        killed, owed, kept = read_figures(data), is_owed(data), read_account(data)
        states = references.figures
        require_one_of(states, killed, "after the kill")

        output = play(build, [*(["device-id"] if road.moves_device else []), *road.play_on,
                              *road.collect], data)
        after = read_figures(data)
        require(killed.keys() <= after.keys(), "an account was lost")
        for number, value in killed.items():
            if owed and road.collect:
                # Paid for in the store: granted once now, whether or not the server had heard.
                require(after[number] == states[-1][number],
                        "the store's purchase was not granted")
            else:
                require(after[number] == value, f"the next launch changed what {number} holds")
        if road.moves_device:
            account = find_device_account(data, output)
            require_whole_account(references.accounts,
                                  read_account(data) if road.hands_device_over else kept, account)
            name = read_account(data)["player_name"]
            nickname = account["nickname"]
            require(name == nickname, f"the account of {nickname} goes by {name}")
        require(not list_unfinished(Path(data)), f"{list_unfinished(Path(data))} were left behind")
    place = next(turn for turn, state in enumerate(states) if state == killed)
    played = f", and plays on as {account['nickname']}" if road.moves_device else ""
    return f"holds as at place {place} of {len(states)}{played}"


def pick_road_kills(road, requests, frames, chance):
    """Around each request: while it is answered; just after, at a frame of the chance's among the
    next few before the next request; and in the middle of a write, from the request's frame or
    one of the two before it. Around a switch of accounts: as it is written, and in the middle of
    its write."""
    for frame in frames:
        later = [request.frame for request in requests if request.frame > frame]
        gap = later[0] - frame - 1 if later else ANSWERED
        after = frame + 1 + chance.randrange(max(1, min(gap, 2 * ANSWERED)))
        yield Kill(f"kill-at {frame} {chance.randrange(20000)}")
        yield Kill(f"kill-at {after} {chance.randrange(20000)}")
        yield Kill(f"kill-in-write {frame - chance.randrange(3)} {chance.randrange(1, 4000)}")
    if road.switch:
        yield Kill(f"kill-at 0 {chance.randrange(20000)}", before_write=True)
        yield Kill(f"kill-in-write 0 {chance.randrange(1, PREFERENCES_SIZE)}", before_write=True)


def list_road_cases(options):
    """The long version kills each road around each of its requests; the quick one two roads,
    each once around one of them."""
    roads = [road for road in ROADS if re.search(options.only, road.name)] or ROADS
    if not options.long:
        roads = [road for road in roads if road.is_quick] or roads
        roads = random.Random(options.seed).sample(roads, min(QUICK_ROAD_KILLS, len(roads)))

    def prepare(road):
        chance = random.Random(f"{options.seed} {road.name}")
        requests, frames = list_key_requests(options.build, road)
        if not options.long:
            frames = [chance.choice(frames)]
        kills = list(pick_road_kills(road, requests, frames, chance))
        kills = kills if options.long else [chance.choice(kills)]
        return kills, find_references(options.build, road, requests, frames)

    with ThreadPoolExecutor(options.jobs) as pool:
        prepared = list(pool.map(prepare, roads))
    for road, (kills, references) in zip(roads, prepared):
        for kill in kills:
            yield f"{road.name} {kill}", partial(check_road, options.build, road, references, kill)


def main():
    parser = make_parser(__doc__)
    parser.add_argument("--roads-only", action="store_true", help="not the first run")
    options = parser.parse_args()
    cases = list(list_road_cases(options))
    if not options.roads_only:
        files = (options.build.parent / "content/packages").rglob("*")
        published = {digest(file) for file in files if file.is_file()}
        requests = list_requests(options.build, read_journey(FIRST_RUN))
        count = LONG_KILLS if options.long else QUICK_KILLS
        kills = pick_kills(requests, count, random.Random(options.seed))
        cases += [(kill, partial(check, options.build, published, kill)) for kill in kills]
    run_cases(cases, options)


if __name__ == "__main__":
    main()
