#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root) and builds everything into build/.
# Every package the project needs is installed here and nowhere else.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETI=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev fonts-liberation
  libzip-dev libeigen3-dev qt6-translations-l10n
  clang-14 libclang-rt-14-dev
  poppler-utils
  xvfb xauth x11-utils xdotool
  g++-mingw-w64-x86-64-posix wine wine64 python3
  nsis icoutils librsvg2-bin zip
  dpkg-dev ninja-build imagemagick
  hyperfine
  locales
)
# LibreOffice with its window (the user's viewer; it runs headless for the
# tests and the PDF conversion too), without the rest of the office suite.
PAKETI_BEZ_PREPORUKA=(libreoffice-writer)
nedostaju() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t nedostaje < <(nedostaju "${PAKETI[@]}")
mapfile -t nedostaje_bp < <(nedostaju "${PAKETI_BEZ_PREPORUKA[@]}")
if [ ${#nedostaje[@]} -gt 0 ] || [ ${#nedostaje_bp[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  [ ${#nedostaje[@]} -eq 0 ] ||
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${nedostaje[@]}"
  [ ${#nedostaje_bp[@]} -eq 0 ] ||
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
      "${nedostaje_bp[@]}"
fi

# The machine is Croatian, as the users' machines are.
bash scripts/lokali.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
