#!/usr/bin/env bash
# Runs every test of the normal build (after scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
ctest --test-dir build --output-on-failure -j"$(nproc)"
