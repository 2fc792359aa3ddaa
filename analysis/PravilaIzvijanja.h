#pragma once
// The rules of EN 1993-1-1 6.3.2 that both ways of finding Mcr share: the
// buckling length between lateral restraints and the reduction factor chi_LT.
#include "Proracun.h"

// Buckling length used for span length Lpolja: the input when 0 < input < span,
// the span otherwise.
double DuljinaIzvijanja(double LcrUlaz, double Lpolja);
// The buckling length of span i for the formula: DuljinaIzvijanja, or with
// point loads whose members restrain the beam, the longest part between the
// restraints (the supports, one every Lcr from the left support, those loads).
double DuljinaIzvijanjaPolja(const TUlaz& ulaz, int i);
// EN 1993-1-1 6.3.2.3 (rolled sections, lambda_LT,0 = 0.4, beta = 0.75, f = 1).
double FaktorChiLT(double lambdaLT, double alfaLT);
