// Lateral-torsional buckling (the reduction factor chi_LT of EN 1993-1-1
// 6.3.2.3 and Mcr by the eigenvalue analysis) and the web under a
// concentrated force (EN 1993-1-5, 6).
#include <cmath>
#include <numbers>

#include "Brojevi.h"
#include "Izvijanje.h"
#include "PomocVerifikacije.h"
#include "PravilaIzvijanja.h"
#include "SlucajeviVerifikacije.h"

namespace {

const char* const Redukcija = "Faktor redukcije χLT (HRN EN 1993-1-1, 6.3.2.3)";
const char* const Kriticni = "Elastični kritični moment Mcr (analiza vlastitih vrijednosti)";
const char* const Hrbat = "Otpornost hrpta na poprečnu silu (HRN EN 1993-1-5, 6)";

// chi_LT of 6.3.2.3 for rolled sections (lambda_LT,0 = 0,4, beta = 0,75):
// Phi = 0,5 [1 + alpha (lambda - 0,4) + 0,75 lambda^2],
// chi = 1 / (Phi + sqrt(Phi^2 - 0,75 lambda^2)), at most 1 and 1 / lambda^2.
// The values below were worked out to six decimals from these expressions.
struct TChi {
    char Krivulja;
    double Alfa, Lambda, Chi;
};

// IPE 300 with the published Iz = 604 cm4, It = 19,9 cm4, Iw = 126·10³ cm6
// (EN 10365:2017), E = 210 000, G = 81 000 N/mm2, span 6 m, k = kw = 1:
//   Mcr = C1 · pi^2 E Iz / L^2 · [sqrt(Iw/Iz + L^2 G It / (pi^2 E Iz) + (C2 zg)^2) - C2 zg]
double McrTriFaktora(double C1, double C2, double zg) {
    constexpr double pi = std::numbers::pi, E = 210000, G = 81000;
    constexpr double Iz = 604e4, It = 19.9e4, Iw = 126e9, L = 6000;
    const double Pz = pi * pi * E * Iz / (L * L);
    return C1 * Pz *
           (std::sqrt(Iw / Iz + L * L * G * It / (pi * pi * E * Iz) + (C2 * zg) * (C2 * zg)) -
            C2 * zg) /
           1e6;
}

// A simply supported IPE 300 of 6 m checked by the eigenvalue analysis, the
// loads acting at `hvatiste` (0 shear centre, 1 top flange, 2 bottom flange).
TUlazTekst NosacIzvijanja(const std::string& g, int hvatiste) {
    TUlazTekst t = NosacVerifikacije({"6"}, g);
    t.ProvjeriBTI = true;
    t.NacinMcr = 1;
    t.HvatisteOpterecenja = hvatiste;
    return t;
}

// The same beam under a point load of 50 kN at mid-span alone.
TUlazTekst NosacSile(int hvatiste) {
    TUlazTekst t = NosacIzvijanja("0", hvatiste);
    TSilaTekst sila;
    sila.Polje = "1";
    sila.a = "3";
    sila.Djelovanje = "G";
    sila.P = "50";
    t.Sile.push_back(sila);
    return t;
}

// An IPE 400 in S355 with the web check on; every support bears over 75 mm.
TUlazTekst NosacHrpta(const std::vector<std::string>& rasponi, const char* a) {
    TUlazTekst t = NosacVerifikacije(rasponi, "5");
    t.ProfilIdx = 13; // IPE 400
    t.ProvjeriHrbat = true;
    t.DuljinaLezaja.assign(rasponi.size() + 1, "75");
    TSilaTekst s;
    s.Polje = "1";
    s.a = a;
    s.Djelovanje = "G";
    s.P = "100";
    s.ss = "75";
    t.Sile.push_back(s);
    return t;
}

} // namespace

