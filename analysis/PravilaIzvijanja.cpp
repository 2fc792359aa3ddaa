#include "PravilaIzvijanja.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

double VitkostZaChiLT(double chi, double alfaLT) {
    // (6.56) with 1/chi = phi + sqrt(phi^2 - beta lambda^2), squared and
    // multiplied by chi^2 (1 - chi), is the quadratic
    //   beta chi (1 - chi) lambda^2 + alpha chi lambda - (1 - chi + alpha chi lambda_LT,0) = 0,
    // whose one positive root is the slenderness of the curve (lambda_LT,0 at
    // chi = 1); written without cancellation as 2c / (b + sqrt(b^2 + 4ac)).
    const double a = BetaLT * chi * (1 - chi);
    const double b = alfaLT * chi;
    const double c = 1 - chi + alfaLT * chi * LambdaLT0;
    double lambda = 2 * c / (b + std::sqrt(b * b + 4 * a * c));
    // (6.57): chi_LT <= 1/lambda_LT^2 caps the slenderness at 1/sqrt(chi);
    // chi_LT <= 1 only flattens the plateau, already below lambda_LT,0.
    lambda = std::max(LambdaLT0, std::min(lambda, 1 / std::sqrt(chi)));
    // The root is within a few units in the last place of the limit; the
    // last steps are taken on FaktorChiLT itself, so that the slenderness
    // found is the limit of the factor the checks use, to the bit.
    constexpr double nad = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 64 && FaktorChiLT(lambda, alfaLT) < chi; ++k)
        lambda = std::nextafter(lambda, 0.0);
    for (int k = 0; k < 64 && FaktorChiLT(std::nextafter(lambda, nad), alfaLT) >= chi; ++k)
        lambda = std::nextafter(lambda, nad);
    return lambda;
}
