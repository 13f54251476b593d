#!/usr/bin/python3
"""Names the owners in a record written by heap_sample.so.

  heap_sample_report.py DUMP [--top N] [--depth D] [--stacks] [--against EARLIER]

Each owner is the first frame of a stack outside the allocator and the standard library's
plumbing, with the bytes held through it (the small blocks' figures are estimates, from one block
in 16). --against gives what grew since an earlier record of the same process. --stacks prints the
heaviest whole stacks instead.
"""
import argparse
import bisect
import collections
import re
import subprocess

PLUMBING = re.compile(
    r"^(operator new|operator delete|malloc|calloc|realloc|memalign|posix_memalign|"
    r"aligned_alloc|__libc_|__gnu_cxx::new_allocator|std::__new_allocator|std::allocator|"
    r"std::__cxx11::basic_string|std::basic_string|std::vector|std::_Vector_base|"
    r"std::__detail|std::_Hashtable|std::_Rb_tree|std::__allocated_ptr|std::__shared_count|"
    r"std::__shared_ptr|std::shared_ptr|std::make_shared|std::allocate_shared|std::_Sp_|"
    r"std::unique_ptr|std::make_unique|std::deque|std::_Deque_base|std::map|std::unordered_map|"
    r"std::set|std::__uninitialized|std::__do_uninit|std::_Construct|std::construct_at|"
    r"std::__cxx11::list|std::_List_base|std::function|std::_Function_base|std::__cxx11::_List|"
    r"\?\?$|strdup|strndup|g_malloc|g_slice|__strdup|_IO_|fopen|open_memstream)"
)


def read(path):
    info, stacks, maps = "", [], []
    with open(path) as f:
        section = "stacks"
        for line in f:
            if line.startswith("mallinfo"):
                info = line.strip()
            elif line.startswith("maps"):
                section = "maps"
            elif section == "stacks" and line.startswith("stack "):
                words = line.split()
                stacks.append((int(words[1]), int(words[2]), tuple(int(w, 16) for w in words[3:])))
            elif section == "maps":
                words = line.split()
                if len(words) >= 6:
                    lo, hi = (int(v, 16) for v in words[0].split("-"))
                    maps.append((lo, hi, int(words[2], 16), words[5], "x" in words[1]))
    # Symbols are found by the address within the file's own layout: from where its first page lies.
    bases = {}
    for lo, _, offset, path, _ in sorted(maps):
        bases.setdefault(path, lo - offset)
    maps = sorted((lo, hi, bases[path], path) for lo, hi, _, path, code in maps if code)
    return info, stacks, maps


class Namer:
    def __init__(self, maps):
        self.maps = maps
        self.starts = [m[0] for m in maps]
        self.names = {}

    def where(self, address):
        i = bisect.bisect_right(self.starts, address) - 1
        if i < 0 or address >= self.maps[i][1]:
            return None, address
        _, _, base, path = self.maps[i]
        return path, address - base

    def resolve(self, addresses):
        by_module = collections.defaultdict(set)
        for a in addresses:
            if a in self.names:
                continue
            # A return address points after the call.
            path, offset = self.where(a - 1)
            if path is None:
                self.names[a] = "??"
            else:
                by_module[path].add((a, offset))
        for path, pairs in by_module.items():
            pairs = sorted(pairs)
            text = "\n".join(f"0x{o:x}" for _, o in pairs)
            out = subprocess.run(["llvm-symbolizer", "--obj=" + path, "--functions=linkage",
                                  "--demangle", "--no-inlines", "--relativenames"],
                                 input=text, capture_output=True, text=True).stdout
            blocks = out.strip("\n").split("\n\n")
            short = path.rsplit("/", 1)[-1]
            for (a, _), block in zip(pairs, blocks):
                lines = block.split("\n")
                name = lines[0] if lines and lines[0] != "??" else f"{short}+?"
                where = lines[1].rsplit("/", 1)[-1] if len(lines) > 1 else ""
                self.names[a] = f"{name[:110]}  [{where}]" if where and where != "??:0:0" else name[:110]


def owner(names, frames, skip_frames, skip):
    chosen = [names[a] for a in frames]
    for i, name in enumerate(chosen):
        if not PLUMBING.match(name) and not (skip and skip.search(name)):
            return " <- ".join(chosen[i:i + skip_frames])
    return chosen[-1] if chosen else "??"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dump")
    parser.add_argument("--against")
    parser.add_argument("--top", type=int, default=40)
    parser.add_argument("--depth", type=int, default=1, help="frames of the owner to show")
    parser.add_argument("--stacks", action="store_true")
    parser.add_argument("--skip", help="a pattern of further frames to look past, such as "
                        "\"Json|json\" to find who holds parsed documents")
    args = parser.parse_args()

    info, stacks, maps = read(args.dump)
    earlier = read(args.against)[1] if args.against else []
    namer = Namer(maps)
    skip = re.compile(args.skip) if args.skip else None
    namer.resolve({a for _, _, frames in stacks + earlier for a in frames})
    print(info)
    total = sum(b for b, _, _ in stacks)
    print(f"recorded {total / 2**20:.1f} MB in {sum(c for _, c, _ in stacks)} blocks")
    if args.stacks:
        for b, c, frames in sorted(stacks, reverse=True)[:args.top]:
            print(f"\n{b / 2**20:8.2f} MB {c:8d}")
            for a in frames:
                print("      " + namer.names[a])
        return
    held = collections.Counter()
    counts = collections.Counter()
    for b, c, frames in stacks:
        key = owner(namer.names, frames, args.depth, skip)
        held[key] += b
        counts[key] += c
    for b, c, frames in earlier:
        key = owner(namer.names, frames, args.depth, skip)
        held[key] -= b
        counts[key] -= c
    rows = sorted(held.items(), key=lambda kv: -abs(kv[1]) if args.against else -kv[1])
    for key, b in rows[:args.top]:
        print(f"{b / 2**20:8.2f} MB {counts[key]:8d}  {key}")


if __name__ == "__main__":
    main()
