/*
 * Tests of ProcitajUlaz, which turns the window's text (TUlazTekst) into the design record TUlaz.
 * The first tests read the example window, blank boxes, comma or point input and values that have
 * no limits. A parametrised table then changes one example input at a time and checks the first
 * fault reported: its exact message, the window wording and the box it points to. Taken together,
 * the table fixes the order of checks: a span's cells are read, then that span's length rule runs,
 * then the factor boxes are all read, and only then are the rules on the boxes applied. The last
 * test covers the Mcr method, the load position and the limit of a hundred restraint segments per
 * span.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Brojevi.h"
#include "Greska.h"
#include "Konstante.h"
#include "SeparatorZaTest.h"
#include "Ulaz.h"

namespace {

// Box positions in TUlazTekst::Faktori.
enum Faktor {
    // The order must match the boxes of TUlazTekst::Faktori and of ZamjenaFaktora, so index 10 is
    // Lcr; tests below write Faktori[10] for that box.
    GamaGsup,
    GamaGinf,
    GamaQ,
    GamaM0,
    GamaM1,
    Psi0Q,
    Psi0S,
    Psi0W,
    GranicaUk,
    GranicaProm,
    Lcr,
    C1
};
// Cell positions of a span row.
enum Celija { L, G, Q, S, W };

// Each test gets a fresh copy of the example window and an empty record.
class ProcitajUlazTest : public ::testing::Test {
  protected:
    // Kept as a member so that the comma stays the process separator for the whole test; declared
    // first, it is built before tekst and ulaz.
    TSeparatorZaTest separator_{','};
    TUlazTekst tekst = PrimjerUlaza();
    TUlaz ulaz;
};

TEST_F(ProcitajUlazTest, PrimjerProzora) {
    ProcitajUlaz(tekst, ulaz);
    EXPECT_EQ(ulaz.Projekt, "Hala");
    EXPECT_EQ(ulaz.Pozicija, "POZ 1 – krovni nosač");
    ASSERT_EQ(ulaz.BrojPolja, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(ulaz.Polja[i].L, 6.0);
        EXPECT_EQ(ulaz.Polja[i].g, 4.0);
        EXPECT_EQ(ulaz.Polja[i].q, 2.0);
        EXPECT_EQ(ulaz.Polja[i].s, 3.0);
        EXPECT_EQ(ulaz.Polja[i].w, -1.5);
    }
    EXPECT_EQ(ulaz.Serija, 0);
    EXPECT_EQ(ulaz.ProfilIdx, 10);
    EXPECT_EQ(ulaz.Celik, 2);
    EXPECT_TRUE(ulaz.VlastitaTezina);
    EXPECT_FALSE(ulaz.LijeviUpet);
    EXPECT_FALSE(ulaz.DesniUpet);
    EXPECT_TRUE(ulaz.ProvjeriBTI);
    EXPECT_EQ(ulaz.GamaGsup, 1.35);
    EXPECT_EQ(ulaz.GamaGinf, 1.0);
    EXPECT_EQ(ulaz.GamaQ, 1.5);
    EXPECT_EQ(ulaz.GamaM0, 1.0);
    EXPECT_EQ(ulaz.GamaM1, 1.0);
    EXPECT_EQ(ulaz.Psi0Q, 0.0); // the box starts at "0,00"
    EXPECT_EQ(ulaz.Psi0S, 0.5);
    EXPECT_EQ(ulaz.Psi0W, 0.6);
    EXPECT_EQ(ulaz.GranicaUk, 250);
    EXPECT_EQ(ulaz.GranicaProm, 300);
    EXPECT_EQ(ulaz.Lcr, 0);
    EXPECT_EQ(ulaz.C1, 1.0);
}

// Blank boxes take their fallbacks (Psi0Q: 0.7, although the box starts at 0);
// blank load cells give 0 without a message.
TEST_F(ProcitajUlazTest, PrazneKucice) {
    // All the factor boxes are blanked. Text rows count from 0, so row 1 is span 2 of the record,
    // whose spans count from 1.
    tekst.Faktori.fill("");
    // A cell holding only a space counts as blank, not as an unreadable number.
    tekst.Polja[1][G] = tekst.Polja[1][Q] = tekst.Polja[1][S] = tekst.Polja[1][W] = " ";
    ProcitajUlaz(tekst, ulaz);
    EXPECT_EQ(ulaz.GamaGsup, 1.35);
    EXPECT_EQ(ulaz.Psi0Q, 0.7);
    // Listed in Faktor order so that ZamjenaFaktora[k] is the fallback expected for polja[k].
    double TUlaz::*const polja[] = {&TUlaz::GamaGsup,    &TUlaz::GamaGinf, &TUlaz::GamaQ,
                                    &TUlaz::GamaM0,      &TUlaz::GamaM1,   &TUlaz::Psi0Q,
                                    &TUlaz::Psi0S,       &TUlaz::Psi0W,    &TUlaz::GranicaUk,
                                    &TUlaz::GranicaProm, &TUlaz::Lcr,      &TUlaz::C1};
    for (int k = 0; k < BrojFaktora; ++k)
        EXPECT_EQ(ulaz.*polja[k], ZamjenaFaktora[k]) << k;
    EXPECT_EQ(ulaz.Polja[2].g, 0);
    EXPECT_EQ(ulaz.Polja[2].q, 0);
    EXPECT_EQ(ulaz.Polja[2].s, 0);
    EXPECT_EQ(ulaz.Polja[2].w, 0);
    // The length cell was left alone, so span 2 keeps the example's 6 m.
    EXPECT_EQ(ulaz.Polja[2].L, 6.0);
}

// The recommended deflection limits L/250 and L/300 (EN 1990 A1.4.3) are the
// fallback of a blank box and the boxes' start texts, written once.
TEST_F(ProcitajUlazTest, GraniceProgibaIzKonstanti) {
    EXPECT_EQ(GranicaUkupnogProgiba, 250);
    EXPECT_EQ(GranicaProgibaPromjenjivih, 300);
    EXPECT_EQ(ZamjenaFaktora[GranicaUk], GranicaUkupnogProgiba);
    EXPECT_EQ(ZamjenaFaktora[GranicaProm], GranicaProgibaPromjenjivih);
    // Parsing each box's start text gives the same limit as the constant.
    EXPECT_EQ(ProcitajBroj(PocetniFaktori[GranicaUk], 0), GranicaUkupnogProgiba);
    EXPECT_EQ(ProcitajBroj(PocetniFaktori[GranicaProm], 0), GranicaProgibaPromjenjivih);
}

TEST_F(ProcitajUlazTest, ZarezITockaNeovisnoOSeparatoru) {
    // Both inputs must parse to 1.5 under either process separator, and surrounding spaces are
    // ignored.
    for (const char sep : {',', '.'}) {
        const TSeparatorZaTest separator(sep);
        for (const char* t : {"1.5", "1,5", " 1,5 "}) {
            tekst.Faktori[GamaQ] = t;
            // Row 0 of the text is span 1 of the record.
            tekst.Polja[0][W] = t;
            ProcitajUlaz(tekst, ulaz);
            EXPECT_EQ(ulaz.GamaQ, 1.5) << t;
            EXPECT_EQ(ulaz.Polja[1].w, 1.5) << t;
        }
    }
}

// A C1 that is not positive becomes 1.0 silently; loads, gamma G, gamma Q,
// psi0 and Lcr have no limits here.
TEST_F(ProcitajUlazTest, BezOgranicenja) {
    // Both a zero and a negative C1 end up as 1.0. The other boxes get the same out-of-range
    // values on each pass and are kept as typed.
    for (const char* c1 : {"0", "-2"}) {
        tekst.Faktori[C1] = c1;
        tekst.Faktori[GamaGinf] = "-1";
        tekst.Faktori[Psi0S] = "0";
        tekst.Faktori[Lcr] = "-3";
        tekst.Polja[1][G] = "-10";
        ASSERT_NO_THROW(ProcitajUlaz(tekst, ulaz)) << c1;
        EXPECT_EQ(ulaz.C1, 1.0);
        EXPECT_EQ(ulaz.GamaGinf, -1);
        EXPECT_EQ(ulaz.Lcr, -3);
        EXPECT_EQ(ulaz.Polja[2].g, -10);
    }
}

// Fields read before a failure keep their new values.
TEST_F(ProcitajUlazTest, PrijeGreskeUpisanoOstaje) {
    tekst.Projekt = " Most ";
    // Span 1's length 7,5 is stored before span 2's zero length throws, and the record is not
    // rolled back.
    tekst.Polja[0][L] = "7,5";
    tekst.Polja[1][L] = "0";
    EXPECT_THROW(ProcitajUlaz(tekst, ulaz), EGreska);
    EXPECT_EQ(ulaz.Projekt, " Most "); // not trimmed
    EXPECT_EQ(ulaz.Polja[1].L, 7.5);
}

// -------------------------------------------------- messages and their order

struct SlucajGreske {
    // Short description used as the case's name in gtest output.
    const char* opis;
    // Edits the example window to bring in the fault under test.
    std::function<void(TUlazTekst&)> promjena;
    // Expected what() text, which names a box by its key such as "Polja[2].q".
    const char* poruka;
    // The box at fault: a field name, "Polja i.k" for cell k of span i, or
    // "" when no single box is.
    const char* okvir;
};

// Lets gtest print a failing case by its description rather than by its bytes.
void PrintTo(const SlucajGreske& s, std::ostream* os) {
    *os << s.opis;
}

class GreskaUlazaTest : public ::testing::TestWithParam<SlucajGreske> {};

// Each case starts from the example window with the comma as separator, so numbers quoted in the
// messages carry a comma.
TEST_P(GreskaUlazaTest, PrvaGreskaSPorukom) {
    const TSeparatorZaTest separator(',');
    TUlazTekst tekst = PrimjerUlaza();
    GetParam().promjena(tekst);
    TUlaz ulaz;
    try {
        ProcitajUlaz(tekst, ulaz);
        ADD_FAILURE() << "accepted";
    } catch (const EGreskaUlaza& e) {
        EXPECT_STREQ(e.what(), GetParam().poruka);
        // The window names a field by its label where the message names it
        // by its key; every other message is the same.
        std::string prozor = GetParam().poruka;
        // rfind(kljuc, 0) == 0 tests whether the message starts with the key. For example,
        // "Polja[2].q – 'abc' nije ispravan broj." becomes "Polje 2, q [kN/m] – 'abc' nije
        // ispravan broj.".
        for (const auto& [kljuc, natpis] : {std::pair<std::string, std::string>{"Polja[2].q", "Polje 2, q [kN/m]"},
                                            {"Polja[2].w", "Polje 2, w [kN/m]"},
                                            {"GamaGsup", "Gama G,sup"}})
            if (prozor.rfind(kljuc, 0) == 0) prozor = natpis + prozor.substr(kljuc.size());
        EXPECT_EQ(e.Poruka(), prozor);
        // A table cell is shown as span and column, e.g. Polje 2 and Stupac 2 (the q column) give
        // "Polja 2.2". Any other box is shown by its key.
        const std::string okvir =
            e.Kljuc == "Polja" ? "Polja " + std::to_string(e.Polje) + "." + std::to_string(e.Stupac)
                               : e.Kljuc;
        EXPECT_EQ(okvir, GetParam().okvir);
    } catch (const EGreska& e) {
        EXPECT_STREQ(e.what(), GetParam().poruka);
        EXPECT_STREQ("", GetParam().okvir);
    }
}

// Appends a copy of the first row, giving three spans.
const auto TriPolja = [](TUlazTekst& t) { t.Polja.push_back(t.Polja[0]); };

INSTANTIATE_TEST_SUITE_P(
    Tablica, GreskaUlazaTest,
    ::testing::Values(
        SlucajGreske{"duljina 0 u polju 2", [](TUlazTekst& t) { t.Polja[1][L] = "0"; },
                     "duljina polja 2 mora biti veća od nule.", "Polja 2.0"},
        // shorter than a centimetre: no beam (and a division by zero in the
        // stiffness of the span)
        SlucajGreske{"duljina 9 mm u polju 2", [](TUlazTekst& t) { t.Polja[1][L] = "0,009"; },
                     "duljina polja 2 mora biti najmanje 0,01 m.", "Polja 2.0"},
        SlucajGreske{"duljina 1e-300 m", [](TUlazTekst& t) { t.Polja[0][L] = "1e-300"; },
                     "duljina polja 1 mora biti najmanje 0,01 m.", "Polja 1.0"},
        SlucajGreske{"prazna duljina", [](TUlazTekst& t) { t.Polja[0][L] = ""; },
                     "duljina polja 1 mora biti veća od nule.", "Polja 1.0"},
        SlucajGreske{"polja 1 i 3 neispravna, javlja se 1",
                     [](TUlazTekst& t) {
                         // Spans 1 and 3 both have bad lengths; only the first one in order is
                         // reported.
                         TriPolja(t);
                         t.Polja[0][L] = "-3";
                         t.Polja[2][L] = "0";
                     },
                     "duljina polja 1 mora biti veća od nule.", "Polja 1.0"},
        SlucajGreske{"nečitljiva ćelija prije duljine istog polja",
                     [](TUlazTekst& t) {
                         // Span 2 has both a zero length and an unreadable q. The q message wins,
                         // so all cells of a row are read before that row's length rule.
                         t.Polja[1][L] = "0";
                         t.Polja[1][Q] = "abc";
                     },
                     "Polja[2].q – 'abc' nije ispravan broj.", "Polja 2.2"},
        SlucajGreske{"nečitljivo polje 3 nakon duljine polja 2",
                     [](TUlazTekst& t) {
                         // Span 2's zero length is reported although span 3 holds an unreadable
                         // cell, so each span's rule runs before the next row is read.
                         TriPolja(t);
                         t.Polja[1][L] = "0";
                         t.Polja[2][G] = "abc";
                     },
                     "duljina polja 2 mora biti veća od nule.", "Polja 2.0"},
        SlucajGreske{"tablica prije kućica",
                     [](TUlazTekst& t) {
                         // Thousands grouping is refused. The table error comes before the
                         // unreadable GamaGsup box and before the gamma M0 rule.
                         t.Polja[1][W] = "1.000,5";
                         t.Faktori[GamaGsup] = "x";
                         t.Faktori[GamaM0] = "0";
                     },
                     "Polja[2].w – '1.000,5' nije ispravan broj.", "Polja 2.4"},
        SlucajGreske{"čitanje kućica prije pravila",
                     [](TUlazTekst& t) {
                         // The unreadable C1 is reported over the earlier GranicaUk rule, so every
                         // box is read before any rule on the boxes runs.
                         t.Faktori[GranicaUk] = "0";
                         t.Faktori[C1] = "1e";
                     },
                     "C1 – '1e' nije ispravan broj.", "C1"},
        SlucajGreske{"gama G,sup s dvije točke",
                     [](TUlazTekst& t) { t.Faktori[GamaGsup] = " 1.35.0\t"; },
                     "GamaGsup – '1.35.0' nije ispravan broj.", "GamaGsup"},
        SlucajGreske{"granice progiba prije gama M",
                     [](TUlazTekst& t) {
                         // Both values break a rule; the deflection limit rule is checked first.
                         t.Faktori[GranicaUk] = "0";
                         t.Faktori[GamaM0] = "0";
                     },
                     "granice progiba moraju biti pozitivne.", "GranicaUk"},
        SlucajGreske{"granica promjenjivog", [](TUlazTekst& t) { t.Faktori[GranicaProm] = "-300"; },
                     "granice progiba moraju biti pozitivne.", "GranicaProm"},
        SlucajGreske{"gama M1", [](TUlazTekst& t) { t.Faktori[GamaM1] = "0"; },
                     "faktori gama M moraju biti pozitivni.", "GamaM1"},
        SlucajGreske{"gama M0 negativan", [](TUlazTekst& t) { t.Faktori[GamaM0] = "-1"; },
                     "faktori gama M moraju biti pozitivni.", "GamaM0"},
        // what the window's controls guarantee, checked for callers without them
        SlucajGreske{"nijedno polje", [](TUlazTekst& t) { t.Polja.clear(); },
                     "broj polja mora biti od 1 do 10.", ""},
        SlucajGreske{"jedanaest polja", [](TUlazTekst& t) { t.Polja.resize(11, t.Polja[0]); },
                     "broj polja mora biti od 1 do 10.", ""},
        SlucajGreske{"serija 3", [](TUlazTekst& t) { t.Serija = 3; }, "nepoznata serija profila.",
                     ""},
        SlucajGreske{"IPE ima 18 profila", [](TUlazTekst& t) { t.ProfilIdx = 18; },
                     "nepoznat profil serije IPE.", ""},
        SlucajGreske{"negativni indeks profila",
                     [](TUlazTekst& t) {
                         // Series 1 is the one the message names HEA; index -1 is refused like one
                         // past the end.
                         t.Serija = 1;
                         t.ProfilIdx = -1;
                     },
                     "nepoznat profil serije HEA.", ""},
        SlucajGreske{"čelik 3", [](TUlazTekst& t) { t.Celik = 3; }, "nepoznata kvaliteta čelika.",
                     ""},
        SlucajGreske{"provjera serije ne preteče pravilo polja",
                     [](TUlazTekst& t) {
                         // An unknown series does not take precedence over the span length rule.
                         t.Serija = -1;
                         t.Polja[0][L] = "0";
                     },
                     "duljina polja 1 mora biti veća od nule.", "Polja 1.0"},
        SlucajGreske{"način Mcr 2", [](TUlazTekst& t) { t.NacinMcr = 2; },
                     "nepoznat način proračuna Mcr (0 = formula s C1, 1 = analiza vlastitih "
                     "vrijednosti).",
                     "NacinMcr"},
        SlucajGreske{"hvatište -1", [](TUlazTekst& t) { t.HvatisteOpterecenja = -1; },
                     "nepoznato hvatište opterećenja (0 = središte posmika, 1 = gornji pojas, "
                     "2 = donji pojas).",
                     "HvatisteOpterecenja"},
        SlucajGreske{"hvatište 3 i uz formulu",
                     [](TUlazTekst& t) {
                         // The load position is validated even when the formula, which ignores it,
                         // is chosen.
                         t.NacinMcr = 0;
                         t.HvatisteOpterecenja = 3;
                     },
                     "nepoznato hvatište opterećenja (0 = središte posmika, 1 = gornji pojas, "
                     "2 = donji pojas).",
                     "HvatisteOpterecenja"},
        SlucajGreske{"pridržanja gušća od stotinke polja 2",
                     [](TUlazTekst& t) {
                         // 6,01 / 0,06 ≈ 100.17, which is more than a hundred restraint segments,
                         // so the input is refused and points at the Lcr box.
                         t.NacinMcr = 1;
                         t.Polja[1][L] = "6,01";
                         t.Faktori[10] = "0,06";
                     },
                     "razmak bočnih pridržanja Lcr manji je od stotinke duljine polja 2: tako "
                     "gusto pridržan pojas smatra se kontinuirano pridržanim (isključite "
                     "provjeru BTI) ili unesite veći razmak.",
                     "Lcr"}));

} // namespace

namespace {

// The example uses the formula and the shear centre. The text is then reread over the same record
// with other values.
TEST(ProcitajUlazBTI, NacinIHvatiste) {
    TUlazTekst t = PrimjerUlaza();
    TUlaz u;
    ProcitajUlaz(t, u);
    EXPECT_EQ(u.NacinMcr, 0);
    EXPECT_EQ(u.HvatisteOpterecenja, 0);
    t.NacinMcr = 1;
    t.HvatisteOpterecenja = 2;
    ProcitajUlaz(t, u);
    EXPECT_EQ(u.NacinMcr, 1);
    EXPECT_EQ(u.HvatisteOpterecenja, 2);
    // A record straight from ProcitajUlaz passes UlazJeProvjeren.
    EXPECT_TRUE(UlazJeProvjeren(u));
    // The formula takes the load at the shear centre: the position is 0.
    t.NacinMcr = 0;
    // The text still asks for position 2, yet reading it with the formula stores 0.
    ProcitajUlaz(t, u);
    EXPECT_EQ(u.HvatisteOpterecenja, 0);
    // Editing the record after reading is caught by UlazJeProvjeren, not by ProcitajUlaz.
    u.NacinMcr = 5;
    EXPECT_FALSE(UlazJeProvjeren(u));
    // A hundred segments per span is the limit of the analysis, not of the
    // formula, nor of a check that is off.
    t.NacinMcr = 1;
    // 6,00 / 0,06 = 100 segments, which is accepted.
    t.Faktori[10] = "0,06"; // 6,00 m spans: exactly 100 segments
    EXPECT_NO_THROW(ProcitajUlaz(t, u));
    // 6,00 / 0,0599 ≈ 100.17 segments, which is refused.
    t.Faktori[10] = "0,0599";
    EXPECT_THROW(ProcitajUlaz(t, u), EGreskaUlaza);
    // With the buckling check off, the same spacing is accepted.
    t.ProvjeriBTI = false;
    EXPECT_NO_THROW(ProcitajUlaz(t, u));
    t.ProvjeriBTI = true;
    // With the formula, the same spacing is accepted too.
    t.NacinMcr = 0;
    EXPECT_NO_THROW(ProcitajUlaz(t, u));
}

} // namespace
