"""What the fault tools share: running the driver, reading a data folder, and reporting."""

import argparse
import datetime
import json
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
JOURNEYS = ROOT / "tests/journeys"
FIRST_RUN = "first_run.journey"
DEVICE_ID_KEY = "vCLqIp78gzr2X6iMhAsD9hngU97QHyqA"
READ_A_TICKET = "carry-on until tappable CompleteTicket/NextButton"
# Plays whose outcomes are compared begin at noon of the day the run began, so that a run that
# passes midnight compares plays of one day: the next would bring another day's login.
AT_NOON = f"server clock set {datetime.date.today().isoformat()}T12:00"
TIME_LIMIT = 300
# Where a fault begins to strike in a road.
STRIKE = "# strike"


class Failure(Exception):
    """A case did not hold."""


class Skipped(Exception):
    """A case could not be set up on this run, for the reason it gives."""


def require(holds, message):
    if not holds:
        raise Failure(message)


@dataclass(frozen=True)
class Request:
    frame: int
    batch: int
    scene: str
    action: str


def make_parser(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("build", type=lambda path: Path(path).resolve(), help="such as build/dev")
    parser.add_argument("--long", action="store_true", help="the long version")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=1, help="cases to run side by side")
    parser.add_argument("--only", default="", help="only the cases whose name has this pattern")
    return parser


def run(command, text="", **options):
    return subprocess.run(
        command,
        input=text,
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        encoding="utf-8",
        errors="replace",
        cwd=ROOT,
        timeout=TIME_LIMIT,
        **options,
    )


def read_journey(name):
    """Its lines, without the slow screenshots."""
    lines = (JOURNEYS / name).read_text(encoding="utf-8").splitlines()
    return [line for line in lines if not line.startswith(("screenshot ", "size "))]


def drive(build, lines, data=None, options=()):
    folder = ["--data-dir", data] if data else []
    return run([build / "meridian-drive", *folder, *options, "-"], "\n".join(lines) + "\n")


def play(build, lines, data=None, options=()):
    """Like drive, for a journey that must pass. Answers what it printed."""
    result = drive(build, lines, data, options)
    require(result.returncode == 0, "\n".join([*lines, "", result.stdout]))
    return result.stdout


def list_requests(build, lines, data=None):
    """From the journey's start, or from where its lines ask for them."""
    listed = lines if "list-requests" in lines else ["list-requests", *lines]
    output = play(build, listed, data)
    rows = [line.split(" ", 4)[1:] for line in output.splitlines() if line.startswith("request ")]
    return [Request(int(frame), int(batch), scene, action) for frame, batch, scene, action in rows]


def read_road(leg):
    """A road's lines, marked where a fault may strike: for a road that goes on in a new process,
    there, where what it is about happens; what comes before is another road's."""
    lines = leg.read_text(encoding="utf-8").splitlines()
    ends = [turn for turn, line in enumerate(lines) if line in ("restart", "kill")]
    if not ends:
        return STRIKE, f"include main_road/{leg.name}"
    lines = [line.replace("include ../", "include ", 1) for line in lines]
    return *lines[: ends[-1] + 1], STRIKE, *lines[ends[-1] + 1 :]


def with_strike(road, lines):
    return [part for line in road for part in (lines if line == STRIKE else [line])]


def read_preferences(data):
    file = Path(data, "preferences.json")
    return json.loads(file.read_text()) if file.exists() else {}


def read_players(data):
    """Each account's state by its id and device. Reads a copy: opening would repair the log."""
    with tempfile.TemporaryDirectory() as copy:
        for file in Path(data, "server").glob("players.sqlite*"):
            shutil.copy(file, copy)
        with closing(sqlite3.connect(Path(copy, "players.sqlite"))) as database:
            verdict = database.execute("PRAGMA integrity_check").fetchone()[0]
            require(verdict == "ok", f"the players' database is damaged: {verdict}")
            if not database.execute("SELECT 1 FROM sqlite_master WHERE name='players'").fetchone():
                return {}
            # The sample's other players are held by the server itself, on devices that start
            # with a space.
            rows = database.execute(
                "SELECT id, device, state FROM players WHERE device NOT LIKE ' held %'"
            )
            return {(number, device): json.loads(state) for number, device, state in rows}


FIRST_TIME = 1_000_000_000


def without_times(value):
    """The server stamps its rows with the hour of the run, which differs from run to run."""
    if isinstance(value, dict):
        return {key: without_times(item) for key, item in value.items()}
    if isinstance(value, list):
        return [without_times(item) for item in value]
    is_time = isinstance(value, int) and not isinstance(value, bool) and value >= FIRST_TIME
    return "a time" if is_time else value


def run_cases(cases, options):
    """Runs (name, function) pairs and ends the program. A function may answer a remark."""

    def run_case(case):
        name, check = case
        try:
            print(f"ok     {name}: {check() or 'holds'}", flush=True)
            return True
        except Skipped as reason:
            print(f"skip   {name}: {reason}", flush=True)
            return None
        except (Failure, subprocess.TimeoutExpired, ValueError) as failure:
            print(f"FAILED {name}\n{failure}", flush=True)
            return False

    picked = [case for case in cases if re.search(options.only, case[0])]
    print(f"{len(picked)} of {len(cases)} cases", flush=True)
    cases = picked
    with ThreadPoolExecutor(options.jobs) as pool:
        verdicts = list(pool.map(run_case, cases))
    passed, failures, skipped = (verdicts.count(value) for value in (True, False, None))
    print(f"{passed} passed, {failures} failed, {skipped} skipped, with the seed {options.seed}")
    sys.exit(bool(failures) or not passed)
