#!/usr/bin/env python3
"""The Windows calculator (run under Wine) against the Linux one, on the same inputs.

Usage: usporedi_windows.py LINUX_CALC WINDOWS_CALC.exe WINE_PREFIX TEST_DATA_DIR WORK_DIR

Each case runs both programs with the same arguments, environment and standard
input. Exit codes must be equal; standard error and the text summary must be
identical apart from Windows' CRLF line ends; in --json output every string and
every key must be identical and every number must agree to 1e-12 relative.
Exit 0 when every case agrees.

Not compared, by design: a run stopped by Ctrl+C or SIGTERM. On Linux it ends
by that signal once tidied up (a shell shows 130 or 143); Windows cannot end a
process by a signal, so there it exits with the code 130.
"""
import json
import os
import shutil
import subprocess
import sys

RELATIVNO = 1e-12
najveca = [0.0]  # the largest relative difference seen

linux_calc, win_calc, prefix, podaci, radna = sys.argv[1:6]
os.makedirs(radna, exist_ok=True)

# A design file named with every Croatian letter, in a folder named so too: a
# path passed on in the ANSI code page (or as char*) would not open.
mapa = os.path.join(radna, "Projekti čćđšž ČĆĐŠŽ")
os.makedirs(mapa, exist_ok=True)
deset = os.path.join(podaci, "deset_polja.json")
deset_hr = os.path.join(mapa, "Greda – deset polja čćđšž.json")
shutil.copyfile(deset, deset_hr)
with open(deset, "rb") as f:
    deset_bajtovi = f.read()

# A batch: design files named with Croatian letters (one without Pozicija is
# named after its file), and a JSON Lines file of designs of 1 to 10 spans, the
# ten-span design and a faulty one, calculated side by side on all cores.
mapa_serije = os.path.join(mapa, "Serija – čćđšž")
os.makedirs(mapa_serije, exist_ok=True)
deset_json = json.loads(deset_bajtovi.decode("utf-8"))
bez_pozicije = {k: v for k, v in deset_json.items() if k != "Pozicija"}
for ime, projekt in (("Greda – čćđšž ČĆĐŠŽ.nostrel", bez_pozicije),
                     ("Krov šž.nostrel", deset_json)):
    with open(os.path.join(mapa_serije, ime), "w", encoding="utf-8") as f:
        json.dump(projekt, f, ensure_ascii=False)
serija = os.path.join(radna, "serija.jsonl")
with open(serija, "w", encoding="utf-8") as f:
    for n in range(1, 11):
        f.write(json.dumps({"Pozicija": "POZ %d – čćđšž" % n, "BrojPolja": n},
                           ensure_ascii=False) + "\n")
        f.write(json.dumps(deset_json, ensure_ascii=False) + "\n")
    f.write('{"Pozicija": "kriva", "Celik": 7}\n')

