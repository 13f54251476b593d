#!/usr/bin/env bash
# Damaged bytes in a played data folder, the quick version; see docs/faults.md.
exec /usr/bin/python3 -B "$(dirname "$0")/../../tools/faults/damage.py" "$@"
