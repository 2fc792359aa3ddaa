#include "ProvjeraHrpta.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Kombinacije.h"
#include "Konstante.h"
#include "OtpornostHrpta.h"

namespace {

constexpr double MmPoM = 1000.0;
constexpr double NmmUkNm = 1e6;
// Two stations closer than this (m) are one: the stations of a node repeat
// its abscissa up to rounding.
constexpr double IstoMjesto = 1e-6;
// Relative to Wel,y fy / gamma_M0.
constexpr double ZanemarivMoment = 1e-9;

// The ULS envelopes at abscissa x: the largest MEd,max and the smallest
// MEd,min of the stations there (a node's two stations), else linearly
// between the neighbouring stations.
void MomentiU(const TRezultati& rez, double x, double& Mmax, double& Mmin) {
    bool ima = false;
    for (std::size_t t = 0; t < rez.X.size(); ++t) {
        if (std::fabs(rez.X[t] - x) > IstoMjesto) continue;
        Mmax = ima ? std::max(Mmax, rez.MEdMax[t]) : rez.MEdMax[t];
        Mmin = ima ? std::min(Mmin, rez.MEdMin[t]) : rez.MEdMin[t];
        ima = true;
    }
    if (ima || rez.X.empty()) return;
    std::size_t d = 1;
    while (d + 1 < rez.X.size() && rez.X[d] < x)
        ++d;
    const std::size_t l = d - 1;
    const double h = rez.X[d] - rez.X[l];
    const double u = h > 0 ? std::clamp((x - rez.X[l]) / h, 0.0, 1.0) : 0.0;
    Mmax = rez.MEdMax[l] + u * (rez.MEdMax[d] - rez.MEdMax[l]);
    Mmin = rez.MEdMin[l] + u * (rez.MEdMin[d] - rez.MEdMin[l]);
}

double XSile(const TRezultati& rez, const TSila& s) {
    return rez.XLezaj[static_cast<std::size_t>(s.Polje - 1)] + s.a;
}

// The point loads entering through the flange at one place.
struct TGrupa {
    double x = 0;
    std::vector<std::int32_t> sile;
    double ss = 0;
    double FEd = 0;
    std::int32_t lezaj = -1; // the support within whose bearing length it stands
};

void Upisi(TProvjeraHrpta& p, const TOtpornostHrpta& o) {
    p.Tip = o.Tip;
    p.hw = o.hw;
    p.ss = o.ss;
    p.c = o.c;
    p.kF = o.kF;
    p.Fcr = o.Fcr;
    p.m1 = o.m1;
    p.m2 = o.m2;
    p.le = o.le;
    p.ly = o.ly;
    p.JednadzbaLy = o.JednadzbaLy;
    p.LambdaF = o.LambdaF;
    p.ChiF = o.ChiF;
    p.Leff = o.Leff;
    p.FRd = o.FRd;
}

// 7.2 with the moment that compresses the loaded flange (sagging for the top
// flange, hogging for the bottom one; either for type (b), both loaded).
void Dovrsi(const TUlaz& ulaz, const TRezultati& rez, bool gornja, bool donja,
            TProvjeraHrpta& p) {
    p.Eta2 = p.FEd / p.FRd;
    double Mmax = 0, Mmin = 0;
    MomentiU(rez, p.X, Mmax, Mmin);
    double M = 0;
    if (gornja && Mmax > 0) M = Mmax;
    if (donja && Mmin < 0) M = std::max(M, -Mmin);
    p.Iskoristivost = p.Eta2;
    const double MRd = rez.Profil.Wely * rez.Fy / ulaz.GamaM0 / NmmUkNm;
    // A moment within rounding of zero (a pinned end) compresses no flange.
    if (M > ZanemarivMoment * MRd) {
        p.Interakcija = true;
        p.MEd = M;
        p.Eta1 = M / MRd;
        p.EtaInterakcije = p.Eta2 + FaktorEta1Interakcije * p.Eta1;
        p.Iskoristivost = std::max(p.Eta2, p.EtaInterakcije / GranicaInterakcijeHrpta);
    }
}

} // namespace

std::string MjestoProvjereHrpta(const TProvjeraHrpta& p) {
    if (p.Lezaj >= 0) return std::string("ležaj ") + static_cast<char>('A' + p.Lezaj);
    std::string r = p.Sile.size() > 1 ? "sile " : "sila ";
    for (std::size_t k = 0; k < p.Sile.size(); ++k)
        r += (k ? ", " : "") + std::to_string(p.Sile[k] + 1);
    return r;
}

