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
