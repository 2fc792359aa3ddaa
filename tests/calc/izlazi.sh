#!/bin/sh
# The calculator's outputs kept as they are: for each design the complete
# --json and the --sazetak text (Croatian decimal comma; the example also with
# the point), and a batch of all of them (--serija --json --puno and its
# table), compared byte for byte with tests/podaci/izlazi/.
#   sh izlazi.sh NOSTREL_CALC PODACI            compare (exit 1 on a difference)
#   sh izlazi.sh NOSTREL_CALC PODACI --obnovi   write them anew
# The environment is fixed here, not inherited: no variable of the caller
# (LANG, LC_*, a terminal) can change the bytes.
set -eu
CALC="$1"
PODACI="$2"
OBNOVI="${3:-}"
IZLAZI="$PODACI/izlazi"
RAD="$(mktemp -d)"
trap 'rm -rf "$RAD"' EXIT
GRESAKA=0

# pokreni LOKAL IME ARGUMENTI...: stdout into $RAD/IME; exit 0 and an empty
# stderr required.
pokreni() {
  lokal="$1"; ime="$2"; shift 2
  if ! env -i PATH=/usr/bin:/bin HOME="$RAD" TMPDIR="$RAD" LC_ALL="$lokal" \
       "$CALC" "$@" >"$RAD/$ime" 2>"$RAD/$ime.err" </dev/null; then
    echo "GREŠKA: $ime: izlazni kod različit od 0"; cat "$RAD/$ime.err"; GRESAKA=1
  elif [ -s "$RAD/$ime.err" ]; then
    echo "GREŠKA: $ime: poruke na stderr"; cat "$RAD/$ime.err"; GRESAKA=1
  fi
  if [ "$OBNOVI" = --obnovi ]; then
    cp "$RAD/$ime" "$IZLAZI/$ime"
  elif ! cmp -s "$RAD/$ime" "$IZLAZI/$ime"; then
    echo "GREŠKA: $ime se razlikuje od pohranjenog:"
    diff "$IZLAZI/$ime" "$RAD/$ime" | head -n 40 || true
    GRESAKA=1
  fi
}

HR=hr_HR.UTF-8
pokreni "$HR" primjer.json --primjer --json
pokreni "$HR" primjer.sazetak.txt --primjer --sazetak
pokreni C primjer.C.sazetak.txt --primjer --sazetak
for d in deset_polja sile_djelomicna hrbat izvijanje krov_h opterecenja; do
  pokreni "$HR" "$d.json" "$PODACI/$d.json" --json
  pokreni "$HR" "$d.sazetak.txt" "$PODACI/$d.json" --sazetak
done
pokreni "$HR" serija.puno.jsonl --serija "$IZLAZI/serija.ulaz.jsonl" --json --puno
pokreni "$HR" serija.sazetak.txt --serija "$IZLAZI/serija.ulaz.jsonl" --sazetak
[ "$GRESAKA" = 0 ] && echo "svi pohranjeni izlazi jednaki"
exit "$GRESAKA"
