#!/usr/bin/env bash
# A sign-in bound on one data folder, then used on a second against the same server: the second is
# offered the first's account, and switches to it.
set -euo pipefail
# shellcheck source=data/one_server.sh
. "$(dirname "$0")/data/one_server.sh"

# A value of each player that a game made, one line each, oldest first.
values_of() {
  python3 - "$scratch/server/players.sqlite" "$1" <<'PY'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute(
    "SELECT json_extract(state, '$." + sys.argv[2] + "') FROM players"
    " WHERE device NOT LIKE ' held %' ORDER BY id").fetchall()
print("\n".join(str(row[0] if row[0] is not None else "") for row in rows))
PY
}

play() {
  local who=$1 journey=$2
  sed -e "s#@STEPS@#$here/../journeys/steps#g" "$here/data/account_bind/$journey" \
    >"$scratch/$journey"
  "$build/meridian-drive" --server-list "$list" --data-dir "$scratch/$who" \
    --screenshots "$(dirname "$build")/screenshots/account_bind" "$scratch/$journey" ||
    fail "The journey $journey failed."
}

echo "player after_tutorial" >&3
echo "player set nickname \"小鈴\"" >&3
play first first_device_binds.journey
[ "$(values_of sign_in_social_network_id)" = "ryo.sato" ] ||
  fail "The first account does not hold the sign-in."
# The database and its journal.
! grep -q "example.invalid" "$scratch/server/"players.sqlite* ||
  fail "The server keeps the sign-in's e-mail."

echo "player after_tutorial" >&3
play second second_device_switches.journey
[ "$(values_of sign_in_social_network_id | tail -n 1)" = "" ] ||
  fail "The second device's own account was bound too."
[ "$(grep -c . "$scratch/second/device_id")" = 1 ] || fail "The second device keeps no device id."
cmp -s "$scratch/first/device_id" "$scratch/second/device_id" ||
  fail "The second device does not answer to the first account."
