#!/usr/bin/env python3
"""The Windows Qt programs under Wine on a virtual X display (Xvfb), against
the Linux build:

  python3 scripts/windows_prozor.py LINUX_BIN WINDOWS_BIN RADNA_MAPA

A private Wine prefix whose user is named with Croatian letters (Đurđa), the
report's time fixed by SOURCE_DATE_EPOCH for both builds:
 1. nostrel-calc.exe hands pictures and the report to nostrel-calc-qt.exe: the
    report's parts equal the Linux report's (every XML part byte for byte, the
    pictures the same size with at most 1 % of pixels different, ImageMagick's
    compare -metric AE -fuzz 10%), so do the six BMP pictures; a failure's
    exit code and message come through; PDF: the message without LibreOffice,
    a stub soffice.exe in %ProgramFiles%\\LibreOffice\\program used with it;
 2. nostrel.exe on a design file named with Croatian letters: F9, "Ispis u
    Word" without a program for .docx (the report kept in
    %LOCALAPPDATA%\\nostrel, a message), with a stub registered for .docx (it
    is opened there), "Spremi izvještaj kao…" as .docx and .pdf through the
    system's file dialog, and over a report held open as Word holds it (a
    message, the old file kept);
 3. one screenshot at 150 % (LogPixels 144), the window whole on the screen.
Exit 0 when every check passes; the screenshots stay in RADNA_MAPA.
"""
import glob
import os
import shutil
import subprocess
import sys
import time
import zipfile

EPOHA = "1797501600"
KORISNIK = "Đurđa"
SIRINA, VISINA = 2100, 1425  # the window at 150 % (1980 × 1320) fits

greske = []
# Where a failed check of the window leaves a screenshot (display, folder).
snimanje = {}


def provjeri(uvjet, opis):
    print(("  u redu: " if uvjet else "  GREŠKA: ") + opis, flush=True)
    if not uvjet:
        greske.append(opis)
        if snimanje:
            put = os.path.join(snimanje["mapa"], "greska-%d.png" % len(greske))
            snimka(put, snimanje["prikaz"])
            print("    snimka zaslona: " + put, flush=True)
    return uvjet


def win(put):
    return "Z:" + os.path.abspath(put).replace("/", "\\")


