"""Makes the data folder unwritable or full. The player must be told, and keep the one account."""

import ctypes
import os
import random
import re
import resource
import tempfile
from functools import partial
from pathlib import Path

from harness import (
    DEVICE_ID_KEY,
    JOURNEYS,
    READ_A_TICKET,
    list_requests,
    make_parser,
    play,
    read_players,
    read_preferences,
    require,
    run,
    run_cases,
)

QUICK_FILLS = 2
LONG_FILLS = 30
# The room that a fill leaves at a write that must fail: less than any photograph, card or
# preferences file takes.
SMALL_ROOMS = (0, 100)
PNG_END = b"IEND\xaeB`\x82"
UNFINISHED = re.compile(r"\.(part|tmp\w{6})$")
MESSAGE = "Meridian cannot use its data folder"
NOTICE = "text:STORAGE_ERROR_TITLE"
PR_SET_NO_NEW_PRIVS = 38
CAPABILITY_VERSION = 0x20080522
LIBC = ctypes.CDLL(None)


def obey_permissions():
    """Gives up, also for the program that is started next, root's right to write anywhere."""
    LIBC.prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0)
    LIBC.capset((ctypes.c_uint32 * 2)(CAPABILITY_VERSION, 0), (ctypes.c_uint32 * 6)())


def forbid_growth():
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))


def check_refusal(build, name, mode, restrict, reason):
    """The game itself, on a folder with an account whose file `name` has this mode."""
    with tempfile.TemporaryDirectory() as data:
        play(build, ["carry-on until enabled StartButton"], data)
        stored = read_preferences(data), read_players(data)
        Path(data, name).chmod(mode)
        devices = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
        result = run(
            [build / "meridian", "--data-dir", data, "--frames", "5"],
            env={**os.environ, **devices, "MESA_SHADER_CACHE_DISABLE": "true"},
            preexec_fn=restrict,
        )
        Path(data, name).chmod(0o700)
        is_clear = all(part in result.stdout for part in (MESSAGE, data, reason))
        require(result.returncode == 1 and is_clear, f"{result.returncode}: {result.stdout}")
        require((read_preferences(data), read_players(data)) == stored, "the saves have changed")


def check_fill(build, size, frame, is_freed):
    """From this frame on no file grows past `size`, until the player makes room or gives up."""
    lines = ["allow-errors", f"disk full {size} {frame}", f"carry-on until {NOTICE}"]
    if is_freed:
        lines += ["wait seconds 2", "disk free", READ_A_TICKET]
    else:
        lines += ["tap ForceNotice/NoticeButton", "wait seconds 2", f"carry-on until {NOTICE}"]
    with tempfile.TemporaryDirectory() as data:
        play(build, lines, data)
        accounts = read_players(data)
        require(DEVICE_ID_KEY in read_preferences(data) or not accounts, "an account has no device")
        play(build, [READ_A_TICKET], data)
        after = read_players(data)
        require(len(after) == 1 and accounts.keys() <= after.keys(), "there is a second account")


TO_THE_OUTFITS = [
    "player after_tutorial",
    "include steps/to_home.journey",
    "tap AvatarButton",
    "wait scene AvatarTopScene",
]
# The room's photograph is taken as the outfits open, and kept under the outfit once it is saved.
CAPTURES = {
    "as the outfits open": ["wait tappable OutfitButton", "OutfitButton"],
    "as the outfit is saved": [
        "tap OutfitButton",
        "wait scene AvatarLoadScene",
        "wait tappable SaveButton",
        "tap SaveButton",
        "wait tappable Button01",
        "Button01",
    ],
}
SAVE_AN_OUTFIT = [
    *TO_THE_OUTFITS,
    "tap OutfitButton",
    "wait scene AvatarLoadScene",
    "wait tappable SaveButton",
    "tap SaveButton",
    "wait tappable Button01",
    "tap Button01",
    "wait tappable CompleteOk",
    "tap CompleteOk",
    "wait tappable Outfit0",
    "tap BackButton",
    "wait scene AvatarTopScene",
]


