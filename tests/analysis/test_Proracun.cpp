// Proracunaj and its design stages: EN 1990 combinations and envelopes,
// EN 1993-1-1 classification, resistance, M-V interaction, lateral-torsional
// buckling, deflections, the verdict, invalid input and arithmetic faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#ifdef _WIN32
#include <float.h>
#endif

#include "Dokazi.h"
#include "Greska.h"
#include "Mkr.h"
#include "PravilaIzvijanja.h"
#include "Proracun.h"
#include "Ulaz.h"
#include "UlazZaTest.h"

namespace {

constexpr int IPE = 0, HEA = 1;
constexpr int S235 = 0, S275 = 1, S355 = 2;

// Pinned ends, no self-weight, IPE 300 in S355, common partial and psi0 factors.
TUlaz OsnovniUlaz(int n, double L) {
    TUlaz u = UlazZaTest(n, TPolje{L, 0, 0, 0, 0});
    u.VlastitaTezina = false;
    u.ProvjeriBTI = false;
    return u;
}

TRezultati Izracunaj(const TUlaz& u) {
    TRezultati r;
    Proracunaj(u, r);
    return r;
}

constexpr double Tol = 1e-9;

// --- Combination rules ----------------------------------------------------------

// psi0 = (0.7, 0.5, 0.6) for imposed, snow, wind; maxKrov on a roof of
// category H, where the imposed load combines with neither snow nor wind.
struct TKombinacija {
    TTrojka P;
    double max, maxKrov;
};
const TKombinacija Kombinacije[] = {
    // imposed load leads; on the roof alone (snow leading: 4 + 0.6 * 2 = 5.2)
    {{10, 4, 2}, 10 + 0.5 * 4 + 0.6 * 2, 10},
    {{2, 10, 0}, 10 + 0.7 * 2, 10}, // snow leads
    {{0, 0, 5}, 5, 5},              // wind alone
    {{0, 0, 0}, 0, 0},              // nothing unfavourable
    // snow leads; on the roof snow with wind 0.6 * 4 = 7.4 beats imposed 6 alone
    {{6, 5, 4}, 5 + 0.7 * 6 + 0.6 * 4, 5 + 0.6 * 4},
};
class Kombinacija : public ::testing::TestWithParam<TKombinacija> {};

TEST_P(Kombinacija, VodeceDjelovanjeDajeEkstrem) {
    TUlaz u;
    u.Psi0Q = 0.7;
    u.Psi0S = 0.5;
    u.Psi0W = 0.6;
    const TKombinacija& k = GetParam();
    const TTrojka N{-k.P[0], -k.P[1], -k.P[2]};
    for (const bool krov : {false, true}) {
        u.KrovKategorijeH = krov;
        const TPsi psi = FaktoriPsi(u);
        const double ocekivano = krov ? k.maxKrov : k.max;
        EXPECT_NEAR(KombinacijaMax(k.P, psi), ocekivano, Tol) << krov;
        EXPECT_NEAR(KombinacijaMin(N, psi), -ocekivano, Tol) << krov;
    }
}
INSTANTIATE_TEST_SUITE_P(Tablica, Kombinacija, ::testing::ValuesIn(Kombinacije));

TEST(Kombinacija, DoprinosiSeDijelePoPredznaku) {
    // Two spans: rows 1-2 imposed, 3-4 snow, 5-6 wind; row 0 permanent is not read.
    const TMat t{{100}, {3}, {-1}, {0}, {2}, {-4}, {-0.5}};
    const TDoprinosi d = ZbrojiDoprinose(t, 0, 2);
    EXPECT_EQ(d.P, (TTrojka{3, 2, 0}));
    EXPECT_EQ(d.N, (TTrojka{-1, 0, -4.5}));
}

// --- Envelopes on small hand-checked beams ------------------------------------------

// Two equal spans with imposed load only: a chessboard pattern chosen per station.
TEST(Anvelope, RasporedPromjenjivogOpterecenja) {
    TUlaz u = OsnovniUlaz(2, 6.0);
    u.Polja[1].q = u.Polja[2].q = 10;
    const TRezultati r = Izracunaj(u);
    const double qL2 = 10 * 36.0, qL = 60;
    // Mid-span of span 1: its own load gives 3/32 qL^2, the other span -1/32 qL^2.
    EXPECT_NEAR(r.MEdMax[19], 1.5 * 3 / 32 * qL2, Tol);
    EXPECT_NEAR(r.MEdMin[19], -1.5 / 32 * qL2, Tol);
    // Inner support: both spans hog, so the minimum loads both and the maximum none.
    EXPECT_NEAR(r.MEdMin[39], -1.5 * qL2 / 8, Tol);
    EXPECT_NEAR(r.MEdMin[40], -1.5 * qL2 / 8, Tol);
    EXPECT_EQ(r.MEdMax[39], 0.0);
    // Reactions: loading span 2 lifts support A by qL/16.
    EXPECT_NEAR(r.QkMax[0], 7.0 / 16 * qL, Tol);
    EXPECT_NEAR(r.QkMin[0], -qL / 16, Tol);
    EXPECT_NEAR(r.REdMin[0], -1.5 * qL / 16, Tol);
    EXPECT_NEAR(r.QkMax[1], 1.25 * qL, Tol);
    EXPECT_EQ(r.QkMin[1], 0.0);
    EXPECT_EQ(r.Gk[1], 0.0);
}

// The permanent action is never patterned; over an inner support its hogging
// moment takes gamma_G,inf for the maximum and gamma_G,sup for the minimum.
TEST(Anvelope, StalnoDjelovanjeNadLezajem) {
    TUlaz u = OsnovniUlaz(2, 6.0);
    u.Polja[1].g = u.Polja[2].g = 10;
    const TRezultati r = Izracunaj(u);
    EXPECT_NEAR(r.MEdMax[40], 1.0 * -45, Tol);
    EXPECT_NEAR(r.MEdMin[40], 1.35 * -45, Tol);
    EXPECT_NEAR(r.MEdMax[19], 1.35 * r.MEdMin[19], Tol);
    EXPECT_NEAR(r.Gk[1], 1.25 * 60, Tol);
    EXPECT_NEAR(r.REdMax[1], 1.35 * 75, Tol);
    for (int m = 0; m < r.BrojCvorova; ++m) {
        ASSERT_EQ(r.Progib2Max[m], 0.0);
        ASSERT_EQ(r.Progib2Min[m], 0.0);
        ASSERT_EQ(r.ProgibMax[m], r.ProgibMin[m]);
    }
    for (const TVek* v : {&r.QkMax, &r.QkMin, &r.SkMax, &r.SkMin, &r.WkMax, &r.WkMin})
        for (double x : *v)
            EXPECT_EQ(x, 0.0);
}

// One span with all four loads downward: at mid-span snow leads.
TEST(Anvelope, JednoPoljeSvaOpterecenja) {
    TUlaz u = OsnovniUlaz(1, 6.0);
    u.Polja[1] = {6.0, 4, 2, 3, 1};
    const TRezultati r = Izracunaj(u);
    const double L28 = 36.0 / 8;
    const double vodeci =
        std::max({2 + 0.5 * 3 + 0.6 * 1, 3 + 0.7 * 2 + 0.6 * 1, 1 + 0.7 * 2 + 0.5 * 3});
    EXPECT_NEAR(r.MEdMax[20], 1.35 * 4 * L28 + 1.5 * L28 * vodeci, Tol);
    EXPECT_NEAR(r.MEdMin[20], 1.0 * 4 * L28, Tol);
    EXPECT_NEAR(r.REdMax[0], 1.35 * 12 + 1.5 * 3 * (3 + 0.7 * 2 + 0.6 * 1), Tol);
}

// Wind suction on a light span: the minimum takes gamma_G,inf and wind
// leading; the span deflects upward and the upward deflection governs.
TEST(Anvelope, OdizanjeVjetrom) {
    TUlaz u = OsnovniUlaz(1, 6.0);
    u.Polja[1] = {6.0, 1, 0, 0, -6};
    const TRezultati r = Izracunaj(u);
    EXPECT_NEAR(r.MEdMin[19], 1.0 * 4.5 + 1.5 * -27, Tol);
    EXPECT_NEAR(r.MEdMax[19], 1.35 * 4.5, Tol);
    EXPECT_NEAR(r.REdMin[0], 3 - 1.5 * 18, Tol);
    EXPECT_NEAR(r.WkMin[0], -18, Tol);
    const TRezPolje& p = r.Polja[1];
    EXPECT_LT(r.ProgibMin[10], 0);
    EXPECT_NEAR(p.Wup, 5 * p.Wmax, 1e-9 * p.Wmax); // (6 - 1) against 1 kN/m
    EXPECT_DOUBLE_EQ(p.WLim, 24.0);
    EXPECT_DOUBLE_EQ(p.W2Lim, 20.0);
    EXPECT_DOUBLE_EQ(p.EtaW, p.Wup / 24.0);
    EXPECT_DOUBLE_EQ(p.W2, 6 * p.Wmax);
}

// A mirrored beam gives mirrored envelopes (station layout, node and support order).
TEST(Anvelope, ZrcalnaGredaDajeZrcalneAnvelope) {
    TUlaz u = OsnovniUlaz(3, 0);
    u.Polja[1] = {4.0, 3.0, 2.0, 1.5, -1.0};
    u.Polja[2] = {7.5, 5.0, 4.0, 0.0, 2.0};
    u.Polja[3] = {5.2, 1.0, 3.0, 2.5, -0.7};
    u.LijeviUpet = true;
    u.VlastitaTezina = true;
    u.ProvjeriBTI = true;
    TUlaz z = u;
    for (int i = 1; i <= 3; ++i)
        z.Polja[i] = u.Polja[4 - i];
    std::swap(z.LijeviUpet, z.DesniUpet);
    const TRezultati a = Izracunaj(u), b = Izracunaj(z);
    const auto blizu = [](double x, double y) {
        return std::fabs(x - y) <= 1e-9 * std::max(1.0, std::fabs(x));
    };
    const int T = a.BrojTocaka;
    for (int t = 0; t < T; ++t) {
        ASSERT_TRUE(blizu(a.MEdMax[t], b.MEdMax[T - 1 - t])) << t;
        ASSERT_TRUE(blizu(a.MEdMin[t], b.MEdMin[T - 1 - t])) << t;
        ASSERT_TRUE(blizu(a.VEdMax[t], -b.VEdMin[T - 1 - t])) << t;
        ASSERT_EQ(a.PoljeTocke[t], 4 - b.PoljeTocke[T - 1 - t]) << t;
    }
    for (int m = 0; m < a.BrojCvorova; ++m) {
        ASSERT_TRUE(blizu(a.ProgibMax[m], b.ProgibMax[a.BrojCvorova - 1 - m])) << m;
        ASSERT_TRUE(blizu(a.Progib2Min[m], b.Progib2Min[a.BrojCvorova - 1 - m])) << m;
    }
    for (int s = 0; s <= 3; ++s) {
        EXPECT_TRUE(blizu(a.REdMax[s], b.REdMax[3 - s])) << s;
        EXPECT_TRUE(blizu(a.REdMin[s], b.REdMin[3 - s])) << s;
        EXPECT_TRUE(blizu(a.WkMin[s], b.WkMin[3 - s])) << s;
    }
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(blizu(a.Polja[i].MEd, b.Polja[4 - i].MEd)) << i;
        EXPECT_TRUE(blizu(a.Polja[i].EtaMV, b.Polja[4 - i].EtaMV)) << i;
        EXPECT_TRUE(blizu(a.Polja[i].EtaBTI, b.Polja[4 - i].EtaBTI)) << i;
        EXPECT_TRUE(blizu(a.Polja[i].EtaW, b.Polja[4 - i].EtaW)) << i;
    }
    EXPECT_DOUBLE_EQ(a.UkupnaDuljina, 16.7);
    EXPECT_DOUBLE_EQ(a.XLezaj[2], 11.5);
    EXPECT_DOUBLE_EQ(a.X[80], 11.5);
    EXPECT_DOUBLE_EQ(a.X[79], 11.5);
}

