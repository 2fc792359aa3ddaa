// A checker who has only the printed report recomputes the reduced bending
// resistance of the M–V check (EN 1993-1-1 6.2.8) from the numbers on the page:
// the section table, Vpl,Rd and the governing station's line. Real designs with
// |VEd| > 0,5 Vpl,Rd, one of class 1 and one of class 3.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "Izvjestaj.h"
#include "Pomoc.h"
#include "Snimac.h"

namespace {

std::vector<std::string> Tekstovi(const TUlaz& u, const TRezultati& r) {
    SnimacWorda s;
    PisiIzvjestaj(u, r, "/m/", "17. 12. 2026.", QDateTime(), s);
    return Blokovi(s.Zapis());
}

// The numbers of the first block that matches `uzorak`, read as the page shows
// them (decimal comma); an empty list when none matches.
std::vector<double> Brojevi(const std::vector<std::string>& blokovi, const std::string& uzorak,
                            std::size_t od = 0) {
    const std::regex re(uzorak);
    for (std::size_t i = od; i < blokovi.size(); ++i) {
        std::smatch m;
        if (!std::regex_search(blokovi[i], m, re)) continue;
        std::vector<double> v;
        for (std::size_t k = 1; k < m.size(); ++k) {
            std::string t = m[k].str();
            for (char& z : t)
                if (z == ',') z = '.';
            v.push_back(std::stod(t));
        }
        return v;
    }
    return {};
}

const std::string B = "(-?[0-9]+(?:,[0-9]+)?)"; // one printed number

struct TSlucaj {
    const char* naziv;
    int serija, profil;
    int klasa;
};

class MVIzIspisa : public testing::TestWithParam<TSlucaj> {};

TEST_P(MVIzIspisa, MyVRdSeRacunaIzIspisanihVrijednosti) {
    // Two short spans under a heavy load: shear well above half of Vpl,Rd at
    // the inner support.
    TUlaz u = UlazZaTest(2, TPolje{1.2, 250, 150, 0, 0});
    u.Serija = GetParam().serija;
    u.ProfilIdx = GetParam().profil;
    u.GamaM0 = 1.05; // different from gamma_M1, so a mix-up shows
    u.GamaM1 = 1.1;
    TRezultati r;
    Proracunaj(u, r);
    ASSERT_EQ(r.Klasa, GetParam().klasa);
    const std::vector<std::string> b = Tekstovi(u, r);

    // From the section table (mm and cm3) and chapter 4.1.
    const double h = Brojevi(b, "\nh\t" + B + " mm").at(0);
    const double tw = Brojevi(b, "\ntw\t" + B + " mm").at(0);
    const double tf = Brojevi(b, "\ntf\t" + B + " mm").at(0);
    const double W = Brojevi(b, GetParam().klasa <= 2 ? "Wpl,y\t" + B : "Wel,y\t" + B).at(0);
    const std::vector<double> mc =
        Brojevi(b, "Mc,Rd = Wy · fy / γM0 = " + B + " cm³ × " + B + " N/mm² / " + B + " = " + B);
    ASSERT_EQ(mc.size(), 4u);
    const double fy = mc[1], gM0 = mc[2];
    EXPECT_DOUBLE_EQ(gM0, 1.05);
    // Moduli print to 0,1 cm3: up to 0,05 cm3 of rounding.
    const double zaokruzenje = 0.05 * fy / gM0 / 1000 + 0.005;
    EXPECT_NEAR(mc[3], mc[0] * fy / gM0 / 1000, zaokruzenje);
    const double Vpl = Brojevi(b, "Vpl,Rd = Av,z .* = " + B + " kN").at(0);

    // The governing station of span 1 and its reduction.
    const std::vector<double> st =
        Brojevi(b, "mjerodavan presjek x = " + B + " m;  \\|MEd\\| = " + B +
                       " kNm;  \\|VEd\\| = " + B + " kN > 0,5 Vpl,Rd = " + B + " kN");
    ASSERT_EQ(st.size(), 4u) << "nema retka s redukcijom";
    const double M = st[1], V = st[2];
    EXPECT_GT(V, 0.5 * Vpl);
    EXPECT_NEAR(st[3], 0.5 * Vpl, 0.006);
    const double rhoIspis = Brojevi(b, "ρ = \\(2 · .*\\)² = " + B).at(0);
    const double AwIspis = Brojevi(b, "Aw = hw · tw = " + B + " mm²").at(0);
    const std::vector<double> my = Brojevi(b, "My,V,Rd = \\(" + B + " – " + B + "\\) cm³ × " + B +
                                                  " N/mm² / " + B + " = " + B + " kNm");
    ASSERT_EQ(my.size(), 5u);
    const std::vector<double> eta =
        Brojevi(b, "\\|MEd\\| / My,V,Rd = " + B + " / " + B + " = " + B);
    ASSERT_EQ(eta.size(), 3u);

    // Recomputed by hand from the printed values alone.
    const double rho = std::pow(2 * V / Vpl - 1, 2);
    const double hw = h - 2 * tf;
    EXPECT_NEAR(rhoIspis, rho, 1e-3);
    EXPECT_NEAR(AwIspis, hw * tw, 0.06);
    const double umanjenje = GetParam().klasa <= 2 ? rho * (hw * tw) * (hw * tw) / (4 * tw)
                                                   : rho * tw * hw * hw * hw / (6 * h);
    const double MyVRd = (W - umanjenje / 1000) * fy / gM0 / 1000;
    EXPECT_NEAR(my[0], W, 1e-9);
    EXPECT_NEAR(my[1], umanjenje / 1000, 0.01 + 0.002 * umanjenje / 1000);
    EXPECT_NEAR(my[4], MyVRd, zaokruzenje + 0.01);
    EXPECT_NEAR(eta[0], M, 1e-9);
    EXPECT_NEAR(eta[1], my[4], 1e-9);
    EXPECT_NEAR(eta[2], M / MyVRd, 0.002);
}

INSTANTIATE_TEST_SUITE_P(Izvjestaj, MVIzIspisa,
                         testing::Values(TSlucaj{"IPE300_klasa1", 0, 10, 1},
                                         TSlucaj{"HEA260_klasa3", 1, 8, 3}),
                         [](const auto& i) { return std::string(i.param.naziv); });

} // namespace
