// Segments, moment diagrams and the governing buckling check of a span by
// eigenvalue analysis (EN 1993-1-1 6.3.2.2(2): Mcr of the actual moment
// diagram and load position; 6.3.2.3 for chi_LT).
#include "IzvijanjeGrede.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "Greska.h"
#include "Izvijanje.h"
#include "Konstante.h"
#include "Opterecenja.h"
#include "PravilaIzvijanja.h"
#include "Ulaz.h"

namespace {

constexpr double NmmUkNm = 1e6;
// A moment within this share of the beam's largest |M| is rounding noise and
// defines no combination.
constexpr double UdioSuma = 1e-9;
// Segment ends closer than this share of the span to a station take it in.
constexpr double UdioDodira = 1e-9;

// The combination's moment at x (m from the beam's left end) in span i: end
// moments of the element holding x and the parabola of its uniform load p,
// exact for the beam elements of the analysis.
double MomentU(const TKombinacija& k, const TTablice& tablice, const TMreza& mreza, int n, int i,
               double p, double x) {
    const std::int32_t prvi = mreza.CvorLezaja[static_cast<std::size_t>(i - 1)];
    const std::int32_t zadnji = mreza.CvorLezaja[static_cast<std::size_t>(i)] - 1;
    std::int32_t e = prvi;
    while (e < zadnji && x > mreza.XCvor[static_cast<std::size_t>(e + 1)])
        ++e;
    const double x0 = mreza.XCvor[static_cast<std::size_t>(e)];
    const double le = mreza.XCvor[static_cast<std::size_t>(e + 1)] - x0;
    const double xi = std::clamp(x - x0, 0.0, le);
    const double M1 = MomentKombinacije(k, tablice, n, 2 * e);
    const double M2 = MomentKombinacije(k, tablice, n, 2 * e + 1);
    return M1 * (1 - xi / le) + M2 * (xi / le) + p * xi * (le - xi) / 2;
}

// The combination's diagram over the segment a..b of span i, and the part of
// its uniform load that acts at the chosen height (all but the self-weight).
// A span with point or partial loads has its diagram in pieces as well (the
// uniform parts d, pVisina then only describe the segment in the results).
struct TDijagram {
    TDijagramSegmenta d;
    double pVisina = 0;
    bool uDijelovima = false;
    TDijagramDijelova dd;
};

// The factor of a load of action `djelovanje` on span i in arrangement k.
double FaktorDjelovanja(const TKombinacija& k, int n, int i, int djelovanje) {
    return djelovanje == DjelovanjeG ? k.FaktorG
                                     : k.Faktor(TSlucajevi(n).Djelovanja(djelovanje, i));
}

// The diagram in pieces over a..b (m from the beam's left end) of span i:
// one piece for each mesh element (or its part) in the segment, with the
// element's end moments and its linear load (the uniform loads and every
// shape's linear load over it), and the forces standing inside the segment.
// The mesh has a node wherever a load shape needs one, so this is the exact
// diagram of the beam model.
void DijeloviSegmenta(const TUlaz& ulaz, const TRezultati& rez, const TTablice& tablice,
                      const TMreza& mreza, const TKombinacija& k, int i, double a, double b,
                      double pJednoliko, TDijagramDijelova& dd) {
    const int n = ulaz.BrojPolja;
    const std::int32_t prviEl = mreza.CvorLezaja[static_cast<std::size_t>(i - 1)];
    const std::int32_t krajEl = mreza.CvorLezaja[static_cast<std::size_t>(i)];
    const double xPolja = mreza.XCvor[static_cast<std::size_t>(prviEl)];
    const TVek& xu = mreza.XUPolju[static_cast<std::size_t>(i - 1)];
    const double vlastita = ulaz.VlastitaTezina ? k.FaktorG * rez.Profil.g0 : 0.0;
    dd.Dijelovi.clear();
    dd.Sile.clear();
    for (std::int32_t e = prviEl; e < krajEl; ++e) {
        const double x0 = mreza.XCvor[static_cast<std::size_t>(e)];
        const double x1 = mreza.XCvor[static_cast<std::size_t>(e + 1)];
        const double od = std::max(a, x0), dokle = std::min(b, x1);
        if (!(dokle > od)) continue;
        const auto u = static_cast<std::size_t>(e - prviEl);
        double p1 = pJednoliko, p2 = pJednoliko;
        LinijskaNaElementu(ulaz, i, xu[u], xu[u + 1], [&](int djelovanje, const TLinijsko& pe) {
            const double f = FaktorDjelovanja(k, n, i, djelovanje);
            p1 += f * pe.p1;
            p2 += f * pe.p2;
        });
        const double le = mreza.DuljinaEl[static_cast<std::size_t>(e)];
        const double M1 = MomentKombinacije(k, tablice, n, 2 * e);
        const double M2 = MomentKombinacije(k, tablice, n, 2 * e + 1);
        const TLinijsko q{p1 + vlastita, p2 + vlastita};
        const auto M = [&](double x) {
            const double xi = std::clamp(x - x0, 0.0, le);
            return M1 * (1 - xi / le) + M2 * (xi / le) + MomentProsteGrede(q, le, xi);
        };
        const auto p = [&](double x, double p0, double pk) {
            return p0 + (pk - p0) * (std::clamp(x - x0, 0.0, le) / le);
        };
        dd.Dijelovi.push_back({od - a, dokle - a, M(od), M(dokle), p(od, q.p1, q.p2),
                               p(dokle, q.p1, q.p2), p(od, p1, p2), p(dokle, p1, p2)});
    }
    const double dodir = UdioDodira * (b - a);
    SileIzvijanjaPolja(ulaz, i, [&](double xs, int djelovanje, double sila) {
        const double x = xPolja + xs;
        // At a segment end the twist is held and the load does no work.
        if (!(x > a + dodir && x < b - dodir)) return;
        const double P = FaktorDjelovanja(k, n, i, djelovanje) * sila;
        if (P != 0) dd.Sile.push_back({x - a, P});
    });
}

TDijagram DijagramSegmentaKombinacije(const TUlaz& ulaz, const TRezultati& rez,
                                      const TTablice& tablice, const TMreza& mreza,
                                      const TKombinacija& k, int i, double a, double b) {
    const int n = ulaz.BrojPolja;
    const TSlucajevi slucajevi(n);
    double p = k.FaktorG * ulaz.Polja[i].g;
    for (int c = 0; c < BrojPromjenjivih; ++c)
        p += k.Faktor(slucajevi.Promjenjivi(c, i)) * OpterecenjePolja(ulaz, c, i);
    TDijagram r;
    r.pVisina = p;
    r.d.q = p + (ulaz.VlastitaTezina ? k.FaktorG * rez.Profil.g0 : 0.0);
    if (PoljeImaDodatnih(ulaz, i)) {
        r.uDijelovima = true;
        DijeloviSegmenta(ulaz, rez, tablice, mreza, k, i, a, b, p, r.dd);
        r.d.MA = r.dd.Dijelovi.empty() ? 0.0 : r.dd.Dijelovi.front().M0;
        r.d.MB = r.dd.Dijelovi.empty() ? 0.0 : r.dd.Dijelovi.back().M1;
        return r;
    }
    r.d.MA = MomentU(k, tablice, mreza, n, i, r.d.q, a);
    r.d.MB = MomentU(k, tablice, mreza, n, i, r.d.q, b);
    return r;
}

// The governing segment as the results record it (a, b from the beam's left
// end, xPolja the span's start): a diagram in pieces with its true extreme
// and the point and partial loads of arrangement k inside the segment, so
// that a checker can rebuild it.
TSegmentBTI ZapisSegmenta(const TUlaz& ulaz, const TKombinacija& k, int i, double a, double b,
                          double xPolja, const TDijagram& d, double zg) {
    TSegmentBTI s;
    s.Od = a - xPolja;
    s.Do = b - xPolja;
    s.MA = d.d.MA;
    s.MB = d.d.MB;
    s.q = d.d.q;
    s.pVisina = d.pVisina;
    s.zg = zg;
    if (!d.uDijelovima) return s;
    s.UDijelovima = true;
    const TEkstremMomenta e = EkstremSegmenta(d.dd);
    s.MEkstr = e.M;
    s.XEkstr = e.x;
    for (const TSilaSegmenta& f : d.dd.Sile)
        s.Sile.push_back({f.x, f.P});
    for (const TDjelomicnoOpterecenje& o : ulaz.DjelomicnaOpterecenja) {
        if (o.Polje != i) continue;
        const double x0 = std::max(s.Od, o.a), x1 = std::min(s.Do, o.b);
        if (!(x1 > x0)) continue;
        const double f = FaktorDjelovanja(k, ulaz.BrojPolja, i, o.Djelovanje);
        const TLinijsko p = DjelomicnoNaElementu(o, x0, x1);
        if (f * p.p1 == 0 && f * p.p2 == 0) continue;
        s.Linijska.push_back({x0 - s.Od, x1 - s.Od, f * p.p1, f * p.p2});
    }
    return s;
}

bool IsteKombinacije(const TKombinacija& x, const TKombinacija& y, int n) {
    if (x.FaktorG != y.FaktorG) return false;
    for (int c = 0; c < TSlucajevi(n).Broj(); ++c)
        if (x.Faktor(c) != y.Faktor(c)) return false;
    return true;
}

// The arrangement k with action v leading (gamma_Q) and the other placed
// actions accompanying (gamma_Q psi0); Vodece stays as in k when v is placed
// nowhere.
TKombinacija SVodecim(const TUlaz& ulaz, const TKombinacija& k, int n, int v) {
    const TPsi psi = FaktoriPsi(ulaz);
    const TSlucajevi slucajevi(n);
    bool ima = false;
    for (int j = 1; j <= n; ++j)
        ima = ima || k.Faktor(slucajevi.Promjenjivi(v, j)) != 0;
    if (!ima) return k;
    TKombinacija r = k;
    r.Vodece = v;
    for (int a = 0; a < BrojPromjenjivih; ++a)
        for (int j = 1; j <= n; ++j) {
            double& f = r.Faktori[static_cast<std::size_t>(slucajevi.Promjenjivi(a, j))];
            if (f != 0) f = ulaz.GamaQ * (a == v ? 1.0 : psi[v][static_cast<std::size_t>(a)]);
        }
    return r;
}

// One arrangement to be checked on a segment, and the station (with its
// envelope) whose combination it is.
struct TKandidat {
    TKombinacija k;
    std::int32_t tocka = -1; // -1: no envelope's at a station
    std::int32_t anvelopa = 0;
    double iznos = 0; // |envelope| at that station
};

// EN 1993-1-1 6.3.2.3 for one segment and one diagram.
struct TProvjeraSegmenta {
    double Lcr = 0, AlfaCr = 0, Mcr = 0, LambdaLT = 0, ChiLT = 0, MbRd = 0, Eta = 0, MEd = 0;
};

double AlfaLT(const TProfil& p) {
    return p.h / p.b > OmjerHBKrivulje ? AlfaKrivuljaC : AlfaKrivuljaB;
}

double NajveciMoment(const TDijagram& d, double Lseg) {
    return d.uDijelovima ? NajveciMomentSegmenta(d.dd) : NajveciMomentSegmenta(d.d, Lseg);
}

TProvjeraSegmenta ProvjeriSegment(const TUlaz& ulaz, const TRezultati& rez,
                                  const TSegmentIzvijanja& segment, double Lseg,
                                  const TDijagram& dij, double zg) {
    const TProfil& p = rez.Profil;
    TProvjeraSegmenta r;
    r.Lcr = Lseg;
    r.MEd = NajveciMoment(dij, Lseg);
    r.AlfaCr = dij.uDijelovima ? segment.Faktor(dij.dd, zg) : segment.Faktor(dij.d, dij.pVisina, zg);
    const double alfaLT = AlfaLT(p);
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
            if (k.Faktor(TSlucajevi(brojPolja).Promjenjivi(a, j)) != 0)
                o.Polja[static_cast<std::size_t>(a)] |= 1u << (j - 1);
    return o;
}

// The critical load factor below which a diagram whose largest moment is MEd
// would reach the utilisation eta (6.3.2.3 read backwards): a diagram with no
// critical factor up to this one stays at or below eta. 0 when even chi_LT = 1
// leaves it above eta.
double GranicniFaktor(const TUlaz& ulaz, const TRezultati& rez, double MEd, double eta) {
    const double Mpl = rez.Wy * rez.Fy / NmmUkNm;
    const double chi = MEd * ulaz.GamaM1 / (Mpl * eta);
    if (!(chi <= 1.0) || !(MEd > 0)) return 0;
    // The largest slenderness whose chi_LT is still at least chi.
    const double lo = VitkostZaChiLT(chi, AlfaLT(rez.Profil));
    // lambda_LT^2 = Mpl / Mcr and Mcr = alpha MEd.
    return Mpl / (lo * lo * MEd);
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
    const double G = tablice.M[TSlucajevi::Stalni][static_cast<std::size_t>(t)];
    // The permanent action whole, with the factor that max() or min() took.
    if (najveci)
        k.FaktorG = ulaz.GamaGsup * G < ulaz.GamaGinf * G ? ulaz.GamaGinf : ulaz.GamaGsup;
    else
        k.FaktorG = ulaz.GamaGinf * G < ulaz.GamaGsup * G ? ulaz.GamaGinf : ulaz.GamaGsup;

    const TDoprinosi d = ZbrojiDoprinose(tablice.M, t, brojPolja);
    const TTrojka& zbroj = najveci ? d.P : d.N;
    const TPsi psi = FaktoriPsi(ulaz);
    // The leading action as the envelope chose it.
    double r = 0;
    const int vodece =
        najveci ? VodeceDjelovanje<true>(zbroj, psi, r) : VodeceDjelovanje<false>(zbroj, psi, r);
    if (vodece < 0) return k;
    k.Vodece = vodece;
    const TSlucajevi slucajevi(brojPolja);
    for (int a = 0; a < BrojPromjenjivih; ++a) {
        const double faktor = ulaz.GamaQ * (a == vodece ? 1.0 : psi[vodece][a]);
        for (int j = 1; j <= brojPolja; ++j) {
            const auto c = static_cast<std::size_t>(slucajevi.Promjenjivi(a, j));
            const double x = tablice.M[c][static_cast<std::size_t>(t)];
            // A span without that load is placed nowhere: its case adds
            // nothing, and the arrangement names only loaded spans.
            if ((najveci ? x > 0 : !(x > 0)) && SlucajOpterecen(ulaz, a, j)) k.Faktori[c] = faktor;
        }
    }
    return k;
}

double MomentKombinacije(const TKombinacija& k, const TTablice& tablice, int brojPolja,
                         std::int32_t s) {
    const auto us = static_cast<std::size_t>(s);
    double M = k.FaktorG * tablice.M[TSlucajevi::Stalni][us];
    for (int c = 0; c < TSlucajevi(brojPolja).Broj(); ++c) {
        if (c == TSlucajevi::Stalni) continue;
        const double f = k.Faktor(c);
        if (f != 0) M += f * tablice.M[static_cast<std::size_t>(c)][us];
    }
    return M;
}

void ProvjeriBocnoIzvijanjeAnalizom(const TUlaz& ulaz, const TMreza& mreza, const TTablice& tablice,
                                    const TRezultati& rez, int i, TRezPolje& rp) {
    const int n = ulaz.BrojPolja;
    const double L = ulaz.Polja[i].L;
    const std::int32_t prviEl = mreza.CvorLezaja[static_cast<std::size_t>(i - 1)];
    const std::int32_t krajEl = mreza.CvorLezaja[static_cast<std::size_t>(i)];
    const double xPolja = mreza.XCvor[static_cast<std::size_t>(prviEl)];
    const double xKraj = mreza.XCvor[static_cast<std::size_t>(krajEl)];
    const TPridrzanjaPolja pridrzanja = PridrzanjaPolja(ulaz, i);
    ProvjeriUgovor(pridrzanja.BrojRazmaka <= MaxSegmenataPolja,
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
    std::vector<TKandidat> kandidati;
    struct TDijagramKandidata {
        TDijagram d;
        double MEd = 0;
        std::size_t kandidat = 0;
    };
    std::vector<TDijagramKandidata> dijagrami;
    // The segments between the lateral restraints, their ends from the
    // beam's left end (the last one's at the right support's node); each
    // segment's length comes from the input, not from the summed mesh
    // coordinates, so that an unrestrained span reports Lcr = L exactly.
    struct TGranice {
        double a = 0, b = 0, L = 0;
    };
    std::vector<TGranice> segmenti;
    const std::vector<TSegmentPolja> segmentiPolja = SegmentiPolja(pridrzanja);
    for (std::size_t s = 0; s < segmentiPolja.size(); ++s) {
        const TSegmentPolja& seg = segmentiPolja[s];
        segmenti.push_back({xPolja + seg.Od,
                            s + 1 == segmentiPolja.size() ? xKraj : xPolja + seg.Do, seg.L});
    }
    // One model per segment length: the segments between the regular
    // restraints share one, a shorter last one has its own, and so has each
    // length the restraining loads make.
    std::vector<std::pair<double, std::unique_ptr<TSegmentIzvijanja>>> modeli;
    for (const TGranice& seg : segmenti) {
        const double a = seg.a;
        const double b = seg.b;
        // The elements the segment covers, whole or in part; a segment
        // shorter than rounding takes the element around its middle.
        std::int32_t odEl = -1, doEl = -1;
        for (std::int32_t e = prviEl; e < krajEl; ++e) {
            const double x0 = mreza.XCvor[static_cast<std::size_t>(e)];
            const double x1 = mreza.XCvor[static_cast<std::size_t>(e + 1)];
            if (x1 > a + dodir && x0 < b - dodir) {
                if (odEl < 0) odEl = e;
                doEl = e;
            }
        }
        if (odEl < 0) {
            const double sred = (a + b) / 2;
            std::int32_t e = prviEl;
            while (e < krajEl - 1 && sred > mreza.XCvor[static_cast<std::size_t>(e + 1)])
                ++e;
            odEl = doEl = e;
        }

        // The arrangements behind both envelopes at every station of those
        // elements (the segment's ends included), each once. The arrangement
        // that governs buckling need not give an extreme moment anywhere (a
        // sagging diagram under gravity on the top flange may govern beside a
        // larger hogging moment from uplift), so the extremes alone do not
        // suffice; the combination at a station differs from its neighbour's
        // only where some case's moment changes sign, so the list stays short.
        kandidati.clear();
        for (std::int32_t t = 2 * odEl; t <= 2 * doEl + 1; ++t)
            for (const bool najveci : {true, false}) {
                const auto ut = static_cast<std::size_t>(t);
                const double iznos = std::fabs(najveci ? rez.MEdMax[ut] : rez.MEdMin[ut]);
                if (!(iznos > prag)) continue;
                const TKombinacija k = KombinacijaUTocki(ulaz, tablice, n, t, najveci);
                bool nova = true;
                for (TKandidat& c : kandidati)
                    if (IsteKombinacije(c.k, k, n)) {
                        nova = false;
                        // The station where the arrangement's envelope is
                        // largest names it.
                        if (iznos > c.iznos) {
                            c.tocka = t;
                            c.anvelopa = najveci ? 1 : -1;
                            c.iznos = iznos;
                        }
                        break;
                    }
                if (nova) kandidati.push_back({k, t, najveci ? 1 : -1, iznos});
            }

        // The same placements with another leading action: the moment at a
        // station decides which action leads there, while a more uniform
        // diagram under the other choice may be the worse for buckling.
        const std::size_t brojIzTocaka = kandidati.size();
        for (std::size_t c = 0; c < brojIzTocaka; ++c)
            for (int v = 0; v < BrojPromjenjivih; ++v) {
                if (v == kandidati[c].k.Vodece) continue;
                const TKombinacija k = SVodecim(ulaz, kandidati[c].k, n, v);
                if (k.Vodece != v) continue;
                bool nova = true;
                for (const TKandidat& d : kandidati)
                    if (IsteKombinacije(d.k, k, n)) {
                        nova = false;
                        break;
                    }
                if (nova) kandidati.push_back({k, -1, 0, 0});
            }

        const double Lsegmenta = seg.L;
        TSegmentIzvijanja* model = nullptr;
        for (auto& [duljina, m] : modeli)
            if (duljina == Lsegmenta) model = m.get();
        if (!model) {
            modeli.emplace_back(Lsegmenta,
                                std::make_unique<TSegmentIzvijanja>(rez.Profil, Lsegmenta));
            model = modeli.back().second.get();
        }

        // The diagrams, the largest moments first: the arrangement that
        // governs is usually among them, and every later one is dismissed by
        // one factorisation when it cannot reach the utilisation found.
        dijagrami.clear();
        for (std::size_t c = 0; c < kandidati.size(); ++c) {
            const TDijagram d =
                DijagramSegmentaKombinacije(ulaz, rez, tablice, mreza, kandidati[c].k, i, a, b);
            dijagrami.push_back({d, NajveciMoment(d, Lsegmenta), c});
        }
        std::stable_sort(
            dijagrami.begin(), dijagrami.end(),
            [](const TDijagramKandidata& x, const TDijagramKandidata& y) { return x.MEd > y.MEd; });
        for (const TDijagramKandidata& dk : dijagrami) {
            if (ima && mjerodavna.Eta > 0) {
                const double alfa = GranicniFaktor(ulaz, rez, dk.MEd, mjerodavna.Eta);
                if (alfa > 0 && (dk.d.uDijelovima
                                     ? model->BezKriticnogDo(dk.d.dd, zg, alfa)
                                     : model->BezKriticnogDo(dk.d.d, dk.d.pVisina, zg, alfa)))
                    continue;
            }
            const TKandidat& c = kandidati[dk.kandidat];
            const TProvjeraSegmenta r = ProvjeriSegment(ulaz, rez, *model, Lsegmenta, dk.d, zg);
            if (!ima || r.Eta > mjerodavna.Eta) {
                mjerodavna = r;
                rp.XBTI = c.tocka >= 0 ? rez.X[static_cast<std::size_t>(c.tocka)] : 0.0;
                rp.AnvelopaBTI = c.tocka >= 0 ? c.anvelopa : 0;
                rp.KombinacijaBTI = OpisKombinacije(c.k, n);
                rp.SegmentBTI = ZapisSegmenta(ulaz, c.k, i, a, b, xPolja, dk.d, zg);
                ima = true;
            }
        }
    }

    if (!ima) {
        // No moment anywhere in the span worth the name: nothing to buckle.
        rp.Lcr = pridrzanja.Razmak;
        rp.Mcr = 0;
        rp.LambdaLT = 0;
        rp.ChiLT = 1.0;
        rp.MbRd = rez.Wy * rez.Fy / ulaz.GamaM1 / NmmUkNm;
        rp.EtaBTI = rp.MEd / rp.MbRd;
        rp.AlfaCr = 0;
        rp.MEdBTI = rp.MEd;
        rp.XBTI = 0;
        rp.AnvelopaBTI = 0;
        rp.KombinacijaBTI = {};
        rp.SegmentBTI = {};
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
