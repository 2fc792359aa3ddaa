#pragma once
// The calculation report as a Word document.
#include <QDateTime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Proracun.h"

class WordAplikacija;

// The window's report: the six pictures into the user's private temporary
// folder, the document built there under a new name and opened in the user's
// word processor (LibreOffice, or the desktop's handler for .docx). Throws
// EGreska; "Nije moguće pokrenuti Microsoft Word. Provjerite je li instaliran."
// when no program can show the document.
void IzradiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez);

// The same report written to `put` and not opened (headless calculator).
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

// IzradiIzvjestaj with its viewer given; returns the path of the saved
// document (a new file in PrivremenaMapa for every report).
std::string IzradiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez,
                            const TOtvaranjeIzvjestaja& otvaranje);

// Types the report into `word`: document set-up (page, header and footer,
// document properties), every chapter, and at the end (also after a failure
// in the chapters) screen updating on and the application visible. The
// pictures are expected in `mapa` (ending in '/'); `datum` is the date written
// in the title block and `vrijeme` the report's time in the document
// properties: both from one reading of the clock.
void PisiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez, const std::string& mapa,
                   const std::string& datum, const QDateTime& vrijeme, WordAplikacija& word);

// The date of `vrijeme` in the user's short date format.
std::string DatumIzvjestaja(const QDateTime& vrijeme);

// Throws EGreska when the two records cannot belong together (a span count
// outside 1..10, a steel grade outside the table, result vectors shorter than
// the stations and supports they should hold).
void ProvjeriZapiseIzvjestaja(const TUlaz& ulaz, const TRezultati& rez);
