// Lateral-torsional buckling by eigenvalue analysis on the ten-span design of
// the stored outputs (tests/podaci/deset_polja.json), with lateral restraints
// every 0,1 m: dozens of segments per span, each with its candidate
// arrangements screened against the governing utilisation.
#include <benchmark/benchmark.h>

#include <string>

#include "Proracun.h"
#include "Ulaz.h"
#include "UlazJson.h"

namespace {

void BM_DesetPoljaAnalizaBTI(benchmark::State& stanje) {
    TUlaz ulaz;
    ProcitajUlazJson(ProcitajDatoteku(NOSTREL_PODACI "/deset_polja.json"), ulaz);
    ulaz.ProvjeriBTI = true;
    ulaz.NacinMcr = 1;
    ulaz.Lcr = static_cast<double>(stanje.range(0)) / 1000.0;
    TRezultati rez;
    for (auto _ : stanje) {
        Proracunaj(ulaz, rez);
        benchmark::DoNotOptimize(rez.MaxIskoristivost);
    }
}
BENCHMARK(BM_DesetPoljaAnalizaBTI)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
