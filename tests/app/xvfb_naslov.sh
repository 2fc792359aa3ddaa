#!/bin/sh
# The real program on a real X server (Xvfb): `nostrel FILE.nostrel` opens the
# design file at start and its caption names the file, without a star.
# Exit 77 (skipped) where no virtual X server is installed.
set -eu
PROGRAM="$1"
for alat in xvfb-run xwininfo xprop; do
  command -v "$alat" >/dev/null 2>&1 || { echo "nema programa $alat"; exit 77; }
done
MAPA=$(mktemp -d)
trap 'rm -rf "$MAPA"' EXIT
cat >"$MAPA/greda.nostrel" <<'JSON'
{"Format": "Nostrel EC3", "Verzija": 1, "Projekt": "Skladište", "Pozicija": "POZ 2",
 "BrojPolja": "3", "Polja": [
  {"L": "5,00", "g": "2", "q": "1", "s": "0", "w": ""},
  {"L": "6,00", "g": "2", "q": "1", "s": "0", "w": ""},
  {"L": "5,00", "g": "2", "q": "1", "s": "0", "w": ""}]}
JSON
export XDG_CONFIG_HOME="$MAPA/postavke"
export LC_ALL=C.UTF-8
# Parallel runs of xvfb-run -a can race for one display number: each try
# starts its search at another number, and a try that never saw the window is
# repeated.
pokusaj=0
while [ $pokusaj -lt 3 ]; do
  pokusaj=$((pokusaj + 1))
  broj=$(( ($$ + pokusaj * 7919) % 400 + 200 ))
  xvfb-run -a -n "$broj" -s "-screen 0 1400x950x24" sh -c '
  "$0" "$1" &
  PID=$!
  i=0
  NASLOV=""
  while [ $i -lt 150 ] && [ -z "$NASLOV" ]; do
    ID=$(xwininfo -root -tree 2>/dev/null | grep "greda.nostrel" | awk "{print \$1}" | head -n 1)
    [ -n "$ID" ] && NASLOV=$(xprop -id "$ID" _NET_WM_NAME)
    [ -n "$NASLOV" ] || sleep 0.2
    i=$((i + 1))
  done
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  printf "%s\n" "$NASLOV"
' "$PROGRAM" "$MAPA/greda.nostrel" >"$MAPA/naslov.txt" 2>"$MAPA/greske.txt" || true
  grep -q _NET_WM_NAME "$MAPA/naslov.txt" && break
  cat "$MAPA/greske.txt"
done
cat "$MAPA/naslov.txt"
grep -qxF '_NET_WM_NAME(UTF8_STRING) = "greda.nostrel – Kontinuirana čelična greda – GSN / GSU prema HRN EN 1993-1-1"' "$MAPA/naslov.txt"
