#!/usr/bin/env bash
# A players' database with a damaged header is not played on: the game says so in its notice, keeps
# the damaged file as it was, and begins a new save.
set -euo pipefail
drive=$1/meridian-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=${SCREENSHOTS:-$data/shots}
fail() { echo "$1"; exit 1; }
server=$data/game/server
accounts() { /usr/bin/python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute(
    "SELECT COUNT(*) FROM players WHERE device NOT LIKE ?", (" held %",)).fetchone()[0])' \
  "$server/players.sqlite"; }

"$drive" --data-dir "$data/game" - <<'JOURNEY'
carry-on until scene MyPageScene
JOURNEY
[ "$(accounts)" = 1 ] || fail "The first run did not make one account."

printf 'not a save at all' | dd of="$server/players.sqlite" conv=notrunc status=none
damaged=$(sha1sum <"$server/players.sqlite")
"$drive" --data-dir "$data/game" --screenshots "$shots" - <<'JOURNEY'
allow-errors
wait text:SAVE_DAMAGED_MESSAGE
screenshot damaged_save
tap NoticeButton
carry-on until scene MyPageScene
JOURNEY
[ "$(sha1sum <"$server/players.sqlite.damaged")" = "$damaged" ] ||
  fail "The damaged database was not kept as it was."
[ "$(accounts)" = 1 ] || fail "The new save does not hold the one account."
