#!/bin/sh
# Whole-process time of one design: nostrel-calc --primjer --json beside
# /bin/true, timed side by side in one run (hyperfine without a shell, median
# of many runs), so that the difference is the calculator's own start, work
# and exit. Usage: sh bench/calc/pokretanje.sh [build/bin/nostrel-calc]
program=${1:-build/bin/nostrel-calc}
if command -v hyperfine >/dev/null 2>&1; then
    # A private folder for the timings: a name guessed in /tmp could be a link.
    mapa=$(mktemp -d) || exit 1
    hyperfine -N --warmup 50 --runs 1000 --style basic --export-json "$mapa/pokretanje.json" \
        /bin/true "$program --primjer --json" >/dev/null
    python3 - "$mapa/pokretanje.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
m = {x["command"]: x["median"] * 1000 for x in r}
t = m["/bin/true"]
for k, v in m.items():
    print("%-40s medijan %.3f ms" % (k, v))
c = [v for k, v in m.items() if k != "/bin/true"][0]
print("razlika: %.3f ms" % (c - t))
PY
    rm -rf "$mapa"
else
    # Without hyperfine: the mean of 500 runs of each, started by the shell.
    for naredba in /bin/true "$program --primjer --json"; do
        pocetak=$(date +%s%N)
        i=0
        while [ $i -lt 500 ]; do $naredba >/dev/null; i=$((i + 1)); done
        kraj=$(date +%s%N)
        echo "$naredba: prosjek $(( (kraj - pocetak) / 500000 )) us"
    done
fi
