/*
 * Builds the calculation report as a .docx and delivers it in one of three ways: saved under a
 * fresh name in the user's cache folder and handed to a viewer, returned as bytes, or written to a
 * path the user chose, converted to PDF when the name asks for it. Each way first checks with
 * ProvjeriZapiseIzvjestaja that input and results fit together, then draws the pictures and has
 * PisiIzvjestaj type the document into a GraditeljDocx passed as the WordAplikacija. The finished
 * package goes either to SpremiNoviDokument and a viewer, through the callback given to the
 * builder, or to DokumentIliPdf. ZapisiDokument then writes the chosen path only once all the
 * bytes exist. Progress and stop requests travel in a TNapredak and are checked between the steps.
 */
#include "Izvjestaj.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>

#include "Crtanje.h"
#include "Datoteke.h"
#include "Greska.h"
#include "Platforma.h"
#include "PlatformaLjuska.h"
#include "Poglavlja.h"
#include "SlikeIzvjestaja.h"
#include "Ulaz.h"
#include "Operacije.h"
#include "Word.h"
#include "Zaglavlje.h"
#include "docx/Dijelovi.h"
#include "docx/Graditelj.h"

namespace {

constexpr const char* MimeDocx =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
// The longest wait for `xdg-mime` in PronadjiPreglednik; after it the process is killed and no
// viewer is offered.
constexpr int CekanjeXdgMime = 5000; // ms


// Drops trailing slashes but keeps a lone "/", so "/home/u//" gives "/home/u" and "/" stays "/";
// the callers then append their own separator.
std::string BezKosihCrta(std::string put) {
    while (put.size() > 1 && put.back() == '/')
        put.pop_back();
    return put;
}

// With the timestamp and counter these make the names that JeIzvjestajPrograma recognises; the
// prefix is 18 characters long.
constexpr const char* PrefiksDokumenta = "nostrel_izvjestaj_";
constexpr const char* NastavakDokumenta = ".docx";
constexpr const char* ImeRadnogDokumenta = "izvjestaj.docx";

// The package written into the private folder, then linked into `mapa` under
// a new name: the documents of earlier reports are never overwritten, and
// nothing planted in `mapa` is opened.
std::string SpremiNoviDokument(const QByteArray& paket, const std::string& radna,
                               const std::string& mapa) {
    // The timestamp has one-second resolution, so two reports made in the same second share this
    // base; UvediPodNovimImenom completes the name.
    const std::string osnova =
        PrefiksDokumenta +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString() +
        "_";
    // The package is written once under this fixed name inside the report's own private folder, so
    // no other report can collide with it there.
    const std::string privremeni = radna + ImeRadnogDokumenta;
    try {
        ZapisiNovuDatoteku(privremeni, std::string_view(paket.constData(), paket.size()));
        return UvediPodNovimImenom(privremeni, mapa, osnova, NastavakDokumenta);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("Nije moguće spremiti izvještaj u mapu " + mapa + ": " + e.what() + ".");
    }
}

// The pictures, one at a time so that a stop request is heard between them.
TSlikeIzvjestaja SlikeSNapretkom(const TUlaz& ulaz, const TRezultati& rez,
                                 const TNapredak& napredak) {
    // Progress starts at 0 here; IzvjestajUMemoriji then moves it to 10 or 40.
    if (napredak.Javi) napredak.Javi(0, "Crtanje slika…");
    // The callback runs between pictures and throws EPrekinuto out of the drawing, so a stop ends
    // the report before any document is built.
    return NacrtajSlikeIzvjestaja(ulaz, rez, IzgledSlikaIzvjestaja(), [&napredak] {
        if (napredak.Prekinuto && napredak.Prekinuto()) throw EPrekinuto();
    });
}

// Each argument becomes its own QString, so spaces in the file's path need no quoting. The result
// is startDetached's own: false when the program could not be started.
bool PokreniOdvojeno(const std::string& program, const std::vector<std::string>& argumenti) {
    QStringList arg;
    for (const std::string& a : argumenti)
        arg << QString::fromStdString(a);
    // Never through a shell, never waiting for the viewer.
    return QProcess::startDetached(QString::fromStdString(program), arg);
}

} // namespace

