// Beam finite-element model: mesh, constraints, banded stiffness matrix, its
// Cholesky factor and the solution of every load case with that one factor.
// Euler-Bernoulli cubic elements reproduce the exact nodal displacements of a
// beam under uniform load, so the nodal values are exact up to rounding.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Greska.h"
#include "Mkr.h"
#include "ObjektNiti.h"
#include "Opterecenja.h"
#include "Slucajevi.h"

// The hot loops get a second version for AVX2 processors, chosen at load
// time through an ifunc, which only ELF targets have (Linux); elsewhere (a
// Windows build) the plain version alone. Lane-wise IEEE additions,
// multiplications and divisions give the same results in either version (no
// contraction into fused multiply-adds).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define NOSTREL_VISE_VERZIJA __attribute__((target_clones("avx2", "default")))
#else
#define NOSTREL_VISE_VERZIJA
#endif
// Four doubles operated on lane by lane (one 256-bit register), and the same
// read from or written to any double array (unaligned, aliasing doubles).
typedef double TCetiri __attribute__((vector_size(4 * sizeof(double))));
typedef double TCetiriU
    __attribute__((vector_size(4 * sizeof(double)), aligned(alignof(double)), may_alias));

namespace {

constexpr const char* PorukaPivot =
    "Matrica krutosti nije pozitivno definitna - provjerite statičku shemu.";

// Deflection from m to mm.
constexpr double MmPoM = 1000.0;

// Cases solved side by side are taken in blocks of this many columns (one
// 256-bit register of doubles).
constexpr std::int32_t Blok = 4;

// Half bandwidth w <= SirinaPojasa actually occupied by a finite band: every
// stored entry further than w left of the diagonal is +0 (bit for bit). The
// beam couples equations at most 3 apart, so the stored band is half empty;
// SirinaPojasa when an entry is not finite.
std::int32_t ZauzetaSirina(const TPojasnaMatrica& K) {
    constexpr std::int32_t Redak = SirinaPojasa + 1;
    constexpr std::uint64_t Eksponent = 0x7ff0000000000000u;
    // Bits of each distance from the diagonal, or-ed over the rows; entry p
    // of a row lies SirinaPojasa - p left of the diagonal. The positions left
    // of the first column in the first rows are never read.
    std::array<std::uint64_t, Redak> ili{};
    std::uint64_t nekonacno = 0;
    const auto dodaj = [&](const double* r, std::int32_t p) {
        std::uint64_t bitovi;
        std::memcpy(&bitovi, r + p, sizeof bitovi);
        ili[p] |= bitovi;
        nekonacno |= (bitovi & Eksponent) == Eksponent;
    };
    const std::int32_t prvi = std::min(K.N, SirinaPojasa);
    for (std::int32_t i = 0; i < prvi; ++i)
        for (std::int32_t p = SirinaPojasa - i; p < Redak; ++p)
            dodaj(K.a.data() + static_cast<std::size_t>(i) * Redak, p);
    for (std::int32_t i = prvi; i < K.N; ++i)
        for (std::int32_t p = 0; p < Redak; ++p)
            dodaj(K.a.data() + static_cast<std::size_t>(i) * Redak, p);
    if (nekonacno != 0) return SirinaPojasa;
    for (std::int32_t d = SirinaPojasa; d > 0; --d)
        if (ili[SirinaPojasa - d] != 0) return d;
    return 0;
}

// Forward and back substitution with the factor H for brojStupaca right-hand
// sides side by side, Y[i*brojStupaca + c]; block b of columns starts the
// forward substitution at row pocetak[b]. Each column sees exactly
//   y[i] = (y[i] - sum H[i][j]*y[j]) / H[i][i],   i ascending,
//   y[i] = (y[i] - sum H[m][i]*y[m]) / H[i][i],   i descending,
// over the stored band, except the terms with the entries of H beyond the
// occupied half bandwidth w, which are +0 and change nothing: their products
// are +-0, and x - (+-0) is x unless x is -0. In the forward substitution
// those terms come first, subtracted from a load that never is -0 (a sum that
// starts at +0), so they are left out; in the back substitution they come
// last and are taken only when a partial result is zero.
NOSTREL_VISE_VERZIJA
void RijesiSlucajeve(const TPojasnaMatrica& H, std::int32_t w, std::int32_t brojStupaca,
                     const std::vector<std::int32_t>& pocetak, double* Y) {
    static_assert(Blok * sizeof(double) == sizeof(TCetiri));
    const std::int32_t N = H.N;
    constexpr std::int32_t b = SirinaPojasa;
    // The typedef's reduced alignment is kept only where it is named, so
    // each access casts to it explicitly.
    const auto y = [Y, brojStupaca](std::int32_t i, std::int32_t c0) {
        return Y + static_cast<std::size_t>(i) * brojStupaca + c0;
    };
    for (std::int32_t i = 0; i < N; ++i) {
        const std::int32_t j0 = std::max(0, i - w);
        const double kii = H(i, i);
        for (std::int32_t c0 = 0; c0 < brojStupaca; c0 += Blok) {
            if (i < pocetak[c0 / Blok]) continue;
            TCetiri s = *reinterpret_cast<TCetiriU*>(y(i, c0));
            for (std::int32_t j = j0; j < i; ++j)
                s -= H(i, j) * *reinterpret_cast<const TCetiriU*>(y(j, c0));
            *reinterpret_cast<TCetiriU*>(y(i, c0)) = s / kii;
        }
    }
    for (std::int32_t i = N - 1; i >= 0; --i) {
        const std::int32_t kraj = std::min(N - 1, i + w);
        const std::int32_t krajPojasa = std::min(N - 1, i + b);
        const double kii = H(i, i);
        for (std::int32_t c0 = 0; c0 < brojStupaca; c0 += Blok) {
            TCetiri s = *reinterpret_cast<TCetiriU*>(y(i, c0));
            for (std::int32_t m = i + 1; m <= kraj; ++m)
                s -= H(m, i) * *reinterpret_cast<const TCetiriU*>(y(m, c0));
            const auto nula = s == TCetiri{};
            if (nula[0] | nula[1] | nula[2] | nula[3])
                for (std::int32_t m = kraj + 1; m <= krajPojasa; ++m)
                    s -= H(m, i) * *reinterpret_cast<const TCetiriU*>(y(m, c0));
            *reinterpret_cast<TCetiriU*>(y(i, c0)) = s / kii;
        }
    }
}

// End forces of one element in every case c < brojSlucajeva: f = K_e*d_e -
// fe0 with the fixed-end forces fe0 = (F1, M1, F2) on (w1, theta1, w2), for a
// uniform load (pL/2, pL^2/12, pL/2). The right-end moment is not needed: the
// right-end values follow from equilibrium of the element under its left-end
// forces and its load (resultant pL, its moment about the right end pL^2/2). Writes the moments and
// shears at both ends and adds the end forces to the node force sums.
NOSTREL_VISE_VERZIJA
void SileElementa(const TMatrica4& ke, double L, std::int32_t brojSlucajeva,
                  const double* __restrict d0, const double* __restrict d1,
                  const double* __restrict d2, const double* __restrict d3,
                  const double* __restrict pL2, const double* __restrict pL212,
                  const double* __restrict pL2D, const double* __restrict pLL2,
                  const double* __restrict pL, double* __restrict mL, double* __restrict mD,
                  double* __restrict vL, double* __restrict vD, double* __restrict sL,
                  double* __restrict sD) {
    const double k00 = ke[0][0], k01 = ke[0][1], k02 = ke[0][2], k03 = ke[0][3];
    const double k10 = ke[1][0], k11 = ke[1][1], k12 = ke[1][2], k13 = ke[1][3];
    const double k20 = ke[2][0], k21 = ke[2][1], k22 = ke[2][2], k23 = ke[2][3];
    for (std::int32_t c = 0; c < brojSlucajeva; ++c) {
        double f0 = -pL2[c];
        f0 += k00 * d0[c];
        f0 += k01 * d1[c];
        f0 += k02 * d2[c];
        f0 += k03 * d3[c];
        double f1 = -pL212[c];
        f1 += k10 * d0[c];
        f1 += k11 * d1[c];
        f1 += k12 * d2[c];
        f1 += k13 * d3[c];
        double f2 = -pL2D[c];
        f2 += k20 * d0[c];
        f2 += k21 * d1[c];
        f2 += k22 * d2[c];
        f2 += k23 * d3[c];
        mL[c] = f1;
        vL[c] = -f0;
        mD[c] = f1 - f0 * L - pLL2[c];
        vD[c] = -f0 - pL[c];
        sL[c] += f0;
        sD[c] += f2;
    }
}

} // namespace

