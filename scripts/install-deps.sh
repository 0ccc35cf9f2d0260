#!/usr/bin/env bash
# Installs the Debian packages Kestrune builds and plays with; installs only what is missing.
# Each argument adds what one target alone needs: `test` (Google Test and JSON, for `make test`),
# `bench` (Google Benchmark, for `make bench`), `fuzz` (clang and libFuzzer, for `make fuzz`),
# `contact-sheet` (ImageMagick, for `make contact-sheet`), `web` (emscripten, the host tools that
# build its libraries from Debian's sources, the font cutter and headless Chromium, for `make web` and
# the browser tests).
# While another program is installing packages, waits for it (up to APT_LOCK_WAIT seconds, 600 by
# default) rather than failing at once.
set -euo pipefail
groups=("$@")
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev libsqlite3-dev fonts-nanum
)
for group in "${groups[@]}"; do
  case "$group" in
    test) packages+=(libgtest-dev libgmock-dev googletest nlohmann-json3-dev) ;;
    bench) packages+=(libbenchmark-dev) ;;
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    contact-sheet) packages+=(imagemagick) ;;
    web) packages+=(emscripten node-acorn dpkg-dev tcl xz-utils python3-fonttools chromium python3-websocket patch) ;;
    *) echo "install-deps.sh: unknown group '$group' (test, bench, fuzz, contact-sheet or web)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# apt and dpkg hold these with fcntl locks while they run (so the holder has the file open, which fuser
# sees); a script may hold them with flock, which apt does not see but which means the same.
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
deadline=$((SECONDS + ${APT_LOCK_WAIT:-600}))
said_waiting=""
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

locks_held() {
  for lock in "${locks[@]}"; do
    [ -e "$lock" ] || continue
    $sudo flock -n "$lock" true 2>/dev/null || return 0
    if command -v fuser >/dev/null && $sudo fuser "$lock" >/dev/null 2>&1; then return 0; fi
  done
  return 1
}

# One wait for the whole run, said once; false once the time is up.
pause_for_locks() {
  [ $SECONDS -ge $deadline ] && return 1
  if [ -z "$said_waiting" ]; then
    echo "another program is installing packages: waiting for it (up to $(( (deadline - SECONDS + 59) / 60 )) min)"
    said_waiting=1
  fi
  sleep 2
}
wait_for_locks() {
  while locks_held; do pause_for_locks || return 1; done
}

still_busy() {
  echo "install-deps.sh: another program still holds the package manager; nothing was installed." >&2
  echo "Run it again once that install has finished: bash scripts/install-deps.sh ${groups[*]}" >&2
  exit 1
}

# apt-get with the arguments given, once the package manager is free. apt-get update does not wait for
# its lock by itself (DPkg::Lock::Timeout covers only dpkg's), so a lock taken by another program in
# between sends it back to waiting.
apt_get() {
  local status
  while true; do
    wait_for_locks || still_busy
    status=0
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" \
      2>"$errors" || status=$?
    if [ $status -ne 0 ] && grep -qE "Could not get lock|Unable to lock|Unable to acquire" "$errors"; then
      pause_for_locks && continue
      still_busy
    fi
    cat "$errors" >&2
    [ $status -eq 0 ] && return 0
    echo "install-deps.sh: apt-get $1 failed (status $status); still missing: ${missing[*]}" >&2
    exit $status
  done
}

echo "installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
