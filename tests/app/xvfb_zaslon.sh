#!/bin/sh
# The window's tests of the real X display (NaStvarnomZaslonu.*) on Xvfb at
# the designed size (a 1400 x 950 screen) and on a small screen (1024 x 600).
# Exit 77 (skipped) where no virtual X server is installed.
set -eu
TESTOVI="$1"
command -v xvfb-run >/dev/null 2>&1 || { echo "nema programa xvfb-run"; exit 77; }
for ekran in 1400x950 1024x600; do
  pokusaj=0
  while :; do
    pokusaj=$((pokusaj + 1))
    broj=$(( ($$ + pokusaj * 4099) % 400 + 1400 ))
    if QT_QPA_PLATFORM=xcb LC_ALL=C xvfb-run -a -n "$broj" -s "-screen 0 ${ekran}x24" \
        "$TESTOVI" --gtest_filter='NaStvarnomZaslonu.*' >"${TMPDIR:-/tmp}/zaslon.$$" 2>&1; then
      grep -v XDG_RUNTIME "${TMPDIR:-/tmp}/zaslon.$$" || true
      grep -q "SKIPPED\|Skipped" "${TMPDIR:-/tmp}/zaslon.$$" && { rm -f "${TMPDIR:-/tmp}/zaslon.$$"; exit 1; }
      break
    fi
    cat "${TMPDIR:-/tmp}/zaslon.$$"
    [ $pokusaj -lt 2 ] || { rm -f "${TMPDIR:-/tmp}/zaslon.$$"; exit 1; }
  done
done
rm -f "${TMPDIR:-/tmp}/zaslon.$$"
