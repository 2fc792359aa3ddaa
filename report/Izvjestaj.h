#pragma once
// The calculation report as a Word document.
#include <string>

#include "Proracun.h"

// The window's report: the six pictures into the user's private temporary
// folder, the document built there under a new name and opened in the user's
// word processor (LibreOffice, or the desktop's handler for .docx). Throws
// EGreska; "Nije moguće pokrenuti Microsoft Word. Provjerite je li instaliran."
// when no program can show the document.
void IzradiIzvjestaj(const TUlaz& ulaz, const TRezultati& rez);

// The same report written to `put` and not opened (headless calculator).
void IzradiIzvjestajUDatoteku(const TUlaz& ulaz, const TRezultati& rez, const std::string& put);
