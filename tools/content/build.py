#!/usr/bin/python3
"""Builds assets/ into build/assets and content/ into build/content. See docs/content.md."""

import argparse
import os
import sys
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="parallel workers")
    parser.add_argument("--progress", action="store_true", help="show how far the build is")
    parser.add_argument("--root", type=Path, default=PROJECT, help="holds assets/ and content/")
    parser.add_argument("--output", type=Path, help="default: build/ under the root")
    return parser.parse_args()


def main():
    options = parse_options()
    root = options.root.resolve()
    output = (options.output or root / "build").resolve()
    cache = Path(os.environ.get("MERIDIAN_CONTENT_CACHE") or output / "content-cache")

    # The workers already fill the cores; numpy must not start threads of its own in each.
    os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
    # Its modules are compiled once, into the build folder, whatever the environment says.
    sys.dont_write_bytecode = False
    sys.pycache_prefix = str(output / "python-cache")
    sys.path[0:1] = [str(root), str(PROJECT)]
    from tools.content.builder import BuildError, pipeline

    try:
        pipeline.run(root, output, cache, max(options.jobs, 1), options.progress)
    except BuildError as error:
        print(f"content: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
