#!/usr/bin/env bash
# A take-over between two data folders on one server: the old device sets a password, and a fresh
# one brings the account over with it.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=none
fail() { echo "$1"; exit 1; }

# The server takes its test controls from a pipe that stays open until the end.
mkfifo "$scratch/controls"
exec 3<>"$scratch/controls"
"$build/meridian-server" --data-dir "$scratch/server" --test-controls <&3 >"$scratch/server.out" \
  2>"$scratch/server.log" &
server=$!
list=
for _ in $(seq 100); do
  list=$(head -n 1 "$scratch/server.out" 2>/dev/null || true)
  [ -n "$list" ] && break
  kill -0 "$server" 2>/dev/null || fail "The server did not start: $(cat "$scratch/server.log")"
  sleep 0.1
done
[ -n "$list" ] || fail "The server printed no address."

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
