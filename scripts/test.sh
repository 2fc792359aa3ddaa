#!/usr/bin/env bash
# The one test command, after scripts/setup.sh has built build/:
#  1. every test of the normal build (build/), then one pass of the core's
#     test binaries in a shuffled order with a printed seed
#     (scripts/izmijesano.sh);
#  2. the core and the calculator built with AddressSanitizer + UBSan
#     (build-asan/, without Qt) and their tests; any sanitizer report fails;
#  3. the Windows build (build-win/, mingw-w64, without Qt): the core's tests
#     under Wine and the Windows calculator against the Linux one
#     (scripts/windows.sh jezgra);
#  4. a short run of every libFuzzer target (build-fuzz/, clang-14), by default
#     20 seconds each; FUZZ_SEKUNDE=0 skips it, any other value sets the time;
#  5. the Windows window, pictures, report and installer (scripts/windows.sh qt).
# The static Qt for Windows that step 5 needs (scripts/qt-windows.sh: the
# longest single job, built once per machine) is built from the start, side by
# side with steps 1-4 at a lower priority, so that it takes the cores they
# leave idle (waits for LibreOffice, Wine, the X server); its log is
# build/qt-windows.log. Each step prints its time; the run ends with the whole
# time and the processor time used.
# The command installs and configures nothing: /etc is listed (names, modes,
# owners, checksums) at the start and at the end, and any difference fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
JEZGRE="$(nproc)"
POCETAK=$SECONDS

snimka_etc() {
  find /etc -xdev -printf '%y %m %u:%g %p -> %l\n' 2>/dev/null | LC_ALL=C sort
  find /etc -xdev -type f -readable -print0 2>/dev/null | LC_ALL=C sort -z | xargs -0 -r sha256sum
}
ETC_PRIJE="$(mktemp)"
trap 'rm -f "$ETC_PRIJE"' EXIT
snimka_etc >"$ETC_PRIJE"

etapa() {  # NAME COMMAND...: runs it and prints its time
  local ime="$1" t0=$SECONDS
  shift
  echo "== $ime"
  "$@"
  echo "== vrijeme: $ime: $((SECONDS - t0)) s"
}

mkdir -p build
echo "== Qt za Windows u pozadini (scripts/qt-windows.sh, zapis u build/qt-windows.log)"
QT_T0=$SECONDS
# In a process group of its own, ended with the run if the run ends first.
JEZGRE="$JEZGRE" setsid nice -n 10 bash scripts/qt-windows.sh >build/qt-windows.log 2>&1 &
QT_PID=$!
trap 'rm -f "$ETC_PRIJE"; kill -- -"$QT_PID" 2>/dev/null || true' EXIT

etapa "testovi (build/)" ctest --test-dir build --output-on-failure -j"$JEZGRE"
etapa "testovi jezgre izmiješanim redom" bash scripts/izmijesano.sh build

sanitizeri() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOSTREL_SANITIZERI=ON \
    -DNOSTREL_QT=OFF -DNOSTREL_PROZOR=OFF -DNOSTREL_BENCH=OFF >/dev/null
  cmake --build build-asan -j"$JEZGRE"
  ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir build-asan --output-on-failure -j"$JEZGRE"
}
etapa "testovi sa sanitizerima (build-asan/)" sanitizeri

etapa "Windows: build-win/ (mingw-w64), testovi i kalkulator pod Wineom" \
  env JEZGRE="$JEZGRE" bash scripts/windows.sh jezgra

SEKUNDE="${FUZZ_SEKUNDE:-20}"
if [ "$SEKUNDE" != 0 ]; then
  etapa "fuzzing (build-fuzz/, $SEKUNDE s po cilju)" bash scripts/fuzz.sh "$SEKUNDE"
fi

echo "== čekam Qt za Windows"
if ! wait "$QT_PID"; then
  tail -n 40 build/qt-windows.log
  echo "GREŠKA: Qt za Windows nije izgrađen (build/qt-windows.log)"
  exit 1
fi
echo "== vrijeme: Qt za Windows (u pozadini): $((SECONDS - QT_T0)) s od početka"
etapa "Windows: program s prozorom, slike, izvještaj i instalacija" \
  env JEZGRE="$JEZGRE" bash scripts/windows.sh qt

echo "== /etc nepromijenjen?"
if ! diff "$ETC_PRIJE" <(snimka_etc) >/dev/null; then
  diff "$ETC_PRIJE" <(snimka_etc) | head -n 40 || true
  echo "GREŠKA: testovi su promijenili /etc"
  exit 1
fi
echo "== vrijeme ukupno: $((SECONDS - POCETAK)) s; procesorsko vrijeme (korisnik, sustav) ove ljuske i potomaka:"
times
echo "== svi testovi prošli"
