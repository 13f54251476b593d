#!/usr/bin/env bash
# A players' database with a damaged header is not played on: the game says so in its notice, keeps
# the damaged file as it was, and begins a new save. Damaged elsewhere, it gives up her account,
# which the new save keeps.
set -euo pipefail
drive=$1/meridian-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=$(dirname "$1")/screenshots/damaged_save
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
her() { /usr/bin/python3 -c 'import sqlite3, sys
print(*sqlite3.connect(sys.argv[1]).execute(
    "SELECT id, device, json_extract(state, \"$.nickname\") FROM players WHERE device NOT LIKE ?",
    (" held %",)).fetchone())' "$server/players.sqlite"; }
before=$(her)

# A page of the sample's players zeroed, away from her row and from the table's first page.
/usr/bin/python3 - "$server/players.sqlite" <<'PY'
import sqlite3, sys
file = sys.argv[1]
database = sqlite3.connect(file)
size = database.execute("PRAGMA page_size").fetchone()[0]
root = database.execute("SELECT rootpage FROM sqlite_schema WHERE name = 'players'").fetchone()[0]
device = database.execute("SELECT device FROM players WHERE device NOT LIKE ' held %'").fetchone()[0]
database.close()
data = bytearray(open(file, "rb").read())
hers = data.find(device.encode()) // size
page = next(n for n in range(2, len(data) // size) if n not in (hers, root - 1)
            and b'"sample_player":1' in data[n * size : (n + 1) * size])
data[page * size : (page + 1) * size] = bytes(size)
open(file, "wb").write(data)
PY
"$drive" --data-dir "$data/game" --screenshots "$shots" - <<'JOURNEY'
allow-errors
wait text:SAVE_SALVAGED_MESSAGE
screenshot salvaged_save
size 1600x1000
screenshot salvaged_save_1600x1000
size 750x1334
tap NoticeButton
carry-on until scene MyPageScene
JOURNEY
[ "$(her)" = "$before" ] || fail "Her account did not come through the damage."
rm "$server"/players.sqlite.damaged*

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
