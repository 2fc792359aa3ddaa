#include <gtest/gtest.h>

#include "NapredakSerije.h"

namespace {

// The time left is the time so far scaled by what remains: 25 of 100 done in
// 5 s leave 75 at 5 per second, 15 s; a quarter of a file's bytes done in
// 2 s leaves three quarters, 6 s.
TEST(NapredakSerije, UdioIPreostaloVrijeme) {
    struct TSlucaj {
        std::size_t gotovo;
        long long ukupno;
        std::int64_t velicina, bajtova;
        double proteklo;
        const char* ocekivano;
    };
    for (const TSlucaj& s : {
             TSlucaj{25, 100, -1, 0, 5, "25 od 100 nosača, 5 u sekundi, preostalo 0:15"},
             TSlucaj{10, -1, 1000, 250, 2, "10 nosača (25 %), 5 u sekundi, preostalo 0:06"},
             TSlucaj{10, -1, -1, 0, 2, "10 nosača, 5 u sekundi"}, // a pipe: no share known
             TSlucaj{0, 100, -1, 0, 0, "0 od 100 nosača, 0 u sekundi"},
             TSlucaj{600, -1, 100, 10, 60, "600 nosača (10 %), 10 u sekundi, preostalo 9:00"},
         })
        EXPECT_EQ(TekstNapretka(s.gotovo, s.ukupno, s.velicina, s.bajtova, s.proteklo),
                  std::string("\r\033[K") + s.ocekivano);
}

} // namespace
