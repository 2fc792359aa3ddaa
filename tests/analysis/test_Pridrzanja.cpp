// The lateral restraints of a span and the segments between them: the list
// the formula, the eigenvalue analysis and the window's table share.
#include <gtest/gtest.h>

#include <vector>

#include "Pridrzanja.h"
#include "UlazZaTest.h"

namespace {

struct TSila0 {
    int polje;
    double a;
    bool pridrzava;
};

TUlaz Greda(double Lcr, const std::vector<TSila0>& sile) {
    TUlaz u = UlazZaTest(2, TPolje{6.0, 4.0, 2.0, 0.0, 0.0});
    u.Lcr = Lcr;
    for (const TSila0& s : sile) {
        TSila f;
        f.Polje = s.polje;
        f.a = s.a;
        f.P = 10;
        f.Pridrzanje = s.pridrzava;
        u.Sile.push_back(f);
    }
    return u;
}

// Segments of span 1 (6 m) as ends from its left support; each length is the
// difference of its ends, except that a whole interval between regular
// restraints is Lcr itself.
TEST(Pridrzanja, SegmentiIzPravila) {
    struct TSlucaj {
        const char* opis;
        double Lcr;
        std::vector<TSila0> sile;
        std::vector<std::pair<double, double>> segmenti;
    };
    const TSlucaj slucajevi[] = {
        {"bez pridržanja", 0, {}, {{0, 6}}},
        {"Lcr dulji od polja", 7, {}, {{0, 6}}},
        {"svakih 2,5 m, zadnji kraći", 2.5, {}, {{0, 2.5}, {2.5, 5}, {5, 6}}},
        {"sila koja pridržava", 0, {{1, 1.5, true}}, {{0, 1.5}, {1.5, 6}}},
        {"sila koja ne pridržava", 0, {{1, 1.5, false}}, {{0, 6}}},
        {"sila na drugom polju", 0, {{2, 1.5, true}}, {{0, 6}}},
        {"sila na ležaju", 0, {{1, 0, true}, {1, 6, true}}, {{0, 6}}},
        {"dvije sile obrnutim redom", 0, {{1, 4, true}, {1, 1, true}}, {{0, 1}, {1, 4}, {4, 6}}},
        {"sila presijeca razmak", 2, {{1, 3, true}}, {{0, 2}, {2, 3}, {3, 4}, {4, 6}}},
        {"sila na pravilnom pridržanju", 2, {{1, 4, true}}, {{0, 2}, {2, 4}, {4, 6}}},
        {"sila u zadnjem kraćem razmaku", 2.5, {{1, 5.5, true}},
         {{0, 2.5}, {2.5, 5}, {5, 5.5}, {5.5, 6}}},
    };
    for (const TSlucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const TUlaz u = Greda(s.Lcr, s.sile);
        const std::vector<TSegmentPolja> r = SegmentiPolja(PridrzanjaPolja(u, 1));
        ASSERT_EQ(r.size(), s.segmenti.size());
        for (std::size_t k = 0; k < r.size(); ++k) {
            EXPECT_DOUBLE_EQ(r[k].Od, s.segmenti[k].first) << k;
            EXPECT_DOUBLE_EQ(r[k].Do, s.segmenti[k].second) << k;
            EXPECT_DOUBLE_EQ(r[k].L, s.segmenti[k].second - s.segmenti[k].first) << k;
        }
    }
}

// An unrestrained span and a whole interval report the input exactly, not a
// difference of rounded positions.
TEST(Pridrzanja, DuljinaCijelogRazmakaJeUlaz) {
    const TUlaz u = Greda(0.7, {{1, 4.25, true}});
    const std::vector<TSegmentPolja> r = SegmentiPolja(PridrzanjaPolja(u, 1));
    ASSERT_EQ(r.size(), 10u); // 0,7 m × 8 and 0,4 m; 4,25 m cuts the seventh
    for (const std::size_t k : {0u, 1u, 2u, 3u, 4u, 5u, 8u})
        EXPECT_EQ(r[k].L, 0.7) << k;
    EXPECT_EQ(SegmentiPolja(PridrzanjaPolja(Greda(0, {}), 2))[0].L, 6.0);
}

// The formula takes any Lcr: a million regular restraints are counted, never
// listed, and a load cannot lengthen the longest segment.
TEST(Pridrzanja, NajduljiSegmentBezPopisa) {
    EXPECT_EQ(NajduljiSegment(PridrzanjaPolja(Greda(6e-6, {{1, 3.1, true}}), 1)), 6e-6);
    EXPECT_DOUBLE_EQ(NajduljiSegment(PridrzanjaPolja(Greda(2, {{1, 1, true}, {1, 3, true}}), 1)),
                     2.0);
    EXPECT_DOUBLE_EQ(NajduljiSegment(PridrzanjaPolja(Greda(0, {{1, 2.5, true}}), 1)), 3.5);
}

// A spacing so small that L / Lcr passes what an int holds (6 m / 1e-9 m =
// 6e9 segments, or an infinite count) is still "more than any list", never a
// wrapped or negative count.
TEST(Pridrzanja, BrojSegmenataIzvanDosegaCijelogBroja) {
    for (const double Lcr : {2e-9, 1e-9, 1e-300, 5e-324}) {
        EXPECT_GT(BrojSegmenata(Lcr, 6.0), 2'000'000) << Lcr;
        EXPECT_EQ(NajduljiSegment(PridrzanjaPolja(Greda(Lcr, {{1, 3.1, true}}), 1)), Lcr) << Lcr;
    }
    EXPECT_EQ(BrojSegmenata(6.0 / 2e6, 6.0), 2'000'000);
}

} // namespace
