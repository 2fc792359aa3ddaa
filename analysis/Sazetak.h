#pragma once
// The fixed-pitch text summary of the "Rezultati" tab.
#include <string>
#include <vector>

#include "Proracun.h"

// The total deflection that governs a span's check EtaW (EN 1990 A1.4.3, the
// same limit both ways), mm: the largest downward one, or the largest upward
// one with a minus sign when that is larger.
double MjerodavniProgib(const TRezPolje& polje);

// The summary lines (UTF-8), 11 + 2n lines for n spans, one more for class 4;
// before them, when the input gave plausibility warnings, one line for each
// ("Upozorenje: ...") and an empty line. The verdict then reads
// "... – uz upozorenja".
std::vector<std::string> SazetakRezultata(const TUlaz& ulaz, const TRezultati& rez);