TEST(Proracun, VektoriSeSvakiPutPonovnoDimenzioniraju) {
    TUlaz u = OsnovniUlaz(5, 5.0);
    for (int i = 1; i <= 5; ++i)
        u.Polja[i].g = 3;
    TRezultati r;
    Proracunaj(u, r);
    u.BrojPolja = 3;
    Proracunaj(u, r);
    EXPECT_EQ(r.BrojTocaka, 120);
    EXPECT_EQ(r.BrojCvorova, 61);
    EXPECT_EQ(r.BrojLezajeva, 4);
    for (const TVek* v : {&r.X, &r.MEdMax, &r.MEdMin, &r.VEdMax, &r.VEdMin})
        EXPECT_EQ(v->size(), 120u);
    EXPECT_EQ(r.PoljeTocke.size(), 120u);
    for (const TVek* v : {&r.XCvor, &r.ProgibMax, &r.ProgibMin, &r.Progib2Max, &r.Progib2Min})
        EXPECT_EQ(v->size(), 61u);
    for (const TVek* v : {&r.XLezaj, &r.REdMax, &r.REdMin, &r.Gk, &r.QkMax, &r.QkMin, &r.SkMax,
                          &r.SkMin, &r.WkMax, &r.WkMin})
        EXPECT_EQ(v->size(), 4u);
    EXPECT_DOUBLE_EQ(r.UkupnaDuljina, 15.0);
}

