#pragma once
// Saving the report to a file the user chose, from the window.
#include <string>

#include "Greska.h"
#include "Proracun.h"
#include "Verifikacija.h"

class QString;
class QWidget;

// The PDF could not be made; the report was kept as a Word document beside
// the PDF's place (Docx). The message says why and where.
class EPdfNijeIzradjen : public EGreska {
  public:
    EPdfNijeIzradjen(const std::string& poruka, std::string docx)
        : EGreska(poruka), Docx(std::move(docx)) {}
    std::string Docx;
};

// Saves the report to `put` (.docx, or PDF when the name ends with ".pdf")
// behind a window-modal progress dialog with a cancel button; the window keeps
// answering meanwhile (the conversion by LibreOffice takes seconds). The work
// is done in a private folder inside the user's cache folder. Returns false
// when the user cancelled (nothing was written); throws EGreska on failure,
// EPdfNijeIzradjen when only the conversion failed (the .docx then stands
// beside, under the PDF's name or, not to replace anything, "NAME (2).docx"…).
bool SpremiIzvjestajSNapretkom(QWidget* roditelj, const TUlaz& ulaz, const TRezultati& rez,
                               const std::string& put);

// The verification report saved the same way.
bool SpremiVerifikacijuSNapretkom(QWidget* roditelj, const std::vector<TIshodVerifikacije>& ishodi,
                                  const std::string& put);

// The window's report `radna`, made in the hidden folder of working copies
// because no program could show it, copied where the user finds it: to
// `odabrani` (written as the report is always written), or, when the user
// chose nothing (empty), into the folder `mapa` under its own name (never
// over a file there). Returns the new path; throws EGreska.
std::string SpremiRadnuKopiju(const std::string& radna, const std::string& odabrani,
                              const QString& mapa);
