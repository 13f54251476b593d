"""Damages bytes of a played data folder before a launch. The game must reach home on the one
account, and leave the players' database sound. A damaged database is set aside as it was, and
the new one keeps her account wherever its row still reads; the player is told which. A device
that loses its account, its id or the save, says so. Each case ends with its outcome."""

import json
import random
import shutil
import sqlite3
import tempfile
from contextlib import closing
from functools import partial
from pathlib import Path

from harness import (
    DEVICE_ID_KEY,
    ROOT,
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


def cut_to_nothing(data, chance):
    del data[:]


MUTATIONS = {
    "a byte": change_byte,
    "a character": change_character,
    "the header": change_header,
    "a page zeroed": zero_page,
    "the end cut": cut,
    "cut to nothing": cut_to_nothing,
}
SPECIAL = [("preferences.json and device_id", "both ids"), (DATABASE, "transient reads"),
           (DATABASE, "cut to nothing")]


def is_sound(file):
    """Read on a copy, as the game's own check reads it."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copy(file, copy)
        try:
            with closing(sqlite3.connect(Path(copy, file.name))) as database:
                return database.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
        except sqlite3.DatabaseError:
            return False


def reads_her_row(file, number, device):
    """Whether a lookup of her row in the damaged file still finds it whole, as the game's
    salvage looks it up."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copy(file, copy)
        try:
            with closing(sqlite3.connect(Path(copy, file.name))) as database:
                database.execute("PRAGMA writable_schema = ON")
                database.execute("PRAGMA cell_size_check = ON")
                row = database.execute(
                    "SELECT device, state FROM players WHERE rowid = ?", (number,)
                ).fetchone()
            return bool(row) and row[0] == device and isinstance(json.loads(row[1]), dict)
        except (sqlite3.DatabaseError, ValueError, TypeError):
            return False


def garble_id(text, chance):
    """One letter of an enciphered id for another, which then deciphers to no id."""
    at = chance.randrange(len(text))
    return text[:at] + chance.choice([c for c in BASE64.decode() if c != text[at]]) + text[at + 1 :]


def read_messages():
    """The first line of each message of the notices and of the title's dialogs, by its key."""
    messages = {}
    for table in ("assets/core/strings.tsv", "assets/core/title/strings.tsv"):
        for line in (ROOT / table).read_text(encoding="utf-8").splitlines():
            key, _, text = line.partition("\t")
            if key.endswith("_MESSAGE"):
                messages[key] = text.split("\\n")[0]
    return messages


MESSAGES = read_messages()


def tell(output):
    """The keys of the messages that the tree printed."""
    return {key for key, start in MESSAGES.items() if start in output}


# Where the account ends: the same one, one carried over from a damaged save, or a new one that
# the player was told of.
KEPT, SALVAGED, SET_ASIDE_TOLD, TOLD, HARMLESS = (
    "kept", "salvaged", "set aside and told", "told", "harmless")
NOTICE = ["wait ForceNotice/NoticeButton", "tree ForceNotice"]
ACCOUNT_LOST = ["carry-on until tappable AccountLostModal/Cancel", "tree AccountLostModal",
                "tap AccountLostModal/Cancel"]


def is_new_account(before, after):
    """Whether the one account of `after` lacks what she had done on the one of `before`, such as
    the ticket read: a new account may take the old one's number on the same device."""
    (old,), (new,) = before.values(), after.values()
    return bool(old.keys() - new.keys())


def check_database(build, data, damaged, before, options):
    """The save as the first launch leaves it, and what the player was told."""
    file = data / DATABASE
    (number, device), = before[0].keys()
    if not damaged:
        output = play(build, ["allow-errors", *ACCOUNT_LOST, HOME], data, options)
        require("TITLE_ACCOUNT_NOT_IN_SAVE_MESSAGE" in tell(output), "the empty save was not told")
        after = read_players(data)
        require(len(after) == 1 and is_new_account(before[0], after), "no new account began")
        return TOLD
    if is_sound(file):
        play(build, ["allow-errors", HOME], data, options)
        after = read_players(data)
        require(after.keys() == before[0].keys(), "the account is another")
        require(not Path(data, SET_ASIDE).exists(), "a sound database was set aside")
        return KEPT if options else HARMLESS
    kept = reads_her_row(file, number, device)
    output = play(build, ["allow-errors", *NOTICE, HOME], data, options)
    require(Path(data, SET_ASIDE).read_bytes() == damaged, "the set-aside file has changed")
    after = read_players(data)
    if after.keys() == before[0].keys() and not is_new_account(before[0], after):
        require(tell(output) & {"SAVE_SALVAGED_MESSAGE", "SAVE_SALVAGED_WHOLE_MESSAGE"},
                "she was not told that her account came through")
        return SALVAGED
    require(not kept, "her row still read, and was not kept")
    require("SAVE_DAMAGED_MESSAGE" in tell(output), "the lost account was not told")
    require(len(after) == 1, f"the new save holds {len(after)} accounts")
    return SET_ASIDE_TOLD


def check_launch(build, played, name, mutation, seed):
    with tempfile.TemporaryDirectory() as parent:
        data = Path(parent, "game")
        shutil.copytree(played, data, symlinks=True)
        before = read_players(data), read_preferences(data)[DEVICE_ID_KEY]
        chance = random.Random(seed)
        options = ()
        if mutation == "both ids":
            preferences = read_preferences(data)
            preferences[DEVICE_ID_KEY] = garble_id(preferences[DEVICE_ID_KEY], chance)
            Path(data, "preferences.json").write_text(json.dumps(preferences))
            kept = Path(data, "device_id")
            kept.write_text(garble_id(kept.read_text().strip(), chance))
            output = play(build, ["allow-errors", *ACCOUNT_LOST, HOME], data)
            require("TITLE_DEVICE_ID_LOST_MESSAGE" in tell(output), "the lost id was not told")
            after = read_players(data), read_preferences(data)[DEVICE_ID_KEY]
            require(after[1] != before[1], "the device kept an id that it could not read")
            require(before[0].keys() <= after[0].keys(), "the old account is gone")
            outcome = TOLD
        elif mutation == "transient reads":
            options = ("--garble-save-read", str(seed))
            outcome = check_database(build, data, data.joinpath(DATABASE).read_bytes(), before,
                                     options)
            after = read_players(data), read_preferences(data)[DEVICE_ID_KEY]
        else:
            file = data / name
            damaged = bytearray(file.read_bytes())
            MUTATIONS[mutation](damaged, chance)
            file.write_bytes(damaged)
            if name == DATABASE:
                outcome = check_database(build, data, bytes(damaged), before, options)
            else:
                # A damaged package is removed as it is read, the player told, and it is
                # downloaded again.
                play(build, ["allow-errors", HOME], data)
                is_kept = Path(data, name + ".damaged").exists() or not file.exists()
                outcome = KEPT if is_kept or file.read_bytes() != damaged else HARMLESS
                require(read_players(data).keys() == before[0].keys(), "the account is another")
            after = read_players(data), read_preferences(data)[DEVICE_ID_KEY]
            if outcome != TOLD:
                require(after[1] == before[1], "the device answers to another id")
        play(build, [*([] if name in SAVES else ["allow-errors"]), HOME], data)
        require(read_players(data).keys() == after[0].keys(), "the next launch changed account")
        return outcome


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
            # Now and then both copies of the id, a save cut to nothing, or a read that fails
            # once; the first quick cases try each.
            special = turn if turn < len(SPECIAL) and not options.long else chance.randrange(12)
            if special < len(SPECIAL):
                name, mutation = SPECIAL[special]
            seed = chance.randrange(1 << 30)
            check = partial(check_launch, options.build, played, name, mutation, seed)
            cases.append((f"{turn:03} {mutation} of {name}", check))
        run_cases(cases, options)


if __name__ == "__main__":
    main()