void NapraviMrezu(const TUlaz& ulaz, TMreza& mreza) {
    const std::int32_t n = ulaz.BrojPolja;
    ProvjeriUgovor(n >= 1 && n <= MaxBrojPolja, "NapraviMrezu: broj polja izvan 1..10");

    mreza.BrojPolja = n;
    mreza.XUPolju.resize(static_cast<std::size_t>(n));
    mreza.CvorLezaja.assign(static_cast<std::size_t>(n) + 1, 0);
    std::int32_t ne = 0;
    for (std::int32_t j = 1; j <= n; ++j) {
        TVek& x = mreza.XUPolju[static_cast<std::size_t>(j - 1)];
        if (PoljeImaDodatnih(ulaz, j)) {
            x = CvoroviPolja(ulaz, j);
        } else {
            // Equal elements: the positions follow the running sum below.
            x.assign(ElemenataPoPolju + 1, 0.0);
            const double l = ulaz.Polja[j].L / ElemenataPoPolju;
            for (int k = 1; k <= ElemenataPoPolju; ++k)
                x[static_cast<std::size_t>(k)] = x[static_cast<std::size_t>(k - 1)] + l;
        }
        ne += static_cast<std::int32_t>(x.size()) - 1;
        mreza.CvorLezaja[static_cast<std::size_t>(j)] = ne;
    }
    mreza.BrojElemenata = ne;
    mreza.BrojCvorova = ne + 1;

    mreza.PoljeEl.assign(ne, 0);
    mreza.DuljinaEl.assign(ne, 0.0);
    mreza.XCvor.assign(mreza.BrojCvorova, 0.0);
    mreza.LezajCvora.assign(mreza.BrojCvorova, -1);
    for (std::int32_t j = 1; j <= n; ++j) {
        const TVek& x = mreza.XUPolju[static_cast<std::size_t>(j - 1)];
        const std::int32_t prvi = mreza.CvorLezaja[static_cast<std::size_t>(j - 1)];
        const bool jednaki = !PoljeImaDodatnih(ulaz, j);
        for (std::int32_t k = prvi; k < mreza.CvorLezaja[static_cast<std::size_t>(j)]; ++k) {
            mreza.PoljeEl[k] = j;
            const auto u = static_cast<std::size_t>(k - prvi);
            mreza.DuljinaEl[k] = jednaki ? ulaz.Polja[j].L / ElemenataPoPolju : x[u + 1] - x[u];
            mreza.XCvor[k + 1] = mreza.XCvor[k] + mreza.DuljinaEl[k];
        }
    }
    for (std::int32_t s = 0; s <= n; ++s)
        mreza.LezajCvora[mreza.CvorLezaja[static_cast<std::size_t>(s)]] = s;

    // Every support is a hinge that prevents the deflection of its node; a
    // fixed end also prevents the rotation.
    constexpr std::int32_t Ucvrsceno = -1;
    const std::int32_t brojDof = 2 * mreza.BrojCvorova;
    mreza.MapaDof.assign(brojDof, 0);
    for (std::int32_t s = 0; s <= n; ++s)
        mreza.MapaDof[2 * mreza.CvorLezaja[static_cast<std::size_t>(s)]] = Ucvrsceno;
    if (ulaz.LijeviUpet) mreza.MapaDof[1] = Ucvrsceno;
    if (ulaz.DesniUpet) mreza.MapaDof[2 * ne + 1] = Ucvrsceno;

    std::int32_t brojJednadzbi = 0;
    for (std::int32_t d = 0; d < brojDof; ++d)
        if (mreza.MapaDof[d] != Ucvrsceno) mreza.MapaDof[d] = brojJednadzbi++;
    mreza.BrojJednadzbi = brojJednadzbi;
}

