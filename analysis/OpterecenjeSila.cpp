// A point load: one node under it, where it acts as a nodal force, so that M
// and V are exact there (V jumps between the stations on both sides of the
// node). It puts nothing on the elements.
#include "Opterecenja.h"

#include <algorithm>

void CvoroviSile(const TSila& s, std::vector<double>& x) {
    x.push_back(s.a);
}

std::vector<double> PridrzanjaSila(const TUlaz& ulaz, int j) {
    std::vector<double> x;
    const double L = ulaz.Polja[static_cast<std::size_t>(j)].L;
    for (const TSila& s : ulaz.Sile)
        if (s.Polje == j && s.Pridrzanje && s.a > 0 && s.a < L) x.push_back(s.a);
    std::sort(x.begin(), x.end());
    return x;
}
