// Critical load factor of one segment: a thin-walled beam element model and
// the generalised symmetric eigenproblem (K + alpha Kg) a = 0.
//
// With K = H H^T (banded Cholesky) the factors are alpha = 1/nu for the
// eigenvalues nu of the symmetric matrix S = -H^-1 Kg H^-T, so the smallest
// positive alpha belongs to the largest (algebraic) nu. That extreme eigenvalue
// is found by Lanczos iteration, which, unlike power iteration, is not misled
// by a pair +-nu (zg = 0) nor by a negative nu of larger magnitude (a
// stabilising load); each step costs two banded triangular solves. The result
// is then confirmed by the inertia of K + alpha Kg (Sylvester: it is positive
// definite just below the smallest positive alpha); should the confirmation
// fail, the whole spectrum is computed with Eigen's dense symmetric solver.
// The dense solver alone takes about 45 us for the 32 unknowns of a segment,
// too slow for the hundred segments of a long beam; Lanczos takes a few.
#include "Izvijanje.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <Eigen/Eigenvalues>
#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "Greska.h"
#include "Konstante.h"
#include "Opterecenja.h"

namespace {

// EN 1993-1-1 3.2.6, N/mm^2.
constexpr double E = ModulElasticnosti;
constexpr double G = ModulPosmika;
constexpr double MmPoM = 1000.0;
constexpr double KNmUNmm = 1e6;

constexpr int StupnjeviCvora = 4; // v, v', phi, phi'
// Node by node numbering couples degree i with i - 7 .. i + 7 at most.
constexpr int Pojas = 2 * StupnjeviCvora - 1;

// Four-point Gauss-Legendre rule on [0, 1]: exact up to degree 7, and the
// integrands are at most of degree 6 (M quadratic times two cubics).
constexpr std::array<double, 4> GaussXi{0.069431844202973712, 0.33000947820757187,
                                        0.66999052179242813, 0.93056815579702629};
constexpr std::array<double, 4> GaussW{0.17392742256872693, 0.32607257743127307,
                                       0.32607257743127307, 0.17392742256872693};

// Below this share of the spectrum's largest magnitude an eigenvalue is the
// rounding noise of a zero one.
constexpr double RelativnaNula = 1e-12;
// Lanczos steps between two looks at the Ritz value.
constexpr int KorakProvjere = 7;
// The confirmation factors the matrix at alpha (1 - this), safely below the
// rounding of a converged alpha.
constexpr double RezervaPotvrde = 1e-8;

// Symmetric band matrix, lower band stored row by row.
struct TPojas {
    int n = 0;
    std::vector<double> a;
    void Postavi(int brojJednadzbi) {
        n = brojJednadzbi;
        a.assign(static_cast<std::size_t>(n) * (Pojas + 1), 0.0);
    }
    double& operator()(int i, int j) {
        return a[static_cast<std::size_t>(i) * (Pojas + 1) + (j - i + Pojas)];
    }
    double operator()(int i, int j) const {
        return a[static_cast<std::size_t>(i) * (Pojas + 1) + (j - i + Pojas)];
    }
};

// K and Kg of the free degrees, scaled symmetrically to a unit diagonal of K:
// the degrees mix mm and radians and EIz with EIw, so the raw entries span many
// decades.
struct TModel {
    const TPojas& K;
    TPojas Kg;
};

} // namespace

// A segment's stiffness K with its Cholesky factor, and Kg split by what
// shapes it: Kg is linear in the end moments, the load that curves the
// diagram and the load-height term, so one assembly serves every diagram,
//   Kg = MA GA + MB GB + q Gq + pVisina zg Gz,
// each matrix scaled like K.
struct TSegmentIzvijanja::TOsnova {
    TPojas K, H, GA, GB, Gq, Gz;
    // For diagrams in pieces: the segment (m), its elements, the equation of
    // each degree (-1 where held) and the scaling of each equation.
    double L = 0;
    int ne = 0;
    std::vector<int> Broj;
    std::vector<double> D;
};

