// Cost of one complete calculation and of a full automatic selection.
#include <benchmark/benchmark.h>

#include "Odabir.h"
#include "Proracun.h"

namespace {

TUlaz Ulaz(int brojPolja, double q) {
    TUlaz u;
    u.BrojPolja = brojPolja;
    for (int i = 1; i <= brojPolja; ++i)
        u.Polja[i] = TPolje{6.0 + 0.25 * i, 4, q, 3, -1.5};
    u.Serija = 0;
    u.ProfilIdx = 10;
    u.Celik = 2;
    u.VlastitaTezina = true;
    u.ProvjeriBTI = true;
    u.GamaGsup = 1.35;
    u.GamaGinf = 1.0;
    u.GamaQ = 1.5;
    u.GamaM0 = 1.0;
    u.GamaM1 = 1.0;
    u.Psi0Q = 0.7;
    u.Psi0S = 0.5;
    u.Psi0W = 0.6;
    u.GranicaUk = 250;
    u.GranicaProm = 300;
    u.C1 = 1.0;
    return u;
}

void BM_Proracunaj(benchmark::State& state) {
    const TUlaz u = Ulaz(static_cast<int>(state.range(0)), 2.0);
    TRezultati r;
    for (auto _ : state) {
        Proracunaj(u, r);
        benchmark::DoNotOptimize(r.MaxIskoristivost);
    }
}
BENCHMARK(BM_Proracunaj)->Arg(1)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

// HEB with a load no profile carries: all 19 profiles are analysed.
void BM_OdaberiProfilHEB(benchmark::State& state) {
    TUlaz u = Ulaz(2, 500.0);
    u.Serija = 2;
    TRezultati r;
    for (auto _ : state) {
        const int k = OdaberiProfil(u, r);
        if (k != -1) state.SkipWithError("a profile passed");
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_OdaberiProfilHEB)->Unit(benchmark::kMillisecond);

} // namespace
