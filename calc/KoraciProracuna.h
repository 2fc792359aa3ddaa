#pragma once
// The steps of one design, the same for the single run and for every design
// of a batch: its input read from JSON, its calculation, and the failure of a
// step said behind that step's prefix.
#include <exception>
#include <string>

#include "Json.h"
#include "Proracun.h"
#include "RezultatiJson.h"
#include "Ulaz.h"

// A failed step: the message behind its prefix; an internal fault (our own
// ENutarnjaGreska or a std::logic_error such as out_of_range: a broken
// contract inside the program, never caused by the input) says so instead.
struct TGreskaKoraka {
    std::string Poruka;
    bool Nutarnja = false;
};
TGreskaKoraka GreskaKoraka(const char* prefiks, const std::exception& e);

// The design's input from its JSON object (a design file's or a compact
// input), by the window's reading rules. `zadanaPozicija`, when given, names a
// design that names none (a batch names it by its line or file) instead of
// the window example's position.
void UlazIzJsona(const TJson& json, TUlaz& ulaz, const std::string* zadanaPozicija = nullptr);

// The calculation: the automatic selection first when `odabir` (its message
// returned; empty without it), then the results written as JSON in `oblik`
// into `json` -- which is also the check that no result holds inf or NaN,
// which nothing downstream could present honestly.
std::string Izracunaj(TUlaz& ulaz, bool odabir, TRezultati& rez, std::string& json,
                      EOblikJsona oblik);
