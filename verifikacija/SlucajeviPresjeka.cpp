// Section properties against the published table, the classification limits
// of EN 1993-1-1 Table 5.2, and the cross-section resistances Mc,Rd, Vpl,Rd
// and the M-V interaction of 6.2.5, 6.2.6 and 6.2.8.
#include <cmath>

#include "Dokazi.h"
#include "PomocVerifikacije.h"
#include "SlucajeviVerifikacije.h"

namespace {

const char* const Presjek = "Svojstva poprečnog presjeka";
const char* const Klasifikacija = "Klasifikacija presjeka (HRN EN 1993-1-1, tablica 5.2)";
const char* const Otpornost = "Otpornost poprečnog presjeka (HRN EN 1993-1-1, 6.2)";

// The profile as the program takes it for a design of that series and row.
TProfil ProfilPrograma(int serija, int indeks) {
    TUlazTekst t = NosacVerifikacije({"6"}, "1");
    t.Serija = serija;
    t.ProfilIdx = indeks;
    return Izracunato(t).Profil;
}

struct TObjavljeniProfil {
    const char* Naziv;
    int Serija, Indeks;
    // A cm2, Iy cm4, Wpl,y cm3, Iz cm4, It cm4, Iw cm6 · 10^3, as published.
    double A, Iy, Wply, Iz, It, Iw;
};

// The c/t ratio at which the program's classification of a part passes from
// class k to class k + 1, found by bisection of the program's own rule
// between c/t = 0 (class 1) and 1000 (class 4).
template <class FKlasa> double GranicaKlase(FKlasa klasa, double eps, int k) {
    double dolje = 0, gore = 1000;
    for (int i = 0; i < 80; ++i) {
        const double sredina = (dolje + gore) / 2;
        (klasa(sredina, eps) <= k ? dolje : gore) = sredina;
    }
    return (dolje + gore) / 2;
}

} // namespace