void DodajSlucajeveStabilnosti(std::vector<TSlucajVerifikacije>& s) {
    // --- chi_LT --------------------------------------------------------------------
    const TChi chi[] = {
        {'b', 0.34, 0.5, 0.960186}, {'b', 0.34, 1.0, 0.699668}, {'b', 0.34, 1.5, 0.427259},
        {'c', 0.49, 0.5, 0.943810}, {'c', 0.49, 1.0, 0.639115}, {'c', 0.49, 1.5, 0.389128},
    };
    int n = 0;
    for (const TChi& c : chi) {
        const std::string lambda = FormatirajBroj(c.Lambda, 2, ',');
        s.push_back(
            {"X" + std::to_string(++n), Redukcija,
             std::string("Krivulja izvijanja ") + c.Krivulja + " (αLT = " +
                 VrijednostVerifikacije(c.Alfa, ',') + "), λLT = " + lambda +
                 ". Valjani I-profili: krivulja b za h/b ≤ 2, c za h/b > 2 (tablica 6.5).",
             "ΦLT = 0,5·[1 + αLT·(λLT − 0,4) + 0,75·λLT²], χLT = 1/(ΦLT + √(ΦLT² − 0,75·λLT²)) "
             "≤ 1 i ≤ 1/λLT² (6.57)",
             std::string("χLT, krivulja ") + c.Krivulja + ", λLT = " + lambda, "",
             Vrijednost(c.Chi), 2e-6, [c] {
                 return FaktorChiLT(c.Lambda, c.Krivulja == 'b' ? AlfaKrivuljaB : AlfaKrivuljaC);
             }});
    }

    // --- Mcr ------------------------------------------------------------------------
    s.push_back({"M1", Kriticni,
                 "IPE 300, segment L = 6 m s viljuškastim osloncima (k = kw = 1), jednoliki "
                 "moment; program: analiza vlastitih vrijednosti, 16 elemenata.",
                 "Mcr = π²·E·Iz/L²·√(Iw/Iz + L²·G·It/(π²·E·Iz)) = 90,154 kNm (zatvoreni oblik "
                 "za dvoosno simetričan I-presjek; Iz = 604 cm⁴, It = 19,9 cm⁴, Iw = 126·10³ cm⁶ "
                 "prema EN 10365:2017)",
                 "Mcr, jednoliki moment", "kNm", Vrijednost(McrTriFaktora(1, 0, 0)), 0.01, [] {
                     TUlazTekst t = NosacVerifikacije({"6"}, "1");
                     const TProfil p = Izracunato(t).Profil;
                     const double M = 100;
                     return KriticniFaktor(p, 6.0, TDijagramSegmenta{M, M, 0}, 0, 0) * M;
                 }});
    // The three-factor expression with C1 and C2 of NCCI SN003a (Access Steel,
    // "Elastic critical moment for lateral torsional buckling", Table 3.2, k =
    // 1): uniform load C1 = 1,127, C2 = 0,454; central point load C1 = 1,348,
    // C2 = 0,630. The coefficients are single values for every torsion
    // parameter, and the expression is approximate for loads off the shear
    // centre: 1 % at the shear centre, 3 % on a flange for the uniform load.
    const char* const izvorSN003 =
        "Izraz s tri faktora (k = kw = 1) s C1, C2 iz NCCI SN003a (Access Steel, Elastic "
        "critical moment for lateral torsional buckling), tablica 3.2: ";
    struct TVisina {
        const char* Naziv;
        int Hvatiste;
        double zg, Tolerancija;
    };
    const TVisina visine[] = {{"na gornjem pojasu, zg = +150 mm", 1, 150, 0.03},
                              {"u središtu posmika, zg = 0", 0, 0, 0.01},
                              {"na donjem pojasu, zg = −150 mm", 2, -150, 0.03}};
    // For the central point load the single C1 = 1,348 lies about 1 % below
    // the exact value at this torsion parameter, and C2 = 0,630 underestimates
    // Mcr by about 4,5 % with the load on the top flange (the Rayleigh-Ritz
    // cases below): tolerances 2 % and 5 %.
    const TVisina visineSile[] = {{"u središtu posmika, zg = 0", 0, 0, 0.02},
                                  {"na gornjem pojasu, zg = +150 mm", 1, 150, 0.05}};
    n = 1;
    for (const TVisina& v : visine) {
        const double ref = McrTriFaktora(1.127, 0.454, v.zg);
        s.push_back({"M" + std::to_string(++n), Kriticni,
                     std::string("IPE 300, prosta greda L = 6 m s viljuškastim osloncima, "
                                 "jednoliko opterećenje ") +
                         v.Naziv + "; program: cijeli proračun s analizom vlastitih vrijednosti.",
                     std::string(izvorSN003) + "jednoliko opterećenje C1 = 1,127, C2 = 0,454: Mcr = " +
                         VrijednostVerifikacije(ref, ',') +
                         " kNm. Izraz je približan: tolerancija 1 % u središtu posmika, 3 % na "
                         "pojasu.",
                     std::string("Mcr, jednoliko opt. ") + (v.Hvatiste == 1   ? "gore"
                                                            : v.Hvatiste == 0 ? "u središtu"
                                                                              : "dolje"),
                     "kNm", Vrijednost(ref), v.Tolerancija, [v] {
                         return Izracunato(NosacIzvijanja("10", v.Hvatiste)).Polja[1].Mcr;
                     }});
    }
    for (const TVisina& v : visineSile) {
        const double ref = McrTriFaktora(1.348, 0.630, v.zg);
        s.push_back({"M" + std::to_string(++n), Kriticni,
                     std::string("IPE 300, prosta greda L = 6 m s viljuškastim osloncima, sila "
                                 "P = 50 kN u sredini raspona ") +
                         v.Naziv + "; program: cijeli proračun s analizom vlastitih vrijednosti.",
                     std::string(izvorSN003) + "sila u sredini C1 = 1,348, C2 = 0,630: Mcr = " +
                         VrijednostVerifikacije(ref, ',') +
                         " kNm. Jedinstveni C1 i C2 za sve parametre torzije: izraz je ovdje "
                         "približan (točnije rješenje u slučajevima s Rayleigh–Ritzovim "
                         "postupkom), pa je tolerancija 2 % u središtu posmika i 5 % na pojasu.",
                     std::string("Mcr, sila u sredini ") + (v.Hvatiste == 1 ? "gore" : "u središtu"),
                     "kNm", Vrijednost(ref), v.Tolerancija,
                     [v] { return Izracunato(NosacSile(v.Hvatiste)).Polja[1].Mcr; }});
    }

    // The same two point-load cases against an energy solution made apart from
    // the program: Rayleigh-Ritz with 13 sine terms each for the lateral
    // displacement v and the twist phi of the fork-supported span, the
    // published Iz, It, Iw, the moment's work integral M v'' phi dx by Simpson's
    // rule over 4000 intervals and the load-height work -1/2 P zg phi(L/2)^2;
    // alpha_cr found by bisection on the positive definiteness of K - alpha Kg.
    // The program's section constants differ from the published ones by up to
    // 0,3 %: tolerance 0,5 %.
    const char* const izvorRitz =
        "Rayleigh–Ritzov postupak izrađen izvan programa: po 13 sinusnih članova za bočni "
        "pomak v i zaokret φ, viljuškasti oslonci, Iz = 604 cm⁴, It = 19,9 cm⁴, Iw = 126·10³ cm⁶ "
        "(EN 10365:2017), rad momenta ∫M·v''·φ dx Simpsonovim pravilom (4000 intervala), rad "
        "visine opterećenja −½·P·zg·φ(L/2)², αcr bisekcijom pozitivne definitnosti K − α·Kg: "
        "Mcr = ";
    const double ritz[] = {122.70016, 88.786216};
    for (std::size_t k = 0; k < 2; ++k) {
        const TVisina v = visineSile[k];
        s.push_back({"M" + std::to_string(++n), Kriticni,
                     std::string("IPE 300, prosta greda L = 6 m s viljuškastim osloncima, sila "
                                 "P = 50 kN u sredini raspona ") +
                         v.Naziv + "; program: cijeli proračun s analizom vlastitih vrijednosti.",
                     std::string(izvorRitz) + VrijednostVerifikacije(ritz[k], ',') + " kNm",
                     std::string("Mcr, sila u sredini ") +
                         (v.Hvatiste == 1 ? "gore (Ritz)" : "u središtu (Ritz)"),
                     "kNm", Vrijednost(ritz[k]), 0.005,
                     [v] { return Izracunato(NosacSile(v.Hvatiste)).Polja[1].Mcr; }});
    }

    // --- The web under a concentrated force ------------------------------------------
    // IPE 400 (h 400, b 180, tw 8,6, tf 13,5 mm), S355, gamma_M1 = 1,0, ss =
    // 75 mm, unstiffened (a -> infinity), worked from EN 1993-1-5 6.1 to 6.5:
    // hw = 373 mm, m1 = fyf bf / (fyw tw) = 180 / 8,6 = 20,930 (6.8),
    // m2 = 0,02 (hw / tf)^2 = 15,268 (6.9). In each case lambda_F > 0,5 also
    // with m2 = 0, so only the branch with m2 is self-consistent.
    const char* const ulazHrpta =
        "IPE 400 (h 400, b 180, tw 8,6, tf 13,5 mm), S355, γM1 = 1,0, bez poprečnih ukrućenja; "
        "krute duljine nalijeganja ss = 75 mm (sile i svih ležajeva); ";
    const char* const zajednickoHrpta =
        "Izračunato po HRN EN 1993-1-5, 6.1–6.5: hw = 373 mm, m1 = fyf·bf/(fyw·tw) = 20,930 "
        "(6.8), m2 = 0,02·(hw/tf)² = 15,268 (6.9); λF > 0,5 i uz m2 = 0, pa vrijedi samo "
        "grana s m2. ";
    s.push_back({"H1", Hrbat,
                 std::string(ulazHrpta) + "prosta greda L = 8 m, sila 100 kN u sredini raspona "
                                          "(daleko od krajeva): tip (a).",
                 std::string(zajednickoHrpta) +
                     "Tip (a): kF = 6; Fcr = 0,9·kF·E·tw³/hw = 1933,7 kN (6.5); "
                     "ly = ss + 2·tf·(1 + √(m1 + m2)) = 264,45 mm (6.10); "
                     "λF = √(ly·tw·fy/Fcr) = 0,6461 (6.4); χF = 0,5/λF = 0,7738 (6.3); "
                     "FRd = fy·χF·ly·tw/γM1 = 624,74 kN (6.1, 6.2)",
                 "FRd pod silom, tip (a)", "kN", Vrijednost(624.7425), 0.001, [] {
                     return ProvjeraHrptaSile(Izracunato(NosacHrpta({"8"}, "4")), 0).FRd;
                 }});
    s.push_back({"H2", Hrbat,
                 std::string(ulazHrpta) +
                     "kontinuirani nosač 2 × 6 m, sila 100 kN nad srednjim ležajem B: tip (b).",
                 std::string(zajednickoHrpta) +
                     "Tip (b): kF = 3,5; Fcr = 1128,0 kN (6.5); ly = 264,45 mm (6.10); "
                     "λF = 0,8460; χF = 0,5910; FRd = 477,15 kN, manje od tipa (a)",
                 "FRd nad ležajem B, tip (b)", "kN", Vrijednost(477.1550), 0.001, [] {
                     return ProvjeraHrptaSile(Izracunato(NosacHrpta({"6", "6"}, "6")), 0).FRd;
                 }});
    s.push_back({"H3", Hrbat,
                 std::string(ulazHrpta) +
                     "prosta greda L = 8 m koja završava na krajnjem ležaju A (c = 0): reakcija "
                     "na neukrućenom kraju, tip (c).",
                 std::string(zajednickoHrpta) +
                     "Tip (c): kF = 2 + 6·(ss + c)/hw = 3,2064 ≤ 6; Fcr = 1033,4 kN (6.5); "
                     "le = kF·E·tw²/(2·fy·hw) = 188,0 > ss + c, pa le = 75 mm (6.13); "
                     "ly = min(264,45 (6.10); le + tf·√(m1/2 + (le/tf)² + m2) = 176,56 (6.11); "
                     "le + tf·√(m1 + m2) = 156,22 (6.12)) = 156,22 mm; λF = 0,6794; "
                     "χF = 0,7360; FRd = 351,03 kN",
                 "FRd na ležaju A, tip (c)", "kN", Vrijednost(351.0272), 0.001, [] {
                     return ProvjeraHrptaLezaja(Izracunato(NosacHrpta({"8"}, "4")), 0).FRd;
                 }});
    s.push_back({"H4", Hrbat,
                 std::string(ulazHrpta) +
                     "prosta greda L = 8 m čiji kraj stoji c = 20 mm izvan ruba nalijeganja "
                     "krajnjeg ležaja A: reakcija blizu neukrućenog kraja, tip (c).",
                 std::string(zajednickoHrpta) +
                     "Tip (c): kF = 2 + 6·(ss + c)/hw = 2 + 6·95/373 = 3,5282 ≤ 6; Fcr = 1137,1 kN "
                     "(6.5); le = kF·E·tw²/(2·fy·hw) = 206,9 > ss + c, pa le = 95 mm (6.13); "
                     "ly = min(264,45 (6.10); le + tf·√(m1/2 + (le/tf)² + m2) = 212,11 (6.11); "
                     "le + tf·√(m1 + m2) = 176,22 (6.12)) = 176,22 mm; λF = 0,6879; "
                     "χF = 0,7269; FRd = 391,08 kN",
                 "FRd na ležaju A, tip (c), c = 20 mm", "kN", Vrijednost(391.0767), 0.001, [] {
                     TUlazTekst t = NosacHrpta({"8"}, "4");
                     t.RazmakDoKraja = {"20", "0"};
                     return ProvjeraHrptaLezaja(Izracunato(t), 0).FRd;
                 }});
}
