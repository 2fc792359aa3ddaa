#include "Kombinacije.h"

TDoprinosi ZbrojiDoprinose(const TMat& tablica, int stupac, int brojPolja) {
    TDoprinosi d;
    for (int a = 0; a < BrojPromjenjivih; ++a)
        for (int j = 1; j <= brojPolja; ++j)
            DodajDoprinos(tablica[static_cast<std::size_t>(1 + a * brojPolja + j - 1)]
                                 [static_cast<std::size_t>(stupac)],
                          d.P[a], d.N[a]);
    return d;
}
