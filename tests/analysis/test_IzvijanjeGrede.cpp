// Lateral-torsional buckling by eigenvalue analysis through Proracunaj: the
// combinations rebuilt behind the envelope extremes, the segments between
// restraints, the load position, the governing segment of a continuous beam,
// and the designed formula untouched when it is chosen.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Dokazi.h"
#include "IzvijanjeGrede.h"
#include "Mkr.h"
#include "Odabir.h"
#include "Proracun.h"
#include "UlazZaTest.h"

namespace {

constexpr double pi = std::numbers::pi;

// One pinned span of IPE 300 in S235 under a uniform imposed load q, all
// factors 1, no self-weight: M = q L^2 / 8 in the middle.
TUlaz JednostavnaGreda(double L, double q, int hvatiste) {
    TUlaz u = UlazZaTest(1, TPolje{L, 0, q, 0, 0});
    u.Celik = 0;
    u.VlastitaTezina = false;
    u.GamaGsup = u.GamaGinf = u.GamaQ = 1.0;
    u.NacinMcr = 1;
    u.HvatisteOpterecenja = hvatiste;
    return u;
}

// Three-factor expression, k = kw = 1, C1 = 1.127, C2 = 0.454, kNm.
double McrTriFaktora(const TProfil& p, double Lm, double zg) {
    const double L = Lm * 1000, E = 210000.0, G = 81000.0, C1 = 1.127, C2 = 0.454;
    const double Pz = pi * pi * E * p.Iz / (L * L);
    return C1 * Pz *
           (std::sqrt(p.Iw / p.Iz + L * L * G * p.It / (pi * pi * E * p.Iz) + C2 * zg * C2 * zg) -
            C2 * zg) /
           1e6;
}

TEST(IzvijanjeGrede, JednostavnaGredaGornjiPojas) {
    TRezultati r;
    Proracunaj(JednostavnaGreda(6.0, 10.0, 1), r);
    const TRezPolje& p = r.Polja[1];
    EXPECT_DOUBLE_EQ(p.Lcr, 6.0);
    EXPECT_NEAR(p.MEdBTI, 10.0 * 36 / 8, 1e-9);
    EXPECT_NEAR(p.XBTI, 3.0, 1e-12);
    EXPECT_EQ(p.AnvelopaBTI, 1);
    EXPECT_NEAR(p.Mcr / McrTriFaktora(r.Profil, 6.0, r.Profil.h / 2), 1.0, 0.005);
    EXPECT_NEAR(p.Mcr, p.AlfaCr * p.MEdBTI, 1e-9 * p.Mcr);
    // EN 1993-1-1 6.3.2.3 from this Mcr, by hand: Wpl,y fy / Mcr, curve b.
    const double lambda = std::sqrt(r.Wy * 235.0 / (p.Mcr * 1e6));
    EXPECT_NEAR(p.LambdaLT, lambda, 1e-12);
    const double phi = 0.5 * (1 + 0.34 * (lambda - 0.4) + 0.75 * lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - 0.75 * lambda * lambda));
    EXPECT_NEAR(p.ChiLT, chi, 1e-12);
    EXPECT_NEAR(p.EtaBTI, p.MEdBTI / (chi * r.Wy * 235.0 / 1e6), 1e-9);
}

TEST(IzvijanjeGrede, HvatisteMijenjaMcr) {
    TRezultati r0, r1, r2;
    Proracunaj(JednostavnaGreda(6.0, 10.0, 0), r0);
    Proracunaj(JednostavnaGreda(6.0, 10.0, 1), r1);
    Proracunaj(JednostavnaGreda(6.0, 10.0, 2), r2);
    // C1 = 1.13 at the shear centre; top flange destabilises, bottom
    // stabilises.
    const double Mu =
        pi / 6000 *
        std::sqrt(210000.0 * r0.Profil.Iz * 81000.0 * r0.Profil.It *
                  (1 + pi * pi * 210000.0 * r0.Profil.Iw / (36e6 * 81000.0 * r0.Profil.It))) /
        1e6;
    EXPECT_NEAR(r0.Polja[1].Mcr / Mu, 1.13, 0.0113);
    EXPECT_LT(r1.Polja[1].Mcr, r0.Polja[1].Mcr);
    EXPECT_GT(r2.Polja[1].Mcr, r0.Polja[1].Mcr);
    EXPECT_GT(r1.Polja[1].EtaBTI, r0.Polja[1].EtaBTI);
}

