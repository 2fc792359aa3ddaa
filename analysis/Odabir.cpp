// Automatic selection of the lightest adequate profile of a series: the
// catalogue lists each series by ascending size and weight, so the first
// profile that passes is the lightest one.
#include "Odabir.h"

#include "Brojevi.h"
#include "Greska.h"

int OdaberiProfil(TUlaz& ulaz, TRezultati& rez) {
    const int broj = BrojProfila(ulaz.Serija);
    for (int k = 0; k < broj; ++k) {
        ulaz.ProfilIdx = k;
        Proracunaj(ulaz, rez);
        if (rez.Zadovoljava) return k;
    }
    return -1;
}

std::string PorukaOdabira(const TUlaz& ulaz, const TRezultati& rez, int nadjeni) {
    constexpr int DecimalePostotka = 1;
    constexpr double Postotak = 100.0;
    if (nadjeni >= 0)
        return "Odabran je profil " + rez.Profil.Naziv + " (iskoristivost " +
               FormatirajBroj(rez.MaxIskoristivost * Postotak, DecimalePostotka) + " %).";
    ProvjeriUgovor(PostojiSerija(ulaz.Serija), "PorukaOdabira: serija izvan kataloga");
    return "Nijedan profil serije " + std::string(NaziviSerija[ulaz.Serija]) +
           " ne zadovoljava. Prikazan je najveći.";
}
