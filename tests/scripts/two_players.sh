#!/usr/bin/env bash
# Two players on one server, each game on a data folder of its own: one applies and writes, the
# other accepts and answers; each finds the other among her friends, reads the other's words and
# sees both in the ranking.
set -euo pipefail
# shellcheck source=data/one_server.sh
. "$(dirname "$0")/data/one_server.sh"

# The players that the games made, in the order they were made.
code_of() {
  python3 - "$scratch/server/players.sqlite" "$1" <<'PY'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute(
    "SELECT json_extract(state, '$.friend_search_code') FROM players"
    " WHERE device NOT LIKE ' held %' AND json_extract(state, '$.friend_search_code') <> ''"
    " ORDER BY id").fetchall()
print(rows[int(sys.argv[2])][0])
PY
}

# Runs one step of the story as one of the two: "play a|b JOURNEY".
play() {
  local who=$1 journey=$2
  sed -e "s/@FIRST@/${first:-}/g" -e "s/@SECOND@/${second:-}/g" \
    -e "s#@STEPS@#$here/../journeys/steps#g" "$here/data/two_players/$journey" \
    >"$scratch/$journey"
  "$build/meridian-drive" --server-list "$list" --data-dir "$scratch/$who" \
    --screenshots "$(dirname "$build")/screenshots/two_players" "$scratch/$journey" ||
    fail "The journey $journey failed."
}

# Each with a name of her own, and more friendship points than any of the sample's players.
echo "player after_tutorial" >&3
echo "player set nickname \"夏鈴音\"" >&3
echo "player set minigame_point 4400" >&3
play second second_arrives.journey
second=$(code_of 0)
echo "player after_tutorial" >&3
echo "player set nickname \"林時雨\"" >&3
echo "player set minigame_point 4600" >&3
play first first_applies.journey
first=$(code_of 1)
play second second_accepts.journey
play first first_writes.journey
play second second_replies.journey
play first first_reads.journey
