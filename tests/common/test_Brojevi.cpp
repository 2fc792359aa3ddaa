#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "Brojevi.h"
#include "Greska.h"
#include "SeparatorZaTest.h"

namespace {

// ---------------------------------------------------------------- writing

struct SlucajFormata {
    double vrijednost;
    int decimala;
    char separator;
    const char* ocekivano;
};

void PrintTo(const SlucajFormata& s, std::ostream* os) {
    *os << s.vrijednost << " / " << s.decimala << " / '" << s.separator << "'";
}

class FormatirajBrojTest : public ::testing::TestWithParam<SlucajFormata> {};

TEST_P(FormatirajBrojTest, PisePoPraviluZaokruzivanja) {
    const SlucajFormata& s = GetParam();
    const TSeparatorZaTest separator(s.separator);
    EXPECT_EQ(FormatirajBroj(s.vrijednost, s.decimala), s.ocekivano);
    // The separator given wins over the process-wide one.
    PostaviDecimalniSeparator(s.separator == ',' ? '.' : ',');
    EXPECT_EQ(FormatirajBroj(s.vrijednost, s.decimala, s.separator), s.ocekivano);
}

INSTANTIATE_TEST_SUITE_P(
    Tablica, FormatirajBrojTest,
    ::testing::Values(
        // Halves are judged on the 15-digit decimal string, not on the binary
        // value (0.125 is exact, 2.675 and 1.005 are slightly below in binary).
        SlucajFormata{0.125, 2, ',', "0,13"}, SlucajFormata{2.675, 2, ',', "2,68"},
        SlucajFormata{1.005, 2, ',', "1,01"},
        SlucajFormata{0.1 + 0.2, 20, ',', "0,30000000000000000000"},
        SlucajFormata{-3.14159, 2, ',', "-3,14"},
        // Halves away from zero on both sides.
        SlucajFormata{-0.125, 2, ',', "-0,13"}, SlucajFormata{0.5, 0, ',', "1"},
        SlucajFormata{-0.5, 0, ',', "-1"}, SlucajFormata{2.5, 0, ',', "3"},
        SlucajFormata{0.0625, 3, ',', "0,063"}, SlucajFormata{40.125, 2, ',', "40,13"},
        // Whatever rounds to zero has no minus sign.
        SlucajFormata{-0.004, 2, ',', "0,00"}, SlucajFormata{-0.0, 1, ',', "0,0"},
        SlucajFormata{0.0, 0, ',', "0"},
        // A carry adds a digit in front.
        SlucajFormata{9.995, 2, ',', "10,00"}, SlucajFormata{-999.9999, 2, ',', "-1000,00"},
        // Small values keep the leading zero; no thousands separators.
        SlucajFormata{0.000123456, 8, ',', "0,00012346"}, SlucajFormata{5e-324, 3, ',', "0,000"},
        SlucajFormata{1234567.891, 2, ',', "1234567,89"}, SlucajFormata{42, 0, ',', "42"},
        // At most 15 significant digits; from 1e15 on the exponent form.
        SlucajFormata{123456789012345.6, 2, ',', "123456789012346,00"},
        SlucajFormata{999999999999999.9, 1, ',', "1,00000000000000E+15"},
        SlucajFormata{1e15, 2, ',', "1,00000000000000E+15"},
        SlucajFormata{-2.5e20, 0, ',', "-2,50000000000000E+20"},
        SlucajFormata{1.7976931348623157e308, 2, ',', "1,79769313486232E+308"},
        // The other separator.
        SlucajFormata{0.125, 2, '.', "0.13"}, SlucajFormata{-1234.5, 1, '.', "-1234.5"},
        SlucajFormata{3e16, 1, '.', "3.00000000000000E+16"},
        // A negative count of decimals is taken as none.
        SlucajFormata{3.7, -1, ',', "4"}));

TEST(FormatirajBroj, NeBrojIBeskonacnostNeRuseProgram) {
    const TSeparatorZaTest separator(',');
    EXPECT_EQ(FormatirajBroj(std::nan(""), 2), "NAN");
    EXPECT_EQ(FormatirajBroj(HUGE_VAL, 2), "INF");
    EXPECT_EQ(FormatirajBroj(-HUGE_VAL, 2), "-INF");
}

// Every written number reads back to the value it shows, and writing that
// again gives the same text; the read value is within half a unit of the last
// decimal of the original. Values spread over many magnitudes and both signs.
TEST(FormatirajBroj, NapisanoSeCitaNatrag) {
    for (const char sep : {',', '.'}) {
        const TSeparatorZaTest separator(sep);
        std::uint64_t x = 0x9E3779B97F4A7C15ULL;
        for (int k = 0; k < 20000; ++k) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            const double mantisa = static_cast<double>(x >> 11) / 9007199254740992.0; // [0, 1)
            const int red = static_cast<int>((x >> 3) % 40) - 20;
            const double v = ((x & 1) ? -1 : 1) * mantisa * std::pow(10.0, red);
            const int d = static_cast<int>((x >> 5) % 7);
            const std::string t = FormatirajBroj(v, d);
            const double natrag = ProcitajBroj(t, -1);
            ASSERT_EQ(FormatirajBroj(natrag, d), t) << v;
            // half a unit of the last decimal plus half of the 15th significant
            // digit (the value is rounded twice: to 15 digits, then to d decimals)
            const double dopusteno = (0.5 * std::pow(10.0, -d) + 5e-15 * std::fabs(v)) * (1 + 1e-9);
            ASSERT_LE(std::fabs(natrag - v), dopusteno) << v << " " << t;
        }
    }
    const TSeparatorZaTest separator(',');
    EXPECT_EQ(ProcitajBroj(FormatirajBroj(1e15, 2), 0), 1e15);
    EXPECT_EQ(ProcitajBroj(FormatirajBroj(-1.234567890123456e300, 2), 0), -1.23456789012346e300);
}

