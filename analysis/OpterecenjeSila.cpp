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

bool SileOpterecuju(const TUlaz& ulaz, int a, int j) {
    for (const TSila& s : ulaz.Sile)
        if (s.Polje == j && s.Djelovanje == a + 1 && s.P != 0) return true;
    return false;
}

bool SileNaPolju(const TUlaz& ulaz, int j) {
    for (const TSila& s : ulaz.Sile)
        if (s.Polje == j) return true;
    return false;
}

void SileCvorovi(const TUlaz& ulaz, int j, std::vector<double>& x) {
    for (const TSila& s : ulaz.Sile)
        if (s.Polje == j) CvoroviSile(s, x);
}

// A point load stands on a node, so no element carries any of it.
void SileLinijska(const TUlaz&, int, double, double, const TDodajLinijsko&) {}

void SileCvorne(const TUlaz& ulaz, int n, const TDodajCvorno& dodaj) {
    for (const TSila& s : ulaz.Sile)
        if (s.Polje >= 1 && s.Polje <= n) dodaj(s.Polje, s.a, s.Djelovanje, 0, s.P);
}

void SileIzvijanje(const TUlaz& ulaz, int j, const TDodajSiluIzvijanja& dodaj) {
    for (const TSila& s : ulaz.Sile)
        if (s.Polje == j) dodaj(s.a, s.Djelovanje, s.P);
}