wine_okolina = {"WINEPREFIX": prefix, "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


# A locale name ending in BEZ_LOKALA runs with LOCPATH at an empty folder: the
# C library finds no locale data, as on a machine where it is not generated.
BEZ_LOKALA = " bez lokala"
prazna_mapa = os.path.join(radna, "bez-lokala")
os.makedirs(prazna_mapa, exist_ok=True)


def pokreni(program, argumenti, lokal, ulaz):
    okolina = {k: v for k, v in os.environ.items()
               if not k.startswith("LC_") and k not in ("LANG", "LOCPATH")}
    if lokal.endswith(BEZ_LOKALA):
        lokal = lokal[:-len(BEZ_LOKALA)]
        okolina["LOCPATH"] = prazna_mapa
    okolina["LC_ALL"] = lokal
    naredba = [program] + argumenti
    if program.endswith(".exe"):
        okolina.update(wine_okolina)
        naredba = ["wine"] + naredba
    r = subprocess.run(naredba, input=ulaz, capture_output=True, env=okolina, timeout=120)
    return r.returncode, r.stdout, r.stderr


def bez_crlf(bajtovi, opis, greske):
    """Windows text output: every line end CRLF, no lone LF."""
    if bajtovi.replace(b"\r\n", b"").count(b"\n") != 0:
        greske.append(opis + ": a line ends in LF alone")
    return bajtovi.replace(b"\r\n", b"\n")


def usporedi_json(a, b, put, greske):
    if isinstance(a, bool) or isinstance(b, bool) or isinstance(a, str) or a is None:
        if a != b or type(a) is not type(b):
            greske.append("%s: %r / %r" % (put, a, b))
    elif isinstance(a, (int, float)):
        if not isinstance(b, (int, float)) or isinstance(b, bool):
            greske.append("%s: %r / %r" % (put, a, b))
            return
        if a != b:
            najveca[0] = max(najveca[0], abs(a - b) / max(abs(a), abs(b)))
        if a != b and abs(a - b) > RELATIVNO * max(abs(a), abs(b)):
            greske.append("%s: %r / %r (relativno %.3g)" % (put, a, b,
                                                              abs(a - b) / max(abs(a), abs(b))))
    elif isinstance(a, dict):
        if not isinstance(b, dict) or list(a) != list(b):
            greske.append("%s: keys differ" % put)
            return
        for k in a:
            usporedi_json(a[k], b[k], put + "/" + k, greske)
    elif isinstance(a, list):
        if not isinstance(b, list) or len(a) != len(b):
            greske.append("%s: length differs" % put)
            return
        for i, (x, y) in enumerate(zip(a, b)):
            usporedi_json(x, y, "%s[%d]" % (put, i), greske)
    else:
        greske.append("%s: unexpected %r" % (put, a))


# (name, arguments, locale, standard input, expected exit code)
SLUCAJEVI = [
    ("primjer sažetak hr", ["--primjer", "--sazetak"], "hr_HR.UTF-8", b"", 0),
    ("primjer sažetak C", ["--primjer"], "C", b"", 0),
    # The separator from the locale's name, whether the locale is generated on
    # the machine or not, on both systems.
    ("primjer sažetak hr bez lokala", ["--primjer", "--odabir"], "hr_HR.UTF-8" + BEZ_LOKALA,
     b"", 0),
    ("primjer sažetak en", ["--primjer", "--odabir"], "en_US.UTF-8", b"", 0),
    ("primjer sažetak de_CH", ["--primjer"], "de_CH.UTF-8", b"", 0),
    ("primjer json", ["--primjer", "--json"], "hr_HR.UTF-8", b"", 0),
    ("deset sažetak hr", [deset, "--sazetak"], "hr_HR.UTF-8", b"", 0),
    ("deset json", [deset, "--json"], "C", b"", 0),
    ("deset odabir json i sažetak", [deset, "--odabir", "--json", "--sazetak"], "hr_HR.UTF-8",
     b"", 0),
    # Wine turns Linux arguments into Windows text through the locale's
    # character set, so it needs a UTF-8 locale generated on the machine
    # (C.UTF-8 always is). Its ANSI code page (1252) has no č, ć, đ: the
    # arguments must be read as wide text.
    ("datoteka s hrvatskim slovima", [deset_hr, "--sazetak", "--json"], "C.UTF-8", b"", 0),
    ("standardni ulaz", ["-", "--json"], "C", deset_bajtovi, 0),
    # a Ctrl-Z byte ends input read in Windows' text mode
    ("standardni ulaz s bajtom Ctrl-Z", ["-"], "C", b'{"Projekt": "A\x1aB"}', 1),
    ("nepostojeća datoteka", [os.path.join(mapa, "nema – čćđšž.json")], "C.UTF-8", b"", 1),
    ("neispravan ulaz", ["-"], "hr_HR.UTF-8", '{"Projekt": "Šđ", "Celik": 7}'.encode(), 1),
    ("bez ulaza", ["--json"], "C", b"", 2),
    ("upozorenja", ["-", "--json", "--sazetak"], "hr_HR.UTF-8",
     b'{"GamaGsup": "0,135", "C1": -1, "Polja": [{"L": 6000, "g": 4, "q": 2, "s": 3, "w": 0}]}', 0),
    ("nečitljiv broj", ["-"], "hr_HR.UTF-8", '{"GamaQ": "1.5x čć"}'.encode(), 1),
    ("serija json", ["--serija", serija, "--json", "--puno"], "hr_HR.UTF-8", b"", 1),
    ("serija odabir tablica", ["--serija", serija, "--odabir"], "hr_HR.UTF-8", b"", 1),
    ("serija tablica hr bez lokala", ["--serija", serija], "hr_HR.UTF-8" + BEZ_LOKALA, b"", 1),
    ("serija mape s hrvatskim slovima", ["--serija", mapa_serije], "C.UTF-8", b"", 0),
]

neuspjelih = 0
for ime, argumenti, lokal, ulaz, izlaz in SLUCAJEVI:
    greske = []
    kl, ol, el = pokreni(linux_calc, argumenti, lokal, ulaz)
    kw, ow, ew = pokreni(win_calc, argumenti, lokal, ulaz)
    if kl != izlaz:
        greske.append("Linux exit code %d, expected %d" % (kl, izlaz))
    if kw != kl:
        greske.append("exit code %d under Wine, %d under Linux" % (kw, kl))
    if bez_crlf(ew, "standard error", greske) != el:
        greske.append("standard error differs:\n  Linux: %r\n  Wine:  %r" % (el, ew))
    ow = bez_crlf(ow, "standard output", greske)
    if "--json" in argumenti and "--serija" in argumenti:
        # One object per line, in input order.
        redovi_l, redovi_w = ol.decode("utf-8").splitlines(), ow.decode("utf-8").splitlines()
        if len(redovi_l) != len(redovi_w) or not redovi_l:
            greske.append("%d lines under Linux, %d under Wine" % (len(redovi_l), len(redovi_w)))
        for i, (rl, rw) in enumerate(zip(redovi_l, redovi_w)):
            try:
                usporedi_json(json.loads(rl), json.loads(rw), "[redak %d]" % (i + 1), greske)
            except ValueError as e:
                greske.append("line %d: no JSON object: %s" % (i + 1, e))
        ol = ow = b""
    elif "--json" in argumenti and kl == 0:
        # The JSON object first, the summary (if asked for) after it.
        dek = json.JSONDecoder()
        try:
            jl, kraj_l = dek.raw_decode(ol.decode("utf-8"))
            jw, kraj_w = dek.raw_decode(ow.decode("utf-8"))
            usporedi_json(jl, jw, "", greske)
            ol, ow = ol.decode("utf-8")[kraj_l:].encode(), ow.decode("utf-8")[kraj_w:].encode()
        except ValueError as e:
            greske.append("no JSON object: %s" % e)
    if ow != ol:
        greske.append("standard output differs:\n  Linux: %r\n  Wine:  %r" % (ol[:400], ow[:400]))
    if lokal.startswith("hr") and kl == 0 and "--json" not in argumenti and b"," not in ol:
        greske.append("no decimal comma in the Croatian summary")
    print("%s: %s" % ("OK  " if not greske else "NE  ", ime))
    for g in greske:
        print("      " + g)
    neuspjelih += bool(greske)

print("largest relative difference of a --json number: %.3g" % najveca[0])
if neuspjelih:
    print("%d of %d cases differ between Linux and Windows" % (neuspjelih, len(SLUCAJEVI)))
    sys.exit(1)