// Spans beyond BrojPolja are not read, whatever they hold.
TEST(Proracun, PoljaIzaBrojaPoljaSeNeCitaju) {
    TUlaz u = OsnovniUlaz(2, 6.0);
    u.Polja[1].g = u.Polja[2].q = 4;
    const TRezultati a = Izracunaj(u);
    for (int i = 3; i <= MaxBrojPolja; ++i)
        u.Polja[i] = {std::numeric_limits<double>::quiet_NaN(), -1e300, 1e300, 0, 7};
    const TRezultati b = Izracunaj(u);
    EXPECT_EQ(a.MEdMax, b.MEdMax);
    EXPECT_EQ(a.ProgibMax, b.ProgibMax);
    EXPECT_EQ(a.REdMin, b.REdMin);
    EXPECT_EQ(a.MaxIskoristivost, b.MaxIskoristivost);
}

// --- Classification ---------------------------------------------------------------

struct TKlasaProfila {
    const char* naziv;
    int serija, indeks, celik;
    double CfTf;
    int klasaPojasnice, klasaHrpta, klasa;
    double McRd, VplRd; // kNm, kN by hand: (6.13) with Wpl,y or Wel,y, (6.18)
};
// HEA 300: Wpl,y = 1 383 271, Wel,y = 1 259 550 mm3, Av,z = 3727.78 mm2;
// HEA 280: Wpl,y = 1 112 223 mm3, Av,z = 3174.44 mm2 (from the nominal
// dimensions with the root fillets).
const TKlasaProfila KlaseProfila[] = {
    // c/tf = 8.482 lies between 10 eps = 8.136 and 14 eps = 11.39: class 3, Wel,y.
    {"HEA300_S355", HEA, 10, S355, 8.482, 3, 1, 3, 447.1402437, 764.0431351},
    {"HEA300_S235", HEA, 10, S235, 8.482, 1, 1, 1, 325.0686779, 505.7750331},
    // c/tf = 8.615 between 9 eps = 8.320 and 10 eps = 9.244.
    {"HEA280_S275", HEA, 9, S275, 8.615, 2, 1, 2, 305.8613243, 504.0104597},
};
class KlasaProfila : public ::testing::TestWithParam<TKlasaProfila> {};