TEST(IzvijanjeGrede, VlastitaTezinaUSredistuPosmika) {
    // Only the self-weight loads the span: the top-flange choice changes
    // nothing, because the self-weight acts at the shear centre.
    TUlaz u = JednostavnaGreda(6.0, 0.0, 1);
    u.VlastitaTezina = true;
    TRezultati gore, sredina;
    Proracunaj(u, gore);
    u.HvatisteOpterecenja = 0;
    Proracunaj(u, sredina);
    EXPECT_GT(gore.Polja[1].Mcr, 0);
    EXPECT_NEAR(gore.Polja[1].Mcr / sredina.Polja[1].Mcr, 1.0, 1e-7);
}

// The diagram rebuilt behind every station's extreme reproduces the envelope
// there: the same permanent factor, leading action and loaded spans.
TEST(IzvijanjeGrede, KombinacijaPonavljaAnvelopu) {
    struct TSlucaj {
        int brojPolja;
        TPolje polje;
        bool lijevi, desni;
    };
    const TSlucaj slucajevi[] = {
        {2, {6, 4, 2, 3, -1.5}, false, false}, {3, {5, 2, 6, 1, 2}, true, false},
        {4, {7, -1, 3, 0, -4}, false, true},   {1, {6, 4, 0, 0, -9}, false, false},
        {5, {4, 3, 2, 2, 2}, true, true},
    };
    for (const auto& s : slucajevi) {
        TUlaz u = UlazZaTest(s.brojPolja, s.polje);
        u.LijeviUpet = s.lijevi;
        u.DesniUpet = s.desni;
        u.Psi0Q = 0.7;
        TRezultati r;
        Proracunaj(u, r);
        TMreza m;
        TTablice t;
        IzracunajTablice(u, KrutostNaSavijanje(r.Profil.Iy), r.Profil.g0, m, t);
        double najveci = 0;
        for (std::int32_t k = 0; k < r.BrojTocaka; ++k)
            najveci = std::max({najveci, std::fabs(r.MEdMax[k]), std::fabs(r.MEdMin[k])});
        for (std::int32_t k = 0; k < r.BrojTocaka; ++k) {
            const TKombinacija kmax = KombinacijaUTocki(u, t, s.brojPolja, k, true);
            const TKombinacija kmin = KombinacijaUTocki(u, t, s.brojPolja, k, false);
            EXPECT_NEAR(MomentKombinacije(kmax, t, s.brojPolja, k), r.MEdMax[k], 1e-12 * najveci)
                << s.brojPolja << " polja, točka " << k;
            EXPECT_NEAR(MomentKombinacije(kmin, t, s.brojPolja, k), r.MEdMin[k], 1e-12 * najveci)
                << s.brojPolja << " polja, točka " << k;
        }
    }
}

// Two equal spans under imposed load: hogging over the inner support puts the
// bottom flange in compression, and with restraints every metre the segment
// beside the support governs, under the combination of the smallest moment
// there (imposed load on both spans).
TEST(IzvijanjeGrede, DvaPoljaMjerodavanUnutarnjiLezaj) {
    TUlaz u = UlazZaTest(2, TPolje{6, 2, 12, 0, 0});
    u.Celik = 0;
    u.NacinMcr = 1;
    u.HvatisteOpterecenja = 1;
    u.Lcr = 1.0;
    TRezultati r;
    Proracunaj(u, r);
    for (int i = 1; i <= 2; ++i) {
        const TRezPolje& p = r.Polja[i];
        EXPECT_EQ(p.AnvelopaBTI, -1) << "polje " << i;
        EXPECT_NEAR(p.XBTI, 6.0, 1e-12) << "polje " << i;
        EXPECT_NEAR(p.Lcr, 1.0, 1e-12) << "polje " << i;
        // The hogging moment at the support: (1.35 g0 + 1.35 g + 1.5 q) L^2 / 8.
        const double q = 1.35 * (2 + r.Profil.g0) + 1.5 * 12;
        EXPECT_NEAR(p.MEdBTI, q * 36 / 8, 1e-6 * p.MEdBTI) << "polje " << i;
        EXPECT_GT(p.AlfaCr, 0);
    }
    // Without intermediate restraints the whole span is one segment.
    u.Lcr = 0;
    Proracunaj(u, r);
    EXPECT_DOUBLE_EQ(r.Polja[1].Lcr, 6.0);
    // A restraint spacing longer than the span means none.
    u.Lcr = 8;
    TRezultati r8;
    Proracunaj(u, r8);
    EXPECT_EQ(r8.Polja[1].Mcr, r.Polja[1].Mcr);
}

