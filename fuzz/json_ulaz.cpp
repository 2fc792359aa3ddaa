// The calculator's whole input path on arbitrary bytes: the JSON reader, the
// mapping onto the window's input, the window's value rules and, for inputs
// that pass, the analysis and the JSON results. Every input ends in a result
// (exit 0, output that is valid JSON) or in one clear message (exit 1 behind
// the input or calculation prefix) -- never a crash, a hang or a usage error.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "Brojevi.h"
#include "Greska.h"
#include "Json.h"
#include "Kalkulator.h"

namespace {

bool PocinjeS(const std::string& tekst, const char* prefiks) {
    return tekst.rfind(prefiks, 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
    PostaviDecimalniSeparator(',');
    std::istringstream ulaz(std::string(reinterpret_cast<const char*>(podaci), velicina));
    std::ostringstream izlaz, greske;
    const int kod = PokreniKalkulator({"-", "--json", "--sazetak"}, ulaz, izlaz, greske);
    const std::string poruka = greske.str();
    if (kod == IzlazUspjeh) {
        if (!poruka.empty()) __builtin_trap();
        // The JSON part ends where the summary begins (with its warnings,
        // if any; a JSON text holds no raw line end inside a string).
        const std::string sve = izlaz.str();
        const std::size_t kraj = std::min(sve.find("}\nProfil: "), sve.find("}\nUpozorenje: "));
        if (kraj == std::string::npos) __builtin_trap();
        try {
            ProcitajJson(std::string_view(sve).substr(0, kraj + 2));
        } catch (const EGreska&) {
            __builtin_trap();
        }
    } else if (kod == IzlazGreska) {
        if (!PocinjeS(poruka, "Greška u ulaznim podacima: ") &&
            !PocinjeS(poruka, "Greška u proračunu: "))
            __builtin_trap();
        if (poruka.find('\n') != poruka.size() - 1) __builtin_trap(); // one line
        if (!izlaz.str().empty()) __builtin_trap();                   // nothing half-done
    } else {
        __builtin_trap();
    }
    return 0;
}
