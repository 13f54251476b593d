#!/usr/bin/env bash
# On an X display the game loads the graphics driver beside its window and compiles a first shader
# there, shows its first picture, drawn by the processor, before the window's context draws it, and
# ends when asked, letting go of all that it opened; it does so too where SDL chooses the display,
# and where the display has no shared memory for the picture.
set -euo pipefail
build=$1
if [[ ${2:-} != --on-display ]]; then
  xvfb-run --auto-servernum --server-args='-screen 0 800x1400x24' bash "$0" "$build" --on-display
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x1400x24 -extension MIT-SHM' \
    bash "$0" "$build" --on-display
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=none LSAN_OPTIONS=suppressions=$(dirname "$0")/data/desktop_leaks.txt
fail() { cat "$data/log" && echo "$1" && exit 1; }

for chosen in SDL_VIDEODRIVER=x11 -u\ SDL_VIDEODRIVER; do
  # shellcheck disable=SC2086
  timeout -k 10 120 env $chosen "$build/meridian" --data-dir "$data/game" --frames 60 >"$data/log" 2>&1 ||
    fail "The game did not open its window and end cleanly ($chosen)."
  grep -q "The first picture is shown" "$data/log" || fail "The game showed no picture ($chosen)."
  grep -q "The window's context draws the picture that it showed" "$data/log" ||
    fail "The processor drew no first picture ($chosen)."
  grep -q "compiled a first shader beside the window" "$data/log" ||
    fail "The driver's thread compiled nothing ahead of the window ($chosen)."
done
