/*
 * Tests the JSON reader and the two JSON writers. ProcitajJson must accept the RFC 8259 grammar
 * over UTF-8 text. It must refuse malformed input, over-large numbers, deep nesting and oversized
 * input with an EGreska whose message names the fault and its position. JsonBroj and JsonTekst are
 * checked by round trips: what they write must read back through ProcitajJson to the same bits or
 * bytes. Poruka turns one parse into its error text, so the table and limit tests can match on a
 * fragment of it.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Greska.h"
#include "Json.h"

namespace {

// Only EGreska is caught; any other exception escapes and fails the test. Accepted input returns a
// marker text instead, so a case that should have been refused fails on the message match rather
// than passing silently.
std::string Poruka(std::string_view tekst) {
    try {
        ProcitajJson(tekst);
    } catch (const EGreska& e) {
        return e.what();
    }
    return "(prihvaćeno)";
}

// One document holds every kind of value, with a leading space and a trailing CRLF as whitespace
// and an empty key. Members are checked by index 0 to 3, so the reader keeps them in input order.
TEST(ProcitajJson, CitaSveVrsteVrijednosti) {
    const TJson v = ProcitajJson(
        " {\"a\": [1, -2.5e3, true, false, null], \"b\": {\"c\": \"Ležaj \\u0041\\n\"}, "
        "\"\": {}, \"d\": []}\r\n");
    ASSERT_EQ(v.Vrsta, EJson::Objekt);
    ASSERT_EQ(v.Objekt.size(), 4u);
    EXPECT_EQ(v.Objekt[0].Kljuc, "a");
    const auto& niz = v.Objekt[0].Vrijednost.Niz;
    ASSERT_EQ(niz.size(), 5u);
    EXPECT_EQ(niz[0].Broj, 1);
    EXPECT_EQ(niz[1].Broj, -2500);
    EXPECT_EQ(niz[1].Tekst, "-2.5e3"); // the number keeps its text
    EXPECT_TRUE(niz[2].Logicka);
    EXPECT_EQ(niz[3].Vrsta, EJson::Logicka);
    EXPECT_FALSE(niz[3].Logicka);
    EXPECT_EQ(niz[4].Vrsta, EJson::Null);
    EXPECT_EQ(v.Objekt[1].Vrijednost.Objekt[0].Vrijednost.Tekst, "Ležaj A\n");
    EXPECT_EQ(v.Objekt[2].Kljuc, "");
    EXPECT_EQ(v.Objekt[3].Vrijednost.Vrsta, EJson::Niz);
}

TEST(ProcitajJson, EscapeNizoviIUtf16Parovi) {
    // U+1F600 as a surrogate pair, U+00E9, U+20AC.
    const TJson v = ProcitajJson(R"("\ud83d\ude00 \u00e9\u20AC \"\\\/\b\f\r\t")");
    EXPECT_EQ(v.Tekst, "\xF0\x9F\x98\x80 \xC3\xA9\xE2\x82\xAC \"\\/\b\f\r\t");
    // The escape yields a real NUL byte inside the std::string, so Tekst is a length-counted
    // string and not cut at the first zero.
    EXPECT_EQ(ProcitajJson(R"("\u0000")").Tekst, std::string(1, '\0'));
}

TEST(ProcitajJson, OznakaRedoslijedaBajtovaSePreskace) {
    // The three leading bytes are the UTF-8 byte order mark, skipped before the object is read.
    EXPECT_EQ(ProcitajJson("\xEF\xBB\xBF{}").Vrsta, EJson::Objekt);
}

TEST(ProcitajJson, BrojeviNaGranicamaRaspona) {
    EXPECT_EQ(ProcitajJson("1e308").Broj, 1e308);
    EXPECT_EQ(ProcitajJson("-1.7976931348623157e308").Broj, -std::numeric_limits<double>::max());
    EXPECT_EQ(ProcitajJson("5e-324").Broj, std::numeric_limits<double>::denorm_min());
    // Minus zero compares equal to 0.0, so only signbit shows that the sign survived the parse.
    const double minusNula = ProcitajJson("-0").Broj;
    EXPECT_EQ(minusNula, 0.0);
    EXPECT_TRUE(std::signbit(minusNula));
    // Below the smallest subnormal a non-zero number would silently become
    // zero: refused, as in a box; a zero is zero with any exponent.
    for (const char* broj : {"1e-400", "-0.0000001e-399"})
        EXPECT_NE(Poruka(broj).find("je preblizu nuli za broj s pomičnim zarezom; upišite 0"),
                  std::string::npos)
            << broj;
    // The digits are zero, so these exponents, far beyond any integer type, must still give zero
    // rather than an out-of-range error.
    EXPECT_EQ(ProcitajJson("0e99999999999999999999").Broj, 0.0);
    EXPECT_EQ(ProcitajJson("0e-99999999999999999999").Broj, 0.0);
    // Too large for a double: refused, not turned into infinity.
    for (const char* broj : {"1e400", "-1e309", "1000e306", "0.1e310", "1e99999999999999999999"})
        EXPECT_NE(Poruka(broj).find("izvan raspona"), std::string::npos) << broj;
}

// Malformed input and the part of the message that names the fault.
struct SlucajGreske {
    // Short name of the case, shown by PrintTo when a row fails.
    const char* opis;
    std::string ulaz;
    // Fragment that must appear somewhere in the error message.
    const char* dioPoruke;
};
// Lets gtest print the case name for a failing parameter instead of a byte dump of the struct.
void PrintTo(const SlucajGreske& s, std::ostream* os) {
    *os << s.opis;
}

class NeispravanJson : public ::testing::TestWithParam<SlucajGreske> {};

// Matching only a fragment leaves the rest of the message, including its line and column, free to
// change without breaking the table.
TEST_P(NeispravanJson, OdbijaSeJasnomPorukom) {
    const std::string poruka = Poruka(GetParam().ulaz);
    EXPECT_NE(poruka.find(GetParam().dioPoruke), std::string::npos) << poruka;
}

// In "01" and "0x10" the leading 0 is already a whole number, so the fault is the characters left
// over. UTF-8 byte positions count from 1: in the latin-1 row the braces, quotes, key, colon and
// space fill bytes 1 to 13, so the bad byte is 14.
INSTANTIATE_TEST_SUITE_P(
    Tablica, NeispravanJson,
    ::testing::Values(
        // Structure.
        SlucajGreske{"prazno", "", "kraj ulaza"},
        SlucajGreske{"samo bjeline", " \n\t", "kraj ulaza"},
        SlucajGreske{"nezatvoren objekt", "{\"a\": 1", "nije zatvoren"},
        SlucajGreske{"nezatvoren niz", "[1, 2", "nije zatvoren"},
        SlucajGreske{"zarez na kraju niza", "[1,]", "neočekivani znak ']'"},
        SlucajGreske{"zarez na kraju objekta", "{\"a\":1,}", "ključ u navodnicima"},
        SlucajGreske{"ključ bez navodnika", "{a: 1}", "ključ u navodnicima"},
        SlucajGreske{"decimalni zarez u broju", "{\"GamaQ\": 1,5}", "s točkom: 1.5"},
        SlucajGreske{"nedostaje dvotočka", "{\"a\" 1}", "':'"},
        SlucajGreske{"dvije vrijednosti", "{} {}", "višak znakova"},
        SlucajGreske{"ponovljeni ključ", "{\"L\": 1, \"L\": 2}", "\"L\" se ponavlja"},
        SlucajGreske{"jednostruki navodnici", "{'a': 1}", "ključ u navodnicima"},
        SlucajGreske{"komentar", "{} // x", "višak znakova"},
        SlucajGreske{"nepoznata riječ", "True", "neočekivani znak 'T'"},
        SlucajGreske{"NaN", "NaN", "neočekivani znak"},
        // Numbers: RFC 8259 grammar only.
        SlucajGreske{"plus ispred", "+1", "neočekivani znak '+'"},
        SlucajGreske{"vodeća nula", "01", "višak znakova"},
        SlucajGreske{"točka bez znamenke", "1.", "iza točke"},
        SlucajGreske{"točka na početku", ".5", "neočekivani znak '.'"},
        SlucajGreske{"decimalni zarez", "[1,5.]", "iza točke"},
        SlucajGreske{"prazan eksponent", "1e", "eksponent"},
        SlucajGreske{"samo minus", "-", "neispravan broj"},
        SlucajGreske{"Infinity", "-Infinity", "neispravan broj"},
        SlucajGreske{"heksadekadski", "0x10", "višak znakova"},
        // Strings.
        SlucajGreske{"nezatvoren tekst", "\"abc", "nije zatvoren navodnikom"},
        SlucajGreske{"kontrolni znak", "\"a\tb\"", "kontrolni znak"},
        SlucajGreske{"nepoznat escape", R"("\x41")", "escape"},
        SlucajGreske{"kratki \\u", R"("\u12")", "\\u"},
        SlucajGreske{"osamljeni drugi dio para", R"("\udc00")", "osamljeni"},
        SlucajGreske{"prvi dio para bez drugog", R"("\ud800x")", "nepotpun UTF-16 par"},
        SlucajGreske{"dva prva dijela", R"("\ud800\ud800")", "nepotpun UTF-16 par"},
        // UTF-8 (RFC 3629): position of the first bad byte.
        SlucajGreske{"latin-1", "{\"Projekt\": \"\xE8\"}", "UTF-8 tekst (bajt 14)"},
        SlucajGreske{"predugački zapis", "\"\xC0\xAF\"", "UTF-8"},
        SlucajGreske{"predugački 3 bajta", "\"\xE0\x80\xAF\"", "UTF-8"},
        SlucajGreske{"surogat u UTF-8", "\"\xED\xA0\x80\"", "UTF-8"},
        SlucajGreske{"iznad U+10FFFF", "\"\xF4\x90\x80\x80\"", "UTF-8"},
        SlucajGreske{"prekinut niz", "\"\xE2\x82\"", "UTF-8"},
        SlucajGreske{"nastavak bez početka", "\"\x80\"", "UTF-8"},
        SlucajGreske{"bajt FF", "\xFF", "UTF-8 tekst (bajt 1)"}));

TEST(ProcitajJson, PorukaNavodiRedakIStupac) {
    // Column counts characters, not bytes: "č" is one.
    EXPECT_EQ(Poruka("{\n  \"č\": x}"),
              "neispravan JSON (redak 2, stupac 8): neočekivani znak 'x'.");
}

// 100000 levels of arrays, or of object members, are expected to end in an error message rather
// than a crash.
TEST(ProcitajJson, DubokoGnijezdenjeJeGreskaANePrepunjenStog) {
    for (const std::string razina : {"[", "{\"a\":"}) {
        std::string duboko;
        for (int i = 0; i < 100000; ++i)
            duboko += razina;
        EXPECT_NE(Poruka(duboko).find("ugniježđeno preduboko"), std::string::npos) << razina;
    }
    // The limit itself is usable.
    std::string granica(NajvecaDubinaJsona, '[');
    granica += std::string(NajvecaDubinaJsona, ']');
    EXPECT_EQ(ProcitajJson(granica).Vrsta, EJson::Niz);
    EXPECT_NE(Poruka("[" + granica + "]").find("preduboko"), std::string::npos);
}

TEST(ProcitajJson, PrevelikUlazSeOdbija) {
    // Two quotes plus NajvecaVelicinaUlaza letters make the input two bytes over that size, which
    // must be refused.
    const std::string velik = "\"" + std::string(NajvecaVelicinaUlaza, 'a') + "\"";
    EXPECT_NE(Poruka(velik).find("prevelik"), std::string::npos);
}

TEST(JsonBroj, CitaSeNatragTocnoIstiBroj) {
    // A fixed seed gives the same 20000 bit patterns on every run. memcmp compares the bits, so
    // unlike == it also tells minus zero from zero.
    std::mt19937_64 gen(12345);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bitovi = gen();
        double v = 0;
        std::memcpy(&v, &bitovi, sizeof v);
        // JsonBroj refuses infinities and NaNs, as the next test checks, so those patterns are
        // skipped.
        if (!std::isfinite(v)) continue;
        const std::string tekst = JsonBroj(v);
        const TJson procitano = ProcitajJson(tekst);
        ASSERT_EQ(procitano.Vrsta, EJson::Broj) << tekst;
        ASSERT_EQ(std::memcmp(&procitano.Broj, &v, sizeof v), 0) << tekst;
    }
    // These fix the written form: the shortest text that reads back exactly, minus zero keeping
    // its sign, and the exponent written with a plus.
    EXPECT_EQ(JsonBroj(0.1), "0.1");
    EXPECT_EQ(JsonBroj(-0.0), "-0");
    EXPECT_EQ(JsonBroj(1e308), "1e+308");
}

TEST(JsonBroj, BeskonacnostINaNNisuJson) {
    for (const double v :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(JsonBroj(v), EGreska);
}

// The input holds every byte from 1 to 127, a NUL and multi-byte letters. The written form must
// contain no raw byte below 0x20, yet read back to the same string.
TEST(JsonTekst, EscapeSeCitaNatragIsto) {
    std::string svi;
    for (int b = 1; b < 0x80; ++b)
        svi += static_cast<char>(b);
    svi += std::string(1, '\0') + "čćđšž – ";
    const std::string zapis = JsonTekst(svi);
    // char may be signed, so the z >= 0 test keeps the bytes of multi-byte letters from counting
    // as control characters.
    for (const char z : zapis)
        EXPECT_FALSE(z >= 0 && z < 0x20) << "kontrolni znak u zapisu";
    EXPECT_EQ(ProcitajJson(zapis).Tekst, svi);
}

} // namespace
