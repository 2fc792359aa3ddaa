#include "PravilaIzvijanja.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Konstante.h"
#include "Opterecenja.h"

double DuljinaIzvijanja(double LcrUlaz, double Lpolja) {
    // Lateral restraints closer than the span shorten the buckling length; a
    // longer input cannot exceed the distance between the supports.
    if (LcrUlaz > 0 && LcrUlaz < Lpolja) return LcrUlaz;
    return Lpolja;
}

double DuljinaIzvijanjaPolja(const TUlaz& ulaz, int i) {
    const double L = ulaz.Polja[static_cast<std::size_t>(i)].L;
    const double Lseg = DuljinaIzvijanja(ulaz.Lcr, L);
    const std::vector<double> sile = PridrzanjaSila(ulaz, i);
    if (sile.empty()) return Lseg;
    // With more whole intervals between restraints than loads to cut them,
    // one stays whole and nothing is longer (the formula takes any Lcr, so the
    // restraints are counted, never listed, when they are many).
    const double intervala = Lseg < L ? std::ceil(L / Lseg * (1 - 1e-12)) : 1.0;
    if (intervala - 1 > static_cast<double>(sile.size())) return Lseg;
    std::vector<double> x = sile;
    x.push_back(0.0);
    x.push_back(L);
    for (int k = 1; k < intervala; ++k)
        x.push_back(k * Lseg);
    std::sort(x.begin(), x.end());
    double najdulji = 0;
    for (std::size_t k = 1; k < x.size(); ++k)
        najdulji = std::max(najdulji, x[k] - x[k - 1]);
    return najdulji;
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
