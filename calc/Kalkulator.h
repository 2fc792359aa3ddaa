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
#include "UlazJson.h"

// The complete results as one JSON object: keys are the TRezultati field
// names, "Profil" nested, "Polja" the spans 1..BrojPolja, doubles in
// shortest round-trip form. Throws EGreska when a value is not finite.
std::string RezultatiUJson(const TUlaz& ulaz, const TRezultati& rez);

// What needs Qt: the six pictures into a folder (ending with '/') and the
// report into a .docx file. Empty when the program is built without Qt.
struct TVanjskiIzlazi {
    std::function<void(const TUlaz&, const TRezultati&, const std::string&)> SpremiSlike;
    std::function<void(const TUlaz&, const TRezultati&, const std::string&)> IzradiIzvjestaj;
};

inline constexpr int IzlazUspjeh = 0;
inline constexpr int IzlazGreska = 1;
inline constexpr int IzlazUporaba = 2;
// An internal fault of the program (ENutarnjaGreska): no input can cause it.
inline constexpr int IzlazNutarnjaGreska = 3;

// Runs the calculator with the command-line arguments (without the program
// name). Returns the exit code: 0 on success (whatever the verdict), 1 for bad
// input or a failed calculation, picture or report, 2 for a usage error, 3
// for an internal fault of the program.
int PokreniKalkulator(const std::vector<std::string>& argumenti, std::istream& standardniUlaz,
                      std::ostream& izlaz, std::ostream& greske,
                      const TVanjskiIzlazi& vanjski = {});
