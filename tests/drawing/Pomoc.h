#pragma once
// Shared helpers of the drawing tests: beams laid out as the analysis lays
// them out, and pixel probes.
#include <QImage>
#include <vector>

#include "Platno.h"
#include "Proracun.h"

// A beam with the given span lengths (m), pinned ends, no loads.
inline TUlaz Greda(const std::vector<double>& duljine) {
    TUlaz u;
    u.BrojPolja = static_cast<int>(duljine.size());
    for (int i = 1; i <= u.BrojPolja; ++i)
        u.Polja[i].L = duljine[i - 1];
    return u;
}

// Results with the station, node and support layout of the analysis
// (20 elements per span, two stations per element) and every value zero.
inline TRezultati Raspored(const TUlaz& u) {
    TRezultati r;
    const int n = u.BrojPolja;
    r.BrojCvorova = ElemenataPoPolju * n + 1;
    r.BrojTocaka = 2 * ElemenataPoPolju * n;
    r.BrojLezajeva = n + 1;
    double x0 = 0;
    r.XLezaj.push_back(0);
    r.XCvor.push_back(0);
    for (int j = 1; j <= n; ++j) {
        const double L = u.Polja[j].L;
        for (int e = 0; e < ElemenataPoPolju; ++e) {
            const double a = x0 + L * e / ElemenataPoPolju;
            const double b = x0 + L * (e + 1) / ElemenataPoPolju;
            r.X.push_back(a);
            r.X.push_back(b);
            r.PoljeTocke.push_back(j);
            r.PoljeTocke.push_back(j);
            r.XCvor.push_back(b);
        }
        x0 += L;
        r.XLezaj.push_back(x0);
    }
    r.UkupnaDuljina = x0;
    for (TVek* v : {&r.MEdMax, &r.MEdMin, &r.VEdMax, &r.VEdMin})
        v->assign(r.BrojTocaka, 0.0);
    for (TVek* v : {&r.ProgibMax, &r.ProgibMin, &r.Progib2Max, &r.Progib2Min})
        v->assign(r.BrojCvorova, 0.0);
    for (TVek* v :
         {&r.REdMax, &r.REdMin, &r.Gk, &r.QkMax, &r.QkMin, &r.SkMax, &r.SkMin, &r.WkMax, &r.WkMin})
        v->assign(r.BrojLezajeva, 0.0);
    return r;
}

inline TBoja Piksel(const QImage& s, int x, int y) {
    const QRgb p = s.pixel(x, y);
    return TBoja{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                 static_cast<std::uint8_t>(qBlue(p))};
}

// Number of pixels of one colour inside the rectangle [x1, x2) x [y1, y2).
inline int Broj(const QImage& s, TBoja boja, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(y1, 0); y < std::min(y2, s.height()); ++y)
        for (int x = std::max(x1, 0); x < std::min(x2, s.width()); ++x)
            if (Piksel(s, x, y) == boja) ++n;
    return n;
}

inline int Broj(const QImage& s, TBoja boja) {
    return Broj(s, boja, 0, 0, s.width(), s.height());
}

// Runs of one colour along a row between columns x1 and x2 (exclusive).
inline int Nizova(const QImage& s, TBoja boja, int y, int x1, int x2) {
    int n = 0;
    bool u = false;
    for (int x = x1; x < x2; ++x) {
        const bool je = Piksel(s, x, y) == boja;
        if (je && !u) ++n;
        u = je;
    }
    return n;
}

inline void PrintTo(const TBoja& b, std::ostream* os) {
    *os << "(" << int(b.R) << ", " << int(b.G) << ", " << int(b.B) << ")";
}
