// A partial line load varying linearly from pa at a to pb at b: nodes at both
// ends, and on every element between them the linear load of the stretch it
// covers.
#include "Opterecenja.h"

void CvoroviDjelomicnog(const TDjelomicnoOpterecenje& d, std::vector<double>& x) {
    x.push_back(d.a);
    x.push_back(d.b);
}

TLinijsko DjelomicnoNaElementu(const TDjelomicnoOpterecenje& d, double x0, double x1) {
    const double sredina = (x0 + x1) / 2;
    if (!(sredina > d.a && sredina < d.b)) return {};
    // Intensity at x: pa + (pb - pa) (x - a) / (b - a); exact at the ends.
    const auto p = [&](double x) {
        if (x <= d.a) return d.pa;
        if (x >= d.b) return d.pb;
        return d.pa + (d.pb - d.pa) * ((x - d.a) / (d.b - d.a));
    };
    return {p(x0), p(x1)};
}

bool DjelomicnaOpterecuju(const TUlaz& ulaz, int a, int j) {
    for (const TDjelomicnoOpterecenje& d : ulaz.DjelomicnaOpterecenja)
        if (d.Polje == j && d.Djelovanje == a + 1 && (d.pa != 0 || d.pb != 0)) return true;
    return false;
}

bool DjelomicnaNaPolju(const TUlaz& ulaz, int j) {
    for (const TDjelomicnoOpterecenje& d : ulaz.DjelomicnaOpterecenja)
        if (d.Polje == j) return true;
    return false;
}

void DjelomicnaCvorovi(const TUlaz& ulaz, int j, std::vector<double>& x) {
    for (const TDjelomicnoOpterecenje& d : ulaz.DjelomicnaOpterecenja)
        if (d.Polje == j) CvoroviDjelomicnog(d, x);
}

void DjelomicnaLinijska(const TUlaz& ulaz, int j, double x0, double x1,
                        const TDodajLinijsko& dodaj) {
    for (const TDjelomicnoOpterecenje& d : ulaz.DjelomicnaOpterecenja)
        if (d.Polje == j) dodaj(d.Djelovanje, DjelomicnoNaElementu(d, x0, x1));
}

// A line load puts nothing on the nodes directly: its fixed-end forces come
// from the elements.
void DjelomicnaCvorne(const TUlaz&, int, const TDodajCvorno&) {}

// Its work against the load height is taken in the diagram's pieces (their
// line load), not as forces.
void DjelomicnaIzvijanje(const TUlaz&, int, const TDodajSiluIzvijanja&) {}
