// Segments, moment diagrams and the governing buckling check of a span by
// eigenvalue analysis (EN 1993-1-1 6.3.2.2(2): Mcr of the actual moment
// diagram and load position; 6.3.2.3 for chi_LT).
#include "IzvijanjeGrede.h"

#include <algorithm>
#include <cmath>

#include "Greska.h"
#include "Izvijanje.h"
#include "Konstante.h"
#include "Ulaz.h"

namespace {

constexpr double NmmUkNm = 1e6;
// A moment within this share of the beam's largest |M| is rounding noise and
// defines no combination.
constexpr double UdioSuma = 1e-9;
// Segment ends closer than this share of the span to a station take it in.
constexpr double UdioDodira = 1e-9;

// Station range of span i: stations 2k, 2k+1 of its elements.
std::int32_t PrvaTocka(int i) {
    return 2 * ElemenataPoPolju * (i - 1);
}
std::int32_t ZadnjaTocka(int i) {
    return 2 * ElemenataPoPolju * i - 1;
}

// The combination's diagram over span i: moments at the span's stations and
// the uniform load that shapes them, whole (pUkupno) and without the
// self-weight (pVisina, the part acting at the chosen height).
struct TDijagramPolja {
    std::array<double, 2 * ElemenataPoPolju> M{};
    double pUkupno = 0, pVisina = 0;
};

TDijagramPolja DijagramPolja(const TUlaz& ulaz, const TRezultati& rez, const TTablice& tablice,
                             const TKombinacija& k, int i) {
    const int n = ulaz.BrojPolja;
    TDijagramPolja d;
    for (std::int32_t s = PrvaTocka(i); s <= ZadnjaTocka(i); ++s)
        d.M[static_cast<std::size_t>(s - PrvaTocka(i))] = MomentKombinacije(k, tablice, n, s);
    double p = k.FaktorG * ulaz.Polja[i].g;
    for (int a = 0; a < BrojPromjenjivih; ++a)
        p += k.Faktori[static_cast<std::size_t>(a * n + i - 1)] * OpterecenjePolja(ulaz, a, i);
    d.pVisina = p;
    d.pUkupno = p + (ulaz.VlastitaTezina ? k.FaktorG * rez.Profil.g0 : 0.0);
    return d;
}

// Moment of the span diagram at x (m from the beam's left end): end moments of
// the element holding x and the parabola of its uniform load, exact for the
// beam elements of the analysis.
double MomentU(const TDijagramPolja& d, const TMreza& mreza, int i, double x) {
    const std::int32_t prvi = ElemenataPoPolju * (i - 1);
    std::int32_t e = prvi;
    while (e < prvi + ElemenataPoPolju - 1 && x > mreza.XCvor[e + 1])
        ++e;
    const double x0 = mreza.XCvor[e];
    const double le = mreza.XCvor[e + 1] - x0;
    const double xi = std::clamp(x - x0, 0.0, le);
    const double M1 = d.M[static_cast<std::size_t>(2 * (e - prvi))];
    const double M2 = d.M[static_cast<std::size_t>(2 * (e - prvi) + 1)];
    return M1 * (1 - xi / le) + M2 * (xi / le) + d.pUkupno * xi * (le - xi) / 2;
}

// EN 1993-1-1 6.3.2.3 for one segment and one diagram.
struct TProvjeraSegmenta {
    double Lcr = 0, AlfaCr = 0, Mcr = 0, LambdaLT = 0, ChiLT = 0, MbRd = 0, Eta = 0, MEd = 0;
};

TProvjeraSegmenta ProvjeriSegment(const TUlaz& ulaz, const TRezultati& rez, double Lseg,
                                  const TDijagramSegmenta& dij, double pVisina, double zg) {
    const TProfil& p = rez.Profil;
    TProvjeraSegmenta r;
    r.Lcr = Lseg;
    r.MEd = NajveciMomentSegmenta(dij, Lseg);
    r.AlfaCr = KriticniFaktor(p, Lseg, dij, pVisina, zg);
    const double alfaLT = p.h / p.b > OmjerHBKrivulje ? AlfaKrivuljaC : AlfaKrivuljaB;
    if (r.AlfaCr > 0 && r.MEd > 0) {
        r.Mcr = r.AlfaCr * r.MEd;
        r.LambdaLT = std::sqrt(rez.Wy * rez.Fy / (r.Mcr * NmmUkNm));
        r.ChiLT = FaktorChiLT(r.LambdaLT, alfaLT);
    } else {
        // Neither flange in compression and no destabilising load: the
        // segment cannot buckle laterally.
        r.AlfaCr = 0;
        r.ChiLT = 1.0;
    }
    r.MbRd = r.ChiLT * rez.Wy * rez.Fy / ulaz.GamaM1 / NmmUkNm;
    r.Eta = r.MEd / r.MbRd;
    return r;
}

// The arrangement as the results name it: the spans on which each action is
// placed.
TKombinacijaBTI OpisKombinacije(const TKombinacija& k, int brojPolja) {
    TKombinacijaBTI o;
    o.GamaG = k.FaktorG;
    o.Vodece = k.Vodece;
    for (int a = 0; a < BrojPromjenjivih; ++a)
        for (int j = 1; j <= brojPolja; ++j)
            if (k.Faktori[static_cast<std::size_t>(a * brojPolja + j - 1)] != 0)
                o.Polja[static_cast<std::size_t>(a)] |= 1u << (j - 1);
    return o;
}

double VisinaOpterecenja(const TUlaz& ulaz, const TProfil& p) {
    switch (ulaz.HvatisteOpterecenja) {
    case 1:
        return p.h / 2; // top flange
    case 2:
        return -p.h / 2; // bottom flange
    default:
        return 0.0; // shear centre
    }
}

} // namespace

