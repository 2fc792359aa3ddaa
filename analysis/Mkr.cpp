// Beam finite-element model: mesh, constraints, banded stiffness matrix, its
// Cholesky factor and the solution of every load case with that one factor.
// Euler-Bernoulli cubic elements reproduce the exact nodal displacements of a
// beam under uniform load, so the nodal values are exact up to rounding.
#include <algorithm>
#include <cmath>
#include <string>

#include "Greska.h"
#include "Mkr.h"

namespace {

constexpr const char* PorukaPivot =
    "Matrica krutosti nije pozitivno definitna - provjerite statičku shemu.";

// Deflection from m to mm.
constexpr double MmPoM = 1000.0;

} // namespace

void NapraviMrezu(const TUlaz& ulaz, TMreza& mreza) {
    const std::int32_t n = ulaz.BrojPolja;
    if (n < 1 || n > MaxBrojPolja)
        throw EGreska("Broj polja mora biti od 1 do " + std::to_string(MaxBrojPolja) +
                      " (zadano " + std::to_string(n) + ").");

    mreza.BrojPolja = n;
    mreza.BrojElemenata = ElemenataPoPolju * n;
    mreza.BrojCvorova = mreza.BrojElemenata + 1;
    const std::int32_t ne = mreza.BrojElemenata;

    mreza.PoljeEl.assign(ne, 0);
    mreza.DuljinaEl.assign(ne, 0.0);
    mreza.XCvor.assign(mreza.BrojCvorova, 0.0);
    for (std::int32_t k = 0; k < ne; ++k) {
        mreza.PoljeEl[k] = k / ElemenataPoPolju + 1;
        mreza.DuljinaEl[k] = ulaz.Polja[mreza.PoljeEl[k]].L / ElemenataPoPolju;
        mreza.XCvor[k + 1] = mreza.XCvor[k] + mreza.DuljinaEl[k];
    }

    // Every support is a hinge that prevents the deflection of its node; a
    // fixed end also prevents the rotation.
    constexpr std::int32_t Ucvrsceno = -1;
    const std::int32_t brojDof = 2 * mreza.BrojCvorova;
    mreza.MapaDof.assign(brojDof, 0);
    for (std::int32_t s = 0; s <= n; ++s) mreza.MapaDof[2 * (ElemenataPoPolju * s)] = Ucvrsceno;
    if (ulaz.LijeviUpet) mreza.MapaDof[1] = Ucvrsceno;
    if (ulaz.DesniUpet) mreza.MapaDof[2 * ne + 1] = Ucvrsceno;

    std::int32_t brojJednadzbi = 0;
    for (std::int32_t d = 0; d < brojDof; ++d)
        if (mreza.MapaDof[d] != Ucvrsceno) mreza.MapaDof[d] = brojJednadzbi++;
    mreza.BrojJednadzbi = brojJednadzbi;
}

TMatrica4 KrutostElementa(double L, double EIy) {
    const double c = EIy / (L * L * L);
    const double k12 = 12 * c;
    const double k6 = 6 * L * c;
    const double k4 = 4 * L * L * c;
    const double k2 = 2 * L * L * c;
    return TMatrica4{{{k12, k6, -k12, k6},
                      {k6, k4, -k6, k2},
                      {-k12, -k6, k12, -k6},
                      {k6, k2, -k6, k4}}};
}

void SastaviKrutost(const TMreza& mreza, double EIy, TPojasnaMatrica& K) {
    K.Postavi(mreza.BrojJednadzbi);
    for (std::int32_t k = 0; k < mreza.BrojElemenata; ++k) {
        const TMatrica4 ke = KrutostElementa(mreza.DuljinaEl[k], EIy);
        for (int i = 0; i < 4; ++i) {
            const std::int32_t ei = mreza.MapaDof[2 * k + i];
            if (ei < 0) continue;
            for (int j = 0; j < 4; ++j) {
                const std::int32_t ej = mreza.MapaDof[2 * k + j];
                // The upper half mirrors the lower one and is never stored.
                if (ej < 0 || ej > ei) continue;
                K(ei, ej) += ke[i][j];
            }
        }
    }
}

void Faktoriziraj(TPojasnaMatrica& K) {
    const std::int32_t N = K.N;
    constexpr std::int32_t b = SirinaPojasa;
    for (std::int32_t j = 0; j < N; ++j) {
        double s = K(j, j);
        for (std::int32_t i = std::max(0, j - b); i < j; ++i) s -= K(j, i) * K(j, i);
        // Strict test, NaN included: a non-positive pivot means the beam is a
        // mechanism or the data are invalid (e.g. a negative span length).
        if (!(s > 0)) {
            ProvjeriAritmetiku();
            throw EGreska(PorukaPivot);
        }
        K(j, j) = std::sqrt(s);
        const std::int32_t kraj = std::min(N - 1, j + b);
        for (std::int32_t i = j + 1; i <= kraj; ++i) {
            double t = K(i, j);
            for (std::int32_t m = std::max(0, i - b); m < j; ++m) t -= K(i, m) * K(j, m);
            K(i, j) = t / K(j, j);
        }
    }
}

double OpterecenjePolja(const TUlaz& ulaz, int a, int j) {
    const TPolje& polje = ulaz.Polja[j];
    switch (a) {
    case 0: return polje.q;
    case 1: return polje.s;
    default: return polje.w;
    }
}

