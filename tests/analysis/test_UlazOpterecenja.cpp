// Point loads and partial line loads read from what the user typed: the rows
// turned into the design record, each fault refused with a message that names
// the load, rows on spans beyond the design kept out of the calculation, and
// a restraining point load shortening the buckling length of the formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dokazi.h"
#include "Proracun.h"
#include "ProvjeraHrpta.h"
#include "Ulaz.h"

namespace {

TUlazTekst DvaPolja() {
    TUlazTekst t = PrimjerUlaza();
    t.Polja.assign(2, {"6,00", "4,00", "2,00", "3,00", "-1,50"});
    return t;
}

TEST(UlazOpterecenja, RedoviUZapis) {
    TUlazTekst t = DvaPolja();
    t.Sile = {{"1", "2,5", "G", "20", true}, {" 2 ", "6", "q", "-3.5", false}};
    t.DjelomicnaOpterecenja = {{"2", "1", "4,5", "W", "-1", "-2"}};
    TUlaz u;
    ProcitajUlaz(t, u);
    ASSERT_EQ(u.Sile.size(), 2u);
    EXPECT_EQ(u.Sile[0].Polje, 1);
    EXPECT_EQ(u.Sile[0].a, 2.5);
    EXPECT_EQ(u.Sile[0].Djelovanje, DjelovanjeG);
    EXPECT_EQ(u.Sile[0].P, 20);
    EXPECT_TRUE(u.Sile[0].Pridrzanje);
    EXPECT_EQ(u.Sile[1].Djelovanje, DjelovanjeQ);
    EXPECT_EQ(u.Sile[1].P, -3.5);
    ASSERT_EQ(u.DjelomicnaOpterecenja.size(), 1u);
    const TDjelomicnoOpterecenje& d = u.DjelomicnaOpterecenja[0];
    EXPECT_EQ(d.Polje, 2);
    EXPECT_EQ(d.a, 1);
    EXPECT_EQ(d.b, 4.5);
    EXPECT_EQ(d.Djelovanje, DjelovanjeW);
    EXPECT_EQ(d.pa, -1);
    EXPECT_EQ(d.pb, -2);
    EXPECT_TRUE(UlazJeProvjeren(u));
}

TEST(UlazOpterecenja, GreskeImenujuOpterecenje) {
    struct TSlucaj {
        std::vector<TSilaTekst> sile;
        std::vector<TDjelomicnoTekst> djelomicna;
        const char* poruka;
    };
    // Numbers in the messages with the decimal separator of the process (the
    // point under the tests' C locale).
    const TSlucaj slucajevi[] = {
        {{{"1", "6,5", "G", "1"}}, {}, "sila 1: razmak a = 6.50 m izvan polja 1 (od 0 do 6.00 m)."},
        {{{"1", "1", "G", "1"}, {"1", "-0,1", "G", "1"}},
         {},
         "sila 2: razmak a = -0.10 m izvan polja 1 (od 0 do 6.00 m)."},
        // A hair outside: quoted with the decimals that show it.
        {{{"1", "6,0000000001", "G", "1"}},
         {},
         "sila 1: razmak a = 6.0000000001 m izvan polja 1 (od 0 do 6.0000000000 m)."},
        {{{"1", "-0,0001", "G", "1"}},
         {},
         "sila 1: razmak a = -0.0001 m izvan polja 1 (od 0 do 6.0000 m)."},
        {{},
         {{"2", "1", "6,000001", "Q", "1", "1"}},
         "linijsko opterećenje 1: mora biti 0 ≤ a < b ≤ 6.000000 m (polje 2; zadano a = "
         "1.000000 m, b = 6.000001 m)."},
        {{},
         {{"2", "3", "3,00099999", "Q", "1", "1"}},
         "linijsko opterećenje 1: od a = 3.00000000 m do b = 3.00099999 m kraće je od 1 mm; "
         "zadajte ga kao koncentriranu silu."},
        {{{"0", "1", "G", "1"}}, {}, "sila 1: polje mora biti cijeli broj od 1 do 10."},
        {{{"1,5", "1", "G", "1"}}, {}, "sila 1: polje mora biti cijeli broj od 1 do 10."},
        {{{"1", "1", "X", "1"}}, {}, "sila 1: djelovanje mora biti G, Q, S ili W."},
        {{{"1", "1", "G", ""}}, {}, "sila 1: iznos P nije zadan."},
        {{{"1", "1", "G", "abc"}}, {}, "sila 1: iznos P: 'abc' nije ispravan broj."},
        {{},
         {{"2", "3", "3", "Q", "1", "1"}},
         "linijsko opterećenje 1: mora biti 0 ≤ a < b ≤ 6.00 m (polje 2; zadano a = 3.00 m, b "
         "= 3.00 m)."},
        {{},
         {{"2", "3", "3,0005", "Q", "1", "1"}},
         "linijsko opterećenje 1: od a = 3.0000 m do b = 3.0005 m kraće je od 1 mm; zadajte ga "
         "kao koncentriranu silu."},
        {{},
         {{"2", "1", "7", "Q", "1", "1"}},
         "linijsko opterećenje 1: mora biti 0 ≤ a < b ≤ 6.00 m (polje 2; zadano a = 1.00 m, b "
         "= 7.00 m)."},
    };
    for (const TSlucaj& s : slucajevi) {
        TUlazTekst t = DvaPolja();
        t.Sile = s.sile;
        t.DjelomicnaOpterecenja = s.djelomicna;
        TUlaz u;
        try {
            ProcitajUlaz(t, u);
            ADD_FAILURE() << "prihvaćeno: " << s.poruka;
        } catch (const EGreskaUlaza& e) {
            EXPECT_EQ(std::string(e.what()), s.poruka);
            EXPECT_EQ(e.Kljuc, s.sile.empty() ? "DjelomicnaOpterecenja" : "Sile");
        }
    }
    // More than twenty of a kind.
    TUlazTekst t = DvaPolja();
    t.Sile.assign(21, {"1", "1", "G", "1"});
    TUlaz u;
    EXPECT_THROW(ProcitajUlaz(t, u), EGreskaUlaza);
}

TEST(UlazOpterecenja, PoljaIzvanProracunaSePamte) {
    // A row on span 2 of a design cut to one span is kept in the text and left
    // out of the calculation, even with a distance beyond span 1.
    TUlazTekst t = DvaPolja();
    t.Polja.resize(1);
    t.Sile = {{"2", "9", "G", "1"}, {"1", "3", "G", "1"}};
    TUlaz u;
    ProcitajUlaz(t, u);
    ASSERT_EQ(u.Sile.size(), 1u);
    EXPECT_EQ(u.Sile[0].Polje, 1);
}

TEST(UlazOpterecenja, AnalizaVlastitihVrijednostiPrimaSile) {
    TUlazTekst t = DvaPolja();
    t.NacinMcr = 1;
    t.Sile = {{"1", "3", "G", "1"}};
    t.DjelomicnaOpterecenja = {{"2", "1", "4", "Q", "2", "5"}};
    TUlaz u;
    EXPECT_NO_THROW(ProcitajUlaz(t, u));
    EXPECT_EQ(u.NacinMcr, 1);
    EXPECT_EQ(u.Sile.size(), 1u);
}

// The formula's Lcr: the longest part between the supports, the restraints
// every Lcr and the restraining point loads.
TEST(UlazOpterecenja, PridrzanjeSilomSkracujeLcr) {
    struct TSlucaj {
        std::vector<TSilaTekst> sile;
        const char* lcr;
        double ocekivano;
    };
    const TSlucaj slucajevi[] = {
        {{{"1", "2", "G", "10", true}}, "0", 4.0},
        {{{"1", "2", "G", "10", false}}, "0", 6.0},
        {{{"1", "2", "G", "10", true}, {"1", "4", "Q", "5", true}}, "0", 2.0},
        {{{"1", "2,5", "G", "10", true}}, "2", 2.0},
        {{{"1", "1", "G", "10", true}}, "4", 3.0},
        {{{"1", "0", "G", "10", true}}, "0", 6.0},
        // Many restraints: the load cuts one interval, the others stay whole.
        {{{"1", "2,95", "G", "10", true}}, "0,5", 0.5},
        {{{"1", "3,1", "G", "10", true}}, "0,000001", 0.000001},
        // The last, shorter interval cut by a load.
        {{{"1", "5,5", "G", "10", true}}, "2,5", 2.5},
    };
    for (const TSlucaj& s : slucajevi) {
        TUlazTekst t = DvaPolja();
        t.Faktori[10] = s.lcr;
        t.Sile = s.sile;
        TUlaz u;
        ProcitajUlaz(t, u);
        EXPECT_NEAR(DuljinaIzvijanjaPolja(u, 1), s.ocekivano, 1e-12) << "Lcr " << s.lcr;
        EXPECT_EQ(DuljinaIzvijanjaPolja(u, 2), u.Lcr > 0 ? u.Lcr : 6.0);
    }
}

// Loads closer than a millimetre are one place: one node at the leftmost of
// them (or at the support they touch), their loads added there. Before, gaps
// of 1e-8 to 1e-6 m made an element so short that the stiffness matrix was
// no longer positive definite, and larger gaps put two nodes a hair apart.
// Each case against the closed form of a simply supported span of 6 m under
// the loads at their places: RA = sum P (L - x) / L, M(x) = RA x - sum over
// the loads left of x of P (x - xi); design values with gamma_G,sup = 1,35.
TEST(UlazOpterecenja, BliskaOpterecenjaSuJednoMjesto) {
    struct TSlucaj {
        const char* a1;
        const char* a2;
        double mjesto1, mjesto2; // where the two point loads (20 and 30 kN) stand
    };
    const TSlucaj slucajevi[] = {
        {"2", "2,00000001", 2, 2},       {"2", "2,0000001", 2, 2},
        {"2", "2,000001", 2, 2},         {"2,000001", "2", 2, 2},
        {"2", "2,0009", 2, 2},           {"2", "2,001", 2, 2.001},
        {"0,0009", "3", 0, 3},           {"5,9995", "5,9999999", 6, 6},
        {"5,9985", "5,9995", 5.9985, 6},
    };
    constexpr double L = 6, P1 = 20, P2 = 30, GamaG = 1.35;
    for (const TSlucaj& s : slucajevi) {
        SCOPED_TRACE(std::string(s.a1) + " / " + s.a2);
        TUlazTekst t = PrimjerUlaza();
        t.Polja.assign(1, {"6", "0", "0", "0", "0"});
        t.VlastitaTezina = false;
        t.ProvjeriHrbat = true;
        t.Sile = {{"1", s.a1, "G", "20"}, {"1", s.a2, "G", "30"}};
        TUlaz u;
        ProcitajUlaz(t, u);
        EXPECT_EQ(u.Sile[0].a, s.mjesto1);
        EXPECT_EQ(u.Sile[1].a, s.mjesto2);
        TRezultati r;
        ASSERT_NO_THROW(Proracunaj(u, r));
        const double x1 = s.mjesto1, x2 = s.mjesto2;
        const double RA = (P1 * (L - x1) + P2 * (L - x2)) / L;
        const double RB = P1 + P2 - RA;
        // Two nodes a millimetre apart cost the solver some digits (about
        // 5e-6 of a reaction); one node costs none.
        const double tol = x1 == x2 ? 1e-9 : 1e-3;
        EXPECT_NEAR(r.Gk[0], RA, tol);
        EXPECT_NEAR(r.Gk[1], RB, tol);
        const auto M = [&](double x) {
            return RA * x - (x > x1 ? P1 * (x - x1) : 0) - (x > x2 ? P2 * (x - x2) : 0);
        };
        EXPECT_NEAR(*std::max_element(r.MEdMax.begin(), r.MEdMax.end()),
                    GamaG * std::max(M(x1), M(x2)), tol);
        // The web takes the loads of one place together.
        std::vector<std::string> mjesta;
        for (const TProvjeraHrpta& h : r.Hrbat)
            if (h.Lezaj < 0) mjesta.push_back(MjestoProvjereHrpta(h));
        if (x1 == x2 && x1 > 0 && x1 < L) {
            EXPECT_EQ(mjesta, std::vector<std::string>{"sile 1, 2"});
        }
    }
}

// A partial load starting a hair after a point load starts under it.
TEST(UlazOpterecenja, DjelomicnoUzSiluPocinjeNaNjoj) {
    TUlazTekst t = PrimjerUlaza();
    t.Polja.assign(1, {"6", "0", "0", "0", "0"});
    t.VlastitaTezina = false;
    t.Sile = {{"1", "1", "G", "10"}};
    t.DjelomicnaOpterecenja = {{"1", "1,0000001", "4", "G", "10", "10"}};
    TUlaz u;
    ProcitajUlaz(t, u);
    EXPECT_EQ(u.DjelomicnaOpterecenja[0].a, 1);
    TRezultati r;
    ASSERT_NO_THROW(Proracunaj(u, r));
    // 10 kN at 1 m and 30 kN centred at 2,5 m.
    EXPECT_NEAR(r.Gk[0], 10 * 5.0 / 6 + 30 * 3.5 / 6, 1e-9);
    EXPECT_NEAR(r.Gk[1], 10 * 1.0 / 6 + 30 * 2.5 / 6, 1e-9);
}

} // namespace