// A roof beam of two 6 m spans, IPE 180 in S355, g = 1,5, s = 1,5 and wind
// uplift on both spans, loads on the top flange. The governing arrangement of
// span 1 gives no extreme moment anywhere: snow on span 1 alone with uplift on
// span 2 (1,35 G + 1,5 S + 0,9 W) sags span 1 by 16,93 kNm with the load on
// the compression flange, while the largest moment of the span's envelope is
// at the support, from uplift. Less uplift on span 1 changes nothing there.
TEST(IzvijanjeGrede, MjerodavanRasporedBezEkstrema) {
    for (const double w1 : {-4.0, -3.0}) {
        TUlaz u = UlazZaTest(2, TPolje{6, 1.5, 0, 1.5, -4});
        u.Polja[1].w = w1;
        u.ProfilIdx = 5; // IPE 180
        u.NacinMcr = 1;
        u.HvatisteOpterecenja = 1;
        TRezultati r;
        Proracunaj(u, r);
        const TRezPolje& p = r.Polja[1];
        EXPECT_NEAR(p.EtaBTI, 1.106, 0.001) << "w1 = " << w1;
        EXPECT_NEAR(r.MaxIskoristivost, 1.106, 0.001) << "w1 = " << w1;
        EXPECT_FALSE(r.Zadovoljava);
        EXPECT_NEAR(p.AlfaCr, 0.904, 0.0005);
        EXPECT_NEAR(p.MEdBTI, 16.93, 0.005);
        const TKombinacijaBTI& k = p.KombinacijaBTI;
        EXPECT_EQ(k.GamaG, 1.35);
        EXPECT_EQ(k.Vodece, 1);
        EXPECT_EQ(k.Polja[0], 0u);
        EXPECT_EQ(k.Polja[1], 1u << 0) << "snijeg samo na polju 1";
        EXPECT_EQ(k.Polja[2], 1u << 1) << "vjetar samo na polju 2";
    }
}

// Three spans of 8, 4 and 8 m, IPE 400 in S355, g = 2 and q = 20 kN/m at the
// shear centre: the imposed load on the outer spans alone keeps the short
// middle span hogging over its whole length (155,6 kNm at both ends), which a
// sine-series solution over every pattern puts at a utilisation of 0,537.
TEST(IzvijanjeGrede, SrednjePoljeUPretpolozajnomMomentu) {
    TUlaz u = UlazZaTest(3, TPolje{8, 2, 20, 0, 0});
    u.Polja[2].L = 4;
    u.ProfilIdx = 13; // IPE 400
    u.NacinMcr = 1;
    TRezultati r;
    Proracunaj(u, r);
    const TRezPolje& p = r.Polja[2];
    EXPECT_NEAR(p.EtaBTI / 0.537, 1.0, 0.005);
    EXPECT_NEAR(p.MEdBTI, 155.6, 0.05);
    EXPECT_EQ(p.KombinacijaBTI.Polja[0], (1u << 0) | (1u << 2));
}

TEST(IzvijanjeGrede, SegmentiOdLijevogLezaja) {
    // 6 m with restraints every 2.5 m: segments 2.5, 2.5 and 1.0 m; the
    // middle one holds the largest sagging moment and governs.
    TUlaz u = JednostavnaGreda(6.0, 10.0, 0);
    u.Lcr = 2.5;
    TRezultati r;
    Proracunaj(u, r);
    EXPECT_NEAR(r.Polja[1].Lcr, 2.5, 1e-12);
    EXPECT_NEAR(r.Polja[1].MEdBTI, 45.0, 1e-9);
}

