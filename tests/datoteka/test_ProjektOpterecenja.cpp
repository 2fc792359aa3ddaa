// Point loads and partial line loads in the design file and the calculator's
// input: every cell comes back as typed, the arrays are written only when not
// empty, and a malformed row is refused with a message naming it.
#include <gtest/gtest.h>

#include <string>

#include "Greska.h"
#include "Projekt.h"

namespace {

// Runs ProcitajProjekt and returns the text of any EGreska it throws, or the marker "(prihvaćeno)"
// when reading succeeds, so each test compares one string whatever the outcome; an exception of
// another type is not caught and fails the test.
std::string Poruka(const std::string& json) {
    try {
        ProcitajProjekt(json);
    } catch (const EGreska& e) {
        return e.what();
    }
    return "(prihvaćeno)";
}

TEST(DatotekaOpterecenja, RedoviSeVracajuKakoSuUpisani) {
    TProjekt p = PrimjerProjekta();
    // The second row holds a blank P, a leading space in a and Pridrzanje false; the cells must
    // come back with that spacing and blankness, not as parsed numbers.
    p.Ulaz.Sile = {{"1", "2,50", "G", "20", true}, {"3", " 1.5", "q", "", false}};
    p.Ulaz.DjelomicnaOpterecenja = {{"2", "1", "4,5", "W", "-1", "-2,0"}};
    const std::string zapis = ProjektUJson(p);
    // A true Pridrzanje is written as a JSON literal, not as text like the other cells.
    EXPECT_NE(zapis.find("\"Pridrzanje\": true"), std::string::npos);
    const TProjekt q = ProcitajProjekt(zapis);
    ASSERT_EQ(q.Ulaz.Sile.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const TSilaTekst &a = p.Ulaz.Sile[i], &b = q.Ulaz.Sile[i];
        // std::tie compares the four text cells and the flag of a row in one expectation.
        EXPECT_EQ(std::tie(a.Polje, a.a, a.Djelovanje, a.P, a.Pridrzanje),
                  std::tie(b.Polje, b.a, b.Djelovanje, b.P, b.Pridrzanje));
    }
    ASSERT_EQ(q.Ulaz.DjelomicnaOpterecenja.size(), 1u);
    const TDjelomicnoTekst &a = p.Ulaz.DjelomicnaOpterecenja[0],
                           &b = q.Ulaz.DjelomicnaOpterecenja[0];
    EXPECT_EQ(std::tie(a.Polje, a.a, a.b, a.Djelovanje, a.pa, a.pb),
              std::tie(b.Polje, b.a, b.b, b.Djelovanje, b.pa, b.pb));
    // Writing the read-back project again gives the same bytes, so reading and writing these
    // arrays lose nothing between them.
    EXPECT_EQ(ProjektUJson(q), zapis);
}

// The example has no loads, so neither array key may appear in its file.
TEST(DatotekaOpterecenja, BezOpterecenjaBezKljuceva) {
    const std::string zapis = ProjektUJson(PrimjerProjekta());
    EXPECT_EQ(zapis.find("\"Sile\""), std::string::npos);
    EXPECT_EQ(zapis.find("\"DjelomicnaOpterecenja\""), std::string::npos);
}

TEST(DatotekaOpterecenja, BrojeviIzJsona) {
    // A row given with JSON numbers is kept as text: 1.25 becomes "1.25" and -4 becomes "-4", and
    // a row without Pridrzanje reads as false.
    const TProjekt p = ProcitajProjekt(
        R"({"Sile": [{"Polje": 2, "a": 1.25, "Djelovanje": "S", "P": -4}],
            "DjelomicnaOpterecenja": [{"Polje": 1, "a": 0, "b": 6, "Djelovanje": "G", "pa": 0, "pb": 3.5}]})");
    ASSERT_EQ(p.Ulaz.Sile.size(), 1u);
    EXPECT_EQ(p.Ulaz.Sile[0].Polje, "2");
    EXPECT_EQ(p.Ulaz.Sile[0].a, "1.25");
    EXPECT_EQ(p.Ulaz.Sile[0].P, "-4");
    EXPECT_FALSE(p.Ulaz.Sile[0].Pridrzanje);
    EXPECT_EQ(p.Ulaz.DjelomicnaOpterecenja[0].pb, "3.5");
}

TEST(DatotekaOpterecenja, NeispravniRedovi) {
    EXPECT_EQ(Poruka(R"({"Sile": {}})"), "\"Sile\" mora biti niz objekata.");
    EXPECT_EQ(Poruka(R"({"Sile": [3]})"),
              "sila 1 u \"Sile\" mora biti objekt s ključevima Polje, a, Djelovanje, P.");
    EXPECT_EQ(Poruka(R"({"Sile": [{"Polje": 1, "a": 1, "Djelovanje": "G"}]})"),
              "sila 1 u \"Sile\": nedostaje ključ \"P\".");
    EXPECT_EQ(Poruka(R"({"Sile": [{"Polje": 1, "a": 1, "Djelovanje": "G", "P": 1, "x": 2}]})"),
              "sila 1 u \"Sile\": nepoznati ključ \"x\".");
    EXPECT_EQ(Poruka(R"({"Sile": [{"Polje": 1, "a": 1, "Djelovanje": 1, "P": 1}]})"),
              "sila 1 u \"Sile\": \"Djelovanje\" mora biti tekst.");
    EXPECT_EQ(
        Poruka(R"({"Sile": [{"Polje": 1, "a": 1, "Djelovanje": "G", "P": 1, "Pridrzanje": 1}]})"),
        "sila 1 u \"Sile\": \"Pridrzanje\" mora biti true ili false.");
    EXPECT_EQ(Poruka(R"({"DjelomicnaOpterecenja": [{"Polje": 1, "a": 1, "b": 2}]})"),
              "opterećenje 1 u \"DjelomicnaOpterecenja\": nedostaje ključ \"Djelovanje\".");
    // The Pridrzanje flag belongs to point loads only.
    EXPECT_EQ(Poruka(R"({"DjelomicnaOpterecenja": [{"Polje": 1, "a": 1, "b": 2, "Djelovanje": "G",
              "pa": 1, "pb": 1, "Pridrzanje": true}]})"),
              "opterećenje 1 u \"DjelomicnaOpterecenja\": nepoznati ključ \"Pridrzanje\".");
    // Builds a Sile array of 21 identical valid rows, one more than the limit named in the
    // expected message; the comma goes before every row but the first.
    std::string mnogo = R"({"Sile": [)";
    for (int i = 0; i < 21; ++i)
        mnogo += std::string(i ? "," : "") + R"({"Polje": 1, "a": 1, "Djelovanje": "G", "P": 1})";
    EXPECT_EQ(Poruka(mnogo + "]}"), "\"Sile\" sadrži 21 opterećenja, a najviše ih može biti 20.");
}

} // namespace
