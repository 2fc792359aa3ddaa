#!/usr/bin/env bash
# The Windows build and its checks, after scripts/setup.sh has built build/:
#  1. the core and nostrel-calc.exe cross-built with mingw-w64, without Qt,
#     linked statically (build-win/, cmake/mingw-w64.cmake);
#  2. the core's tests under Wine (ctest runs them through Wine itself);
#  3. the Windows calculator against the Linux one (build/bin/nostrel-calc) on
#     the example and a ten-span design (scripts/usporedi_windows.py).
# Wine uses a private prefix in build-win/wine, created on the first run.
set -euo pipefail
cd "$(dirname "$0")/.."
JEZGRE="${JEZGRE:-$(nproc)}"

cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DNOSTREL_QT=OFF -DNOSTREL_PROZOR=OFF -DNOSTREL_BENCH=OFF >/dev/null
cmake --build build-win -j"$JEZGRE"

export WINEPREFIX="$PWD/build-win/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One Wine server and Wine's own services serve every run and stop at the end.
# They are started here, detached from every pipe: started by the first test
# instead, they would inherit its output and ctest would wait for them. The
# first start also creates the prefix (several seconds).
wineserver --persistent </dev/null >/dev/null 2>&1 || true
trap 'wineserver --kill 2>/dev/null || true' EXIT
if [ -f "$WINEPREFIX/system.reg" ]; then
  wineboot </dev/null >/dev/null 2>&1
else
  wineboot --init </dev/null >/dev/null 2>&1
fi

ctest --test-dir build-win --output-on-failure -j"$JEZGRE"
python3 scripts/usporedi_windows.py build/bin/nostrel-calc build-win/bin/nostrel-calc.exe \
  "$WINEPREFIX" tests/podaci build-win/usporedba
