"""Sums up a driver's frame log per scene, with the counters of the game's scene benchmarks.

    python3 tools/bench/frame_summary.py build/benchmarks/events.frames
"""
import math
import sys
from collections import defaultdict

OPENING_FRAMES = 90  # Three of the game's seconds.


def percentile(values, percent):
    if not values:
        return 0
    values = sorted(values)
    return values[math.ceil(len(values) * percent / 100) - 1]


def main(path):
    scenes = defaultdict(lambda: {"own": [], "opening": [], "thread": []})
    with open(path) as log:
        for line in log:
            words = line.split()
            if len(words) < 9:
                continue
            scene, age, own, drawing = words[0], int(words[1]), float(words[2]), float(words[3])
            on_thread = float(words[8])
            entry = scenes[scene]
            if age >= OPENING_FRAMES:
                entry["own"].append(own)
            else:
                entry["opening"].append(own + drawing)
                entry["thread"].append(own + on_thread)
    print(f"{'scene':44} {'frames':>6} {'own_p99':>8} {'opening_worst':>14} {'opening_thread':>15}")
    for scene, entry in scenes.items():
        frames = len(entry["own"]) + len(entry["opening"])
        print(f"{scene:44} {frames:6} {percentile(entry['own'], 99):8.2f} "
              f"{percentile(entry['opening'], 100):14.1f} {percentile(entry['thread'], 100):15.1f}")


if __name__ == "__main__":
    main(sys.argv[1])
