#!/usr/bin/env bash
# The local server alone prints an address with its secret, answers only through it, keeps its folder
# to its user, and holds the folder against a second server.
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