std::string PrivremenaMapa() {
#ifdef _WIN32
    // Windows keeps a user's caches of this machine in %LOCALAPPDATA%.
    const std::string lokalni = MapaLokalnihPodataka();
    if (lokalni.empty())
        throw EGreska("Nije moguće odrediti korisnikovu mapu za privremene datoteke "
                      "(%LOCALAPPDATA%).");
    return OsigurajPrivatnuMapu(BezKosihCrta(lokalni) + "\\nostrel\\");
#endif
    // A relative XDG_CACHE_HOME is ignored, as the XDG rules require, and the home folder's .cache
    // is used instead.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    std::string baza;
    if (xdg && xdg[0] == '/') {
        baza = BezKosihCrta(xdg);
    } else {
        const std::string home = BezKosihCrta(MapaKorisnika());
        if (home.empty())
            throw EGreska("Nije moguće odrediti korisnikovu mapu za privremene datoteke.");
        baza = home + "/.cache";
    }
    // OsigurajPrivatnuMapu creates or checks the folder; the header describes the returned path as
    // having a trailing '/', which SpremiNoviDokument's plain string joins rely on.
    return OsigurajPrivatnuMapu(baza + "/nostrel");
}

std::optional<TPreglednik> PronadjiPreglednik(const std::string& put) {
    QStringList mape;
    // Empty entries are skipped, so "::/usr/bin:" yields only "/usr/bin".
    for (const QString& m : QString::fromLocal8Bit(put).split(u':', Qt::SkipEmptyParts))
        mape << m;
    // An empty list would make findExecutable search the process's PATH.
    if (mape.isEmpty()) return std::nullopt;

    // LibreOffice wins when both it and xdg-open are present; "-n" comes before the file that the
    // caller appends.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"), mape);
    if (!soffice.isEmpty()) return TPreglednik{soffice.toStdString(), {"-n"}};

    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"), mape);
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"), mape);
    // Both tools are needed: xdg-open launches the file, and xdg-mime shows that some handler for
    // .docx exists.
    if (xdgOpen.isEmpty() || xdgMime.isEmpty()) return std::nullopt;
    QProcess upit;
    upit.start(xdgMime,
               {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(MimeDocx)});
    // On a timeout the process is killed and then waited for, so no running child is left behind
    // when `upit` goes out of scope.
    if (!upit.waitForFinished(CekanjeXdgMime)) {
        upit.kill();
        upit.waitForFinished();
        return std::nullopt;
    }
    // A crash, a non-zero exit or empty output (only whitespace, once trimmed) all count as no
    // handler registered.
    if (upit.exitStatus() != QProcess::NormalExit || upit.exitCode() != 0 ||
        upit.readAllStandardOutput().trimmed().isEmpty())
        return std::nullopt;
    return TPreglednik{xdgOpen.toStdString(), {}};
}

TOtvaranjeIzvjestaja SustavnoOtvaranje() {
#ifdef _WIN32
    // The program registered for .docx (Word, LibreOffice, …), started by the
    // shell as a double-click would.
    return {[]() -> std::optional<TPreglednik> {
                // Windows is asked for the program registered for ".docx". An empty answer means
                // no viewer, and IzradiIzvjestaj then throws EIzvjestajNijeOtvoren.
                const std::string program = ProgramZaVrstuDatoteke(NastavakDokumenta);
                if (program.empty()) return std::nullopt;
                return TPreglednik{program, {}};
            },
            [](const std::string&, const std::vector<std::string>& argumenti) {
                // The program found above is not used here: the file, appended last by
                // IzradiIzvjestaj, goes to the shell's registered handler. An empty argument list
                // fails.
                return !argumenti.empty() && OtvoriRegistriranimProgramom(argumenti.back());
            }};
#endif
    return {[] {
                // PATH is read each time Pronadji runs, not when SustavnoOtvaranje is called. When
                // it is unset, the empty list makes PronadjiPreglednik return no viewer.
                const char* put = std::getenv("PATH");
                return PronadjiPreglednik(put ? put : "");
            },
            PokreniOdvojeno};
}