TEST_P(KlasaProfila, KlasaIModulOtpora) {
    const TKlasaProfila& k = GetParam();
    TUlaz u = OsnovniUlaz(1, 6.0);
    u.Serija = k.serija;
    u.ProfilIdx = k.indeks;
    u.Celik = k.celik;
    const TRezultati r = Izracunaj(u);
    EXPECT_NEAR(r.CfTf, k.CfTf, 5e-4);
    EXPECT_EQ(r.KlasaPojasnice, k.klasaPojasnice);
    EXPECT_EQ(r.KlasaHrpta, k.klasaHrpta);
    EXPECT_EQ(r.Klasa, k.klasa);
    EXPECT_EQ(r.Wy, k.klasa <= 2 ? r.Profil.Wply : r.Profil.Wely);
    EXPECT_NEAR(r.McRd, k.McRd, 1e-9 * k.McRd);
    EXPECT_NEAR(r.VplRd, k.VplRd, 1e-9 * k.VplRd);
}
INSTANTIATE_TEST_SUITE_P(Tablica, KlasaProfila, ::testing::ValuesIn(KlaseProfila),
                         [](const auto& i) { return std::string(i.param.naziv); });

// EN 1993-1-1 Table 5.2, limits written out here: outstand flange 9, 10, 14
// and web in bending 72, 83, 124 times epsilon. A ratio on a limit takes the
// lower class, the next double above it the higher one, for each grade.
TEST(Klasifikacija, ObjeStraneSvakeGranice) {
    const double granicePojasnice[] = {9, 10, 14};
    const double graniceHrpta[] = {72, 83, 124};
    for (const double fy : {235.0, 275.0, 355.0}) {
        const double eps = std::sqrt(235.0 / fy);
        for (int k = 0; k < 3; ++k) {
            const double p = granicePojasnice[k] * eps, h = graniceHrpta[k] * eps;
            EXPECT_EQ(OdrediKlasuPojasnice(p, eps), k + 1) << fy << " " << p;
            EXPECT_EQ(OdrediKlasuPojasnice(std::nextafter(p, 1e9), eps), k + 2) << fy << " " << p;
            EXPECT_EQ(OdrediKlasuPojasnice(p - 0.01, eps), k + 1) << fy << " " << p;
            EXPECT_EQ(OdrediKlasuPojasnice(p + 0.01, eps), k + 2) << fy << " " << p;
            EXPECT_EQ(OdrediKlasuHrpta(h, eps), k + 1) << fy << " " << h;
            EXPECT_EQ(OdrediKlasuHrpta(std::nextafter(h, 1e9), eps), k + 2) << fy << " " << h;
            EXPECT_EQ(OdrediKlasuHrpta(h - 0.01, eps), k + 1) << fy << " " << h;
            EXPECT_EQ(OdrediKlasuHrpta(h + 0.01, eps), k + 2) << fy << " " << h;
        }
    }
    // Far from the limits.
    EXPECT_EQ(OdrediKlasuPojasnice(0.5, 1.0), 1);
    EXPECT_EQ(OdrediKlasuHrpta(300, 1.0), 4);
}

TEST(Klasifikacija, HrbatKatalogaNePotrebujeProvjeruIzbocavanja) {
    TUlaz u = OsnovniUlaz(1, 6.0);
    u.ProfilIdx = 17; // IPE 600, the slenderest web
    const TRezultati r = Izracunaj(u);
    EXPECT_NEAR(r.HwTw, 46.83, 0.01);
    EXPECT_NEAR(r.HwTwGranica, 58.58, 0.01);
}

// --- Lateral-torsional buckling -------------------------------------------------

struct TChi {
    double lambda, alfa, chi, tol;
};
const TChi VrijednostiChi[] = {
    {0.4, 0.34, 1.0, 0},        // plateau, exactly
    {0.2, 0.49, 1.0, 0},        //
    {1.0, 0.34, 0.6997, 5e-5},  // curve b
    {1.0, 0.49, 0.6391, 5e-5},  // curve c
    {2.0, 0.34, 0.25, 0},       // cap 1/lambda^2 governs
    {3.0, 0.49, 1.0 / 9, 1e-15} //
};
class ChiLT : public ::testing::TestWithParam<TChi> {};
TEST_P(ChiLT, Vrijednost) {
    const TChi& c = GetParam();
    EXPECT_NEAR(FaktorChiLT(c.lambda, c.alfa), c.chi, c.tol);
}
INSTANTIATE_TEST_SUITE_P(Tablica, ChiLT, ::testing::ValuesIn(VrijednostiChi));

TEST(ChiLT, NeprekinutIznadPlatoa) {
    const double chi = FaktorChiLT(0.4 + 1e-9, 0.34);
    EXPECT_LT(chi, 1.0);
    EXPECT_GT(chi, 1.0 - 1e-8);
    // Below the cap limit the formula governs, above it 1/lambda^2.
    EXPECT_LT(FaktorChiLT(1.6, 0.34), 1 / (1.6 * 1.6));
    EXPECT_DOUBLE_EQ(FaktorChiLT(1.7, 0.34), 1 / (1.7 * 1.7));
}

