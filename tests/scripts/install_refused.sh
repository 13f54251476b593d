#!/usr/bin/env bash
# A user who may not install is told so, with the command to run as root, and nothing is attempted.
set -euo pipefail
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
mkdir -p "$here/bin" "$here/project/tools"
cp packages.txt "$here/project/"
cp tools/prepare.sh "$here/project/tools/"

# A system with only the compiler installed, a user who is not root, and a sudo that refuses him.
fake() { printf '#!/bin/sh\n%s\n' "$2" >"$here/bin/$1" && chmod +x "$here/bin/$1"; }
fake dpkg-query 'echo "installed clang-19"'
fake apt-get "touch '$here/apt-get-ran'; exit 1"
fake id 'echo 1000'
fake sudo 'echo "Sorry, you may not run sudo." >&2; exit 1'

cd "$here/project"
if PATH="$here/bin:$PATH" bash -c 'source tools/prepare.sh && install_packages play' \
  >"$here/out" 2>&1; then
  cat "$here/out" && echo "A refused installation was reported as success." && exit 1
fi
fail() { cat "$here/out" && echo "$1" && exit 1; }
[ ! -e "$here/apt-get-ran" ] || fail "apt-get ran without the right to install."
grep -q "you may not install them" "$here/out" || fail "The message did not say who may install."
grep -q "As root, run: apt-get install .*libsdl2-dev" "$here/out" ||
  fail "The message did not name the command to run as root."
if grep -q "installation failed" "$here/out"; then fail "The message blamed the packages."; fi

# With one package missing, the message speaks of that one.
bash -c 'source tools/prepare.sh && wanted_packages play' | grep -vx libsdl2-dev |
  sed 's/^/installed /' >"$here/installed"
fake dpkg-query "cat '$here/installed'"
if PATH="$here/bin:$PATH" bash -c 'source tools/prepare.sh && install_packages play' \
  >"$here/out" 2>&1; then
  fail "A refused installation of one package was reported as success."
fi
grep -q "^1 package is missing, and you may not install it\. As root, run: apt-get install libsdl2-dev$" \
  "$here/out" || fail "The message did not speak of the one package."
