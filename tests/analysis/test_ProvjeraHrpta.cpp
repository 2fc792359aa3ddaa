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
// FRd = 321,8634 kN (with m2 = 0 lambda_F = 0,61 > 0,5: one branch); type
// (a) with ss = 0: kF = 6, with m2 ly = 21,4 (1 + sqrt(21,127 + 13,559)) =
// 147,434 mm, lambda_F = 0,50506 > 0,5, FRd = 367,8884 kN, but with m2 = 0
// ly = 21,4 (1 + sqrt(21,127)) = 119,764 mm, lambda_F = 0,4552 <= 0,5, FRd =
// 355 * 119,764 * 7,1 / 1000 = 301,8618 kN: both hold, the smaller governs;
// type (b) with ss = 0: kF = 3,5, lambda_F = 0,66127, FRd = 280,9794 kN (with
// m2 = 0 lambda_F = 0,596 > 0,5: one branch). Over the middle support the
// smaller of (a) and (b): (b).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
        {"sila 1", 3, 1.35 * 20, 301.8617638423945, 1.35 * 18.75, 0},
        {"ležaj B", 6, 1.35 * 57.5, 280.9794330254726, 1.35 * 22.5, 1},
        {"sila 2", 6, 1.35 * 30, 280.9794330254726, 1.35 * 22.5, 1},
        {"sila 3", 9, 1.35 * 20, 301.8617638423945, 1.35 * 18.75, 0},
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

// A point load near an unstiffened end cannot spread the force towards it:
// type (c) from that end is weighed with its own type (a), the smaller
// governing. One 6 m span, IPE 300 in S235 (hw 278,6, tw 7,1, tf 10,7,
// m1 = 150 / 7,1), g = 2 kN/m, a permanent 60 kN load: FEd = 1,35 * 60 =
// 81 kN. c is measured from the beam's end: on an end plate the beam ends
// at the support's axis (c = 1000 a - ss / 2); bearing through the flange it
// runs on RazmakDoKraja + half the bearing beyond it. m2 = 0 in every case
// below (with m2 of (6.9) lambda_F <= 0,5) except the bearing reaching past
// the end, where both branches hold and the smaller is taken.
TEST(ProvjeraHrpta, SilaUzNeukruceniKraj) {
    const double m1 = 150 / 7.1;
    const auto FRd = [](double ly) { return 235 * ly * 7.1 / 1000; }; // chi_F = 1
    struct {
        const char* naziv;
        double a, ss;
        bool lijevi, desni; // the end supports bear through the flange
        double duljinaA, razmakA;
        double FRd, ss2, c; // hand values; ss and c of type (c)
        int tip, kraj;
    } const slucajevi[] = {
        // c = 0: le = 0, ly = (6.11) = tf sqrt(m1 / 2); lambda_F = 0,346.
        {"a = 0", 0, 0, false, true, 100, 0, FRd(10.7 * std::sqrt(m1 / 2)), 0, 0, 2, 0},
        // c = 30: le = 30, ly = (6.11) = 30 + tf sqrt(m1 / 2 + (30 / tf)^2).
        {"a = 30 mm", 0.03, 0, false, true, 100, 0,
         FRd(30 + 10.7 * std::sqrt(m1 / 2 + std::pow(30 / 10.7, 2))), 0, 30, 2, 0},
        {"zrcalno", 5.97, 0, true, false, 100, 0,
         FRd(30 + 10.7 * std::sqrt(m1 / 2 + std::pow(30 / 10.7, 2))), 0, 30, 2, 1},
        // Through the flange, bearing 20 mm, 10 mm to the end: c = 10 + 10 +
        // 20 = 40 mm, le = 40, ly = (6.12) = 40 + tf sqrt(m1) = 89,18 mm.
        {"preko pojasnice", 0.02, 0, true, true, 20, 10, FRd(40 + 10.7 * std::sqrt(m1)), 0, 40, 2,
         0},
        // ss = 100 centred on the axis of an end plate: 50 mm of it on the
        // beam, c = 0; le = 50, ly = (6.12) = 50 + tf sqrt(m1 + m2): with m2
        // lambda_F = 0,502 (FRd 187,7), with m2 = 0 ly = 50 + tf sqrt(m1),
        // lambda_F = 0,471, FRd 165,5 kN.
        {"preko kraja", 0, 100, false, true, 100, 0, FRd(50 + 10.7 * std::sqrt(m1)), 50, 0, 2, 0},
        // Mid-span: type (a) alone, ly = 2 tf (1 + sqrt(m1)).
        {"sredina", 3, 0, false, true, 100, 0, FRd(21.4 * (1 + std::sqrt(m1))), 0, 0, 0, -1},
    };
    for (const auto& s : slucajevi) {
        TUlaz u = UlazZaTest(1, TPolje{6.0, 2, 0, 0, 0});
        u.Celik = 0;
        u.ProvjeriHrbat = true;
        u.PrekoPojasniceLezaja[0] = s.lijevi;
        u.PrekoPojasniceLezaja[1] = s.desni;
        u.DuljinaLezaja[0] = s.duljinaA;
        u.RazmakDoKraja[0] = s.razmakA;
        u.Sile = {{1, s.a, DjelovanjeG, 60, false, true, s.ss}};
        TRezultati r;
        Proracunaj(u, r);
        const auto sila = std::find_if(r.Hrbat.begin(), r.Hrbat.end(),
                                       [](const TProvjeraHrpta& h) { return h.Lezaj < 0; });
        ASSERT_NE(sila, r.Hrbat.end()) << s.naziv;
        EXPECT_NEAR(sila->FEd, 81, 1e-9) << s.naziv;
        EXPECT_NEAR(sila->FRd, s.FRd, 1e-9 * s.FRd) << s.naziv;
        EXPECT_EQ(sila->Tip, s.tip) << s.naziv;
        EXPECT_EQ(sila->UzKraj, s.kraj >= 0) << s.naziv;
        EXPECT_EQ(sila->KrajC, s.kraj) << s.naziv;
        if (s.tip == UnosTipC) {
            EXPECT_NEAR(sila->c, s.c, 1e-9) << s.naziv;
            EXPECT_NEAR(sila->ss, s.ss2, 1e-9) << s.naziv;
            EXPECT_GT(sila->FRdTipa[UnosTipA], sila->FRd) << s.naziv; // its own type, weighed
        }
    }
    // The first case fails: 81 / 58,0 = 1,40.
    TUlaz u = UlazZaTest(1, TPolje{6.0, 2, 0, 0, 0});
    u.Celik = 0;
    u.ProvjeriHrbat = true;
    u.PrekoPojasniceLezaja[0] = false;
    u.Sile = {{1, 0, DjelovanjeG, 60, false, true, 0}};
    TRezultati r;
    Proracunaj(u, r);
    EXPECT_FALSE(r.Zadovoljava);
    EXPECT_NEAR(r.MaxIskoristivost, 81 / FRd(10.7 * std::sqrt(m1 / 2)), 1e-9);
}

