#!/usr/bin/env bash
# Random taps in the sanitized build, which ./check makes: every prepared start below at every
# screen shape, one seed each. See docs/journeys.md.
# Usage: tools/long_monkey.sh [FIRST [LAST]]   plays the runs numbered FIRST to LAST (1 to 145),
#        tools/long_monkey.sh events           plays the 105 runs that start in an event,
#        tools/long_monkey.sh hub              the 40 that start at home,
#        tools/long_monkey.sh report           sums up the runs played so far.
# JOBS=N plays so many at once (3 by default); TAPS=N sets each run's taps (5,000 by default);
# OUT=DIR keeps the runs there rather than in build/monkey. Each game's data folder is made under
# TMPDIR, some 150 MB a run.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
out=${OUT:-build/monkey}

# Where each run starts: a prepared player, and the steps of tests/journeys/steps/ that lead her
# from a quiet home into an event, or "home". First every stage of each event: the scenario event
# not entered, entered without a route, before a love mission, at the route mission, past its
# endings, at its lesson one crown from the secret date; its election with votes to cast; the
# collect event without a partner, at the first stage and at the last; the keepers' election before a
# first visit and with votes given. Then a first launch and every stage of the hub, and with the
# bonus lesson waiting, which play at random seldom earns. Every player has friends, applications
# and messages from the sample players. The first eight open what a run seldom opens by itself:
# the keepers' election's menu and its bonus list, the menu of the scenario event with a vote, the
# secret date's door, the search for event friends and the applications sent, the love mission
# and its love items.
starts=("corins_voter to_elect_menu" "corins_voter to_elect_bonus_list"
  "event_voter to_harbour_vote_menu" "event_five_crowns to_secret_date"
  "event_love_mission to_event_friend_search" "event_love_mission to_event_friend_applications"
  "event_love_mission to_love_mission" "event_love_mission to_love_items" "after_tutorial to_star_night" "event_undecided to_star_night"
  "event_love_mission to_star_night" "event_branch to_star_night" "event_endings to_star_night"
  "event_four_crowns to_event_minigame" "event_voter to_harbour_vote"
  "after_tutorial to_rose_garden" "rose_gardener to_rose_garden"
  "rose_gardener_at_night to_rose_garden" "voter to_keeper_election"
  "corins_voter to_keeper_election"
  "event_lesson_player to_event_minigame"
  "new home" "after_tutorial home" "mid_route home" "closet_full home" "on_parameter_mission home"
  "before_avatar_mission home" "before_ending home" "bonus_waiting home")
event_starts=21
shapes=(750x1334 1125x2436 1536x2048 640x1136 1334x750)
# The scenes before the home, those that only the debug menu opens, and the web shop of the build
# that sells gems through an outside provider.
not_played="BootScene TitleScene DownLoadingScene NameEntryScene PrologueStoryScene
  AssetBundleViewerScene CharaAuthroingScene ThemeSheetScene UISampleScene GemShop3razidScene
  EventStyleTestScene"

# Three processes on the same data: one is killed, and the last wakes on another day.
write_journey() {
  local player=$1 start=$2 size=$3 taps=$4 spare="except Positive Decline"
  echo "size $size"
  [[ $player == new ]] || echo "player $player"
  # The keepers' election follows the rose garden.
  [[ $start == to_keeper_election || $start == to_elect_* ]] && echo "server clock advance 10d"
  [[ $start == home ]] || printf '%s\n' "include $PWD/tests/journeys/steps/to_home.journey" \
    "include $PWD/tests/journeys/steps/$start.journey"
  # The parameter items open only from the mission's own button: this player starts on the mission.
  [[ $player == on_parameter_mission ]] && printf '%s\n' \
    "include $PWD/tests/journeys/steps/to_chapter_list.journey" "tap ChapterList/Chapter_12_2" \
    "wait OkButton" "tap OkButton" "wait scene MissionScene"
  printf '%s\n' "monkey $((taps / 2)) slow $spare" kill "monkey $((taps / 5)) $spare" \
    restart "server clock advance 1d" "monkey $((taps - taps / 2 - taps / 5)) slow $spare"
}

play() {
  if "$1/drive/bin/meridian-drive" --seed "$(($2 * 10))" --screenshots "$1/$2" "$1/$2.journey" \
    >"$1/$2.log" 2>&1; then
    echo "ok     run $2: $(head -1 "$1/$2.journey") $(grep -m1 '^player' "$1/$2.journey" || true)" \
      "$(grep -o '[a-z_]*\.journey$' "$1/$2.journey" | grep -v -m1 to_home || true)"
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
  local reached scene hub="" event=""
  # A start's own scene is reached too, when random play tapped in it.
  reached=$({ tally scenes; tally "taps in"; } | cut -d= -f1 | sort -u)
  for scene in $(find assets -name '*Scene.xml' -printf '%f\n' | sed 's/\.xml$//' | sort); do
    [[ " ${not_played//$'\n'/ } " == *" $scene "* ]] || grep -qx "$scene" <<<"$reached" && continue
    if [[ $scene =~ ^(Event|Elect) && $scene != EventTopScene ]]; then event+=" $scene"; else hub+=" $scene"; fi
  done
  echo "hub scenes never reached:${hub:- none}"
  echo "event scenes never reached:${event:- none}"
}

[[ ${1:-} == report ]] && { report; exit; }
# Every start at every shape: as the counts of starts and of shapes share no factor, the run number
# picks both.
count=$((${#starts[@]} * ${#shapes[@]}))
runs=()
case ${1:-} in
  events | hub)
    for ((run = 1; run <= count; ++run)); do
      (((run - 1) % ${#starts[@]} < event_starts)) && [[ $1 == events ]] && runs+=("$run")
      (((run - 1) % ${#starts[@]} >= event_starts)) && [[ $1 == hub ]] && runs+=("$run")
    done
    ;;
  *) for ((run = ${1:-1}; run <= ${2:-$count}; ++run)); do runs+=("$run"); done ;;
esac
mkdir -p "$out"
# Its own copy of the program and of what it reads beside it (the shared object through which its
# server answers, the templates, texts and pictures, and the server's content), which a new build
# may replace while the runs go on.
rm -rf "$out/drive.new"
mkdir -p "$out/drive.new/bin"
cp -a build/assets build/content "$out/drive.new/"
cp build/dev/meridian-drive build/dev/libmeridian-http.so "$out/drive.new/bin/"
rm -rf "$out/drive"
mv "$out/drive.new" "$out/drive"
for run in "${runs[@]}"; do
  i=$((run - 1))
  write_journey ${starts[i % ${#starts[@]}]} "${shapes[i % ${#shapes[@]}]}" "${TAPS:-5000}" \
    >"$out/$run.journey"
  rm -rf "${out:?}/$run" "$out/$run.log"
done
status=0
printf '%s\n' "${runs[@]}" | xargs -P "${JOBS:-3}" -n 1 bash -c 'play "$0" "$1"' "$out" || status=1
report
exit $status