namespace {

void SastaviOsnovu(const TProfil& profil, double L, int ne, TSegmentIzvijanja::TOsnova& o) {
    const int nUkupno = StupnjeviCvora * (ne + 1);
    // Fork supports: v and phi held at both ends.
    std::vector<int> broj(static_cast<std::size_t>(nUkupno), -1);
    int n = 0;
    for (int k = 0; k < nUkupno; ++k) {
        const int cvor = k / StupnjeviCvora, st = k % StupnjeviCvora;
        const bool kraj = cvor == 0 || cvor == ne;
        if (!(kraj && (st == 0 || st == 2))) broj[static_cast<std::size_t>(k)] = n++;
    }
    for (TPojas* A : {&o.K, &o.GA, &o.GB, &o.Gq, &o.Gz})
        A->Postavi(n);

    const double l = L * MmPoM / ne; // element length, mm
    const double EIz = E * profil.Iz;
    const double GIt = G * profil.It;
    const double EIw = E * profil.Iw;
    // Every element has the same length: its stiffness and the load-height
    // matrix are the same for all, only the moment varies.
    std::array<std::array<double, 4>, GaussXi.size()> N{}, N1{}, N2{};
    std::array<std::array<double, 4>, 4> kv{}, kf{}, gff{};
    for (std::size_t g = 0; g < GaussXi.size(); ++g) {
        const double s = GaussXi[g];
        const double w = GaussW[g] * l;
        // Cubic Hermite functions and their derivatives along x.
        N[g] = {1 - 3 * s * s + 2 * s * s * s, l * (s - 2 * s * s + s * s * s),
                3 * s * s - 2 * s * s * s, l * (-s * s + s * s * s)};
        N1[g] = {(-6 * s + 6 * s * s) / l, 1 - 4 * s + 3 * s * s, (6 * s - 6 * s * s) / l,
                 -2 * s + 3 * s * s};
        N2[g] = {(-6 + 12 * s) / (l * l), (-4 + 6 * s) / l, (6 - 12 * s) / (l * l),
                 (-2 + 6 * s) / l};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                kv[i][j] += w * EIz * N2[g][i] * N2[g][j];
                kf[i][j] += w * (GIt * N1[g][i] * N1[g][j] + EIw * N2[g][i] * N2[g][j]);
                // Second-order work of a unit load-height term p zg,
                // -1/2 integral p zg phi^2 dx.
                gff[i][j] -= w * N[g][i] * N[g][j];
            }
    }
    for (int e = 0; e < ne; ++e) {
        const int v0 = StupnjeviCvora * e;
        // Element degrees in the order (v1, v1', v2, v2') and (phi1, phi1',
        // phi2, phi2'), as equation numbers (-1 where held).
        std::array<int, 4> dv{}, df{};
        const std::array<int, 4> pv{v0, v0 + 1, v0 + 4, v0 + 5};
        for (int i = 0; i < 4; ++i) {
            dv[i] = broj[static_cast<std::size_t>(pv[i])];
            df[i] = broj[static_cast<std::size_t>(pv[i] + 2)];
        }
        // Second-order work of the moment, integral M v'' phi dx, for the
        // three shapes of the diagram: 1 - x/L, x/L and x (L - x) / 2.
        std::array<std::array<std::array<double, 4>, 4>, 3> gvf{};
        for (std::size_t g = 0; g < GaussXi.size(); ++g) {
            const double w = GaussW[g] * l;
            const double x = (e + GaussXi[g]) * l / MmPoM;
            const std::array<double, 3> oblik{(1 - x / L) * KNmUNmm, x / L * KNmUNmm,
                                              x * (L - x) / 2 * KNmUNmm};
            for (std::size_t k = 0; k < oblik.size(); ++k)
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j)
                        gvf[k][i][j] += w * oblik[k] * N2[g][i] * N[g][j];
        }
        const auto dodaj = [](TPojas& A, int r, int c, double x) {
            if (r < 0 || c < 0) return;
            if (r >= c) A(r, c) += x;
        };
        const std::array<TPojas*, 3> oblici{&o.GA, &o.GB, &o.Gq};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                dodaj(o.K, dv[i], dv[j], kv[i][j]);
                dodaj(o.K, df[i], df[j], kf[i][j]);
                dodaj(o.Gz, df[i], df[j], gff[i][j]);
                // The coupling block and its transpose.
                for (std::size_t k = 0; k < oblici.size(); ++k) {
                    dodaj(*oblici[k], dv[i], df[j], gvf[k][i][j]);
                    dodaj(*oblici[k], df[j], dv[i], gvf[k][i][j]);
                }
            }
    }

    std::vector<double> d(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        d[static_cast<std::size_t>(i)] = 1 / std::sqrt(o.K(i, i));
    o.L = L;
    o.ne = ne;
    o.Broj = broj;
    o.D = d;
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - Pojas); j <= i; ++j) {
            const double f = d[static_cast<std::size_t>(i)] * d[static_cast<std::size_t>(j)];
            for (TPojas* A : {&o.K, &o.GA, &o.GB, &o.Gq, &o.Gz})
                (*A)(i, j) *= f;
        }
}

