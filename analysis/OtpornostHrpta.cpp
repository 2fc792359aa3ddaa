#include "OtpornostHrpta.h"

#include <algorithm>
#include <cmath>

#include "Konstante.h"

namespace {
constexpr double NUkN = 1e-3;

// Effective loaded length of the flange, (6.10) to (6.12), with m2 as given.
void DuljinaLy(const TProfil& p, TOtpornostHrpta& r) {
    const double tf = p.tf;
    // (6.10): types (a) and (b), and the first bound of type (c).
    r.ly = r.ss + 2 * tf * (1 + std::sqrt(r.m1 + r.m2));
    r.JednadzbaLy = 10;
    if (r.a > 0 && r.Tip != UnosTipC) r.ly = std::min(r.ly, r.a);
    if (r.Tip == UnosTipC) {
        const double l11 = r.le + tf * std::sqrt(r.m1 / 2 + (r.le / tf) * (r.le / tf) + r.m2);
        const double l12 = r.le + tf * std::sqrt(r.m1 + r.m2);
        if (l11 < r.ly) {
            r.ly = l11;
            r.JednadzbaLy = 11;
        }
        if (l12 < r.ly) {
            r.ly = l12;
            r.JednadzbaLy = 12;
        }
    }
}

void Vitkost(const TProfil& p, double fy, TOtpornostHrpta& r) {
    // (6.4): lambda_F = sqrt(ly tw fyw / Fcr).
    r.LambdaF = std::sqrt(r.ly * p.tw * fy * NUkN / r.Fcr);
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
    // m2 first as for a slender web; where that gives lambda_F <= 0,5 it is 0
    // (6.5(1)), and the smaller ly can only lower lambda_F further.
    r.m2 = m2;
    DuljinaLy(p, r);
    Vitkost(p, fy, r);
    if (r.LambdaF <= LambdaFGranica) {
        r.m2 = 0;
        DuljinaLy(p, r);
        Vitkost(p, fy, r);
    }
    r.ChiF = std::min(BrojnikChiF / r.LambdaF, 1.0); // (6.3)
    r.Leff = r.ChiF * r.ly;                          // (6.2)
    r.FRd = fy * r.Leff * p.tw / gamaM1 * NUkN;      // (6.1)
    return r;
}
