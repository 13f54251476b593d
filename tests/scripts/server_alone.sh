#!/usr/bin/env bash
# The local server alone prints an address with its secret, answers only through it, keeps its folder
# to its user, holds the folder against a second server, and signs the desktop store's receipts
# with a key of its folder's, which no program carries, unless told to refuse that store.
set -euo pipefail
server=$1/meridian-server
data=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT
fail() { echo "$1"; exit 1; }
status() { curl --silent --output /dev/null --write-out '%{http_code}' "$@"; }

coproc alone { exec "$server" --data-dir "$data/server"; }
pid=$alone_PID
read -r list <&"${alone[0]}"
[[ $list =~ ^http://127\.0\.0\.1:([0-9]+)/([0-9a-f]{32})/site/gameServerList\.json$ ]] ||
  fail "The server printed no address with a secret: $list"
port=${BASH_REMATCH[1]}

[ "$(status "$list")" = 200 ] || fail "The printed address did not answer."
[ "$(status "http://127.0.0.1:$port/site/gameServerList.json")" = 403 ] ||
  fail "The server answered without its secret."
[ "$(stat --format=%a "$data/server")" = 700 ] || fail "Others may enter the server's folder."
[ "$(stat --format=%a "$data/server/players.sqlite")" = 600 ] || fail "Others may read the players."

if "$server" --data-dir "$data/server" >"$data/second.log" 2>&1; then
  fail "A second server started on the same folder."
fi
grep -q "already open on the data folder" "$data/second.log" || fail "The second did not say why."

purchase() {
  curl --silent --header 'Content-Type: application/json' --write-out '\n%{http_code}' \
    --data '{"store": "AppleAppStore", "product_id": "meridian.gems.60"}' "$1store/purchase"
}
root=${list%site/gameServerList.json}
[[ $(purchase "$root") == *TransactionID*200 ]] || fail "The store's side took no purchase."
key=$(python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT value FROM texts").fetchone()[0])' \
  "$data/server/players.sqlite")
[ ${#key} = 64 ] || fail "The server keeps no key of the store's."
for program in "$server" "$1/meridian"; do
  if strings "$program" | grep -qF -e "$key" -e "meridian-desktop-store-receipts"; then
    fail "$program carries a key that signs receipts."
  fi
done

kill "$pid"
wait "$pid" || true
coproc refusing { exec "$server" --data-dir "$data/server" --refuse-stand-in-store; }
pid=$refusing_PID
read -r list <&"${refusing[0]}"
[[ $(purchase "${list%site/gameServerList.json}") == *403 ]] ||
  fail "A server told to refuse the stand-in store took a purchase."
