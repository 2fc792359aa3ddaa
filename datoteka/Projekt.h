#pragma once
// The design file (.nostrel): the window's boxes exactly as typed, in the
// calculator's JSON input with two more keys, "Format" and "Verzija". Every
// decimal box and the span box are written as strings, so "1,35", a blank box
// and "12" in the span box come back as they were; "Polja" holds every span
// row the window remembers, of which the first BrojPolja are the design.
//
// The same reader serves the window and nostrel-calc: a file whose boxes hold
// a valid design runs unchanged in the calculator; one that does not gets the
// window's own message from ProcitajUlaz.
#include <string>
#include <vector>
#include <string_view>

#include "Json.h"
#include "Ulaz.h"

inline constexpr const char* FormatProjekta = "Nostrel EC3";
// Raised when a file written by this version could be misread by an older one.
inline constexpr int VerzijaProjekta = 1;
inline constexpr const char* NastavakProjekta = ".nostrel";

struct TProjekt {
    // Ulaz.Polja: every remembered span row (1..10), the design's first.
    TUlazTekst Ulaz;
    // The span box as typed; BrojPoljaIzTeksta gives the count it stands for.
    std::string BrojPolja;
    // The window's load grid: the row of each load (the point loads' first,
    // then the partial loads'), so that an undone step shows the loads where
    // they stood. Not part of the design: never saved, empty when read.
    std::vector<int> RedciOpterecenja;
};

// The window's start: PrimjerUlaza() with "2" in the span box.
TProjekt PrimjerProjekta();

// The span box's rule: an integer (blanks around it allowed) clamped to
// 1..MaxBrojPolja; anything else, a blank box included, stands for one span.
int BrojPoljaIzTeksta(std::string_view tekst);

// The design the boxes describe: the first BrojPoljaIzTeksta(BrojPolja) rows;
// where fewer rows are remembered, the last one is copied, as the window's
// grid grows; per-support lists that cover the remembered rows too are cut to
// the design's supports.
TUlazTekst UlazProjekta(const TProjekt& projekt);

// Reads the keys of a parsed JSON object onto `projekt` (the calculator's
// input keys plus "Format" and "Verzija"); a missing key keeps what `projekt`
// holds. With "Format" the file must be this program's ("Nostrel EC3") of a
// version this program reads, and "BrojPolja" may be the span box's text.
// Checks structure and types only, not the values in the boxes (that is
// ProcitajUlaz's part, when the design is calculated). Throws EGreska.
void JsonUProjekt(const TJson& json, TProjekt& projekt);

// A whole design file or calculator input, starting from PrimjerProjekta().
TProjekt ProcitajProjekt(std::string_view json);

// The design file's text (UTF-8, every key -- NacinMcr and HvatisteOpterecenja
// only when not 0 -- ending with a newline).
std::string ProjektUJson(const TProjekt& projekt);
