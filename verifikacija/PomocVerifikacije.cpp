/*
 * Builds a verification beam as typed input, runs it through ProcitajUlaz and Proracunaj, and
 * reads single results from TRezultati. Lookups scan in order, return the first match and throw
 * EGreska when none matches.
 */
#include "PomocVerifikacije.h"

#include <cmath>

#include "Greska.h"

namespace {
// Abscissas of stations are sums of element lengths: a station "at" x lies
// within rounding of it.
constexpr double TolerancijaPolozaja = 1e-9; // m
} // namespace

TUlazTekst NosacVerifikacije(const std::vector<std::string>& rasponi, const std::string& g) {
    TUlazTekst t;
    t.Projekt = "Verifikacija";
    t.Pozicija = "Slučaj verifikacije";
    for (const std::string& L : rasponi)
        t.Polja.push_back({L, g, "0", "0", "0"});
    t.Serija = 0;
    t.ProfilIdx = 10; // IPE 300
    t.Celik = 2;      // S355
    t.VlastitaTezina = false;
    t.LijeviUpet = false;
    t.DesniUpet = false;
    t.ProvjeriBTI = false;
    t.Faktori = {"1,0", "1,0", "1,5", "1,0", "1,0", "0,7", "0,5", "0,6", "250", "300", "0", "1,0"};
    return t;
}

TRezultati Izracunato(const TUlazTekst& tekst) {
    TUlaz ulaz;
    ProcitajUlaz(tekst, ulaz);
    TRezultati rez;
    Proracunaj(ulaz, rez);
    return rez;
}

double MomentUTocki(const TRezultati& rez, double x, bool najveci) {
    // When two stations lie within the tolerance of x, the earlier one in rez.X wins.
    for (std::size_t t = 0; t < rez.X.size(); ++t)
        if (std::fabs(rez.X[t] - x) <= TolerancijaPolozaja)
            return najveci ? rez.MEdMax[t] : rez.MEdMin[t];
    throw EGreska("nema točke proračuna na x = " + std::to_string(x) + " m.");
}

const TProvjeraHrpta& ProvjeraHrptaLezaja(const TRezultati& rez, int lezaj) {
    for (const TProvjeraHrpta& p : rez.Hrbat)
        if (p.Lezaj == lezaj) return p;
    // The message counts supports from 1, so lezaj 0 is reported as support 1.
    throw EGreska("nema provjere hrpta na ležaju " + std::to_string(lezaj + 1) + ".");
}

const TProvjeraHrpta& ProvjeraHrptaSile(const TRezultati& rez, int sila) {
    // One check may list several forces in Sile; the first check naming sila is returned.
    for (const TProvjeraHrpta& p : rez.Hrbat)
        for (std::int32_t s : p.Sile)
            if (s == sila) return p;
    throw EGreska("nema provjere hrpta pod silom " + std::to_string(sila + 1) + ".");
}