class Wine:
    def __init__(self, rad, prikaz):
        self.prefiks = os.path.join(rad, "wine")
        self.env = dict(os.environ)
        for v in ("LANG", "LANGUAGE", "LC_NUMERIC", "LC_MESSAGES"):
            self.env.pop(v, None)
        # Wine passes Croatian letters on only under a UTF-8 locale.
        self.env.update(WINEPREFIX=self.prefiks, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", LC_ALL="C.UTF-8",
                        USER=KORISNIK, SOURCE_DATE_EPOCH=EPOHA, DISPLAY=prikaz,
                        # Wine links the user's Documents to $HOME: a private one.
                        HOME=os.path.join(rad, "dom"))
        os.makedirs(self.env["HOME"], exist_ok=True)
        subprocess.run(["wineserver", "--persistent"], env=self.env,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        subprocess.run(["wineboot", "--init"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        self.disk_c = os.path.join(self.prefiks, "drive_c")
        self.profil = os.path.join(self.disk_c, "users", KORISNIK)

    def pokreni(self, *argumenti, timeout=180):
        return subprocess.run(["wine", *argumenti], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)

    def odvojeno(self, *argumenti):
        return subprocess.Popen(["wine", *argumenti], env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def reg(self, *argumenti):
        r = self.pokreni("reg", *argumenti)
        if r.returncode != 0:
            raise RuntimeError("reg " + " ".join(argumenti) + ": " + r.stderr.decode())

    def kraj(self):
        subprocess.run(["wineserver", "--kill"], env=self.env)


def dijelovi(docx):
    """The parts of a .docx: XML bytes, pictures as files."""
    with zipfile.ZipFile(docx) as z:
        return {ime: z.read(ime) for ime in z.namelist()}


def isti_pikseli(a, b, rad, opis):
    """Same size and at most 1 % of pixels more than 10 % different."""
    vel = [subprocess.run(["identify", "-format", "%w %h", p], capture_output=True,
                          text=True).stdout.split() for p in (a, b)]
    if not provjeri(vel[0] == vel[1] and len(vel[0]) == 2,
                    f"{opis}: iste veličine ({vel[0]} i {vel[1]})"):
        return
    r = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", a, b, "null:"],
                       capture_output=True, text=True)
    razlicitih = float(r.stderr.split()[0]) if r.stderr.split() else -1
    ukupno = int(vel[0][0]) * int(vel[0][1])
    provjeri(0 <= razlicitih <= 0.01 * ukupno,
             f"{opis}: {razlicitih:.0f} od {ukupno} piksela različito (najviše 1 %)")


def usporedi_izvjestaje(linux, windows, rad, opis):
    a, b = dijelovi(linux), dijelovi(windows)
    if not provjeri(sorted(a) == sorted(b), f"{opis}: isti dijelovi dokumenta"):
        return
    for ime in sorted(a):
        if ime.startswith("word/media/"):
            pa, pb = (os.path.join(rad, s + "_" + os.path.basename(ime)) for s in ("l", "w"))
            open(pa, "wb").write(a[ime])
            open(pb, "wb").write(b[ime])
            isti_pikseli(pa, pb, rad, f"{opis}: slika {ime}")
        else:
            provjeri(a[ime] == b[ime], f"{opis}: {ime} jednak Linuxovu")


def kalkulator(linux_bin, win_bin, wine, rad, podaci):
    print("== nostrel-calc.exe → nostrel-calc-qt.exe (slike, izvještaj, PDF)", flush=True)
    mapa = os.path.join(rad, "ulaz čćđšž")
    os.makedirs(mapa)
    ulaz = os.path.join(mapa, "greda Đurđa.json")
    shutil.copy(os.path.join(podaci, "deset_polja.json"), ulaz)
    env = dict(os.environ, SOURCE_DATE_EPOCH=EPOHA, LC_ALL="C.UTF-8")
    for strana in ("linux", "windows"):
        os.makedirs(os.path.join(rad, strana, "slike"))
    l_docx = os.path.join(rad, "linux", "izvještaj.docx")
    w_docx = os.path.join(rad, "windows", "izvještaj.docx")
    subprocess.run([os.path.join(linux_bin, "nostrel-calc"), ulaz, "--slike",
                    os.path.join(rad, "linux", "slike"), "--izvjestaj", l_docx],
                   env=env, check=True)
    r = wine.pokreni(os.path.join(win_bin, "nostrel-calc.exe"), win(ulaz), "--slike",
                     win(os.path.join(rad, "windows", "slike")), "--izvjestaj", win(w_docx))
    if provjeri(r.returncode == 0 and os.path.exists(w_docx),
                "slike i izvještaj pod Wineom (izlaz %d: %s)" % (r.returncode,
                                                               r.stderr.decode().strip())):
        usporedi_izvjestaje(l_docx, w_docx, rad, "izvještaj kalkulatora")
        for slika in sorted(glob.glob(os.path.join(rad, "linux", "slike", "*.bmp"))):
            isti_pikseli(slika, os.path.join(rad, "windows", "slike", os.path.basename(slika)),
                         rad, "slika " + os.path.basename(slika))

    # A failure of the companion: its exit code and message, as on Linux.
    nema = os.path.join(rad, "nema mape")
    l = subprocess.run([os.path.join(linux_bin, "nostrel-calc"), "--primjer", "--slike", nema],
                       env=env, capture_output=True)
    w = wine.pokreni(os.path.join(win_bin, "nostrel-calc.exe"), "--primjer", "--slike", win(nema))
    prva = lambda t: t.decode().strip().split(":")[0]
    provjeri(w.returncode == l.returncode == 1 and prva(w.stderr) == prva(l.stderr),
             "greška slika: izlazni kod %d i poruka '%s' (Linux %d)" %
             (w.returncode, w.stderr.decode().strip(), l.returncode))

    # PDF without LibreOffice, then with the stub in its usual folder.
    pdf = os.path.join(rad, "windows", "izvještaj.pdf")
    w = wine.pokreni(os.path.join(win_bin, "nostrel-calc.exe"), "--primjer", "--izvjestaj",
                     win(pdf))
    provjeri(w.returncode == 1 and "LibreOffice (program soffice) nije pronađen" in
             w.stderr.decode() and not os.path.exists(pdf),
             "PDF bez LibreOfficea: " + w.stderr.decode().strip())


def postavi_libreoffice(wine, stubovi):
    program = os.path.join(wine.disk_c, "Program Files", "LibreOffice", "program")
    os.makedirs(program, exist_ok=True)
    shutil.copy(os.path.join(stubovi, "soffice.exe"), program)
    return os.path.join(program, "soffice.txt")


def pdf_s_libreofficeom(win_bin, wine, rad, stubovi):
    zapis = postavi_libreoffice(wine, stubovi)
    pdf = os.path.join(rad, "windows", "izvještaj Đurđa.pdf")
    w = wine.pokreni(os.path.join(win_bin, "nostrel-calc.exe"), "--primjer", "--izvjestaj",
                     win(pdf))
    sadrzaj = open(pdf, "rb").read() if os.path.exists(pdf) else b""
    argumenti = open(zapis, encoding="utf-8").read() if os.path.exists(zapis) else ""
    provjeri(w.returncode == 0 and sadrzaj.startswith(b"%PDF-") and
             "--convert-to" in argumenti and "--headless" in argumenti,
             "PDF kroz soffice.exe u %%ProgramFiles%%\\LibreOffice\\program (izlaz %d: %s)"
             % (w.returncode, w.stderr.decode().strip()))


def xdotool(*argumenti, prikaz):
    return subprocess.run(["xdotool", *argumenti], env=dict(os.environ, DISPLAY=prikaz),
                          capture_output=True, text=True).stdout


def cekaj_prozor(naslov, prikaz, sekundi=60, osim=()):
    kraj = time.time() + sekundi
    while time.time() < kraj:
        prozori = [p for p in xdotool("search", "--onlyvisible", "--name", naslov,
                                      prikaz=prikaz).split() if p not in osim]
        if prozori:
            return prozori
        time.sleep(0.3)
    return []


def snimka(put, prikaz):
    subprocess.run(["import", "-window", "root", put], env=dict(os.environ, DISPLAY=prikaz),
                   check=True)


def nasi_izvjestaji(wine):
    return sorted(glob.glob(os.path.join(wine.profil, "AppData", "Local", "nostrel",
                                         "nostrel_izvjestaj_*.docx")))


def spremi_kao(put, prikaz, glavni, potvrdi_zamjenu=False):
    """Datoteka → Spremi izvještaj kao…, the name typed into the system's dialog."""
    xdotool("windowfocus", "--sync", glavni, prikaz=prikaz)
    xdotool("key", "alt+d", prikaz=prikaz)
    time.sleep(0.8)
    xdotool("key", "z", prikaz=prikaz)  # Spremi i&zvještaj kao…
    dijalog = cekaj_prozor("^Spremi izvještaj$", prikaz, 30)
    if not dijalog:
        return False
    time.sleep(1)
    if put.endswith(".pdf"):
        # The file type PDF (second in the list); the dialog would otherwise
        # add the chosen type's .docx to the name.
        xdotool("key", "Tab", prikaz=prikaz)
        time.sleep(0.3)
        xdotool("key", "Down", prikaz=prikaz)
        time.sleep(0.3)
        xdotool("key", "shift+Tab", prikaz=prikaz)
        time.sleep(0.3)
    xdotool("key", "Home", "shift+End", prikaz=prikaz)
    xdotool("type", "--delay", "20", win(put), prikaz=prikaz)
    xdotool("key", "Return", prikaz=prikaz)
    if potvrdi_zamjenu:
        time.sleep(2)
        # "File already exists. Do you want to replace it?" – Yes.
        xdotool("key", "Return", prikaz=prikaz)
    return True


def resursi(win_bin):
    """The programs' Windows resources, read back from the executables."""
    print("== resursi programa (objdump, windres)", flush=True)
    alat = "x86_64-w64-mingw32-"
    for ime in ("nostrel.exe", "nostrel-calc.exe", "nostrel-calc-qt.exe"):
        exe = os.path.join(win_bin, ime)
        odjeljci = subprocess.run([alat + "objdump", "-h", exe], capture_output=True,
                                  text=True).stdout
        rc = subprocess.run([alat + "windres", "-i", exe, "-O", "rc"], capture_output=True,
                            text=True, errors="replace").stdout
        sadrzaj = open(exe, "rb").read()
        provjeri(" .rsrc " in odjeljci and '"IDI_ICON1" 14 /* RT_GROUP_ICON */' in rc and
                 "Has 6 elements" in rc, ime + ": ikona (6 veličina) u odjeljku .rsrc")
        provjeri(all(v in rc for v in ('VALUE "ProductName", "Nostrel EC3"',
                                       'VALUE "CompanyName", "Nostrel EC3"',
                                       'VALUE "OriginalFilename", "%s"' % ime,
                                       'VALUE "FileDescription", L"Nostrel EC3 \\x2013 ',
                                       'VALUE "ProductVersion", "', 'VALUE "LegalCopyright"',
                                       'VALUE "Translation", 0x41a, 1200')),
                 ime + ": podaci o verziji (proizvod, verzija, izdavač, opis, autorska prava)")
        provjeri("/* Type: 24" in rc and b"PerMonitorV2" in sadrzaj and
                 b">UTF-8</activeCodePage>" in sadrzaj and
                 b'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' in sadrzaj,
                 ime + ": manifest (DPI po monitoru, zajedničke kontrole 6, UTF-8)")
        if ime == "nostrel.exe":
            # The guide's lines of this system, not those of Linux.
            provjeri(b"<code>%APPDATA%\\nostrel</code>" in sadrzaj and
                     b"<code>xvfb-run</code>" not in sadrzaj,
                     ime + ": upute (F1) s redcima za Windows")


def tekst_poruke(wine, stubovi, prikaz, rad, osim=()):
    """The program's message box in front and its whole text (Ctrl+C copies
    caption, text and buttons), then closed with Escape; ("", None) when none
    comes."""
    kutija = cekaj_prozor("^Nostrel EC3$", prikaz, 60, osim=osim)
    if not kutija:
        return "", None
    time.sleep(1)
    xdotool("windowfocus", "--sync", kutija[0], prikaz=prikaz)
    xdotool("key", "ctrl+c", prikaz=prikaz)
    time.sleep(0.5)
    izlaz = os.path.join(rad, "odlagaliste.txt")
    if os.path.exists(izlaz):
        os.remove(izlaz)
    wine.pokreni(os.path.join(stubovi, "prozori.exe"), "--odlagaliste", win(izlaz))
    tekst = open(izlaz, encoding="utf-8").read() if os.path.exists(izlaz) else ""
    xdotool("key", "Escape", prikaz=prikaz)
    return tekst, kutija[0]


def upisi_ime(naslov_dijaloga, ime, prikaz):
    """In the system's file dialog captioned so: `ime` alone, so that the file
    goes into the folder the dialog started in."""
    if not cekaj_prozor(naslov_dijaloga, prikaz, 60):
        return False
    time.sleep(1)
    xdotool("key", "Home", "shift+End", prikaz=prikaz)
    xdotool("type", "--delay", "20", ime, prikaz=prikaz)
    xdotool("key", "Return", prikaz=prikaz)
    return True


def pricekaj(put, sekundi=60):
    kraj = time.time() + sekundi
    while time.time() < kraj and not os.path.exists(put):
        time.sleep(0.3)
    time.sleep(0.5)
    return os.path.exists(put)


def prozor(linux_bin, win_bin, wine, rad, prikaz, stubovi):
    print("== nostrel.exe na Xvfb", flush=True)
    mapa = os.path.join(rad, "projekti Đurđa")
    os.makedirs(mapa)
    dizajn = os.path.join(mapa, "greda čćđšž.nostrel")
    with open(dizajn, "w", encoding="utf-8") as f:
        f.write('{"Format": "Nostrel EC3", "Verzija": 1, "Projekt": "Stambena zgrada – Đakovo", '
                '"Pozicija": "POZ 1 čćđšž"}\n')
    l_docx = os.path.join(rad, "linux", "prozor.docx")
    subprocess.run([os.path.join(linux_bin, "nostrel-calc"), dizajn, "--izvjestaj", l_docx],
                   env=dict(os.environ, SOURCE_DATE_EPOCH=EPOHA, LC_ALL="C.UTF-8"), check=True)

    def pokreni():
        """nostrel.exe on the design, calculated (F9); its window, or None."""
        program = wine.odvojeno(os.path.join(win_bin, "nostrel.exe"), win(dizajn))
        glavni = cekaj_prozor("greda čćđšž.nostrel", prikaz)
        if not glavni:
            return program, None
        time.sleep(2)
        xdotool("windowfocus", "--sync", glavni[0], prikaz=prikaz)
        xdotool("key", "F9", prikaz=prikaz)
        time.sleep(2)
        return program, glavni[0]

    def zavrsi(program):
        program.kill()
        wine.pokreni("wineboot", "--end-session", timeout=60)

    # Each part starts the program afresh: under Wine without a window manager
    # a closed message leaves the window inactive, deaf to the keyboard.
    program, glavni = pokreni()
    try:
        if not provjeri(bool(glavni), "prozor se otvara s datotekom nazvanom hrvatskim slovima"):
            return
        snimka(os.path.join(rad, "prozor-100.png"), prikaz)
        ikona = subprocess.run(["xprop", "-id", glavni, "_NET_WM_ICON"], capture_output=True,
                               text=True, env=dict(os.environ, DISPLAY=prikaz)).stdout
        provjeri(ikona.startswith("_NET_WM_ICON(CARDINAL) = "), "prozor nosi svoju ikonu")
        # Spremi izvještaj kao… as .docx and as .pdf.
        izlaz = os.path.join(rad, "izlaz")
        os.makedirs(izlaz)
        docx = os.path.join(izlaz, "izvjestaj.docx")
        spremi_kao(docx, prikaz, glavni)
        kraj = time.time() + 60
        while time.time() < kraj and not os.path.exists(docx):
            time.sleep(0.3)
        time.sleep(1)
        if provjeri(os.path.exists(docx), "Spremi izvještaj kao… .docx"):
            usporedi_izvjestaje(l_docx, docx, rad, "spremljeni izvještaj")
        # A PDF without LibreOffice: the conversion's message, the report kept
        # beside as a Word document (not over the one saved just now).
        pdf = os.path.join(izlaz, "izvjestaj.pdf")
        spremi_kao(pdf, prikaz, glavni)
        tekst, _ = tekst_poruke(wine, stubovi, prikaz, rad)
        drugi = os.path.join(izlaz, "izvjestaj (2).docx")
        provjeri("Greška pri pretvorbi u PDF: LibreOffice (program soffice) nije pronađen" in tekst
                 and "Izvještaj je izrađen kao Word dokument: %s." % win(drugi) in tekst and
                 os.path.exists(drugi) and not os.path.exists(pdf),
                 "PDF bez LibreOfficea iz prozora: poruka pretvorbe i Word dokument uz nju (%s)"
                 % tekst.strip())
    finally:
        zavrsi(program)

    program, glavni = pokreni()
    try:
        if not glavni:
            return
        izlaz = os.path.join(rad, "izlaz")
        docx = os.path.join(izlaz, "izvjestaj.docx")
        postavi_libreoffice(wine, stubovi)
        pdf = os.path.join(izlaz, "izvjestaj.pdf")
        spremi_kao(pdf, prikaz, glavni)
        kraj = time.time() + 60
        while time.time() < kraj and not os.path.exists(pdf):
            time.sleep(0.3)
        time.sleep(1)
        provjeri(os.path.exists(pdf) and open(pdf, "rb").read().startswith(b"%PDF-"),
                 "Spremi izvještaj kao… .pdf kroz LibreOffice")

        # The report open "in Word": not replaced, a message, the old file kept.
        staro = open(docx, "rb").read() if os.path.exists(docx) else b""
        otvarac = os.path.join(wine.disk_c, "nostrel-test")
        os.makedirs(otvarac, exist_ok=True)
        shutil.copy(os.path.join(stubovi, "otvarac.exe"), otvarac)
        drzac = wine.odvojeno(os.path.join(otvarac, "otvarac.exe"), win(docx))
        time.sleep(3)
        prije = set(cekaj_prozor("^Nostrel EC3$", prikaz, 1))
        spremi_kao(docx, prikaz, glavni, potvrdi_zamjenu=True)
        poruka = cekaj_prozor("^Nostrel EC3$", prikaz, 60, osim=prije)
        if poruka:
            snimka(os.path.join(rad, "poruka-otvoren-u-wordu.png"), prikaz)
        provjeri(bool(poruka) and staro and open(docx, "rb").read() == staro,
                 "izvještaj otvoren u Wordu: poruka, stara datoteka ostaje")
        open(os.path.join(otvarac, "pusti"), "w").close()
        drzac.wait(timeout=30)
        os.remove(os.path.join(otvarac, "pusti"))
    finally:
        zavrsi(program)

    # "Ispis u Word" (Alt+W) without a program for .docx: the report, made in
    # %LOCALAPPDATA%\nostrel, goes where the user chooses (the dialog starts
    # in the design's folder: a bare name lands there) or, the dialog
    # cancelled, into Documents; the message names the file, offers its folder.
    bez_worda = "Nije moguće pokrenuti Microsoft Word. Provjerite je li instaliran. " \
                "Izvještaj je spremljen u datoteku "
    program, glavni = pokreni()
    try:
        xdotool("key", "alt+w", prikaz=prikaz)
        odabrani = os.path.join(mapa, "bez worda.docx")
        dijalog = upisi_ime("^Spremi izvještaj$", "bez worda", prikaz)
        tekst, kutija = tekst_poruke(wine, stubovi, prikaz, rad)
        spremljeni = nasi_izvjestaji(wine)
        provjeri(dijalog and pricekaj(odabrani) and len(spremljeni) == 1 and
                 bez_worda + win(odabrani) + "." in tekst and "Otvori mapu" in tekst,
                 "Ispis u Word bez programa za .docx: „Spremi izvještaj” u mapi projekta, poruka "
                 "s datotekom i „Otvori mapu” (%s)" % tekst.strip())
        if spremljeni:
            usporedi_izvjestaje(l_docx, spremljeni[0], rad, "izvještaj prozora")
        if os.path.exists(odabrani):
            usporedi_izvjestaje(l_docx, odabrani, rad, "izvještaj spremljen bez Worda")
    finally:
        zavrsi(program)
    program, glavni = pokreni()
    try:
        xdotool("key", "alt+w", prikaz=prikaz)
        dijalog = bool(cekaj_prozor("^Spremi izvještaj$", prikaz, 60))
        time.sleep(1)
        xdotool("key", "Escape", prikaz=prikaz)
        tekst, kutija = tekst_poruke(wine, stubovi, prikaz, rad)
        u_dokumentima = sorted(glob.glob(os.path.join(wine.profil, "Documents",
                                                      "nostrel_izvjestaj_*.docx")))
        provjeri(dijalog and len(u_dokumentima) == 1 and
                 bez_worda + "C:\\users\\%s\\Documents\\%s." %
                 (KORISNIK, os.path.basename(u_dokumentima[0])) in tekst,
                 "Ispis u Word bez programa za .docx, dijalog zatvoren: izvještaj u Documents "
                 "(%s)" % tekst.strip())
    finally:
        zavrsi(program)

    # A new design, no folder chosen before: the file dialogs start in Documents.
    postavke = os.path.join(wine.profil, "AppData", "Roaming", "nostrel", "nostrel.ini")
    if os.path.exists(postavke):
        with open(postavke, encoding="utf-8") as f:
            redci = [r for r in f if not r.startswith("ZadnjaMapa=")]
        with open(postavke, "w", encoding="utf-8") as f:
            f.writelines(redci)
    program = wine.odvojeno(os.path.join(win_bin, "nostrel.exe"))
    try:
        novi = cekaj_prozor("^Kontinuirana čelična greda", prikaz)
        if novi:
            time.sleep(3)
            xdotool("windowfocus", "--sync", novi[0], prikaz=prikaz)
            xdotool("key", "alt+d", prikaz=prikaz)
            time.sleep(0.8)
            xdotool("key", "k", prikaz=prikaz)  # Spremi &kao…
        prvi = os.path.join(wine.profil, "Documents", "prvi projekt.nostrel")
        provjeri(bool(novi) and upisi_ime("^Spremi projekt$", "prvi projekt", prikaz) and
                 pricekaj(prvi), "„Spremi kao…” novog projekta počinje u Documents")
    finally:
        zavrsi(program)

    # A program registered for .docx: it opens the report. (Wine's shell
    # reads file types from HKEY_CLASSES_ROOT, not the user's own classes.)
    wine.reg("add", r"HKCR\.docx", "/ve", "/d", "NostrelTest.Docx", "/f")
    wine.reg("add", r"HKCR\NostrelTest.Docx\shell\open\command", "/ve",
             "/d", '"C:\\nostrel-test\\otvarac.exe" "%1"', "/f")
    zapis = os.path.join(otvarac, "otvoreno.txt")
    if os.path.exists(zapis):
        os.remove(zapis)
    program, glavni = pokreni()
    try:
        xdotool("key", "alt+w", prikaz=prikaz)
        kraj = time.time() + 60
        while time.time() < kraj and not os.path.exists(zapis):
            time.sleep(0.3)
        time.sleep(0.5)
        otvoreno = open(zapis, encoding="utf-8").read().strip() if os.path.exists(zapis) else ""
        provjeri("\\AppData\\Local\\nostrel\\nostrel_izvjestaj_" in otvoreno and
                 KORISNIK in otvoreno and not otvoreno.endswith("neotvoreno") and
                 "\n" not in otvoreno and len(nasi_izvjestaji(wine)) == 3,
                 "Ispis u Word otvara izvještaj registriranim programom: " + otvoreno)
        open(os.path.join(otvarac, "pusti"), "w").close()
    finally:
        zavrsi(program)


def skaliranje(win_bin, wine, rad, prikaz):
    print("== nostrel.exe pri 150 % (LogPixels 144)", flush=True)
    wine.reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
             "/d", "144", "/f")
    program = wine.odvojeno(os.path.join(win_bin, "nostrel.exe"))
    try:
        glavni = cekaj_prozor("Kontinuirana čelična greda", prikaz)
        if not provjeri(bool(glavni), "prozor pri 150 %"):
            return
        time.sleep(3)
        snimka(os.path.join(rad, "prozor-150.png"), prikaz)
        geometrija = xdotool("getwindowgeometry", glavni[0], prikaz=prikaz)
        polozaj = geometrija.split("Position: ")[1].split()[0].split(",")
        velicina = geometrija.split("Geometry: ")[1].split()[0].split("x")
        x, y, s, v = int(polozaj[0]), int(polozaj[1]), int(velicina[0]), int(velicina[1])
        provjeri(s >= 1900 and v >= 1250 and x >= 0 and y >= 0 and x + s <= SIRINA and
                 y + v <= VISINA,
                 f"prozor pri 150 % ({s} × {v} na {x},{y}) cijeli na ekranu {SIRINA} × {VISINA}")
    finally:
        program.kill()
        wine.pokreni("wineboot", "--end-session", timeout=60)


def main():
    linux_bin, win_bin, rad = (os.path.abspath(a) for a in sys.argv[1:4])
    korijen = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    shutil.rmtree(rad, ignore_errors=True)
    os.makedirs(rad)
    stubovi = os.path.join(rad, "stubovi")
    os.makedirs(stubovi)
    for ime in ("otvarac", "soffice", "prozori"):
        subprocess.run(["x86_64-w64-mingw32-gcc", "-O2", "-municode", "-static", "-o",
                        os.path.join(stubovi, ime + ".exe"),
                        os.path.join(korijen, "tests", "windows", ime + ".c")], check=True)
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0",
                             f"{SIRINA}x{VISINA}x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    prikaz = ":" + xvfb.stdout.readline().decode().strip()
    wine = Wine(rad, prikaz)
    snimanje.update(prikaz=prikaz, mapa=rad)
    try:
        resursi(win_bin)
        kalkulator(linux_bin, win_bin, wine, rad, os.path.join(korijen, "tests", "podaci"))
        pdf_s_libreofficeom(win_bin, wine, rad, stubovi)
        # The window's PDF check installs LibreOffice's stub itself, later.
        shutil.rmtree(os.path.join(wine.disk_c, "Program Files", "LibreOffice"))
        prozor(linux_bin, win_bin, wine, rad, prikaz, stubovi)
        skaliranje(win_bin, wine, rad, prikaz)
    finally:
        wine.kraj()
        xvfb.terminate()
        xvfb.wait()
    if greske:
        print(f"Windows (Qt) pod Wineom: {len(greske)} provjera nije prošlo.")
        return 1
    print("Windows (Qt) pod Wineom: sve provjere prošle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
