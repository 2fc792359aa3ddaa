#pragma once
// The lateral-torsional buckling check of each span as a table of texts, for
// the window to show under the summary (EN 1993-1-1 6.3.2): how Mcr was found,
// Mcr, the slenderness, the reduction factor, the resistance and the ratio;
// for the eigenvalue analysis also the critical load factor, the governing
// segment as the analysis recorded it (the report's own), the load
// arrangement behind it and the span's lateral restraints. Plain C++: no widget.
#include <string>
#include <vector>

#include "Proracun.h"

struct TTablicaIzvijanja {
    std::vector<std::string> Zaglavlje;
    std::vector<std::vector<std::string>> Redci; // one per span, span 1 first
};

// Empty (no columns) when the check is not asked for.
TTablicaIzvijanja TablicaIzvijanja(const TUlaz& ulaz, const TRezultati& rez);

// The load arrangement as an engineer writes it, e.g.
// "1,35 G; vodeće q (1, 2); ψ0 s (2)"; "–" when none governs.
std::string OpisKombinacije(const TKombinacijaBTI& k, int brojPolja);
