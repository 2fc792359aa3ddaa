#!/usr/bin/env bash
# The Windows build and its checks, after scripts/setup.sh has built build/:
#  1. the core and nostrel-calc.exe cross-built with mingw-w64, without Qt,
#     linked statically (build-win/, cmake/mingw-w64.cmake);
#  2. the core's tests under Wine (ctest runs them through Wine itself);
#  3. the Windows calculator against the Linux one (build/bin/nostrel-calc) on
#     the example and a ten-span design (scripts/usporedi_windows.py);
#  4. the static Qt for Windows (scripts/qt-windows.sh: built once per machine
#     into a cache outside the work tree; a failed build fails the run) and
#     with it the Windows window and picture/report programs (build-win-qt/:
#     nostrel.exe, nostrel-calc-qt.exe beside nostrel-calc.exe);
#  5. those under Wine on a virtual X display against the Linux build
#     (scripts/windows_prozor.py), skipped with the reason only where the
#     machine cannot run Wine or Xvfb;
#  6. the installer, the zip and the object code for relinking
#     (scripts/paket-windows.sh), relinked with the Qt, and the silent install
#     and uninstall under Wine (scripts/windows_paket.py).
# Wine uses a private prefix in build-win/wine, created on the first run; the
# window's checks their own in build-win-qt/provjera/wine.
#   bash scripts/windows.sh [jezgra | qt]    1-3 only, 4-6 only, or (default) all
set -euo pipefail
cd "$(dirname "$0")/.."
JEZGRE="${JEZGRE:-$(nproc)}"
ETAPA="${1:-sve}"

export WINEPREFIX="$PWD/build-win/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ "$ETAPA" != qt ]; then
  cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DNOSTREL_QT=OFF -DNOSTREL_PROZOR=OFF -DNOSTREL_BENCH=OFF >/dev/null
  cmake --build build-win -j"$JEZGRE"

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

  # Each test runs once: only a start that Wine ends without any output is tried
  # again (scripts/wine-test.sh), and each such start is listed here.
  rm -f build-win/wine-ponovljeno.log
  ctest --test-dir build-win --output-on-failure -j"$JEZGRE"
  if [ -s build-win/wine-ponovljeno.log ]; then
    echo "== Wine: starti bez izlaza, pokrenuti ponovno:"
    cat build-win/wine-ponovljeno.log
  fi
  python3 scripts/usporedi_windows.py build/bin/nostrel-calc build-win/bin/nostrel-calc.exe \
    "$WINEPREFIX" tests/podaci build-win/usporedba
fi
if [ "$ETAPA" = jezgra ]; then exit 0; fi

echo "== Qt za Windows (scripts/qt-windows.sh; prvi put oko 45 procesorskih minuta)"
QT_WINDOWS="$(JEZGRE="$JEZGRE" bash scripts/qt-windows.sh | tail -n 1)"
POCETAK=$SECONDS
cmake -S . -B build-win-qt -DCMAKE_TOOLCHAIN_FILE="$QT_WINDOWS/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DNOSTREL_TESTOVI=OFF -DNOSTREL_BENCH=OFF >/dev/null
cmake --build build-win-qt -j"$JEZGRE" --target nostrel nostrel-calc nostrel-calc-qt
echo "build-win-qt: $((SECONDS - POCETAK)) s; $(cd build-win-qt/bin && ls -l --block-size=K \
  nostrel.exe nostrel-calc.exe nostrel-calc-qt.exe | awk '{printf "%s %s  ", $9, $5}')"

if ! wine --version >/dev/null 2>&1; then
  echo "== Windows program s prozorom pod Wineom: preskočeno (Wine se ne može pokrenuti)"
elif ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  echo "== Windows program s prozorom pod Wineom: preskočeno (nema Xvfb ili xdotool)"
else
  echo "== Windows program s prozorom pod Wineom (Xvfb)"
  python3 scripts/windows_prozor.py build/bin build-win-qt/bin build-win-qt/provjera
fi

echo "== Windows instalacija i zip (scripts/paket-windows.sh)"
bash scripts/paket-windows.sh
if wine --version >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
  python3 scripts/windows_paket.py build-win-qt/paket "$QT_WINDOWS"
fi
