"""Watches the project's sources and what a build made, and answers ./play whether any of it has
changed since the watch began, so that a launch need not walk the folders to know.

    watch_build.py STATE ROOT MADE...

It watches every folder under ROOT but ROOT/build and ROOT/.git, and each MADE path (a folder with
all the folders in it, or a file). Once its watches are set it writes its process id to STATE/pid.
A line written to the pipe STATE/ask is answered on the pipe STATE/answer: "same" while nothing has
changed, or "changed". At the first change it removes STATE/pid and ends, as it does after a day
without a question: a launch that finds no watcher walks the folders instead. The system queues
the news of a write before the write returns, and the watcher reads all of it before it answers,
so a change made before the question is never answered "same".
"""

import ctypes
import errno
import os
import select
import signal
import sys
from pathlib import Path

IN_MODIFY = 0x2
IN_ATTRIB = 0x4
IN_MOVED_FROM = 0x40
IN_MOVED_TO = 0x80
IN_CREATE = 0x100
IN_DELETE = 0x200
IN_DELETE_SELF = 0x400
IN_MOVE_SELF = 0x800
IN_DONT_FOLLOW = 0x2000000
IN_CLOEXEC = os.O_CLOEXEC
IN_NONBLOCK = os.O_NONBLOCK
CHANGES = (IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE | IN_DELETE
           | IN_DELETE_SELF | IN_MOVE_SELF)
IDLE_SECONDS = 24 * 60 * 60
LIBC = ctypes.CDLL(None, use_errno=True)


class Changed(Exception):
    """Something watched has changed, or can no longer be watched."""


def watch(inotify, path):
    if LIBC.inotify_add_watch(inotify, os.fsencode(path), CHANGES | IN_DONT_FOLLOW) < 0:
        raise OSError(ctypes.get_errno(), f"cannot watch {path}")


def watch_tree(inotify, top, pruned=()):
    watch(inotify, top)
    for folder, children, _ in os.walk(top):
        children[:] = [child for child in children
                       if os.path.join(folder, child) not in pruned]
        for child in children:
            watch(inotify, os.path.join(folder, child))


def read_news(inotify):
    """Raises Changed if the news of any change has been queued."""
    while True:
        try:
            news = os.read(inotify, 64 * 1024)
        except BlockingIOError:
            return
        if news:
            raise Changed()


def make_pipe(path):
    path.unlink(missing_ok=True)
    os.mkfifo(path, 0o600)
    # Read and written both, so that it is never at its end and a question never blocks on it.
    return os.open(path, os.O_RDWR | os.O_NONBLOCK | os.O_CLOEXEC)


def serve(state, inotify):
    ask, answer = make_pipe(state / "ask"), make_pipe(state / "answer")
    pid = state / "pid"
    written = state / "pid.new"
    written.write_text(f"{os.getpid()}\n")
    written.replace(pid)
    try:
        while True:
            ready, _, _ = select.select([inotify, ask], [], [], IDLE_SECONDS)
            if not ready:
                return
            questions = os.read(ask, 4096).count(b"\n") if ask in ready else 0
            try:
                read_news(inotify)
            except Changed:
                os.write(answer, b"changed\n" * questions)
                return
            os.write(answer, b"same\n" * questions)
    finally:
        pid.unlink(missing_ok=True)


def main():
    # Stopped, it still takes its process id away.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    state, root, *made = sys.argv[1:]
    state = Path(state)
    inotify = LIBC.inotify_init1(IN_NONBLOCK | IN_CLOEXEC)
    if inotify < 0:
        sys.exit(f"cannot watch: {os.strerror(ctypes.get_errno())}")
    try:
        watch_tree(inotify, root, {os.path.join(root, "build"), os.path.join(root, ".git")})
        for path in made:
            if os.path.isdir(path):
                watch_tree(inotify, path)
            else:
                watch(inotify, path)
    except OSError as error:
        # Too many folders for the system's limit, or one removed meanwhile: no watch then.
        sys.exit(str(error) if error.errno != errno.ENOENT else 0)
    serve(state, inotify)


if __name__ == "__main__":
    main()
