#pragma once
// Saving the report to a file the user chose, from the window.
#include <string>

#include "Proracun.h"
#include "Verifikacija.h"

class QWidget;

// Saves the report to `put` (.docx, or PDF when the name ends with ".pdf")
// behind a window-modal progress dialog with a cancel button; the window keeps
// answering meanwhile (the conversion by LibreOffice takes seconds). The work
// is done in a private folder inside the user's cache folder. Returns false
// when the user cancelled (nothing was written); throws EGreska on failure.
bool SpremiIzvjestajSNapretkom(QWidget* roditelj, const TUlaz& ulaz, const TRezultati& rez,
                               const std::string& put);

// The verification report saved the same way.
bool SpremiVerifikacijuSNapretkom(QWidget* roditelj, const std::vector<TIshodVerifikacije>& ishodi,
                                  const std::string& put);
