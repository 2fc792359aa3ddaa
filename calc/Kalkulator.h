#pragma once
// nostrel-calc, the headless calculator: the design input as a JSON object,
// the same reading rules as the window (ProcitajUlaz), the same analysis and
// summary, the results as text or JSON. Plain C++: pictures and the report come
// in through TVanjskiIzlazi, filled by the Qt part of the executable.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Json.h"
#include "Proracun.h"
#include "Ulaz.h"

// Maps a parsed JSON object onto the window's typed input, starting from
// `tekst` (normally PrimjerUlaza()): every key is a TUlaz field name; a
// missing key keeps what `tekst` holds. Decimal values may be JSON numbers or
// strings; a number is passed on as its shortest round-trip text so that it
// is read exactly like a typed box. Throws EGreska for an unknown key, a wrong
// type, a span count outside 1..10, spans missing from "Polja", or a series,
// profile or grade index outside its table.
void JsonUUlazTekst(const TJson& json, TUlazTekst& tekst);

// The whole input path: JSON text -> typed input -> ProcitajUlaz.
void ProcitajUlazJson(std::string_view json, TUlaz& ulaz);

// The complete results as one JSON object: keys are the TRezultati field
// names, "Profil" nested, "Polja" the spans 1..BrojPolja, doubles in
// shortest round-trip form. Throws EGreska when a value is not finite.
std::string RezultatiUJson(const TUlaz& ulaz, const TRezultati& rez);

// Reads a whole input file, refusing a missing file, a directory, an
// unreadable file and anything larger than NajvecaVelicinaUlaza.
std::string ProcitajDatoteku(const std::string& put);

// What needs Qt: the six pictures into a folder (ending with '/') and the
// report into a .docx file. Empty when the program is built without Qt.
struct TVanjskiIzlazi {
    std::function<void(const TUlaz&, const TRezultati&, const std::string&)> SpremiSlike;
    std::function<void(const TUlaz&, const TRezultati&, const std::string&)> IzradiIzvjestaj;
};

inline constexpr int IzlazUspjeh = 0;
inline constexpr int IzlazGreska = 1;
inline constexpr int IzlazUporaba = 2;

// Runs the calculator with the command-line arguments (without the program
// name). Returns the exit code: 0 on success (whatever the verdict), 1 for bad
// input or a failed calculation, picture or report, 2 for a usage error.
int PokreniKalkulator(const std::vector<std::string>& argumenti, std::istream& standardniUlaz,
                      std::ostream& izlaz, std::ostream& greske,
                      const TVanjskiIzlazi& vanjski = {});