// Kg of one diagram from the parts.
void SastaviKg(const TSegmentIzvijanja::TOsnova& o, const TDijagramSegmenta& d, double pz,
               TPojas& Kg) {
    Kg.n = o.K.n;
    Kg.a.resize(o.K.a.size());
    for (std::size_t k = 0; k < Kg.a.size(); ++k)
        Kg.a[k] = d.MA * o.GA.a[k] + d.MB * o.GB.a[k] + d.q * o.Gq.a[k] + pz * o.Gz.a[k];
}

// Kg of a diagram in pieces, assembled element by element: every element is
// integrated piece by piece, so the integrands stay polynomials of degree 7 at
// most (M cubic under a linear load, v'' linear, phi cubic) and the Gauss rule
// is exact across the kinks under point loads; a point load adds
// -1/2 P zg phi(x)^2 at its place.
void SastaviKgDijelova(const TSegmentIzvijanja::TOsnova& o, const TDijagramDijelova& dij,
                       double zg, TPojas& Kg) {
    Kg.n = o.K.n;
    Kg.a.assign(o.K.a.size(), 0.0);
    const double lm = o.L / o.ne;  // element length, m
    const double l = lm * MmPoM;   // mm
    const auto oblici = [l](double s, std::array<double, 4>& N, std::array<double, 4>& N2) {
        N = {1 - 3 * s * s + 2 * s * s * s, l * (s - 2 * s * s + s * s * s),
             3 * s * s - 2 * s * s * s, l * (-s * s + s * s * s)};
        N2 = {(-6 + 12 * s) / (l * l), (-4 + 6 * s) / l, (6 - 12 * s) / (l * l),
              (-2 + 6 * s) / l};
    };
    for (int e = 0; e < o.ne; ++e) {
        const double xe0 = e * lm, xe1 = e + 1 == o.ne ? o.L : (e + 1) * lm;
        std::array<std::array<double, 4>, 4> gvf{}, gff{};
        std::array<double, 4> N{}, N2{};
        for (const TDioDijagrama& d : dij.Dijelovi) {
            const double od = std::max(xe0, d.x0), dokle = std::min(xe1, d.x1);
            if (!(dokle > od)) continue;
            for (std::size_t g = 0; g < GaussXi.size(); ++g) {
                const double x = od + GaussXi[g] * (dokle - od);
                const double w = GaussW[g] * (dokle - od) * MmPoM;
                oblici((x - xe0) / lm, N, N2);
                const double M = MomentDijela(d, x) * KNmUNmm;
                const double t = d.x1 > d.x0 ? (x - d.x0) / (d.x1 - d.x0) : 0.0;
                const double pz = (d.p0 + (d.p1 - d.p0) * t) * zg;
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j) {
                        gvf[i][j] += w * M * N2[i] * N[j];
                        gff[i][j] -= w * pz * N[i] * N[j];
                    }
            }
        }
        for (const TSilaSegmenta& f : dij.Sile) {
            // Each load on one element only: a node's twist is shared.
            const int ef = std::clamp(static_cast<int>(std::floor(f.x / lm)), 0, o.ne - 1);
            if (ef != e) continue;
            oblici(std::clamp((f.x - xe0) / lm, 0.0, 1.0), N, N2);
            const double Pz = f.P * 1000.0 * zg; // N mm
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    gff[i][j] -= Pz * N[i] * N[j];
        }
        const int v0 = StupnjeviCvora * e;
        std::array<int, 4> dv{}, df{};
        const std::array<int, 4> pv{v0, v0 + 1, v0 + 4, v0 + 5};
        for (int i = 0; i < 4; ++i) {
            dv[i] = o.Broj[static_cast<std::size_t>(pv[i])];
            df[i] = o.Broj[static_cast<std::size_t>(pv[i] + 2)];
        }
        const auto dodaj = [&](int r, int c, double x) {
            if (r < 0 || c < 0 || r < c) return;
            Kg(r, c) += x * o.D[static_cast<std::size_t>(r)] * o.D[static_cast<std::size_t>(c)];
        };
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                dodaj(df[i], df[j], gff[i][j]);
                dodaj(dv[i], df[j], gvf[i][j]);
                dodaj(df[j], dv[i], gvf[i][j]);
            }
    }
}

