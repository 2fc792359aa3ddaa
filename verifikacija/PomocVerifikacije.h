#pragma once
// What the verification cases share: a design typed as a user types it and
// run through the program's whole path (ProcitajUlaz, Proracunaj), and the
// reading of one result at a given place.
#include <functional>
#include <string>
#include <vector>

#include "Proracun.h"
#include "Ulaz.h"

// A beam of the given spans (m) under the permanent line load g (kN/m) on
// every span, as typed into the window: IPE 300 in S355 unless changed, pinned
// ends, no self-weight, no buckling or web check, gamma_G,sup = gamma_G,inf =
// 1,0 (so that a design value equals the characteristic one), gamma_Q 1,5,
// psi0 0,7 / 0,5 / 0,6, gamma_M0 = gamma_M1 = 1,0, limits L/250 and L/300.
TUlazTekst NosacVerifikacije(const std::vector<std::string>& rasponi, const std::string& g);

// Reads the typed input by the window's rules and runs the analysis.
TRezultati Izracunato(const TUlazTekst& tekst);

// The design moment (kNm) at x m from the beam's left end: the ULS envelope's
// largest (najveci) or smallest value at the station there. Throws EGreska
// when no station stands at x.
double MomentUTocki(const TRezultati& rez, double x, bool najveci);

// The web check at support `lezaj` (0-based), or under point load `sila`
// (0-based index of the input's loads); throws EGreska when there is none.
const TProvjeraHrpta& ProvjeraHrptaLezaja(const TRezultati& rez, int lezaj);
const TProvjeraHrpta& ProvjeraHrptaSile(const TRezultati& rez, int sila);

// A reference value written in the case.
inline std::function<double()> Vrijednost(double v) {
    return [v] { return v; };
}
