#!/usr/bin/env bash
# Real clicks, drags, wheel turns and keys reach the controls in a real window.
set -euo pipefail
build=$1
if [[ ${2:-} != --on-display ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x800x24' bash "$0" "$build" --on-display
fi
cd "$(dirname "$0")"

# The window is half the canvas's size, so each row is 100 pixels high.
export SDL_VIDEODRIVER=x11 LSAN_OPTIONS=suppressions=data/desktop_leaks.txt
coproc game {
  exec "$build/meridian-drive" --window --size 375x667 - <<'JOURNEY'
spawn data/window_input.xml
expect-no Clicked
expect-no tappable Dragged
expect-no tappable Wheeled
tree Field
wait Clicked
wait tappable Dragged
wait tappable Wheeled
wait text Field "Tick 12"
JOURNEY
}
pid=$game_PID
trap 'kill "$pid" 2>/dev/null || true' EXIT
read -r _ <&"${game[0]}" # The tree: the game is ready.

window=$(xdotool search --sync --name '^Meridian$')
xdotool windowfocus --sync "$window"
point() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1; }

point 180 50
xdotool click 1

point 350 150
xdotool mousedown 1
for x in 300 200 100 20; do point "$x" 150; done
xdotool mouseup 1

point 180 250
xdotool click --repeat 3 5

point 180 350
xdotool click 1
# Text entry starts with the frame that takes the click, however long that is in coming.
while kill -0 "$pid" 2>/dev/null; do
  xdotool key ctrl+a type 'Tick 123'
  xdotool key BackSpace sleep 1
done
wait "$pid"
