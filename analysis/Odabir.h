#pragma once
// Automatic selection: the lightest profile of the series that passes every
// check.
#include "Proracun.h"

// Analyses the profiles of ulaz.Serija from the smallest up and stops at the
// first whose verdict is true. Returns its index, or -1 when none passes (then
// rez holds the analysis of the largest). ulaz.ProfilIdx is left at the last
// profile analysed. An analysis error propagates at once.
int OdaberiProfil(TUlaz& ulaz, TRezultati& rez);

// The closing message of a selection: "Odabran je profil ..." or
// "Nijedan profil serije ... ne zadovoljava. Prikazan je najveći.".
std::string PorukaOdabira(const TUlaz& ulaz, const TRezultati& rez, int nadjeni);
