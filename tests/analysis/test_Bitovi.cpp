// The band Cholesky leaves out the terms of the stored band that lie beyond
// the band actually occupied. These cases hold the factor to the dense
// algorithm bit for bit (the sign of a zero included) where leaving out a
// term would show: a band that is full, and zero entries inside the band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Dokazi.h"
#include "Mkr.h"

namespace {

using TGusta = std::vector<std::vector<double>>;

std::uint64_t Bitovi(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// Cholesky of the lower triangle, every term of the stored band in order.
void GustaFaktorizacija(TGusta& D) {
    const int N = static_cast<int>(D.size());
    const int b = SirinaPojasa;
    for (int j = 0; j < N; ++j) {
        double s = D[j][j];
        for (int i = std::max(0, j - b); i < j; ++i)
            s -= D[j][i] * D[j][i];
        D[j][j] = std::sqrt(s);
        for (int i = j + 1; i <= std::min(N - 1, j + b); ++i) {
            double x = D[i][j];
            for (int m = std::max(0, i - b); m < j; ++m)
                x -= D[i][m] * D[j][m];
            D[i][j] = x / D[j][j];
        }
    }
}

// A diagonally dominant matrix whose entries at distance d from the diagonal
// are vrijednost(i, d) for 1 <= d <= sirina and +0 further out.
template <typename F> TGusta Matrica(int N, int sirina, F vrijednost) {
    TGusta D(N, std::vector<double>(N, 0.0));
    for (int i = 0; i < N; ++i) {
        D[i][i] = 40.0 + 0.37 * i;
        for (int d = 1; d <= std::min(i, sirina); ++d)
            D[i][i - d] = vrijednost(i, d);
    }
    return D;
}

void OcekujIstiFaktor(const TGusta& D) {
    const int N = static_cast<int>(D.size());
    TPojasnaMatrica K;
    K.Postavi(N);
    for (int i = 0; i < N; ++i)
        for (int j = std::max(0, i - SirinaPojasa); j <= i; ++j)
            K(i, j) = D[i][j];
    TGusta R = D;
    GustaFaktorizacija(R);
    Faktoriziraj(K);
    for (int i = 0; i < N; ++i)
        for (int j = std::max(0, i - SirinaPojasa); j <= i; ++j)
            ASSERT_EQ(Bitovi(K(i, j)), Bitovi(R[i][j])) << i << "," << j;
}

TEST(PojasBitZaBit, PuniPojasNistaNeIzostavlja) {
    // Entries up to the stored width: no term may be left out.
    OcekujIstiFaktor(
        Matrica(30, SirinaPojasa, [](int i, int d) { return -1.0 - 0.013 * i + 0.21 * d; }));
}

TEST(PojasBitZaBit, UzakPojasSNegativnomNulom) {
    // A beam-like band of width 3 with -0 entries at its edge, where no term
    // inside the band follows: the terms beyond it subtract -0 products,
    // which turns -0 into +0 in the dense algorithm.
    const TGusta D = Matrica(30, 3, [](int i, int d) {
        if (d == 3 && i % 3 == 0) return -0.0;
        return (i + d) % 2 == 0 ? -1.5 - 0.01 * i : 0.75 + 0.02 * d;
    });
    OcekujIstiFaktor(D);
}

} // namespace