// The slenderness at which chi_LT falls to a given value, against a bisection
// of its own on (6.56) and (6.57) as the clause writes them, on every buckling
// curve of Table 6.3 (a0 to d), from the plateau's end to far beyond the
// point where the cap 1/lambda^2 takes over.
double ChiLTPoNormi(double l, double a) {
    if (l <= 0.4) return 1.0;
    const double phi = 0.5 * (1 + a * (l - 0.4) + 0.75 * l * l);
    return std::min({1.0, 1 / (l * l), 1 / (phi + std::sqrt(phi * phi - 0.75 * l * l))});
}
TEST(ChiLT, VitkostZaZadaniFaktor) {
    for (const double alfa : {0.13, 0.21, 0.34, 0.49, 0.76})
        for (const double chi : {1.0, 0.999999, 0.99, 0.9, 0.75, 0.6, 0.5, 0.4, 0.35, 0.3, 0.25,
                                 0.2, 0.1, 0.05, 0.01, 1e-4}) {
            double lo = 0.4, hi = 1000;
            for (int k = 0; k < 200; ++k) {
                const double s = (lo + hi) / 2;
                (ChiLTPoNormi(s, alfa) >= chi ? lo : hi) = s;
            }
            const double l = VitkostZaChiLT(chi, alfa);
            EXPECT_NEAR(l, lo, 1e-12 * lo) << alfa << " " << chi;
            // The bound is the limit itself: the factor there still reaches
            // chi, a step above it no longer does.
            EXPECT_GE(FaktorChiLT(l, alfa), chi) << alfa << " " << chi;
            EXPECT_LT(FaktorChiLT(std::nextafter(l, 2 * l), alfa), chi) << alfa << " " << chi;
        }
}

