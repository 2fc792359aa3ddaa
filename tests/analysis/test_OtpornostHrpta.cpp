// The web's resistance to a transverse force, EN 1993-1-5 section 6, against
// values worked by hand from the clauses (every formula written out here, no
// helper of the program used).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OtpornostHrpta.h"
#include "Profili.h"

namespace {

TProfil Profil(int serija, int indeks) {
    TProfil p;
    UcitajProfil(serija, indeks, p);
    return p;
}

// The published worked example: IPE 400 (h 400, b 180, tw 8,6, tf 13,5 mm),
// S355, ss = 75 mm, type (a), gamma_M1 = 1,0. hw = 373 mm.
TEST(OtpornostHrpta, ObjavljeniPrimjerTipA) {
    const TProfil p = Profil(0, 13);
    ASSERT_EQ(p.Naziv, "IPE 400");
    const TOtpornostHrpta r = OtpornostHrpta(p, 355, 1.0, UnosTipA, 75);
    EXPECT_DOUBLE_EQ(r.hw, 373.0);
    EXPECT_DOUBLE_EQ(r.kF, 6.0);
    EXPECT_NEAR(r.Fcr, 1934, 0.5);
    EXPECT_NEAR(r.m1, 20.93, 0.005);
    EXPECT_NEAR(r.m2, 15.27, 0.005);
    EXPECT_NEAR(r.ly, 264.4, 0.05);
    EXPECT_NEAR(r.LambdaF, 0.646, 0.0005);
    EXPECT_NEAR(r.ChiF, 0.774, 0.0005);
    EXPECT_NEAR(r.FRd, 624.7, 0.05);
    EXPECT_EQ(r.JednadzbaLy, 10);

    // Transverse stiffeners 3 m apart: kF = 6 + 2 (373 / 3000)^2.
    const TOtpornostHrpta s = OtpornostHrpta(p, 355, 1.0, UnosTipA, 75, 0, 3000);
    EXPECT_NEAR(s.kF, 6.03, 0.005);
    EXPECT_NEAR(s.FRd, 626.4, 0.05);
}

// Closed forms of (6.1) to (6.13) for the three types and the two branches of
// m2, each value written out from the clause.
struct TSlucaj {
    const char* naziv;
    int serija, indeks;
    double fy, gamaM1;
    ETipUnosaSile tip;
    double ss, c;
    double kF, ly, FRd; // hand values
    double m2;
};

double Fcr(double kF, double tw, double hw) {
    return 0.9 * kF * 210000 * tw * tw * tw / hw / 1000;
}

TEST(OtpornostHrpta, TipoviIGraneM2) {
    // IPE 400, type (b), ss = 75: kF = 3,5, ly as type (a) = 75 + 27 (1 + sqrt(20.930 + 15.268)).
    const double lyB = 75 + 2 * 13.5 * (1 + std::sqrt(180 / 8.6 + 0.02 * std::pow(373 / 13.5, 2)));
    const double lamB = std::sqrt(lyB * 8.6 * 355 / (Fcr(3.5, 8.6, 373) * 1000));
    const double FRdB = 355 * (0.5 / lamB) * lyB * 8.6 / 1.1 / 1000;

    // IPE 400, type (c), ss = 100, c = 20: kF = 2 + 6 * 120 / 373;
    // le = kF E tw^2 / (2 fy hw) <= ss + c, ly the least of (6.10) to (6.12).
    const double kC = 2 + 6 * 120.0 / 373;
    const double le = std::min(kC * 210000 * 8.6 * 8.6 / (2 * 355 * 373), 120.0);
    const double m1 = 180 / 8.6, m2 = 0.02 * std::pow(373 / 13.5, 2);
    const double ly10 = 100 + 27 * (1 + std::sqrt(m1 + m2));
    const double ly11 = le + 13.5 * std::sqrt(m1 / 2 + std::pow(le / 13.5, 2) + m2);
    const double ly12 = le + 13.5 * std::sqrt(m1 + m2);
    const double lyC = std::min({ly10, ly11, ly12});
    const double lamC = std::sqrt(lyC * 8.6 * 355 / (Fcr(kC, 8.6, 373) * 1000));
    const double FRdC = 355 * std::min(0.5 / lamC, 1.0) * lyC * 8.6 / 1.0 / 1000;

    // HEB 300 (tw 11, tf 19, b 300, hw 262), S355, type (a), ss = 100: with
    // m2 = 0,02 (262/19)^2 lambda_F = 0,487 <= 0,5, so m2 = 0 and
    // ly = 100 + 38 (1 + sqrt(300/11)), lambda_F = 0,477, chi_F = 1.
    const double lyH = 100 + 38 * (1 + std::sqrt(300 / 11.0));
    const double FRdH = 355 * lyH * 11 / 1000;

    const TSlucaj slucajevi[] = {
        {"IPE 400 (b)", 0, 13, 355, 1.1, UnosTipB, 75, 0, 3.5, lyB, FRdB, m2},
        {"IPE 400 (c)", 0, 13, 355, 1.0, UnosTipC, 100, 20, kC, lyC, FRdC, m2},
        {"HEB 300 (a)", 2, 10, 355, 1.0, UnosTipA, 100, 0, 6.0, lyH, FRdH, 0.0},
        // ss beyond hw counts as hw (IPE 400: 373 mm).
        {"IPE 400 ss > hw", 0, 13, 355, 1.0, UnosTipA, 500, 0, 6.0,
         373 + 27 * (1 + std::sqrt(m1 + m2)), 0, m2},
    };
    for (const TSlucaj& s : slucajevi) {
        const TProfil p = Profil(s.serija, s.indeks);
        const TOtpornostHrpta r = OtpornostHrpta(p, s.fy, s.gamaM1, s.tip, s.ss, s.c);
        EXPECT_NEAR(r.kF, s.kF, 1e-9) << s.naziv;
        EXPECT_NEAR(r.m2, s.m2, 1e-9) << s.naziv;
        EXPECT_NEAR(r.ly, s.ly, 1e-9) << s.naziv;
        if (s.FRd > 0) {
            EXPECT_NEAR(r.FRd, s.FRd, 1e-9 * s.FRd) << s.naziv;
        }
        EXPECT_NEAR(r.FRd, 355 * r.ChiF * r.ly * p.tw / s.gamaM1 / 1000, 1e-9) << s.naziv;
    }
}

// 6.5(1) sets m2 by lambda_F, which depends on m2 through ly: where both
// branches are self-consistent (lambda_F > 0,5 with m2, lambda_F <= 0,5
// without) the smaller resistance governs. Worked by hand (E = 210000,
// gamma_M1 = 1):
// IPE 300 (h 300, b 150, tw 7,1, tf 10,7; hw 278,6; m1 = 150 / 7,1,
// m2 = 0,02 (278,6 / 10,7)^2), S355, type (a), ss = 0: Fcr = 0,9 * 6 * E *
// 7,1^3 / 278,6 = 1456,82 kN; with m2 ly = 21,4 (1 + sqrt(m1 + m2)) =
// 147,43 mm, lambda_F = 0,5051 > 0,5, FRd = 355 * (0,5 / 0,5051) * 147,43 *
// 7,1 = 367,9 kN; with m2 = 0 ly = 21,4 (1 + sqrt(m1)) = 119,76 mm,
// lambda_F = 0,4552 <= 0,5, FRd = 355 * 119,76 * 7,1 = 301,9 kN.
// IPE 240 (h 240, b 120, tw 6,2, tf 9,8; hw 220,4), S235, type (b), ss = 0:
// with m2 lambda_F = 0,5066, FRd = 181,2 kN; with m2 = 0 ly = 19,6 (1 +
// sqrt(120 / 6,2)) = 105,83 mm, lambda_F = 0,4643, FRd = 154,2 kN; type (a)
// there has lambda_F = 0,387 with m2, so m2 = 0 alone: 154,2 kN.
// Type (c) near an unstiffened end, IPE 300, S235: c = 0, ss = 0: kF = 2,
// le = 0, ly = (6.11) = 10,7 sqrt(m1 / 2) = 34,78 mm (m2 = 0: with m2
// lambda_F = 0,425 <= 0,5), lambda_F = 0,346, FRd = 235 * 34,78 * 7,1 = 58,0
// kN; c = 30: kF = 2 + 6 * 30 / 278,6, le = ss + c = 30 (kF E tw^2 / (2 fy
// hw) = 213,9), ly = (6.11) = 30 + 10,7 sqrt(m1 / 2 + (30 / 10,7)^2) =
// 75,93 mm, lambda_F = 0,444, FRd = 126,7 kN.
TEST(OtpornostHrpta, ObjeGraneM2ITipCUzKraj) {
    const double m1 = 150 / 7.1, m2 = 0.02 * std::pow(278.6 / 10.7, 2);
    const double ly0 = 21.4 * (1 + std::sqrt(m1));
    const double lyM2 = 21.4 * (1 + std::sqrt(m1 + m2));
    const double Fcr = 0.9 * 6 * 210000 * std::pow(7.1, 3) / 278.6;
    const double lamM2 = std::sqrt(lyM2 * 7.1 * 355 / Fcr);
    const double ly240 = 19.6 * (1 + std::sqrt(120 / 6.2));
    const double le30 = 30, ly30 = le30 + 10.7 * std::sqrt(m1 / 2 + std::pow(le30 / 10.7, 2));
    struct {
        const char* naziv;
        int indeks;
        double fy;
        ETipUnosaSile tip;
        double ss, c;
        double FRd, zaokruzeno; // hand value, the rounded value
        bool objeGrane;
        double FRdDruge; // the other branch, where both hold
        int jednadzba;
    } const slucajevi[] = {
        {"IPE 300 (a)", 10, 355, UnosTipA, 0, 0, 355 * ly0 * 7.1 / 1000, 301.9, true,
         355 * (0.5 / lamM2) * lyM2 * 7.1 / 1000, 10},
        {"IPE 240 (b)", 8, 235, UnosTipB, 0, 0, 235 * ly240 * 6.2 / 1000, 154.2, true, 181.2, 10},
        {"IPE 240 (a)", 8, 235, UnosTipA, 0, 0, 235 * ly240 * 6.2 / 1000, 154.2, false, 0, 10},
        {"IPE 300 (c), c = 0", 10, 235, UnosTipC, 0, 0,
         235 * 10.7 * std::sqrt(m1 / 2) * 7.1 / 1000, 58.0, false, 0, 11},
        {"IPE 300 (c), c = 30", 10, 235, UnosTipC, 0, 30, 235 * ly30 * 7.1 / 1000, 126.7, false, 0,
         11},
    };
    for (const auto& s : slucajevi) {
        const TProfil p = Profil(0, s.indeks);
        const TOtpornostHrpta r = OtpornostHrpta(p, s.fy, 1.0, s.tip, s.ss, s.c);
        EXPECT_NEAR(r.FRd, s.FRd, 1e-9 * s.FRd) << s.naziv;
        EXPECT_NEAR(r.FRd, s.zaokruzeno, 0.05) << s.naziv;
        EXPECT_EQ(r.m2, 0.0) << s.naziv;
        EXPECT_EQ(r.JednadzbaLy, s.jednadzba) << s.naziv;
        EXPECT_EQ(r.ObjeGrane, s.objeGrane) << s.naziv;
        if (s.objeGrane) {
            EXPECT_NEAR(r.Druga.FRd, s.FRdDruge, 0.05) << s.naziv;
            EXPECT_GT(r.Druga.LambdaF, 0.5) << s.naziv;
            EXPECT_NEAR(r.Druga.m2, 0.02 * std::pow((p.h - 2 * p.tf) / p.tf, 2), 1e-12) << s.naziv;
        }
    }
    // Type (c): the three lengths of 6.5(3) at c = 30, m2 = 0.
    const TOtpornostHrpta c30 = OtpornostHrpta(Profil(0, 10), 235, 1.0, UnosTipC, 0, 30);
    EXPECT_NEAR(c30.LyJednadzbi[0], ly0, 1e-9);
    EXPECT_NEAR(c30.LyJednadzbi[1], ly30, 1e-9);
    EXPECT_NEAR(c30.LyJednadzbi[2], 30 + 10.7 * std::sqrt(m1), 1e-9);
}

} // namespace
