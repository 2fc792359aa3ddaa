#pragma once
// The design input the tests and benchmarks start from, so that the factors
// are written once. Each caller then sets what its case varies.
#include <cstddef>

#include "Proracun.h"
#include "Ulaz.h"

// `brojPolja` equal spans, IPE 300 in S355, pinned ends, self-weight and the
// lateral-torsional buckling check on, with the usual factors:
// gamma_G,sup 1,35 / gamma_G,inf 1,0 / gamma_Q 1,5 (EN 1990 Table A1.2(B)),
// psi0 0,7 imposed / 0,5 snow / 0,6 wind (EN 1990 Table A1.1),
// gamma_M0 = gamma_M1 = 1,0 (EN 1993-1-1 6.1), deflection limits L/250 and
// L/300, Lcr = span length, C1 = 1,0 (uniform moment, EN 1993-1-1 6.3.2.2).
inline TUlaz UlazZaTest(int brojPolja, const TPolje& polje) {
    TUlaz u;
    u.BrojPolja = brojPolja;
    for (int i = 1; i <= brojPolja; ++i)
        u.Polja[i] = polje;
    u.Serija = 0;     // IPE
    u.ProfilIdx = 10; // IPE 300
    u.Celik = 2;      // S355
    u.VlastitaTezina = true;
    u.LijeviUpet = false;
    u.DesniUpet = false;
    u.ProvjeriBTI = true;
    u.GamaGsup = 1.35;
    u.GamaGinf = 1.0;
    u.GamaQ = 1.5;
    u.GamaM0 = 1.0;
    u.GamaM1 = 1.0;
    u.Psi0Q = 0.7;
    u.Psi0S = 0.5;
    u.Psi0W = 0.6;
    u.GranicaUk = 250;
    u.GranicaProm = 300;
    u.Lcr = 0;
    u.C1 = 1.0;
    return u;
}

// The window's start example with its first span repeated `brojPolja` times,
// read from the typed text and analysed as the window does it.
inline void PrimjerProracunat(TUlaz& ulaz, TRezultati& rez, int brojPolja = 2) {
    TUlazTekst t = PrimjerUlaza();
    t.Polja.resize(static_cast<std::size_t>(brojPolja), t.Polja.front());
    ProcitajUlaz(t, ulaz);
    Proracunaj(ulaz, rez);
}