TIzgledSlika IzgledSlikaIzvjestaja() {
    return {SeparatorIzvjestaja, true, SirinaSlike, SirinaSlikePresjeka};
}

std::string DatumIzvjestaja(const QDateTime& vrijeme) {
    // The Croatian form, whatever the user's locale: day. month. year.
    const QDate d = vrijeme.date();
    // No zero padding: day 5 and month 3 give "5. 3. " followed by the year and a final dot.
    return std::to_string(d.day()) + ". " + std::to_string(d.month()) + ". " +
           std::to_string(d.year()) + ".";
}

QDateTime VrijemeIzvjestaja(const char* izvorniDatum) {
    // SOURCE_DATE_EPOCH: whole seconds since 1970-01-01 UTC, digits only; the
    // report then reads the same on every machine and in every time zone.
    if (izvorniDatum != nullptr && *izvorniDatum != '\0') {
        const std::string t = izvorniDatum;
        // Twelve digits at most keep std::stoll far below the range of long long. A sign, a space
        // or any other character falls back to the clock.
        if (t.size() <= 12 &&
            std::all_of(t.begin(), t.end(), [](char z) { return z >= '0' && z <= '9'; }))
            return QDateTime::fromSecsSinceEpoch(std::stoll(t), Qt::UTC);
    }
    return QDateTime::currentDateTime();
}

QDateTime VrijemeIzvjestaja() {
    return VrijemeIzvjestaja(std::getenv("SOURCE_DATE_EPOCH"));
}

void ProvjeriZapiseIzvjestaja(const TUlaz& ulaz, const TRezultati& rez) {
    ProvjeriUgovor(UlazJeProvjeren(ulaz), "IzradiIzvjestaj: ulaz nije prošao ProcitajUlaz");
    // A negative BrojTocaka is clamped to 0 for the size checks and is still rejected by `u_redu`
    // below.
    const auto tocaka = static_cast<std::size_t>(std::max(rez.BrojTocaka, 0));
    // One support more than spans: 3 spans need 4 entries in each support vector.
    const auto lezajeva = static_cast<std::size_t>(ulaz.BrojPolja) + 1;
    bool u_redu = rez.BrojTocaka >= 0 && rez.PoljeTocke.size() >= tocaka;
    // Only lower bounds are checked: longer vectors pass, and only their first entries are meant
    // to be read.
    for (const TVek* v : {&rez.MEdMax, &rez.MEdMin, &rez.VEdMax, &rez.VEdMin})
        u_redu = u_redu && v->size() >= tocaka;
    for (const TVek* v : {&rez.XLezaj, &rez.Gk, &rez.QkMax, &rez.QkMin, &rez.SkMax, &rez.WkMax,
                          &rez.WkMin, &rez.REdMax, &rez.REdMin})
        u_redu = u_redu && v->size() >= lezajeva;
    ProvjeriUgovor(u_redu, "IzradiIzvjestaj: rezultati ne odgovaraju ulazu");
}

void PisiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez, const TSlikeIzvjestaja& slike,
                   const std::string& datum, const QDateTime& vrijeme, WordAplikacija& word) {
    ProvjeriZapiseIzvjestaja(ulaz, rez);
    // Screen updating is switched off before anything is typed and switched back on at both exits
    // below.
    word.ScreenUpdating(false);
    WordDokument& dokument = word.Documents().Add();
    WordSelekcija& selekcija = word.Selection();
    PisiZaglavljeIPodnozje(ulaz, PostaviStranicu(dokument), dokument);
    PisiSvojstva(ulaz, vrijeme, dokument);

    TWord w{dokument, selekcija};
    // The chapters' error is held here rather than left to propagate, so that the application can
    // still be made visible before it is rethrown.
    std::exception_ptr greska;
    try {
        PisiPoglavlja(ulaz, rez, slike, datum, w);
    } catch (...) {
        greska = std::current_exception();
    }
    if (greska) {
        // Whatever was written is still shown; the first error is the one reported.
        try {
            word.ScreenUpdating(true);
            word.Visible(true);
        } catch (...) {
        }
        std::rethrow_exception(greska);
    }
    word.ScreenUpdating(true);
    word.Visible(true);
}

