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
#include "RezultatiJson.h"
#include "Ulaz.h"
#include "UlazJson.h"
#include "Verifikacija.h"


// What needs Qt: the six pictures into a folder (ending with '/') and the
// report into a .docx file. Empty when the program is built without Qt.
// A batch calls ZaSeriju (when set) once on its own thread first; from then
// on the two run on several threads at once, each design with its own folder
// or file, and a stop is asked through PrekidZatrazen (Platforma.h), which the
// batch's own Ctrl+C handling sets.
struct TVanjskiIzlazi {
    std::function<void(const TUlaz&, const TRezultati&, const std::string&)> SpremiSlike;
    std::function<void(const TUlaz&, const TRezultati&, const std::string&)> IzradiIzvjestaj;
    std::function<void()> ZaSeriju;
    // The batch writes its files itself (Datoteke.h): the six pictures handed
    // over one at a time as BMP data with their names, the report as the
    // bytes of its .docx.
    using TPrimiSliku = std::function<void(const std::string& ime, const std::string& podaci)>;
    std::function<void(const TUlaz&, const TRezultati&, const TPrimiSliku&)> NacrtajSlike;
    std::function<std::string(const TUlaz&, const TRezultati&)> IzvjestajUMemoriji;
    // The verification report (--verifikacija FILE) into a .docx or PDF file.
    std::function<void(const std::vector<TIshodVerifikacije>&, const std::string&)>
        IzvjestajVerifikacije;
};

inline constexpr int IzlazUspjeh = 0;
inline constexpr int IzlazGreska = 1;
inline constexpr int IzlazUporaba = 2;
// An internal fault of the program (ENutarnjaGreska): no input can cause it.
inline constexpr int IzlazNutarnjaGreska = 3;
// A batch stopped by Ctrl+C, SIGTERM or SIGPIPE: the program's main then ends
// by that signal itself (ZavrsiSignalom); the code stays only where that is
// impossible (Windows), as a shell reports SIGINT.
inline constexpr int IzlazPrekid = 130;

// True when the command line is valid and asks for pictures or a report (a
// verification report too):
// the Qt-free calculator then hands the whole run to its companion program.
bool TrebaSlikeIliIzvjestaj(const std::vector<std::string>& argumenti);

// Checks that `mapa` is an existing folder this user may write into; returns
// it ending with '/'. Throws EGreska with the reason.
std::string PripremiMapu(const std::string& mapa);

// Runs the calculator with the command-line arguments (without the program
// name). Returns the exit code: 0 on success (whatever the verdict), 1 for bad
// input or a failed calculation, picture or report, 2 for a usage error, 3
// for an internal fault of the program, 130 for a batch stopped by a signal
// (see IzlazPrekid).
struct TOkolina {
    bool Napredak = false;     // a batch may show its progress line on `greske` (a terminal)
    bool IzlazNaTerminalu = false; // standard output is a terminal too
    bool UhvatiPrekid = false; // a batch takes over Ctrl+C (the program, not a test)
    // The cases --verifikacija runs; null: the program's table (a test gives its own).
    const std::vector<TSlucajVerifikacije>* Verifikacija = nullptr;
};
int PokreniKalkulator(const std::vector<std::string>& argumenti, std::istream& standardniUlaz,
                      std::ostream& izlaz, std::ostream& greske,
                      const TVanjskiIzlazi& vanjski = {}, const TOkolina& okolina = {});
