#include "PravilaIzvijanja.h"

#include <cmath>

#include "Konstante.h"

double DuljinaIzvijanjaPolja(const TUlaz& ulaz, int i) {
    return NajduljiSegment(PridrzanjaPolja(ulaz, i));
}

double FaktorChiLT(double lambdaLT, double alfaLT) {
    if (lambdaLT <= LambdaLT0) return 1.0;
    const double phi = 0.5 * (1 + alfaLT * (lambdaLT - LambdaLT0) + BetaLT * lambdaLT * lambdaLT);
    double chi = 1 / (phi + std::sqrt(phi * phi - BetaLT * lambdaLT * lambdaLT));
    // EN 1993-1-1 (6.57): chi_LT <= 1 and chi_LT <= 1/lambda_LT^2.
    if (chi > 1.0) chi = 1.0;
    const double granica = 1 / (lambdaLT * lambdaLT);
    if (granica < chi) chi = granica;
    return chi;
}
