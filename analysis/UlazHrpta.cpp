// The inputs of the web check (EN 1993-1-5 6): bearing lengths, the flange
// switches of the supports and the distances of the end supports to the ends.
#include <cmath>
#include <cstddef>
#include <string>

#include "Brojevi.h"
#include "Ulaz.h"

namespace {

bool Prazno(const std::string& t) {
    return t.find_first_not_of(" \t\r\n") == std::string::npos;
}

double Broj(const std::string& t, double zamjena, const std::string& natpis, const char* kljuc,
            int polje) {
    if (Prazno(t)) return zamjena;
    try {
        return ProcitajBroj(t, zamjena);
    } catch (const EGreska& e) {
        throw EGreskaUlaza(natpis + ": " + e.what(), kljuc, polje);
    }
}

std::string Lezaj(int s) {
    return std::string("ležaj ") + static_cast<char>('A' + s);
}

// A per-support list, when given, holds one value for each support of the
// design: a shorter one would leave supports to a guess, a longer one is a
// value meant for a support the design does not have.
void ProvjeriBrojLezajeva(std::size_t zadano, int brojPolja, const char* kljuc) {
    const auto lezajeva = static_cast<std::size_t>(brojPolja) + 1;
    if (zadano == 0 || zadano == lezajeva) return;
    throw EGreskaUlaza(std::string("\"") + kljuc + "\": broj vrijednosti je " +
                           std::to_string(zadano) + ", a mora biti " + std::to_string(lezajeva) +
                           " (po jedna za svaki ležaj, A do " + static_cast<char>('A' + brojPolja) + ").",
                       kljuc);
}

} // namespace

void ProcitajUlazHrpta(const TUlazTekst& tekst, TUlaz& ulaz) {
    ulaz.ProvjeriHrbat = tekst.ProvjeriHrbat;
    ulaz.DuljinaLezaja = TUlaz::PocetneDuljineLezaja();
    ulaz.PrekoPojasniceLezaja = TUlaz::PocetnaPrekoPojasnice();
    ulaz.RazmakDoKraja = {0.0, 0.0};
    ProvjeriBrojLezajeva(tekst.DuljinaLezaja.size(), ulaz.BrojPolja, "DuljinaLezaja");
    ProvjeriBrojLezajeva(tekst.PrekoPojasniceLezaja.size(), ulaz.BrojPolja, "PrekoPojasnice");
    for (int s = 0; s <= ulaz.BrojPolja; ++s) {
        const auto us = static_cast<std::size_t>(s);
        if (us < tekst.DuljinaLezaja.size()) {
            const double d = Broj(tekst.DuljinaLezaja[us], PocetnaDuljinaLezaja,
                                  Lezaj(s) + ", duljina ležaja", "DuljinaLezaja", s + 1);
            // 0: a support without a stiff bearing (a knife edge), the safe
            // side of any bearing.
            if (!(d >= 0))
                throw EGreskaUlaza(Lezaj(s) + ": duljina ležaja ne može biti negativna.",
                                   "DuljinaLezaja", s + 1);
            ulaz.DuljinaLezaja[us] = d;
        }
        if (us < tekst.PrekoPojasniceLezaja.size())
            ulaz.PrekoPojasniceLezaja[us] = tekst.PrekoPojasniceLezaja[us];
    }
    for (std::size_t k = 0; k < 2; ++k) {
        const char* kraj = k == 0 ? "lijevog" : "desnog";
        const double c = Broj(tekst.RazmakDoKraja[k], 0.0,
                              std::string("razmak ") + kraj + " ležaja do kraja nosača",
                              "RazmakDoKraja", static_cast<int>(k) + 1);
        if (!(c >= 0))
            throw EGreskaUlaza(std::string("razmak ") + kraj +
                                   " ležaja do kraja nosača ne može biti negativan.",
                               "RazmakDoKraja", static_cast<int>(k) + 1);
        ulaz.RazmakDoKraja[k] = c;
    }
}

bool UlazHrptaProvjeren(const TUlaz& u) {
    for (const double d : u.DuljinaLezaja)
        if (!(d >= 0 && std::isfinite(d))) return false;
    for (const double c : u.RazmakDoKraja)
        if (!(c >= 0 && std::isfinite(c))) return false;
    return true;
}
