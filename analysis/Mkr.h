#pragma once
// The beam finite-element model behind Proracunaj (Euler-Bernoulli elements,
// linear, first order): mesh, banded stiffness matrix and its factor, the load
// cases and their per-case result tables. The EN 1990 / EN 1993-1-1 design
// stages that read these tables are declared in Dokazi.h.
//
// Units inside the model: m, kN/m, kN, kNm, rad; EIy in kNm^2; deflections
// leave the model in mm.
//
// Sign conventions:
//   - degree 2*node is the deflection w, positive downward (the direction of
//     positive loads); degree 2*node+1 the rotation theta = dw/dx, positive
//     clockwise with x pointing right;
//   - element end forces f are the forces the nodes exert on the element, in
//     the directions of its four degrees (w1, theta1, w2, theta2);
//   - bending moment positive when sagging (tension in the lower flange), so a
//     fixed end or an inner support under downward load shows a negative
//     moment; shear V = dM/dx; reactions positive upward.
//
// The load cases and the rows of the per-case tables are those of the
// registry in Slucajevi.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Proracun.h"

// Half bandwidth kept by the factorisation: the numbering couples degrees
// 2k .. 2k+3 only, so 6 holds every non-zero entry with room to spare.
inline constexpr int SirinaPojasa = 6;

// --- Arithmetic faults ------------------------------------------------------
// Faults are detected through the sticky IEEE flags; no trap is ever enabled.
// Clears the division-by-zero, invalid and overflow flags.
void ObrisiAritmetickeGreske();
// Throws EGreska naming the fault when one of those flags is raised (and
// clears it). Division by zero and overflow are named before an invalid
// operation, because the infinity they produce is what usually makes a later
// operation invalid.
void ProvjeriAritmetiku();

// --- Mesh -------------------------------------------------------------------
struct TMreza {
    std::int32_t BrojPolja = 0;
    // ElemenataPoPolju per span, and one more for each node a point or
    // partial load needs.
    std::int32_t BrojElemenata = 0;
    std::int32_t BrojCvorova = 0; // BrojElemenata + 1
    // Node of support s = 0..BrojPolja; span j has the elements
    // CvorLezaja[j - 1] .. CvorLezaja[j] - 1.
    std::vector<std::int32_t> CvorLezaja;
    // Support of each node, -1 for a node inside a span.
    std::vector<std::int32_t> LezajCvora;
    std::vector<std::int32_t> PoljeEl; // span 1..n of each element
    TVek DuljinaEl;                    // m
    TVek XCvor;                        // m, running sum of element lengths
    // Node positions of each span from its left support (the equal
    // divisions, exactly as the loads give them where they need a node).
    std::vector<TVek> XUPolju; // [j - 1][node of the span]
    // Equation number of each degree of freedom, -1 where the degree is fixed
    // (the deflection of every support node, the end rotations of fixed ends).
    std::vector<std::int32_t> MapaDof;
    std::int32_t BrojJednadzbi = 0;
};

// Elements, nodes and constraint map of the beam. Contract: BrojPolja 1..10,
// else ENutarnjaGreska.
void NapraviMrezu(const TUlaz& ulaz, TMreza& mreza);
// The node of span j nearest to x (m from the span's left support).
std::int32_t CvorUPolju(const TMreza& mreza, int j, double x);

using TMatrica4 = std::array<std::array<double, 4>, 4>;
// Stiffness of one beam element in the order (w1, theta1, w2, theta2).
TMatrica4 KrutostElementa(double L, double EIy);

// --- Banded stiffness matrix and its Cholesky factor -------------------------
// Contract: symmetric, only the lower band is stored, row by row: entry (i, j)
// for i - SirinaPojasa <= j <= i lives at a[i*(SirinaPojasa+1) + j - i +
// SirinaPojasa]. Entries further left are zero and never read. Faktoriziraj
// overwrites the stored band with H of K = H*H^T (H lower triangular), with no
// pivoting and no tolerance: every operation is the one of the dense
// algorithm restricted to the band, in the same order, so the factor is
// identical to the dense one.
struct TPojasnaMatrica {
    std::int32_t N = 0;
    std::vector<double> a;

    void Postavi(std::int32_t brojJednadzbi) {
        N = brojJednadzbi;
        a.assign(static_cast<std::size_t>(N) * (SirinaPojasa + 1), 0.0);
    }
    double& operator()(std::int32_t i, std::int32_t j) {
        return a[static_cast<std::size_t>(i) * (SirinaPojasa + 1) + (j - i + SirinaPojasa)];
    }
    double operator()(std::int32_t i, std::int32_t j) const {
        return a[static_cast<std::size_t>(i) * (SirinaPojasa + 1) + (j - i + SirinaPojasa)];
    }
};

// Assembles K of the free degrees (rows and columns of fixed degrees dropped,
// which imposes their zero displacement).
void SastaviKrutost(const TMreza& mreza, double EIy, TPojasnaMatrica& K);
// In-place Cholesky. A pivot that is not strictly positive (zero, negative or
// NaN) throws EGreska "Matrica krutosti nije pozitivno definitna - provjerite
// statičku shemu.", unless an arithmetic fault came first, which is named
// instead.
void Faktoriziraj(TPojasnaMatrica& K);

// --- Load cases ---------------------------------------------------------------
// Characteristic uniform load of variable action a on span j.
double OpterecenjePolja(const TUlaz& ulaz, int a, int j);

// Per-case results, one row per load case of TSlucajevi(n).
struct TTablice {
    TMat M; // kNm at the stations: 2k left end, 2k+1 right end of element k
    TMat V; // kN at the same stations
    TMat W; // mm at the nodes, positive downward
    TMat R; // kN at the supports (node CvorLezaja[s]), positive upward
};

// Meshes the beam, assembles and factorises the stiffness matrix once and
// solves every load case with the one factor. EIy in kNm^2; g0 is the
// self-weight added to g when ulaz.VlastitaTezina. Clears the fault flags at its
// start and throws EGreska on a non-positive pivot or an arithmetic fault.
void IzracunajTablice(const TUlaz& ulaz, double EIy, double g0, TMreza& mreza, TTablice& tablice);

// --- Sums by sign for the envelopes ------------------------------------------
// Columns summed together by ZbrojiPoZnakuTrake.
inline constexpr std::size_t StupaciTrake = 8;
// For every column t < brojStupaca (a multiple of StupaciTrake) of the rows
// redci[0 .. brojRedaka-1]: P[t] = sum of max(0, x), N[t] = sum of min(0, x),
// each sum starting at +0 and taking the rows in order, every addition an
// IEEE double addition rounded on its own.
void ZbrojiPoZnakuTrake(const double* const* redci, int brojRedaka, std::size_t brojStupaca,
                        double* P, double* N);
