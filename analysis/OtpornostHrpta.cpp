#include "OtpornostHrpta.h"

#include <algorithm>
#include <cmath>

#include "Konstante.h"

namespace {
constexpr double NUkN = 1e-3;

// One branch of 6.5(1) with m2 as given: ly of (6.10) to (6.12), lambda_F
// of (6.4), chi_F of (6.3), Leff of (6.2) and FRd of (6.1).
TGranaM2 Grana(const TProfil& p, double fy, double gamaM1, const TOtpornostHrpta& r, double m2) {
    TGranaM2 g;
    g.m2 = m2;
    const double tf = p.tf;
    // (6.10): types (a) and (b), and the first bound of type (c).
    g.ly = r.ss + 2 * tf * (1 + std::sqrt(r.m1 + m2));
    g.JednadzbaLy = 10;
    if (r.a > 0 && r.Tip != UnosTipC) g.ly = std::min(g.ly, r.a);
    if (r.Tip == UnosTipC) {
        const double l11 = r.le + tf * std::sqrt(r.m1 / 2 + (r.le / tf) * (r.le / tf) + m2);
        const double l12 = r.le + tf * std::sqrt(r.m1 + m2);
        g.LyJednadzbi = {g.ly, l11, l12};
        if (l11 < g.ly) {
            g.ly = l11;
            g.JednadzbaLy = 11;
        }
        if (l12 < g.ly) {
            g.ly = l12;
            g.JednadzbaLy = 12;
        }
    }
    g.LambdaF = std::sqrt(g.ly * p.tw * fy * NUkN / r.Fcr);  // (6.4)
    g.ChiF = std::min(BrojnikChiF / g.LambdaF, 1.0);         // (6.3)
    g.Leff = g.ChiF * g.ly;                                  // (6.2)
    g.FRd = fy * g.Leff * p.tw / gamaM1 * NUkN;              // (6.1)
    return g;
}

} // namespace

TOtpornostHrpta OtpornostHrpta(const TProfil& p, double fy, double gamaM1, ETipUnosaSile tip,
                               double ss, double c, double a) {
    TOtpornostHrpta r;
    r.Tip = tip;
    r.hw = p.h - 2 * p.tf;
    r.ss = std::clamp(ss, 0.0, r.hw);
    r.c = tip == UnosTipC ? std::max(c, 0.0) : 0.0;
    r.a = a > 0 ? a : 0.0;
    const double hwa = r.a > 0 ? r.hw / r.a : 0.0;
    switch (tip) {
    case UnosTipB:
        r.kF = KFTipB + KFTipAB * hwa * hwa; // Figure 6.1 (b)
        break;
    case UnosTipC:
        r.kF = std::min(KFTipC + KFTipCNagib * (r.ss + r.c) / r.hw, KFTipA); // Figure 6.1 (c)
        break;
    default:
        r.kF = KFTipA + KFTipAB * hwa * hwa; // Figure 6.1 (a)
    }
    // (6.5)
    r.Fcr = FaktorFcr * r.kF * ModulElasticnosti * p.tw * p.tw * p.tw / r.hw * NUkN;
    // (6.8), (6.9): the web and the flanges of a rolled section share fy.
    r.m1 = p.b / p.tw;
    const double m2 = FaktorM2 * (r.hw / p.tf) * (r.hw / p.tf);
    if (tip == UnosTipC) {
        // (6.13): le = kF E tw^2 / (2 fyw hw) <= ss + c.
        r.le = std::min(r.kF * ModulElasticnosti * p.tw * p.tw / (2 * fy * r.hw), r.ss + r.c);
    }
    // 6.5(1): m2 of (6.9) where lambda_F > 0,5, else 0; lambda_F depends on
    // m2 through ly. ly, hence lambda_F, grows with m2, so at least one branch
    // is self-consistent; where both are, the smaller resistance governs.
    const TGranaM2 s = Grana(p, fy, gamaM1, r, m2);
    const TGranaM2 bez = Grana(p, fy, gamaM1, r, 0.0);
    const bool sVrijedi = s.LambdaF > LambdaFGranica;
    const bool bezVrijedi = bez.LambdaF <= LambdaFGranica;
    r.ObjeGrane = sVrijedi && bezVrijedi;
    const bool uzmiBez = !sVrijedi || (r.ObjeGrane && bez.FRd < s.FRd);
    const TGranaM2& g = uzmiBez ? bez : s;
    if (r.ObjeGrane) r.Druga = uzmiBez ? s : bez;
    r.m2 = g.m2;
    r.ly = g.ly;
    r.JednadzbaLy = g.JednadzbaLy;
    r.LyJednadzbi = g.LyJednadzbi;
    r.LambdaF = g.LambdaF;
    r.ChiF = g.ChiF;
    r.Leff = g.Leff;
    r.FRd = g.FRd;
    return r;
}
