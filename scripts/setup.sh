#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root) and builds everything into build/.
# Every package the project needs is installed here and nowhere else.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETI=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev fonts-liberation
  libzip-dev
  clang-14 libclang-rt-14-dev
  libreoffice-writer-nogui poppler-utils
  xvfb xauth x11-utils
)
nedostaje=()
for p in "${PAKETI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || nedostaje+=("$p")
done
if [ ${#nedostaje[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${nedostaje[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
