#!/usr/bin/env bash
# A second game on the same data folder says, in a dialog and in the terminal, that the game is
# already open there, and changes nothing in the folder.
set -euo pipefail
build=$1
if [[ ${2:-} != --on-display ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x800x24' bash "$0" "$build" --on-display
fi
data=$(mktemp -d)
first=
second=
trap '[ -n "$first" ] && kill -CONT "$first" 2>/dev/null && kill "$first" 2>/dev/null; [ -n "$second" ] && kill "$second" 2>/dev/null; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=none LSAN_OPTIONS=suppressions=$(dirname "$0")/data/desktop_leaks.txt
fail() { cat "$data"/*.log; echo "$1"; exit 1; }
snapshot() { (cd "$data/game" && find . -path ./game.log -prune -o -printf '%p %m %s\n' -type f -exec sha1sum {} + | sort); }

# The first, without a window of its own, so that the only one on the display is the dialog.
SDL_VIDEODRIVER=offscreen "$build/meridian" --data-dir "$data/game" --frames 1000000 \
  >"$data/first.log" 2>&1 &
first=$!
for _ in $(seq 100); do
  [ -s "$data/game/preferences.json" ] && [ -e "$data/game/server/players.sqlite" ] && break
  kill -0 "$first" 2>/dev/null || fail "The first game did not start."
  sleep 0.2
done
sleep 2
kill -STOP "$first" # Whatever the second might change, the first does not change meanwhile.
before=$(snapshot)

SDL_VIDEODRIVER=x11 "$build/meridian" --data-dir "$data/game" >"$data/second.log" 2>&1 &
second=$!
# The dialog is a bare window of the display's root, which xdotool's search does not list.
# A busy machine may take its time to start the second game: it is waited for while it runs.
window=
for _ in $(seq 600); do
  window=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Meridian".*/\1/p')
  [ -n "$window" ] && break
  kill -0 "$second" 2>/dev/null || break
  sleep 0.2
done
[ -n "$window" ] || fail "The second game showed no dialog."
xdotool windowfocus --sync "$window" key Return
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.2; done
kill -0 "$second" 2>/dev/null && fail "The dialog did not let the second game end."
status=0
wait "$second" || status=$?
second=
[ "$status" != 0 ] || fail "The second game reported success."
grep -q "Meridian is already open on the data folder $data/game" "$data/second.log" ||
  fail "The second game did not say that the game is already open."
[ "$before" = "$(snapshot)" ] || fail "The second game changed the data folder."

kill -CONT "$first"
kill -0 "$first" 2>/dev/null || fail "The first game ended."
