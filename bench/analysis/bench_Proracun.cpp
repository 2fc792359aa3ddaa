// Cost of one complete calculation and of a full automatic selection.
#include <benchmark/benchmark.h>

#include "Izvijanje.h"
#include "Odabir.h"
#include "Proracun.h"
#include "UlazZaTest.h"

namespace {

// Spans growing by 0,25 m from 6,25 m.
TUlaz Ulaz(int brojPolja, double q) {
    TUlaz u = UlazZaTest(brojPolja, TPolje{0, 4, q, 3, -1.5});
    for (int i = 1; i <= brojPolja; ++i)
        u.Polja[i].L = 6.0 + 0.25 * i;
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

// Ten spans with 20 point loads (two per span, G and Q at a third and S at two
// thirds of the span, a node under each) and 20 partial loads (0) or none.
void DodajSileIDjelomicna(TUlaz& u, bool djelomicna) {
    for (int i = 1; i <= 10; ++i) {
        const double L = u.Polja[i].L;
        u.Sile.push_back({i, L / 3, i % 2 ? DjelovanjeG : DjelovanjeQ, 15, true});
        u.Sile.push_back({i, 2 * L / 3, DjelovanjeS, 5, false});
        if (djelomicna) {
            u.DjelomicnaOpterecenja.push_back({i, 0.1 * L, 0.4 * L, DjelovanjeQ, 2, 6});
            u.DjelomicnaOpterecenja.push_back({i, 0.5 * L, 0.9 * L, DjelovanjeG, 3, 3});
        }
    }
}

void BM_ProracunajSile(benchmark::State& state) {
    TUlaz u = Ulaz(10, 2.0);
    DodajSileIDjelomicna(u, state.range(0) == 0);
    TRezultati r;
    for (auto _ : state) {
        Proracunaj(u, r);
        benchmark::DoNotOptimize(r.MaxIskoristivost);
    }
}
BENCHMARK(BM_ProracunajSile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

namespace {

// Lateral-torsional buckling by eigenvalue analysis (NacinMcr = 1), load on
// the top flange, ten spans; argument: the restraint spacing Lcr in mm (0 =
// supports only).
void BM_ProracunajAnalizaBTI(benchmark::State& state) {
    TUlaz u = Ulaz(10, 2.0);
    u.NacinMcr = 1;
    u.HvatisteOpterecenja = 1;
    u.Lcr = static_cast<double>(state.range(0)) / 1000.0;
    TRezultati r;
    for (auto _ : state) {
        Proracunaj(u, r);
        benchmark::DoNotOptimize(r.MaxIskoristivost);
    }
}
BENCHMARK(BM_ProracunajAnalizaBTI)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same ten spans with the loads of BM_ProracunajSile (20 point loads, half
// of them restraining, and 20 partial loads): every span's diagram in pieces;
// argument as above.
void BM_ProracunajAnalizaBTISile(benchmark::State& state) {
    TUlaz u = Ulaz(10, 2.0);
    u.NacinMcr = 1;
    u.HvatisteOpterecenja = 1;
    u.Lcr = static_cast<double>(state.range(0)) / 1000.0;
    DodajSileIDjelomicna(u, true);
    TRezultati r;
    for (auto _ : state) {
        Proracunaj(u, r);
        benchmark::DoNotOptimize(r.MaxIskoristivost);
    }
}
BENCHMARK(BM_ProracunajAnalizaBTISile)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The automatic selection over all 19 HEB profiles with the analysis.
void BM_OdaberiProfilHEBAnalizaBTI(benchmark::State& state) {
    TUlaz u = Ulaz(2, 500.0);
    u.Serija = 2;
    u.NacinMcr = 1;
    u.HvatisteOpterecenja = 1;
    u.Lcr = static_cast<double>(state.range(0)) / 1000.0;
    TRezultati r;
    for (auto _ : state) {
        const int k = OdaberiProfil(u, r);
        if (k != -1) state.SkipWithError("a profile passed");
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_OdaberiProfilHEBAnalizaBTI)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// What one candidate arrangement costs the eigenvalue check of a 6 m segment
// of IPE 300 (16 elements): 0 = the segment's model assembled and factored
// (once per segment length), 1 = the critical factor of one diagram, 2 = the
// proof by one factorisation that a diagram stays below a given factor (how
// most candidates are dismissed).
void BM_KandidatIzvijanja(benchmark::State& state) {
    TProfil p;
    UcitajProfil(0, 10, p);
    const TDijagramSegmenta d{-40, -25, 12};
    const TSegmentIzvijanja segment(p, 6.0);
    const double alfa = segment.Faktor(d, 10, p.h / 2);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(TSegmentIzvijanja(p, 6.0));
            break;
        case 1:
            benchmark::DoNotOptimize(segment.Faktor(d, 10, p.h / 2));
            break;
        default:
            benchmark::DoNotOptimize(segment.BezKriticnogDo(d, 10, p.h / 2, 0.9 * alfa));
        }
    }
}
BENCHMARK(BM_KandidatIzvijanja)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
