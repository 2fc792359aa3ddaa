#!/bin/sh
# The rule by which a Windows test start under Wine is tried again
# (scripts/wine-test.sh), against a stand-in for wine that plays a given
# sequence of starts: only a start without a byte of output is repeated, once,
# and logged; the test's own failure passes through at the first start.
#   sh wine_ponovni_start.sh PATH/TO/wine-test.sh
set -u
PRAVILO="$1"
RAD="$(mktemp -d)"
trap 'rm -rf "$RAD"' EXIT
# Stand-in wine: start N plays line N of $RAD/plan, "status stdout stderr"
# ("-" for no output), and counts the starts in $RAD/startova.
cat >"$RAD/wine" <<'KRAJ'
#!/bin/sh
n=$(( $(cat "$PLAN.n" 2>/dev/null || echo 0) + 1 ))
echo "$n" >"$PLAN.n"
set -- $(sed -n "${n}p" "$PLAN")
[ "$2" = - ] || echo "$2"
[ "$3" = - ] || echo "$3" >&2
exit "$1"
KRAJ
chmod +x "$RAD/wine"
GRESAKA=0
# slucaj NAME PLAN EXPECTED_STATUS EXPECTED_STARTS EXPECTED_LOG_LINES EXPECTED_STDOUT
slucaj() {
  printf '%s\n' "$2" | tr ';' '\n' >"$RAD/plan"
  rm -f "$RAD/plan.n" "$RAD/log"
  PLAN="$RAD/plan" NOSTREL_WINE="$RAD/wine" NOSTREL_WINE_LOG="$RAD/log" \
    sh "$PRAVILO" prog.exe --gtest_brief=1 >"$RAD/izlaz" 2>"$RAD/greske"
  status=$?
  startova=$(cat "$RAD/plan.n")
  redaka=$(cat "$RAD/log" 2>/dev/null | wc -l)
  izlaz=$(cat "$RAD/izlaz")
  if [ "$status" != "$3" ] || [ "$startova" != "$4" ] || [ "$redaka" != "$5" ] || [ "$izlaz" != "$6" ]; then
    echo "GREŠKA: $1: status $status (očekivan $3), startova $startova ($4), zapisa $redaka ($5), izlaz '$izlaz' ('$6')"
    GRESAKA=1
  fi
}
slucaj "uspjeh odmah" "0 ok -" 0 1 0 ok
slucaj "pad s izlazom se ne ponavlja" "1 FAILED -;0 ok -" 1 1 0 FAILED
slucaj "pad samo na stderr se ne ponavlja" "3 - greska;0 ok -" 3 1 0 ""
slucaj "uspjeh bez izlaza je Wineov start" "0 - -;0 ok -" 0 2 1 ok
slucaj "start bez izlaza pa uspjeh" "1 - -;0 ok -" 0 2 1 ok
slucaj "start bez izlaza pa pad testa" "1 - -;1 FAILED -" 1 2 1 FAILED
slucaj "dva starta bez izlaza: jedan ponovni" "1 - -;5 - -;0 ok -" 5 2 1 ""
grep -q "prog.exe --gtest_brief=1 završio bez ikakvog izlaza (status 1)" "$RAD/log" ||
  { echo "GREŠKA: zapis ne imenuje program i status: $(cat "$RAD/log")"; GRESAKA=1; }
[ "$GRESAKA" = 0 ] && echo "pravilo ponovnog starta pod Wineom ispravno"
exit "$GRESAKA"
