// A checker who has only the printed report recomputes what it states from the
// numbers on the page: the reduced bending resistance of the M–V check
// (EN 1993-1-1 6.2.8) from the section table, Vpl,Rd and the governing
// station's line, for real designs with |VEd| > 0,5 Vpl,Rd of class 1 and 3;
// and the critical factor of the eigenvalue buckling analysis from the
// governing segment's lines with a solver of his own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

#include "Izvjestaj.h"
#include "Pomoc.h"
#include "Snimac.h"
#include "Verzija.h"

namespace {

std::vector<std::string> Tekstovi(const TUlaz& u, const TRezultati& r) {
    SnimacWorda s;
    PisiIzvjestaj(u, r, ImenaSlika(), "17. 12. 2026.", QDateTime(), s);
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
            // from_chars, not stod: the C locale follows LANG in a Qt program
            double x = 0;
            const auto [kraj, greska] = std::from_chars(t.data(), t.data() + t.size(), x);
            EXPECT_TRUE(greska == std::errc() && kraj == t.data() + t.size()) << t;
            v.push_back(x);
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

// ---- the checker's own buckling solver -------------------------------------------
// Rayleigh–Ritz with sine series for the lateral displacement v and the twist
// phi of a segment with fork supports (v = v'' = phi = phi'' = 0 at both ends):
//   U = 1/2 int (EIz v''^2 + GIt phi'^2 + EIw phi''^2) dx,
//   second-order work  int M v'' phi dx - 1/2 int p zg phi^2 dx,
// alpha_cr the smallest positive factor on M and p that makes the sum
// singular. A method of its own, unrelated to the program's finite elements.

// Eigenvalues of a symmetric matrix by cyclic Jacobi rotations.
std::vector<double> VlastiteVrijednosti(std::vector<std::vector<double>> a) {
    const std::size_t n = a.size();
    for (int prolaz = 0; prolaz < 100; ++prolaz) {
        double izvan = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                izvan += a[i][j] * a[i][j];
        if (izvan < 1e-30) break;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                if (std::fabs(a[p][q]) < 1e-300) continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t =
                    (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (std::size_t k = 0; k < n; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
            }
    }
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = a[i][i];
    return v;
}

// Units N and mm: L mm, MA, MB N mm, q and p N/mm, zg mm.
double AlfaCrRitz(double L, double EIz, double GIt, double EIw, double MA, double MB, double q,
                  double p, double zg) {
    constexpr int N = 14;        // sine terms for v and for phi
    constexpr int Tocaka = 4000; // Simpson intervals
    const double pi = std::acos(-1.0);
    auto M = [&](double x) { return MA * (1 - x / L) + MB * x / L + q * x * (L - x) / 2; };
    // int f(x) sin_k sin_l dx by Simpson's rule.
    auto integral = [&](auto f, int k, int l) {
        double zbroj = 0;
        const double h = L / Tocaka;
        for (int i = 0; i <= Tocaka; ++i) {
            const double x = i * h;
            const double w = (i == 0 || i == Tocaka) ? 1 : (i % 2 ? 4 : 2);
            zbroj += w * f(x) * std::sin(k * pi * x / L) * std::sin(l * pi * x / L);
        }
        return zbroj * h / 3;
    };
    // K is diagonal in this basis; G couples v with phi (moment) and phi with
    // itself (load height).
    std::vector<double> K(2 * N);
    std::vector<std::vector<double>> G(2 * N, std::vector<double>(2 * N, 0.0));
    for (int k = 1; k <= N; ++k) {
        const double b = k * pi / L;
        K[k - 1] = EIz * std::pow(b, 4) * L / 2;
        K[N + k - 1] = (GIt * b * b + EIw * std::pow(b, 4)) * L / 2;
        for (int l = 1; l <= N; ++l) {
            // v = sin_k: v'' = -b^2 sin_k.
            const double vf = -b * b * integral(M, k, l);
            G[k - 1][N + l - 1] = G[N + l - 1][k - 1] = vf;
            G[N + k - 1][N + l - 1] = -integral([&](double) { return p * zg; }, k, l);
        }
    }
    // (K + alpha G) x = 0: alpha = -1/mu for the eigenvalues mu of
    // K^-1/2 G K^-1/2; the smallest positive alpha comes from the most
    // negative mu.
    for (int i = 0; i < 2 * N; ++i)
        for (int j = 0; j < 2 * N; ++j)
            G[i][j] /= std::sqrt(K[i] * K[j]);
    double najnegativniji = 0;
    for (double mu : VlastiteVrijednosti(G))
        najnegativniji = std::min(najnegativniji, mu);
    return najnegativniji < 0 ? -1 / najnegativniji : 0;
}

// The solver itself against the closed form of a uniform moment
// (EN 1993-1-1 background: Mcr = pi/L sqrt(EIz GIt) sqrt(1 + pi^2 EIw / (L^2 GIt)))
// and against the known destabilising effect of a load on the top flange.
TEST(VlastitiRjesavac, JednolikiMomentKaoZatvoreniOblik) {
    const double E = 210000, G = 81000, Iz = 6.038e6, It = 2.012e5, Iw = 1.259e11, L = 6000;
    const double pi = std::acos(-1.0);
    const double Mcr =
        pi / L * std::sqrt(E * Iz * G * It) * std::sqrt(1 + pi * pi * E * Iw / (L * L * G * It));
    EXPECT_NEAR(AlfaCrRitz(L, E * Iz, G * It, E * Iw, 1e6, 1e6, 0, 0, 0), Mcr / 1e6,
                1e-6 * Mcr / 1e6);
    // A uniform load at the shear centre: C1 = 1.13 about; on the top flange
    // lower, on the bottom flange higher (EN 1993-1-1 background tables).
    const double q = 8e6 * 8 / (L * L); // 8 kNm at midspan
    const double sredina = AlfaCrRitz(L, E * Iz, G * It, E * Iw, 0, 0, q, q, 0) * 8;
    EXPECT_NEAR(sredina / (Mcr / 1e6), 1.13, 0.01);
    EXPECT_LT(AlfaCrRitz(L, E * Iz, G * It, E * Iw, 0, 0, q, q, 150) * 8, 0.95 * sredina);
    EXPECT_GT(AlfaCrRitz(L, E * Iz, G * It, E * Iw, 0, 0, q, q, -150) * 8, 1.05 * sredina);
}

struct TBtiSlucaj {
    const char* naziv;
    int polja;
    double L, Lcr;
    int hvatiste;
};

class AlfaCrIzIspisa : public testing::TestWithParam<TBtiSlucaj> {};

TEST_P(AlfaCrIzIspisa, KriticniFaktorSeRacunaIzIspisanihVrijednosti) {
    const TBtiSlucaj& c = GetParam();
    TUlaz u = UlazZaTest(c.polja, TPolje{c.L, 4, 2, 3, -1.5});
    u.NacinMcr = 1;
    u.HvatisteOpterecenja = c.hvatiste;
    u.Lcr = c.Lcr;
    TRezultati r;
    Proracunaj(u, r);
    const std::vector<std::string> b = Tekstovi(u, r);

    // E and G from chapter 1, the section's properties from its table.
    const std::vector<double> eg = Brojevi(b, "E = " + B + " " + B + " N/mm²;  G = " + B + " " + B);
    ASSERT_EQ(eg.size(), 4u);
    const double E = eg[0] * 1000 + eg[1], G = eg[2] * 1000 + eg[3];
    const double Iz = Brojevi(b, "\tIz\t" + B + " cm⁴").at(0) * 1e4;
    const double It = Brojevi(b, "\tIt\t" + B + " cm⁴").at(0) * 1e4;
    const double Iw = Brojevi(b, "\tIw\t" + B + " cm⁶").at(0) * 1e6;
    const double Wpl = Brojevi(b, "Wpl,y\t" + B).at(0) * 1e3;
    const double fy = Brojevi(b, "fy = " + B + " N/mm²").at(0);

    for (int polje = 1; polje <= c.polja; ++polje) {
        // The span's block starts at its heading in chapter 4.
        std::size_t od = 0;
        for (int k = 0; k < polje; ++k)
            while (od < b.size() && !Pocinje(b[od++], "Pb10|Polje "))
                ;
        const std::vector<double> seg = Brojevi(
            b,
            "mjerodavan segment " + B + " – " + B + " m od lijevog ležaja polja, Lcr = " + B +
                " m \\(" + B + " elemenata\\);  zg = \\+?" + B + " mm",
            od);
        ASSERT_EQ(seg.size(), 5u) << polje;
        const std::vector<double> dij =
            Brojevi(b,
                    "MA = " + B + " kNm;  MB = " + B + " kNm;  .*q = " + B +
                        " kN/m, od toga na visini zg " + B + " kN/m",
                    od);
        ASSERT_EQ(dij.size(), 4u);
        const std::vector<double> alfa = Brojevi(b,
                                                 "α_cr = " + B + ";  Mcr = α_cr · MEd,seg = " + B +
                                                     " · " + B + " = " + B + " kNm;  λ_LT = " + B,
                                                 od);
        ASSERT_EQ(alfa.size(), 5u);
        const double Lseg = seg[2] * 1000;
        EXPECT_NEAR(seg[1] - seg[0], seg[2], 0.011);
        EXPECT_EQ(seg[3], 16);
        const double zg = seg[4];
        EXPECT_NEAR(std::fabs(zg), c.hvatiste ? 150.0 : 0.0, 1e-9);
        // Recomputed by the checker's own solver from the printed values.
        const double alfaCr = AlfaCrRitz(Lseg, E * Iz, G * It, E * Iw, dij[0] * 1e6, dij[1] * 1e6,
                                         dij[2], dij[3], zg);
        EXPECT_NEAR(alfa[0], alfaCr, 0.01 * alfaCr) << "polje " << polje;
        // Mcr = alpha_cr MEd,seg with MEd,seg the diagram's largest |M|.
        EXPECT_NEAR(alfa[3], alfa[0] * alfa[2], 0.006 + 1e-4 * alfa[3]);
        EXPECT_NEAR(alfa[4], std::sqrt(Wpl * fy / (alfa[3] * 1e6)), 0.0015);
    }
}

INSTANTIATE_TEST_SUITE_P(Izvjestaj, AlfaCrIzIspisa,
                         testing::Values(TBtiSlucaj{"dva_polja_pridrzanja_gornji_pojas", 2, 6, 2,
                                                    1},
                                         TBtiSlucaj{"jedno_polje_gornji_pojas", 1, 8, 0, 1},
                                         TBtiSlucaj{"jedno_polje_donji_pojas", 1, 8, 0, 2},
                                         TBtiSlucaj{"tri_polja_srediste", 3, 5, 2.5, 0}),
                         [](const auto& i) { return std::string(i.param.naziv); });

// ---- from the PDF alone ----------------------------------------------------------

// The text of the report of `ulaz` (JSON) as LibreOffice prints it, read back
// with pdftotext in reading order, every run of white space one blank.
std::string TekstPdfa(const std::string& ulaz) {
    namespace fs = std::filesystem;
    std::string predlozak = (fs::temp_directory_path() / "nostrel-pdf-XXXXXX").string();
    if (::mkdtemp(predlozak.data()) == nullptr) return "";
    const fs::path mapa = predlozak;
    std::ofstream(mapa / "ulaz.json") << ulaz;
    const std::string naredba = "env SOURCE_DATE_EPOCH=1797501600 TMPDIR='" + mapa.string() +
                                "' '" + NOSTREL_CALC_PROGRAM + "' '" +
                                (mapa / "ulaz.json").string() + "' --izvjestaj '" +
                                (mapa / "r.pdf").string() + "' && pdftotext -layout -enc UTF-8 '" +
                                (mapa / "r.pdf").string() + "' '" + (mapa / "r.txt").string() + "'";
    std::string tekst;
    if (std::system(naredba.c_str()) == 0) {
        std::ifstream f(mapa / "r.txt");
        const std::string sirov((std::istreambuf_iterator<char>(f)), {});
        bool bjelina = false;
        for (const char z : sirov) {
            const bool b = z == ' ' || z == '\n' || z == '\t' || z == '\f' || z == '\r';
            if (!b)
                tekst += z;
            else if (!bjelina)
                tekst += ' ';
            bjelina = b;
        }
    }
    std::error_code ec;
    fs::remove_all(mapa, ec);
    return tekst;
}

// The numbers of the first match of `uzorak` in a text (decimal comma).
std::vector<double> BrojeviUTekstu(const std::string& tekst, const std::string& uzorak,
                                   std::size_t od = 0) {
    return Brojevi({tekst.substr(std::min(od, tekst.size()))}, uzorak);
}

// Someone who has only the printed report: the eigenvalue design of two spans
// with the load on the top flange and restraints every 2 m, and the class-3
// HEA with large shear; every added part is in the PDF, and alpha_cr and
// My,V,Rd come out again from its numbers.
TEST(ProvjeraIzPdf, AlfaCrIMyVRdIzPdfa) {
    if (std::system("command -v soffice >/dev/null && command -v pdftotext >/dev/null") != 0)
        GTEST_FAIL() << "LibreOffice (soffice) ili pdftotext nije instaliran";
    const std::string t = TekstPdfa(
        R"({"Projekt":"Provjera","Pozicija":"POZ C","BrojPolja":2,"Polja":[{"L":6,"g":4,"q":2,)"
        R"("s":3,"w":-1.5},{"L":6,"g":4,"q":2,"s":3,"w":-1.5}],"Serija":0,"ProfilIdx":10,)"
        R"("Celik":2,"NacinMcr":1,"HvatisteOpterecenja":1,"Lcr":2.0})");
    ASSERT_FALSE(t.empty());
    for (const std::string& dio :
         {std::string("Nostrel EC3 ") + VerzijaPrograma, std::string("Datum: 17. 12. 2026."),
          std::string("1.4 Nacionalno određeni parametri"),
          std::string("Provjerite vrijednosti prema nacionalnom dodatku."),
          std::string("preporučena vrijednost EN"), std::string("promijenjeno"),
          std::string("3.2 Momenti savijanja i poprečne sile"),
          std::string("Izradio: ______________________ Datum: ____________"),
          std::string("Kontrolirao: ______________________ Datum: ____________"),
          std::string("Pretpostavlja se da svako bočno pridržanje sprječava i bočni pomak i "
                      "uvijanje cijelog presjeka."),
          std::string("Savijanje (6.2.5)"), std::string("Posmik (6.2.6)"),
          std::string("Interakcija M–V (6.2.8)"), std::string("BTI (6.3.2.2, 6.3.2.3)"),
          std::string("Progib od promjenjivih djelovanja (A1.4.3): w3 ="), std::string("Sk,min"),
          std::string("(HRN EN 1993-1-1, tablica 5.2)")})
        EXPECT_NE(t.find(dio), std::string::npos) << dio;

    const std::vector<double> eg =
        BrojeviUTekstu(t, "E = " + B + " " + B + " N/mm²; G = " + B + " " + B + " N/mm²");
    ASSERT_EQ(eg.size(), 4u);
    const double E = eg[0] * 1000 + eg[1], G = eg[2] * 1000 + eg[3];
    const double Iz = BrojeviUTekstu(t, " Iz " + B + " cm⁴").at(0) * 1e4;
    const double It = BrojeviUTekstu(t, " It " + B + " cm⁴").at(0) * 1e4;
    const double Iw = BrojeviUTekstu(t, " Iw " + B + " cm⁶").at(0) * 1e6;
    const std::size_t polje1 = t.find("mjerodavan segment");
    ASSERT_NE(polje1, std::string::npos);
    const std::vector<double> seg =
        BrojeviUTekstu(t, "Lcr = " + B + " m \\(16 elemenata\\); zg = \\+?" + B + " mm", polje1);
    const std::vector<double> dij =
        BrojeviUTekstu(t,
                       "MA = " + B + " kNm; MB = " + B + " kNm; .*?q = " + B +
                           " kN/m, od toga na visini zg " + B + " kN/m",
                       polje1);
    const std::vector<double> alfa = BrojeviUTekstu(t, "α_cr = " + B + ";", polje1);
    ASSERT_EQ(seg.size(), 2u);
    ASSERT_EQ(dij.size(), 4u);
    ASSERT_EQ(alfa.size(), 1u);
    const double alfaCr = AlfaCrRitz(seg[0] * 1000, E * Iz, G * It, E * Iw, dij[0] * 1e6,
                                     dij[1] * 1e6, dij[2], dij[3], seg[1]);
    EXPECT_NEAR(alfa[0], alfaCr, 0.01 * alfaCr);

    // Class 3 with large shear: My,V,Rd from Wel,y, rho, tw, hw, h, fy and gamma_M0.
    const std::string k3 = TekstPdfa(
        R"({"Projekt":"Provjera","Pozicija":"POZ EMV","BrojPolja":2,"Polja":[{"L":1.2,"g":250,)"
        R"("q":150,"s":0,"w":0},{"L":1.2,"g":250,"q":150,"s":0,"w":0}],"Serija":1,)"
        R"("ProfilIdx":8,"Celik":2,"Psi0Q":0.7})");
    ASSERT_FALSE(k3.empty());
    const std::vector<double> mv =
        BrojeviUTekstu(k3, "\\|VEd\\| = " + B + " kN > 0,5 Vpl,Rd = " + B + " kN");
    const double Vpl = BrojeviUTekstu(k3, "Vpl,Rd = Av,z .*? = " + B + " kN").at(0);
    const double h = BrojeviUTekstu(k3, " h " + B + " mm").at(0);
    const double tw = BrojeviUTekstu(k3, " tw " + B + " mm").at(0);
    const double tf = BrojeviUTekstu(k3, " tf " + B + " mm").at(0);
    const double Wel = BrojeviUTekstu(k3, "Wel,y " + B + " cm³").at(0);
    const std::vector<double> my = BrojeviUTekstu(
        k3, "My,V,Rd = \\(" + B + " – " + B + "\\) cm³ × " + B + " N/mm² / " + B + " = " + B);
    ASSERT_EQ(mv.size(), 2u);
    ASSERT_EQ(my.size(), 5u);
    const double rho = std::pow(2 * mv[0] / Vpl - 1, 2);
    const double hw = h - 2 * tf;
    const double MyVRd = (Wel - rho * tw * hw * hw * hw / (6 * h) / 1000) * my[2] / my[3] / 1000;
    EXPECT_NEAR(my[4], MyVRd, 0.05);
}

} // namespace
