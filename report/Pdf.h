#pragma once
// The report as PDF: the finished .docx converted by LibreOffice, run headless
// as a child process. Every process and signal call lives in Pdf.cpp.
#include <chrono>
#include <functional>
#include <string>

#include "Greska.h"
#include "Platforma.h" // TPrekidSignalima

// Asked now and then during long work; true stops it (a cancelled progress
// dialog, Ctrl+C).
using TPrekid = std::function<bool()>;

// The work was stopped on request; nothing was left under the final name.
class EPrekinuto : public EGreska {
  public:
    EPrekinuto() : EGreska("Izrada izvještaja je prekinuta.") {}
};

inline constexpr std::chrono::seconds RokPretvorbe{120};

// LibreOffice's program (soffice) in the folders of `put` (a PATH-like list
// separated by ':'); empty when there is none.
std::string PronadjiLibreOffice(const std::string& put);

// Converts `docx` into PDF inside the private folder `mapa` (ending with '/',
// created by TPrivatnaMapa) and returns the PDF's path there. LibreOffice runs
// headless with its own profile folder in `mapa`, so that conversions run side
// by side and beside an open LibreOffice; its output goes to a file in `mapa`,
// never to this program's streams; it runs in a process group of its own,
// ended after `rok` or when `prekid` answers true. Its exit code is not
// trusted: the PDF must exist and be complete (begin with "%PDF-", end with
// "%%EOF"). `soffice` empty: looked up on the process's PATH.
// Throws EGreska with a Croatian message (LibreOffice missing, failed, too
// slow), EPrekinuto when stopped.
std::string PretvoriUPdf(const std::string& docx, const std::string& mapa, const TPrekid& prekid,
                         std::chrono::milliseconds rok = RokPretvorbe,
                         const std::string& soffice = "");
