#!/usr/bin/env bash
# A full or unwritable data folder, the quick version; see docs/faults.md.
exec /usr/bin/python3 -B "$(dirname "$0")/../../tools/faults/storage.py" "$@"
