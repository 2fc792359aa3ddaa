#include "Pridrzanja.h"

#include <algorithm>
#include <cmath>

#include "Greska.h"
#include "Opterecenja.h"
#include "Ulaz.h"

namespace {

// Restraints closer than this share of the span are one.
constexpr double UdioDodira = 1e-9;

// The largest count of regular segments reported; more are that many.
constexpr int MaxBrojSegmenata = 1'000'000'000;

} // namespace

double DuljinaIzvijanja(double LcrUlaz, double Lpolja) {
    // Lateral restraints closer than the span shorten the buckling length; a
    // longer input cannot exceed the distance between the supports.
    if (LcrUlaz > 0 && LcrUlaz < Lpolja) return LcrUlaz;
    return Lpolja;
}

int BrojSegmenata(double Lcr, double L) {
    const double Lseg = DuljinaIzvijanja(Lcr, L);
    if (!(Lseg < L)) return 1;
    // The formula takes any Lcr, so L / Lcr may pass what an int holds (or be
    // infinite): such a count only ever means "more than any list", so it is
    // held at a bound far above every limit it is compared with.
    const double n = std::ceil(L / Lseg * (1 - 1e-12));
    return n < MaxBrojSegmenata ? static_cast<int>(n) : MaxBrojSegmenata;
}

TPridrzanjaPolja PridrzanjaPolja(const TUlaz& ulaz, int i) {
    TPridrzanjaPolja p;
    p.L = ulaz.Polja[static_cast<std::size_t>(i)].L;
    p.Razmak = DuljinaIzvijanja(ulaz.Lcr, p.L);
    p.BrojRazmaka = BrojSegmenata(ulaz.Lcr, p.L);
    p.Sile = PridrzanjaSila(ulaz, i);
    return p;
}

std::vector<TSegmentPolja> SegmentiPolja(const TPridrzanjaPolja& p) {
    ProvjeriUgovor(p.BrojRazmaka <= MaxSegmenataPolja ||
                       p.BrojRazmaka - 1 <= static_cast<int>(p.Sile.size()),
                   "SegmentiPolja: previše pravilnih pridržanja za popis");
    const double dodir = UdioDodira * p.L;
    std::vector<TSegmentPolja> r;
    for (int s = 0; s < p.BrojRazmaka; ++s) {
        const double od = s * p.Razmak;
        const bool zadnji = s + 1 == p.BrojRazmaka;
        const double Ls = zadnji ? p.L - s * p.Razmak : p.Razmak;
        const double kraj = zadnji ? p.L : (s + 1) * p.Razmak;
        // The loads inside this interval cut it again.
        double x0 = od;
        for (const double x : p.Sile) {
            if (!(x > od + dodir && x < od + Ls - dodir)) continue;
            if (x - x0 > dodir) r.push_back({x0, x, x - x0});
            x0 = x;
        }
        r.push_back({x0, kraj, x0 == od ? Ls : od + Ls - x0});
    }
    return r;
}

double NajduljiSegment(const TPridrzanjaPolja& p) {
    // With more whole intervals between regular restraints than loads to cut
    // them, one stays whole and nothing is longer.
    if (p.Sile.empty() || p.BrojRazmaka - 1 > static_cast<int>(p.Sile.size())) return p.Razmak;
    double najdulji = 0;
    for (const TSegmentPolja& s : SegmentiPolja(p))
        najdulji = std::max(najdulji, s.L);
    return najdulji;
}