struct SlucajPolja {
    double vrijednost;
    int sirina, decimala;
    const char* ocekivano;
};

class FormatirajPoljeTest : public ::testing::TestWithParam<SlucajPolja> {};

TEST_P(FormatirajPoljeTest, PoravnavaDesnoIProsirujeSe) {
    const TSeparatorZaTest separator(',');
    const SlucajPolja& s = GetParam();
    EXPECT_EQ(FormatirajPolje(s.vrijednost, s.sirina, s.decimala), s.ocekivano);
}

INSTANTIATE_TEST_SUITE_P(
    Tablica, FormatirajPoljeTest,
    ::testing::Values(SlucajPolja{1.5, 7, 2, "   1,50"}, SlucajPolja{-1.5, 7, 3, " -1,500"},
                      SlucajPolja{-0.001, 7, 2, "   0,00"}, SlucajPolja{1234.5678, 7, 2, "1234,57"},
                      // too wide: the field grows, nothing is cut
                      SlucajPolja{123456.789, 7, 2, "123456,79"}, SlucajPolja{0, 0, 1, "0,0"}));

TEST(FormatirajCijeli, PoravnavaDesnoIProsirujeSe) {
    EXPECT_EQ(FormatirajCijeli(3, 4), "   3");
    EXPECT_EQ(FormatirajCijeli(-7, 4), "  -7");
    EXPECT_EQ(FormatirajCijeli(12345, 4), "12345");
}

// ---------------------------------------------------------------- reading

struct SlucajCitanja {
    const char* tekst;
    char separator;
    double ocekivano;   // for a valid text
    const char* poruka; // nullptr when the text is valid
};

void PrintTo(const SlucajCitanja& s, std::ostream* os) {
    *os << "\"" << s.tekst << "\" / '" << s.separator << "'";
}

class ProcitajBrojTest : public ::testing::TestWithParam<SlucajCitanja> {};

constexpr double Zamjena = 7.25;

