#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-14, AddressSanitizer + UBSan) into
# build-fuzz/ and runs each one for a bounded time.
#   scripts/fuzz.sh            20 seconds per target
#   scripts/fuzz.sh 600        600 seconds per target
#   scripts/fuzz.sh -runs=10000000   10^7 inputs per target
# The seed corpora live in fuzz/corpus/<target>/ and are only read; inputs the
# fuzzer finds go to build-fuzz/corpus/<target>/, a failing input to
# build-fuzz/artefakti/ (the run then fails).
set -euo pipefail
cd "$(dirname "$0")/.."

GRANICA="${1:-20}"
if [[ "$GRANICA" == -runs=* ]]; then TRAJANJE="$GRANICA"; else TRAJANJE="-max_total_time=$GRANICA"; fi
CILJEVI=(procitaj_broj json_ulaz proracun)
declare -A NAJVECA_DULJINA=([procitaj_broj]=128 [json_ulaz]=4096 [proracun]=512)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DNOSTREL_FUZZ=ON -DNOSTREL_QT=OFF -DNOSTREL_PROZOR=OFF -DNOSTREL_TESTOVI=OFF -DNOSTREL_BENCH=OFF \
  -DNOSTREL_SANITIZERI=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${CILJEVI[@]/#/fuzz_}"

mkdir -p build-fuzz/artefakti
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for cilj in "${CILJEVI[@]}"; do
  mkdir -p "build-fuzz/corpus/$cilj"
  zapis="build-fuzz/fuzz_$cilj.log"
  echo "== fuzz_$cilj ($TRAJANJE)"
  set +e
  "build-fuzz/bin/fuzz/fuzz_$cilj" "$TRAJANJE" -max_len="${NAJVECA_DULJINA[$cilj]}" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/artefakti/$cilj-" \
    "build-fuzz/corpus/$cilj" "fuzz/corpus/$cilj" >"$zapis" 2>&1
  status=$?
  set -e
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done )' "$zapis" || true
  if [ "$status" -ne 0 ]; then
    tail -n 80 "$zapis"
    echo "fuzz_$cilj: pronađena greška (cijeli zapis: $zapis)" >&2
    exit 1
  fi
done