// Banded Cholesky in place; false on a pivot that is not strictly positive.
bool Cholesky(TPojas& A) {
    // Row r of the band as a pointer indexed by the column: red(r)[k] = A(r, k).
    const auto red = [&](int r) {
        return A.a.data() + static_cast<std::ptrdiff_t>(r) * Pojas + Pojas;
    };
    // 1 / H(j, j) of the last Pojas rows, so that the row is scaled by
    // multiplications.
    std::array<double, Pojas + 1> inverz{};
    for (int i = 0; i < A.n; ++i) {
        double* ri = red(i);
        const int od = std::max(0, i - Pojas);
        for (int j = od; j <= i; ++j) {
            const double* rj = red(j);
            double s = ri[j];
            for (int k = od; k < j; ++k)
                s -= ri[k] * rj[k];
            if (i == j) {
                if (!(s > 0)) return false;
                ri[i] = std::sqrt(s);
                inverz[static_cast<std::size_t>(i % (Pojas + 1))] = 1 / ri[i];
            } else {
                ri[j] = s * inverz[static_cast<std::size_t>(j % (Pojas + 1))];
            }
        }
    }
    return true;
}

// x <- H^-1 x and x <- H^-T x; d holds 1 / H(i, i).
void NaprijedH(const TPojas& H, const double* d, double* x) {
    const double* h = H.a.data();
    for (int i = 0; i < H.n; ++i) {
        const double* red = h + static_cast<std::size_t>(i) * (Pojas + 1) + Pojas - i;
        double s = x[i];
        for (int k = std::max(0, i - Pojas); k < i; ++k)
            s -= red[k] * x[k];
        x[i] = s * d[i];
    }
}
void NatragHT(const TPojas& H, const double* d, double* x) {
    for (int i = H.n - 1; i >= 0; --i)
        x[i] *= d[i];
    // Column by column: once x(i) is final it is taken out of the rows above.
    for (int i = H.n - 1; i >= 0; --i) {
        const double* ri = H.a.data() + static_cast<std::ptrdiff_t>(i) * Pojas + Pojas;
        const double xi = x[i];
        for (int k = std::max(0, i - Pojas); k < i; ++k)
            x[k] -= ri[k] * d[k] * xi;
    }
}

// y = A x for the symmetric band A.
void Pomnozi(const TPojas& A, const double* x, double* y) {
    for (int i = 0; i < A.n; ++i)
        y[i] = 0.0;
    for (int i = 0; i < A.n; ++i) {
        const double* red = A.a.data() + static_cast<std::size_t>(i) * (Pojas + 1) + Pojas - i;
        double s = red[i] * x[i];
        const double xi = x[i];
        for (int j = std::max(0, i - Pojas); j < i; ++j) {
            s += red[j] * x[j];
            y[j] += red[j] * xi;
        }
        y[i] += s;
    }
}

