// Point loads and partial line loads read from what the user typed: the rows
// turned into the design record, each fault refused with a message that names
// the load, rows on spans beyond the design kept out of the calculation, and
// a restraining point load shortening the buckling length of the formula.
#include <gtest/gtest.h>

#include "Dokazi.h"
#include "Proracun.h"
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

} // namespace
