#!/usr/bin/env bash
# The whole walk over every button of the game, in the sanitized build that ./check makes: the
# walks of tests/journeys/walk_*.journey, which ./check plays too, and the longer ones of
# tools/walks/, then a report that fails on a scene of the game that no walk reached. See
# docs/journeys.md.
# Usage: tools/long_walk.sh [NAME...]   plays the walks whose file names hold a NAME, or all;
#        tools/long_walk.sh report      sums up the walks played so far.
# JOBS=N plays so many at once (3 by default); OUT=DIR keeps the logs and pictures there rather
# than in build/walks.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
out=${OUT:-build/walks}

report() { /usr/bin/python3 tools/walk_report.py "$out"/*.log; }

play() {
  local name started
  name=$(basename "$1" .journey)
  started=$SECONDS
  if build/dev/meridian-drive --screenshots "$2/$name" "$1" >"$2/$name.log" 2>&1; then
    echo "ok     $name ($((SECONDS - started)) s)"
  else
    echo "FAILED $name: see $2/$name.log"
    return 1
  fi
}
export -f play

[[ ${1:-} == report ]] && { report; exit; }
walks=()
for walk in tests/journeys/walk_*.journey tools/walks/*.journey; do
  wanted=$(($# == 0))
  for name in "$@"; do [[ $(basename "$walk") == *"$name"* ]] && wanted=1; done
  ((wanted)) && walks+=("$walk")
done
((${#walks[@]})) || { echo "No walk has $* in its name."; exit 1; }
mkdir -p "$out"
status=0
printf '%s\n' "${walks[@]}" | xargs -P "${JOBS:-3}" -I{} bash -c 'play "$0" "$1"' {} "$out" || status=1
report || status=1
exit $status