TEST(DuljinaIzvijanja, PravilaZaLcr) {
    // {input, span, used}
    const double slucajevi[][3] = {{0, 6, 6}, {2.5, 6, 2.5}, {8, 6, 6}, {6, 6, 6}, {-1, 6, 6}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(DuljinaIzvijanja(s[0], s[1]), s[2]) << s[0];
}

TEST(BocnoIzvijanje, DuljinaIzvijanjaZaSvakoPolje) {
    TUlaz u = OsnovniUlaz(2, 6.0);
    u.Polja[2].L = 2.0;
    u.Polja[1].g = u.Polja[2].g = 5;
    u.ProvjeriBTI = true;
    u.Lcr = 2.5;
    const TRezultati r = Izracunaj(u);
    EXPECT_EQ(r.Polja[1].Lcr, 2.5);
    EXPECT_EQ(r.Polja[2].Lcr, 2.0); // longer than the span
    EXPECT_DOUBLE_EQ(r.Polja[1].EtaBTI, r.Polja[1].MEd / r.Polja[1].MbRd);
}

TEST(BocnoIzvijanje, KrivuljaPoOmjeruHB) {
    // IPE 300 has h/b = 2 exactly: curve b, alpha_LT = 0.34; IPE 330 is deeper:
    // curve c, alpha_LT = 0.49 (EN 1993-1-1 Table 6.5). Over 6 m in S355 with
    // C1 = 1, by hand from (6.56): IPE 330 has Mcr = 124.642 kNm, lambda_LT =
    // 1.51356, so chi_LT = 0.384029 on curve c (0.421480 on curve b would be
    // wrong); IPE 300: lambda_LT = 1.57255, chi_LT = 0.397411 on curve b.
    struct {
        int indeks;
        double lambda, chi, mbrd;
    } const slucajevi[] = {{10, 1.572552663222, 0.3974114731998, 88.64910957461},
                           {11, 1.513558611340, 0.3840287929480, 0}};
    for (const auto& s : slucajevi) {
        TUlaz u = OsnovniUlaz(1, 6.0);
        u.Polja[1].g = 5;
        u.ProfilIdx = s.indeks;
        u.ProvjeriBTI = true;
        const TRezultati r = Izracunaj(u);
        const TRezPolje& p = r.Polja[1];
        EXPECT_NEAR(p.LambdaLT, s.lambda, 1e-9) << s.indeks;
        EXPECT_NEAR(p.ChiLT, s.chi, 1e-9) << s.indeks;
        if (s.mbrd > 0) {
            EXPECT_NEAR(p.MbRd, s.mbrd, 1e-7) << s.indeks;
        }
    }
}

TEST(BocnoIzvijanje, DvostrukiC1) {
    TUlaz u = OsnovniUlaz(1, 6.0);
    u.Polja[1].g = 5;
    u.ProvjeriBTI = true;
    const TRezultati a = Izracunaj(u);
    u.C1 = 2.0;
    const TRezultati b = Izracunaj(u);
    EXPECT_NEAR(b.Polja[1].Mcr, 2 * a.Polja[1].Mcr, 1e-12 * a.Polja[1].Mcr);
    EXPECT_NEAR(b.Polja[1].LambdaLT, a.Polja[1].LambdaLT / std::sqrt(2.0), 1e-12);
    // Rough plausibility of Mcr for IPE 300 over 6 m with C1 = 1 (about 90 kNm).
    EXPECT_NEAR(a.Polja[1].Mcr, 90, 5);
}

TEST(BocnoIzvijanje, IskljucenoOstavljaNule) {
    TUlaz u = OsnovniUlaz(2, 6.0);
    u.Polja[1].g = u.Polja[2].g = 5;
    u.Lcr = 2.0;
    const TRezultati r = Izracunaj(u);
    for (int i = 1; i <= 2; ++i) {
        const TRezPolje& p = r.Polja[i];
        for (double x : {p.Lcr, p.Mcr, p.LambdaLT, p.ChiLT, p.MbRd, p.EtaBTI})
            EXPECT_EQ(x, 0.0);
    }
}

// --- Resistance of one span on a hand-made section (stage 9 alone) ---------------
// h = 300, tf = 10, tw = 10: hw = 280, Aw = 2800, Aw^2/(4 tw) = 196 000 mm3,
// tw hw^3 / (6 h) = 121 955.6 mm3; fy = 235, gamma_M0 = 1, VplRd = 100 kN.
class OtpornostPolja : public ::testing::Test {
  protected:
    void SetUp() override {
        u = OsnovniUlaz(1, 6.0);
        r.Profil.h = 300;
        r.Profil.tf = 10;
        r.Profil.tw = 10;
        r.Profil.Wply = 500000;
        r.Profil.Wely = 400000;
        r.Fy = 235;
        PostaviKlasu(1);
        r.VplRd = 100;
        r.HwTw = 28;
        r.HwTwGranica = 72;
        r.BrojTocaka = 2;
        r.X = {0.0, 6.0};
        r.PoljeTocke = {1, 1};
        r.MEdMax = r.MEdMin = r.VEdMax = r.VEdMin = TVek(2, 0.0);
        r.BrojCvorova = 21;
        r.ProgibMax = r.ProgibMin = r.Progib2Max = r.Progib2Min = TVek(21, 0.0);
    }
    void PostaviKlasu(int klasa) {
        r.Klasa = klasa;
        r.Wy = klasa <= 2 ? r.Profil.Wply : r.Profil.Wely;
        r.McRd = r.Wy * r.Fy / 1e6;
    }
    // Hogging and shear of opposite sign on the minimum side: the absolute
    // values are what counts.
    void Tocka(int t, double M, double V) {
        r.MEdMax[t] = 0.25 * M;
        r.MEdMin[t] = -M;
        r.VEdMax[t] = 0.5 * V;
        r.VEdMin[t] = -V;
    }
    void Provjeri() {
        ProvjeriPolja(u, r);
        OdrediPresudu(r);
    }
    TUlaz u;
    TRezultati r;
};

struct TInterakcija {
    const char* naziv;
    int klasa;
    double V, M, Mred;
};
const TInterakcija Interakcije[] = {
    {"V_jednak_pola_VplRd", 1, 50, 100, 117.5}, // no reduction at equality
    {"V_ispod_pola_VplRd", 1, 45, 100, 117.5},
    {"rho_001", 1, 55, 100, (500000 - 0.01 * 196000) * 235e-6}, // just above the half
    {"rho_025", 1, 75, 100, (500000 - 0.25 * 196000) * 235e-6},
    {"rho_1", 1, 100, 100, (500000 - 196000) * 235e-6},
    {"rho_ograniceno_na_1", 1, 180, 100, (500000 - 196000) * 235e-6},
    {"klasa3_rho_1", 3, 100, 50, (400000 - 10.0 * 280 * 280 * 280 / 1800) * 235e-6},
    {"klasa3_bez_smicanja", 3, 0, 50, 94.0},
};
class Interakcija : public OtpornostPolja, public ::testing::WithParamInterface<TInterakcija> {};

TEST_P(Interakcija, ReduciranaOtpornost) {
    const TInterakcija& i = GetParam();
    PostaviKlasu(i.klasa);
    Tocka(0, i.M, i.V);
    Provjeri();
    const TRezPolje& p = r.Polja[1];
    EXPECT_EQ(p.MEd, i.M);
    EXPECT_EQ(p.VEd, i.V);
    EXPECT_NEAR(p.EtaMV, i.M / i.Mred, 1e-12);
    EXPECT_DOUBLE_EQ(p.EtaM, i.M / r.McRd);
    EXPECT_GE(p.EtaMV, p.EtaM);
    if (i.V <= 50) {
        EXPECT_EQ(p.EtaMV, p.EtaM);
    }
    // The one station is the governing one, with the values of its check.
    EXPECT_EQ(p.XMV, 0.0);
    EXPECT_EQ(p.MEdMV, i.M);
    EXPECT_EQ(p.VEdMV, i.V);
    EXPECT_NEAR(p.MyVRd, i.Mred, 1e-12);
    const double u = std::min(2 * i.V / 100 - 1, 1.0);
    EXPECT_NEAR(p.RhoMV, i.V > 50 ? u * u : 0.0, 1e-15);
}
INSTANTIATE_TEST_SUITE_P(Tablica, Interakcija, ::testing::ValuesIn(Interakcije),
                         [](const auto& i) { return std::string(i.param.naziv); });

// The largest |M| and the largest |V| of a span may sit at different stations.
TEST_F(OtpornostPolja, InterakcijaPoTockama) {
    Tocka(0, 100, 0);
    Tocka(1, 90, 100);
    Provjeri();
    const TRezPolje& p = r.Polja[1];
    EXPECT_EQ(p.MEd, 100);
    EXPECT_EQ(p.VEd, 100);
    EXPECT_NEAR(p.EtaMV, 90 / ((500000 - 196000) * 235e-6), 1e-12);
    EXPECT_DOUBLE_EQ(r.MaxIskoristivost, p.EtaMV);
    // The governing station is the second one, not the one of the largest |M|.
    EXPECT_EQ(p.XMV, 6.0);
    EXPECT_EQ(p.MEdMV, 90);
    EXPECT_EQ(p.VEdMV, 100);
    EXPECT_EQ(p.RhoMV, 1.0);
    EXPECT_FALSE(r.Zadovoljava);
}

// A reduced resistance that is not positive gives the substitute ratio 99.
TEST_F(OtpornostPolja, NadomjesniOmjer) {
    r.Profil.Wply = 150000; // less than the web's share 196 000
    PostaviKlasu(1);
    Tocka(0, 10, 100);
    Provjeri();
    EXPECT_EQ(r.Polja[1].EtaMV, 99.0);
    EXPECT_GE(r.MaxIskoristivost, 99.0);
    EXPECT_FALSE(r.Zadovoljava);
}

// A reduced resistance of exactly zero takes the substitute without ever
// dividing by it, so no arithmetic fault is raised.
TEST_F(OtpornostPolja, NadomjesniOmjerBezDijeljenjaNulom) {
    r.Profil.Wply = 196000; // exactly the web's share: Wred = 0 at rho = 1
    PostaviKlasu(1);
    Tocka(0, 10, 100);
    std::feclearexcept(FE_ALL_EXCEPT);
    Provjeri();
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
    EXPECT_EQ(r.Polja[1].EtaMV, 99.0);
}

TEST_F(OtpornostPolja, IskoristivostJednaJedanProlazi) {
    Tocka(0, 117.5, 40); // EtaM = 1 exactly, no shear reduction
    Provjeri();
    EXPECT_EQ(r.MaxIskoristivost, 1.0);
    EXPECT_TRUE(r.Zadovoljava);
}

// --- Verdict ----------------------------------------------------------------------

struct TPresuda {
    double maxIsk;
    int klasa;
    double hwtw, granica;
    bool zadovoljava;
};
const TPresuda Presude[] = {
    {1.0, 3, 58.58, 58.58, true},      // every limit reached exactly
    {1.0000000001, 1, 20, 72, false},  // utilisation above 100 %
    {0.3, 4, 20, 72, false},           // class 4
    {0.3, 2, 58.590001, 58.59, false}, // web needs a shear-buckling check
    {0.0, 1, 0, 72, true},
};
class Presuda : public ::testing::TestWithParam<TPresuda> {};
TEST_P(Presuda, Pravila) {
    const TPresuda& p = GetParam();
    TRezultati r;
    r.MaxIskoristivost = p.maxIsk;
    r.Klasa = p.klasa;
    r.HwTw = p.hwtw;
    r.HwTwGranica = p.granica;
    r.Zadovoljava = !p.zadovoljava;
    OdrediPresudu(r);
    EXPECT_EQ(r.Zadovoljava, p.zadovoljava);
}
INSTANTIATE_TEST_SUITE_P(Tablica, Presuda, ::testing::ValuesIn(Presude));

// A class 4 section (slender flanges) completes every stage with the elastic
// modulus and fails the verdict although every ratio is small.
TEST(Presuda, Klasa4NikadNeZadovoljava) {
    TUlaz u = OsnovniUlaz(1, 4.0);
    u.Polja[1].g = 1;
    u.ProvjeriBTI = true;
    TRezultati r = Izracunaj(u);
    ASSERT_TRUE(r.Zadovoljava);
    TProfil& p = r.Profil;
    p.h = 300, p.b = 300, p.tw = 8, p.tf = 8, p.r = 10; // c/tf = 17 > 14 eps
    IzracunajSvojstva(p);
    KlasificirajPresjek(u, r);
    ProvjeriPolja(u, r);
    OdrediPresudu(r);
    EXPECT_EQ(r.KlasaPojasnice, 4);
    EXPECT_EQ(r.Klasa, 4);
    EXPECT_EQ(r.Wy, p.Wely);
    EXPECT_LT(r.MaxIskoristivost, 1.0);
    EXPECT_GT(r.Polja[1].EtaBTI, 0.0);
    EXPECT_FALSE(r.Zadovoljava);
}

TEST(Presuda, MaxIskoristivostJeNajveciOmjer) {
    TUlaz u = OsnovniUlaz(3, 5.0);
    u.Polja[2] = {9.0, 6, 5, 2, 3};
    u.Polja[1].q = u.Polja[3].q = 2;
    u.ProvjeriBTI = true;
    const TRezultati r = Izracunaj(u);
    double najveci = 0;
    for (int i = 1; i <= 3; ++i) {
        const TRezPolje& p = r.Polja[i];
        for (double x : {p.EtaM, p.EtaV, p.EtaMV, p.EtaBTI, p.EtaW, p.EtaW2})
            najveci = std::max(najveci, x);
        EXPECT_DOUBLE_EQ(p.WLim, u.Polja[i].L * 1000 / 250);
    }
    EXPECT_EQ(r.MaxIskoristivost, najveci);
    EXPECT_EQ(r.Zadovoljava, najveci <= 1.0);
}

// --- Invalid input and arithmetic faults ---------------------------------------------

struct TGreska {
    const char* naziv;
    std::function<void(TUlaz&)> promjena;
    const char* poruka;
};
const char* const Dijeljenje = "Dijeljenje s nulom u proračunu.";
const char* const Preljev = "Preljev realnog broja u proračunu.";
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Inputs inside every value rule that a user can still type (the calculator
// takes any finite number): the analysis names the arithmetic fault.
const TGreska Greske[] = {
    {"opterecenje_1e300", [](TUlaz& u) { u.Polja[1].g = 1e300; }, Preljev},
    {"GamaGsup_1e308", [](TUlaz& u) { u.GamaGsup = 1e308; }, Preljev},
};

class Greska : public ::testing::TestWithParam<TGreska> {};

TEST_P(Greska, PorukaINistaNeOstajeUkljuceno) {
    TUlaz u = OsnovniUlaz(2, 6.0);
    u.Polja[1].g = u.Polja[2].g = 4;
    u.ProvjeriBTI = true;
    const TUlaz ispravan = u;
    GetParam().promjena(u);
    TRezultati r;
    try {
        Proracunaj(u, r);
        FAIL() << "nema greške";
    } catch (const EGreska& e) {
        EXPECT_STREQ(e.what(), GetParam().poruka);
    }
    // No trap left enabled, no fault flag left raised; the next call is clean.
#if defined(_WIN32)
    EXPECT_EQ(_controlfp(0, 0) & _MCW_EM, static_cast<unsigned>(_MCW_EM)); // all masked
#else
    EXPECT_EQ(fegetexcept(), 0);
#endif
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
    EXPECT_NO_THROW(Proracunaj(ispravan, r));
    EXPECT_GT(r.MaxIskoristivost, 0);
}
INSTANTIATE_TEST_SUITE_P(Tablica, Greska, ::testing::ValuesIn(Greske),
                         [](const auto& i) { return std::string(i.param.naziv); });

// A record that did not come through ProcitajUlaz breaks the analysis's
// contract: an internal fault, never a number read outside a table or a NaN
// slipping through a comparison.
struct TPovreda {
    const char* naziv;
    std::function<void(TUlaz&)> promjena;
};
const TPovreda Povrede[] = {
    {"BrojPolja_0", [](TUlaz& u) { u.BrojPolja = 0; }},
    {"BrojPolja_11", [](TUlaz& u) { u.BrojPolja = 11; }},
    {"Serija_3", [](TUlaz& u) { u.Serija = 3; }},
    {"Serija_neg", [](TUlaz& u) { u.Serija = -1; }},
    {"IPE_18", [](TUlaz& u) { u.ProfilIdx = 18; }},
    {"HEB_19", [](TUlaz& u) { u.Serija = 2, u.ProfilIdx = 19; }},
    {"Profil_neg", [](TUlaz& u) { u.ProfilIdx = -1; }},
    {"Celik_3", [](TUlaz& u) { u.Celik = 3; }},
    {"L_NaN", [](TUlaz& u) { u.Polja[2].L = NaN; }},
    // shorter than the value rules allow (a division by zero in the stiffness)
    {"L_1e_minus_200", [](TUlaz& u) { u.Polja[2].L = 1e-200; }},
    {"L_9mm", [](TUlaz& u) { u.Polja[2].L = 0.009; }},
    {"q_inf", [](TUlaz& u) { u.Polja[1].q = Inf; }},
    {"C1_NaN", [](TUlaz& u) { u.C1 = NaN; }},
    {"Lcr_inf", [](TUlaz& u) { u.Lcr = Inf; }},
    {"negativna_duljina", [](TUlaz& u) { u.Polja[1].L = -6; }},
    {"raspon_0", [](TUlaz& u) { u.Polja[1].L = 0; }},
    {"GamaM0_0", [](TUlaz& u) { u.GamaM0 = 0; }},
    {"GamaM1_neg", [](TUlaz& u) { u.GamaM1 = -1; }},
    {"GranicaUk_0", [](TUlaz& u) { u.GranicaUk = 0; }},
    {"GranicaProm_NaN", [](TUlaz& u) { u.GranicaProm = NaN; }},
    {"C1_negativan", [](TUlaz& u) { u.C1 = -1; }},
};

class Ugovor : public ::testing::TestWithParam<TPovreda> {};

TEST_P(Ugovor, NeprovjerenUlazJeUnutarnjaGreska) {
    TUlaz u = OsnovniUlaz(2, 6.0);
    u.ProvjeriBTI = true;
    ASSERT_TRUE(UlazJeProvjeren(u));
    GetParam().promjena(u);
    EXPECT_FALSE(UlazJeProvjeren(u));
    TRezultati r;
    EXPECT_THROW(Proracunaj(u, r), ENutarnjaGreska);
}
INSTANTIATE_TEST_SUITE_P(Tablica, Ugovor, ::testing::ValuesIn(Povrede),
                         [](const auto& i) { return std::string(i.param.naziv); });

// Flags raised by the caller before the call are not blamed on the calculation.
TEST(Greska, ZastaviceIzPrijeSeNeRacunaju) {
    volatile double nula = 0.0;
    volatile double x = 1.0 / nula;
    (void)x;
    ASSERT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
    TUlaz u = OsnovniUlaz(1, 6.0);
    u.Polja[1].g = 2;
    EXPECT_NO_THROW(Izracunaj(u));
}

} // namespace
