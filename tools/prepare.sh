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

# Shows apt's status lines (on descriptor 3) as one line of progress; apt's and dpkg's own output
# goes to build/install.log.
show_install_progress() {
  local kind percent what shown=""
  while IFS=: read -r kind _ percent what; do
    case $kind in
      dlstatus) what="Downloading" ;;
      pmstatus) ;;
      *) continue ;;
    esac
    percent=${percent%%.*}
    if [ -t 2 ]; then
      printf '\r\033[K    %3d %% %s' "$percent" "$what" >&2
    elif [ "$kind:$((percent / 10))" != "$shown" ]; then
      shown="$kind:$((percent / 10))"
      printf '    %3d %% %s\n' "$percent" "$what" >&2
    fi
  done
  [ -t 2 ] && printf '\r\033[K' >&2
  return 0
}

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    command -v clang++-19 >/dev/null && command -v cmake >/dev/null && return
    fail "This is not a Debian system, so nothing can be installed for you." \
      "Install the counterparts of these packages and try again:" $(wanted_packages "$1")
  fi

  # What was all there stays so until the list or the system's packages change.
  local checked="build/packages-$1.checked"
  [ "$checked" -nt packages.txt ] && [ "$checked" -nt /var/lib/dpkg/status ] && return 0
  local missing as_root=()
  missing=$(comm -23 <(wanted_packages "$1" | sort) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort) | xargs)
  if [ -z "$missing" ]; then
    mkdir -p build && touch "$checked"
    return 0
  fi
  local count noun=packages are=are them=them
  count=$(wc -w <<<"$missing")
  [ "$count" = 1 ] && noun=package are=is them=it
  if [ "$(id -u)" != 0 ]; then
    local refused="$count $noun $are missing, and you may not install $them."
    command -v sudo >/dev/null || fail "$refused As root, run: apt-get install $missing"
    say "$count $noun $are missing; sudo asks for your password to install $them"
    sudo -v || fail "$refused As root, run: apt-get install $missing"
    as_root=(sudo)
  fi
  say "Installing $count $noun (a first time downloads about 400 MB): $missing"
  mkdir -p build
  { "${as_root[@]}" apt-get update -qq >build/install.log 2>&1 &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
      --no-install-recommends -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0 $missing \
      3>&1 >>build/install.log 2>&1 | show_install_progress; } ||
    fail "The installation failed; build/install.log tells why. As root, this would install" \
      "them: apt-get install $missing"
}

# built_still PRESET TARGET...
# Whether what the last build through build_once made still stands: nothing of the project outside
# build/ was written, added or removed since that build began, no package of the system changed,
# and nothing that it made was touched since it ended. Walking the folders takes milliseconds, where
# asking the compiler's and the content's builders takes a tenth of a second.
built_still() {
  local preset=$1 began="build/$1/.built-from" ended="build/$1/.built"
  shift
  local made=(build/assets build/content "${@/#/build/$preset/}") path
  for path in "$began" "$ended" "${made[@]}"; do [ -e "$path" ] || return 1; done
  [ "$began" -nt /var/lib/dpkg/status ] &&
    [ -z "$(find . \( -path ./build -o -path ./.git \) -prune -o -newer "$began" -print -quit)" ] &&
    [ -z "$(find "${made[@]}" -newer "$ended" -print -quit)" ]
}

# build_once PRESET TARGET...
# Builds as build does, unless what the last build made still stands.
build_once() {
  built_still "$@" && return
  local preset=$1
  mkdir -p "build/$preset"
  rm -f "build/$preset/.built"
  # Taken before, so that a source written during the build counts as a change.
  touch "build/$preset/.built-from"
  build "$@" || return
  touch "build/$preset/.built"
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
