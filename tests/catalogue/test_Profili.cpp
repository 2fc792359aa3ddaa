#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "Greska.h"
#include "Profili.h"

namespace {

// IPE 200 (h 200, b 100, tw 5.6, tf 8.5, r 12), the published worked values;
// each tolerance is half a unit of the last digit given.
TEST(IzracunajSvojstva, IPE200) {
    TProfil p;
    UcitajProfil(0, 6, p);
    EXPECT_EQ(p.Naziv, "IPE 200");
    EXPECT_EQ(p.Serija, 0);
    EXPECT_EQ(p.h, 200);
    EXPECT_EQ(p.b, 100);
    EXPECT_EQ(p.tw, 5.6);
    EXPECT_EQ(p.tf, 8.5);
    EXPECT_EQ(p.r, 12);
    EXPECT_NEAR(p.A, 2848.41, 0.005);
    EXPECT_NEAR(p.Iy, 1.94317e7, 50);
    EXPECT_NEAR(p.Iz, 1.42368e6, 5);
    EXPECT_NEAR(p.It, 6.9158e4, 0.5);
    EXPECT_NEAR(p.Wely, 1.94317e5, 0.5);
    EXPECT_NEAR(p.Wply, 2.20639e5, 0.5);
    EXPECT_NEAR(p.Welz, 2.8474e4, 0.5);
    EXPECT_NEAR(p.Iw, 1.30524e10, 5e4);
    EXPECT_NEAR(p.Avz, 1400.01, 0.005);
    EXPECT_NEAR(p.iy, 82.60, 0.005);
    EXPECT_NEAR(p.iz, 22.36, 0.005);
    EXPECT_NEAR(p.g0, 0.2236, 0.00005);
}

struct SlucajNaziva {
    int serija, indeks;
    const char* naziv;
    double h;
};

class NazivProfilaTest : public ::testing::TestWithParam<SlucajNaziva> {};

TEST_P(NazivProfilaTest, NazivSlijediBrojVelicine) {
    const SlucajNaziva& s = GetParam();
    TProfil p;
    UcitajProfil(s.serija, s.indeks, p);
    EXPECT_EQ(p.Naziv, s.naziv);
    EXPECT_EQ(p.Serija, s.serija);
    EXPECT_EQ(p.h, s.h);
}

INSTANTIATE_TEST_SUITE_P(
    Tablica, NazivProfilaTest,
    ::testing::Values(SlucajNaziva{0, 0, "IPE 80", 80}, SlucajNaziva{0, 10, "IPE 300", 300},
                      SlucajNaziva{0, 17, "IPE 600", 600},
                      // the designation is the size number, not the depth
                      SlucajNaziva{1, 0, "HEA 100", 96}, SlucajNaziva{1, 18, "HEA 600", 590},
                      SlucajNaziva{2, 0, "HEB 100", 100}, SlucajNaziva{2, 10, "HEB 300", 300},
                      SlucajNaziva{2, 18, "HEB 600", 600}));

// Every row loads; sizes ascend; properties are positive and finite, and the
// shear area lies between the web and the whole section.
TEST(UcitajProfil, SviRedoviSuValjani) {
    EXPECT_EQ(BrojProfila(0), 18);
    EXPECT_EQ(BrojProfila(1), 19);
    EXPECT_EQ(BrojProfila(2), 19);
    for (int serija = 0; serija < BrojSerija; ++serija) {
        double prethodnaMasa = 0;
        for (int i = 0; i < BrojProfila(serija); ++i) {
            TProfil p;
            UcitajProfil(serija, i, p);
            SCOPED_TRACE(p.Naziv);
            EXPECT_EQ(p.Naziv.rfind(NaziviSerija[static_cast<std::size_t>(serija)], 0), 0u);
            for (const double v :
                 {p.A, p.Iy, p.Iz, p.It, p.Wely, p.Wply, p.Welz, p.Iw, p.Avz, p.iy, p.iz, p.g0})
                EXPECT_TRUE(std::isfinite(v) && v > 0);
            EXPECT_GT(p.g0, prethodnaMasa);
            EXPECT_GT(p.Wply, p.Wely); // shape factor of an I-section > 1
            EXPECT_GT(p.Iy, p.Iz);
            EXPECT_GT(p.Avz, (p.h - 2 * p.tf) * p.tw);
            EXPECT_LT(p.Avz, p.A);
            prethodnaMasa = p.g0;
        }
    }
}

// An index outside the catalogue breaks the contract of the validated input:
// an internal fault, never a number from a neighbouring table or 19 profiles
// of a series that does not exist.
TEST(UcitajProfil, IzvanTabliceJeUnutarnjaGreska) {
    TProfil p;
    for (const auto& [serija, indeks] :
         {std::pair{0, 18}, {0, -1}, {1, 19}, {2, 19}, {3, 0}, {-1, 0}}) {
        EXPECT_FALSE(PostojiProfil(serija, indeks)) << serija << " " << indeks;
        EXPECT_THROW(UcitajProfil(serija, indeks, p), ENutarnjaGreska) << serija << " " << indeks;
    }
    for (const int serija : {-1, 3, 100})
        EXPECT_THROW(BrojProfila(serija), ENutarnjaGreska) << serija;
    for (const int celik : {-1, 3})
        EXPECT_THROW(NazivCelika(celik), ENutarnjaGreska) << celik;
    EXPECT_STREQ(NazivCelika(2), "S355");
    EXPECT_TRUE(PostojiProfil(1, 18));
    EXPECT_NO_THROW(UcitajProfil(1, 18, p));
    try {
        UcitajProfil(3, 0, p);
    } catch (const ENutarnjaGreska& e) {
        EXPECT_EQ(std::string(e.what()).rfind(PrefiksNutarnjeGreske, 0), 0u);
    }
}

// A record reused for another profile carries nothing of the earlier one.
TEST(UcitajProfil, PonovnoPunjenjeNeZadrzavaStareVrijednosti) {
    TProfil svjez;
    UcitajProfil(0, 0, svjez);
    TProfil p;
    UcitajProfil(2, 18, p);
    UcitajProfil(0, 0, p);
    EXPECT_EQ(p.Naziv, svjez.Naziv);
    const double TProfil::*polja[] = {
        &TProfil::h,  &TProfil::b,   &TProfil::tw, &TProfil::tf,   &TProfil::r,    &TProfil::A,
        &TProfil::Iy, &TProfil::Iz,  &TProfil::It, &TProfil::Wely, &TProfil::Wply, &TProfil::Welz,
        &TProfil::Iw, &TProfil::Avz, &TProfil::iy, &TProfil::iz,   &TProfil::g0};
    for (const auto polje : polja)
        EXPECT_EQ(p.*polje, svjez.*polje);
}

// EN 1993-1-1 6.2.6(3)(a): Av is not less than hw tw. With real dimensions the
// rolled formula is always larger; a made-up negative flange reaches the bound.
TEST(IzracunajSvojstva, PosmicnaPovrsinaNijeManjaOdHrpta) {
    TProfil p;
    p.h = 200;
    p.b = 100;
    p.tw = 10;
    p.tf = -1;
    p.r = 0;
    IzracunajSvojstva(p);
    const double hwTw = (200 + 2) * 10;
    ASSERT_GT(hwTw, p.A - 2 * p.b * p.tf + (p.tw + 2 * p.r) * p.tf);
    EXPECT_EQ(p.Avz, hwTw);
}

TEST(Celici, NaziviIGranicePopustanja) {
    EXPECT_STREQ(NaziviCelika[0], "S235");
    EXPECT_STREQ(NaziviCelika[2], "S355");
    EXPECT_EQ(FyCelika[0], 235);
    EXPECT_EQ(FyCelika[1], 275);
    EXPECT_EQ(FyCelika[2], 355);
    EXPECT_STREQ(NaziviSerija[1], "HEA");
}

} // namespace