TEST(IzvijanjeGrede, BezMomentaChiJedan) {
    TUlaz u = JednostavnaGreda(6.0, 0.0, 1);
    TRezultati r;
    Proracunaj(u, r);
    const TRezPolje& p = r.Polja[1];
    EXPECT_EQ(p.AlfaCr, 0);
    EXPECT_EQ(p.ChiLT, 1.0);
    EXPECT_EQ(p.Mcr, 0);
    EXPECT_EQ(p.AnvelopaBTI, 0);
    EXPECT_NEAR(p.MbRd, r.Wy * 235.0 / 1e6, 1e-9);
    EXPECT_EQ(p.EtaBTI, 0);
}

// The designed check is unchanged when the formula is chosen, whatever the
// load position holds, and the analysis's fields stay 0.
TEST(IzvijanjeGrede, FormulaNeovisnaOHvatistu) {
    TUlaz u = UlazZaTest(3, TPolje{6, 4, 2, 3, -1.5});
    TRezultati a, b;
    Proracunaj(u, a);
    u.HvatisteOpterecenja = 2;
    Proracunaj(u, b);
    for (int i = 1; i <= 3; ++i) {
        const TRezPolje &x = a.Polja[i], &y = b.Polja[i];
        for (const double TRezPolje::*f : {&TRezPolje::Lcr, &TRezPolje::Mcr, &TRezPolje::LambdaLT,
                                           &TRezPolje::ChiLT, &TRezPolje::MbRd, &TRezPolje::EtaBTI})
            EXPECT_EQ(x.*f, y.*f);
        EXPECT_EQ(x.AlfaCr, 0);
        EXPECT_EQ(x.MEdBTI, 0);
        EXPECT_EQ(x.AnvelopaBTI, 0);
    }
    EXPECT_EQ(a.MaxIskoristivost, b.MaxIskoristivost);
}

TEST(IzvijanjeGrede, OdabirProfilaSAnalizom) {
    TUlaz u = UlazZaTest(2, TPolje{6, 4, 6, 3, -1.5});
    u.NacinMcr = 1;
    u.HvatisteOpterecenja = 1;
    TRezultati r;
    const int k = OdaberiProfil(u, r);
    ASSERT_GE(k, 0);
    EXPECT_TRUE(r.Zadovoljava);
    // The profile one size smaller fails.
    if (k > 0) {
        u.ProfilIdx = k - 1;
        TRezultati manji;
        Proracunaj(u, manji);
        EXPECT_FALSE(manji.Zadovoljava);
    }
}

} // namespace

// Point and partial loads through the eigenvalue analysis: the real diagram of
// the beam model (a kink under a point load), the load-height work of a point
// load, -1/2 P zg phi(a)^2, and a restraining load as a segment end.

// One pinned span L of IPE 300 in S235, all factors 1, no self-weight, no
// uniform load; the loads are added by the case.
TUlaz GredaBezOpterecenja(double L, int hvatiste) {
    TUlaz u = JednostavnaGreda(L, 0.0, hvatiste);
    return u;
}

// The three-factor expression (k = kw = 1) with the given C1 and C2, kNm.
double McrC1C2(const TProfil& p, double Lm, double zg, double C1, double C2) {
    const double L = Lm * 1000, E = 210000.0, G = 81000.0;
    const double Pz = pi * pi * E * p.Iz / (L * L);
    return C1 * Pz *
           (std::sqrt(p.Iw / p.Iz + L * L * G * p.It / (pi * pi * E * p.Iz) + C2 * zg * C2 * zg) -
            C2 * zg) /
           1e6;
}