bool JeIzvjestajPrograma(std::string_view ime) {
    // nostrel_izvjestaj_yyyyMMdd-HHmmss_n.docx
    const std::string_view prefiks = PrefiksDokumenta, nastavak = NastavakDokumenta;
    // The 17 counts the 8 date digits, '-', 6 time digits, '_' and at least one counter digit, so
    // the shortest match is 18 + 17 + 5 = 40 characters.
    if (ime.size() < prefiks.size() + 17 + nastavak.size() ||
        ime.substr(0, prefiks.size()) != prefiks ||
        ime.substr(ime.size() - nastavak.size()) != nastavak)
        return false;
    const std::string_view srednji =
        ime.substr(prefiks.size(), ime.size() - prefiks.size() - nastavak.size());
    auto znamenke = [](std::string_view t) {
        return !t.empty() &&
               std::all_of(t.begin(), t.end(), [](char z) { return z >= '0' && z <= '9'; });
    };
    // The length check above guarantees indexes 8 and 15 exist. The counter after '_' must be 1 to
    // 5 digits, since `srednji` may be at most 21 characters long.
    return srednji[8] == '-' && srednji[15] == '_' && znamenke(srednji.substr(0, 8)) &&
           znamenke(srednji.substr(9, 6)) && znamenke(srednji.substr(16)) &&
           srednji.size() <= 16 + 5;
}

bool JeRadnaKopija(std::string_view ime) {
    // Also the pictures that earlier versions kept in the folder under fixed names.
    return JeIzvjestajPrograma(ime) || std::find(std::begin(DatotekeSlika), std::end(DatotekeSlika),
                                                 ime) != std::end(DatotekeSlika);
}

bool JePdf(const std::string& put) {
    // Names shorter than ".pdf" are not PDFs; "REPORT.PDF" is, because the last four characters
    // are lower-cased first.
    if (put.size() < 4) return false;
    std::string kraj = put.substr(put.size() - 4);
    for (char& z : kraj)
        z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    return kraj == ".pdf";
}

std::string IzradiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez,
                            const TOtvaranjeIzvjestaja& otvaranje) {
    ProvjeriZapiseIzvjestaja(ulaz, rez);
    // The order matters: old copies are swept before the new private folder exists, and the folder
    // lives until this function returns.
    const std::string mapa = PrivremenaMapa();
    UkloniStareDatoteke(mapa, JeRadnaKopija, StarostRadnihKopija);
    const TPrivatnaMapa radna(mapa);
    const TSlikeIzvjestaja slike = NacrtajSlikeIzvjestaja(ulaz, rez, IzgledSlikaIzvjestaja());

    std::string spremljeno;
    // The callback receives the finished document from the builder. It saves the document first,
    // then looks for a viewer and starts it; either failure throws with the saved path attached.
    GraditeljDocx word([&](const TDocxDokument& dok) {
        // Saved first, whatever follows: the work is never lost for want of a viewer.
        spremljeno = SpremiNoviDokument(Paket(dok), radna.Put(), mapa);
        const std::string nijeOtvoren =
            std::string(PorukaBezWorda) + " Izvještaj je spremljen u datoteku " + spremljeno +
            ".";
        const std::optional<TPreglednik> preglednik =
            otvaranje.Pronadji ? otvaranje.Pronadji() : std::nullopt;
        // An empty Pronadji counts as no viewer, just as an empty Pokreni or a failed start does
        // below.
        if (!preglednik) throw EIzvjestajNijeOtvoren(nijeOtvoren, spremljeno);
        // A copy, so the viewer's own arguments are not changed when the file is appended.
        std::vector<std::string> argumenti = preglednik->Argumenti;
        argumenti.push_back(spremljeno);
        if (!otvaranje.Pokreni || !otvaranje.Pokreni(preglednik->Program, argumenti))
            throw EIzvjestajNijeOtvoren(nijeOtvoren, spremljeno);
    });
    // One reading of the clock for the date in the title block and the document's times.
    const QDateTime sada = VrijemeIzvjestaja();
    // PisiIzvjestaj receives the builder as its WordAplikacija; the callback above fills
    // `spremljeno` with the saved path.
    PisiIzvjestaj(ulaz, rez, slike, DatumIzvjestaja(sada), sada, word);
    return spremljeno;
}

