#pragma once
// The calculator's results as JSON: the single run's indented object and the
// one-line objects of a batch.
#include <string>

#include "Proracun.h"

enum class EOblikJsona {
    Uvuceno,         // the single run: one member per line, indented
    Zbijeno,         // one line, every member
    ZbijenoBezTablica // one line, without the per-station and per-node tables
};

// Appends the results as one JSON object to `izlaz`: keys are the TRezultati
// field names, "Profil" nested, "Polja" the spans 1..BrojPolja, doubles in
// shortest round-trip form. The tables left out by ZbijenoBezTablica are X,
// PoljeTocke, MEdMax, MEdMin, VEdMax, VEdMin, XCvor, ProgibMax, ProgibMin,
// Progib2Max and Progib2Min (still checked to be finite). "Upozorenja", the
// input's plausibility warnings as an array of texts, comes last and only
// when there are any. Throws EGreska naming the first value that is not
// finite; `izlaz` then holds a partial object.
void PisiRezultateJson(std::string& izlaz, const TUlaz& ulaz, const TRezultati& rez,
                       EOblikJsona oblik);

// The single run's object, ending with a newline.
std::string RezultatiUJson(const TUlaz& ulaz, const TRezultati& rez);
