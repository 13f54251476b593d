#!/usr/bin/python3
"""Which blocks keep the main heap's pages resident, from records written with HEAP_SAMPLE_BLOCKS=1.

  heap_sample_pages.py EARLIER LATER [--since N] [--fresh M N] [--top N]

Compares the resident pages of the main heap in two records of one process: the pages that the
later one gains, those of them that no live block lies on (free room that was touched and not yet
handed back), and those that only blocks allocated since record N (by default EARLIER's) lie on,
with the owners of the sampled blocks on them. With --fresh, the owners of the blocks allocated
since record M in the earlier one and since N in the later, such as those of the same scene in two
rounds: their bytes and the pages that their sampled blocks lie on, side by side.
"""
import argparse
import collections
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import heap_sample_report as report  # noqa: E402

PAGE = 4096
HEADER = 16  # of each block, before its address


def read_blocks(path):
    """The live blocks as (address, size, epoch, stack line or None, weight), and the resident
    pages."""
    data = open(path + ".blocks", "rb").read()
    if data[:6] != b"blocks":
        sys.exit(f"{path}.blocks is not a record of blocks")
    count = struct.unpack_from("<Q", data, 8)[0]
    blocks = []
    for address, size_epoch, stack_weight in struct.iter_unpack("<QQQ", data[16:16 + 24 * count]):
        stack = stack_weight & 0xFFFFFFFF
        blocks.append((address, size_epoch & 0xFFFFFFFF, size_epoch >> 32,
                       None if stack == 0xFFFFFFFF else stack, stack_weight >> 32))
    start = 16 + 24 * count + 8
    pages = set(a for (a,) in struct.iter_unpack("<Q", data[start:len(data) - 8]))
    return blocks, pages


def pages_of(address, size):
    return range((address - HEADER) // PAGE * PAGE, address + max(size, 1), PAGE)


class Record:
    def __init__(self, path):
        self.blocks, self.pages = read_blocks(path)
        self.info, stacks, maps = report.read(path)
        self.frames = [frames for _, _, frames in stacks]
        self.namer = report.Namer(maps)
        self.namer.resolve({a for frames in self.frames for a in frames})
        lo, hi = (min(self.pages), max(self.pages) + PAGE) if self.pages else (0, 0)
        self.heap = [b for b in self.blocks if lo <= b[0] < hi]
        self.on_page = collections.defaultdict(list)
        for block in self.heap:
            for page in pages_of(block[0], block[1]):
                self.on_page[page].append(block)

    def owner(self, block):
        if block[3] is None:
            return None
        return report.owner(self.namer.names, self.frames[block[3]], 1, None)

    def recent(self, since):
        """Owners of the blocks allocated since that record: estimated bytes, sampled pages."""
        held = collections.defaultdict(lambda: [0, set()])
        for block in self.heap:
            if block[2] < since or block[3] is None:
                continue
            entry = held[self.owner(block)]
            entry[0] += block[1] * block[4]
            entry[1].update(pages_of(block[0], block[1]))
        return held


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("earlier")
    parser.add_argument("later")
    parser.add_argument("--since", type=int, help="the record from which blocks count as new")
    parser.add_argument("--fresh", type=int, nargs=2, metavar=("M", "N"))
    parser.add_argument("--top", type=int, default=25)
    args = parser.parse_args()
    since = args.since if args.since is not None else int(args.earlier.rsplit(".", 1)[1])
    a, b = Record(args.earlier), Record(args.later)
    print(a.info)
    print(b.info)
    grown = b.pages - a.pages
    print(f"resident pages {len(a.pages)} then {len(b.pages)}: {len(grown)} gained, "
          f"{len(a.pages - b.pages)} let go")
    bare = [p for p in b.pages if p not in b.on_page]
    print(f"resident with no live block on them: {len([p for p in a.pages if p not in a.on_page])}"
          f" then {len(bare)}, {len([p for p in grown if p not in b.on_page])} of the gained")
    new_only = [p for p in grown if p in b.on_page and all(x[2] >= since for x in b.on_page[p])]
    owners = collections.Counter()
    unnamed = 0
    for page in new_only:
        named = {b.owner(x) for x in b.on_page[page]} - {None}
        unnamed += not named
        owners.update(named)
    print(f"gained pages that only blocks since record {since} lie on: {len(new_only)}, "
          f"{unnamed} of them with no sampled block; by the owners of the sampled blocks:")
    for name, count in owners.most_common(args.top):
        print(f"  {count:6d}  {name}")
    if not args.fresh:
        return
    before, after = a.recent(args.fresh[0]), b.recent(args.fresh[1])
    print(f"blocks allocated since records {args.fresh[0]} and {args.fresh[1]}, by owner: kB in "
          "each, and the pages that their sampled blocks lie on in each")
    names = sorted(set(before) | set(after),
                   key=lambda n: -abs(len(after[n][1]) - len(before[n][1])))
    for name in names[:args.top]:
        print(f"  {before[name][0] / 1024:8.0f} {after[name][0] / 1024:8.0f} "
              f"{len(before[name][1]):6d} {len(after[name][1]):6d}  {name}")

if __name__ == "__main__":
    main()