TEST(IzvijanjeGrede, SilaUSrediniPolja) {
    // A central point load on a simply supported span: C1 = 1.348 (exact;
    // 1.35 tabulated) at the shear centre. On a flange the three-factor
    // expression with C2 = 0.630 is a fit on the safe side: the exact factor
    // lies above it by up to about 5 % for the top flange and below it for
    // the bottom flange, never on the other side.
    struct TSlucaj {
        const char* ime;
        int hvatiste;
        double zgUdioH, odnosOd, odnosDo;
    };
    const TSlucaj slucajevi[] = {
        {"središte posmika", 0, 0.0, 0.99, 1.01},
        {"gornji pojas", 1, 0.5, 1.0, 1.05},
        {"donji pojas", 2, -0.5, 0.96, 1.0},
    };
    for (const TSlucaj& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        TUlaz u = GredaBezOpterecenja(6.0, s.hvatiste);
        TSila f;
        f.Polje = 1;
        f.a = 3.0;
        f.Djelovanje = DjelovanjeQ;
        f.P = 40.0;
        u.Sile = {f};
        TRezultati r;
        Proracunaj(u, r);
        const TRezPolje& p = r.Polja[1];
        EXPECT_DOUBLE_EQ(p.Lcr, 6.0);
        EXPECT_NEAR(p.MEdBTI, 40.0 * 6.0 / 4, 1e-9);
        const double odnos =
            p.Mcr / McrC1C2(r.Profil, 6.0, s.zgUdioH * r.Profil.h, 1.348, 0.630);
        EXPECT_GE(odnos, s.odnosOd);
        EXPECT_LE(odnos, s.odnosDo);
    }
}

TEST(IzvijanjeGrede, SilaSPridrzanjemKaoLcr) {
    // A point load whose member restrains the beam cuts the span there, as a
    // restraint every Lcr does: at mid-span the same two segments and the same
    // alpha_cr (the load at a segment end does no second-order work). Off
    // mid-span the longer part governs; without the restraint the whole span.
    for (const int hvatiste : {0, 1}) {
        SCOPED_TRACE(hvatiste);
        TUlaz u = GredaBezOpterecenja(6.0, hvatiste);
        u.Polja[1].q = 3.0;
        TSila f;
        f.Polje = 1;
        f.a = 3.0;
        f.Djelovanje = DjelovanjeQ;
        f.P = 40.0;
        f.Pridrzanje = true;
        u.Sile = {f};
        TRezultati rp, rl, rb, r2;
        Proracunaj(u, rp);
        u.Sile[0].Pridrzanje = false;
        Proracunaj(u, rb);
        u.Lcr = 3.0;
        Proracunaj(u, rl);
        EXPECT_DOUBLE_EQ(rp.Polja[1].Lcr, 3.0);
        EXPECT_DOUBLE_EQ(rb.Polja[1].Lcr, 6.0);
        EXPECT_NEAR(rp.Polja[1].AlfaCr / rl.Polja[1].AlfaCr, 1.0, 1e-9);
        EXPECT_NEAR(rp.Polja[1].Mcr / rl.Polja[1].Mcr, 1.0, 1e-9);
        EXPECT_GT(rp.Polja[1].Mcr, rb.Polja[1].Mcr);
        u.Lcr = 0;
        u.Sile[0].Pridrzanje = true;
        u.Sile[0].a = 2.0;
        Proracunaj(u, r2);
        EXPECT_DOUBLE_EQ(r2.Polja[1].Lcr, 4.0);
        EXPECT_NEAR(r2.Polja[1].SegmentBTI.Od, 2.0, 1e-12);
        EXPECT_NEAR(r2.Polja[1].SegmentBTI.Do, 6.0, 1e-12);
    }
}

TEST(IzvijanjeGrede, DjelomicnoPrekoCijelogPoljaKaoJednoliko) {
    // A partial load over the whole span is the uniform load: the same
    // diagram, the same load-height work, the same alpha_cr, on either flange.
    for (const int hvatiste : {0, 1, 2}) {
        SCOPED_TRACE(hvatiste);
        TRezultati rj, rd;
        Proracunaj(JednostavnaGreda(6.0, 12.0, hvatiste), rj);
        TUlaz u = GredaBezOpterecenja(6.0, hvatiste);
        u.DjelomicnaOpterecenja = {{1, 0.0, 6.0, DjelovanjeQ, 12.0, 12.0}};
        Proracunaj(u, rd);
        EXPECT_NEAR(rd.Polja[1].AlfaCr / rj.Polja[1].AlfaCr, 1.0, 1e-9);
        EXPECT_NEAR(rd.Polja[1].MEdBTI / rj.Polja[1].MEdBTI, 1.0, 1e-9);
    }
}
