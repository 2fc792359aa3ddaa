/*
 * Holds the steps shared by the single run and the batch: mapping a step's exception to a message
 * and internal flag, building a design's input from JSON, and running the calculation with its
 * JSON check.
 */
#include "KoraciProracuna.h"

#include <stdexcept>

#include "Greska.h"
#include "Odabir.h"
#include "Poruke.h"
#include "Projekt.h"

// ENutarnjaGreska is tested first so that it keeps its own message without a prefix. Other logic
// errors get the internal prefix, and everything else gets the step's prefix.
TGreskaKoraka GreskaKoraka(const char* prefiks, const std::exception& e) {
    if (dynamic_cast<const ENutarnjaGreska*>(&e)) return {e.what(), true};
    if (dynamic_cast<const std::logic_error*>(&e))
        return {std::string(PrefiksNutarnjeGreske) + e.what(), true};
    return {std::string(prefiks) + e.what(), false};
}

void UlazIzJsona(const TJson& json, TUlaz& ulaz, const std::string* zadanaPozicija) {
    // The input starts from the example project, so any field the JSON leaves out keeps the
    // example's value. The given position is set before the JSON is applied, so a position named
    // in the JSON wins.
    TProjekt projekt = PrimjerProjekta();
    if (zadanaPozicija) projekt.Ulaz.Pozicija = *zadanaPozicija;
    JsonUProjekt(json, projekt);
    ProcitajUlaz(UlazProjekta(projekt), ulaz);
}

std::string Izracunaj(TUlaz& ulaz, bool odabir, TRezultati& rez, std::string& json,
                      EOblikJsona oblik) {
    std::string poruka;
    if (odabir) {
        const int nadjeni = OdaberiProfil(ulaz, rez);
        poruka = PorukaOdabira(ulaz, rez, nadjeni);
    } else {
        Proracunaj(ulaz, rez);
    }
    // The buffer is cleared so that a reused string holds only this design's results.
    json.clear();
    PisiRezultateJson(json, ulaz, rez, oblik);
    return poruka;
}
