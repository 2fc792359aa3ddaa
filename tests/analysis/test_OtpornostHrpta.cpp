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

} // namespace