void ProvjeriHrbat(const TUlaz& ulaz, TRezultati& rez) {
    rez.Hrbat.clear();
    if (!ulaz.ProvjeriHrbat) return;
    const int n = ulaz.BrojPolja;
    const TProfil& profil = rez.Profil;
    const auto otpornost = [&](ETipUnosaSile tip, double ss, double c) {
        return OtpornostHrpta(profil, rez.Fy, ulaz.GamaM1, tip, ss, c);
    };
    const auto duljinaLezaja = [&](int s) {
        return ulaz.DuljinaLezaja[static_cast<std::size_t>(s)];
    };

    // The point loads by place (closer than RazmakIstogMjesta, as the mesh
    // takes them), in the order of the input's first load there.
    std::vector<TGrupa> grupe;
    for (std::size_t k = 0; k < ulaz.Sile.size(); ++k) {
        const TSila& s = ulaz.Sile[k];
        if (s.Polje < 1 || s.Polje > n || !s.PrekoPojasnice) continue;
        const double x = XSile(rez, s);
        auto g = std::find_if(grupe.begin(), grupe.end(),
                              [&](const TGrupa& g) { return IstoMjestoOpterecenja(g.x, x); });
        if (g == grupe.end()) {
            grupe.push_back({x, {}, s.ss, 0, -1});
            g = grupe.end() - 1;
        }
        g->sile.push_back(static_cast<std::int32_t>(k));
        g->ss = std::min(g->ss, s.ss);
    }
    const TPsi psi = FaktoriPsi(ulaz);
    for (TGrupa& g : grupe) {
        // (6.10) of the loads at this place: per action the sum of their
        // values, the downward part of the variable ones combined.
        double G = 0;
        TTrojka Q{};
        for (const std::int32_t k : g.sile) {
            const TSila& s = ulaz.Sile[static_cast<std::size_t>(k)];
            if (s.Djelovanje == DjelovanjeG) G += s.P;
            else Q[static_cast<std::size_t>(s.Djelovanje - 1)] += s.P;
        }
        for (double& q : Q)
            q = std::max(q, 0.0);
        g.FEd = std::max(ulaz.GamaGsup * G, ulaz.GamaGinf * G) +
                ulaz.GamaQ * KombinacijaMax(Q, psi);
        for (int s = 0; s <= n; ++s)
            if (ulaz.PrekoPojasniceLezaja[static_cast<std::size_t>(s)] &&
                std::fabs(g.x - rez.XLezaj[static_cast<std::size_t>(s)]) <=
                    duljinaLezaja(s) / 2 / MmPoM + IstoMjesto)
                g.lezaj = s;
    }

    // The type and resistance of a support's or a place's check.
    const auto tipIOtpornost = [&](int lezaj, bool sPilom, double ss) {
        const bool kraj = lezaj == 0 || lezaj == n;
        const double c =
            lezaj == 0 ? ulaz.RazmakDoKraja[0] : (lezaj == n ? ulaz.RazmakDoKraja[1] : 0.0);
        if (lezaj < 0) return otpornost(UnosTipA, ss, 0);
        if (!sPilom) return otpornost(kraj ? UnosTipC : UnosTipA, ss, c);
        TOtpornostHrpta b = otpornost(UnosTipB, ss, 0);
        if (kraj) {
            const TOtpornostHrpta tc = otpornost(UnosTipC, ss, c);
            if (tc.FRd < b.FRd) b = tc;
        }
        return b;
    };

    for (int s = 0; s <= n; ++s) {
        const auto us = static_cast<std::size_t>(s);
        if (!ulaz.PrekoPojasniceLezaja[us] || !(rez.REdMax[us] > 0)) continue;
        double ss = duljinaLezaja(s);
        bool sPilom = false;
        for (const TGrupa& g : grupe)
            if (g.lezaj == s && g.FEd > 0) {
                sPilom = true;
                ss = std::min(ss, g.ss);
            }
        TProvjeraHrpta p;
        p.Lezaj = s;
        p.X = rez.XLezaj[us];
        p.FEd = rez.REdMax[us];
        p.ssZadano = ss;
        Upisi(p, tipIOtpornost(s, sPilom, ss));
        Dovrsi(ulaz, rez, sPilom, true, p);
        rez.Hrbat.push_back(p);
    }
    for (const TGrupa& g : grupe) {
        if (!(g.FEd > 0)) continue;
        const bool sLezajem =
            g.lezaj >= 0 && rez.REdMax[static_cast<std::size_t>(g.lezaj)] > 0;
        const double ss = sLezajem ? std::min(g.ss, duljinaLezaja(g.lezaj)) : g.ss;
        TProvjeraHrpta p;
        p.Sile = g.sile;
        p.X = g.x;
        p.FEd = g.FEd;
        p.ssZadano = ss;
        Upisi(p, tipIOtpornost(sLezajem ? g.lezaj : -1, sLezajem, ss));
        Dovrsi(ulaz, rez, true, sLezajem, p);
        rez.Hrbat.push_back(p);
    }
    std::stable_sort(rez.Hrbat.begin(), rez.Hrbat.end(),
                     [](const TProvjeraHrpta& a, const TProvjeraHrpta& b) { return a.X < b.X; });
    for (const TProvjeraHrpta& p : rez.Hrbat)
        rez.MaxIskoristivost = std::max(rez.MaxIskoristivost, p.Iskoristivost);
}
