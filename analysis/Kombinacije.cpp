/*
 * For each variable action, adds up the positive and the negative entries that its span cases
 * leave in one column of a per-case table.
 */
#include "Kombinacije.h"

#include "Slucajevi.h"

TDoprinosi ZbrojiDoprinose(const TMat& tablica, int stupac, int brojPolja) {
    const TSlucajevi slucajevi(brojPolja);
    TDoprinosi d;
    // Spans are numbered from 1, so j runs 1..brojPolja to select each span's case row.
    for (int a = 0; a < BrojPromjenjivih; ++a)
        for (int j = 1; j <= brojPolja; ++j)
            DodajDoprinos(tablica[static_cast<std::size_t>(slucajevi.Promjenjivi(a, j))]
                                 [static_cast<std::size_t>(stupac)],
                          d.P[a], d.N[a]);
    return d;
}
