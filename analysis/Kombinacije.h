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

// The factors of the accompanying actions: Psi[v][a] multiplies action a
// when action v leads (Psi[v][v] unused). psi0 of each action, except that
// on a roof of category H the imposed load combines with neither snow nor
// wind (EN 1991-1-1 3.3.2(1)): with the imposed load leading, snow and wind
// enter with 0; with snow or wind leading, the imposed load does.
struct TPsi {
    std::array<TTrojka, BrojPromjenjivih> Psi{};
    const TTrojka& operator[](int vodece) const {
        return Psi[static_cast<std::size_t>(vodece)];
    }
};
inline TPsi FaktoriPsi(const TUlaz& ulaz) {
    const TTrojka psi0{ulaz.Psi0Q, ulaz.Psi0S, ulaz.Psi0W};
    TPsi r;
    for (int v = 0; v < BrojPromjenjivih; ++v) {
        r.Psi[static_cast<std::size_t>(v)] = psi0;
        if (ulaz.KrovKategorijeH) {
            if (v == 0) r.Psi[0][1] = r.Psi[0][2] = 0.0;
            else r.Psi[static_cast<std::size_t>(v)][0] = 0.0;
        }
    }
    return r;
}

// A span whose effect increases the quantity adds to P, any other to N.
// Adding a zero to the other sum leaves it unchanged (neither sum ever holds
// -0: both start at +0 and gain terms of one sign only), so the choice needs
// no branch: max(0, x) is x when x > 0, min(0, x) is x when x < 0.
inline void DodajDoprinos(double x, double& P, double& N) {
    P += x > 0.0 ? x : 0.0;
    N += x < 0.0 ? x : 0.0;
}

// Splits one column of a per-case table (rows as the load cases of Slucajevi.h) by
// the sign of each span's effect.
TDoprinosi ZbrojiDoprinose(const TMat& tablica, int stupac, int brojPolja);

// EN 1990 (6.10): each variable action in turn leads, the others enter with
// psi0; the leading action is the first whose combination of the sums z
// beats every earlier one and zero (the largest for Najveci, else the
// smallest). Returns it, -1 when none beats zero (no variable action enters),
// and its combination in `vrijednost` (0 then).
template <bool Najveci>
inline int VodeceDjelovanje(const TTrojka& z, const TPsi& psi, double& vrijednost) {
    double r = 0;
    int vodece = -1;
    for (int i = 0; i < BrojPromjenjivih; ++i) {
        double t = z[i];
        for (int j = 0; j < BrojPromjenjivih; ++j)
            if (j != i) t += psi[i][static_cast<std::size_t>(j)] * z[j];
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
inline double KombinacijaMax(const TTrojka& P, const TPsi& psi) {
    double r;
    VodeceDjelovanje<true>(P, psi, r);
    return r;
}
inline double KombinacijaMin(const TTrojka& N, const TPsi& psi) {
    double r;
    VodeceDjelovanje<false>(N, psi, r);
    return r;
}