TEST_P(ProcitajBrojTest, PrihvacaIliOdbija) {
    const SlucajCitanja& s = GetParam();
    const TSeparatorZaTest separator(s.separator);
    if (s.poruka == nullptr) {
        EXPECT_EQ(ProcitajBroj(s.tekst, Zamjena), s.ocekivano);
        return;
    }
    try {
        ProcitajBroj(s.tekst, Zamjena);
        ADD_FAILURE() << "accepted";
    } catch (const EGreska& e) {
        EXPECT_STREQ(e.what(), s.poruka);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Prihvaca, ProcitajBrojTest,
    ::testing::Values(
        // both characters are decimal separators, whatever the locale's one
        SlucajCitanja{"1.5", ',', 1.5, nullptr}, SlucajCitanja{"1,5", ',', 1.5, nullptr},
        SlucajCitanja{"1,5", '.', 1.5, nullptr}, SlucajCitanja{" 1,5 ", ',', 1.5, nullptr},
        SlucajCitanja{"\t1.5\r\n", '.', 1.5, nullptr},
        SlucajCitanja{"\x7f-3\x7f", ',', -3, nullptr}, SlucajCitanja{"+2", ',', 2, nullptr},
        SlucajCitanja{"-2", ',', -2, nullptr}, SlucajCitanja{".5", ',', 0.5, nullptr},
        SlucajCitanja{"5.", ',', 5, nullptr}, SlucajCitanja{"-,25", ',', -0.25, nullptr},
        SlucajCitanja{"1e3", ',', 1000, nullptr}, SlucajCitanja{"1E+3", ',', 1000, nullptr},
        SlucajCitanja{"-1,5e-2", ',', -0.015, nullptr}, SlucajCitanja{"0001,50", ',', 1.5, nullptr},
        SlucajCitanja{"1,79769313486231e308", ',', 1.79769313486231e308, nullptr},
        // the smallest subnormal is still a number; a zero text with any exponent is 0
        SlucajCitanja{"4.9e-324", ',', 4.9e-324, nullptr},
        SlucajCitanja{"0,000e-99999999999999999999", ',', 0, nullptr},
        // blank -> fallback
        SlucajCitanja{"", ',', Zamjena, nullptr},
        SlucajCitanja{" \t\r\n ", ',', Zamjena, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Odbija, ProcitajBrojTest,
    ::testing::Values(
        SlucajCitanja{"abc", ',', 0, "'abc' nije ispravan broj."},
        // a non-zero text that a double can only take as 0 (before, read as 0
        // silently, while its overflowing mirror was refused)
        SlucajCitanja{"1e-400", ',', 0, "'1e-400' je preblizu nuli; upišite 0 ili veću vrijednost."},
        SlucajCitanja{"-0.00000000001e-99999999999999999999", ',', 0,
                      "'-0.00000000001e-99999999999999999999' je preblizu nuli; upišite 0 ili "
                      "veću vrijednost."},
        // the message quotes the text as typed, without the blanks around it
        SlucajCitanja{" 1.000,5 ", ',', 0, "'1.000,5' nije ispravan broj."},
        SlucajCitanja{"1.000,5", '.', 0, "'1.000,5' nije ispravan broj."},
        SlucajCitanja{"1.35.0", ',', 0, "'1.35.0' nije ispravan broj."},
        // control characters escaped, at most 40 characters quoted (letters
        // of two bytes counted as one)
        SlucajCitanja{"1\x1b[2J", ',', 0, "'1\\x1b[2J' nije ispravan broj."},
        SlucajCitanja{"čćđšž678901234567890123456789012345678901", ',', 0,
                      "'čćđšž67890123456789012345678901234567890…' nije ispravan broj."},
        SlucajCitanja{"čćđšž67890123456789012345678901234567890", ',', 0,
                      "'čćđšž67890123456789012345678901234567890' nije ispravan broj."},
        SlucajCitanja{"1e", ',', 0, "'1e' nije ispravan broj."},
        SlucajCitanja{"1e+", ',', 0, "'1e+' nije ispravan broj."},
        SlucajCitanja{"e5", ',', 0, "'e5' nije ispravan broj."},
        SlucajCitanja{",", ',', 0, "',' nije ispravan broj."},
        SlucajCitanja{"-", ',', 0, "'-' nije ispravan broj."},
        SlucajCitanja{"--1", ',', 0, "'--1' nije ispravan broj."},
        SlucajCitanja{"+-1", ',', 0, "'+-1' nije ispravan broj."},
        SlucajCitanja{"1 5", ',', 0, "'1 5' nije ispravan broj."},
        SlucajCitanja{"1,5 m", ',', 0, "'1,5 m' nije ispravan broj."},
        SlucajCitanja{"nan", ',', 0, "'nan' nije ispravan broj."},
        SlucajCitanja{"inf", ',', 0, "'inf' nije ispravan broj."},
        SlucajCitanja{"-Infinity", ',', 0, "'-Infinity' nije ispravan broj."},
        SlucajCitanja{"0x10", ',', 0, "'0x10' nije ispravan broj."},
        SlucajCitanja{"1e400", ',', 0, "'1e400' nije ispravan broj."},
        SlucajCitanja{"-2e308", ',', 0, "'-2e308' nije ispravan broj."},
        SlucajCitanja{"1e99999999999999999999", ',', 0,
                      "'1e99999999999999999999' nije ispravan broj."},
        // a Unicode minus sign is not a sign
        SlucajCitanja{"\u22121", ',', 0, "'\u22121' nije ispravan broj."}));

// ---------------------------------------------------------------- locale
// The POSIX way of naming the locale (environment variables); a Windows build
// takes the user's settings, checked against the Linux build under Wine
// (scripts/windows.sh).
#ifndef _WIN32

struct SlucajLokala {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char ocekivano;
};

void PrintTo(const SlucajLokala& s, std::ostream* os) {
    *os << "LC_ALL=" << s.lcAll << " LC_NUMERIC=" << s.lcNumeric << " LANG=" << s.lang;
}

// Sets the three variables for one case and restores them afterwards.
class SeparatorIzLokalaTest : public ::testing::TestWithParam<SlucajLokala> {
  protected:
    static constexpr const char* Varijable[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::optional<std::string> stare[3];
    TSeparatorZaTest separator_{','};

    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            if (const char* v = std::getenv(Varijable[i])) stare[i] = v;
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (stare[i])
                setenv(Varijable[i], stare[i]->c_str(), 1);
            else
                unsetenv(Varijable[i]);
        }
    }
    static void Postavi(const char* ime, const char* v) {
        if (*v == '\0')
            unsetenv(ime);
        else
            setenv(ime, v, 1);
    }
};

TEST_P(SeparatorIzLokalaTest, PrvaNeprazna) {
    const SlucajLokala& s = GetParam();
    Postavi("LC_ALL", s.lcAll);
    Postavi("LC_NUMERIC", s.lcNumeric);
    Postavi("LANG", s.lang);
    // the opposite of the expected one, so that a call that does nothing fails
    PostaviDecimalniSeparator(s.ocekivano == ',' ? '.' : ',');
    const std::string prijeC = std::setlocale(LC_NUMERIC, nullptr);
    PostaviSeparatorIzLokala();
    EXPECT_EQ(DecimalniSeparator(), s.ocekivano);
    // the process' own C locale is left as it was
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), prijeC);
}

