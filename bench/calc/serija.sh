#!/bin/sh
# Batch throughput of nostrel-calc --serija into a file: 10 000 designs of ten
# spans (bench/calc/projekti.py), each measured as designs per second of the
# whole command; --json, --json --puno, --odabir over HEB, and --json on one
# core for the scaling. Usage: sh bench/calc/serija.sh [build/bin/nostrel-calc] [N]
set -eu
program=${1:-build/bin/nostrel-calc}
broj=${2:-10000}
ovdje=$(dirname "$0")
mapa=$(mktemp -d)
trap 'rm -rf "$mapa"' EXIT
python3 "$ovdje/projekti.py" "$broj" 10 1 > "$mapa/serija.jsonl"
python3 "$ovdje/projekti.py" "$broj" 10 1 2 > "$mapa/heb.jsonl"
jezgre=$(nproc)
echo "$broj nosača po 10 polja, $jezgre jezgri, opterećenje stroja: $(cut -d' ' -f1-3 /proc/loadavg)"
mjeri() {
    opis=$1
    shift
    pocetak=$(date +%s%N)
    "$@" > "$mapa/izlaz" || [ $? -eq 1 ]
    kraj=$(date +%s%N)
    ns=$((kraj - pocetak))
    velicina=$(wc -c < "$mapa/izlaz")
    echo "$opis: $((ns / 1000000)) ms, $((broj * 1000000000 / ns)) nosača/s, izlaz $((velicina / 1048576)) MiB"
}
mjeri "--json ($jezgre niti)" "$program" --serija "$mapa/serija.jsonl" --json
mjeri "--json --puno ($jezgre niti)" "$program" --serija "$mapa/serija.jsonl" --json --puno
mjeri "--odabir HEB --json ($jezgre niti)" "$program" --serija "$mapa/heb.jsonl" --odabir --json
mjeri "--json (1 nit)" taskset -c 0 "$program" --serija "$mapa/serija.jsonl" --json
