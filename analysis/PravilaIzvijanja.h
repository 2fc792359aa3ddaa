#pragma once
// The rules of EN 1993-1-1 6.3.2 that both ways of finding Mcr share: the
// buckling length between lateral restraints and the reduction factor chi_LT.
#include "Pridrzanja.h"
#include "Proracun.h"

// The buckling length of span i for the formula: the longest segment between
// its lateral restraints (Pridrzanja.h).
double DuljinaIzvijanjaPolja(const TUlaz& ulaz, int i);
// EN 1993-1-1 6.3.2.3 (rolled sections, lambda_LT,0 = 0.4, beta = 0.75, f = 1).
double FaktorChiLT(double lambdaLT, double alfaLT);
// FaktorChiLT read backwards: the largest slenderness lambda_LT whose chi_LT is
// still at least chi (0 < chi <= 1), the double next above it giving less.
double VitkostZaChiLT(double chi, double alfaLT);
