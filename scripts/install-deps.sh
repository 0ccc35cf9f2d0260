#!/usr/bin/env bash
# Installs the Debian packages Kestrune builds, plays and tests with; installs only what is missing.
# `install-deps.sh fuzz` also installs clang and libFuzzer, which only `make fuzz` needs.
# `install-deps.sh web` also installs what the browser build and its tests need: emscripten, the host
# tools that build the dependencies from Debian's sources, the font cutter and headless Chromium.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev libsqlite3-dev fonts-nanum
  libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev
)
[ "${1:-}" = "fuzz" ] && packages+=(clang-14 libclang-rt-14-dev)
[ "${1:-}" = "web" ] && packages+=(emscripten node-acorn dpkg-dev tcl xz-utils python3-fonttools
  chromium python3-websocket)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
