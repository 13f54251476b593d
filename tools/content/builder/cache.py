"""The content-addressed store of derived blobs, and the workers that fill it."""

import itertools
import multiprocessing
import os
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor

from . import BuildError
from .blobs import Derived

# Workers are forked and find their work here, so that nothing has to be picklable.
_work = []


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    """Entries appear whole or not at all, so several builds may share one folder."""

    def __init__(self, folder, jobs, show_progress):
        self._folder = folder
        self._jobs = jobs
        self._show_progress = show_progress

    def read(self, blob):
        return self._path(blob).read_bytes() if isinstance(blob, Derived) else blob.data

    def size(self, blob):
        return self._path(blob).stat().st_size if isinstance(blob, Derived) else len(blob.data)

    def make(self, blobs):
        """Computes those of `blobs` that are not stored yet, inputs first."""
        missing = sorted(self._find_missing(blobs), key=lambda blob: blob.depth)
        if not missing:
            return
        _work[:] = [(self, blob) for blob in missing]
        stages = itertools.groupby(range(len(missing)), lambda index: missing[index].depth)
        done = itertools.count(1)
        with ProcessPoolExecutor(self._jobs, multiprocessing.get_context("fork")) as pool:
            for _, stage in stages:
                for _ in pool.map(_compute, stage):
                    self._report(next(done), len(missing))

    def store(self, blob):
        if not self._path(blob).exists():
            write_atomically(self._path(blob), blob.compute(self.read))

    def _find_missing(self, blobs):
        missing = {}
        waiting = [blob for blob in blobs if isinstance(blob, Derived)]
        for blob in waiting:
            if blob.key not in missing and not self._path(blob).exists():
                missing[blob.key] = blob
                waiting.extend(blob.inputs)
        return missing.values()

    def _path(self, blob):
        return self._folder / blob.key[:2] / blob.key[2:]

    def _report(self, done, total):
        if not self._show_progress:
            return
        line = f"Building content: {done}/{total}"
        if sys.stdout.isatty():
            print("\r" + line, end="\n" if done == total else "", flush=True)
        elif done * 10 // total != (done - 1) * 10 // total:
            print(line, flush=True)


def _compute(index):
    cache, blob = _work[index]
    try:
        cache.store(blob)
    except BuildError as error:
        raise BuildError(f"{blob.label}: {error}") from None
    except Exception:
        raise BuildError(f"{blob.label}: {traceback.format_exc(limit=-4)}") from None
