#!/usr/bin/env bash
# A killed first run, the quick version; see docs/faults.md.
exec /usr/bin/python3 -B "$(dirname "$0")/../../tools/faults/kills.py" "$@"
