// Point loads and partial line loads in the beam model, against closed forms of
// continuous and fixed-ended beams: support moments and reactions, the moment
// under a load, the maximum of a triangular load, equilibrium of every case.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "Dokazi.h"
#include "Mkr.h"
#include "Opterecenja.h"
#include "Slucajevi.h"
#include "Proracun.h"
#include "UlazZaTest.h"

namespace {

constexpr double Tol = 1e-9;

// Unloaded spans of IPE 300, no self-weight: only the loads a test adds.
TUlaz Prazna(int brojPolja, double L) {
    TUlaz u = UlazZaTest(brojPolja, TPolje{L, 0, 0, 0, 0});
    u.VlastitaTezina = false;
    return u;
}

struct TModel {
    TMreza m;
    TTablice t;
};

TModel Izracunaj(const TUlaz& u) {
    TRezultati r;
    UcitajPresjek(u, r);
    TModel x;
    IzracunajTablice(u, KrutostNaSavijanje(r.Profil.Iy), r.Profil.g0, x.m, x.t);
    return x;
}

// Moment of case c at the node at x (m from the beam's left end).
double MomentUCvoru(const TModel& x, int c, double pozicija) {
    for (std::int32_t k = 0; k < x.m.BrojElemenata; ++k)
        if (std::fabs(x.m.XCvor[static_cast<std::size_t>(k)] - pozicija) < 1e-9)
            return x.t.M[static_cast<std::size_t>(c)][static_cast<std::size_t>(2 * k)];
    if (std::fabs(x.m.XCvor.back() - pozicija) < 1e-9)
        return x.t.M[static_cast<std::size_t>(c)].back();
    ADD_FAILURE() << "nema čvora u x = " << pozicija;
    return 0;
}

TEST(Opterecenja, DvaPoljaSilomUSredinama) {
    const double L = 6, P = 10;
    TUlaz u = Prazna(2, L);
    u.Sile = {{1, L / 2, DjelovanjeG, P, false}, {2, L / 2, DjelovanjeG, P, false}};
    const TModel x = Izracunaj(u);
    const double ML = P * L;
    EXPECT_NEAR(MomentUCvoru(x, 0, L), -3 * ML / 16, Tol * ML);
    // Under each load PL/4 + M_B/2 = 5PL/32.
    EXPECT_NEAR(MomentUCvoru(x, 0, L / 2), 5 * ML / 32, Tol * ML);
    EXPECT_NEAR(MomentUCvoru(x, 0, 1.5 * L), 5 * ML / 32, Tol * ML);
    EXPECT_NEAR(x.t.R[0][1], 11 * P / 8, Tol * P);
    EXPECT_NEAR(x.t.R[0][0], 5 * P / 16, Tol * P);
    // The shear jumps by P under the load: the stations on both sides of the
    // node.
    for (std::int32_t k = 1; k < x.m.BrojElemenata; ++k)
        if (std::fabs(x.m.XCvor[static_cast<std::size_t>(k)] - L / 2) < 1e-9) {
            EXPECT_NEAR(x.t.V[0][static_cast<std::size_t>(2 * k - 1)] -
                            x.t.V[0][static_cast<std::size_t>(2 * k)],
                        P, Tol * P);
        }
}

TEST(Opterecenja, SilaNaJednomPolju) {
    // Imposed load on span 1 only: its own load case.
    const double L = 5, P = 8;
    TUlaz u = Prazna(2, L);
    u.Sile = {{1, L / 2, DjelovanjeQ, P, false}};
    const TModel x = Izracunaj(u);
    const int c = TSlucajevi(2).Djelovanja(DjelovanjeQ, 1);
    EXPECT_EQ(c, 1);
    EXPECT_NEAR(MomentUCvoru(x, c, L), -3 * P * L / 32, Tol * P * L);
    // Under the load PL/4 + M_B/2 = 13PL/64.
    EXPECT_NEAR(MomentUCvoru(x, c, L / 2), 13 * P * L / 64, Tol * P * L);
    // Nothing in the permanent case nor in span 2's case.
    for (const double m : x.t.M[0])
        EXPECT_EQ(m, 0);
    for (const double m : x.t.M[static_cast<std::size_t>(TSlucajevi(2).Djelovanja(DjelovanjeQ, 2))])
        EXPECT_EQ(m, 0);
}

TEST(Opterecenja, UpetaGredaMomentiUpetosti) {
    const double L = 5, P = 12;
    for (const double a : {1.5, 2.5, 4.2}) {
        const double b = L - a;
        TUlaz u = Prazna(1, L);
        u.LijeviUpet = u.DesniUpet = true;
        u.Sile = {{1, a, DjelovanjeS, P, false}};
        const TModel x = Izracunaj(u);
        const int c = TSlucajevi(1).Djelovanja(DjelovanjeS, 1);
        EXPECT_NEAR(x.t.M[static_cast<std::size_t>(c)].front(), -P * a * b * b / (L * L),
                    Tol * P * L)
            << "a = " << a;
        EXPECT_NEAR(x.t.M[static_cast<std::size_t>(c)].back(), -P * a * a * b / (L * L),
                    Tol * P * L)
            << "a = " << a;
    }
}

TEST(Opterecenja, TrokutnoOpterecenje) {
    // Simply supported, rising from 0 at the left to w at the right; a zero
    // point load puts a node where the maximum lies, L / sqrt(3).
    const double L = 7, w = 9;
    TUlaz u = Prazna(1, L);
    u.DjelomicnaOpterecenja = {{1, 0, L, DjelovanjeG, 0, w}};
    u.Sile = {{1, L / std::sqrt(3.0), DjelovanjeG, 0, false}};
    const TModel x = Izracunaj(u);
    EXPECT_NEAR(MomentUCvoru(x, 0, L / std::sqrt(3.0)), w * L * L / (9 * std::sqrt(3.0)),
                Tol * w * L * L);
    EXPECT_NEAR(x.t.R[0][0], w * L / 6, Tol * w * L);
    EXPECT_NEAR(x.t.R[0][1], w * L / 3, Tol * w * L);
}

// The reactions of every case carry its loads, on a beam with everything.
TEST(Opterecenja, RavnotezaSvakogSlucaja) {
    TUlaz u = Prazna(3, 5);
    u.Polja[2].L = 7.5;
    u.Polja[1].q = 3;
    u.Polja[3].g = 2;
    u.LijeviUpet = true;
    u.Sile = {{1, 1.3, DjelovanjeG, 15, true},
              {2, 7.5, DjelovanjeQ, 4, false},
              {2, 2.0, DjelovanjeW, -6, false},
              {3, 0, DjelovanjeS, 9, false},
              {2, 2.0, DjelovanjeG, 3, false}};
    u.DjelomicnaOpterecenja = {{2, 1.0, 4.5, DjelovanjeQ, 2, 8},
                               {3, 0.5, 2.5, DjelovanjeG, 5, 5},
                               {1, 2.0, 5.0, DjelovanjeW, -1, -3}};
    const TModel x = Izracunaj(u);
    const int n = 3;
    std::vector<double> opterecenje(1 + 3 * n, 0.0);
    for (int j = 1; j <= n; ++j) {
        opterecenje[0] += u.Polja[j].g * u.Polja[j].L;
        opterecenje[static_cast<std::size_t>(1 + j - 1)] += u.Polja[j].q * u.Polja[j].L;
    }
    for (const TSila& s : u.Sile)
        opterecenje[static_cast<std::size_t>(TSlucajevi(n).Djelovanja(s.Djelovanje, s.Polje))] += s.P;
    for (const TDjelomicnoOpterecenje& d : u.DjelomicnaOpterecenja)
        opterecenje[static_cast<std::size_t>(TSlucajevi(n).Djelovanja(d.Djelovanje, d.Polje))] +=
            (d.pa + d.pb) / 2 * (d.b - d.a);
    for (std::size_t c = 0; c < opterecenje.size(); ++c) {
        const double R = std::accumulate(x.t.R[c].begin(), x.t.R[c].end(), 0.0);
        EXPECT_NEAR(R, opterecenje[c], 1e-9 * (1 + std::fabs(opterecenje[c]))) << "slučaj " << c;
    }
}

TEST(Opterecenja, SilaNaLezajuNeSavijaPolje) {
    const double L = 6, P = 20;
    TUlaz u = Prazna(2, L);
    u.Sile = {{1, 0, DjelovanjeG, P, false}, {1, L, DjelovanjeG, P, false}};
    const TModel x = Izracunaj(u);
    for (const double m : x.t.M[0])
        EXPECT_EQ(m, 0);
    EXPECT_EQ(x.t.R[0][0], P);
    EXPECT_EQ(x.t.R[0][1], P);
    EXPECT_EQ(x.t.R[0][2], 0);
}

// A partial load over a whole span is that span's uniform load.
TEST(Opterecenja, DjelomicnoPrekoCijelogPolja) {
    TUlaz jednoliko = Prazna(2, 6);
    jednoliko.Polja[2].L = 4.5;
    jednoliko.LijeviUpet = true;
    jednoliko.Polja[1].q = 5;
    TUlaz djelomicno = jednoliko;
    djelomicno.Polja[1].q = 0;
    djelomicno.DjelomicnaOpterecenja = {{1, 0, 6, DjelovanjeQ, 5, 5}};
    const TModel a = Izracunaj(jednoliko), b = Izracunaj(djelomicno);
    ASSERT_EQ(a.m.BrojElemenata, b.m.BrojElemenata);
    double najveci = 0;
    for (const double m : a.t.M[1])
        najveci = std::max(najveci, std::fabs(m));
    for (std::size_t c = 0; c < a.t.M.size(); ++c)
        for (std::size_t t = 0; t < a.t.M[c].size(); ++t) {
            EXPECT_NEAR(a.t.M[c][t], b.t.M[c][t], 1e-12 * najveci);
            EXPECT_NEAR(a.t.V[c][t], b.t.V[c][t], 1e-12 * najveci);
        }
}

} // namespace
