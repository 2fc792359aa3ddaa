// A roof of category H: the imposed load combines with neither snow nor wind
// (EN 1991-1-1 3.3.2(1)). The window's start example worked by hand.
//
// Two spans of 6,00 m, IPE 300 (A = 5381,2 mm2, self-weight 78,5 kN/m3 x A =
// 0,422424 kN/m), g = 4, q = 2, s = 3, w = -1,5 kN/m on both, gamma_G = 1,35,
// gamma_Q = 1,5, psi0 of snow 0,5, wind 0,6. Over the middle support a load
// p on both spans gives M = -p L^2 / 8 = -4,5 p and R = 1,25 p L = 7,5 p;
// on one span only M = -2,25 p (wind lifts, so it never joins).
#include <gtest/gtest.h>

#include "Proracun.h"
#include "Ulaz.h"
#include "UlazZaTest.h"

namespace {

constexpr double G = 4 + 78.5 * 5381.2e-6;

void Proracunaj(bool krov, TUlaz& u, TRezultati& r, bool vjetar = true) {
    TUlazTekst t = PrimjerUlaza();
    t.Polja.resize(2, t.Polja.front());
    if (!vjetar)
        for (auto& red : t.Polja)
            red[4] = "0";
    t.KrovKategorijeH = krov;
    ProcitajUlaz(t, u);
    Proracunaj(u, r);
}

TEST(KrovKategorijeH, LezajPrimjera) {
    struct {
        bool krov;
        double M, R, W2; // M and R at the middle support, kNm and kN
    } const slucajevi[] = {
        // the imposed load leads with snow accompanying: 1,35 G + 1,5 (q + 0,5 s)
        {false, -(1.35 * G + 1.5 * (2 + 0.5 * 3)) * 4.5, (1.35 * G + 1.5 * (2 + 0.5 * 3)) * 7.5, 0},
        // snow leads alone: 1,35 G + 1,5 s (q alone gives 1,5 * 2 only)
        {true, -(1.35 * G + 1.5 * 3) * 4.5, (1.35 * G + 1.5 * 3) * 7.5, 0},
    };
    for (const auto& s : slucajevi) {
        TUlaz u;
        TRezultati r;
        Proracunaj(s.krov, u, r);
        EXPECT_EQ(u.KrovKategorijeH, s.krov);
        double Mmin = 0;
        for (std::size_t t = 0; t < r.MEdMin.size(); ++t)
            if (std::abs(r.X[t] - 6.0) < 1e-9) Mmin = std::min(Mmin, r.MEdMin[t]);
        EXPECT_NEAR(Mmin, s.M, 1e-7 * -s.M) << s.krov;
        EXPECT_NEAR(r.REdMax[1], s.R, 1e-7 * s.R) << s.krov;
    }
    // The example's figures: 50,49 kNm today, 47,12 kNm on the roof.
    EXPECT_NEAR((1.35 * G + 1.5 * (2 + 0.5 * 3)) * 4.5, 50.49, 0.005);
    EXPECT_NEAR((1.35 * G + 1.5 * 3) * 4.5, 47.12, 0.005);
}

// The characteristic combination (6.14b) follows the same rule: without wind,
// the largest variable-load deflection comes from q and s on span 1 alone.
TEST(KrovKategorijeH, ProgibPromjenjivih) {
    TUlaz u0, u1;
    TRezultati r0, r1;
    Proracunaj(false, u0, r0, false);
    Proracunaj(true, u1, r1, false);
    // Loads on span 1 only of a two-span beam: linear in the load, so the
    // variable deflection is (q + 0,5 s) / 3 times the snow-alone one today
    // and s / 3 on the roof (snow 3 beats imposed 2): ratio 3,5 / 3.
    double w0 = 0, w1 = 0;
    for (std::size_t m = 0; m < r0.Progib2Max.size(); ++m) {
        w0 = std::max(w0, r0.Progib2Max[m]);
        w1 = std::max(w1, r1.Progib2Max[m]);
    }
    EXPECT_GT(w1, 0);
    EXPECT_NEAR(w0 / w1, 3.5 / 3, 1e-9);
}

} // namespace
