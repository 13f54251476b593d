# Sourced after one_server.sh by the scripts in which two players play against that server, each
# game on a data folder of its own; its argument names the folder of their journeys under data/.
journeys=$1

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
    -e "s#@STEPS@#$here/../journeys/steps#g" "$here/data/$journeys/$journey" \
    >"$scratch/$journey"
  "$build/meridian-drive" --server-list "$list" --data-dir "$scratch/$who" \
    --screenshots "$(dirname "$build")/screenshots/$journeys" "$scratch/$journey" ||
    fail "The journey $journey failed."
}
