"""Runs the format and layering checks, the tests and the journeys side by side."""

import os
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

BUILD = Path("build/dev")
SCREENSHOTS = Path("build/screenshots")
TIME_LIMIT = 900
SLOW = 30
ON_DISPLAY = ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 800x1400x24"]


def style_checks():
    sources = [
        path
        for folder in ("src", "server", "tests", "tools")
        for path in Path(folder).rglob("*")
        if path.suffix in (".h", ".cpp")
    ]
    yield "format", ["clang-format-19", "--dry-run", "--Werror", *sources]
    yield "layering", [sys.executable, "tools/check_layering.py"]


def journeys():
    for path in sorted(Path("tests/journeys").glob("*.journey")):
        command = [BUILD / "meridian-drive", "--screenshots", SCREENSHOTS / path.stem, path]
        yield f"journey {path.stem}", command


def scripts():
    for path in sorted(Path("tests/scripts").glob("*.sh")):
        yield f"script {path.stem}", ["bash", path, BUILD.resolve()]
    for path in sorted(Path("tests/tools").glob("*_test.py")):
        command = [sys.executable, "-m", "unittest", "discover", "-s", path.parent, "-p", path.name]
        yield f"tool {path.stem}", command


def unit_tests():
    """Each test in a process of its own; those named "OnDisplay" on a virtual X display."""
    program = BUILD / "meridian-tests"
    listing = subprocess.run([program, "--gtest_list_tests"], capture_output=True, check=True)
    for line in listing.stdout.decode(errors="replace").splitlines():
        word = line.split("#")[0].strip()
        if not line.startswith(" "):
            suite = word
        else:
            command = [program, f"--gtest_filter={suite}{word}"]
            if "OnDisplay" in word:
                command = [*ON_DISPLAY, *command]
            yield f"test {suite}{word}", command
    # Together and with no display, those on a display start their own process and display.
    command = ["env", "-u", "DISPLAY", program, "--gtest_filter=Drawn/*DamageTest.*"]
    yield "test Drawn/*DamageTest.* in one process", command


def run(command):
    """Answers whether the command succeeded, what it printed and how long it took."""
    start = time.monotonic()
    try:
        result = subprocess.run(
            command,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            timeout=TIME_LIMIT,
        )
        passed, output = result.returncode == 0, result.stdout
    except subprocess.TimeoutExpired as expired:
        passed, output = False, (expired.stdout or b"") + b"\nTimed out."
    return passed, output.decode(errors="replace"), time.monotonic() - start


def choose(checks, words):
    """With no words, every check; otherwise those whose name contains one of them, in any case."""
    wanted = [word.lower() for word in words]
    return [(name, command) for name, command in checks
            if not wanted or any(word in name.lower() for word in wanted)]


def main():
    wanted = sys.argv[1:]
    if not wanted:
        shutil.rmtree(SCREENSHOTS, ignore_errors=True)
    # The long ones first, so that the short ones fill the gaps.
    checks = choose([*journeys(), *scripts(), *style_checks(), *unit_tests()], wanted)
    if not checks:
        sys.exit(f"No check has {' or '.join(map(repr, wanted))} in its name.")

    failed = []
    workers = int(os.environ.get("MERIDIAN_JOBS") or len(os.sched_getaffinity(0)))
    with ThreadPoolExecutor(workers) as pool:
        names = {pool.submit(run, command): name for name, command in checks}
        for future in as_completed(names):
            name = names[future]
            passed, output, seconds = future.result()
            if not passed:
                failed.append(name)
                print(f"FAILED {name}\n{output}", flush=True)
            elif not name.startswith("test ") or seconds > SLOW:
                print(f"ok     {name} ({seconds:.0f} s)", flush=True)

    for name in sorted(failed):
        print(f"FAILED {name}")
    print(f"{len(checks) - len(failed)} passed, {len(failed)} failed")
    sys.exit(bool(failed))


if __name__ == "__main__":
    main()