std::int32_t CvorUPolju(const TMreza& mreza, int j, double x) {
    const TVek& t = mreza.XUPolju[static_cast<std::size_t>(j - 1)];
    std::size_t najblizi = 0;
    for (std::size_t k = 1; k < t.size(); ++k)
        if (std::fabs(t[k] - x) < std::fabs(t[najblizi] - x)) najblizi = k;
    return mreza.CvorLezaja[static_cast<std::size_t>(j - 1)] + static_cast<std::int32_t>(najblizi);
}

TMatrica4 KrutostElementa(double L, double EIy) {
    const double c = EIy / (L * L * L);
    const double k12 = 12 * c;
    const double k6 = 6 * L * c;
    const double k4 = 4 * L * L * c;
    const double k2 = 2 * L * L * c;
    return TMatrica4{
        {{k12, k6, -k12, k6}, {k6, k4, -k6, k2}, {-k12, -k6, k12, -k6}, {k6, k2, -k6, k4}}};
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

// Beyond the occupied half bandwidth w every entry of K is +0 and so is every
// entry of H (+0 minus products +-0, divided by the pivot), which is what they
// hold already. The terms with those entries change nothing and are left
// out: on the diagonal they subtract +0*+0 = +0; below it they come first and
// subtract +-0 from the entry of K, which changes only an entry that is
// itself zero, so for such an entry they are taken as in the full band.
void Faktoriziraj(TPojasnaMatrica& K) {
    const std::int32_t N = K.N;
    constexpr std::int32_t b = SirinaPojasa;
    const std::int32_t w = ZauzetaSirina(K);
    for (std::int32_t j = 0; j < N; ++j) {
        double s = K(j, j);
        for (std::int32_t i = std::max(0, j - w); i < j; ++i)
            s -= K(j, i) * K(j, i);
        // Strict test, NaN included: a non-positive pivot means the beam is a
        // mechanism or the data are invalid (e.g. a negative span length).
        if (!(s > 0)) {
            ProvjeriAritmetiku();
            throw EGreska(PorukaPivot);
        }
        K(j, j) = std::sqrt(s);
        const std::int32_t kraj = std::min(N - 1, j + w);
        for (std::int32_t i = j + 1; i <= kraj; ++i) {
            double t = K(i, j);
            for (std::int32_t m = std::max(0, t != 0 ? i - w : i - b); m < j; ++m)
                t -= K(i, m) * K(j, m);
            K(i, j) = t / K(j, j);
        }
    }
}

double OpterecenjePolja(const TUlaz& ulaz, int a, int j) {
    const TPolje& polje = ulaz.Polja[j];
    switch (a) {
    case 0:
        return polje.q;
    case 1:
        return polje.s;
    default:
        return polje.w;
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
    const std::int32_t N = mreza.BrojJednadzbi;
    const TSlucajevi slucajevi(n);
    const std::int32_t C = slucajevi.Broj();

    // The cases are solved side by side, one column per case in every
    // row-major array below, padded with zero columns to whole blocks, so
    // that the chains of divisions of different cases overlap and the element
    // forces are computed for all cases at once. Each case still sees exactly
    // the operations of a single solve, in the same order. The columns are
    // ordered by span (permanent case, then imposed, snow, wind of span 1,
    // of span 2, ...), so that a block's right-hand sides begin late in the
    // beam when its spans do.
    const std::int32_t Cp = (C + Blok - 1) / Blok * Blok;
    const auto redak = [Cp](std::int32_t i) { return static_cast<std::size_t>(i) * Cp; };
    const auto stupac = [&slucajevi](std::int32_t c) {
        return c == TSlucajevi::Stalni
                   ? 0
                   : 1 + BrojPromjenjivih * (slucajevi.Polje(c) - 1) + slucajevi.Akcija(c);
    };

    // The load terms of the elements, one row per span whose elements are
    // equal and carry its uniform loads only (rows 1..n), and one row per
    // element of a span with point or partial loads (rows n + 1 ...).
    std::vector<std::int32_t>& redEl = ObjektNiti<std::vector<std::int32_t>, TMreza>();
    redEl.assign(static_cast<std::size_t>(ne), 0);
    std::array<bool, MaxBrojPolja + 1> dodatna{};
    for (std::int32_t j = 1; j <= n; ++j)
        dodatna[static_cast<std::size_t>(j)] = PoljeImaDodatnih(ulaz, j);
    std::int32_t brojRedova = n + 1;
    for (std::int32_t k = 0; k < ne; ++k) {
        const std::int32_t j = mreza.PoljeEl[k];
        redEl[k] = dodatna[static_cast<std::size_t>(j)] ? brojRedova++ : j;
    }

    // One block for all working arrays, kept by the thread from call to
    // call: it is neither allocated nor re-faulted again. Only the parts that
    // are summed into, and the padding columns, are cleared; every other
    // entry is written before it is read.
    const std::int32_t brojTocaka = 2 * ne;
    enum : int { Opt, PL2, PL212, PLL2, PL, PL2D, PL212D, BrojVelicinaOpterecenja };
    const std::size_t velOpt = redak(brojRedova), velY = redak(N), velS = redak(n + 1);
    enum : int {
        SilaLijevo,
        SilaDesno,
        MomentLijevo,
        MomentDesno,
        PoprecnaLijevo,
        PoprecnaDesno,
        BrojRedakaElementa
    };
    struct TRadni;
    std::vector<double>& radni = ObjektNiti<std::vector<double>, TRadni>();
    radni.resize(
        std::max(radni.size(), BrojVelicinaOpterecenja * velOpt + velY + velS +
                                   (BrojRedakaElementa + 1) * static_cast<std::size_t>(Cp)));
    double* const opt = radni.data();                         // [quantity][row][case]
    double* const Y = opt + BrojVelicinaOpterecenja * velOpt; // [equation][case]
    double* const St = Y + velY;                              // [support][case]
    double* const el = St + velS;                             // [end quantity][case]
    const double* const nule = el + BrojRedakaElementa * Cp;  // a row that does not move
    std::fill(Y, Y + velY + velS, 0.0);
    std::fill(el + BrojRedakaElementa * Cp, el + (BrojRedakaElementa + 1) * Cp, 0.0);
    const auto clan = [&](int velicina, std::int32_t j) {
        return opt + velicina * velOpt + redak(j);
    };
    for (int velicina = 0; velicina < BrojVelicinaOpterecenja; ++velicina)
        for (std::int32_t j = 1; j < brojRedova; ++j)
            std::fill(clan(velicina, j) + C, clan(velicina, j) + Cp, 0.0);

    // The uniform load of case c on span j.
    const auto jednoliko = [&](std::int32_t c, std::int32_t j) {
        if (c == TSlucajevi::Stalni) return ulaz.Polja[j].g + (ulaz.VlastitaTezina ? g0 : 0.0);
        if (slucajevi.Polje(c) == j) return OpterecenjePolja(ulaz, slucajevi.Akcija(c), j);
        return 0.0;
    };
    // Every element of a span without point or partial loads has the same
    // length and, in one case, the same uniform load, so its load terms are
    // computed once per span and case.
    for (std::int32_t j = 1; j <= n; ++j) {
        if (dodatna[static_cast<std::size_t>(j)]) continue;
        const double L = mreza.DuljinaEl[mreza.CvorLezaja[static_cast<std::size_t>(j - 1)]];
        for (std::int32_t c = 0; c < C; ++c) {
            const double pj = jednoliko(c, j);
            const std::int32_t col = stupac(c);
            clan(Opt, j)[col] = pj;
            clan(PL2, j)[col] = pj * L / 2;
            clan(PL212, j)[col] = pj * L * L / 12;
            clan(PLL2, j)[col] = pj * L * L / 2;
            clan(PL, j)[col] = pj * L;
            clan(PL2D, j)[col] = clan(PL2, j)[col];
            clan(PL212D, j)[col] = clan(PL212, j)[col];
        }
    }
    // The elements of a span with point or partial loads: the uniform load
    // and the linear parts of the partial loads over each element, each
    // partial load added into its own case.
    std::vector<TLinijsko>& linijsko = ObjektNiti<std::vector<TLinijsko>, TMreza>();
    for (std::int32_t k = 0; k < ne; ++k) {
        const std::int32_t r = redEl[k];
        if (r <= n) continue;
        const std::int32_t j = mreza.PoljeEl[k];
        const TVek& x = mreza.XUPolju[static_cast<std::size_t>(j - 1)];
        const auto u =
            static_cast<std::size_t>(k - mreza.CvorLezaja[static_cast<std::size_t>(j - 1)]);
        linijsko.assign(static_cast<std::size_t>(C), TLinijsko{});
        for (std::int32_t c = 0; c < C; ++c) {
            const double pj = jednoliko(c, j);
            linijsko[static_cast<std::size_t>(c)] = {pj, pj};
        }
        LinijskaNaElementu(ulaz, j, x[u], x[u + 1], [&](int djelovanje, const TLinijsko& e) {
            if (e.p1 == 0 && e.p2 == 0) return;
            TLinijsko& p = linijsko[static_cast<std::size_t>(slucajevi.Djelovanja(djelovanje, j))];
            p.p1 += e.p1;
            p.p2 += e.p2;
        });
        for (std::int32_t c = 0; c < C; ++c) {
            const TLinijsko& p = linijsko[static_cast<std::size_t>(c)];
            const TSileUpetosti f = SileUpetosti(p, mreza.DuljinaEl[k]);
            const std::int32_t col = stupac(c);
            clan(Opt, r)[col] = p.p1 != 0 || p.p2 != 0 ? 1.0 : 0.0;
            clan(PL2, r)[col] = f.F1;
            clan(PL212, r)[col] = f.M1;
            clan(PLL2, r)[col] = f.MomentDesno;
            clan(PL, r)[col] = f.Rezultanta;
            clan(PL2D, r)[col] = f.F2;
            clan(PL212D, r)[col] = f.M2;
        }
    }

    // Equivalent nodal loads (F1, M1, F2, -M2; for a uniform load pL/2,
    // pL^2/12, pL/2, -pL^2/12) of each case, summed element by element
    // straight into the rows of the free degrees; loads on fixed degrees go
    // straight into the supports. An unloaded element adds only zeros, which
    // change nothing, and is passed over.
    //
    // The rows of a block before its first non-zero load solve to +0 exactly
    // (+0 minus products with +0, divided by a positive pivot), which is what
    // they already hold, so the forward substitution of the block starts at
    // the first row that receives a non-zero term. Starting there is also
    // exact when the terms of that row cancel to +0: the row then solves to
    // +0 as well. (A sum that starts at +0 is never -0.)
    const std::int32_t brojBlokova = Cp / Blok;
    std::vector<std::int32_t> pocetak(brojBlokova, N);
    const auto dodaj = [&](std::int32_t d, std::int32_t c, double x) {
        const std::int32_t e = mreza.MapaDof[d];
        if (e < 0) return;
        Y[redak(e) + c] += x;
        if (x != 0) pocetak[c / Blok] = std::min(pocetak[c / Blok], e);
    };
    // Rows in ascending order, the loaded cases of an element side by side;
    // each entry still receives its terms element by element.
    std::array<std::int32_t, TSlucajevi::Najvise> opterecen;
    std::int32_t brojOpterecenih = 0;
    for (std::int32_t k = 0; k < ne; ++k) {
        const std::int32_t r = redEl[k];
        if (k == 0 || r != redEl[k - 1]) {
            brojOpterecenih = 0;
            for (std::int32_t col = 0; col < C; ++col)
                if (clan(Opt, r)[col] != 0) opterecen[brojOpterecenih++] = col;
        }
        const double* const a = clan(PL2, r);
        const double* const b = clan(PL212, r);
        const double* const a2 = clan(PL2D, r);
        const double* const b2 = clan(PL212D, r);
        for (std::int32_t o = 0; o < brojOpterecenih; ++o) {
            const std::int32_t col = opterecen[o];
            dodaj(2 * k, col, a[col]);
            dodaj(2 * k + 1, col, b[col]);
            dodaj(2 * k + 2, col, a2[col]);
            dodaj(2 * k + 3, col, -b2[col]);
        }
    }
    // Nodal loads act on their nodes; a force at a support goes straight into
    // its reaction (a moment on a held rotation goes into the restraint).
    CvornaOpterecenja(ulaz, n, [&](int polje, double a, int djelovanje, int stupanj,
                                   double vrijednost) {
        const std::int32_t cvor = CvorUPolju(mreza, polje, a);
        const std::int32_t col = stupac(slucajevi.Djelovanja(djelovanje, polje));
        const std::int32_t d = 2 * cvor + stupanj;
        if (mreza.MapaDof[d] >= 0)
            dodaj(d, col, vrijednost);
        else if (stupanj == 0)
            St[redak(mreza.LezajCvora[cvor]) + col] -= vrijednost;
    });

    RijesiSlucajeve(K, ZauzetaSirina(K), Cp, pocetak, Y);
    ProvjeriAritmetiku();

    tablice.M.resize(C);
    tablice.V.resize(C);
    tablice.W.resize(C);
    tablice.R.resize(C);
    // Row of each table by solver column (the columns are the cases in
    // another order, see stupac).
    std::array<double*, TSlucajevi::Najvise> redM, redV;
    std::vector<std::int32_t> stupci(C);
    for (std::int32_t c = 0; c < C; ++c) {
        stupci[c] = stupac(c);
        tablice.M[c].resize(brojTocaka);
        tablice.V[c].resize(brojTocaka);
        tablice.W[c].resize(nc);
        tablice.R[c].resize(n + 1);
        redM[stupci[c]] = tablice.M[c].data();
        redV[stupci[c]] = tablice.V[c].data();
    }

    // Displacements of degree g in every case; fixed degrees do not move.
    const auto pomaci = [&](std::int32_t g) {
        const std::int32_t e = mreza.MapaDof[g];
        return e >= 0 ? Y + redak(e) : nule;
    };
    // The end forces are summed per node only where a reaction is wanted, at
    // the supports; elsewhere into rows cleared for each element.
    double* const sL = el + SilaLijevo * Cp;
    double* const sD = el + SilaDesno * Cp;
    double* const mL = el + MomentLijevo * Cp;
    double* const mD = el + MomentDesno * Cp;
    double* const vL = el + PoprecnaLijevo * Cp;
    double* const vD = el + PoprecnaDesno * Cp;
    const auto zbroj = [&](std::int32_t cvor, double* odbaci) {
        if (mreza.LezajCvora[cvor] >= 0) return St + redak(mreza.LezajCvora[cvor]);
        std::fill(odbaci, odbaci + Cp, 0.0);
        return odbaci;
    };
    for (std::int32_t k = 0; k < ne; ++k) {
        const std::int32_t r = redEl[k];
        SileElementa(KrutostElementa(mreza.DuljinaEl[k], EIy), mreza.DuljinaEl[k], Cp,
                     pomaci(2 * k), pomaci(2 * k + 1), pomaci(2 * k + 2), pomaci(2 * k + 3),
                     clan(PL2, r), clan(PL212, r), clan(PL2D, r), clan(PLL2, r), clan(PL, r), mL,
                     mD, vL, vD, zbroj(k, sL), zbroj(k + 1, sD));
        for (std::int32_t col = 0; col < C; ++col) {
            redM[col][2 * k] = mL[col];
            redM[col][2 * k + 1] = mD[col];
            redV[col][2 * k] = vL[col];
            redV[col][2 * k + 1] = vD[col];
        }
    }

    std::array<double*, TSlucajevi::Najvise> redW, redR;
    for (std::int32_t c = 0; c < C; ++c) {
        redW[stupci[c]] = tablice.W[c].data();
        redR[stupci[c]] = tablice.R[c].data();
    }
    for (std::int32_t m = 0; m < nc; ++m) {
        const double* w = pomaci(2 * m);
        for (std::int32_t col = 0; col < C; ++col)
            redW[col][m] = w[col] * MmPoM;
    }
    for (std::int32_t s = 0; s <= n; ++s) {
        const double* sila = St + redak(s);
        for (std::int32_t col = 0; col < C; ++col)
            redR[col][s] = -sila[col];
    }
    ProvjeriAritmetiku();
}

// Four lanes of one strip of StupaciTrake columns, summed in registers while
// the rows are added; the lane-wise comparisons and selections give max(0, x)
// and min(0, x) exactly.
NOSTREL_VISE_VERZIJA
void ZbrojiPoZnakuTrake(const double* const* redci, int brojRedaka, std::size_t brojStupaca,
                        double* P, double* N) {
    constexpr std::size_t CetiriPoTraci = StupaciTrake / 4;
    const TCetiri nula{};
    for (std::size_t t0 = 0; t0 < brojStupaca; t0 += StupaciTrake) {
        std::array<TCetiri, CetiriPoTraci> p{}, q{};
        for (int j = 0; j < brojRedaka; ++j)
            for (std::size_t v = 0; v < CetiriPoTraci; ++v) {
                const TCetiri x = *reinterpret_cast<const TCetiriU*>(redci[j] + t0 + 4 * v);
                p[v] += nula < x ? x : nula;
                q[v] += x < nula ? x : nula;
            }
        for (std::size_t v = 0; v < CetiriPoTraci; ++v) {
            *reinterpret_cast<TCetiriU*>(P + t0 + 4 * v) = p[v];
            *reinterpret_cast<TCetiriU*>(N + t0 + 4 * v) = q[v];
        }
    }
}
