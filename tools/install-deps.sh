#!/usr/bin/env bash
# Installs every Debian package the builds, the tests and the stand-ins need.
# Idempotent: packages already present are skipped by apt.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev libz-mingw-w64-dev
  wine64 wine fonts-wine xvfb xauth x11-utils xdotool imagemagick
  fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei
  zlib1g-dev libstb-dev googletest libgtest-dev libbenchmark-dev libssl-dev
  dante-server tinyproxy microsocks
  python3 python3-pil fonts-dejavu-core
  locales
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