// Largest eigenvalue of the leading k x k part of the Lanczos tridiagonal
// matrix (diagonal a, off-diagonal b), and in `raspon` the largest magnitude
// of its eigenvalues: implicit QL with Wilkinson shifts, eigenvalues only.
double NajvecaVlastita(const std::vector<double>& a, const std::vector<double>& b, int k,
                       double& raspon) {
    std::array<double, 4 * (MaxElemenataIzvijanja + 1)> d{}, e{};
    for (int i = 0; i < k; ++i) {
        d[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i)];
        e[static_cast<std::size_t>(i)] = i + 1 < k ? b[static_cast<std::size_t>(i)] : 0.0;
    }
    constexpr double eps = std::numeric_limits<double>::epsilon();
    for (int l = 0; l < k; ++l) {
        int iter = 0;
        int m;
        do {
            for (m = l; m < k - 1; ++m) {
                const double dd = std::fabs(d[m]) + std::fabs(d[m + 1]);
                if (std::fabs(e[m]) <= eps * dd) break;
            }
            if (m != l) {
                if (++iter > 60) return std::nan("");
                double g = (d[l + 1] - d[l]) / (2 * e[l]);
                double r = std::sqrt(g * g + 1);
                g = d[m] - d[l] + e[l] / (g + (g >= 0 ? r : -r));
                double s = 1, c = 1, p = 0;
                int i;
                for (i = m - 1; i >= l; --i) {
                    const double f = s * e[i];
                    const double bb = c * e[i];
                    r = std::sqrt(f * f + g * g);
                    e[i + 1] = r;
                    if (r == 0) {
                        d[i + 1] -= p;
                        e[m] = 0;
                        break;
                    }
                    s = f / r;
                    c = g / r;
                    g = d[i + 1] - p;
                    r = (d[i] - g) * s + 2 * c * bb;
                    p = s * r;
                    d[i + 1] = g + p;
                    g = c * r - bb;
                }
                if (r == 0 && i >= l) continue;
                d[l] -= p;
                e[l] = g;
                e[m] = 0;
            }
        } while (m != l);
    }
    double najveca = d[0];
    raspon = 0;
    for (int i = 0; i < k; ++i) {
        najveca = std::max(najveca, d[static_cast<std::size_t>(i)]);
        raspon = std::max(raspon, std::fabs(d[static_cast<std::size_t>(i)]));
    }
    return najveca;
}

// K + alpha Kg positive definite.
bool PozitivnoDefinitna(const TModel& m, double alfa) {
    TPojas A = m.K;
    for (std::size_t i = 0; i < A.a.size(); ++i)
        A.a[i] += alfa * m.Kg.a[i];
    return Cholesky(A);
}

double AlfaIzNu(double nu, double raspon) {
    return nu > RelativnaNula * raspon ? 1 / nu : 0.0;
}

