#!/usr/bin/env bash
# 50,000 random taps in the sanitized build, which ./check makes. See docs/journeys.md.
# Usage: tools/long_monkey.sh [FIRST_SEED]; JOBS=N plays so many at once.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
out=build/monkey

# One seed each: the prepared player, the screen, whether events run, and a control to leave alone.
runs=(
  "new 750x1334 quiet"
  "new 1125x2436 events ConfirmSkipButton"
  "new 1536x2048 quiet"
  "gems_only 750x1334 quiet"
  "returning 1125x2436 events"
  "penniless 750x1334 events"
  "pov_by_gems 1536x2048 quiet"
  "before_route_choice 750x1334 events"
  "before_ending 1125x2436 quiet"
  "pov_penniless 750x1334 events"
)

# Three processes on the same data: one is killed, and the last wakes on another day.
write_journey() {
  local player=$1 size=$2 events=$3 spare="except Positive Decline ${4:-}" switch=""
  [[ $events == events ]] && switch="server switch events"
  printf '%s\n' "size $size" "$switch"
  [[ $player == new ]] || echo "player $player"
  printf '%s\n' "monkey 2500 slow $spare" kill "$switch" "monkey 1000 $spare" restart "$switch" \
    "server clock advance 1d" "monkey 1500 slow $spare"
}

play() {
  if build/dev/meridian-drive --seed "$(($2 * 10))" --screenshots "$1/$2" "$1/$2.journey" \
    >"$1/$2.log" 2>&1; then
    echo "ok     seed $2"
  else
    echo "FAILED seed $2: see $1/$2.log"
    return 1
  fi
}
export -f play

first=${1:-1}
rm -rf "$out"
mkdir -p "$out"
for i in "${!runs[@]}"; do write_journey ${runs[i]} >"$out/$((first + i)).journey"; done
seq "$first" "$((first + ${#runs[@]} - 1))" |
  xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c 'play "$0" "$1"' "$out"

for heading in scenes "moves in"; do
  echo "$heading:"
  sed -n "s/^  $heading://p" "$out"/*.log | tr ' ' '\n' |
    awk -F= 'NF == 2 { sum[$1] += $2 } END { for (name in sum) print name "=" sum[name] }' |
    sort | xargs | fold -s -w 100
done