void IzracunajTablice(const TUlaz& ulaz, double EIy, double g0, TMreza& mreza, TTablice& tablice) {
    ObrisiAritmetickeGreske();
    NapraviMrezu(ulaz, mreza);
    TPojasnaMatrica K;
    SastaviKrutost(mreza, EIy, K);
    ProvjeriAritmetiku();
    Faktoriziraj(K);
    ProvjeriAritmetiku();

    const std::int32_t n = mreza.BrojPolja;
    const std::int32_t ne = mreza.BrojElemenata;
    const std::int32_t nc = mreza.BrojCvorova;
    const std::int32_t brojDof = 2 * nc;
    const std::int32_t N = mreza.BrojJednadzbi;
    const std::int32_t C = BrojPromjenjivih * n + 1; // load cases

    // Element loads of every case, p[c][k] in kN/m.
    TMat p(C, TVek(ne, 0.0));
    for (std::int32_t k = 0; k < ne; ++k) {
        const std::int32_t j = mreza.PoljeEl[k];
        p[0][k] = ulaz.Polja[j].g + (ulaz.VlastitaTezina ? g0 : 0.0);
        for (int a = 0; a < BrojPromjenjivih; ++a)
            p[1 + a * n + (j - 1)][k] = OpterecenjePolja(ulaz, a, j);
    }

    // Right-hand sides of all cases side by side, Y[eq*C + c]: the cases are
    // solved together, each with exactly the operations of a single solve, so
    // that the division chains of different cases overlap.
    std::vector<double> Y(static_cast<std::size_t>(N) * C, 0.0);
    TVek F(brojDof);
    for (std::int32_t c = 0; c < C; ++c) {
        std::fill(F.begin(), F.end(), 0.0);
        for (std::int32_t k = 0; k < ne; ++k) {
            const double L = mreza.DuljinaEl[k];
            const double pk = p[c][k];
            F[2 * k] += pk * L / 2;
            F[2 * k + 1] += pk * L * L / 12;
            F[2 * k + 2] += pk * L / 2;
            F[2 * k + 3] -= pk * L * L / 12;
        }
        // Loads on fixed degrees go straight into the supports.
        for (std::int32_t d = 0; d < brojDof; ++d)
            if (mreza.MapaDof[d] >= 0) Y[static_cast<std::size_t>(mreza.MapaDof[d]) * C + c] = F[d];
    }

    constexpr std::int32_t b = SirinaPojasa;
    // Forward substitution H*z = F.
    for (std::int32_t i = 0; i < N; ++i) {
        double* yi = &Y[static_cast<std::size_t>(i) * C];
        for (std::int32_t j = std::max(0, i - b); j < i; ++j) {
            const double kij = K(i, j);
            const double* yj = &Y[static_cast<std::size_t>(j) * C];
            for (std::int32_t c = 0; c < C; ++c) yi[c] -= kij * yj[c];
        }
        const double kii = K(i, i);
        for (std::int32_t c = 0; c < C; ++c) yi[c] /= kii;
    }
    // Back substitution H^T*d = z.
    for (std::int32_t i = N - 1; i >= 0; --i) {
        double* yi = &Y[static_cast<std::size_t>(i) * C];
        const std::int32_t kraj = std::min(N - 1, i + b);
        for (std::int32_t m = i + 1; m <= kraj; ++m) {
            const double kmi = K(m, i);
            const double* ym = &Y[static_cast<std::size_t>(m) * C];
            for (std::int32_t c = 0; c < C; ++c) yi[c] -= kmi * ym[c];
        }
        const double kii = K(i, i);
        for (std::int32_t c = 0; c < C; ++c) yi[c] /= kii;
    }
    ProvjeriAritmetiku();

    const std::int32_t brojTocaka = 2 * ne;
    tablice.M.assign(C, TVek(brojTocaka, 0.0));
    tablice.V.assign(C, TVek(brojTocaka, 0.0));
    tablice.W.assign(C, TVek(nc, 0.0));
    tablice.R.assign(C, TVek(n + 1, 0.0));

    // Displacement of global degree g in case c; fixed degrees do not move.
    const auto pomak = [&](std::int32_t g, std::int32_t c) {
        const std::int32_t e = mreza.MapaDof[g];
        return e >= 0 ? Y[static_cast<std::size_t>(e) * C + c] : 0.0;
    };

    // Node force sums S[c][node]: the supports' share of the end forces.
    TMat S(C, TVek(nc, 0.0));
    for (std::int32_t k = 0; k < ne; ++k) {
        const double L = mreza.DuljinaEl[k];
        const TMatrica4 ke = KrutostElementa(L, EIy);
        for (std::int32_t c = 0; c < C; ++c) {
            const double pk = p[c][k];
            const std::array<double, 4> de{pomak(2 * k, c), pomak(2 * k + 1, c),
                                           pomak(2 * k + 2, c), pomak(2 * k + 3, c)};
            // End forces = K_e * d_e minus the fixed-end forces of the load.
            // The right-end moment is not needed: the right-end values below
            // follow from equilibrium of the element under its left-end forces
            // and its load.
            const std::array<double, 3> fe0{pk * L / 2, pk * L * L / 12, pk * L / 2};
            std::array<double, 3> f{};
            for (int i = 0; i < 3; ++i) {
                double fi = -fe0[i];
                for (int j = 0; j < 4; ++j) fi += ke[i][j] * de[j];
                f[i] = fi;
            }
            tablice.M[c][2 * k] = f[1];
            tablice.V[c][2 * k] = -f[0];
            tablice.M[c][2 * k + 1] = f[1] - f[0] * L - pk * L * L / 2;
            tablice.V[c][2 * k + 1] = -f[0] - pk * L;
            S[c][k] += f[0];
            S[c][k + 1] += f[2];
        }
    }
    for (std::int32_t c = 0; c < C; ++c) {
        for (std::int32_t m = 0; m < nc; ++m) tablice.W[c][m] = pomak(2 * m, c) * MmPoM;
        for (std::int32_t s = 0; s <= n; ++s) tablice.R[c][s] = -S[c][ElemenataPoPolju * s];
    }
    ProvjeriAritmetiku();
}