INSTANTIATE_TEST_SUITE_P(
    Tablica, SeparatorIzLokalaTest,
    ::testing::Values(
        // one variable; most of these locales are not generated on a build machine
        SlucajLokala{"", "", "hr_HR.UTF-8", ','}, SlucajLokala{"", "", "hr_HR", ','},
        SlucajLokala{"", "", "de_DE.UTF-8", ','}, SlucajLokala{"", "", "fr_FR@euro", ','},
        SlucajLokala{"", "", "sr_RS@latin", ','}, SlucajLokala{"", "", "en_US.UTF-8", '.'},
        SlucajLokala{"", "", "de_CH.UTF-8", '.'}, SlucajLokala{"", "", "C", '.'},
        SlucajLokala{"", "", "C.UTF-8", '.'}, SlucajLokala{"", "", "POSIX", '.'},
        SlucajLokala{"", "", "", '.'},
        // precedence: LC_ALL, then LC_NUMERIC, then LANG
        SlucajLokala{"C", "hr_HR.UTF-8", "hr_HR.UTF-8", '.'},
        SlucajLokala{"hr_HR.UTF-8", "en_US.UTF-8", "C", ','},
        SlucajLokala{"", "de_DE.UTF-8", "en_US.UTF-8", ','},
        SlucajLokala{"", "en_GB.UTF-8", "hr_HR.UTF-8", '.'}));
#endif

TEST(DecimalniSeparator, SamoZarezIliTocka) {
    const TSeparatorZaTest separator(';');
    EXPECT_EQ(DecimalniSeparator(), '.');
    PostaviDecimalniSeparator(',');
    EXPECT_EQ(DecimalniSeparator(), ',');
}

} // namespace

// One rule for both readers: the decimal order of the first significant
// digit plus the exponent tells overflow from underflow, for any length of
// text (a long run of digits must not push the exponent past a cut-off).
TEST(PrevelikZaDouble, PreljevIliPodljev) {
    EXPECT_TRUE(PrevelikZaDouble("1e400"));
    EXPECT_TRUE(PrevelikZaDouble("-1.5e309"));
    EXPECT_TRUE(PrevelikZaDouble("0.001e312"));
    EXPECT_TRUE(PrevelikZaDouble("00012e999999999999999"));
    EXPECT_FALSE(PrevelikZaDouble("1e-400"));
    EXPECT_FALSE(PrevelikZaDouble("-0.0001e-330"));
    EXPECT_FALSE(PrevelikZaDouble("123e-99999999999999999999"));
    // 150001 digits times 10^-160000 is about 10^-10000: too close to zero,
    // not an overflow.
    const std::string dugi = "1" + std::string(150000, '0') + "e-160000";
    EXPECT_FALSE(PrevelikZaDouble(dugi));
    try {
        ProcitajBroj(dugi, 7);
        ADD_FAILURE() << "prihvaćeno";
    } catch (const EGreska& e) {
        EXPECT_NE(std::string(e.what()).find("preblizu nuli"), std::string::npos);
    }
    EXPECT_TRUE(PrevelikZaDouble("1" + std::string(150000, '0') + "e-140000"));
    EXPECT_THROW(ProcitajBroj("1" + std::string(150000, '0') + "e-140000", 7), EGreska);
}
