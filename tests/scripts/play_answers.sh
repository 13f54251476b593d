#!/usr/bin/env bash
# ./play answers --help and --version itself, before it installs or builds, as the game would.
set -euo pipefail
build=$1
options() { grep '^  -' | sort; }
fail() { echo "$1" && exit 1; }

diff <(./play --help | options) <("$build/meridian" --help | options) ||
  fail "./play --help lists other options than the game."
[ "$(./play --version)" = "$("$build/meridian" --version)" ] ||
  fail "./play --version names another version than the game."
