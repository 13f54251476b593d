# Shared by ./play and ./check: installs what is missing and builds. Sourced from the project root.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

# Prints the packages that "play" or "check" needs.
wanted_packages() {
  local script='/^\[check\]/d'
  [ "$1" = check ] || script='/^\[check\]/,$d'
  sed -e 's/#.*//' -e "$script" packages.txt | tr -s ' \t' '\n' | sed '/^$/d'
}

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    command -v clang++-19 >/dev/null && command -v cmake >/dev/null && return
    fail "This is not a Debian system, so nothing can be installed for you." \
      "Install the counterparts of these packages and try again:" $(wanted_packages "$1")
  fi

  local missing as_root=()
  missing=$(comm -23 <(wanted_packages "$1" | sort) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort) | xargs)
  [ -n "$missing" ] || return 0
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || fail "Packages are missing. As root, run: apt-get install $missing"
    as_root=(sudo)
  fi
  say "Installing: $missing"
  "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends $missing ||
    fail "These packages could not be installed (their names are Debian 12's): $missing"
}

# build PRESET [TARGET...]
# The content is built meanwhile, and shows its progress only if it is the last to finish.
build() {
  local preset=$1
  shift
  say "Building the game ($preset) and its sample content"
  mkdir -p build
  : >build/content.log
  /usr/bin/python3 tools/content/build.py --progress ${MERIDIAN_JOBS:+--jobs "$MERIDIAN_JOBS"} >>build/content.log 2>&1 &
  local content=$!
  trap "kill $content 2>/dev/null" EXIT
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  ninja -C "build/$preset" ${MERIDIAN_JOBS:+-j "$MERIDIAN_JOBS"} "$@"
  # A builder that has already finished is not waited for: following its log would poll.
  if kill -0 "$content" 2>/dev/null; then
    tail --lines=5 --follow --sleep-interval=0.1 --pid=$content build/content.log >&2
  fi
  trap - EXIT
  wait $content || {
    tail --lines=5 build/content.log >&2
    return 1
  }
}
