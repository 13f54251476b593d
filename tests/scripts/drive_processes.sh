#!/usr/bin/env bash
# The journey driver's processes: what outlasts a restart, the sizes, and how a failure is reported.
set -euo pipefail
drive=$1/meridian-drive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$(dirname "$0")"

"$drive" --screenshots "$scratch" - <<'JOURNEY'
size 375x667 360x780
spawn data/window_input.xml
type Field "Tick"
screenshot typed
restart
spawn data/window_input.xml
expect-no text "Tick"
kill
spawn data/window_input.xml
screenshot last
JOURNEY
for name in typed typed_360x780 last last_360x780; do test -s "$scratch/$name.png"; done

# Given a data folder, each of several sizes starts afresh in a folder of its own below it, and a
# journey of one size plays in the folder itself.
"$drive" --data-dir "$scratch/sizes" - <<'JOURNEY'
size 375x667 360x780
spawn data/window_input.xml
JOURNEY
for size in 375x667 360x780; do test -d "$scratch/sizes/$size/server"; done
"$drive" --data-dir "$scratch/one" - <<'JOURNEY'
spawn data/window_input.xml
JOURNEY
test -d "$scratch/one/server"

if "$drive" --screenshots "$scratch" - 2>"$scratch/report" <<'JOURNEY'; then
spawn data/window_input.xml
expect Clicked
restart
spawn data/window_input.xml
screenshot after_failure
JOURNEY
  echo "A failing journey passed."
  exit 1
fi
grep -q ':2: expect Clicked' "$scratch/report"
grep -q 'Field \[tap\]' "$scratch/report"
test ! -e "$scratch/after_failure.png"
