#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Brojevi.h"
#include "Greska.h"
#include "Sazetak.h"
#include "SeparatorZaTest.h"

namespace {

// Two spans filled by hand. Several values sit exactly on a half of the last
// decimal shown (40.125, 0.0625, 106.25) or just below it in binary (300.455,
// 12.345): they are rounded away from zero on the decimal digits, where printf
// would round 40.125 and 0.0625 down.
class SazetakTest : public ::testing::Test {
  protected:
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        ulaz.BrojPolja = 2;
        ulaz.Celik = 2;
        ulaz.Polja[1].L = 6;
        ulaz.Polja[2].L = 4.5;
        rez.Profil.Naziv = "IPE 300";
        rez.Profil.g0 = 0.4224;
        rez.Klasa = 1;
        rez.McRd = 222.617;
        rez.VplRd = 300.455;
        rez.HwTw = 35.04;
        rez.HwTwGranica = 58.58;
        TRezPolje& p1 = rez.Polja[1];
        p1.MEd = 45.5;
        p1.EtaM = 0.2044;
        p1.VEd = 30.25;
        p1.EtaV = 0.1007;
        p1.EtaMV = 0.2044;
        p1.Wmax = 12.345;
        p1.EtaW = 0.5144;
        p1.W2 = 8.1;
        p1.EtaW2 = 0.405;
        TRezPolje& p2 = rez.Polja[2];
        p2.MEd = 1234567.891; // wider than its field
        p2.EtaM = 1.25;
        p2.VEd = 0.005;
        p2.EtaMV = 0.0625;
        p2.EtaBTI = 0.8;
        p2.W2 = -0.001; // rounds to zero: no minus sign
        // Uplift governs: the column shows it upward (negative) with its own ratio
        // 3.18 / (4500 / 250) = 0.17667.
        p2.Wmax = 0.45;
        p2.Wup = 3.18;
        p2.EtaW = 0.17667;
        rez.XLezaj = {0, 6, 10.5};
        rez.Gk = {12.5, 40.125, -3.2};
        rez.REdMax = {30, 95.5, 2.25};
        rez.REdMin = {10.1, 60, -8.75};
        rez.MaxIskoristivost = 1.0625;
        rez.Zadovoljava = false;
    }
    TUlaz ulaz;
    TRezultati rez;
};

TEST_F(SazetakTest, DvaPoljaSaZarezom) {
    // clang-format off
    const std::vector<std::string> ocekivano{
        "Profil: IPE 300   S355   klasa presjeka 1   vl. težina 0,422 kN/m",
        "Mc,Rd = 222,62 kNm    Vpl,Rd = 300,46 kN    hw/tw = 35,0 (granica 58,6)",
        "",
        "GSN / GSU po poljima (iskoristivosti):",
        "Polje   L[m]   MEd[kNm]  M/MRd   VEd[kN]  V/VRd   M-V     BTI    w uk[mm] w/lim  w3[mm]  "
        "w3/lim",
        "   1    6,00     45,50   0,204     30,25   0,101   0,204   0,000    12,35   0,514    8,10  "
        " 0,405",
        "   2    4,50 1234567,89   1,250      0,01   0,000   0,063   0,800    -3,18   0,177    0,00 "
        "  0,000",
        "",
        "Reakcije [kN] (+ prema gore):",
        "Ležaj   x[m]     Gk      REd,max   REd,min",
        "  A     0,00     12,50     30,00     10,10",
        "  B     6,00     40,13     95,50     60,00",
        "  C    10,50     -3,20      2,25     -8,75",
        "",
        "Najveća iskoristivost: 106,3 %  –  NE ZADOVOLJAVA"};
    // clang-format on
    EXPECT_EQ(SazetakRezultata(ulaz, rez), ocekivano);
}

TEST_F(SazetakTest, SaTockomIZadovoljava) {
    const TSeparatorZaTest separator('.');
    rez.Zadovoljava = true;
    rez.MaxIskoristivost = 0.87449;
    const auto l = SazetakRezultata(ulaz, rez);
    ASSERT_EQ(l.size(), 15u);
    // the comma of "Mc,Rd" is text, not a separator
    EXPECT_EQ(l[1], "Mc,Rd = 222.62 kNm    Vpl,Rd = 300.46 kN    hw/tw = 35.0 (granica 58.6)");
    EXPECT_EQ(l[5], "   1    6.00     45.50   0.204     30.25   0.101   0.204   0.000    12.35   "
                    "0.514    8.10   0.405");
    EXPECT_EQ(l[11], "  B     6.00     40.13     95.50     60.00");
    EXPECT_EQ(l[14], "Najveća iskoristivost: 87.4 %  –  ZADOVOLJAVA");
}

TEST_F(SazetakTest, Klasa4DodajeRedak) {
    rez.Klasa = 4;
    const auto l = SazetakRezultata(ulaz, rez);
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l[0], "Profil: IPE 300   S355   klasa presjeka 4   vl. težina 0,422 kN/m");
    EXPECT_EQ(l[14], "Najveća iskoristivost: 106,3 %  –  NE ZADOVOLJAVA");
    EXPECT_EQ(l[15], "Presjek je klase 4 – nije obuhvaćen programom.");
}

TEST_F(SazetakTest, DesetPoljaLezajeviDoK) {
    ulaz.BrojPolja = 10;
    rez.XLezaj.assign(11, 0);
    rez.Gk = rez.REdMax = rez.REdMin = rez.XLezaj;
    for (int i = 1; i <= 10; ++i)
        ulaz.Polja[i].L = i;
    const auto l = SazetakRezultata(ulaz, rez);
    ASSERT_EQ(l.size(), 31u);
    EXPECT_EQ(l[14], "  10   10,00      0,00   0,000      0,00   0,000   0,000   0,000     0,00   "
                     "0,000    0,00   0,000");
    EXPECT_EQ(l[18], "  A     0,00      0,00      0,00      0,00");
    EXPECT_EQ(l[28], "  K     0,00      0,00      0,00      0,00");
    EXPECT_EQ(l[29], "");
}

// The deflection shown is the one whose ratio stands beside it.
TEST(MjerodavniProgib, SmjerKojiOdredujeOmjer) {
    struct {
        double dolje, gore, ocekivano;
    } const slucajevi[] = {{4.37, 0, 4.37}, {0, 3.18, -3.18}, {2.0, 2.5, -2.5},
                           {2.5, 2.0, 2.5}, {2.0, 2.0, 2.0},  {0, 0, 0}};
    for (const auto& s : slucajevi) {
        TRezPolje p;
        p.Wmax = s.dolje;
        p.Wup = s.gore;
        EXPECT_EQ(MjerodavniProgib(p), s.ocekivano) << s.dolje << " / " << s.gore;
    }
}

// A result whose support vectors are shorter than the spans ask for (an
// analysis that did not finish) is not read past its end.
TEST_F(SazetakTest, NepotpunRezultatSeNeCitaIzvanGranica) {
    rez.REdMin.pop_back();
    EXPECT_THROW(SazetakRezultata(ulaz, rez), ENutarnjaGreska);
}

} // namespace
