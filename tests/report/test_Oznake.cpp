#include <gtest/gtest.h>

#include "Oznake.h"

namespace {

struct SlucajOznaka {
    const char* ulaz;
    const char16_t* izlaz;
};

class PretvoriOznakeTest : public testing::TestWithParam<SlucajOznaka> {};

TEST_P(PretvoriOznakeTest, JedanProlazBezVracanja) {
    EXPECT_EQ(PretvoriOznake(GetParam().ulaz), QString::fromUtf16(GetParam().izlaz));
}

INSTANTIATE_TEST_SUITE_P(
    RubniSlucajevi, PretvoriOznakeTest,
    testing::Values(SlucajOznaka{"", u""}, SlucajOznaka{"#", u"#"},
                    SlucajOznaka{"abc#", u"abc#"}, // a final '#' is copied
                    SlucajOznaka{"##", u"##"},
                    SlucajOznaka{"##2", u"#\u00B2"}, // the second '#' starts the code
                    SlucajOznaka{"#z", u"#z"},
                    SlucajOznaka{"#A", u"#A"}, // codes are case-sensitive
                    SlucajOznaka{"# 2", u"# 2"}, SlucajOznaka{"#22", u"\u00B22"},
                    SlucajOznaka{"#2#3", u"\u00B2\u00B3"}, SlucajOznaka{"cm#4", u"cm\u2074"},
                    SlucajOznaka{"Hala #1", u"Hala #1"}, SlucajOznaka{"A#2", u"A\u00B2"},
                    SlucajOznaka{"#gM0", u"\u03B3M0"}, SlucajOznaka{"#l_LT,0", u"\u03BB_LT,0"},
                    SlucajOznaka{"#p#2", u"\u03C0\u00B2"}, SlucajOznaka{"9#e", u"9\u03B5"},
                    // the verdict: en dash and both double blanks kept
                    SlucajOznaka{" #< 1,0  – zadovoljava", u" \u2264 1,0  \u2013 zadovoljava"},
                    // a result character never starts another code
                    SlucajOznaka{"#d#", u"\u00B7#"}));

TEST(PretvoriOznake, SvihDvadesetDvijeOznake) {
    EXPECT_EQ(PretvoriOznake("#2#3#4#6#<#>#a#b#c#d#e#f#g#h#l#p#r#s#t#v#x#y"),
              QString::fromUtf16(u"\u00B2\u00B3\u2074\u2076\u2264\u2265\u03B1\u03B2\u03C7\u00B7"
                                 u"\u03B5\u03A6\u03B3\u03B7\u03BB\u03C0\u03C1\u03A3\u2192\u221A"
                                 u"\u00D7\u03C8"));
    // Letters that are not codes stay as they are.
    EXPECT_EQ(PretvoriOznake("#i#j#k#m#n#o#q#u#w#z#0#1#5#7#8#9"),
              QString("#i#j#k#m#n#o#q#u#w#z#0#1#5#7#8#9"));
}

TEST(PretvoriOznake, TekstUBiloKojemPismuPrezivi) {
    EXPECT_EQ(PretvoriOznake("Čelik"), QString::fromUtf16(u"\u010Celik"));
    EXPECT_EQ(PretvoriOznake("Мост #2 橋"), QString::fromUtf16(u"Мост \u00B2 橋"));
    EXPECT_EQ(PretvoriOznake("\xF0\x9F\x8F\x97#x"), QString::fromUtf16(u"\U0001F3D7\u00D7"));
}

TEST(PretvoriOznake, NeispravanUtf8PostajeZamjenskiZnak) {
    // Truncated sequence, lone continuation byte, overlong form: never a crash,
    // never a lost code after them.
    const QString t = PretvoriOznake(std::string("a\xC4#2\x80x\xC0\xAF#g", 10));
    EXPECT_TRUE(t.startsWith(u'a'));
    EXPECT_TRUE(t.contains(QChar(QChar::ReplacementCharacter)));
    EXPECT_TRUE(t.contains(QChar(0x00B2)));
    EXPECT_TRUE(t.endsWith(QChar(0x03B3)));
    EXPECT_EQ(PretvoriOznake(std::string("x\0#2", 4)), QString::fromUtf16(u"x\u0000\u00B2", 3));
}

} // namespace
