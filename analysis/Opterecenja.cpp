// The extra loads of a design gathered for the beam model, and the fixed-end
// forces and simple-beam moment of a linear element load.
#include "Opterecenja.h"

#include <algorithm>
#include <cmath>

namespace {

// Two node positions closer than this share of the span are one node.
constexpr double UdioIstogCvora = 1e-9;

// The shapes of load the model knows, each from its own file. A new shape is
// one more row (and its file).
struct TOblik {
    bool (*Opterecuje)(const TUlaz&, int, int);
    bool (*NaPolju)(const TUlaz&, int);
    void (*Cvorovi)(const TUlaz&, int, std::vector<double>&);
    void (*Linijska)(const TUlaz&, int, double, double, const TDodajLinijsko&);
    void (*Cvorne)(const TUlaz&, int, const TDodajCvorno&);
    void (*Izvijanje)(const TUlaz&, int, const TDodajSiluIzvijanja&);
};

constexpr TOblik Oblici[] = {
    {SileOpterecuju, SileNaPolju, SileCvorovi, SileLinijska, SileCvorne, SileIzvijanje},
    {DjelomicnaOpterecuju, DjelomicnaNaPolju, DjelomicnaCvorovi, DjelomicnaLinijska,
     DjelomicnaCvorne, DjelomicnaIzvijanje},
};

} // namespace

TSileUpetosti SileUpetosti(const TLinijsko& p, double l) {
    TSileUpetosti f;
    if (p.p1 == p.p2) {
        // The uniform load, in the operations the uniform spans always used.
        const double q = p.p1;
        f.F1 = f.F2 = q * l / 2;
        f.M1 = f.M2 = q * l * l / 12;
        f.Rezultanta = q * l;
        f.MomentDesno = q * l * l / 2;
        return f;
    }
    // Linear load: fixed-end forces of the cubic beam element (exact).
    f.F1 = l * (7 * p.p1 + 3 * p.p2) / 20;
    f.F2 = l * (3 * p.p1 + 7 * p.p2) / 20;
    f.M1 = l * l * (3 * p.p1 + 2 * p.p2) / 60;
    f.M2 = l * l * (2 * p.p1 + 3 * p.p2) / 60;
    f.Rezultanta = l * (p.p1 + p.p2) / 2;
    f.MomentDesno = l * l * (2 * p.p1 + p.p2) / 6;
    return f;
}

double MomentProsteGrede(const TLinijsko& p, double l, double xi) {
    if (p.p1 == p.p2) return p.p1 * xi * (l - xi) / 2;
    return xi * (l - xi) / (6 * l) * (p.p1 * (2 * l - xi) + p.p2 * (l + xi));
}

bool SlucajOpterecen(const TUlaz& ulaz, int a, int j) {
    const TPolje& p = ulaz.Polja[static_cast<std::size_t>(j)];
    if ((a == 0 ? p.q : a == 1 ? p.s : p.w) != 0) return true;
    for (const TOblik& o : Oblici)
        if (o.Opterecuje(ulaz, a, j)) return true;
    return false;
}

bool PoljeImaDodatnih(const TUlaz& ulaz, int j) {
    for (const TOblik& o : Oblici)
        if (o.NaPolju(ulaz, j)) return true;
    return false;
}

void LinijskaNaElementu(const TUlaz& ulaz, int j, double x0, double x1,
                        const TDodajLinijsko& dodaj) {
    for (const TOblik& o : Oblici) o.Linijska(ulaz, j, x0, x1, dodaj);
}

void CvornaOpterecenja(const TUlaz& ulaz, int n, const TDodajCvorno& dodaj) {
    for (const TOblik& o : Oblici) o.Cvorne(ulaz, n, dodaj);
}

void SileIzvijanjaPolja(const TUlaz& ulaz, int j, const TDodajSiluIzvijanja& dodaj) {
    for (const TOblik& o : Oblici) o.Izvijanje(ulaz, j, dodaj);
}

std::vector<double> DodatniCvoroviPolja(const TUlaz& ulaz, int j) {
    std::vector<double> x;
    for (const TOblik& o : Oblici) o.Cvorovi(ulaz, j, x);
    const double L = ulaz.Polja[static_cast<std::size_t>(j)].L;
    const double dodir = UdioIstogCvora * L;
    std::sort(x.begin(), x.end());
    std::vector<double> r;
    for (const double t : x) {
        // The supports are nodes already.
        if (!(t > dodir && t < L - dodir)) continue;
        if (!r.empty() && t - r.back() <= dodir) continue;
        r.push_back(t);
    }
    return r;
}

std::vector<double> CvoroviPolja(const TUlaz& ulaz, int j) {
    const double L = ulaz.Polja[static_cast<std::size_t>(j)].L;
    const std::vector<double> dodatni = DodatniCvoroviPolja(ulaz, j);
    const double dioPolja = L / ElemenataPoPolju;
    std::vector<double> x;
    x.push_back(0.0);
    std::size_t d = 0;
    for (int k = 1; k <= ElemenataPoPolju; ++k) {
        const double t = k == ElemenataPoPolju ? L : k * dioPolja;
        // The load nodes before this division node.
        while (d < dodatni.size() && dodatni[d] < t - 1e-3 * dioPolja)
            x.push_back(dodatni[d++]);
        // A load node at the division node takes its place.
        if (d < dodatni.size() && dodatni[d] <= t + 1e-3 * dioPolja && k < ElemenataPoPolju)
            x.push_back(dodatni[d++]);
        else
            x.push_back(t);
    }
    return x;
}