// Lanczos with full reorthogonalisation on S = -H^-1 Kg H^-T (H the factor of
// m.K). The largest Ritz value grows towards the largest nu from below, so
// alpha = 1/theta is an upper bound of the smallest positive critical factor;
// it is accepted as soon as K + alpha (1 - RezervaPotvrde) Kg is positive
// definite, which proves that no critical factor lies below that (Sylvester's
// law of inertia). Sets `gotovo` false when even the whole Krylov space gives
// no confirmed value. Returns alpha (0: no positive factor).
double FaktorLanczos(const TModel& m, const TPojas& H, bool& gotovo) {
    const TPojas& Kg = m.Kg;
    double raspon = 0;
    gotovo = false;
    const int n = H.n;
    const std::size_t un = static_cast<std::size_t>(n);
    std::vector<double> Q(un * un), d(un), w(un), t(un), c(un);
    std::vector<double> a, b;
    for (int i = 0; i < n; ++i)
        d[static_cast<std::size_t>(i)] = 1 / H(i, i);
    // A start vector with a share of every mode: no symmetry of the segment
    // can be orthogonal to it.
    double* q = Q.data();
    double norma = 0;
    for (int i = 0; i < n; ++i) {
        q[i] = 1.0 + 0.5 * ((i * 7 + 3) % 11) / 11.0;
        norma += q[i] * q[i];
    }
    norma = std::sqrt(norma);
    for (int i = 0; i < n; ++i)
        q[i] /= norma;
    double normaS = 0;
    for (int k = 0; k < n; ++k) {
        q = Q.data() + static_cast<std::size_t>(k) * un;
        // w = S q
        std::copy(q, q + n, t.begin());
        NatragHT(H, d.data(), t.data());
        Pomnozi(Kg, t.data(), w.data());
        NaprijedH(H, d.data(), w.data());
        double alfa = 0, ww = 0;
        for (int i = 0; i < n; ++i) {
            w[static_cast<std::size_t>(i)] = -w[static_cast<std::size_t>(i)];
            alfa += q[i] * w[static_cast<std::size_t>(i)];
            ww += w[static_cast<std::size_t>(i)] * w[static_cast<std::size_t>(i)];
        }
        a.push_back(alfa);
        if (k == 0) normaS = std::sqrt(ww);
        // Full reorthogonalisation against every earlier vector (classical
        // Gram-Schmidt; the confirmation below guards the result).
        {
            for (int j = 0; j <= k; ++j) {
                const double* v = Q.data() + static_cast<std::size_t>(j) * un;
                double s = 0;
                for (int i = 0; i < n; ++i)
                    s += v[i] * w[static_cast<std::size_t>(i)];
                c[static_cast<std::size_t>(j)] = s;
            }
            for (int j = 0; j <= k; ++j) {
                const double* v = Q.data() + static_cast<std::size_t>(j) * un;
                const double s = c[static_cast<std::size_t>(j)];
                for (int i = 0; i < n; ++i)
                    w[static_cast<std::size_t>(i)] -= s * v[i];
            }
        }
        double beta = 0;
        for (const double x : w)
            beta += x * x;
        beta = std::sqrt(beta);
        // The Ritz value is looked at every few steps (the tridiagonal
        // eigenproblem costs more than a step); the Krylov space is invariant
        // when beta vanishes, and its eigenvalues are then exact.
        const bool invarijantan = !(beta > RelativnaNula * std::max(raspon, normaS));
        if (invarijantan || k + 1 == n || (k + 1) % KorakProvjere == 0) {
            double r = 0;
            const double theta = NajvecaVlastita(a, b, k + 1, r);
            raspon = std::max(raspon, r);
            if (!std::isfinite(theta)) return 0;
            const double alfa = AlfaIzNu(theta, raspon);
            if (raspon == 0) {
                gotovo = true;
                return 0;
            }
            const double proba =
                alfa > 0 ? alfa * (1 - RezervaPotvrde) : 1 / (RelativnaNula * raspon);
            if (PozitivnoDefinitna(m, proba)) {
                gotovo = true;
                return alfa;
            }
            if (invarijantan || k + 1 == n) return 0;
        }
        b.push_back(beta);
        double* sljedeci = Q.data() + static_cast<std::size_t>(k + 1) * un;
        for (int i = 0; i < n; ++i)
            sljedeci[i] = w[static_cast<std::size_t>(i)] / beta;
    }
    return 0;
}

// The whole spectrum with Eigen's dense symmetric solver; returns the largest
// nu and the magnitude of the spectrum.
double NajveciNuGusto(const TModel& m, double& raspon) {
    const int n = m.K.n;
    Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n, n), B = Eigen::MatrixXd::Zero(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - Pojas); j <= i; ++j) {
            A(i, j) = A(j, i) = m.K(i, j);
            B(i, j) = B(j, i) = -m.Kg(i, j);
        }
    const Eigen::LLT<Eigen::MatrixXd> llt(A);
    if (llt.info() != Eigen::Success)
        throw EGreska("Matrica krutosti segmenta za izvijanje nije pozitivno definitna.");
    Eigen::MatrixXd C = llt.matrixL().solve(B);
    C = llt.matrixL().solve(C.transpose()).transpose();
    C = (C + C.transpose()) / 2;
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> rj(C, Eigen::EigenvaluesOnly);
    if (rj.info() != Eigen::Success) return std::nan("");
    const Eigen::VectorXd& nu = rj.eigenvalues(); // ascending
    raspon = std::max(std::fabs(nu(0)), std::fabs(nu(n - 1)));
    return nu(n - 1);
}

