#!/usr/bin/env bash
# The one test command, after scripts/setup.sh has built build/:
#  1. every test of the normal build (build/);
#  2. the core and the calculator built with AddressSanitizer + UBSan
#     (build-asan/, without Qt) and their tests; any sanitizer report fails;
#  3. the Windows build (build-win/, mingw-w64, without Qt): the core's tests
#     under Wine and the Windows calculator against the Linux one
#     (scripts/windows.sh);
#  4. a short run of every libFuzzer target (build-fuzz/, clang-14), by default
#     20 seconds each; FUZZ_SEKUNDE=0 skips it, any other value sets the time.
set -euo pipefail
cd "$(dirname "$0")/.."
JEZGRE="$(nproc)"

echo "== testovi (build/)"
ctest --test-dir build --output-on-failure -j"$JEZGRE"

echo "== testovi sa sanitizerima (build-asan/)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOSTREL_SANITIZERI=ON \
  -DNOSTREL_QT=OFF -DNOSTREL_PROZOR=OFF -DNOSTREL_BENCH=OFF >/dev/null
cmake --build build-asan -j"$JEZGRE"
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir build-asan --output-on-failure -j"$JEZGRE"

echo "== Windows: build-win/ (mingw-w64), testovi i kalkulator pod Wineom"
JEZGRE="$JEZGRE" bash scripts/windows.sh

SEKUNDE="${FUZZ_SEKUNDE:-20}"
if [ "$SEKUNDE" != 0 ]; then
  echo "== fuzzing (build-fuzz/, $SEKUNDE s po cilju)"
  bash scripts/fuzz.sh "$SEKUNDE"
fi
echo "== svi testovi prošli"
