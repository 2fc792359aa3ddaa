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
    p.LyJednadzbi = o.LyJednadzbi;
    p.ObjeGrane = o.ObjeGrane;
    p.Druga = o.Druga;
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

std::array<double, 2> RazmakDoKrajeva(const TUlaz& ulaz, double duljina, double x, double ss) {
    // Beyond an end support bearing through the flange the beam runs on for
    // half its bearing length and RazmakDoKraja; on an end plate or cleats it
    // is taken to end at the support's axis (an unstiffened end, the safe
    // side).
    const auto preko = [&](int s, std::size_t k) {
        const auto us = static_cast<std::size_t>(s);
        return ulaz.PrekoPojasniceLezaja[us] ? ulaz.RazmakDoKraja[k] + ulaz.DuljinaLezaja[us] / 2
                                             : 0.0;
    };
    return {preko(0, 0) + MmPoM * x - ss / 2,
            preko(ulaz.BrojPolja, 1) + MmPoM * (duljina - x) - ss / 2};
}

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

    // The types a check weighs, the smallest resistance governing. Its own:
    // a load over a support (a) and (b), the reaction of an end support (c)
    // with its RazmakDoKraja (both at an end support with a load over it),
    // elsewhere (a). Besides, a stiff bearing whose near edge is less than hw
    // from an end cannot spread the force to that side: type (c) from there.
    const double duljina = rez.XLezaj[static_cast<std::size_t>(n)];
    const double hw = profil.h - 2 * profil.tf;
    const auto odredi = [&](TProvjeraHrpta& p, int lezaj, bool sPilom, double ss) {
        const bool krajnji = lezaj == 0 || lezaj == n;
        const std::size_t svojKraj = lezaj == 0 ? 0 : 1;
        TOtpornostHrpta najmanja;
        bool ima = false;
        const auto uzmi = [&](const TOtpornostHrpta& o, std::size_t kraj, double c) {
            double& tipa = p.FRdTipa[static_cast<std::size_t>(o.Tip)];
            if (o.Tip == UnosTipC && (tipa == 0 || o.FRd < tipa)) {
                p.KrajC = static_cast<std::int32_t>(kraj);
                p.cKraja = c;
            }
            tipa = tipa > 0 ? std::min(tipa, o.FRd) : o.FRd;
            if (!ima || o.FRd < najmanja.FRd) najmanja = o;
            ima = true;
        };
        if (!krajnji || sPilom) uzmi(otpornost(UnosTipA, ss, 0), 0, 0);
        if (sPilom) uzmi(otpornost(UnosTipB, ss, 0), 0, 0);
        if (krajnji) {
            const double c = ulaz.RazmakDoKraja[svojKraj];
            uzmi(otpornost(UnosTipC, ss, c), svojKraj, c);
        }
        const std::array<double, 2> doKraja = RazmakDoKrajeva(ulaz, duljina, p.X, ss);
        for (std::size_t k = 0; k < 2; ++k) {
            if ((krajnji && k == svojKraj) || !(doKraja[k] < hw)) continue;
            // A bearing reaching past the end bears with its part on the beam.
            const double c = std::max(doKraja[k], 0.0);
            const double naNosacu = std::max(ss + std::min(doKraja[k], 0.0), 0.0);
            p.UzKraj = true;
            uzmi(otpornost(UnosTipC, naNosacu, c), k, c);
        }
        Upisi(p, najmanja);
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
        odredi(p, s, sPilom, ss);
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
        odredi(p, sLezajem ? g.lezaj : -1, sLezajem, ss);
        Dovrsi(ulaz, rez, true, sLezajem, p);
        rez.Hrbat.push_back(p);
    }
    std::stable_sort(rez.Hrbat.begin(), rez.Hrbat.end(),
                     [](const TProvjeraHrpta& a, const TProvjeraHrpta& b) { return a.X < b.X; });
    for (const TProvjeraHrpta& p : rez.Hrbat)
        rez.MaxIskoristivost = std::max(rez.MaxIskoristivost, p.Iskoristivost);
}
