// The eigenvalue analysis of lateral-torsional buckling of one segment, alone:
// against the closed forms for a doubly symmetric I section with fork supports
// (uniform moment; uniform load with C1 = 1.127, C2 = 0.454 of the three-factor
// expression for k = kw = 1) and against the symmetries of the problem.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Izvijanje.h"
#include "Profili.h"

namespace {

constexpr double E = 210000.0; // N/mm^2
constexpr double G = 81000.0;  // N/mm^2
constexpr double pi = std::numbers::pi;

TProfil Profil(int serija, int indeks) {
    TProfil p;
    UcitajProfil(serija, indeks, p);
    return p;
}

// Three-factor expression (load at zg above the shear centre, k = kw = 1), kNm;
// C1 = 1, C2 = 0 is the uniform moment.
double McrTriFaktora(const TProfil& p, double Lm, double C1, double C2, double zg) {
    const double L = Lm * 1000;
    const double Pz = pi * pi * E * p.Iz / (L * L);
    const double korijen =
        std::sqrt(p.Iw / p.Iz + L * L * G * p.It / (pi * pi * E * p.Iz) + (C2 * zg) * (C2 * zg));
    return C1 * Pz * (korijen - C2 * zg) / 1e6;
}

// Simply supported segment under a uniform load p (kN/m): M = p x (L - x) / 2,
// the whole load acting at zg.
double McrJednolikoOpterecenje(const TProfil& p, double L, double q, double zg,
                               int ne = ElemenataIzvijanja) {
    const TDijagramSegmenta d{0, 0, q};
    const double alfa = KriticniFaktor(p, L, d, q, zg, ne);
    return alfa * std::fabs(q) * L * L / 8;
}

struct TSlucajProfila {
    int serija, indeks;
    double L;
};

class UjednacenMoment : public ::testing::TestWithParam<TSlucajProfila> {};

TEST_P(UjednacenMoment, JednakZatvorenomObliku) {
    const auto [serija, indeks, L] = GetParam();
    const TProfil p = Profil(serija, indeks);
    const double M = 50.0;
    const double alfa = KriticniFaktor(p, L, TDijagramSegmenta{M, M, 0}, 0, 0);
    EXPECT_NEAR(alfa * M / McrTriFaktora(p, L, 1, 0, 0), 1.0, 1e-3);
    // Hogging: the other flange in compression, the same critical moment.
    const double alfaNeg = KriticniFaktor(p, L, TDijagramSegmenta{-M, -M, 0}, 0, 0);
    EXPECT_NEAR(alfaNeg / alfa, 1.0, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Profili, UjednacenMoment,
                         ::testing::Values(TSlucajProfila{0, 10, 6.0},  // IPE 300
                                           TSlucajProfila{0, 17, 9.0},  // IPE 600
                                           TSlucajProfila{1, 0, 2.0},   // HEA 100
                                           TSlucajProfila{2, 18, 12.0}, // HEB 1000
                                           TSlucajProfila{0, 0, 1.0})); // IPE 80

TEST(Izvijanje, JednolikoOpterecenjeUSredistuPosmika) {
    // C1 = 1.13 for a parabolic diagram (EN 1993-1-1 background, k = 1).
    const TProfil p = Profil(0, 10);
    const double omjer = McrJednolikoOpterecenje(p, 6.0, 10.0, 0) / McrTriFaktora(p, 6.0, 1, 0, 0);
    EXPECT_NEAR(omjer, 1.13, 0.0113);
}

TEST(Izvijanje, GornjiPojasPremaTriFaktora) {
    const TProfil p = Profil(0, 10); // IPE 300, h = 300 mm
    const double gore = McrJednolikoOpterecenje(p, 6.0, 10.0, p.h / 2);
    const double ocekivano = McrTriFaktora(p, 6.0, 1.127, 0.454, p.h / 2);
    EXPECT_NEAR(ocekivano, 78.4, 0.1);
    EXPECT_NEAR(gore / ocekivano, 1.0, 0.005);
    // The magnitude of the load does not matter, only the shape and height.
    EXPECT_NEAR(McrJednolikoOpterecenje(p, 6.0, 37.0, p.h / 2) / gore, 1.0, 1e-7);
}

TEST(Izvijanje, VisinaOpterecenja) {
    const TProfil p = Profil(0, 10);
    const double sredina = McrJednolikoOpterecenje(p, 6.0, 10.0, 0);
    const double gore = McrJednolikoOpterecenje(p, 6.0, 10.0, p.h / 2);
    const double dolje = McrJednolikoOpterecenje(p, 6.0, 10.0, -p.h / 2);
    EXPECT_LT(gore, sredina);
    EXPECT_GT(dolje, sredina);
    EXPECT_NEAR(dolje / McrTriFaktora(p, 6.0, 1.127, 0.454, -p.h / 2), 1.0, 0.01);
    // Uplift on the top flange is gravity on the bottom flange turned over.
    const double odizanjeGore = McrJednolikoOpterecenje(p, 6.0, -10.0, p.h / 2);
    EXPECT_NEAR(odizanjeGore / dolje, 1.0, 1e-7);
    // Gravity on the bottom flange is uplift on the top flange.
    const double odizanjeDolje = McrJednolikoOpterecenje(p, 6.0, -10.0, -p.h / 2);
    EXPECT_NEAR(odizanjeDolje / gore, 1.0, 1e-7);
}

TEST(Izvijanje, ObrnutDijagramDajeIstiMcr) {
    const TProfil p = Profil(1, 8); // HEA 300
    const TDijagramSegmenta d{-40, 25, 12};
    const TDijagramSegmenta obrnut{40, -25, -12};
    const double a = KriticniFaktor(p, 5.0, d, 0, 0);
    EXPECT_GT(a, 0);
    EXPECT_NEAR(KriticniFaktor(p, 5.0, obrnut, 0, 0) / a, 1.0, 1e-7);
    // The mirror image along the segment, too.
    EXPECT_NEAR(KriticniFaktor(p, 5.0, TDijagramSegmenta{25, -40, 12}, 0, 0) / a, 1.0, 1e-7);
}

TEST(Izvijanje, LinearniDijagram) {
    // End moments M and psi M: C1 of k = 1 lies between 1.77 and 1.88 for
    // psi = 0 (the tabulated values depend a little on the torsion parameter)
    // and near 2.7 for psi = -1 (double curvature).
    const TProfil p = Profil(0, 10);
    const double Mu = McrTriFaktora(p, 6.0, 1, 0, 0);
    const double trokut = KriticniFaktor(p, 6.0, TDijagramSegmenta{100, 0, 0}, 0, 0) * 100 / Mu;
    EXPECT_GT(trokut, 1.77);
    EXPECT_LT(trokut, 1.88);
    const double dvostruka =
        KriticniFaktor(p, 6.0, TDijagramSegmenta{100, -100, 0}, 0, 0) * 100 / Mu;
    EXPECT_NEAR(dvostruka, 2.7, 0.1);
}

// The fast iteration against the whole dense spectrum, over diagrams of every
// kind: sagging, hogging, double curvature, loads of both signs at the three
// heights, short and long segments.
TEST(Izvijanje, LanczosJednakGustomRjesenju) {
    struct TSlucaj {
        int serija, indeks;
        double L, MA, MB, q, pVisina, zgUdio;
    };
    const TSlucaj slucajevi[] = {
        {0, 10, 6.0, 0, 0, 10, 10, 0.5},     {0, 10, 6.0, 0, 0, 10, 10, -0.5},
        {0, 10, 6.0, -80, -20, 12, 10, 0.5}, {0, 10, 1.0, -80, -75, 12, 10, 0.5},
        {1, 8, 4.0, 30, -60, -5, -5, 0.5},   {2, 18, 12.0, -200, 150, 20, 18, -0.5},
        {0, 0, 0.5, 1, 1, 0, 0, 0},          {0, 17, 9.0, 10, 12, -40, -40, 0.5},
        {1, 0, 3.0, -5, -5, 2, 2, 0.5},      {2, 5, 7.5, 0, -90, 25, 20, 0.5},
        {0, 10, 6.0, 5, 5, 0, -200, 0.5},    {0, 10, 6.0, 0, 0, 0, 5, 0.5},
    };
    for (const auto& s : slucajevi) {
        const TProfil p = Profil(s.serija, s.indeks);
        const TDijagramSegmenta d{s.MA, s.MB, s.q};
        const double zg = s.zgUdio * p.h;
        const double brzo = KriticniFaktor(p, s.L, d, s.pVisina, zg);
        const double gusto = KriticniFaktorGusto(p, s.L, d, s.pVisina, zg);
        ASSERT_GT(gusto, 0) << p.Naziv << " L = " << s.L;
        EXPECT_NEAR(brzo / gusto, 1.0, 1e-7) << p.Naziv << " L = " << s.L;
        // The proof by factorisation on both sides of the factor.
        const TSegmentIzvijanja segment(p, s.L);
        EXPECT_TRUE(segment.BezKriticnogDo(d, s.pVisina, zg, gusto * (1 - 1e-6)))
            << p.Naziv << " L = " << s.L;
        EXPECT_FALSE(segment.BezKriticnogDo(d, s.pVisina, zg, gusto * (1 + 1e-6)))
            << p.Naziv << " L = " << s.L;
    }
}

TEST(Izvijanje, KonvergencijaPoBrojuElemenata) {
    const TProfil p = Profil(0, 10);
    const double m8 = McrJednolikoOpterecenje(p, 6.0, 10.0, p.h / 2, 8);
    const double m16 = McrJednolikoOpterecenje(p, 6.0, 10.0, p.h / 2, 16);
    const double m32 = McrJednolikoOpterecenje(p, 6.0, 10.0, p.h / 2, 32);
    EXPECT_LT(std::fabs(m16 / m8 - 1), 1e-3);
    EXPECT_LT(std::fabs(m32 / m16 - 1), 1e-3);
    // Galerkin from above: more elements never raise the critical moment.
    EXPECT_LE(m16, m8 * (1 + 1e-12));
}

// The mesh of the program against 64 elements over diagrams that converge
// slowly: the critical factor may only lie above the fine value (the model
// converges from above) and by at most 0.1 %. The second row is a diagram for
// which 8 elements overestimate the factor by about 1 %.
TEST(Izvijanje, MrezaBlizuFineMreze) {
    struct TSlucaj {
        int serija, indeks;
        double L, MA, MB, q, pVisina, zgUdio;
        const char* opis;
    };
    const TSlucaj slucajevi[] = {
        {0, 10, 6.0, 50, 50, 0, 0, 0, "jednoliki moment"},
        {2, 0, 0.3, -0.09, -0.09, 10, 10, -0.5, "pretpoležajni momenti, donji pojas"},
        {0, 0, 0.3, -0.09, -0.09, 10, 10, -0.5, "pretpoležajni momenti, donji pojas, IPE 80"},
        {2, 0, 1.0, -1.0, -0.6, 10, 10, -0.5, "nejednaki pretpoležajni momenti"},
        {0, 0, 0.82, 2.4, 2.8, -28.3, -27.1, 0.5, "odizanje na gornjem pojasu"},
        {0, 10, 6.0, -40, -40, 10, 10, 0.5, "dvije nul-točke, gornji pojas"},
        {0, 10, 6.0, 50, -50, 0, 0, 0, "linearni, nul-točka u sredini"},
        {1, 8, 4.0, 30, -60, -5, -5, 0.5, "nul-točka, odizanje"},
        {0, 10, 6.0, 0, 0, 10, 10, 0.5, "jednoliko opterećenje, gornji pojas"},
        {2, 18, 12.0, -200, 150, 20, 18, -0.5, "dugi segment, nul-točka"},
    };
    for (const auto& s : slucajevi) {
        const TProfil p = Profil(s.serija, s.indeks);
        const TDijagramSegmenta d{s.MA, s.MB, s.q};
        const double zg = s.zgUdio * p.h;
        const double alfa = KriticniFaktor(p, s.L, d, s.pVisina, zg);
        const double fino = KriticniFaktor(p, s.L, d, s.pVisina, zg, MaxElemenataIzvijanja);
        ASSERT_GT(fino, 0) << s.opis;
        EXPECT_GE(alfa / fino - 1, -1e-9) << s.opis;
        EXPECT_LT(alfa / fino - 1, 1e-3) << s.opis;
    }
}

TEST(Izvijanje, BezTlakaNemaKriticnogFaktora) {
    const TProfil p = Profil(0, 10);
    // No moment and no load: nothing can buckle.
    EXPECT_EQ(KriticniFaktor(p, 6.0, TDijagramSegmenta{0, 0, 0}, 0, 0), 0.0);
    // No moment, an uplift load on the top flange only stabilises.
    EXPECT_EQ(KriticniFaktor(p, 6.0, TDijagramSegmenta{0, 0, 0}, -5.0, p.h / 2), 0.0);
    // No moment, but a gravity load on the top flange: its height alone can
    // twist the segment at a (very large) factor.
    EXPECT_GT(KriticniFaktor(p, 6.0, TDijagramSegmenta{0, 0, 0}, 5.0, p.h / 2), 0.0);
}

TEST(Izvijanje, StabiliziraniSegmentSMalimMomentom) {
    // A strong stabilising load and a small moment: the smallest positive
    // factor is found, not the one of smallest magnitude.
    const TProfil p = Profil(0, 10);
    const double alfa = KriticniFaktor(p, 6.0, TDijagramSegmenta{5, 5, 0}, -200.0, p.h / 2);
    const double bez = KriticniFaktor(p, 6.0, TDijagramSegmenta{5, 5, 0}, 0, 0);
    EXPECT_GT(alfa, bez);
}

TEST(Izvijanje, DijagramSegmenta) {
    const TDijagramSegmenta d{-10, 20, 8};
    EXPECT_DOUBLE_EQ(MomentSegmenta(d, 3.0, 0), -10);
    EXPECT_DOUBLE_EQ(MomentSegmenta(d, 3.0, 3.0), 20);
    // Vertex at x = 1.5 + 30/24 = 2.75: M = -10 + 27.5 + 8*2.75*0.25/2 = 20.25.
    EXPECT_NEAR(NajveciMomentSegmenta(d, 3.0), 20.25, 1e-12);
    EXPECT_DOUBLE_EQ(NajveciMomentSegmenta(TDijagramSegmenta{-10, 20, 0}, 3.0), 20);
}

TEST(Izvijanje, NeispravanSegment) {
    const TProfil p = Profil(0, 10);
    EXPECT_THROW(KriticniFaktor(p, 0.0, TDijagramSegmenta{1, 1, 0}, 0, 0), std::exception);
}

} // namespace
