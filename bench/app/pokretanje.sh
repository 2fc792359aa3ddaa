#!/bin/sh
# Time from starting the window program to its window being viewable on the X
# display, without any option in the program itself: the window is looked for
# by its caption every few milliseconds. Run on a display without a window
# manager, e.g.
#   xvfb-run -a -s "-screen 0 1400x950x24" sh bench/app/pokretanje.sh build/bin/nostrel
program=${1:-build/bin/nostrel}
naslov='Kontinuirana čelična greda – GSN / GSU prema HRN EN 1993-1-1'
for krug in 1 2 3 4 5; do
    pocetak=$(date +%s%N)
    "$program" 2>/dev/null &
    pid=$!
    while ! xwininfo -name "$naslov" 2>/dev/null | grep -q 'IsViewable'; do
        sleep 0.005
        if ! kill -0 "$pid" 2>/dev/null; then echo "program ended before its window showed"; exit 1; fi
    done
    kraj=$(date +%s%N)
    geometrija=$(xwininfo -name "$naslov" | awk '/Absolute upper-left X|Absolute upper-left Y|Width:|Height:/ {printf "%s ", $NF}')
    echo "krug $krug: prozor vidljiv nakon $(( (kraj - pocetak) / 1000000 )) ms (x y širina visina: $geometrija)"
    kill "$pid"
    wait "$pid" 2>/dev/null
done
