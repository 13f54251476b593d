"""The output folder, and its record of what the last build left there."""

import json
import os

from .sources import files_under

OWNED_FOLDERS = ("assets", "content")


def stamp_of(file):
    try:
        status = os.stat(file)
    except FileNotFoundError:
        return None
    return [status.st_mtime_ns, status.st_size]


class Output:
    def __init__(self, folder):
        self._folder = folder
        self._record_path = folder / "content-record.json"
        try:
            record = json.loads(self._record_path.read_bytes())
            self._sources, self._files = record["sources"], record["files"]
        except (OSError, ValueError, KeyError):
            self._sources, self._files = None, {}

    def is_current(self, sources_digest):
        return sources_digest == self._sources and all(map(self._is_untouched, self._files))

    def update(self, blobs, read, sources_digest):
        """Makes the owned folders hold exactly `blobs`, writing only what differs."""
        from .cache import write_atomically

        self._remove_all_but(blobs)
        files = {}
        for path, blob in blobs.items():
            if not self._is_untouched(path) or self._files[path]["key"] != blob.key:
                write_atomically(self._folder / path, read(blob))
            files[path] = {"key": blob.key, "stamp": stamp_of(self._folder / path)}
        record = {"sources": sources_digest, "files": files}
        write_atomically(self._record_path, json.dumps(record).encode())

    def _is_untouched(self, path):
        return path in self._files and self._files[path]["stamp"] == stamp_of(self._folder / path)

    def _remove_all_but(self, paths):
        for owned in OWNED_FOLDERS:
            for file in files_under(self._folder / owned):
                if os.path.relpath(file, self._folder) not in paths:
                    os.remove(file)
            for folder, _, _ in os.walk(self._folder / owned, topdown=False):
                if not os.listdir(folder):
                    os.rmdir(folder)
