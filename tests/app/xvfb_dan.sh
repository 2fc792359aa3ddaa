#!/bin/sh
# A working day with the real program on a real X server without a window
# manager (Xvfb), by the keyboard alone: open a design file through Otvori…,
# copy two spans and paste them one span lower (the span count rises), undo the
# paste, switch Mcr to the eigenvalue analysis and calculate (F9), save the
# report as PDF through "Spremi izvještaj kao…" and open it from the notice
# (Enter on its Otvori button). Each stage is saved (Ctrl+S) and checked from
# the file; the viewer is a stand-in that records what it was asked to open.
# Exit 77 (skipped) where no virtual X server, xdotool or LibreOffice is.
set -eu
PROGRAM="$1"
for alat in xvfb-run xwininfo xdotool python3 soffice; do
  command -v "$alat" >/dev/null 2>&1 || { echo "nema programa $alat"; exit 77; }
done
MAPA=$(mktemp -d)
trap 'rm -rf "$MAPA"' EXIT
export XDG_CONFIG_HOME="$MAPA/postavke" XDG_CACHE_HOME="$MAPA/cache"
export LC_ALL=C.UTF-8
mkdir -p "$MAPA/bin"
cat >"$MAPA/bin/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\$1" >>"$MAPA/otvoreno.txt"
SH
chmod +x "$MAPA/bin/xdg-open"
export PATH="$MAPA/bin:$PATH"
cat >"$MAPA/original.nostrel" <<'JSON'
{"Format": "Nostrel EC3", "Verzija": 1, "Projekt": "Hala", "Pozicija": "POZ 3",
 "BrojPolja": "2", "Polja": [
  {"L": "5,50", "g": "3", "q": "2", "s": "1", "w": ""},
  {"L": "6,50", "g": "3", "q": "2", "s": "1", "w": ""}]}
JSON

# Waits (up to 30 s) until a window whose name contains $1 exists.
cat >"$MAPA/cekaj.sh" <<'SH'
i=0
while [ $i -lt 150 ] && ! xwininfo -root -tree 2>/dev/null | grep -qF "$1"; do
  sleep 0.2; i=$((i + 1))
done
SH

pokusaj=0
while [ $pokusaj -lt 2 ]; do
  pokusaj=$((pokusaj + 1))
  cp "$MAPA/original.nostrel" "$MAPA/greda.nostrel"
  rm -f "$MAPA"/korak*.nostrel "$MAPA/izvjestaj.pdf" "$MAPA/otvoreno.txt"
  broj=$(( ($$ + pokusaj * 5077) % 400 + 1000 ))
  xvfb-run -a -n "$broj" -s "-screen 0 1400x950x24" sh -c '
  M="$1"
  "$0" &
  PID=$!
  sh "$M/cekaj.sh" "Kontinuirana"
  sleep 1
  # Otvori…: the file dialog takes the typed path.
  xdotool key ctrl+o
  sh "$M/cekaj.sh" "Otvori projekt"; sleep 0.5
  xdotool type --delay 20 "$M/greda.nostrel"; sleep 0.3
  xdotool key Return
  sh "$M/cekaj.sh" "greda.nostrel –"
  sleep 0.5
  # Spans 1 and 2 copied from the grid and pasted from span 2 on: three spans.
  xdotool key alt+b; sleep 0.2
  xdotool key Tab; sleep 0.2
  xdotool key shift+Right shift+Right shift+Right shift+Right shift+Down; sleep 0.2
  xdotool key ctrl+c; sleep 0.2
  xdotool key Down Home; sleep 0.2
  xdotool key ctrl+v; sleep 0.5
  xdotool key ctrl+s; sleep 0.8
  cp "$M/greda.nostrel" "$M/korak1.nostrel"
  # Undone in one step.
  xdotool key ctrl+z; sleep 0.5
  xdotool key ctrl+s; sleep 0.8
  cp "$M/greda.nostrel" "$M/korak2.nostrel"
  # The eigenvalue analysis, calculated.
  xdotool key alt+m; sleep 0.2
  xdotool key Down; sleep 0.2
  xdotool key F9; sleep 2
  xdotool key ctrl+s; sleep 0.8
  cp "$M/greda.nostrel" "$M/korak3.nostrel"
  # Spremi izvještaj kao… (Alt+D, Z), a PDF, then Enter on the notice.
  xdotool key alt+d; sleep 0.5
  xdotool key z
  sh "$M/cekaj.sh" "Spremi izvještaj"; sleep 0.5
  xdotool type --delay 20 "$M/izvjestaj.pdf"; sleep 0.3
  xdotool key Return
  i=0
  while [ $i -lt 120 ] && [ ! -s "$M/izvjestaj.pdf" ]; do sleep 0.5; i=$((i + 1)); done
  sleep 2
  xdotool key Return; sleep 2
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
' "$PROGRAM" "$MAPA" 2>"$MAPA/greske.txt" || true
  if python3 - "$MAPA" <<'PY'
import json, os, subprocess, sys
m = sys.argv[1]
def ucitaj(ime):
    with open(os.path.join(m, ime), encoding="utf-8") as f:
        return json.load(f)
def provjeri(uvjet, poruka):
    if not uvjet:
        print(poruka)
        sys.exit(1)
for ime in ("korak1.nostrel", "korak2.nostrel", "korak3.nostrel", "izvjestaj.pdf"):
    provjeri(os.path.exists(os.path.join(m, ime)), "nema " + ime)
k1 = ucitaj("korak1.nostrel")
provjeri(k1["BrojPolja"] == "3", "nakon lijepljenja BrojPolja = %r" % k1["BrojPolja"])
provjeri([p["L"] for p in k1["Polja"][:3]] == ["5,50", "5,50", "6,50"],
         "nakon lijepljenja L = %r" % [p["L"] for p in k1["Polja"]])
k2 = ucitaj("korak2.nostrel")
o = ucitaj("original.nostrel")
provjeri(k2["BrojPolja"] == "2", "nakon poništavanja BrojPolja = %r" % k2["BrojPolja"])
provjeri([p["L"] for p in k2["Polja"][:2]] == ["5,50", "6,50"], "poništavanje nije vratilo polja")
k3 = ucitaj("korak3.nostrel")
provjeri(k3.get("NacinMcr") == 1, "NacinMcr = %r" % k3.get("NacinMcr"))
with open(os.path.join(m, "izvjestaj.pdf"), "rb") as f:
    provjeri(f.read(5) == b"%PDF-", "izvjestaj.pdf nije PDF")
try:
    tekst = subprocess.run(["pdftotext", os.path.join(m, "izvjestaj.pdf"), "-"],
                           capture_output=True, text=True).stdout
    provjeri("vlastitih vrijednosti" in tekst, "izvještaj ne opisuje analizu vlastitih vrijednosti")
except FileNotFoundError:
    pass
otvoreno = open(os.path.join(m, "otvoreno.txt")).read() if os.path.exists(
    os.path.join(m, "otvoreno.txt")) else ""
provjeri(os.path.join(m, "izvjestaj.pdf") in otvoreno,
         "obavijest nije otvorila izvještaj: %r" % otvoreno)
PY
  then exit 0; fi
  cat "$MAPA/greske.txt"
done
exit 1
