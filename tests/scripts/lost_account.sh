#!/usr/bin/env bash
# A device that can no longer reach the account it played says so: when both copies of its id are
# lost, and when the local server's save is gone. Where the game still keeps the account, the
# dialog leads to the take-over, which brings it back.
set -euo pipefail
drive=$1/meridian-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=$(dirname "$1")/screenshots/lost_account
fail() { echo "$1"; exit 1; }
id_key=vCLqIp78gzr2X6iMhAsD9hngU97QHyqA
# The accounts of devices, as "nickname" lines, oldest first.
accounts() { /usr/bin/python3 -c 'import sqlite3, sys
for (name,) in sqlite3.connect(sys.argv[1]).execute(
    "SELECT json_extract(state, \"$.nickname\") FROM players WHERE device NOT LIKE \" held %\""
    " ORDER BY id"):
    print(name or "")' "$1/server/players.sqlite"; }
value_of() { /usr/bin/python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute(
    "SELECT json_extract(state, \"$." + sys.argv[2] + "\") FROM players"
    " WHERE device NOT LIKE \" held %\" ORDER BY id").fetchone()[0])' \
  "$data/played/server/players.sqlite" "$1"; }

# A new account, named on the way, which reads a ticket and sets its take-over password.
"$drive" --data-dir "$data/played" - <<JOURNEY
carry-on until tappable CompleteTicket/NextButton
carry-on until tappable MenuButton
tap FeverClose or LoginBonusCloseButton or NewsModal/Close or New48CloseButton or RoundCloseButton until tappable PartnerMessage
tap MenuButton
tap ConfigHelpButton
tap TakeOver
wait scene TakeOverSettingScene
tap TakeOverSettingBonusAppeal/Close
wait-no TakeOverSettingBonusAppeal
type Password "Moon42"
type PasswordConfirm "Moon42"
tap RegistButton
wait TakeOverSettingResult
JOURNEY
name=$(accounts "$data/played")
take_over_id=$(value_of take_over_id)
[ -n "$name" ] && [ "$(wc -l <<<"$name")" = 1 ] || fail "The first run did not make one named account."
for copy in unreadable both_ids empty_save; do cp -a "$data/played" "$data/$copy"; done

# Unreadable preferences and an empty copy of the id: the dialog, and not the preferences' notice,
# which would say that the account is kept; its take-over brings the account back.
printf '{"%s": "garbled' "$id_key" >"$data/unreadable/preferences.json"
: >"$data/unreadable/device_id"
"$drive" --data-dir "$data/unreadable" --screenshots "$shots" - <<JOURNEY
allow-errors
wait tappable Attention1
expect-no text:PREFERENCES_DAMAGED_MESSAGE
carry-on until tappable AccountLostModal/Restore
expect text:TITLE_DEVICE_ID_LOST_MESSAGE
screenshot device_id_lost
size 1600x1000
screenshot device_id_lost_1600x1000
size 750x1334
tap AccountLostModal/Restore
wait scene TakeOverScene
type TakeOverId "$take_over_id"
type Password "Moon42"
tap TakeOverButton
wait TakeOverConfirm
tap TakeOverConfirm/Exec
wait TakeOverResult
expect text TakeOverResult/Message "資料已引繼到這台裝置。"
JOURNEY
[ "$(accounts "$data/unreadable")" = "$name" ] ||
  fail "The take-over did not bring the account back onto the device alone."

# Both copies damaged: the old account stays on the server, and she may begin anew.
/usr/bin/python3 - "$data/both_ids" "$id_key" <<'PY'
import json, pathlib, sys
folder, key = pathlib.Path(sys.argv[1]), sys.argv[2]
preferences = json.loads((folder / "preferences.json").read_text())
preferences[key] = "Z" + preferences[key][1:]
(folder / "preferences.json").write_text(json.dumps(preferences))
(folder / "device_id").write_text("Z" + (folder / "device_id").read_text()[1:])
PY
"$drive" --data-dir "$data/both_ids" - <<'JOURNEY'
allow-errors
carry-on until tappable AccountLostModal/Cancel
expect text:TITLE_DEVICE_ID_LOST_MESSAGE
tap AccountLostModal/Cancel
wait-no AccountLostModal
carry-on until scene MyPageScene
JOURNEY
[ "$(accounts "$data/both_ids" | head -n 1)" = "$name" ] || fail "The old account is gone."
[ "$(accounts "$data/both_ids" | wc -l)" = 2 ] || fail "No new account was begun beside it."

# The save cut to nothing opens as a new one: the device is told that its account is not in it,
# and that no take-over brings it back, as the take-over went with the save.
: >"$data/empty_save/server/players.sqlite"
"$drive" --data-dir "$data/empty_save" --screenshots "$shots" - <<'JOURNEY'
carry-on until tappable AccountLostModal/Cancel
expect text:TITLE_ACCOUNT_NOT_IN_SAVE_MESSAGE
expect text:TITLE_ACCOUNT_NOT_IN_SAVE_NOTE
expect-no text:TITLE_ACCOUNT_LOST_NOTE
expect-no AccountLostModal/Restore
screenshot account_not_in_save
size 1600x1000
screenshot account_not_in_save_1600x1000
size 750x1334
tap AccountLostModal/Cancel
wait-no AccountLostModal
carry-on until scene MyPageScene
JOURNEY
[ "$(accounts "$data/empty_save" | wc -l)" = 1 ] || fail "The new save holds more than one account."
