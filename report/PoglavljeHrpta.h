#pragma once
// The report's section on the web under transverse forces (EN 1993-1-5 6 and
// 7.2): the clauses and every intermediate value of each check, so that a
// checker can recompute F_Rd.
#include "Operacije.h"
#include "Proracun.h"

// Writes the section when ulaz.ProvjeriHrbat is on; nothing otherwise.
void PoglavljeHrpta(const TUlaz& ulaz, const TRezultati& rez, TWord& w);
