#pragma once
// Plausibility of a design input: values that the design rules accept and
// calculate with, but that are most likely a slip of the keyboard (1,35 typed
// as 0,135, millimetres typed as metres, a combination factor of -1). Each
// rule gives a Croatian warning naming the box and the value; the warnings
// travel with the results to every output, and the verdict then reads
// "... – uz upozorenja".
#include <string>
#include <vector>

#include "Proracun.h"

// Every warning the rule table gives for `ulaz` as read from the boxes, in
// the table's order (ProcitajUlaz calls it before C1 <= 0 is replaced by 1.0,
// so that the warning can say which value was used).
std::vector<std::string> UpozorenjaUlaza(const TUlaz& ulaz);

// The verdict: "ZADOVOLJAVA" or "NE ZADOVOLJAVA", followed by
// " – uz upozorenja" when the input gave warnings.
std::string TekstPresude(bool zadovoljava, const std::vector<std::string>& upozorenja);
inline constexpr const char* UzUpozorenja = " – uz upozorenja";

// The line that introduces each warning in a text (the summary).
inline constexpr const char* PrefiksUpozorenja = "Upozorenje: ";