std::string IzradiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez) {
    return IzradiIzvjestaj(ulaz, rez, SustavnoOtvaranje());
}

std::string IzvjestajUMemoriji(const TUlaz& ulaz, const TRezultati& rez, const bool pdf,
                               const TNapredak& napredak, const std::string& radnaMapa) {
    ProvjeriZapiseIzvjestaja(ulaz, rez);
    // The private folder is made before the pictures and held until the PDF conversion has
    // finished, since DokumentIliPdf works inside it.
    const TPrivatnaMapa radna(radnaMapa.empty() ? SistemskaPrivremenaMapa() : radnaMapa);
    const TSlikeIzvjestaja slike = SlikeSNapretkom(ulaz, rez, napredak);
    // For a PDF the document step takes 10 %, leaving room for the conversion, which reports from
    // 20; a .docx goes straight to 40.
    if (napredak.Javi) napredak.Javi(pdf ? 10 : 40, "Izrada dokumenta…");
    if (napredak.Prekinuto && napredak.Prekinuto()) throw EPrekinuto();
    GraditeljDocx word;
    const QDateTime sada = VrijemeIzvjestaja();
    PisiIzvjestaj(ulaz, rez, slike, DatumIzvjestaja(sada), sada, word);
    return DokumentIliPdf(Paket(word.Dokument()), pdf, radna.Put(), napredak);
}

std::string DokumentIliPdf(const QByteArray& paket, const bool pdf, const std::string& radna,
                           const TNapredak& napredak) {
    // For a .docx the package's bytes are copied unchanged, and `radna` is not touched.
    if (!pdf) return std::string(paket.constData(), static_cast<std::size_t>(paket.size()));
    const std::string docx = radna + ImeRadnogDokumenta;
    try {
        ZapisiNovuDatoteku(docx, std::string_view(paket.constData(), paket.size()));
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("Nije moguće zapisati privremeni dokument " + docx + ": " + e.what() + ".");
    }
    if (napredak.Javi) napredak.Javi(20, "Pretvorba u PDF (LibreOffice)…");
    std::string izradjen;
    try {
        // The conversion sees the same stop request, so a long LibreOffice run can be stopped too.
        izradjen = PretvoriUPdf(docx, radna, napredak.Prekinuto);
    } catch (const EPrekinuto&) {
        throw;
    } catch (const EGreska& e) {
        // The report itself is complete: the caller may keep it as it is.
        throw EPretvorbaUPdf(e.what(),
                             std::string(paket.constData(), static_cast<std::size_t>(paket.size())));
    }
    try {
        // The PDF is read back whole, because the callers want bytes rather than a path.
        return ProcitajCijeluDatoteku(izradjen);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("Nije moguće pročitati PDF " + izradjen + ": " + e.what() + ".");
    }
}

void SpremiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez, const std::string& put,
                     const TNapredak& napredak, const std::string& radnaMapa) {
    // The bytes are complete before ZapisiDokument touches `put`, so a stop or a failure while
    // building leaves any earlier file intact.
    ZapisiDokument(put, IzvjestajUMemoriji(ulaz, rez, JePdf(put), napredak, radnaMapa), napredak);
}

void ZapisiDokument(const std::string& put, const std::string& sadrzaj, const TNapredak& napredak) {
    // A last stop check, because once writing starts the target file is replaced.
    if (napredak.Prekinuto && napredak.Prekinuto()) throw EPrekinuto();
    if (napredak.Javi) napredak.Javi(95, "Spremanje…");
    // Written only when the whole report is complete: an earlier file of that
    // name stays intact if anything fails.
    try {
        ZapisiKaoPreusmjerenje(put, sadrzaj);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("Nije moguće zapisati izvještaj u datoteku " + put + ": " + e.what() + ".");
    }
    if (napredak.Javi) napredak.Javi(100, "Gotovo.");
}

void IzradiIzvjestajUDatoteku(const TUlaz& ulaz, const TRezultati& rez, const std::string& put) {
    // Default progress and working folder: no reporting, no stopping, the system's temporary
    // folder.
    SpremiIzvjestaj(ulaz, rez, put);
}