TKombinacija KombinacijaUTocki(const TUlaz& ulaz, const TTablice& tablice, int brojPolja,
                               std::int32_t t, bool najveci) {
    TKombinacija k;
    const double G = tablice.M[0][static_cast<std::size_t>(t)];
    // The permanent action whole, with the factor that max() or min() took.
    if (najveci)
        k.FaktorG = ulaz.GamaGsup * G < ulaz.GamaGinf * G ? ulaz.GamaGinf : ulaz.GamaGsup;
    else
        k.FaktorG = ulaz.GamaGinf * G < ulaz.GamaGsup * G ? ulaz.GamaGinf : ulaz.GamaGsup;

    const TDoprinosi d = ZbrojiDoprinose(tablice.M, t, brojPolja);
    const TTrojka& zbroj = najveci ? d.P : d.N;
    const TTrojka psi{ulaz.Psi0Q, ulaz.Psi0S, ulaz.Psi0W};
    // The leading action as KombinacijaMax / KombinacijaMin chose it: the
    // first whose combination beats every earlier one and zero.
    double r = 0;
    int vodece = -1;
    for (int a = 0; a < BrojPromjenjivih; ++a) {
        double v = zbroj[a];
        for (int b = 0; b < BrojPromjenjivih; ++b)
            if (b != a) v += psi[b] * zbroj[b];
        if (najveci ? v > r : v < r) {
            r = v;
            vodece = a;
        }
    }
    if (vodece < 0) return k;
    k.Vodece = vodece;
    for (int a = 0; a < BrojPromjenjivih; ++a) {
        const double faktor = ulaz.GamaQ * (a == vodece ? 1.0 : psi[a]);
        for (int j = 1; j <= brojPolja; ++j) {
            const double x = tablice.M[static_cast<std::size_t>(1 + a * brojPolja + j - 1)]
                                      [static_cast<std::size_t>(t)];
            if (najveci ? x > 0 : !(x > 0))
                k.Faktori[static_cast<std::size_t>(a * brojPolja + j - 1)] = faktor;
        }
    }
    return k;
}

double MomentKombinacije(const TKombinacija& k, const TTablice& tablice, int brojPolja,
                         std::int32_t s) {
    const auto us = static_cast<std::size_t>(s);
    double M = k.FaktorG * tablice.M[0][us];
    for (int c = 1; c <= BrojPromjenjivih * brojPolja; ++c) {
        const double f = k.Faktori[static_cast<std::size_t>(c - 1)];
        if (f != 0) M += f * tablice.M[static_cast<std::size_t>(c)][us];
    }
    return M;
}

