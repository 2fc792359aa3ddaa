#!/usr/bin/env python3
"""The Windows installer under Wine on a virtual X display (Xvfb):

  python3 scripts/windows_paket.py SETUP.exe ZIP RADNA_MAPA

In a private prefix whose user is Đurđa: the silent install (/S) into
%LOCALAPPDATA%\\Programs\\Nostrel EC3 without administrator rights, the Start-menu
entry, the .nostrel file type and the Uninstall entry in the user's registry;
the installed nostrel.exe started by the file type's registered command line on
a design file named with Croatian letters (Wine's own "start" of the file reads
only the machine's classes, not the user's, so the command is taken from the
registry as Windows would take it); an install over the installed version; the
silent uninstall (/S _?=folder, which returns only when done) leaving no program
files, no file type and no entry, and the user's design, report and settings
where they were; the zip holding the same programs.
"""
import os
import shutil
import subprocess
import sys
import time
import zipfile

KORISNIK = "Đurđa"
greske = []


def provjeri(uvjet, opis):
    print(("  u redu: " if uvjet else "  GREŠKA: ") + opis, flush=True)
    if not uvjet:
        greske.append(opis)
    return uvjet


def main():
    setup, zip_datoteka, rad = (os.path.abspath(a) for a in sys.argv[1:4])
    shutil.rmtree(rad, ignore_errors=True)
    os.makedirs(rad)
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1400x950x24",
                             "-nolisten", "tcp"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    prikaz = ":" + xvfb.stdout.readline().decode().strip()
    prefiks = os.path.join(rad, "wine")
    env = dict(os.environ, WINEPREFIX=prefiks, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=", LC_ALL="C.UTF-8", USER=KORISNIK,
               DISPLAY=prikaz)
    for v in ("LANG", "LANGUAGE"):
        env.pop(v, None)

    def wine(*argumenti, timeout=300):
        return subprocess.run(["wine", *argumenti], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)

    def reg(kljuc, vrijednost=None):
        """The value's data as text, None when the key or value is missing."""
        argumenti = ["reg", "query", kljuc] + (["/v", vrijednost] if vrijednost else ["/ve"])
        r = wine(*argumenti)
        if r.returncode != 0:
            return None
        for linija in r.stdout.decode(errors="replace").splitlines():
            dijelovi = linija.strip().split("    ")
            if len(dijelovi) >= 3 and dijelovi[1].startswith("REG_"):
                return dijelovi[2].strip()
        return None

    subprocess.run(["wineserver", "--persistent"], env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        subprocess.run(["wineboot", "--init"], env=env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        profil = os.path.join(prefiks, "drive_c", "users", KORISNIK)
        mapa = os.path.join(profil, "AppData", "Local", "Programs", "Nostrel EC3")
        programi = ["nostrel.exe", "nostrel-calc.exe", "nostrel-calc-qt.exe"]
        vrsta = r"HKCU\Software\Classes\NostrelEC3.Projekt"
        uklanjanje = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\NostrelEC3"
        izbornik = os.path.join(profil, "AppData", "Roaming", "Microsoft", "Windows",
                                "Start Menu", "Programs", "Nostrel EC3.lnk")

        print("== instalacija (/S)", flush=True)
        r = wine(setup, "/S")
        provjeri(r.returncode == 0 and all(os.path.exists(os.path.join(mapa, p))
                                           for p in programi),
                 "tiha instalacija u %LOCALAPPDATA%\\Programs\\Nostrel EC3")
        provjeri(os.path.exists(izbornik), "stavka 'Nostrel EC3' u izborniku Start")
        provjeri(os.path.isdir(os.path.join(mapa, "licence")) and
                 len(os.listdir(os.path.join(mapa, "licence"))) >= 10, "mapa licence")
        provjeri(reg(r"HKCU\Software\Classes\.nostrel") == "NostrelEC3.Projekt",
                 "vrsta datoteke .nostrel registrirana za korisnika")
        naredba = reg(vrsta + r"\shell\open\command") or ""
        provjeri(naredba.endswith(r'\AppData\Local\Programs\Nostrel EC3\nostrel.exe" "%1"'),
                 "naredba otvaranja: " + naredba)
        provjeri((reg(vrsta + r"\DefaultIcon") or "").endswith("nostrel.ico"),
                 "ikona vrste datoteke")
        provjeri(reg(uklanjanje, "DisplayName") == "Nostrel EC3" and
                 reg(uklanjanje, "DisplayVersion") and reg(uklanjanje, "Publisher") and
                 reg(uklanjanje, "UninstallString"),
                 "stavka u Postavke → Aplikacije (ime, verzija, izdavač, uklanjanje)")

        # The registered command line on a design file named with Croatian letters.
        projekti = os.path.join(profil, "Documents", "projekti čćđšž")
        os.makedirs(projekti, exist_ok=True)
        dizajn = os.path.join(projekti, "greda Đurđa.nostrel")
        with open(dizajn, "w", encoding="utf-8") as f:
            f.write('{"Format": "Nostrel EC3", "Verzija": 1, "Pozicija": "POZ 2"}\n')
        postavke = os.path.join(profil, "AppData", "Roaming", "nostrel")
        os.makedirs(postavke, exist_ok=True)
        with open(os.path.join(postavke, "nostrel.ini"), "w") as f:
            f.write("[Prozor]\n")
        izvjestaji = os.path.join(profil, "AppData", "Local", "nostrel")
        os.makedirs(izvjestaji, exist_ok=True)
        izvjestaj = os.path.join(izvjestaji, "nostrel_izvjestaj_20261217-080000_1.docx")
        open(izvjestaj, "wb").close()
        dizajn_win = r"C:\users\%s\Documents\projekti čćđšž\greda Đurđa.nostrel" % KORISNIK
        program = subprocess.Popen(
            ["wine", os.path.join(mapa, "nostrel.exe"), dizajn_win], env=env,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        prozor = ""
        kraj = time.time() + 60
        while time.time() < kraj and not prozor:
            prozor = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                     "greda Đurđa.nostrel"], env=env, capture_output=True,
                                    text=True).stdout.strip()
            time.sleep(0.3)
        provjeri(bool(prozor), "instalirani nostrel.exe otvara projekt nazvan hrvatskim slovima, "
                 "kao naredba vrste datoteke")
        program.kill()
        wine("wineboot", "--end-session", timeout=60)

        print("== instalacija preko postojeće", flush=True)
        r = wine(setup, "/S")
        provjeri(r.returncode == 0 and all(os.path.exists(os.path.join(mapa, p))
                                           for p in programi), "ponovna instalacija")

        print("== uklanjanje (/S _?=)", flush=True)
        mapa_win = r"C:\users\%s\AppData\Local\Programs\Nostrel EC3" % KORISNIK
        r = wine(os.path.join(mapa, "ukloni.exe"), "/S", "_?=" + mapa_win)
        # With _?= the uninstaller runs from the folder and cannot delete
        # itself; its caller removes it, as Windows' own caller does.
        ostalo = sorted(os.listdir(mapa)) if os.path.isdir(mapa) else []
        provjeri(r.returncode == 0 and ostalo in ([], ["ukloni.exe"]),
                 "tiho uklanjanje ne ostavlja programe: %s" % ostalo)
        if os.path.exists(os.path.join(mapa, "ukloni.exe")):
            os.remove(os.path.join(mapa, "ukloni.exe"))
            os.rmdir(mapa)
        provjeri(not os.path.exists(izbornik), "stavka izbornika Start uklonjena")
        provjeri(reg(r"HKCU\Software\Classes\.nostrel") is None and
                 reg(vrsta + r"\shell\open\command") is None, "vrsta datoteke uklonjena")
        provjeri(reg(uklanjanje, "DisplayName") is None, "stavka u Aplikacijama uklonjena")
        provjeri(all(os.path.exists(p) for p in (dizajn, izvjestaj,
                                                 os.path.join(postavke, "nostrel.ini"))),
                 "korisnikovi projekti, izvještaji i postavke ostaju")

        print("== zip", flush=True)
        with zipfile.ZipFile(zip_datoteka) as z:
            imena = z.namelist()
        provjeri(all("Nostrel EC3/" + p in imena for p in programi) and
                 any(i.startswith("Nostrel EC3/licence/") for i in imena),
                 "zip s programima i licencama")
    finally:
        subprocess.run(["wineserver", "--kill"], env=env)
        xvfb.terminate()
        xvfb.wait()
    if greske:
        print(f"Windows instalacija pod Wineom: {len(greske)} provjera nije prošlo.")
        return 1
    print("Windows instalacija pod Wineom: sve provjere prošle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
