#!/usr/bin/env bash
# Events that end while they are played, the quick version; see docs/faults.md.
exec /usr/bin/python3 -B "$(dirname "$0")/../../tools/faults/ends.py" "$@"
