#!/usr/bin/env bash
# Preferences cut in half keep the account: the game says what happened and carries on as the same
# player, and each damaged file is kept under a name of its own.
set -euo pipefail
drive=$1/meridian-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=${SCREENSHOTS:-$data/shots}
fail() { echo "$1"; exit 1; }
accounts() { /usr/bin/python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM players WHERE instr(device, char(32)) != 1").fetchone()[0])' \
  "$data/game/server/players.sqlite"; }
cut_in_half() { truncate --size=$(($(stat --format=%s "$1") / 2)) "$1"; }

"$drive" --data-dir "$data/game" - <<'JOURNEY'
carry-on until scene MyPageScene
JOURNEY
[ "$(accounts)" = 1 ] || fail "The first run did not make one account."

for copy in preferences.json.damaged preferences.json.damaged2; do
  cut_in_half "$data/game/preferences.json"
  damaged=$(sha1sum <"$data/game/preferences.json")
  "$drive" --data-dir "$data/game" --screenshots "$shots" - <<'JOURNEY'
allow-errors
wait text:PREFERENCES_DAMAGED_MESSAGE
screenshot damaged_preferences
tap NoticeButton
carry-on until scene MyPageScene
expect player {"nickname": "艾琳"}
JOURNEY
  [ "$(accounts)" = 1 ] || fail "The damaged preferences made a second account."
  [ "$(sha1sum <"$data/game/$copy")" = "$damaged" ] || fail "The damaged file was not kept as $copy."
done
