"""One build, from the sources to the output folder."""

import fcntl
from pathlib import Path

from . import BuildError, sources
from .blobs import digest
from .output import Output, stamp_of

TOOLS = Path(__file__).resolve().parents[1]
MANIFEST_PATH = "content/masters/manifest/resource.json"


def run(root, output_folder, cache_folder, jobs, show_progress):
    if output_folder == root:
        raise BuildError("the output would replace the sources")
    output_folder.mkdir(parents=True, exist_ok=True)
    with open(output_folder / "content.lock", "wb") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        output = Output(output_folder)
        sources_digest = _digest_sources(root)
        if not output.is_current(sources_digest):
            # Only a build with work to do needs the workers and the picture libraries.
            from .cache import Cache

            cache = Cache(cache_folder, jobs, show_progress)
            output.update(_make_blobs(root, cache), cache.read, sources_digest)


def _digest_sources(root):
    folders = (root / "assets", root / "content", TOOLS)
    files = [file for folder in folders for file in sources.files_under(folder)]
    return digest(repr([(file, stamp_of(file)) for file in files]))


def _make_blobs(root, cache):
    from .folders import json_blob
    from .plan import Build

    build = Build()
    sources.gather(build, root)
    blobs = build.finish()
    cache.make(blobs.values())
    blobs[MANIFEST_PATH] = json_blob(build.catalogue.manifest(cache))
    return blobs
