// The web check of a beam: where it stands, its design forces, its type of
// EN 1993-1-5 Figure 6.1 and the interaction of 7.2, against a two-span beam
// worked by hand.
//
// Two spans of 6 m, IPE 300 in S355 (h 300, b 150, tw 7,1, tf 10,7 mm,
// hw = 278,6 mm, Wel,y = 557073,7 mm3 so Wel,y fy = 197,761 kNm), no
// self-weight, no uniform load; permanent point loads 20 kN at the middle of
// each span and 30 kN over the middle support. Two-span beam with P at both
// midspans: M_B = -3 P L / 16 = -22,5 kNm, R_A = P/2 - 3P/16 = 6,25 kN,
// M at midspan 6,25 * 3 = 18,75 kNm, R_B = 2 (P - R_A) + 30 = 57,5 kN.
// Permanent only: design values x 1,35 (gamma_G,sup governs every extreme).
//
// Resistances (gamma_M1 = 1), worked from (6.1)-(6.13): type (c) with ss =
// 100, c = 0: kF = 2 + 6 * 100 / 278,6 = 4,1536, ly = 163,017 mm (6.12),
// FRd = 321,8634 kN; type (a) with ss = 0: kF = 6, ly = 21,4 (1 + sqrt(21,127
// + 13,559)) = 147,434 mm, lambda_F = 0,50506, FRd = 367,8884 kN; type (b)
// with ss = 0: kF = 3,5, lambda_F = 0,66127, FRd = 280,9794 kN.
#include <gtest/gtest.h>

#include "Odabir.h"
#include "Proracun.h"
#include "ProvjeraHrpta.h"
#include "UlazZaTest.h"

namespace {

constexpr double MRd = 557073.7164487055 * 355 / 1e6;

TUlaz Greda() {
    TUlaz u = UlazZaTest(2, TPolje{6.0, 0, 0, 0, 0});
    u.VlastitaTezina = false;
    u.ProvjeriHrbat = true;
    u.Sile = {{1, 3.0, DjelovanjeG, 20, false}, {2, 0.0, DjelovanjeG, 30, false},
              {2, 3.0, DjelovanjeG, 20, false}};
    return u;
}

TEST(ProvjeraHrpta, DvaPoljaSaSilomNadLezajem) {
    TRezultati r;
    Proracunaj(Greda(), r);
    struct {
        const char* mjesto;
        double X, FEd, FRd, M; // M: |MEd| of 7.2, 0 where it does not apply
        int tip;
    } const ocekivano[] = {
        {"ležaj A", 0, 1.35 * 6.25, 321.8633577083743, 0, 2},
        {"sila 1", 3, 1.35 * 20, 367.8884344471437, 1.35 * 18.75, 0},
        {"ležaj B", 6, 1.35 * 57.5, 280.9794330254726, 1.35 * 22.5, 1},
        {"sila 2", 6, 1.35 * 30, 280.9794330254726, 1.35 * 22.5, 1},
        {"sila 3", 9, 1.35 * 20, 367.8884344471437, 1.35 * 18.75, 0},
        {"ležaj C", 12, 1.35 * 6.25, 321.8633577083743, 0, 2},
    };
    ASSERT_EQ(r.Hrbat.size(), std::size(ocekivano));
    double najveca = 0;
    for (std::size_t k = 0; k < r.Hrbat.size(); ++k) {
        const TProvjeraHrpta& h = r.Hrbat[k];
        const auto& o = ocekivano[k];
        EXPECT_EQ(MjestoProvjereHrpta(h), o.mjesto);
        EXPECT_NEAR(h.X, o.X, 1e-9) << o.mjesto;
        EXPECT_NEAR(h.FEd, o.FEd, 1e-9 * o.FEd) << o.mjesto;
        EXPECT_NEAR(h.FRd, o.FRd, 1e-9 * o.FRd) << o.mjesto;
        EXPECT_EQ(h.Tip, o.tip) << o.mjesto;
        EXPECT_NEAR(h.Eta2, o.FEd / o.FRd, 1e-9) << o.mjesto;
        EXPECT_EQ(h.Interakcija, o.M > 0) << o.mjesto;
        const double eta1 = o.M / MRd;
        EXPECT_NEAR(h.Eta1, eta1, 1e-9) << o.mjesto;
        const double iskoristivost =
            o.M > 0 ? std::max(o.FEd / o.FRd, (o.FEd / o.FRd + 0.8 * eta1) / 1.4) : o.FEd / o.FRd;
        EXPECT_NEAR(h.Iskoristivost, iskoristivost, 1e-9) << o.mjesto;
        najveca = std::max(najveca, iskoristivost);
    }
    EXPECT_GE(r.MaxIskoristivost, najveca);
}

// A load on web cleats enters no flange: no check under it, and the support
// below it is of type (a) over its own bearing length (100 mm). Off, no check.
TEST(ProvjeraHrpta, BezPojasniceIIskljuceno) {
    TUlaz u = Greda();
    u.Sile[1].PrekoPojasnice = false;
    u.PrekoPojasniceLezaja[0] = false;
    TRezultati r;
    Proracunaj(u, r);
    ASSERT_EQ(r.Hrbat.size(), 4u);
    EXPECT_EQ(MjestoProvjereHrpta(r.Hrbat[0]), "sila 1");
    EXPECT_EQ(MjestoProvjereHrpta(r.Hrbat[1]), "ležaj B");
    EXPECT_EQ(r.Hrbat[1].Tip, 0);
    // Type (a), ss = 100: ly = 100 + 147,434 = 247,434 mm, lambda_F =
    // sqrt(247,434 * 7,1 * 355 / 1456823,67) = 0,65430, chi_F = 0,76418.
    EXPECT_NEAR(r.Hrbat[1].FRd, 355 * (0.5 / 0.6543005) * 247.4343130564 * 7.1 / 1000, 0.01);
    u.ProvjeriHrbat = false;
    Proracunaj(u, r);
    EXPECT_TRUE(r.Hrbat.empty());
}

// The automatic selection counts the web: 200 kN permanent over the middle
// support of two 1 m spans bends nothing, so IPE 80 passes without the check;
// with it FEd = 1,35 x 200 = 270 kN (the support's REd,max a little more, with
// the self-weight) against type (b), ss = 0, S355, worked by hand:
// IPE 240 222,7, IPE 270 246,9, IPE 300 281,0 kN.
TEST(ProvjeraHrpta, OdabirProfila) {
    TUlaz u = UlazZaTest(2, TPolje{1.0, 0, 0, 0, 0});
    u.Sile = {{2, 0.0, DjelovanjeG, 200, false}};
    TRezultati r;
    EXPECT_EQ(OdaberiProfil(u, r), 0);
    u.ProvjeriHrbat = true;
    EXPECT_EQ(OdaberiProfil(u, r), 10);
    EXPECT_EQ(r.Profil.Naziv, "IPE 300");
    EXPECT_NEAR(r.Hrbat[1].FRd, 280.9794330254726, 1e-9);
}

} // namespace
