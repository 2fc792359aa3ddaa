#pragma once
// The EN 1990 combination rules, written once for the envelopes (Proracun.cpp)
// and the buckling analysis (IzvijanjeGrede.cpp): the span cases split by the
// sign of their effect, and the leading variable action of (6.10) (6.14b).
#include <array>

#include "Proracun.h"

using TTrojka = std::array<double, BrojPromjenjivih>;
struct TDoprinosi {
    TTrojka P{}; // per action: sum of the spans that increase the quantity (>= 0)
    TTrojka N{}; // per action: sum of the spans that decrease it (<= 0)
};

// psi0 of the three variable actions.
inline TTrojka FaktoriPsi(const TUlaz& ulaz) {
    return TTrojka{ulaz.Psi0Q, ulaz.Psi0S, ulaz.Psi0W};
}

// A span whose effect increases the quantity adds to P, any other to N.
// Adding a zero to the other sum leaves it unchanged (neither sum ever holds
// -0: both start at +0 and gain terms of one sign only), so the choice needs
// no branch: max(0, x) is x when x > 0, min(0, x) is x when x < 0.
inline void DodajDoprinos(double x, double& P, double& N) {
    P += x > 0.0 ? x : 0.0;
    N += x < 0.0 ? x : 0.0;
}

// Splits one column of a per-case table (rows as the load cases of Mkr.h) by
// the sign of each span's effect.
TDoprinosi ZbrojiDoprinose(const TMat& tablica, int stupac, int brojPolja);

// EN 1990 (6.10): each variable action in turn leads, the others enter with
// psi0; the leading action is the first whose combination of the sums z
// beats every earlier one and zero (the largest for Najveci, else the
// smallest). Returns it, -1 when none beats zero (no variable action enters),
// and its combination in `vrijednost` (0 then).
template <bool Najveci>
inline int VodeceDjelovanje(const TTrojka& z, const TTrojka& psi, double& vrijednost) {
    double r = 0;
    int vodece = -1;
    for (int i = 0; i < BrojPromjenjivih; ++i) {
        double t = z[i];
        for (int j = 0; j < BrojPromjenjivih; ++j)
            if (j != i) t += psi[j] * z[j];
        if (Najveci ? t > r : t < r) {
            r = t;
            vodece = i;
        }
    }
    vrijednost = r;
    return vodece;
}

// Largest (smallest) combination over the three choices of the leading
// action, the others reduced by psi0; never below (above) zero.
inline double KombinacijaMax(const TTrojka& P, const TTrojka& psi) {
    double r;
    VodeceDjelovanje<true>(P, psi, r);
    return r;
}
inline double KombinacijaMin(const TTrojka& N, const TTrojka& psi) {
    double r;
    VodeceDjelovanje<false>(N, psi, r);
    return r;
}