void ProvjeriBocnoIzvijanjeAnalizom(const TUlaz& ulaz, const TMreza& mreza, const TTablice& tablice,
                                    const TRezultati& rez, int i, TRezPolje& rp) {
    const double L = ulaz.Polja[i].L;
    const double xPolja = mreza.XCvor[static_cast<std::size_t>(ElemenataPoPolju * (i - 1))];
    const double xKraj = mreza.XCvor[static_cast<std::size_t>(ElemenataPoPolju * i)];
    const double Lseg = DuljinaIzvijanja(ulaz.Lcr, L);
    // Restraints every Lcr from the left support, the last segment shorter; a
    // remainder within rounding of a whole number of segments is none.
    int brojSegmenata = 1;
    if (Lseg < L) brojSegmenata = static_cast<int>(std::ceil(L / Lseg * (1 - 1e-12)));
    ProvjeriUgovor(brojSegmenata <= MaxSegmenataPolja,
                   "ProvjeriBocnoIzvijanjeAnalizom: više segmenata nego što ulaz dopušta");

    double Mgreda = 0;
    for (std::int32_t t = 0; t < rez.BrojTocaka; ++t)
        Mgreda = std::max(Mgreda, std::max(std::fabs(rez.MEdMax[static_cast<std::size_t>(t)]),
                                           std::fabs(rez.MEdMin[static_cast<std::size_t>(t)])));
    const double prag = UdioSuma * Mgreda;
    const double zg = VisinaOpterecenja(ulaz, rez.Profil);
    const double dodir = UdioDodira * L;

    bool ima = false;
    TProvjeraSegmenta mjerodavna;
    for (int s = 0; s < brojSegmenata; ++s) {
        const double a = xPolja + s * Lseg;
        const double b = s + 1 == brojSegmenata ? xKraj : xPolja + (s + 1) * Lseg;
        // The segment's stations; a segment shorter than an element takes the
        // two stations of the element around its middle.
        std::int32_t od = -1, DO = -1;
        for (std::int32_t t = PrvaTocka(i); t <= ZadnjaTocka(i); ++t) {
            const double x = rez.X[static_cast<std::size_t>(t)];
            if (x >= a - dodir && x <= b + dodir) {
                if (od < 0) od = t;
                DO = t;
            }
        }
        if (od < 0) {
            const double sred = (a + b) / 2;
            std::int32_t e = ElemenataPoPolju * (i - 1);
            while (e < ElemenataPoPolju * i - 1 &&
                   sred > mreza.XCvor[static_cast<std::size_t>(e + 1)])
                ++e;
            od = 2 * e;
            DO = 2 * e + 1;
        }
        for (const bool najveci : {true, false}) {
            std::int32_t tEkstrem = od;
            for (std::int32_t t = od + 1; t <= DO; ++t) {
                const auto ut = static_cast<std::size_t>(t),
                           ue = static_cast<std::size_t>(tEkstrem);
                if (najveci ? rez.MEdMax[ut] > rez.MEdMax[ue] : rez.MEdMin[ut] < rez.MEdMin[ue])
                    tEkstrem = t;
            }
            const auto ue = static_cast<std::size_t>(tEkstrem);
            const double ekstrem = najveci ? rez.MEdMax[ue] : rez.MEdMin[ue];
            if (!(std::fabs(ekstrem) > prag)) continue;

            const TKombinacija k =
                KombinacijaUTocki(ulaz, tablice, ulaz.BrojPolja, tEkstrem, najveci);
            const TDijagramPolja dp = DijagramPolja(ulaz, rez, tablice, k, i);
            const TDijagramSegmenta dij{MomentU(dp, mreza, i, a), MomentU(dp, mreza, i, b),
                                        dp.pUkupno};
            // The segment's length from the input, not from the summed mesh
            // coordinates, so that an unrestrained span reports Lcr = L exactly.
            const double Lsegmenta = s + 1 == brojSegmenata ? L - s * Lseg : Lseg;
            const TProvjeraSegmenta r =
                ProvjeriSegment(ulaz, rez, Lsegmenta, dij, dp.pVisina, zg);
            if (!ima || r.Eta > mjerodavna.Eta) {
                mjerodavna = r;
                rp.XBTI = rez.X[ue];
                rp.AnvelopaBTI = najveci ? 1 : -1;
                rp.KombinacijaBTI = OpisKombinacije(k, ulaz.BrojPolja);
                ima = true;
            }
        }
    }

    if (!ima) {
        // No moment anywhere in the span worth the name: nothing to buckle.
        rp.Lcr = Lseg;
        rp.Mcr = 0;
        rp.LambdaLT = 0;
        rp.ChiLT = 1.0;
        rp.MbRd = rez.Wy * rez.Fy / ulaz.GamaM1 / NmmUkNm;
        rp.EtaBTI = rp.MEd / rp.MbRd;
        rp.AlfaCr = 0;
        rp.MEdBTI = rp.MEd;
        rp.XBTI = 0;
        rp.AnvelopaBTI = 0;
        return;
    }
    rp.Lcr = mjerodavna.Lcr;
    rp.Mcr = mjerodavna.Mcr;
    rp.LambdaLT = mjerodavna.LambdaLT;
    rp.ChiLT = mjerodavna.ChiLT;
    rp.MbRd = mjerodavna.MbRd;
    rp.EtaBTI = mjerodavna.Eta;
    rp.AlfaCr = mjerodavna.AlfaCr;
    rp.MEdBTI = mjerodavna.MEd;
}
