#!/usr/bin/env python3
"""The Windows installer under Wine, in a private prefix of its own whose user
is named with Croatian letters (Đurđa), on a virtual X display (Xvfb):

  python3 scripts/windows_paket.py PAKET_MAPA [QT_PREFIKS]

PAKET_MAPA is scripts/paket-windows.sh's output folder (the installer, the
zip, the object code, the staged folder). Checked:
 0. with QT_PREFIKS (the static Qt the programs were built with): the object
    code's povezi.sh relinks nostrel.exe and nostrel-calc-qt.exe equal to the
    zip's apart from the link time in the PE header;
 1. the wizard's pages, read by tests/windows/prozori.c (the texts of its
    controls): the welcome page with the side picture drawn from the icon
    (its blue in a screenshot), the licence page with the program's terms
    (the disclaimer of warranty, the parts and their licences), the folder
    page with the space needed and free written with a decimal comma; then
    cancelled;
    then an older version installed silently (/S), and this one over it: the
    older one's files gone, one Uninstall entry with this version;
 2. every program file in %LOCALAPPDATA%\\Programs\\Nostrel EC3, the same as
    in the zip, the Start-menu entry, the .nostrel file type and the Uninstall
    entry (name, version, publisher) under HKEY_CURRENT_USER;
 3. a design file in the user's documents, its name with a space and Croatian
    letters, started as Explorer does (wine start: the registered command
    line), opens in nostrel.exe (the window's title names the file);
 4. the silent uninstall (/S _?=folder, which returns only when done): no
    program file, no Start-menu entry, no file type, no Uninstall entry; the
    user's designs (also one saved in the program's folder), reports and
    settings still there.
Exit 0 when every check passes.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

KORISNIK = "Đurđa"
TIP = "NostrelEC3.Projekt"
KLJUC_UKLANJANJA = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\NostrelEC3"
NACRT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                     "fuzz", "corpus", "json_ulaz", "projekt.nostrel")

greske = []


def provjeri(uvjet, opis):
    print(("  u redu: " if uvjet else "  GREŠKA: ") + opis, flush=True)
    if not uvjet:
        greske.append(opis)
    return uvjet


class Wine:
    def __init__(self, prefiks, prikaz):
        self.prefiks = prefiks
        self.env = dict(os.environ)
        for v in ("LANG", "LANGUAGE", "LC_NUMERIC", "LC_MESSAGES"):
            self.env.pop(v, None)
        # Wine passes Croatian letters on only under a UTF-8 locale.
        self.env.update(WINEPREFIX=prefiks, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", LC_ALL="C.UTF-8",
                        USER=KORISNIK, DISPLAY=prikaz,
                        # Wine links the user's Documents to $HOME: a private one.
                        HOME=os.path.join(os.path.dirname(prefiks), "dom"))
        os.makedirs(self.env["HOME"], exist_ok=True)
        subprocess.run(["wineserver", "--persistent"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineboot", "--init"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        self.profil = os.path.join(prefiks, "drive_c", "users", KORISNIK)
        self.lokalni = os.path.join(self.profil, "AppData", "Local")
        self.roaming = os.path.join(self.profil, "AppData", "Roaming")

    def pokreni(self, *argumenti, timeout=300):
        return subprocess.run(["wine", *argumenti], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)

    def windows_put(self, put):
        # C:\ paths as the programs see them (drive_c is C:).
        relativno = os.path.relpath(put, os.path.join(self.prefiks, "drive_c"))
        return "C:\\" + relativno.replace("/", "\\")

    def vrijednosti(self, kljuc):
        """A registry key's values {name: text} ("" the default one), None where
        the key is missing. Read through an exported .reg file (UTF-16): reg's
        console output loses letters outside the console's code page."""
        izvoz = os.path.join(self.prefiks, "drive_c", "izvoz.reg")
        if os.path.exists(izvoz):
            os.remove(izvoz)
        r = self.pokreni("reg", "export", kljuc, self.windows_put(izvoz), "/y")
        if r.returncode != 0 or not os.path.isfile(izvoz):
            return None
        with open(izvoz, "rb") as f:
            tekst = f.read().decode("utf-16")
        vrijednosti, u_kljucu = {}, False
        for redak in tekst.splitlines():
            if redak.startswith("["):
                u_kljucu = redak.strip() == "[%s]" % kljuc.replace("HKCU", "HKEY_CURRENT_USER", 1)
                continue
            m = re.match(r'^(@|"((?:[^"\\]|\\.)*)")=(.*)$', redak)
            if not (u_kljucu and m):
                continue
            ime = "" if m.group(1) == "@" else re.sub(r"\\(.)", r"\1", m.group(2))
            v = m.group(3)
            if v.startswith('"'):
                v = re.sub(r"\\(.)", r"\1", v[1:-1])
            vrijednosti[ime] = v
        return vrijednosti

    def vrijednost(self, kljuc, ime=""):
        """A registry value's text, or None where the key or value is missing."""
        v = self.vrijednosti(kljuc)
        return None if v is None else v.get(ime)

    def postoji(self, kljuc):
        return self.vrijednosti(kljuc) is not None

    def otvori(self, put):
        """The file opened as Explorer does: start.exe through its registered type.
        The program it starts keeps running, so nothing waits on its output."""
        try:
            subprocess.run(["wine", "start", "/unix", put], env=self.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        except subprocess.TimeoutExpired:
            pass  # start.exe's own error box waits for a click; the check below tells

    def klase_za_sve(self, kljucevi, ukljuci):
        """Windows reads HKEY_CLASSES_ROOT as the user's Software\\Classes over the
        machine's; Wine 8 reads only the machine's. The user's keys copied there
        (and removed again) stand in for that merge."""
        for k in kljucevi:
            if ukljuci:
                self.pokreni("reg", "copy", "HKCU\\Software\\Classes\\" + k,
                             "HKLM\\Software\\Classes\\" + k, "/s", "/f")
            else:
                self.pokreni("reg", "delete", "HKLM\\Software\\Classes\\" + k, "/f")

    def zatvori(self):
        subprocess.run(["wineserver", "--kill"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def xvfb():
    citaj, pisi = os.pipe()
    proces = subprocess.Popen(["Xvfb", "-displayfd", str(pisi), "-screen", "0", "1600x1200x24",
                               "-nolisten", "tcp"], pass_fds=(pisi,), stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(pisi)
    broj = b""
    while not broj.endswith(b"\n"):
        komad = os.read(citaj, 16)
        if not komad:
            raise RuntimeError("Xvfb se nije pokrenuo")
        broj += komad
    os.close(citaj)
    return proces, ":" + broj.decode().strip()


def prozori(prikaz, uzorak):
    r = subprocess.run(["xdotool", "search", "--name", uzorak], capture_output=True,
                       env=dict(os.environ, DISPLAY=prikaz))
    imena = []
    for p in r.stdout.decode().split():
        n = subprocess.run(["xdotool", "getwindowname", p], capture_output=True,
                           env=dict(os.environ, DISPLAY=prikaz))
        imena.append(n.stdout.decode("utf-8", "replace").strip())
    return imena


def datoteke(mapa):
    return sorted(os.path.relpath(os.path.join(d, f), mapa)
                  for d, _, fs in os.walk(mapa) for f in fs)


def starija_instalacija(paket, rad):
    """An installer of an older version (0.9) with a file this one no longer has."""
    nsi = os.path.join(os.path.dirname(os.path.abspath(__file__)), "paket-windows",
                       "instalacija.nsi")
    izvor = glob.glob(os.path.join(paket, "NostrelEC3-*"))
    izvor = [p for p in izvor if os.path.isdir(p)][0]
    stara = os.path.join(rad, "stara")
    os.makedirs(stara, exist_ok=True)
    for ime in ("nostrel.exe", "nostrel.ico"):
        shutil.copy(os.path.join(izvor, ime), stara)
    with open(os.path.join(stara, "zastarjelo.txt"), "w") as f:
        f.write("datoteka starije verzije\n")
    lista = os.path.join(rad, "stara.nsh")
    imena = ("nostrel.exe", "nostrel.ico", "zastarjelo.txt")
    with open(lista, "w") as f:
        f.write('!ifdef POSTAVI\n  SetOutPath "$INSTDIR"\n')
        f.writelines('  File "%s"\n' % os.path.join(stara, i) for i in imena)
        f.write('!endif\n!ifdef UKLONI\n')
        f.writelines('  Delete "$INSTDIR\\%s"\n' % i for i in imena)
        f.write('!endif\n')
    os.makedirs(os.path.join(stara, "licence"), exist_ok=True)
    shutil.copy(os.path.join(izvor, "licence", "UVJETI.txt"), os.path.join(stara, "licence"))
    izlaz = os.path.join(rad, "NostrelEC3-0.9-setup.exe")
    subprocess.run(["makensis", "-V1", "-NOCD", "-DVERZIJA=0.9", "-DVERZIJA4=0.9.0.0",
                    "-DIZVOR=" + stara, "-DDATOTEKE=" + lista, "-DIZLAZ=" + izlaz,
                    "-DVELICINA_KB=1", "-DPROSTOR=0,1 MB",
                    "-DSLIKA=" + os.path.join(paket, "strana.bmp"), nsi], check=True)
    return izlaz


def tekstovi_prozora(wine, citac, dio_naslova, rad):
    """The visible texts of the windows captioned with `dio_naslova` and of
    their controls (tests/windows/prozori.c)."""
    izlaz = os.path.join(rad, "prozori.txt")
    if os.path.exists(izlaz):
        os.remove(izlaz)
    wine.pokreni(citac, dio_naslova, "Z:" + izlaz.replace("/", "\\"), timeout=60)
    if not os.path.exists(izlaz):
        return []
    tekstovi = []
    for redak in open(izlaz, encoding="utf-8", errors="replace").read().splitlines():
        dijelovi = redak.strip().split("\t")
        if dijelovi[0] == "prozor" or (len(dijelovi) == 3 and dijelovi[1] == "vidljiv"):
            tekstovi.append(dijelovi[-1].strip())
    return tekstovi


def plavih_piksela(snimka):
    """Pixels of the icon's own blue (#2f4f6f) in a screenshot."""
    r = subprocess.run(["convert", snimka, "-fill", "black", "+opaque", "#2f4f6f", "-fill",
                        "white", "-opaque", "#2f4f6f", "-format", "%[fx:round(mean*w*h)]",
                        "info:"], capture_output=True, text=True)
    return int(r.stdout.strip() or 0)


def stranice_instalacije(wine, setup, verzija, citac, prikaz, rad):
    """The wizard page by page, by the captions of its pages; cancelled at the folder."""
    naslov = "Instalacija programa Nostrel EC3 " + verzija
    proces = subprocess.Popen(["wine", setup], env=wine.env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    xenv = dict(os.environ, DISPLAY=prikaz)

    def stranica(natpis):
        tekstovi = []
        rok = time.monotonic() + 60
        while time.monotonic() < rok:
            tekstovi = tekstovi_prozora(wine, citac, naslov, rad)
            if natpis in tekstovi:
                break
            time.sleep(0.5)
        return tekstovi

    def tipka(ime):
        prozor = subprocess.run(["xdotool", "search", "--name", naslov], env=xenv,
                                capture_output=True, text=True).stdout.split()
        if prozor:
            subprocess.run(["xdotool", "windowfocus", "--sync", prozor[0], "key", ime], env=xenv)
        time.sleep(0.5)

    try:
        tekstovi = stranica("Dobrodošli u instalaciju programa Nostrel EC3 " + verzija)
        provjeri("Dobrodošli u instalaciju programa Nostrel EC3 " + verzija in tekstovi,
                 "prva stranica: dobrodošlica")
        snimka = os.path.join(rad, "instalacija-dobrodoslica.png")
        subprocess.run(["import", "-window", "root", snimka], env=xenv)
        plavo = plavih_piksela(snimka)
        # The side picture is 164 x 314 of that blue round the icon's drawing.
        provjeri(plavo > 30000, "bočna slika nacrtana iz ikone (%d piksela njezine plave)" % plavo)
        tipka("Return")
        tekstovi = stranica("Ugovor o licenci")
        licenca = [t for t in tekstovi if "Odricanje od jamstva" in t]
        provjeri(bool(licenca) and "KAKAV JEST" in licenca[0] and "BEZ IKAKVOG JAMSTVA" in
                 licenca[0] and all(d in licenca[0] for d in ("Qt 6", "LGPL-3", "FreeType",
                                                                "zlib", "libzip", "Liberation",
                                                                "GCC runtime")),
                 "stranica „Ugovor o licenci”: uvjeti programa, odricanje od jamstva, dijelovi "
                 "i njihove licence")
        provjeri("&Prihvaćam" in tekstovi, "licenca se prihvaća tipkom „Prihvaćam”")
        tipka("Return")
        tekstovi = stranica("Odaberite odredište za instalaciju")
        prostor = [t for t in tekstovi if "prostora na disku" in t]
        provjeri(len(prostor) == 2 and
                 all(re.fullmatch(r"(Potrebno|Slobodno) prostora na disku: \d+,\d [MG]B", t)
                     for t in prostor),
                 "stranica „Odaberite odredište za instalaciju”: veličine s decimalnim zarezom "
                 "(%s)" % prostor)
        tipka("Escape")
        time.sleep(1)
        # "… prekinuti instalaciju?" – Da (the box has the keyboard).
        subprocess.run(["xdotool", "key", "Return"], env=xenv)
        proces.wait(timeout=30)
    except subprocess.TimeoutExpired:
        pass  # ended below; the page checks have spoken
    finally:
        if proces.poll() is None:
            proces.kill()
            proces.wait()


def ponovno_povezivanje(paket, qt, zip_programa, rad):
    objekti = glob.glob(os.path.join(paket, "NostrelEC3-*-windows-objekti.zip"))
    if not provjeri(len(objekti) == 1, "objektni kod uz instalaciju"):
        return
    mapa = os.path.join(rad, "objekti")
    with zipfile.ZipFile(objekti[0]) as z:
        z.extractall(mapa)
    komplet = glob.glob(os.path.join(mapa, "*"))[0]
    r = subprocess.run(["sh", os.path.join(komplet, "povezi.sh"), qt], capture_output=True)
    provjeri(r.returncode == 0, "povezi.sh završio (%d) %s" % (r.returncode, r.stderr[-300:]))
    with zipfile.ZipFile(zip_programa) as z:
        for ime in ("nostrel.exe", "nostrel-calc-qt.exe"):
            izvorni = z.read([i for i in z.namelist() if i.endswith("/" + ime)][0])
            put = os.path.join(komplet, "gradnja", "bin", ime)
            novi = open(put, "rb").read() if os.path.isfile(put) else b""
            provjeri(bez_vremena(novi) == bez_vremena(izvorni),
                     "%s ponovno povezan jednak isporučenom, osim vremena povezivanja" % ime)


def bez_vremena(pe):
    """A PE32+ file with the link time zeroed where the linker writes it (the
    COFF header's and the export directory's TimeDateStamp) and the checksum,
    which sums the rest."""
    if len(pe) < 0x200:
        return pe
    u16 = lambda i: int.from_bytes(pe[i:i + 2], "little")
    u32 = lambda i: int.from_bytes(pe[i:i + 4], "little")
    coff = u32(0x3C) + 4
    opcije = coff + 20
    polja = [coff + 4, opcije + 64]
    izvoz = u32(opcije + 112)  # data directory 0: the export table's RVA
    for k in range(u16(coff + 2)):
        odjeljak = opcije + u16(coff + 16) + 40 * k
        adresa, velicina, datoteka = u32(odjeljak + 12), u32(odjeljak + 16), u32(odjeljak + 20)
        if izvoz and adresa <= izvoz < adresa + velicina:
            polja.append(datoteka + izvoz - adresa + 4)
    pe = bytearray(pe)
    for i in polja:
        pe[i:i + 4] = bytes(4)
    return bytes(pe)


def main():
    paket = os.path.abspath(sys.argv[1])
    setup = glob.glob(os.path.join(paket, "NostrelEC3-*-setup.exe"))
    zipovi = glob.glob(os.path.join(paket, "NostrelEC3-*-windows.zip"))
    if len(setup) != 1 or len(zipovi) != 1:
        print("windows_paket: u %s nema točno jedne instalacije i jednog zipa" % paket)
        return 1
    verzija = re.search(r"NostrelEC3-(.+)-setup\.exe$", setup[0]).group(1)
    rad = os.path.join(paket, "provjera")
    shutil.rmtree(rad, ignore_errors=True)
    os.makedirs(rad)
    stari = starija_instalacija(paket, rad)
    if len(sys.argv) > 2:
        print("== ponovno povezivanje s Qtom (objektni kod, povezi.sh)", flush=True)
        ponovno_povezivanje(paket, sys.argv[2], zipovi[0], rad)

    x, prikaz = xvfb()
    wine = None
    try:
        wine = Wine(os.path.join(rad, "wine"), prikaz)
        mapa = os.path.join(wine.lokalni, "Programs", "Nostrel EC3")
        izbornik = os.path.join(wine.roaming, "Microsoft", "Windows", "Start Menu", "Programs",
                                "Nostrel EC3.lnk")

        print("== stranice instalacije", flush=True)
        citac = os.path.join(rad, "prozori.exe")
        subprocess.run(["x86_64-w64-mingw32-gcc", "-O2", "-municode", "-static", "-o", citac,
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                     "windows", "prozori.c")], check=True)
        stranice_instalacije(wine, setup[0], verzija, citac, prikaz, rad)
        provjeri(not os.path.exists(mapa), "odustajanjem ništa nije instalirano")

        print("== instalacija preko starije verzije (/S)", flush=True)
        r = wine.pokreni(stari, "/S")
        provjeri(r.returncode == 0 and os.path.isfile(os.path.join(mapa, "zastarjelo.txt")) and
                 wine.vrijednost(KLJUC_UKLANJANJA, "DisplayVersion") == "0.9",
                 "starija verzija 0.9 instalirana")
        r = wine.pokreni(setup[0], "/S")
        provjeri(r.returncode == 0, "instalacija završila s kodom 0 (%d)" % r.returncode)
        provjeri(not os.path.exists(os.path.join(mapa, "zastarjelo.txt")),
                 "datoteka starije verzije uklonjena")

        print("== instalirane datoteke i registar", flush=True)
        with zipfile.ZipFile(zipovi[0]) as z:
            u_zipu = sorted(i.split("/", 1)[1] for i in z.namelist()
                            if not i.endswith("/") and "/" in i)
        instalirano = datoteke(mapa) if os.path.isdir(mapa) else []
        provjeri(instalirano == sorted(u_zipu + ["uninstall.exe"]),
                 "u %s točno datoteke iz zipa i uninstall.exe (%d)" % (mapa, len(instalirano)))
        provjeri(any(i.startswith("licence/LGPL-3") for i in instalirano) and
                 "licence/PROCITAJ.txt" in instalirano, "mapa licence s LGPL-3 i PROCITAJ.txt")
        provjeri(os.path.isfile(izbornik), "stavka izbornika Start „Nostrel EC3”")
        exe = wine.windows_put(os.path.join(mapa, "nostrel.exe"))
        provjeri(wine.vrijednost(r"HKCU\Software\Classes\.nostrel") == TIP,
                 ".nostrel → " + TIP)
        naredba = wine.vrijednost(r"HKCU\Software\Classes\%s\shell\open\command" % TIP)
        provjeri(naredba == '"%s" "%%1"' % exe, "naredba otvaranja: %s" % naredba)
        ikona = wine.vrijednost(r"HKCU\Software\Classes\%s\DefaultIcon" % TIP)
        provjeri(ikona is not None and "nostrel.ico" in ikona, "ikona tipa: %s" % ikona)
        for ime, ocekivano in (("DisplayName", "Nostrel EC3"), ("DisplayVersion", verzija),
                               ("Publisher", "Nostrel EC3"),
                               ("InstallLocation", wine.windows_put(mapa))):
            v = wine.vrijednost(KLJUC_UKLANJANJA, ime)
            provjeri(v == ocekivano, "Uninstall %s = %s" % (ime, v))
        provjeri(wine.vrijednost(r"HKLM\Software\Classes\.nostrel") is None,
                 "ništa pod HKEY_LOCAL_MACHINE")

        print("== projekt otvoren dvoklikom (wine start)", flush=True)
        dokumenti = os.path.join(wine.profil, "Documents", "Moji projekti")
        os.makedirs(dokumenti, exist_ok=True)
        projekt = os.path.join(dokumenti, "Greda č 1.nostrel")
        shutil.copy(NACRT, projekt)
        izvjestaj = os.path.join(dokumenti, "Greda č 1.docx")
        with open(izvjestaj, "wb") as f:
            f.write(b"izvjestaj korisnika")
        u_mapi_programa = os.path.join(mapa, "moj.nostrel")
        shutil.copy(NACRT, u_mapi_programa)
        postavke = os.path.join(wine.roaming, "nostrel")
        os.makedirs(postavke, exist_ok=True)
        with open(os.path.join(postavke, "nostrel.ini"), "w") as f:
            f.write("[General]\n")
        # start.exe opens the file as Explorer does: through the registered type.
        wine.klase_za_sve((".nostrel", TIP), True)
        wine.otvori(projekt)
        naslovi = []
        rok = time.monotonic() + 90
        while time.monotonic() < rok and not naslovi:
            time.sleep(1)
            naslovi = [n for n in prozori(prikaz, "nostrel")
                       if n.startswith("Greda č 1.nostrel – ")]
        provjeri(bool(naslovi), "prozor s projektom „Greda č 1.nostrel” otvoren (%s)"
                 % (naslovi or prozori(prikaz, ".")))
        r = subprocess.run(["wine", "taskkill", "/f", "/im", "nostrel.exe"], env=wine.env,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60)
        wine.klase_za_sve((".nostrel", TIP), False)

        print("== tiho uklanjanje (/S _?=mapa)", flush=True)
        deinst = os.path.join(mapa, "uninstall.exe")
        r = wine.pokreni(deinst, "/S", "_?=" + wine.windows_put(mapa))
        provjeri(r.returncode == 0, "uklanjanje završilo s kodom 0 (%d)" % r.returncode)
        ostalo = datoteke(mapa) if os.path.isdir(mapa) else []
        provjeri(ostalo == ["moj.nostrel"] or ostalo == ["moj.nostrel", "uninstall.exe"],
                 "od programa ništa, projekt u mapi programa ostao (%s)" % ostalo)
        provjeri(not os.path.exists(izbornik), "stavka izbornika Start uklonjena")
        provjeri(not wine.postoji(r"HKCU\Software\Classes\.nostrel"), ".nostrel uklonjen")
        provjeri(not wine.postoji("HKCU\\Software\\Classes\\" + TIP), TIP + " uklonjen")
        provjeri(not wine.postoji(r"HKCU\Software\Classes\Applications\nostrel.exe"),
                 "Applications\\nostrel.exe uklonjen")
        provjeri(not wine.postoji(KLJUC_UKLANJANJA), "stavka Uninstall uklonjena")
        provjeri(all(os.path.isfile(p) for p in (projekt, izvjestaj, u_mapi_programa,
                                                 os.path.join(postavke, "nostrel.ini"))),
                 "korisnikovi projekti, izvještaj i postavke ostali")
    finally:
        if wine:
            wine.zatvori()
        x.terminate()
        x.wait()
    if greske:
        print("windows_paket: %d provjera nije prošlo" % len(greske))
        return 1
    print("windows_paket: sve provjere prošle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
