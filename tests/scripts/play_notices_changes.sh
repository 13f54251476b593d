#!/usr/bin/env bash
# ./play builds only when something has changed since its last build, and notices every change
# that the build would act on: a source written, added or removed, or a built file touched or lost.
set -euo pipefail
tools=$PWD/tools
project=$(mktemp -d)
# Outside the project, where it would count as a change.
walks=$(mktemp -u)
trap 'rm -rf "$project" "$walks"' EXIT
cd "$project"
source "$tools/prepare.sh"
# Stands for the real build, which ./check makes anyway; it counts how often it ran.
builds=0
failing=false
build() {
  ! $failing || return 1
  builds=$((builds + 1))
  mkdir -p build/content
  touch build/release/meridian build/content/story
}
fail() { echo "$1" && exit 1; }

mkdir -p src/scenes docs build/assets build/content build/release build/dev
touch src/scenes/home.cpp src/main.cpp docs/notes.md build/assets/theme build/release/meridian
# The clock that stamps files may tick only every few milliseconds.
settle() { sleep 0.05; }
# expect_build WHAT CHANGE...: after the change, build_once builds once, and then not again.
expect_build() {
  local what=$1
  shift
  build_once release meridian
  settle
  "$@"
  local before=$builds
  build_once release meridian
  [ "$builds" = $((before + 1)) ] || fail "./play did not build again after $what."
  build_once release meridian
  [ "$builds" = $((before + 1)) ] || fail "./play built twice after $what."
}

build_once release meridian
[ "$builds" = 1 ] || fail "./play did not build the first time."
build_once release meridian
[ "$builds" = 1 ] || fail "./play built again with nothing changed."

# With nothing changed, the watcher that the last launch left answers, and no folder is walked.
find() {
  echo walked >>"$walks"
  command find "$@"
}
build_once release meridian
build_once release meridian
[ ! -e "$walks" ] || fail "./play walked the folders with its watcher there."
# A watcher that is gone, as after a restart of the machine, is made up for by a walk.
kill "$(cat build/release/.watch/pid)"
sleep 0.2
build_once release meridian
[ "$builds" = 1 ] && [ -s "$walks" ] || fail "./play did not walk the folders without its watcher."

expect_build "a source was written" eval 'echo "// more" >>src/scenes/home.cpp'
expect_build "a source was added" touch src/scenes/shop.cpp
expect_build "a source was removed" rm src/main.cpp
expect_build "a source was renamed" mv src/scenes/shop.cpp src/scenes/gacha.cpp
expect_build "a built picture was written" eval 'echo changed >>build/assets/theme'
expect_build "a built file was removed" rm build/content/story
expect_build "the game was removed" rm build/release/meridian
expect_build "the content was removed" rm -r build/content

# What is not built into the release is no reason to build it again.
before=$builds
touch build/dev/meridian-tests
build_once release meridian
[ "$builds" = "$before" ] || fail "./play built again for a change to another build."

# A failed build is tried again, and what changed during it still counts afterwards.
settle
touch src/scenes/story.cpp
failing=true
if build_once release meridian; then fail "./play reported a failed build as a success."; fi
failing=false
build_once release meridian
[ "$builds" = $((before + 1)) ] || fail "./play did not build again after a failed build."
build() {
  builds=$((builds + 1))
  settle
  echo "// written while building" >>src/scenes/home.cpp
}
settle
touch src/scenes/story.cpp
build_once release meridian
build_once release meridian
[ "$builds" = $((before + 3)) ] || fail "./play missed a source written while it built."
