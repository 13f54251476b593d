"""Kills the first run at random moments. The next launch must go on with all that was stored."""

import hashlib
import random
import re
import signal
import tempfile
from functools import partial
from pathlib import Path

from harness import (
    DEVICE_ID_KEY,
    FIRST_RUN,
    READ_A_TICKET,
    drive,
    list_requests,
    make_parser,
    play,
    read_journey,
    read_players,
    read_preferences,
    require,
    run_cases,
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


def check(build, published, kill):
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder)
        result = drive(build, [kill, *read_journey(FIRST_RUN), "wait seconds 5"], data)
        require(result.returncode != 0, "nothing killed the process")
        require(f"FAILED: {signal.strsignal(signal.SIGKILL)}" in result.stdout, result.stdout)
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


def pick_kills(requests, count, chance):
    """By turns: at any frame, in a small file's write, near a request, and in a download."""
    archives = [request for request in requests if request.action.endswith(".zip")]
    ways = [
        lambda: f"kill-at {chance.randrange(requests[-1].frame)} {chance.randrange(2000)}",
        lambda: f"kill-in-write {chance.choice(requests).frame - 2} {chance.randrange(1, 200)}",
        lambda: f"kill-at {chance.choice(requests).frame - 2} {chance.randrange(5000)}",
        lambda: f"kill-in-write {chance.choice(archives[:4]).frame} {chance.randrange(1 << 22)}",
    ]
    return [ways[turn % len(ways)]() for turn in range(count)]


def main():
    options = make_parser(__doc__).parse_args()
    files = (options.build.parent / "content/packages").rglob("*")
    published = {digest(file) for file in files if file.is_file()}
    requests = list_requests(options.build, read_journey(FIRST_RUN))
    count = LONG_KILLS if options.long else QUICK_KILLS
    kills = pick_kills(requests, count, random.Random(options.seed))
    run_cases([(kill, partial(check, options.build, published, kill)) for kill in kills], options)


if __name__ == "__main__":
    main()
