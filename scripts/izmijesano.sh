#!/usr/bin/env bash
# One pass of the core's test binaries in a shuffled order, all with one seed,
# under the Croatian locale (ctest runs each test alone in its own process
# under LC_ALL=C, which hides a test that depends on what another left behind).
#   bash scripts/izmijesano.sh [BUILD] [SEED]      (default build/, a random seed)
# The seed is printed first; the same seed repeats the same order.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
SEED="${2:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
echo "izmiješani redoslijed: sjeme $SEED (ponavlja se s: bash scripts/izmijesano.sh $BUILD $SEED)"
for b in common catalogue analysis datoteka calc; do
  BIN="$BUILD/bin/tests/testovi_$b"
  [ -x "$BIN" ] || continue
  if ! LC_ALL=hr_HR.UTF-8 "$BIN" --gtest_shuffle --gtest_random_seed="$SEED" --gtest_brief=1; then
    echo "GREŠKA: testovi_$b ne prolaze izmiješani (sjeme $SEED)"
    exit 1
  fi
done
echo "izmiješani testovi jezgre prošli (sjeme $SEED)"
