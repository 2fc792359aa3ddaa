#include "Upozorenja.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>

#include "Brojevi.h"
#include "Profili.h"
#include "ProvjeraHrpta.h"
#include "Ulaz.h"

namespace {

// A value as the user typed it, as far as a double can tell: the fewest
// decimals (at most 6) that give it back, with the user's separator.
std::string Vrijednost(const double v) {
    // Far from 1 (a load of 1E+300, a factor of 1E-300): the shortest exponent
    // form, "1E+300".
    if (v != 0 && (std::fabs(v) < 1e-4 || std::fabs(v) >= 1e15)) {
        char buf[32];
        const auto [kraj, ec] =
            std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        (void)ec; // 32 characters always hold a double's shortest form
        std::string t(buf, kraj);
        for (char& z : t)
            z = z == '.' ? DecimalniSeparator() : z == 'e' ? 'E' : z;
        return t;
    }
    for (int d = 0; d < 6; ++d) {
        const std::string t = FormatirajBroj(v, d);
        if (std::fabs(ProcitajBroj(t, 0) - v) <= 1e-12 * std::fabs(v)) return t;
    }
    return FormatirajBroj(v, 6);
}

std::string Provjerite(const std::string& ime, const double v, const std::string& razlog,
                       const char* jedinica = "") {
    return ime + " = " + Vrijednost(v) + jedinica + " – " + razlog + "; provjerite unos.";
}

// A partial factor below 1,0 lowers the actions or raises the resistance below
// their characteristic values: a factor of 1,35 typed as 0,135.
struct TFaktor {
    double TUlaz::*Polje;
    const char* Ime;
    double Preporuka;
};
// The recommended values a blank box takes: EN 1990 Table A1.2(B)
// (gamma_G,sup = 1,35, gamma_Q = 1,5) and EN 1993-1-1 6.1(1) NOTE 2B
// (gamma_M0 = gamma_M1 = 1,0), in the order of the input's factors.
const TFaktor ParcijalniFaktori[] = {{&TUlaz::GamaGsup, "Gama G,sup", ZamjenaFaktora[0]},
                                     {&TUlaz::GamaQ, "Gama Q", ZamjenaFaktora[2]},
                                     {&TUlaz::GamaM0, "Gama M0", ZamjenaFaktora[3]},
                                     {&TUlaz::GamaM1, "Gama M1", ZamjenaFaktora[4]}};
constexpr double NajmanjiParcijalniFaktor = 1.0;
// No partial factor of EN 1990 Table A1.2 or EN 1993-1-1 6.1 for a
// persistent design situation exceeds 1,5; above 2,0 a digit has slipped.
constexpr double NajveciParcijalniFaktor = 2.0;
const TFaktor SviParcijalniFaktori[] = {{&TUlaz::GamaGsup, "Gama G,sup", ZamjenaFaktora[0]},
                                        {&TUlaz::GamaGinf, "Gama G,inf", ZamjenaFaktora[1]},
                                        {&TUlaz::GamaQ, "Gama Q", ZamjenaFaktora[2]},
                                        {&TUlaz::GamaM0, "Gama M0", ZamjenaFaktora[3]},
                                        {&TUlaz::GamaM1, "Gama M1", ZamjenaFaktora[4]}};

// EN 1990 4.1.3 and Table A1.1: psi0 x Qk is a combination value of a
// variable action, a fraction of it (0 <= psi0 <= 1).
const TFaktor FaktoriKombinacije[] = {{&TUlaz::Psi0Q, "Psi0 uporabno", 0},
                                      {&TUlaz::Psi0S, "Psi0 snijeg", 0},
                                      {&TUlaz::Psi0W, "Psi0 vjetar", 0}};

// The equivalent uniform moment factor C1 of the elastic critical moment is
// 1,0 for a uniform moment and does not exceed about 2,7 for the moment
// distributions of a continuous beam (end moments of opposite sign); 3,0
// leaves room for any tabulated case.
constexpr double NajmanjiC1 = 1.0, NajveciC1 = 3.0;

// Spans of hot-rolled IPE/HEA/HEB beams: above 40 m the profile range runs
// out (a span in millimetres typed as metres), below 0,3 m a beam is a
// bracket or a typing slip.
constexpr double NajduljePolje = 40.0, NajkracePolje = 0.3;
// A line load beyond 500 kN/m is far beyond what the largest profile of the
// catalogue carries over a usual span: kN/m typed as N/m or a slip of digits.
constexpr double NajveceOpterecenje = 500.0;
// A point load beyond 5 000 kN is beyond the shear resistance of the
// largest profiles of the catalogue (HEB 1000: Av fy / sqrt(3) is some
// 5 600 kN in S460): kN typed as N or a slip of digits.
constexpr double NajvecaSila = 5000.0;
// EN 1990 A1.4.3 and its national annexes: deflection limits between L/100
// (cantilevers, roofs without finishes) and L/1000 (sensitive equipment).
constexpr double NajmanjaGranicaProgiba = 100, NajvecaGranicaProgiba = 1000;

// The loads of a span row: grid header name and field.
struct TOpterecenje {
    double TPolje::*Polje;
    const char* Ime;
};
const TOpterecenje Opterecenja[] = {
    {&TPolje::g, "g"}, {&TPolje::q, "q"}, {&TPolje::s, "s"}, {&TPolje::w, "w"}};

// A point or partial load as the input's messages and the window name it
// ("Sila 2", "Linijsko opterećenje 1"): by its place among the input's loads
// of its kind, or by its index in a record not read from an input.
template <class T>
std::string NazivOpterecenja(const char* vrsta, const std::vector<T>& opterecenja, std::size_t k) {
    const std::int32_t redak = opterecenja[k].Redak;
    return std::string(vrsta) + " " + std::to_string(redak > 0 ? redak : static_cast<std::int32_t>(k + 1));
}

std::string PrevelikoOpterecenje(const std::string& ime, double v) {
    return Provjerite(ime, v, "opterećenje je veće od " + Vrijednost(NajveceOpterecenje) + " kN/m",
                      " kN/m");
}

bool ProvjeraBTIFormulom(const TUlaz& u) {
    return u.ProvjeriBTI && u.NacinMcr == 0;
}

// The rule table: each rule appends its warnings for the input.
using TPravilo = std::function<void(const TUlaz&, std::vector<std::string>&)>;

const TPravilo Pravila[] = {
    // Partial factors below 1,0.
    [](const TUlaz& u, std::vector<std::string>& w) {
        for (const TFaktor& f : ParcijalniFaktori)
            if (u.*f.Polje < NajmanjiParcijalniFaktor)
                w.push_back(Provjerite(f.Ime, u.*f.Polje,
                                       "uobičajeno je " + FormatirajBroj(f.Preporuka, 2)));
    },
    [](const TUlaz& u, std::vector<std::string>& w) {
        for (const TFaktor& f : SviParcijalniFaktori)
            if (u.*f.Polje > NajveciParcijalniFaktor)
                w.push_back(Provjerite(f.Ime, u.*f.Polje,
                                       "uobičajeno je " + FormatirajBroj(f.Preporuka, 2)));
    },
    // EN 1990 Table A1.2(B): the favourable permanent action is taken with
    // gamma_G,inf <= gamma_G,sup (1,00 against 1,35).
    [](const TUlaz& u, std::vector<std::string>& w) {
        if (u.GamaGinf > u.GamaGsup)
            w.push_back(Provjerite("Gama G,inf", u.GamaGinf,
                                   "veći je od Gama G,sup = " + Vrijednost(u.GamaGsup)));
    },
    [](const TUlaz& u, std::vector<std::string>& w) {
        for (const TFaktor& f : FaktoriKombinacije)
            if (u.*f.Polje < 0 || u.*f.Polje > 1)
                w.push_back(Provjerite(f.Ime, u.*f.Polje, "faktor kombinacije je od 0 do 1"));
    },
    // C1 only where the formula uses it. ProcitajUlaz replaces a C1 not
    // greater than 0 by 1,0 (uniform moment, the conservative value).
    [](const TUlaz& u, std::vector<std::string>& w) {
        if (!ProvjeraBTIFormulom(u)) return;
        if (!(u.C1 > 0))
            w.push_back("C1 = " + Vrijednost(u.C1) +
                        " – nije pozitivan; uzet je C1 = " + FormatirajBroj(1.0, 2) + ".");
        else if (u.C1 < NajmanjiC1 || u.C1 > NajveciC1)
            w.push_back(Provjerite("C1", u.C1,
                                   "uobičajeno je od " + FormatirajBroj(NajmanjiC1, 1) + " do " +
                                       FormatirajBroj(NajveciC1, 1)));
    },
    // A negative spacing of lateral restraints is read as no restraint
    // inside the span (Lcr = span length); restraints closer than the
    // shortest plausible span are a slip too.
    [](const TUlaz& u, std::vector<std::string>& w) {
        if (!u.ProvjeriBTI) return;
        if (u.Lcr < 0)
            w.push_back("Lcr = " + Vrijednost(u.Lcr) +
                        " m – negativan razmak pridržanja; uzeta je duljina polja.");
        else if (u.Lcr > 0 && u.Lcr < NajkracePolje)
            w.push_back(Provjerite(
                "Lcr", u.Lcr, "razmak pridržanja kraći je od " + Vrijednost(NajkracePolje) + " m",
                " m"));
    },
    [](const TUlaz& u, std::vector<std::string>& w) {
        for (std::int32_t i = 1; i <= u.BrojPolja; ++i) {
            const TPolje& p = u.Polja[static_cast<std::size_t>(i)];
            const std::string polje = "Polje " + std::to_string(i) + ", ";
            if (p.L > NajduljePolje)
                w.push_back(Provjerite(polje + "L", p.L,
                                       "polje je dulje od " + Vrijednost(NajduljePolje) +
                                           " m (duljine su u metrima)",
                                       " m"));
            else if (p.L < NajkracePolje)
                w.push_back(Provjerite(polje + "L", p.L,
                                       "polje je kraće od " + Vrijednost(NajkracePolje) + " m",
                                       " m"));
            for (const TOpterecenje& o : Opterecenja)
                if (std::fabs(p.*o.Polje) > NajveceOpterecenje)
                    w.push_back(PrevelikoOpterecenje(polje + o.Ime, p.*o.Polje));
        }
    },
    // The point and partial loads, each kind by its magnitudes.
    [](const TUlaz& u, std::vector<std::string>& w) {
        for (std::size_t k = 0; k < u.Sile.size(); ++k)
            if (std::fabs(u.Sile[k].P) > NajvecaSila)
                w.push_back(Provjerite(NazivOpterecenja("Sila", u.Sile, k) + ", P", u.Sile[k].P,
                                       "sila je veća od " + Vrijednost(NajvecaSila) + " kN",
                                       " kN"));
    },
    [](const TUlaz& u, std::vector<std::string>& w) {
        const auto& d = u.DjelomicnaOpterecenja;
        for (std::size_t k = 0; k < d.size(); ++k) {
            const std::string ime = NazivOpterecenja("Linijsko opterećenje", d, k);
            if (std::fabs(d[k].pa) > NajveceOpterecenje)
                w.push_back(PrevelikoOpterecenje(ime + ", pa", d[k].pa));
            if (std::fabs(d[k].pb) > NajveceOpterecenje)
                w.push_back(PrevelikoOpterecenje(ime + ", pb", d[k].pb));
        }
    },
    [](const TUlaz& u, std::vector<std::string>& w) {
        const std::pair<double, const char*> granice[] = {{u.GranicaUk, "Ukupni: L /"},
                                                          {u.GranicaProm, "Promjenjivi: L /"}};
        for (const auto& [n, ime] : granice)
            if (n < NajmanjaGranicaProgiba || n > NajvecaGranicaProgiba)
                w.push_back(std::string(ime) + " " + Vrijednost(n) + " – uobičajeno je od L/" +
                            Vrijednost(NajmanjaGranicaProgiba) + " do L/" +
                            Vrijednost(NajvecaGranicaProgiba) + "; provjerite unos.");
    },
    // The web check takes a stiff bearing length of 0 as given (the safe
    // side): at a support that is a knife edge, and under a point load near
    // an unstiffened end (type (c) with ss = 0) it can govern the design.
    [](const TUlaz& u, std::vector<std::string>& w) {
        if (!u.ProvjeriHrbat) return;
        for (int s = 0; s <= u.BrojPolja; ++s) {
            const auto us = static_cast<std::size_t>(s);
            if (u.PrekoPojasniceLezaja[us] && u.DuljinaLezaja[us] == 0)
                w.push_back(Provjerite(std::string("Ležaj ") + static_cast<char>('A' + s) +
                                           ", duljina ležaja",
                                       0, "reakcija se unosi bez krutog ležaja", " mm"));
        }
        if (!PostojiProfil(u.Serija, u.ProfilIdx)) return;
        TProfil profil;
        UcitajProfil(u.Serija, u.ProfilIdx, profil);
        const double hw = profil.h - 2 * profil.tf;
        std::array<double, MaxBrojPolja + 1> xLezaja{};
        for (std::int32_t i = 1; i <= u.BrojPolja; ++i)
            xLezaja[static_cast<std::size_t>(i)] =
                xLezaja[static_cast<std::size_t>(i - 1)] + u.Polja[static_cast<std::size_t>(i)].L;
        const double duljina = xLezaja[static_cast<std::size_t>(u.BrojPolja)];
        for (std::size_t k = 0; k < u.Sile.size(); ++k) {
            const TSila& f = u.Sile[k];
            if (!f.PrekoPojasnice || f.ss != 0 || f.Polje < 1 || f.Polje > u.BrojPolja) continue;
            const double x = xLezaja[static_cast<std::size_t>(f.Polje - 1)] + f.a;
            const std::array<double, 2> c = RazmakDoKrajeva(u, duljina, x, 0);
            const double blize = std::min(c[0], c[1]);
            if (blize < hw)
                w.push_back(Provjerite(NazivOpterecenja("Sila", u.Sile, k) + ", ss", 0,
                                       "sila je " + FormatirajBroj(std::max(blize, 0.0), 0) +
                                           " mm od kraja nosača (bliže od hw = " +
                                           FormatirajBroj(hw, 1) +
                                           " mm): bez krutog ležaja otpornost hrpta ondje je "
                                           "mala",
                                       " mm"));
        }
    },
};

} // namespace

std::vector<std::string> UpozorenjaUlaza(const TUlaz& ulaz) {
    std::vector<std::string> upozorenja;
    for (const TPravilo& pravilo : Pravila)
        pravilo(ulaz, upozorenja);
    return upozorenja;
}

std::string TekstPresude(const bool zadovoljava, const std::vector<std::string>& upozorenja) {
    return std::string(zadovoljava ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA") +
           (upozorenja.empty() ? "" : UzUpozorenja);
}
