#!/bin/sh
# The real program on a real X server without a window manager (Xvfb), driven
# by the keyboard alone: F9 on a design with a bad box shows the error, Enter
# closes it, the typed correction lands in that box and Ctrl+S saves it. No
# window manager hands the keyboard back after a dialog; the window must take
# it itself, or the typing goes nowhere and the file keeps the bad text.
# Exit 77 (skipped) where no virtual X server or xdotool is installed.
set -eu
PROGRAM="$1"
for alat in xvfb-run xwininfo xdotool python3; do
  command -v "$alat" >/dev/null 2>&1 || { echo "nema programa $alat"; exit 77; }
done
MAPA=$(mktemp -d)
trap 'rm -rf "$MAPA"' EXIT
export XDG_CONFIG_HOME="$MAPA/postavke" XDG_CACHE_HOME="$MAPA/cache"
export LC_ALL=C.UTF-8
pokusaj=0
while [ $pokusaj -lt 3 ]; do
  pokusaj=$((pokusaj + 1))
  printf '%s\n' '{"Format": "Nostrel EC3", "Verzija": 1, "GamaM0": "x"}' >"$MAPA/greda.nostrel"
  broj=$(( ($$ + pokusaj * 6151) % 400 + 600 ))
  xvfb-run -a -n "$broj" -s "-screen 0 1400x950x24" sh -c '
  "$0" "$1" &
  PID=$!
  i=0
  while [ $i -lt 150 ] && ! xwininfo -root -tree 2>/dev/null | grep -q "greda.nostrel"; do
    sleep 0.2
    i=$((i + 1))
  done
  sleep 1
  xdotool key F9; sleep 1
  xdotool key Return; sleep 1
  xdotool type "1,05"; sleep 0.5
  xdotool key ctrl+s; sleep 1
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
' "$PROGRAM" "$MAPA/greda.nostrel" 2>"$MAPA/greske.txt" || true
  GAMA=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["GamaM0"])' "$MAPA/greda.nostrel")
  [ "$GAMA" = "1,05" ] && exit 0
  cat "$MAPA/greske.txt"
done
echo "GamaM0 u spremljenoj datoteci: $GAMA (očekivano 1,05)"
exit 1