void DodajSlucajevePresjeka(std::vector<TSlucajVerifikacije>& s) {
    // --- Section properties -----------------------------------------------------
    // EN 10365:2017, the dimension and section-property tables of IPE, HEA and
    // HEB sections: the values as printed (three or four significant figures).
    // The program computes them from the nominal h, b, tw, tf and r with the
    // root fillets, so A, Iy, Wpl,y and Iz agree within the printed rounding
    // plus 0,1 %; It and Iw, published from a finer model of the fillets,
    // within the rounding plus 1 %.
    const TObjavljeniProfil profili[] = {
        {"IPE 300", 0, 10, 53.8, 8360, 628, 604, 19.9, 126},
        {"HEA 200", 1, 5, 53.8, 3690, 430, 1340, 21.0, 108},
        {"HEB 200", 2, 5, 78.1, 5700, 642, 2000, 59.7, 171},
    };
    struct TSvojstvo {
        const char* Naziv;
        const char* Jedinica;
        double TObjavljeniProfil::*Objavljeno;
        double TProfil::*Program;
        double Faktor; // program's mm-based unit to the table's
        double Dodatak;
    };
    const TSvojstvo svojstva[] = {
        {"A", "cm²", &TObjavljeniProfil::A, &TProfil::A, 1e-2, 0.001},
        {"Iy", "cm⁴", &TObjavljeniProfil::Iy, &TProfil::Iy, 1e-4, 0.001},
        {"Wpl,y", "cm³", &TObjavljeniProfil::Wply, &TProfil::Wply, 1e-3, 0.001},
        {"Iz", "cm⁴", &TObjavljeniProfil::Iz, &TProfil::Iz, 1e-4, 0.001},
        {"It", "cm⁴", &TObjavljeniProfil::It, &TProfil::It, 1e-4, 0.01},
        {"Iw", "cm⁶·10³", &TObjavljeniProfil::Iw, &TProfil::Iw, 1e-9, 0.01},
    };
    int n = 0;
    for (const TObjavljeniProfil& p : profili)
        for (const TSvojstvo& sv : svojstva) {
            const double objavljeno = p.*sv.Objavljeno;
            // Half a unit of the third significant figure: the table's rounding.
            const double jedinica =
                std::pow(10.0, std::floor(std::log10(std::fabs(objavljeno))) - 2);
            const double tolerancija = 0.5 * jedinica / objavljeno + sv.Dodatak;
            s.push_back({"P" + std::to_string(++n), Presjek,
                         std::string("Profil ") + p.Naziv + ", svojstvo " + sv.Naziv +
                             " iz nazivnih dimenzija (h, b, tw, tf, r).",
                         std::string("EN 10365:2017, tablica profila ") +
                             std::string(p.Naziv).substr(0, 3) + ": " + sv.Naziv + " = " +
                             VrijednostVerifikacije(objavljeno, ',') + " " + sv.Jedinica +
                             "; tolerancija: pola jedinice zadnje objavljene znamenke + " +
                             (sv.Dodatak > 0.005 ? "1 %" : "0,1 %"),
                         std::string(sv.Naziv) + " " + p.Naziv, sv.Jedinica,
                         Vrijednost(objavljeno), tolerancija,
                         [p, sv] { return ProfilPrograma(p.Serija, p.Indeks).*sv.Program * sv.Faktor; }});
        }

    // --- Classification ----------------------------------------------------------
    // The limits for S355: eps = sqrt(235 / 355) = 0,81362; outstand flange in
    // compression 9, 10, 14 eps; web in bending 72, 83, 124 eps.
    const double eps = std::sqrt(235.0 / 355.0);
    struct TGranica {
        const char* Dio;
        bool Pojasnica;
        int Klasa;
        double Mnozitelj;
    };
    const TGranica granice[] = {
        {"pojasnica (prepust u tlaku)", true, 1, 9},  {"pojasnica (prepust u tlaku)", true, 2, 10},
        {"pojasnica (prepust u tlaku)", true, 3, 14}, {"hrbat (savijanje)", false, 1, 72},
        {"hrbat (savijanje)", false, 2, 83},          {"hrbat (savijanje)", false, 3, 124},
    };
    n = 0;
    for (const TGranica& g : granice) {
        const std::string mnozitelj = std::to_string(static_cast<int>(g.Mnozitelj));
        s.push_back(
            {"K" + std::to_string(++n), Klasifikacija,
             std::string("S355, ") + g.Dio + ": omjer c/t na kojem program prelazi iz klase " +
                 std::to_string(g.Klasa) + " u klasu " + std::to_string(g.Klasa + 1) +
                 " (omjer jednak granici pripada nižoj klasi).",
             "c/t = " + mnozitelj + "·ε, ε = √(235/fy) = √(235/355) = 0,81362; " + mnozitelj +
                 "·ε = " + VrijednostVerifikacije(g.Mnozitelj * eps, ','),
             std::string("granica klase ") + std::to_string(g.Klasa) + "/" +
                 std::to_string(g.Klasa + 1) + (g.Pojasnica ? ", pojasnica" : ", hrbat"),
             "", Vrijednost(g.Mnozitelj * eps), 1e-6, [g] {
                 const double e = Izracunato(NosacVerifikacije({"6"}, "1")).Eps;
                 return g.Pojasnica ? GranicaKlase(OdrediKlasuPojasnice, e, g.Klasa)
                                    : GranicaKlase(OdrediKlasuHrpta, e, g.Klasa);
             }});
    }
    const char* const opisIpe = "IPE 300 (h 300, b 150, tw 7,1, tf 10,7, r 15 mm), S355.";
    s.push_back({"K7", Klasifikacija, opisIpe,
                 "c = (b − tw − 2·r)/2 = (150 − 7,1 − 30)/2 = 56,45 mm; c/t = 56,45/10,7 = 5,2757",
                 "c/t pojasnice IPE 300", "", Vrijednost(56.45 / 10.7), 1e-6,
                 [] { return Izracunato(NosacVerifikacije({"6"}, "1")).CfTf; }});
    s.push_back({"K8", Klasifikacija, opisIpe,
                 "c = h − 2·tf − 2·r = 300 − 21,4 − 30 = 248,6 mm; c/t = 248,6/7,1 = 35,014",
                 "c/t hrpta IPE 300", "", Vrijednost(248.6 / 7.1), 1e-6,
                 [] { return Izracunato(NosacVerifikacije({"6"}, "1")).CwTw; }});

    // --- Resistances ---------------------------------------------------------------
    // IPE 300 in S355, gamma_M0 = 1,0, from the published A = 53,8 cm2 and
    // Wpl,y = 628 cm3 (EN 10365:2017); the program's values from the nominal
    // dimensions lie within the table's rounding: tolerance 0,3 %.
    constexpr double Wpl = 628e3, A = 5380, fy = 355;
    const double Av = A - 2 * 150 * 10.7 + (7.1 + 2 * 15) * 10.7; // 6.2.6(3)(a)
    const double Vpl = Av * fy / std::sqrt(3.0) / 1000;
    s.push_back({"R1", Otpornost, opisIpe + std::string(" Klasa 1, γM0 = 1,0."),
                 "Mc,Rd = Wpl,y·fy/γM0 = 628·10³·355/1,0 = 222,94 kNm (6.13)", "Mc,Rd", "kNm",
                 Vrijednost(Wpl * fy / 1e6), 0.003,
                 [] { return Izracunato(NosacVerifikacije({"6"}, "1")).McRd; }});
    s.push_back({"R2", Otpornost, opisIpe + std::string(" γM0 = 1,0."),
                 "Av = A − 2·b·tf + (tw + 2·r)·tf = 5380 − 3210 + 396,97 = 2566,97 mm² "
                 "(≥ η·hw·tw = 1978 mm²); Vpl,Rd = Av·fy/(√3·γM0) = 526,12 kN (6.18)",
                 "Vpl,Rd", "kN", Vrijednost(Vpl), 0.003,
                 [] { return Izracunato(NosacVerifikacije({"6"}, "1")).VplRd; }});
    // M-V: two spans of 2 m under g = 336 kN/m: over the middle support
    // VEd = 5 g L / 8 = 420 kN > 0,5 Vpl,Rd together with MEd = -g L^2 / 8 = -168 kNm.
    const double rho = std::pow(2 * 420 / Vpl - 1, 2);
    const double Aw = (300 - 2 * 10.7) * 7.1;
    const double MyV = (Wpl - rho * Aw * Aw / (4 * 7.1)) * fy / 1e6;
    const TUlazTekst mv = NosacVerifikacije({"2", "2"}, "336");
    const char* const opisMV = "IPE 300, S355, kontinuirani nosač 2 × 2 m, g = 336 kN/m: nad "
                               "ležajem B VEd = 5·g·L/8 = 420 kN i MEd = −g·L²/8 = −168 kNm.";
    s.push_back({"R3", Otpornost, opisMV,
                 "ρ = (2·VEd/Vpl,Rd − 1)² = (2·420/526,12 − 1)² = 0,35591 (6.29)", "ρ", "",
                 Vrijednost(rho), 0.01, [=] { return Izracunato(mv).Polja[1].RhoMV; }});
    s.push_back({"R4", Otpornost, opisMV,
                 "My,V,Rd = (Wpl,y − ρ·Aw²/(4·tw))·fy/γM0, Aw = hw·tw = 278,6·7,1 = 1978,06 mm²: "
                 "(628 000 − 0,35591·1978,06²/28,4)·355 = 205,53 kNm (6.30)",
                 "My,V,Rd", "kNm", Vrijednost(MyV), 0.005,
                 [=] { return Izracunato(mv).Polja[1].MyVRd; }});
}