void ProvjeriSegment(double L, int brojElemenata) {
    if (!(L > 0) || !std::isfinite(L) || brojElemenata < 1 || brojElemenata > MaxElemenataIzvijanja)
        throw EGreska("Neispravan segment za analizu izvijanja.");
}

} // namespace

double MomentSegmenta(const TDijagramSegmenta& d, double L, double x) {
    return d.MA * (1 - x / L) + d.MB * (x / L) + d.q * x * (L - x) / 2;
}

double NajveciMomentSegmenta(const TDijagramSegmenta& d, double L) {
    double m = std::max(std::fabs(d.MA), std::fabs(d.MB));
    // M'(x) = (MB - MA)/L + q (L - 2x)/2 vanishes at the vertex.
    if (d.q != 0) {
        const double xv = L / 2 + (d.MB - d.MA) / (d.q * L);
        if (xv > 0 && xv < L) m = std::max(m, std::fabs(MomentSegmenta(d, L, xv)));
    }
    return m;
}

double MomentDijela(const TDioDijagrama& d, double x) {
    const double l = d.x1 - d.x0;
    if (!(l > 0)) return d.M0;
    const double xi = std::clamp(x - d.x0, 0.0, l);
    return d.M0 * (1 - xi / l) + d.M1 * (xi / l) + MomentProsteGrede({d.q0, d.q1}, l, xi);
}

TEkstremMomenta EkstremSegmenta(const TDijagramDijelova& dij) {
    TEkstremMomenta r;
    const auto uzmi = [&r](double x, double M) {
        if (std::fabs(M) > std::fabs(r.M)) r = {x, M};
    };
    if (!dij.Dijelovi.empty()) r = {dij.Dijelovi.front().x0, dij.Dijelovi.front().M0};
    for (const TDioDijagrama& d : dij.Dijelovi) {
        uzmi(d.x0, d.M0);
        uzmi(d.x1, d.M1);
        const double l = d.x1 - d.x0;
        if (!(l > 0)) continue;
        // The shear M'(xi) = c0 + c1 xi + c2 xi^2 of the piece (the simple-beam
        // moment of the linear load is xi (l - xi) (A + B xi) / (6 l)).
        const double A = 2 * l * d.q0 + l * d.q1, B = d.q1 - d.q0;
        const double c0 = (d.M1 - d.M0) / l + A / 6;
        const double c1 = (l * B - A) / (3 * l);
        const double c2 = -B / (2 * l);
        std::array<double, 2> korijeni{-1, -1};
        if (c2 != 0) {
            const double D = c1 * c1 - 4 * c2 * c0;
            if (D >= 0) {
                korijeni = {(-c1 + std::sqrt(D)) / (2 * c2), (-c1 - std::sqrt(D)) / (2 * c2)};
            }
        } else if (c1 != 0) {
            korijeni[0] = -c0 / c1;
        }
        for (const double xi : korijeni)
            if (xi > 0 && xi < l) uzmi(d.x0 + xi, MomentDijela(d, d.x0 + xi));
    }
    return r;
}

double NajveciMomentSegmenta(const TDijagramDijelova& dij) {
    return std::fabs(EkstremSegmenta(dij).M);
}

namespace {

// The caller's IEEE flags are kept across the solvers: the library's inner
// steps may raise them in harmless places (a rotation by an exact zero), so
// the result is checked for itself instead.
// The flags are put back by clearing and raising them: fesetexceptflag of
// mingw-w64 (the Windows build) writes them into the SSE exception masks,
// which unmasks every trap.
template <class F> double BezZastavica(F&& racun) {
    const int zastavice = std::fetestexcept(FE_ALL_EXCEPT);
    const auto vrati = [zastavice] {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(zastavice);
    };
    double x = 0;
    try {
        x = racun();
    } catch (...) {
        vrati();
        throw;
    }
    vrati();
    if (!std::isfinite(x) || x < 0)
        throw EGreska("Analiza vlastitih vrijednosti za bočno-torzijsko izvijanje nije uspjela.");
    return x;
}

double FaktorGusto(const TModel& m) {
    double raspon = 0;
    const double nu = NajveciNuGusto(m, raspon);
    return AlfaIzNu(nu, raspon);
}

} // namespace