def list_photographs(data):
    return sorted(path.name for path in Path(data, "outfit").glob("*"))


def check_capture(build, steps, is_freed, room):
    """The folder fills as the room is photographed: the player is told, and once there is room
    again, in the same run or the next, every outfit has its whole photograph."""
    *steps, button = steps
    # The folder fills in the frame of the tap, before anything else is written.
    fill = ["settle", f"disk full {room}", f"poke {button}", f"wait {NOTICE}"]
    lines = ["allow-errors", *TO_THE_OUTFITS, *steps, *fill, "wait seconds 2"]
    if is_freed:
        lines += ["disk free", "tap ForceNotice/NoticeButton", *SAVE_AN_OUTFIT[1:]]
    else:
        lines += ["tap ForceNotice/NoticeButton", "wait seconds 2", f"carry-on until {NOTICE}"]
    with tempfile.TemporaryDirectory() as data:
        play(build, lines, data)
        if not is_freed:
            play(build, SAVE_AN_OUTFIT[1:], data)
        held = list_photographs(data)
        require("outfit_1.png" in held, f"the outfit has no photograph: {held}")
        require(not [name for name in held if UNFINISHED.search(name)], f"{held} are unfinished")
        folder = Path(data, "outfit")
        cut = [name for name in held if not Path(folder, name).read_bytes().endswith(PNG_END)]
        require(not cut, f"{cut} are cut short")
        require(len(read_players(data)) == 1, "there is a second account")
    return f"photographs {', '.join(held)}"


def road_until(name, line):
    """A road of the main road's, up to that line."""
    lines = (JOURNEYS / "main_road" / f"{name}.journey").read_text(encoding="utf-8").splitlines()
    return [kept.replace("include ../", "include ", 1) for kept in lines[: lines.index(line)]]


def check_vote_card(build, is_freed, room):
    """The folder fills as the vote's card is shared: nothing of it is half written, and once there
    is room again its card is shared whole."""
    fill = ["settle", f"disk full {room}", "poke VoteShare", "wait seconds 2"]
    lines = ["allow-errors", *road_until("52_elect", "tap VoteShare"), *fill]
    if is_freed:
        lines += ["disk free", "tap ForceNotice/NoticeButton or VoteShare until file Shared/1.png"]
    with tempfile.TemporaryDirectory() as data:
        play(build, lines, data)
        shared = sorted(path.name for path in Path(data, "Shared").glob("*"))
        require(not [name for name in shared if UNFINISHED.search(name)], f"{shared} are unfinished")
        cards = [name for name in shared if name.endswith(".png")]
        cut = [name for name in cards if not Path(data, "Shared", name).read_bytes().endswith(PNG_END)]
        require(not cut, f"{cut} are cut short")
        require(len(cards) == len([name for name in shared if name.endswith(".txt")]),
                f"a card lacks its words, or words their card: {shared}")
        require(cards or not is_freed, "the card was not shared once there was room")
        require(len(read_players(data)) == 1, "there is a second account")
    return f"shares {', '.join(shared) or 'nothing'}"


def check_preference_write(build, steps, fill_at, then, is_freed, room):
    """The folder fills as an event's preference is written: the player is told, and once there is
    room again, the game goes on with it kept."""
    lines = ["allow-errors", *steps, "settle", f"disk full {room}", *fill_at, f"wait {NOTICE}",
             "wait seconds 2"]
    if is_freed:
        lines += ["disk free", "tap ForceNotice/NoticeButton", *then]
    else:
        lines += ["tap ForceNotice/NoticeButton", "wait seconds 2", f"wait {NOTICE}"]
    with tempfile.TemporaryDirectory() as data:
        play(build, lines, data)
        read_preferences(data)
        if not is_freed:
            # The write was given up for: the next launch plays on without it.
            play(build, ["carry-on until scene MyPageScene"], data)
        require(len(read_players(data)) == 1, "there is a second account")
    return "holds"


