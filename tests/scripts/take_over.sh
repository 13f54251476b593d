#!/usr/bin/env bash
# A take-over between two data folders on one server: the old device sets a password, and a fresh
# one brings the account over with it.
set -euo pipefail
# shellcheck source=data/one_server.sh
. "$(dirname "$0")/data/one_server.sh"

# A value of the first player that a game made.
value_of() {
  python3 - "$scratch/server/players.sqlite" "$1" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute(
    "SELECT json_extract(state, '$." + sys.argv[2] + "') FROM players"
    " WHERE device NOT LIKE ' held %' ORDER BY id").fetchone()
print(row[0] if row else "")
PY
}

play() {
  local who=$1 journey=$2
  sed -e "s/@ID@/${id:-}/g" -e "s/@CODE@/${code:-}/g" \
    -e "s#@STEPS@#$here/../journeys/steps#g" "$here/data/take_over/$journey" >"$scratch/$journey"
  "$build/meridian-drive" --server-list "$list" --data-dir "$scratch/$who" \
    --screenshots "$(dirname "$build")/screenshots/take_over" "$scratch/$journey" ||
    fail "The journey $journey failed."
}

echo "player after_tutorial" >&3
echo "player set nickname \"小鈴\"" >&3
play old old_device_registers.journey
id=$(value_of take_over_id)
code=$(value_of friend_search_code)
[ -n "$id" ] && [ -n "$code" ] || fail "The old device has no take-over id or code."
[ "$(value_of takeover_password)" = 1 ] || fail "The password was not counted."
[ "$(value_of "take_over_password_hash" | grep -c Moon42)" = 0 ] ||
  fail "The password is stored as it was typed."
play new new_device_restores.journey
