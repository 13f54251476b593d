"""Damages bytes of a played data folder before a launch. The game must reach home on the one
account, and leave the players' database sound; a damaged database is set aside as it was, the
player is told, and a new save begins."""

import random
import shutil
import sqlite3
import tempfile
from contextlib import closing
from functools import partial
from pathlib import Path

from harness import (
    DEVICE_ID_KEY,
    READ_A_TICKET,
    Failure,
    make_parser,
    play,
    read_players,
    read_preferences,
    require,
    run_cases,
)

QUICK_CASES = 4
LONG_CASES = 300
HOME = "carry-on until scene MyPageScene"
DATABASE = "server/players.sqlite"
SET_ASIDE = "server/players.sqlite.damaged"
TOLD = "text:SAVE_DAMAGED_MESSAGE"
# What decides the account and the player's progress, damaged more often than the downloads.
SAVES = ("preferences.json", "device_id", DATABASE, "AdvancedPlayerPrefs.txt", "Cache000")
BASE64 = b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
PAGE = 4096


def change_byte(data, chance):
    at = chance.randrange(len(data))
    data[at] = (data[at] + chance.randrange(1, 256)) % 256


def change_character(data, chance):
    """One letter of a text for another of its alphabet, so that it still reads as text."""
    places = [at for at, byte in enumerate(data) if byte in BASE64]
    if places:
        at = chance.choice(places)
        data[at] = chance.choice([letter for letter in BASE64 if letter != data[at]])


def change_header(data, chance):
    at = chance.randrange(min(len(data), 100))
    data[at] ^= 1 << chance.randrange(8)


def zero_page(data, chance):
    start = chance.randrange(max(1, len(data) // PAGE)) * PAGE
    data[start : start + PAGE] = bytes(len(data[start : start + PAGE]))


def cut(data, chance):
    del data[chance.randrange(len(data)) :]


MUTATIONS = {
    "a byte": change_byte,
    "a character": change_character,
    "the header": change_header,
    "a page zeroed": zero_page,
    "the end cut": cut,
}


def is_sound(file):
    """Read on a copy, as the game's own check reads it."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copy(file, copy)
        try:
            with closing(sqlite3.connect(Path(copy, file.name))) as database:
                return database.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
        except sqlite3.DatabaseError:
            return False


def check_launch(build, played, name, mutation, seed):
    with tempfile.TemporaryDirectory() as parent:
        data = Path(parent, "game")
        shutil.copytree(played, data, symlinks=True)
        before = read_players(data), read_preferences(data)[DEVICE_ID_KEY]
        file = data / name
        damaged = bytearray(file.read_bytes())
        MUTATIONS[mutation](damaged, random.Random(seed))
        file.write_bytes(damaged)
        is_set_aside = name == DATABASE and not is_sound(file)
        play(build, ["allow-errors", *([f"wait {TOLD}"] if is_set_aside else []), HOME], data)
        after = read_players(data), read_preferences(data)[DEVICE_ID_KEY]
        require(after[1] == before[1], "the device answers to another id")
        require(Path(data, SET_ASIDE).exists() == is_set_aside, "the database was set aside or not")
        if is_set_aside:
            require(Path(data, SET_ASIDE).read_bytes() == damaged, "the set-aside file has changed")
            require(len(after[0]) == 1, f"the new save holds {len(after[0])} accounts")
        else:
            require(after[0].keys() == before[0].keys(), "the account is another")
        # A damaged package is told of as its pictures are read, at every launch.
        play(build, [*([] if name in SAVES else ["allow-errors"]), HOME], data)
        require(read_players(data).keys() == after[0].keys(), "the next launch changed account")
        return "the database set aside, the player told" if is_set_aside else None


def list_files(played, chance):
    downloads = sorted(
        str(path.relative_to(played))
        for path in played.rglob("*")
        if path.is_file() and path.stat().st_size and path.name != ".lock"
        and str(path.relative_to(played)) not in SAVES
    )
    while True:
        yield chance.choice(SAVES) if chance.random() < 0.8 else chance.choice(downloads)


def main():
    options = make_parser(__doc__).parse_args()
    with tempfile.TemporaryDirectory() as parent:
        played = Path(parent, "played")
        play(options.build, [READ_A_TICKET, HOME], played)
        missing = [name for name in SAVES if not (played / name).exists()]
        if missing:
            raise Failure(f"the played folder lacks {', '.join(missing)}")
        chance = random.Random(options.seed)
        files = list_files(played, chance)
        cases = []
        for turn in range(LONG_CASES if options.long else QUICK_CASES):
            name, mutation = next(files), chance.choice(sorted(MUTATIONS))
            seed = chance.randrange(1 << 30)
            check = partial(check_launch, options.build, played, name, mutation, seed)
            cases.append((f"{turn:03} {mutation} of {name}", check))
        run_cases(cases, options)


if __name__ == "__main__":
    main()
