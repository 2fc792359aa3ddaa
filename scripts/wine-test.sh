#!/bin/sh
# Starts one Windows test program under Wine for ctest (the cross build's
# emulator): NOSTREL_WINE, NOSTREL_WINE_LOG and the Wine variables come from
# the toolchain file.
# A program started while Wine's services are still settling now and then ends
# at once without a byte on standard output or error; every test program
# writes at least GoogleTest's first line, so such a start is Wine's and is
# tried once more, with a line in NOSTREL_WINE_LOG. Anything else -- a
# failure with output, a second silent end -- is the test's result as it is.
set -u
IZLAZ="$(mktemp)"
GRESKE="$(mktemp)"
trap 'rm -f "$IZLAZ" "$GRESKE"' EXIT
"$NOSTREL_WINE" "$@" >"$IZLAZ" 2>"$GRESKE"
STATUS=$?
if [ ! -s "$IZLAZ" ] && [ ! -s "$GRESKE" ]; then
  PORUKA="$(date '+%F %T') Wine: $* završio bez ikakvog izlaza (status $STATUS), pokrećem ponovno"
  echo "$PORUKA" >>"$NOSTREL_WINE_LOG"
  echo "$PORUKA" >&2
  "$NOSTREL_WINE" "$@"
  exit $?
fi
cat "$IZLAZ"
cat "$GRESKE" >&2
exit $STATUS
