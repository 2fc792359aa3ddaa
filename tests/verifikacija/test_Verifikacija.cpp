// The verification table: every case satisfies on this machine (each its own
// test, named by its mark), the table is complete enough to be printed and
// read, the enumeration's references equal values computed apart from the
// program (a separate enumeration with the three-moment equation), and the
// runner fails a case whose reference is wrong, whose computation throws or
// whose value is not a number, naming it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "Brojevi.h"
#include "Verifikacija.h"

namespace {

const std::vector<TSlucajVerifikacije>& Slucajevi() {
    return SlucajeviVerifikacije();
}

class SlucajVerifikacije : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SlucajVerifikacije, Zadovoljava) {
    const TSlucajVerifikacije& s = Slucajevi().at(GetParam());
    const std::vector<TIshodVerifikacije> i = IzvrsiVerifikaciju({s});
    ASSERT_EQ(i.size(), 1u);
    EXPECT_TRUE(i[0].Greska.empty()) << i[0].Greska;
    EXPECT_TRUE(i[0].Zadovoljava) << s.Velicina << ": referenca " << i[0].Referenca
                                  << ", program " << i[0].Program << ", odstupanje "
                                  << 100 * i[0].Odstupanje << " %, tolerancija "
                                  << 100 * s.Tolerancija << " %";
}

INSTANTIATE_TEST_SUITE_P(
    Tablica, SlucajVerifikacije, ::testing::Range<std::size_t>(0, Slucajevi().size()),
    [](const ::testing::TestParamInfo<std::size_t>& info) { return Slucajevi()[info.param].Oznaka; });

TEST(Verifikacija, TablicaJePotpuna) {
    std::set<std::string> oznake;
    std::map<char, int> skupine;
    for (const TSlucajVerifikacije& s : Slucajevi()) {
        EXPECT_TRUE(oznake.insert(s.Oznaka).second) << "dvaput: " << s.Oznaka;
        ++skupine[s.Oznaka[0]];
        for (const std::string* t : {&s.Skupina, &s.Opis, &s.Izvor, &s.Velicina})
            EXPECT_FALSE(t->empty()) << s.Oznaka;
        ASSERT_TRUE(s.Referenca && s.Program) << s.Oznaka;
        EXPECT_NE(s.Referenca(), 0.0) << s.Oznaka;
        EXPECT_GT(s.Tolerancija, 0.0) << s.Oznaka;
        EXPECT_LE(s.Tolerancija, 0.05) << s.Oznaka;
    }
    // Statics, envelope, deflections, properties, classes, resistances, chi_LT,
    // Mcr, web.
    for (const auto& [skupina, broj] : std::map<char, int>{{'S', 20}, {'E', 7}, {'D', 3},
                                                           {'P', 18}, {'K', 8}, {'R', 4},
                                                           {'X', 6}, {'M', 8}, {'H', 4}})
        EXPECT_EQ(skupine[skupina], broj) << skupina;
}

// The envelope cases' references against an enumeration written apart from
// the library's (the same arrangements, support moments solved for each).
TEST(Verifikacija, NabrajanjeAnvelope) {
    const std::map<std::string, double> neovisno{
        {"E1", -105.3},   {"E2", 86.713393}, {"E3", -17.517857}, {"E4", -70.557589},
        {"E5", 1.4441964}, {"E6", 50.215179}, {"E7", -17.178571}};
    for (const TSlucajVerifikacije& s : Slucajevi()) {
        const auto it = neovisno.find(s.Oznaka);
        if (it != neovisno.end()) {
            EXPECT_NEAR(s.Referenca(), it->second, 1e-5) << s.Oznaka;
        }
    }
}

TEST(Verifikacija, PogresnaReferencaPadaINavodiSe) {
    std::vector<TSlucajVerifikacije> t{Slucajevi().at(0), Slucajevi().at(0), Slucajevi().at(0),
                                       Slucajevi().at(0)};
    // S1 is M = g L^2 / 8 = 45 kNm; a reference of g L^2 / 10 is 20 % off.
    t[1].Oznaka = "Z1";
    t[1].Referenca = [] { return 36.0; };
    t[2].Oznaka = "Z2";
    t[2].Program = []() -> double { throw std::runtime_error("nema točke."); };
    t[3].Oznaka = "Z3";
    t[3].Program = [] { return std::nan(""); };
    std::size_t javljeno = 0;
    const std::vector<TIshodVerifikacije> i =
        IzvrsiVerifikaciju(t, [&](std::size_t gotovo, std::size_t ukupno) {
            EXPECT_EQ(ukupno, 4u);
            javljeno = gotovo;
        });
    EXPECT_EQ(javljeno, 4u);
    ASSERT_EQ(i.size(), 4u);
    EXPECT_TRUE(i[0].Zadovoljava);
    EXPECT_FALSE(i[1].Zadovoljava);
    EXPECT_NEAR(i[1].Odstupanje, 0.25, 1e-9);
    EXPECT_FALSE(i[2].Zadovoljava);
    EXPECT_EQ(i[2].Greska, "nema točke.");
    EXPECT_FALSE(i[3].Zadovoljava);
    EXPECT_FALSE(SveZadovoljava(i));
    EXPECT_EQ(PorukaVerifikacije(i),
              "Greška u verifikaciji: ne zadovoljava 3 od 4 slučajeva: Z1 (M u sredini polja), "
              "Z2 (M u sredini polja: nema točke.), Z3 (M u sredini polja: vrijednost nije "
              "konačan broj.).");
    EXPECT_EQ(PorukaVerifikacije({i[0]}), "");
    EXPECT_TRUE(SveZadovoljava({i[0]}));
}

TEST(Verifikacija, Sazetak) {
    PostaviDecimalniSeparator(',');
    std::vector<TSlucajVerifikacije> t{Slucajevi().at(0), Slucajevi().at(0)};
    t[1].Oznaka = "Z1";
    t[1].Referenca = [] { return 36.0; };
    const std::vector<std::string> r = SazetakVerifikacije(IzvrsiVerifikaciju(t));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].rfind("Oznaka  Veličina", 0), 0u) << r[0];
    EXPECT_NE(r[1].find("45,000"), std::string::npos) << r[1];
    EXPECT_NE(r[1].find(" 0,000 %"), std::string::npos) << r[1];
    EXPECT_NE(r[1].find("±0,0001 %  zadovoljava"), std::string::npos) << r[1];
    EXPECT_NE(r[2].find("36,000"), std::string::npos) << r[2];
    EXPECT_NE(r[2].find("+25,000 %"), std::string::npos) << r[2];
    EXPECT_NE(r[2].find("ne zadovoljava"), std::string::npos) << r[2];
    EXPECT_EQ(r[3], "Slučajeva: 2   zadovoljava: 1   ne zadovoljava: 1");
    PostaviDecimalniSeparator('.');
    EXPECT_EQ(VrijednostVerifikacije(-105.3, '.'), "-105.30");
    EXPECT_EQ(VrijednostVerifikacije(0.35590806, ','), "0,35591");
    EXPECT_EQ(OdstupanjeVerifikacije(-0.00012, ','), "-0,012 %");
    EXPECT_EQ(TolerancijaVerifikacije(0.005, ','), "±0,50 %");
}

} // namespace
