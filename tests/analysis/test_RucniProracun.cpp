// One span worked by hand from EN 1993-1-1 and EN 1990, every number written
// out here (never taken from the program's own helpers), so that a wrong
// constant, a wrong modulus or a wrong limit fails.
//
// Simply supported span L = 6,00 m, IPE 300 in S355, g = 4,00 and q = 2,00
// kN/m (no self-weight), gamma_G = 1,35, gamma_Q = 1,50, gamma_M0 = gamma_M1 =
// 1,00, C1 = 1,0, Lcr = L, limits L/250 and L/300.
//
// Section from its nominal dimensions (h 300, b 150, tw 7,1, tf 10,7, r 15 mm,
// root fillets included): A = 5381.20 mm2, Iy = 8.35611e7 mm4, Iz = 6.03778e6
// mm4, Wpl,y = 628355.8 mm3, Wel,y = 557073.7 mm3, It = 199186.9 mm4, Iw =
// 1.263322e11 mm6, Av,z = A - 2 b tf + (tw + 2r) tf = 2568.17 mm2.
#include <gtest/gtest.h>

#include <cmath>

#include "Proracun.h"
#include "UlazZaTest.h"

namespace {

class RucniProracun : public ::testing::Test {
  protected:
    void SetUp() override {
        TUlaz u = UlazZaTest(1, TPolje{6.0, 4.0, 2.0, 0.0, 0.0});
        u.VlastitaTezina = false;
        Proracunaj(u, r);
    }
    TRezultati r;
};

// Relative closeness: the nodal values of cubic elements under uniform load are
// exact, so only rounding separates the program from the closed forms.
void Blizu(double izracunato, double ocekivano, const char* sto) {
    EXPECT_NEAR(izracunato, ocekivano, 1e-9 * std::fabs(ocekivano)) << sto;
}

TEST_F(RucniProracun, PresjekIOtpornost) {
    // epsilon = sqrt(235 / 355); c/tf = (150 - 7.1 - 30) / 2 / 10.7 = 5.276 <= 9 eps = 7.32;
    // c/tw = (300 - 21.4 - 30) / 7.1 = 35.01 <= 72 eps = 58.58: class 1.
    Blizu(r.Eps, 0.8136165134668, "eps");
    EXPECT_EQ(r.Klasa, 1);
    // (6.13): Mc,Rd = Wpl,y fy / gamma_M0.
    Blizu(r.McRd, 223.0663067194, "Mc,Rd");
    // (6.18): Vpl,Rd = Av,z (fy / sqrt 3) / gamma_M0.
    Blizu(r.VplRd, 526.3707812787, "Vpl,Rd");
    // 6.2.6(6): hw/tw = 278.6 / 7.1 against 72 eps / eta, eta = 1.
    Blizu(r.HwTw, 39.23943661972, "hw/tw");
    Blizu(r.HwTwGranica, 58.58038896961, "72 eps");
}

TEST_F(RucniProracun, UcinciISavijanje) {
    const TRezPolje& p = r.Polja[1];
    // MEd = (1.35 * 4 + 1.5 * 2) * 6^2 / 8, VEd = 8.4 * 6 / 2.
    Blizu(p.MEd, 37.8, "MEd");
    Blizu(p.VEd, 25.2, "VEd");
    Blizu(p.EtaM, 37.8 / 223.0663067194, "MEd / Mc,Rd");
    Blizu(p.EtaV, 25.2 / 526.3707812787, "VEd / Vpl,Rd");
    // VEd < 0.5 Vpl,Rd: no reduction (6.2.8(2)).
    Blizu(p.EtaMV, 37.8 / 223.0663067194, "M-V");
}

TEST_F(RucniProracun, BocnoTorzijskoIzvijanje) {
    const TRezPolje& p = r.Polja[1];
    // Mcr = C1 pi^2 E Iz / L^2 sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz)), E = 210000,
    // G = 81000 N/mm2, L = 6000 mm.
    Blizu(p.Lcr, 6.0, "Lcr");
    Blizu(p.Mcr, 90.20353964640, "Mcr");
    // (6.56): lambda_LT = sqrt(Wy fy / Mcr) with Wy = Wpl,y of class 1.
    Blizu(p.LambdaLT, 1.572552663222, "lambda_LT");
    // 6.3.2.3, curve b (h/b = 2): Phi = 0.5 (1 + 0.34 (lambda - 0.4) + 0.75 lambda^2)
    // = 1.626680; chi = 1 / (Phi + sqrt(Phi^2 - 0.75 lambda^2)), below 1/lambda^2.
    Blizu(p.ChiLT, 0.3974114731998, "chi_LT");
    // (6.55): Mb,Rd = chi_LT Wy fy / gamma_M1.
    Blizu(p.MbRd, 88.64910957461, "Mb,Rd");
    Blizu(p.EtaBTI, 37.8 / 88.64910957461, "MEd / Mb,Rd");
}

// Different partial factors: the cross-section resistances take gamma_M0
// (6.13, 6.18, 6.2.8), only the buckling resistance gamma_M1 (6.55).
TEST(RucniProracunFaktori, GamaM0IGamaM1NaSvojimMjestima) {
    TUlaz u = UlazZaTest(1, TPolje{6.0, 4.0, 2.0, 0.0, 0.0});
    u.VlastitaTezina = false;
    u.GamaM0 = 1.05;
    u.GamaM1 = 1.15;
    TRezultati r;
    Proracunaj(u, r);
    // The resistances with gamma = 1 (above) divided by the factor.
    Blizu(r.McRd, 223.0663067194 / 1.05, "Mc,Rd");
    Blizu(r.VplRd, 526.3707812787 / 1.05, "Vpl,Rd");
    const TRezPolje& p = r.Polja[1];
    Blizu(p.EtaM, 37.8 / (223.0663067194 / 1.05), "MEd / Mc,Rd");
    // M-V without reduction: My,V,Rd = Mc,Rd with gamma_M0.
    Blizu(p.MyVRd, 223.0663067194 / 1.05, "My,V,Rd");
    // Mcr and chi_LT do not depend on the factors; Mb,Rd = chi_LT Wpl fy / 1.15.
    Blizu(p.MbRd, 0.3974114731998 * 223.0663067194 / 1.15, "Mb,Rd");
}

TEST_F(RucniProracun, ProgibiUMilimetrimaSObjeGranice) {
    const TRezPolje& p = r.Polja[1];
    // w = 5 p L^4 / (384 E Iy): characteristic g + q for the total, q alone for
    // the variable part (EN 1990 (6.14b), A1.4.3).
    Blizu(p.Wmax, 5.769946812024, "w uk");
    Blizu(p.W2, 1.923315604008, "w3");
    EXPECT_EQ(p.Wup, 0);
    // L/250 = 24 mm for the total, L/300 = 20 mm for the variable part.
    Blizu(p.WLim, 24.0, "L/250");
    Blizu(p.W2Lim, 20.0, "L/300");
    Blizu(p.EtaW, 5.769946812024 / 24.0, "w / (L/250)");
    Blizu(p.EtaW2, 1.923315604008 / 20.0, "w3 / (L/300)");
    // Midspan node: the largest deflection of the envelope.
    Blizu(r.ProgibMax[10], 5.769946812024, "w(L/2)");
    Blizu(r.MaxIskoristivost, 37.8 / 88.64910957461, "max");
    EXPECT_TRUE(r.Zadovoljava);
}

} // namespace