GUIDE = ["player after_tutorial", "include steps/to_home.journey", "tap Banner_star_night",
         "wait scene EventScenarioEventTopScene", "wait ScenarioEventGuideModal",
         "tap GuideNext until tappable GuideClose"]
# Once read, the guide stays away on the next visit.
GUIDE_KEPT = ["wait-no ScenarioEventGuideModal", "include steps/back_home.journey",
              "tap Banner_star_night", "wait scene EventScenarioEventTopScene",
              "wait tappable EntryButton", "expect-no ScenarioEventGuideModal"]
# The folder fills as the event's ticket is completed: the local server cannot save either, and
# leads to the title; once there is room the game plays on.
COMPLETION = [*road_until("44_event_love_mission", "include ../steps/read_ticket.journey"),
              "carry-on until request event/story/completeticket"]
COMPLETION_KEPT = ["carry-on until scene MyPageScene"]
EVENT_PREFERENCES = {
    "a guide's read mark": (GUIDE, ["poke GuideClose"], GUIDE_KEPT),
    "an event ticket's completion": (COMPLETION, [f"carry-on until {NOTICE}"], COMPLETION_KEPT),
}


def list_fills(options):
    requests = list_requests(options.build, [READ_A_TICKET])
    actions = [request for request in requests if request.action.startswith(("user/", "story/"))]
    chance = random.Random(options.seed)
    # Before the device id is stored, and with room for the saves but not for the download.
    yield 0, 0, False
    yield 1 << 20, 0, True
    for turn in range(LONG_FILLS if options.long else QUICK_FILLS):
        yield chance.choice([0, 100, 5000]), chance.choice(actions).frame - 2, turn % 2 == 0


def main():
    options = make_parser(__doc__).parse_args()
    refusals = {
        "a read-only folder": (".", 0o500, obey_permissions, "Permission denied"),
        "unreadable preferences": ("preferences.json", 0, obey_permissions, "Permission denied"),
        "a full folder": (".", 0o700, forbid_growth, "File too large"),
    }
    cases = [(name, partial(check_refusal, options.build, *how)) for name, how in refusals.items()]
    for size, frame, is_freed in list_fills(options):
        name = f"{size} bytes from frame {frame}, {'then freed' if is_freed else 'for good'}"
        cases.append((name, partial(check_fill, options.build, size, frame, is_freed)))
    captures = [
        (f"full {moment}, {'then freed' if is_freed else 'for good'}", steps, is_freed)
        for moment, steps in CAPTURES.items()
        for is_freed in (True, False)
    ]
    if not options.long:
        captures = [random.Random(options.seed).choice(captures)]
    # A fill leaves no room, or room for a small file but not for the write that it is about.
    rooms = random.Random(f"{options.seed} rooms")
    for name, steps, is_freed in captures:
        room = rooms.choice(SMALL_ROOMS)
        cases.append((f"{name}, {room} bytes", partial(check_capture, options.build, steps,
                                                       is_freed, room)))
    # The events' writes: the vote's card, and the preferences that an event keeps.
    events = [(f"full as the vote's card is shared, {'then freed' if is_freed else 'for good'}",
               partial(check_vote_card, options.build, is_freed)) for is_freed in (True, False)]
    events += [(f"full as {name} is written, {'then freed' if is_freed else 'for good'}",
                partial(check_preference_write, options.build, *how, is_freed))
               for name, how in EVENT_PREFERENCES.items() for is_freed in (True, False)]
    events = [(f"{name}, {room} bytes", partial(check, room=room))
              for name, check in events for room in [rooms.choice(SMALL_ROOMS)]]
    if not options.long:
        events = [random.Random(options.seed).choice(events)]
    cases += events
    run_cases(cases, options)


if __name__ == "__main__":
    main()