// Over an internal support a load and the reaction take the smaller of (a)
// and (b). Two 4 m spans, IPE 330 in S235 (hw 307, tw 7,5, tf 11,5, b 160),
// no self-weight, 100 kN permanent over the middle support, ss = 0 (the
// bearing of 100 mm longer). Type (b), kF = 3,5: with m2 = 0,02 (307 /
// 11,5)^2 ly = 23 (1 + sqrt(160 / 7,5 + m2)) = 160,21 mm, lambda_F = 0,557,
// FRd = 253,3 kN (with m2 = 0 lambda_F = 0,5006 > 0,5: no second branch);
// type (a), kF = 6: with m2 lambda_F = 0,426 <= 0,5, so m2 = 0, ly = 23 (1 +
// sqrt(160 / 7,5)) = 129,23 mm, lambda_F = 0,382, FRd = 235 * 129,23 * 7,5 =
// 227,8 kN, which governs.
TEST(ProvjeraHrpta, NadLezajemManjiOdAiB) {
    TUlaz u = UlazZaTest(2, TPolje{4.0, 0, 0, 0, 0});
    u.ProfilIdx = 11;
    u.Celik = 0;
    u.VlastitaTezina = false;
    u.ProvjeriHrbat = true;
    u.Sile = {{2, 0.0, DjelovanjeG, 100, false, true, 0}};
    TRezultati r;
    Proracunaj(u, r);
    ASSERT_EQ(r.Profil.Naziv, "IPE 330");
    const double m2 = 0.02 * std::pow(307 / 11.5, 2);
    const double lyM2 = 23 * (1 + std::sqrt(160 / 7.5 + m2));
    const double FcrB = 0.9 * 3.5 * 210000 * std::pow(7.5, 3) / 307;
    const double FRdB = 235 * (0.5 / std::sqrt(lyM2 * 7.5 * 235 / FcrB)) * lyM2 * 7.5 / 1000;
    const double FRdA = 235 * 23 * (1 + std::sqrt(160 / 7.5)) * 7.5 / 1000;
    int provjera = 0;
    for (const TProvjeraHrpta& h : r.Hrbat) {
        if (std::fabs(h.X - 4) > 1e-9) continue;
        ++provjera;
        EXPECT_NEAR(h.FRd, FRdA, 1e-9 * FRdA) << MjestoProvjereHrpta(h);
        EXPECT_EQ(h.Tip, UnosTipA) << MjestoProvjereHrpta(h);
        EXPECT_NEAR(h.FRdTipa[UnosTipB], FRdB, 1e-9 * FRdB) << MjestoProvjereHrpta(h);
        EXPECT_NEAR(h.FRdTipa[UnosTipB], 253.3, 0.05);
        EXPECT_EQ(h.FRdTipa[UnosTipC], 0.0);
    }
    EXPECT_EQ(provjera, 2); // the support and the load
}

} // namespace
