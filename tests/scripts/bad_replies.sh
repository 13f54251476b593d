#!/usr/bin/env bash
# Spoiled replies, the quick version; see docs/faults.md.
exec /usr/bin/python3 -B "$(dirname "$0")/../../tools/faults/replies.py" "$@"
