#!/usr/bin/env bash
# 200,000 random taps in the sanitized build, which ./check makes: every prepared player below at
# every screen shape, one seed each. See docs/journeys.md.
# Usage: tools/long_monkey.sh [FIRST [LAST]]   plays the runs numbered FIRST to LAST (1 to 40),
#        tools/long_monkey.sh report           sums up the runs played so far.
# JOBS=N plays so many at once (3 by default); TAPS=N sets each run's taps (5,000 by default).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
out=build/monkey

# Where each run starts: a first launch, then every stage of the hub, and with the bonus lesson
# waiting, which play at random seldom earns. Every player has friends, applications and messages
# from the sample players.
players=(new after_tutorial mid_route closet_full on_parameter_mission before_avatar_mission
  before_ending bonus_waiting)
shapes=(750x1334 1125x2436 1536x2048 640x1136 1334x750)
# The scenes before the home, those that only the debug menu opens, and the web shop of the build
# that sells gems through an outside provider.
not_hub="BootScene TitleScene DownLoadingScene NameEntryScene PrologueStoryScene
  AssetBundleViewerScene CharaAuthroingScene ThemeSheetScene UISampleScene GemShop3razidScene"

# Three processes on the same data: one is killed, and the last wakes on another day.
write_journey() {
  local player=$1 size=$2 events=$3 taps=$4 spare="except Positive Decline" switch=""
  [[ $events == events ]] && switch="server switch events"
  printf '%s\n' "size $size" "$switch"
  [[ $player == new ]] || echo "player $player"
  # The parameter items open only from the mission's own button: this player starts on the mission.
  [[ $player == on_parameter_mission ]] && printf '%s\n' \
    "include ../../tests/journeys/steps/to_chapter_list.journey" "tap ChapterList/Chapter_12_2" \
    "wait OkButton" "tap OkButton" "wait scene MissionScene"
  printf '%s\n' "monkey $((taps / 2)) slow $spare" kill "$switch" "monkey $((taps / 5)) $spare" \
    restart "$switch" "server clock advance 1d" "monkey $((taps - taps / 2 - taps / 5)) slow $spare"
}

play() {
  if build/monkey-drive/bin/meridian-drive --seed "$(($2 * 10))" --screenshots "$1/$2" "$1/$2.journey" \
    >"$1/$2.log" 2>&1; then
    echo "ok     run $2: $(head -1 "$1/$2.journey") $(grep -m1 '^player' "$1/$2.journey" || true)"
  else
    echo "FAILED run $2: see $1/$2.log"
    return 1
  fi
}
export -f play

# Sums "  HEADING: name=count ..." over the logs.
tally() {
  sed -n "s/^  $1://p" "$out"/*.log | tr ' ' '\n' |
    awk -F= 'NF == 2 { sum[$1] += $2 } END { for (name in sum) print name "=" sum[name] }' | sort
}

report() {
  compgen -G "$out/*.log" >/dev/null || { echo "No runs have been played yet: $out holds no logs."; return; }
  local taps
  taps=$(sed -n 's/^monkey: \([0-9]*\) taps.*/\1/p' "$out"/*.log | awk '{ sum += $1 } END { print sum + 0 }')
  echo "$(ls "$out"/*.log | wc -l) runs, $taps taps"
  for heading in scenes "taps in" "moves in" "refusals answered"; do
    echo "$heading:"
    tally "$heading" | xargs | fold -s -w 100
  done
  local reached missing=""
  reached=$(tally scenes | cut -d= -f1)
  for scene in $(find assets -name '*Scene.xml' -printf '%f\n' | sed 's/\.xml$//' | sort); do
    [[ " $not_hub " == *" $scene "* ]] || grep -qx "$scene" <<<"$reached" || missing+=" $scene"
  done
  echo "hub scenes never reached:${missing:- none}"
}

[[ ${1:-} == report ]] && { report; exit; }
count=$((${#players[@]} * ${#shapes[@]}))
first=${1:-1} last=${2:-$count}
mkdir -p "$out"
# Its own copy of the program and of what it reads beside it (the shared object through which its
# server answers, the templates, texts and pictures, and the server's content), which a new build
# may replace while the runs go on.
rm -rf build/monkey-drive.new
mkdir -p build/monkey-drive.new/bin
cp -a build/assets build/content build/monkey-drive.new/
cp build/dev/meridian-drive build/dev/libmeridian-http.so build/monkey-drive.new/bin/
rm -rf build/monkey-drive
mv build/monkey-drive.new build/monkey-drive
for ((run = first; run <= last; ++run)); do
  i=$((run - 1))
  events=$([[ $((run % 2)) == 0 ]] && echo events || echo quiet)
  write_journey "${players[i % ${#players[@]}]}" "${shapes[i % ${#shapes[@]}]}" "$events" \
    "${TAPS:-5000}" >"$out/$run.journey"
  rm -rf "${out:?}/$run" "$out/$run.log"
done
status=0
seq "$first" "$last" | xargs -P "${JOBS:-3}" -n 1 bash -c 'play "$0" "$1"' "$out" || status=1
report
exit $status
