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

# watcher_says_same FOLDER
# Whether a watcher of FOLDER answers that nothing it watches has changed since it began: a few
# built-in tests of the shell, where walking the folders takes tens of milliseconds.
watcher_says_same() {
  local folder=$1 pid words answer ask reply
  [ -r "$folder/pid" ] && read -r pid <"$folder/pid" && [ -r "/proc/$pid/cmdline" ] || return 1
  # The process of that id is the watcher of this folder, not another that took its id.
  mapfile -d "" words 2>/dev/null <"/proc/$pid/cmdline" && [ "${words[3]-}" = "$folder" ] || return 1
  exec {ask}<>"$folder/ask" {reply}<>"$folder/answer" || return 1
  printf 'ask\n' >&"$ask"
  read -r -t 1 -u "$reply" answer || answer=
  exec {ask}>&- {reply}>&-
  [ "$answer" = same ]
}

stop_watcher() {
  local folder=$1 pid words
  [ -r "$folder/pid" ] && read -r pid <"$folder/pid" || return 0
  mapfile -d "" words 2>/dev/null <"/proc/$pid/cmdline" && [ "${words[3]-}" = "$folder" ] &&
    kill "$pid" 2>/dev/null
  rm -f "$folder/pid"
}

# start_watcher FOLDER MADE...
# Starts a watcher of the sources and of the MADE paths, in a session of its own, so that the
# game's terminal does not stop it, and waits until its watches are set.
start_watcher() {
  local folder=$1 tries
  shift
  stop_watcher "$folder"
  mkdir -p "$folder"
  setsid -w /usr/bin/python3 -B "$(dirname "${BASH_SOURCE[0]}")/watch_build.py" "$folder" . "$@" \
    </dev/null >/dev/null 2>&1 &
  local watcher=$!
  for ((tries = 0; tries < 500; tries++)); do
    [ -e "$folder/pid" ] && return 0
    kill -0 "$watcher" 2>/dev/null || return 1
    sleep 0.01
  done
  return 1
}

# built_still PRESET TARGET...
# Whether what the last build through build_once made still stands: nothing of the project outside
# build/ was written, added or removed since that build began, no package of the system changed,
# and nothing that it made was touched since it ended. A watcher that began before the folders
# were last found so answers at once; otherwise the folders are walked (tens of milliseconds, where
# asking the compiler's and the content's builders takes a tenth of a second), with a new watcher
# begun before, so that nothing written meanwhile escapes it.
built_still() {
  local preset=$1 began="build/$1/.built-from" ended="build/$1/.built"
  shift
  local made=(build/assets build/content "${@/#/build/$preset/}") path
  # The watcher of what the build stands on (tools/watch_build.py) keeps its pipes here.
  local folder="$PWD/build/$preset/.watch"
  for path in "$began" "$ended" "${made[@]}"; do [ -e "$path" ] || return 1; done
  [ "$began" -nt /var/lib/dpkg/status ] || return 1
  watcher_says_same "$folder" && return 0
  start_watcher "$folder" "${made[@]}" || true
  if [ -z "$(find . \( -path ./build -o -path ./.git \) -prune -o -newer "$began" -print -quit)" ] &&
    [ -z "$(find "${made[@]}" -newer "$ended" -print -quit)" ]; then
    return 0
  fi
  stop_watcher "$folder"
  return 1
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
  # Walks the folders once more, and leaves a watcher for the next launch if nothing changed.
  built_still "$@" || true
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
