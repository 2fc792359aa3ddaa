/*
 * Tests how the calculator's JSON input is read into a TUlaz by ProcitajUlazJson. UlazIzJsona
 * reads into a fresh TUlaz, and PorukaUlaza turns a thrown EGreska into its message text so that
 * acceptance and refusal compare alike. Primjer reads the example input through ProcitajUlaz as
 * the baseline, which an empty object must reproduce, and OcekujJednake compares every field. The
 * tests cover the mapping of each key to its field, numbers given as JSON numbers or as typed
 * text, how BrojPolja grows or cuts the spans, and two parameterised tables that pin the exact
 * message for each wrong type or range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Greska.h"
#include "UlazJson.h"

namespace {

// A new TUlaz for each call, so no value from an earlier read can carry into the result.
TUlaz UlazIzJsona(const std::string& json) {
    TUlaz ulaz;
    ProcitajUlazJson(json, ulaz);
    return ulaz;
}

// Returns the message of a refused input, or "(prihvaćeno)" when the input is accepted; only
// EGreska is caught.
std::string PorukaUlaza(const std::string& json) {
    try {
        UlazIzJsona(json);
    } catch (const EGreska& e) {
        return e.what();
    }
    return "(prihvaćeno)";
}

// The example input read through the text path; every mapping test starts from this value.
TUlaz Primjer() {
    TUlaz ulaz;
    ProcitajUlaz(PrimjerUlaza(), ulaz);
    return ulaz;
}

// Every field, so that a mapping fault in any one of them shows.
void OcekujJednake(const TUlaz& a, const TUlaz& b) {
    EXPECT_EQ(a.Projekt, b.Projekt);
    EXPECT_EQ(a.Pozicija, b.Pozicija);
    // ASSERT ends the comparison when the span counts differ, so the loop below never indexes past
    // the spans the other side holds.
    ASSERT_EQ(a.BrojPolja, b.BrojPolja);
    // Spans are indexed from 1, so the loop runs from 1 up to and including BrojPolja.
    for (int i = 1; i <= a.BrojPolja; ++i) {
        EXPECT_EQ(a.Polja[i].L, b.Polja[i].L) << i;
        EXPECT_EQ(a.Polja[i].g, b.Polja[i].g) << i;
        EXPECT_EQ(a.Polja[i].q, b.Polja[i].q) << i;
        EXPECT_EQ(a.Polja[i].s, b.Polja[i].s) << i;
        EXPECT_EQ(a.Polja[i].w, b.Polja[i].w) << i;
    }
    EXPECT_EQ(a.Serija, b.Serija);
    EXPECT_EQ(a.ProfilIdx, b.ProfilIdx);
    EXPECT_EQ(a.Celik, b.Celik);
    EXPECT_EQ(a.VlastitaTezina, b.VlastitaTezina);
    EXPECT_EQ(a.LijeviUpet, b.LijeviUpet);
    EXPECT_EQ(a.DesniUpet, b.DesniUpet);
    EXPECT_EQ(a.ProvjeriBTI, b.ProvjeriBTI);
    EXPECT_EQ(a.GamaGsup, b.GamaGsup);
    EXPECT_EQ(a.GamaGinf, b.GamaGinf);
    EXPECT_EQ(a.GamaQ, b.GamaQ);
    EXPECT_EQ(a.GamaM0, b.GamaM0);
    EXPECT_EQ(a.GamaM1, b.GamaM1);
    EXPECT_EQ(a.Psi0Q, b.Psi0Q);
    EXPECT_EQ(a.Psi0S, b.Psi0S);
    EXPECT_EQ(a.Psi0W, b.Psi0W);
    EXPECT_EQ(a.GranicaUk, b.GranicaUk);
    EXPECT_EQ(a.GranicaProm, b.GranicaProm);
    EXPECT_EQ(a.Lcr, b.Lcr);
    EXPECT_EQ(a.C1, b.C1);
}

// ------------------------------------------------------------ input mapping

TEST(UlazIzJsona, PrazanObjektJePrimjerProzora) {
    // An object with no keys changes nothing, so the result equals the example field for field.
    OcekujJednake(UlazIzJsona("{}"), Primjer());
}

TEST(UlazIzJsona, SvakiKljucPostavljaSvojePolje) {
    const TUlaz u = UlazIzJsona(R"({
        "Projekt": "Hala – Čakovec", "Pozicija": "", "Polja": [{"L": 4, "g": 1, "q": 2, "s": 3, "w": -4}],
        "Serija": 2, "ProfilIdx": 18, "Celik": 0, "VlastitaTezina": false, "LijeviUpet": true,
        "DesniUpet": true, "ProvjeriBTI": false, "GamaGsup": 1.1, "GamaGinf": 0.9, "GamaQ": 1.4,
        "GamaM0": 1.05, "GamaM1": 1.1, "Psi0Q": 0.71, "Psi0S": 0.51, "Psi0W": 0.61,
        "GranicaUk": 200, "GranicaProm": 350, "Lcr": 2.5, "C1": 1.13})");
    // o starts from the example and sets only the keys the JSON gives, so a key that reaches the
    // wrong field, or none, shows as a mismatch.
    TUlaz o = Primjer();
    o.Projekt = "Hala – Čakovec";
    o.Pozicija = "";
    o.BrojPolja = 1;
    // One span listed in Polja, with no BrojPolja, makes the count 1.
    o.Polja[1] = {4, 1, 2, 3, -4};
    o.Serija = 2, o.ProfilIdx = 18, o.Celik = 0;
    o.VlastitaTezina = false, o.LijeviUpet = true, o.DesniUpet = true, o.ProvjeriBTI = false;
    o.GamaGsup = 1.1, o.GamaGinf = 0.9, o.GamaQ = 1.4, o.GamaM0 = 1.05, o.GamaM1 = 1.1;
    o.Psi0Q = 0.71, o.Psi0S = 0.51, o.Psi0W = 0.61;
    o.GranicaUk = 200, o.GranicaProm = 350, o.Lcr = 2.5, o.C1 = 1.13;
    OcekujJednake(u, o);
}

TEST(UlazIzJsona, BrojITekstSeCitajuKaoUProzoru) {
    // A number and the same value typed with a comma or a point are one value.
    for (const char* zapis : {"0.1", "\"0,1\"", "\" 0.1 \"", "1e-1", "\"1E-1\""})
        EXPECT_EQ(UlazIzJsona(std::string("{\"GamaQ\": ") + zapis + "}").GamaQ, 0.1) << zapis;
    // A blank box takes its fallback: 0.7 for psi0 of the imposed load,
    // although the example's box starts at 0,00.
    EXPECT_EQ(UlazIzJsona(R"({"Psi0Q": ""})").Psi0Q, 0.7);
    // An absent key keeps the example's 0.0; only a key present with a blank value takes the
    // fallback 0.7.
    EXPECT_EQ(UlazIzJsona("{}").Psi0Q, 0.0);
    // g is blank and q holds only a space, so both take their fallbacks, while w read from "-0,5"
    // with a comma gives -0.5.
    EXPECT_EQ(
        UlazIzJsona(R"({"Polja": [{"L": 5, "g": "", "q": " ", "s": 0, "w": "-0,5"}]})").Polja[1].w,
        -0.5);
    // -0 is a number like any other.
    EXPECT_TRUE(std::signbit(UlazIzJsona(R"({"Lcr": -0})").Lcr));
    // A value that would not survive the window's rules fails with their message.
    EXPECT_EQ(PorukaUlaza(R"({"GamaQ": "1.000,5"})"),
              "GamaQ – '1.000,5' nije ispravan broj.");
    // The second span's L is blank as well, yet the message names g: a badly formed number is
    // reported before the rule on span length.
    EXPECT_EQ(PorukaUlaza(R"({"Polja": [{"L": 6, "g": 0, "q": 0, "s": 0, "w": 0},
                                        {"L": "", "g": "x", "q": 0, "s": 0, "w": 0}]})"),
              "Polja[2].g – 'x' nije ispravan broj.");
    // With every number well formed, the blank L reads as zero length and the span rule reports
    // span 2.
    EXPECT_EQ(PorukaUlaza(R"({"Polja": [{"L": 6, "g": 0, "q": 0, "s": 0, "w": 0},
                                        {"L": "", "g": 0, "q": 0, "s": 0, "w": 0}]})"),
              "duljina polja 2 mora biti veća od nule.");
    // Both GamaM0 and GranicaUk are zero here, and the message given is the one about the
    // deflection limits.
    EXPECT_EQ(PorukaUlaza(R"({"GamaM0": 0, "GranicaUk": 0})"),
              "granice progiba moraju biti pozitivne.");
    // A negative GamaM1 is refused, with the message about the gamma M factors.
    EXPECT_EQ(PorukaUlaza(R"({"GamaM1": -1})"), "faktori gama M moraju biti pozitivni.");
    // A negative C1 is not refused: it reads back as 1.0.
    EXPECT_EQ(UlazIzJsona(R"({"C1": -2})").C1, 1.0);
}

TEST(UlazIzJsona, BrojPoljaKaoPoljeZaBrojPoljaUProzoru) {
    // Growing copies the last span, shrinking drops spans.
    const TUlaz cetiri = UlazIzJsona(R"({"Polja": [{"L": 5, "g": 1, "q": 0, "s": 0, "w": 0},
                                                   {"L": 7, "g": 2, "q": 3, "s": 4, "w": 5}],
                                         "BrojPolja": 2})");
    // The count given matches the two spans listed, so both are kept.
    EXPECT_EQ(cetiri.BrojPolja, 2);
    // Without Polja, the example's spans are copied up to four, and each one keeps w of -1.5.
    const TUlaz rast = UlazIzJsona(R"({"BrojPolja": 4})");
    ASSERT_EQ(rast.BrojPolja, 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(rast.Polja[i].w, -1.5);
    // A smaller count drops spans rather than failing.
    EXPECT_EQ(UlazIzJsona(R"({"BrojPolja": 1})").BrojPolja, 1);
    // Without BrojPolja the spans given decide.
    EXPECT_EQ(UlazIzJsona(R"({"Polja": [{"L": 5, "g": 1, "q": 0, "s": 0, "w": 0},
                                        {"L": 5, "g": 1, "q": 0, "s": 0, "w": 0},
                                        {"L": 9, "g": 1, "q": 0, "s": 0, "w": 0}]})")
                  .Polja[3]
                  .L,
              9);
    // Spans listed beyond BrojPolja are not analysed.
    const TUlaz manje =
        UlazIzJsona(R"({"BrojPolja": 1, "Polja": [{"L": 5, "g": 1, "q": 0, "s": 0, "w": 0},
                                                                 {"L": 8, "g": 1, "q": 0, "s": 0, "w": 0}]})");
    // The second listed span, with L 8, is dropped; only the first, with L 5, is analysed.
    EXPECT_EQ(manje.BrojPolja, 1);
    EXPECT_EQ(manje.Polja[1].L, 5);
    // Spans that BrojPolja asks for but Polja lacks are an error, not a guess.
    EXPECT_EQ(
        PorukaUlaza(R"({"BrojPolja": 2, "Polja": [{"L": 5, "g": 1, "q": 0, "s": 0, "w": 0}]})"),
        "u \"Polja\" nedostaje polje 2 (\"BrojPolja\" je 2).");
    // Key order does not matter: BrojPolja after Polja is still checked against it. Several
    // missing spans are named as a range (2 do 4), where a single missing span is named alone.
    EXPECT_EQ(
        PorukaUlaza(R"({"Polja": [{"L": 5, "g": 1, "q": 0, "s": 0, "w": 0}], "BrojPolja": 4})"),
        "u \"Polja\" nedostaju polja 2 do 4 (\"BrojPolja\" je 4).");
}

// A wrong value of one key and the message it must give.
struct SlucajKljuca {
    // The JSON input given to PorukaUlaza.
    const char* json;
    // The exact message expected, or "(prihvaćeno)" for an accepted input.
    const char* poruka;
};
// Lets gtest print the JSON of a failing case instead of the raw bytes of the struct.
void PrintTo(const SlucajKljuca& s, std::ostream* os) {
    *os << s.json;
}

// Parameterised on SlucajKljuca; both tables below run through the single JasnaPoruka test.
class NeispravanKljuc : public ::testing::TestWithParam<SlucajKljuca> {};

// The whole message is compared, so a change in wording fails the case.
TEST_P(NeispravanKljuc, JasnaPoruka) {
    EXPECT_EQ(PorukaUlaza(GetParam().json), GetParam().poruka);
}

// Values of the wrong JSON kind. Integer keys refuse text such as "2" and also 2.0 and 1e1, even
// though number boxes accept text. A string that holds "{}" is still not an object.
INSTANTIATE_TEST_SUITE_P(
    PogresnaVrsta, NeispravanKljuc,
    ::testing::Values(
        SlucajKljuca{"[]", "ulaz mora biti JSON objekt."},
        SlucajKljuca{"\"{}\"", "ulaz mora biti JSON objekt."},
        SlucajKljuca{R"({"Projekt": 1})", "\"Projekt\" mora biti tekst."},
        SlucajKljuca{R"({"Pozicija": null})", "\"Pozicija\" mora biti tekst."},
        SlucajKljuca{R"({"BrojPolja": "2"})", "\"BrojPolja\" mora biti cijeli broj."},
        SlucajKljuca{R"({"BrojPolja": 2.0})", "\"BrojPolja\" mora biti cijeli broj."},
        SlucajKljuca{R"({"Polja": {}})",
                     "\"Polja\" mora biti niz objekata s ključevima L, g, q, s, w."},
        SlucajKljuca{R"({"Polja": [6]})",
                     "polje 1 u \"Polja\" mora biti objekt s ključevima L, g, q, s, w."},
        SlucajKljuca{R"({"Polja": [{"L": true, "g": 0, "q": 0, "s": 0, "w": 0}]})",
                     "polje 1 u \"Polja\": \"L\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"Polja": [{"L": 6, "g": 0, "q": 0, "s": 0, "w": null}]})",
                     "polje 1 u \"Polja\": \"w\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"Serija": "0"})", "\"Serija\" mora biti cijeli broj."},
        SlucajKljuca{R"({"ProfilIdx": 1e1})", "\"ProfilIdx\" mora biti cijeli broj."},
        SlucajKljuca{R"({"Celik": []})", "\"Celik\" mora biti cijeli broj."},
        SlucajKljuca{R"({"VlastitaTezina": 1})", "\"VlastitaTezina\" mora biti true ili false."},
        SlucajKljuca{R"({"LijeviUpet": "true"})", "\"LijeviUpet\" mora biti true ili false."},
        SlucajKljuca{R"({"DesniUpet": null})", "\"DesniUpet\" mora biti true ili false."},
        SlucajKljuca{R"({"ProvjeriBTI": 0})", "\"ProvjeriBTI\" mora biti true ili false."},
        SlucajKljuca{R"({"GamaGsup": true})", "\"GamaGsup\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"GamaGinf": null})", "\"GamaGinf\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"GamaQ": [1.5]})", "\"GamaQ\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"GamaM0": {}})", "\"GamaM0\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"GamaM1": false})", "\"GamaM1\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"Psi0Q": null})", "\"Psi0Q\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"Psi0S": true})", "\"Psi0S\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"Psi0W": []})", "\"Psi0W\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"GranicaUk": {}})", "\"GranicaUk\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"GranicaProm": null})", "\"GranicaProm\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"Lcr": true})", "\"Lcr\" mora biti broj ili tekst."},
        SlucajKljuca{R"({"C1": [1]})", "\"C1\" mora biti broj ili tekst."}));

// Values of the right kind but outside their range, malformed span rows, unknown keys and a
// duplicate key. A count too large for an integer is quoted in the message with its digits as
// given. A duplicate key is caught by the JSON reader, which gives the line and column.
INSTANTIATE_TEST_SUITE_P(
    Raspon, NeispravanKljuc,
    ::testing::Values(
        SlucajKljuca{R"({"BrojPolja": 0})", "\"BrojPolja\" mora biti od 1 do 10 (zadano 0)."},
        SlucajKljuca{R"({"BrojPolja": 11})", "\"BrojPolja\" mora biti od 1 do 10 (zadano 11)."},
        SlucajKljuca{R"({"BrojPolja": -99999999999999999999})",
                     "\"BrojPolja\" mora biti od 1 do 10 (zadano -99999999999999999999)."},
        SlucajKljuca{R"({"Polja": []})", "\"Polja\" ne sadrži nijedno polje."},
        SlucajKljuca{R"({"Polja": [{},{},{},{},{},{},{},{},{},{},{}]})",
                     "\"Polja\" sadrži 11 polja, a najviše ih može biti 10."},
        SlucajKljuca{
            R"({"Polja": [{"L": 6, "g": 0, "q": 0, "s": 0}]})",
            "polje 1 u \"Polja\": nedostaje ključ \"w\" (prazno polje zadaje se kao \"\")."},
        SlucajKljuca{R"({"Polja": [{"L": 6, "g": 0, "q": 0, "s": 0, "w": 0, "p": 1}]})",
                     "polje 1 u \"Polja\": nepoznati ključ \"p\"."},
        SlucajKljuca{R"({"Serija": 3})", "\"Serija\" mora biti od 0 do 2 (zadano 3)."},
        SlucajKljuca{R"({"Serija": -1})", "\"Serija\" mora biti od 0 do 2 (zadano -1)."},
        // The profile index is judged in the series finally given, wherever
        // the keys stand: IPE has 18 profiles, HEA and HEB 19.
        SlucajKljuca{R"({"ProfilIdx": 18, "Serija": 0})",
                     "\"ProfilIdx\" mora biti od 0 do 17 za seriju IPE (zadano 18)."},
        SlucajKljuca{R"({"ProfilIdx": 19, "Serija": 1})",
                     "\"ProfilIdx\" mora biti od 0 do 18 za seriju HEA (zadano 19)."},
        SlucajKljuca{R"({"ProfilIdx": -1})",
                     "\"ProfilIdx\" mora biti od 0 do 17 za seriju IPE (zadano -1)."},
        SlucajKljuca{R"({"Celik": 3})", "\"Celik\" mora biti od 0 do 2 (zadano 3)."},
        SlucajKljuca{R"({"gamaQ": 1.5})", "nepoznati ključ \"gamaQ\"."},
        // A key is quoted escaped and cut short: no control character or
        // megabyte of text reaches the terminal.
        SlucajKljuca{R"({"a\u001b[2Jb": 1})", "nepoznati ključ \"a\\u001b[2Jb\"."},
        SlucajKljuca{R"({"ččččččččččččččččččččččččččččččččččččččččččč": 1})",
                     "nepoznati ključ \"čččččččččččččččččččč…\"."},
        SlucajKljuca{R"({"Projekt": "a", "Projekt": "b"})",
                     "neispravan JSON (redak 1, stupac 18): ključ \"Projekt\" se ponavlja."}));

// Series 2 accepts index 18, which series 0 refuses. The range follows the series finally given,
// even though ProfilIdx stands before Serija.
TEST(UlazIzJsona, ProfilIzSerijeSVecimBrojemProfila) {
    const TUlaz u = UlazIzJsona(R"({"ProfilIdx": 18, "Serija": 2})");
    EXPECT_EQ(u.Serija, 2);
    EXPECT_EQ(u.ProfilIdx, 18);
}

} // namespace
