#!/usr/bin/env bash
# The game runs without a sound device, and says what to install when there is no OpenGL ES.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() { SDL_AUDIODRIVER=none "$build/meridian" --data-dir "$data" --frames 30 >"$data/log" 2>&1; }
fail() { cat "$data/log" && echo "$1" && exit 1; }

SDL_VIDEODRIVER=offscreen play || fail "The game did not run without a sound device."
grep -q "No sound device" "$data/log" || fail "The game did not say that it is silent."

if SDL_VIDEODRIVER=dummy play; then fail "The game reported success without OpenGL ES."; fi
grep -q "needs OpenGL ES 3: install " "$data/log" || fail "The game did not say what to install."

# Whatever the sound library prints of a missing card comes after the game's own sentence.
SDL_VIDEODRIVER=offscreen "$build/meridian" --data-dir "$data" --frames 30 >"$data/log" 2>&1 ||
  fail "The game did not run with the sound library's own choice of driver."
if grep -q "No sound device" "$data/log"; then
  first_noise=$(grep -n "^ALSA lib" "$data/log" | head -1 | cut -d: -f1)
  sentence=$(grep -n "No sound device" "$data/log" | head -1 | cut -d: -f1)
  [ -z "$first_noise" ] || [ "$first_noise" -gt "$sentence" ] ||
    fail "The sound library's noise came before the game's own sentence."
fi
