# Sourced by the scripts that run two games against one server: starts `meridian-server` with its
# test controls on descriptor 3 and sets `build`, `here`, `scratch`, `server`, `list` and `fail`.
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

