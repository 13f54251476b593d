#!/usr/bin/python3
"""Asks a game run by the driver for a heap record at given frames of given scenes.

  at_scenes.py [--smaps-only] FRAME_LOG DRIVER_PID SCENE:AGE [SCENE:AGE...]

Follows the driver's frame log and, each time a scene reaches that age in frames, sends SIGUSR1 to
the driver's game process (its child), which heap_sample.so then answers with a record. Prints each
signal's number with its scene and the count of its visits, so that the records can be told apart,
and the resident MB of the main heap and of the other anonymous memory at that moment. Without
heap_sample.so loaded, the signal would end the game: give --smaps-only to print the figures alone.
"""
import os
import signal
import sys
import time


def game_of(driver):
    try:
        with open(f"/proc/{driver}/task/{driver}/children") as f:
            children = f.read().split()
        return int(children[0]) if children else None
    except OSError:
        return None


def resident(pid):
    """The main heap's resident kB, and that of all other anonymous memory."""
    heap = anonymous = 0
    name = None
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                words = line.split()
                if "-" in words[0] and len(words[0]) > 8 and ":" not in words[0]:
                    name = words[5] if len(words) > 5 else ""
                elif words[0] == "Rss:":
                    if name == "[heap]":
                        heap += int(words[1])
                    elif name == "":
                        anonymous += int(words[1])
    except OSError:
        pass
    return heap, anonymous


def main():
    args = sys.argv[1:]
    smaps_only = "--smaps-only" in args
    args = [a for a in args if a != "--smaps-only"]
    log, driver = args[0], int(args[1])
    wanted = {}
    for arg in args[2:]:
        scene, age = arg.rsplit(":", 1)
        wanted.setdefault(scene, set()).add(int(age))
    visits = {}
    sent = {}
    while not os.path.exists(log):
        time.sleep(0.1)
    with open(log) as f:
        while os.path.exists(f"/proc/{driver}"):
            line = f.readline()
            if not line or not line.endswith("\n"):
                if line:
                    f.seek(f.tell() - len(line))
                time.sleep(0.02)
                continue
            words = line.split()
            if len(words) < 2:
                continue
            scene, age = words[0], int(words[1])
            if age == 0:
                visits[scene] = visits.get(scene, 0) + 1
            if age in wanted.get(scene, ()):
                game = game_of(driver)
                if game:
                    n = sent.get(game, 0)
                    sent[game] = n + 1
                    if not smaps_only:
                        os.kill(game, signal.SIGUSR1)
                    heap, anonymous = resident(game)
                    print(f"{game}.{n} {scene} visit {visits.get(scene, 0)} frame {age} "
                          f"rss {words[6]} heap {heap / 1024:.1f} anonymous {anonymous / 1024:.1f}",
                          flush=True)


if __name__ == "__main__":
    main()
