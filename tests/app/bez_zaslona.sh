#!/bin/sh
# The window started where there is no display: a Croatian message that names
# xvfb-run, exit status 1, no abort (no core dump) – with no display variable
# at all, and with one that names an X server that is not there.
set -u
PROGRAM="$1"
MAPA=$(mktemp -d)
trap 'rm -rf "$MAPA"' EXIT
for zaslon in "" ":64999"; do
  if [ -z "$zaslon" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$MAPA" \
      XDG_RUNTIME_DIR="$MAPA" "$PROGRAM" >"$MAPA/izlaz" 2>"$MAPA/greske"
  else
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$zaslon" XDG_CONFIG_HOME="$MAPA" \
      XDG_RUNTIME_DIR="$MAPA" "$PROGRAM" >"$MAPA/izlaz" 2>"$MAPA/greske"
  fi
  kod=$?
  if [ "$kod" != 1 ]; then
    echo "DISPLAY='$zaslon': izlazni kod $kod (očekivano 1)"; cat "$MAPA/greske"; exit 1
  fi
  if ! grep -q "nema grafičkog zaslona" "$MAPA/greske" || ! grep -q "xvfb-run" "$MAPA/greske"; then
    echo "DISPLAY='$zaslon': poruka bez uputa"; cat "$MAPA/greske"; exit 1
  fi
done
exit 0
