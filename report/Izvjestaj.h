#pragma once
// The calculation report as a Word document.
#include <QByteArray>
#include <QDateTime>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Greska.h"
#include "Pdf.h"
#include "Proracun.h"

class WordAplikacija;

// Every report draws its six pictures into a fresh private folder of its own
// (TPrivatnaMapa) and embeds them from there, so reports made side by side
// never see each other's pictures; the folder is removed whichever way the
// report ends.

// The window's report: built in a private folder inside PrivremenaMapa, saved
// there under a new name (nostrel_izvjestaj_DATUM-VRIJEME_n.docx, never over
// anything standing there) and opened in the user's word processor
// (LibreOffice, or the desktop's handler for .docx). Reports of this program
// left there unmodified for 30 days are removed first. Returns the path of the
// saved document. Throws EGreska; EIzvjestajNijeOtvoren when the document was
// saved but no program could show it.
std::string IzradiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez);

// Why a finished report could not be shown.
inline constexpr const char* PorukaBezWorda =
    "Nije moguće pokrenuti Microsoft Word. Provjerite je li instaliran.";

// The document is saved (Put) but could not be shown; the message says
// PorukaBezWorda and "Izvještaj je spremljen u datoteku PUT."
class EIzvjestajNijeOtvoren : public EGreska {
  public:
    EIzvjestajNijeOtvoren(const std::string& poruka, std::string put)
        : EGreska(poruka), Put(std::move(put)) {}
    std::string Put;
};

// The report was made as a .docx (Docx, its bytes) but LibreOffice could not
// turn it into a PDF; the message is the conversion's.
class EPretvorbaUPdf : public EGreska {
  public:
    EPretvorbaUPdf(const std::string& poruka, std::string docx)
        : EGreska(poruka), Docx(std::move(docx)) {}
    std::string Docx;
};

// Progress of a report saved to a file: Javi(0..100, what is being done), and
// Prekinuto asked between the steps and while LibreOffice converts. Both may
// be empty.
struct TNapredak {
    std::function<void(int postotak, const std::string& opis)> Javi;
    TPrekid Prekinuto;
};

// True when `put` names a PDF (ends with ".pdf" in any case).
bool JePdf(const std::string& put);

// Saves the report to the path the user chose: a .docx, or a PDF when the
// name ends with ".pdf" (the .docx converted by LibreOffice, PretvoriUPdf).
// The pictures, the document and the conversion are made in a private folder
// inside `radnaMapa` (the system's temporary folder when empty); `put` is
// then written as a shell redirection would (ZapisiKaoPreusmjerenje), only
// when the whole report is complete. Throws EGreska, EPretvorbaUPdf when the
// conversion failed, EPrekinuto when stopped.
void SpremiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez, const std::string& put,
                     const TNapredak& napredak = {}, const std::string& radnaMapa = "");

// The whole report as the bytes of its file: a .docx, or a PDF when `pdf`
// (made as SpremiIzvjestaj makes it), for a caller that writes it itself.
// Throws EGreska, EPretvorbaUPdf, EPrekinuto when stopped.
std::string IzvjestajUMemoriji(const TUlaz& ulaz, const TRezultati& rez, bool pdf,
                               const TNapredak& napredak = {}, const std::string& radnaMapa = "");

// The finished .docx package as the bytes of the file asked for: the package
// itself, or when `pdf` its PDF, converted by LibreOffice inside the private
// folder `radna` (ending with '/'). Throws EGreska, EPretvorbaUPdf when the
// conversion failed, EPrekinuto when stopped.
std::string DokumentIliPdf(const QByteArray& paket, bool pdf, const std::string& radna,
                           const TNapredak& napredak);
// Writes a complete document's bytes to `put` as a shell redirection would
// (ZapisiKaoPreusmjerenje), after a last stop request. Throws EGreska,
// EPrekinuto.
void ZapisiDokument(const std::string& put, const std::string& sadrzaj,
                    const TNapredak& napredak = {});

// SpremiIzvjestaj without progress (the headless calculator).
void IzradiIzvjestajUDatoteku(const TUlaz& ulaz, const TRezultati& rez, const std::string& put);

// ---- building blocks, for the window's tests and the headless calculator ----

// The user's private folder for the report's pictures and documents, with a
// trailing '/': $XDG_CACHE_HOME/nostrel or ~/.cache/nostrel, created with mode
// 0700 and refused (EGreska) when it is a symbolic link, not a folder, or
// belongs to another user.
std::string PrivremenaMapa();

// The program that shows a finished report: the file is appended to
// Argumenti.
struct TPreglednik {
    std::string Program;
    std::vector<std::string> Argumenti;
};
// Looks through the folders of `put` (a PATH-like list separated by ':') for
// LibreOffice ("soffice -n", a new untitled document from the file), else for
// xdg-open when xdg-mime names a handler for .docx. Nothing is launched.
std::optional<TPreglednik> PronadjiPreglednik(const std::string& put);

// How the window's report finds and starts its viewer; tests replace both.
struct TOtvaranjeIzvjestaja {
    std::function<std::optional<TPreglednik>()> Pronadji;
    // Starts the program detached, without a shell; false when it could not.
    std::function<bool(const std::string& program, const std::vector<std::string>& argumenti)>
        Pokreni;
};
TOtvaranjeIzvjestaja SustavnoOtvaranje(); // PATH of the process, QProcess::startDetached

// IzradiIzvjestaj with its viewer given.
std::string IzradiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez,
                            const TOtvaranjeIzvjestaja& otvaranje);

// Types the report into `word`: document set-up (page, header and footer,
// document properties), every chapter, and at the end (also after a failure
// in the chapters) screen updating on and the application visible. The
// pictures as NacrtajSlikeIzvjestaja gives them; `datum` is the date written
// in the title block and `vrijeme` the report's time in the document
// properties: both from one reading of the clock.
struct TSlikeIzvjestaja;
void PisiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez, const TSlikeIzvjestaja& slike,
                   const std::string& datum, const QDateTime& vrijeme, WordAplikacija& word);

// The date of `vrijeme` as Croatian writes it on every machine: "17. 12. 2026.".
std::string DatumIzvjestaja(const QDateTime& vrijeme);
// The report's time: from SOURCE_DATE_EPOCH (seconds since 1970 in UTC, digits
// only) when that is set, so that the same input gives the same document on
// every machine; otherwise the clock. The overload takes the variable's text
// (nullptr when unset).
QDateTime VrijemeIzvjestaja();
QDateTime VrijemeIzvjestaja(const char* izvorniDatum);
// The report's pictures: decimal comma, drawn for paper.
struct TIzgledSlika;
TIzgledSlika IzgledSlikaIzvjestaja();
// True for the names of the documents IzradiIzvjestaj leaves in
// PrivremenaMapa (the housekeeping removes only these).
bool JeIzvjestajPrograma(std::string_view ime);
// The same, and the six picture names under which earlier versions kept the
// pictures there.
bool JeRadnaKopija(std::string_view ime);

// How long a working copy of a report stays in PrivremenaMapa.
inline constexpr std::chrono::hours StarostRadnihKopija{24 * 30};

// Throws EGreska when the two records cannot belong together (a span count
// outside 1..10, a steel grade outside the table, result vectors shorter than
// the stations and supports they should hold).
void ProvjeriZapiseIzvjestaja(const TUlaz& ulaz, const TRezultati& rez);
