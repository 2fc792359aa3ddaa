// The calculator's own costs beside the analysis: reading a typical input,
// refusing the worst inputs the size limit lets through, writing the results.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "Brojevi.h"
#include "Greska.h"
#include "Json.h"
#include "Kalkulator.h"

namespace {

// Nine equal spans and a tenth whose values are texts with a decimal comma, one of them empty.
// This exercises the reader's text-to-number paths along with plain numbers.
const std::string TipicanUlaz = R"({"Projekt": "Hala", "Pozicija": "POZ 1", "BrojPolja": 10,
 "Polja": [{"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5}, {"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5},
           {"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5}, {"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5},
           {"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5}, {"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5},
           {"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5}, {"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5},
           {"L": 6, "g": 4, "q": 2, "s": 3, "w": -1.5}, {"L": "6,5", "g": "4", "q": "", "s": 3, "w": 0}],
 "Serija": 2, "ProfilIdx": 8, "Celik": 2, "DesniUpet": true, "GamaQ": "1,5", "Psi0Q": 0.7})";

void BM_CitanjeTipicnogUlaza(benchmark::State& stanje) {
    for (auto _ : stanje) {
        // A fresh TUlaz each iteration, so every read starts from the defaults.
        TUlaz ulaz;
        ProcitajUlazJson(TipicanUlaz, ulaz);
        benchmark::DoNotOptimize(ulaz);
    }
}
BENCHMARK(BM_CitanjeTipicnogUlaza);

// The largest accepted input in its costliest shapes: many small values, one
// huge string, one long number. Each must be read (or refused) in milliseconds.
std::string NajveciUlaz(int oblik) {
    std::string t;
    if (oblik == 0) {
        // "[0" grows by ",0" while three bytes of room remain. With the closing "]", the text ends
        // just under NajvecaVelicinaUlaza.
        t = "[0";
        while (t.size() + 3 < NajvecaVelicinaUlaza)
            t += ",0";
        t += "]";
    } else if (oblik == 1) {
        // The 'a' run plus the 15 bytes around it gives NajvecaVelicinaUlaza − 5 bytes.
        t = "{\"Projekt\": \"" + std::string(NajvecaVelicinaUlaza - 20, 'a') + "\"}";
    } else {
        // The prefix of 12 bytes and the closing brace give NajvecaVelicinaUlaza − 7 bytes, nearly
        // all digits of one number.
        t = "{\"GamaQ\": 0." + std::string(NajvecaVelicinaUlaza - 20, '1') + "}";
    }
    return t;
}

void BM_NajveciUlaz(benchmark::State& stanje) {
    const std::string t = NajveciUlaz(static_cast<int>(stanje.range(0)));
    for (auto _ : stanje) {
        TUlaz ulaz;
        try {
            ProcitajUlazJson(t, ulaz);
        } catch (const EGreska&) {
        }
        benchmark::DoNotOptimize(ulaz);
    }
    // Throughput is the input's size times the iterations.
    stanje.SetBytesProcessed(static_cast<std::int64_t>(stanje.iterations() * t.size()));
}
BENCHMARK(BM_NajveciUlaz)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PotpunoPokretanjeDesetPolja(benchmark::State& stanje) {
    PostaviDecimalniSeparator(',');
    for (auto _ : stanje) {
        // The input and output streams are new each iteration, so no output accumulates between
        // runs.
        std::istringstream ulaz(TipicanUlaz);
        std::ostringstream izlaz, greske;
        benchmark::DoNotOptimize(
            PokreniKalkulator({"-", "--json", "--sazetak"}, ulaz, izlaz, greske));
    }
}
BENCHMARK(BM_PotpunoPokretanjeDesetPolja)->Unit(benchmark::kMicrosecond);

void BM_RezultatiUJson(benchmark::State& stanje) {
    TUlaz ulaz;
    ProcitajUlazJson(TipicanUlaz, ulaz);
    TRezultati rez;
    // The results are computed once, outside the loop, so only RezultatiUJson is timed.
    Proracunaj(ulaz, rez);
    for (auto _ : stanje)
        benchmark::DoNotOptimize(RezultatiUJson(ulaz, rez));
}
BENCHMARK(BM_RezultatiUJson)->Unit(benchmark::kMicrosecond);

} // namespace