TSegmentIzvijanja::TSegmentIzvijanja(const TProfil& profil, double L, int brojElemenata)
    : o_(std::make_unique<TOsnova>()) {
    ProvjeriSegment(L, brojElemenata);
    SastaviOsnovu(profil, L, brojElemenata, *o_);
    BezZastavica([&] {
        o_->H = o_->K;
        if (!Cholesky(o_->H))
            throw EGreska("Matrica krutosti segmenta za izvijanje nije pozitivno definitna.");
        return 0.0;
    });
}

TSegmentIzvijanja::~TSegmentIzvijanja() = default;
TSegmentIzvijanja::TSegmentIzvijanja(TSegmentIzvijanja&&) noexcept = default;
TSegmentIzvijanja& TSegmentIzvijanja::operator=(TSegmentIzvijanja&&) noexcept = default;

double TSegmentIzvijanja::Faktor(const TDijagramSegmenta& dijagram, double pVisina,
                                 double zg) const {
    TModel m{o_->K, {}};
    SastaviKg(*o_, dijagram, pVisina * zg, m.Kg);
    return BezZastavica([&] {
        bool gotovo = false;
        const double alfa = FaktorLanczos(m, o_->H, gotovo);
        return gotovo ? alfa : FaktorGusto(m);
    });
}

double TSegmentIzvijanja::FaktorGustim(const TDijagramSegmenta& dijagram, double pVisina,
                                       double zg) const {
    TModel m{o_->K, {}};
    SastaviKg(*o_, dijagram, pVisina * zg, m.Kg);
    return BezZastavica([&] { return FaktorGusto(m); });
}

bool TSegmentIzvijanja::BezKriticnogDo(const TDijagramSegmenta& dijagram, double pVisina, double zg,
                                       double alfa) const {
    TModel m{o_->K, {}};
    SastaviKg(*o_, dijagram, pVisina * zg, m.Kg);
    bool stabilan = false;
    BezZastavica([&] {
        stabilan = PozitivnoDefinitna(m, alfa);
        return 0.0;
    });
    return stabilan;
}

double TSegmentIzvijanja::Faktor(const TDijagramDijelova& dijagram, double zg) const {
    TModel m{o_->K, {}};
    SastaviKgDijelova(*o_, dijagram, zg, m.Kg);
    return BezZastavica([&] {
        bool gotovo = false;
        const double alfa = FaktorLanczos(m, o_->H, gotovo);
        return gotovo ? alfa : FaktorGusto(m);
    });
}

double TSegmentIzvijanja::FaktorGustim(const TDijagramDijelova& dijagram, double zg) const {
    TModel m{o_->K, {}};
    SastaviKgDijelova(*o_, dijagram, zg, m.Kg);
    return BezZastavica([&] { return FaktorGusto(m); });
}

bool TSegmentIzvijanja::BezKriticnogDo(const TDijagramDijelova& dijagram, double zg,
                                       double alfa) const {
    TModel m{o_->K, {}};
    SastaviKgDijelova(*o_, dijagram, zg, m.Kg);
    bool stabilan = false;
    BezZastavica([&] {
        stabilan = PozitivnoDefinitna(m, alfa);
        return 0.0;
    });
    return stabilan;
}

double KriticniFaktor(const TProfil& profil, double L, const TDijagramDijelova& dijagram,
                      double zg, int brojElemenata) {
    return TSegmentIzvijanja(profil, L, brojElemenata).Faktor(dijagram, zg);
}

double KriticniFaktor(const TProfil& profil, double L, const TDijagramSegmenta& dijagram,
                      double pVisina, double zg, int brojElemenata) {
    return TSegmentIzvijanja(profil, L, brojElemenata).Faktor(dijagram, pVisina, zg);
}

double KriticniFaktorGusto(const TProfil& profil, double L, const TDijagramSegmenta& dijagram,
                           double pVisina, double zg, int brojElemenata) {
    return TSegmentIzvijanja(profil, L, brojElemenata).FaktorGustim(dijagram, pVisina, zg);
}
