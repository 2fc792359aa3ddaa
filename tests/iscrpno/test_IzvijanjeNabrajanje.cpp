// Lateral-torsional buckling by eigenvalue analysis against every load
// arrangement of EN 1990 (6.10): for random beams of one to three spans (some
// with point loads, some of them restraining the beam laterally) the
// check of each span must find (to 0.5 %) the largest utilisation that any
// arrangement gives, and never more than some arrangement gives. The
// arrangements are enumerated here on their own: both factors of the
// permanent action, each variable action leading (gamma_Q) with the others
// accompanying (gamma_Q psi0), every subset of the loaded span cases. Each
// span's diagram is rebuilt by statics from the support moments of the
// per-case finite-element results, and EN 1993-1-1 6.3.2.3 is applied here
// too; only the critical factor of a segment comes from the solver, itself
// checked against closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Dokazi.h"
#include "Izvijanje.h"
#include "Mkr.h"
#include "Proracun.h"
#include "UlazZaTest.h"

namespace {


// A span case's moments at both supports of span i (kNm) and its uniform load
// on that span (kN/m, without and with the self-weight).
struct TSlucajPolja {
    double ML = 0, MD = 0, p = 0, pVlastita = 0;
    // The case's point loads on span i: m from its left support, kN.
    std::vector<std::pair<double, double>> sile;
    // Its partial loads on span i.
    std::vector<TDjelomicnoOpterecenje> djelomicna;
};

// Intensity of a partial load at x (zero outside a..b).
double Intenzitet(const TDjelomicnoOpterecenje& d, double x) {
    if (x < d.a || x > d.b) return 0.0;
    return d.pa + (d.pb - d.pa) * (x - d.a) / (d.b - d.a);
}

// Simple-beam moment at x of a span L under a partial load, by statics: the
// left reaction times x less the load left of x times its lever arm (each
// integral of a polynomial of degree 2 at most, exact with two Gauss points).
double MomentDjelomicnog(const TDjelomicnoOpterecenje& d, double L, double x) {
    const auto integral = [&](double od, double dokle, auto&& f) {
        if (!(dokle > od)) return 0.0;
        const double h = (dokle - od) / 2, c = (od + dokle) / 2, t = h / std::sqrt(3.0);
        return h * (f(c - t) + f(c + t));
    };
    const double RA =
        integral(d.a, d.b, [&](double xi) { return Intenzitet(d, xi) * (L - xi) / L; });
    return RA * x -
           integral(d.a, std::min(x, d.b), [&](double xi) { return Intenzitet(d, xi) * (x - xi); });
}

struct TNabrajanje {
    double Eta[MaxBrojPolja + 1]{};
    long Kombinacija = 0;
};

double Chi(double lambda, double alfa) {
    if (lambda <= 0.4) return 1.0;
    const double phi = 0.5 * (1 + alfa * (lambda - 0.4) + 0.75 * lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - 0.75 * lambda * lambda));
    return std::min({chi, 1.0, 1 / (lambda * lambda)});
}

// Largest utilisation of each span over every arrangement.
TNabrajanje Nabroji(const TUlaz& u, const TRezultati& r, const TMreza& mreza,
                    const TTablice& t) {
    const int n = u.BrojPolja;
    const TProfil& pr = r.Profil;
    const double zg = u.HvatisteOpterecenja == 1   ? pr.h / 2
                      : u.HvatisteOpterecenja == 2 ? -pr.h / 2
                                                   : 0.0;
    const double alfaLT = pr.h / pr.b > 2 ? 0.49 : 0.34;
    const double Mpl = r.Wy * r.Fy / 1e6; // kNm

    // Per case c (0 permanent, 1 + a n + j - 1 action a on span j) and span i.
    const int brojSlucajeva = 1 + 3 * n;
    std::vector<std::vector<TSlucajPolja>> sp(static_cast<std::size_t>(brojSlucajeva),
                                              std::vector<TSlucajPolja>(MaxBrojPolja + 1));
    const auto opterecenje = [&](int a, int j) {
        const TPolje& p = u.Polja[j];
        return a == 0 ? p.q : a == 1 ? p.s : p.w;
    };
    for (int c = 0; c < brojSlucajeva; ++c)
        for (int i = 1; i <= n; ++i) {
            TSlucajPolja& s = sp[c][i];
            s.ML = t.M[c][2 * static_cast<std::size_t>(mreza.CvorLezaja[i - 1])];
            s.MD = t.M[c][2 * static_cast<std::size_t>(mreza.CvorLezaja[i]) - 1];
            for (const TSila& f : u.Sile) {
                const int cf = f.Djelovanje == DjelovanjeG ? 0 : 1 + (f.Djelovanje - 1) * n + i - 1;
                if (f.Polje == i && cf == c) s.sile.push_back({f.a, f.P});
            }
            for (const TDjelomicnoOpterecenje& d : u.DjelomicnaOpterecenja) {
                const int cd = d.Djelovanje == DjelovanjeG ? 0 : 1 + (d.Djelovanje - 1) * n + i - 1;
                if (d.Polje == i && cd == c) s.djelomicna.push_back(d);
            }
            if (c == 0) {
                s.p = u.Polja[i].g;
                s.pVlastita = s.p + (u.VlastitaTezina ? pr.g0 : 0.0);
            } else {
                const int a = (c - 1) / n, j = (c - 1) % n + 1;
                s.p = s.pVlastita = j == i ? opterecenje(a, j) : 0.0;
            }
        }
    std::vector<int> opterecen; // the loaded variable cases
    for (int c = 1; c < brojSlucajeva; ++c) {
        const int a = (c - 1) / n, j = (c - 1) % n + 1;
        bool sila = false;
        for (const TSila& f : u.Sile)
            sila = sila || (f.Polje == j && f.Djelovanje == a + 1 && f.P != 0);
        for (const TDjelomicnoOpterecenje& d : u.DjelomicnaOpterecenja)
            sila = sila || (d.Polje == j && d.Djelovanje == a + 1 && (d.pa != 0 || d.pb != 0));
        if (opterecenje(a, j) != 0 || sila) opterecen.push_back(c);
    }
    const double psi[3] = {u.Psi0Q, u.Psi0S, u.Psi0W};

    TNabrajanje rez;
    std::vector<double> f(static_cast<std::size_t>(brojSlucajeva));
    const int m = static_cast<int>(opterecen.size());
    for (const double gamaG : {u.GamaGsup, u.GamaGinf})
        for (int vodece = -1; vodece < 3; ++vodece)
            for (long maska = 0; maska < (1L << m); ++maska) {
                if ((vodece < 0) != (maska == 0)) continue;
                std::fill(f.begin(), f.end(), 0.0);
                f[0] = gamaG;
                bool imaVodece = vodece < 0;
                for (int k = 0; k < m; ++k)
                    if (maska >> k & 1) {
                        const int c = opterecen[static_cast<std::size_t>(k)];
                        const int a = (c - 1) / n;
                        f[c] = u.GamaQ * (a == vodece ? 1.0 : psi[a]);
                        imaVodece = imaVodece || a == vodece;
                    }
                // The leading action must be present.
                if (!imaVodece) continue;
                ++rez.Kombinacija;
                for (int i = 1; i <= n; ++i) {
                    double ML = 0, MD = 0, p = 0, pV = 0;
                    std::vector<std::pair<double, double>> sile;
                    std::vector<TDjelomicnoOpterecenje> djelomicna;
                    for (int c = 0; c < brojSlucajeva; ++c) {
                        if (f[c] == 0) continue;
                        ML += f[c] * sp[c][i].ML;
                        MD += f[c] * sp[c][i].MD;
                        p += f[c] * sp[c][i].p;
                        pV += f[c] * sp[c][i].pVlastita;
                        for (const auto& [x, P] : sp[c][i].sile)
                            sile.push_back({x, f[c] * P});
                        for (TDjelomicnoOpterecenje d : sp[c][i].djelomicna) {
                            d.pa *= f[c];
                            d.pb *= f[c];
                            djelomicna.push_back(d);
                        }
                    }
                    const double L = u.Polja[i].L;
                    // M(x) of the span by statics.
                    const auto M = [&](double x) {
                        double m = ML * (1 - x / L) + MD * x / L + pV * x * (L - x) / 2;
                        for (const auto& [xa, P] : sile)
                            m += P * (x < xa ? x * (L - xa) : xa * (L - x)) / L;
                        for (const TDjelomicnoOpterecenje& d : djelomicna)
                            m += MomentDjelomicnog(d, L, x);
                        return m;
                    };
                    // The partial loads' intensity inside the piece x0..x1
                    // at x (a piece lies wholly inside or outside each).
                    const auto dodatno = [&](double x0, double x1, double x) {
                        double q = 0;
                        for (const TDjelomicnoOpterecenje& d : djelomicna) {
                            const double sred = (x0 + x1) / 2;
                            if (sred > d.a && sred < d.b) q += Intenzitet(d, std::clamp(x, d.a, d.b));
                        }
                        return q;
                    };
                    std::vector<double> rubovi{0.0};
                    if (u.Lcr > 0 && u.Lcr < L)
                        for (int k = 1; k * u.Lcr < L * (1 - 1e-9); ++k)
                            rubovi.push_back(k * u.Lcr);
                    for (const TSila& fs : u.Sile)
                        if (fs.Polje == i && fs.Pridrzanje && fs.a > 0 && fs.a < L)
                            rubovi.push_back(fs.a);
                    rubovi.push_back(L);
                    std::sort(rubovi.begin(), rubovi.end());
                    for (std::size_t s = 0; s + 1 < rubovi.size(); ++s) {
                        const double a = rubovi[s], b = rubovi[s + 1], Ls = b - a;
                        if (!(Ls > 1e-9 * L)) continue;
                        // The segment in pieces between the point loads in
                        // it, each a parabola; the loads at the height zg.
                        std::vector<double> x{a, b};
                        TDijagramDijelova d;
                        for (const auto& [xa, P] : sile)
                            if (xa > a + 1e-9 * L && xa < b - 1e-9 * L) {
                                x.push_back(xa);
                                d.Sile.push_back({xa - a, P});
                            }
                        for (const TDjelomicnoOpterecenje& dj : djelomicna)
                            for (const double xa : {dj.a, dj.b})
                                if (xa > a + 1e-9 * L && xa < b - 1e-9 * L) x.push_back(xa);
                        std::sort(x.begin(), x.end());
                        double MEd = 0;
                        for (std::size_t k = 0; k + 1 < x.size(); ++k) {
                            const double x0 = x[k], x1 = x[k + 1], l = x1 - x0;
                            if (!(l > 0)) continue;
                            const double d0 = dodatno(x0, x1, x0), d1 = dodatno(x0, x1, x1);
                            d.Dijelovi.push_back(
                                {x0 - a, x1 - a, M(x0), M(x1), pV + d0, pV + d1, p + d0, p + d1});
                            MEd = std::max({MEd, std::fabs(M(x0)), std::fabs(M(x1))});
                            // The zero shear inside the piece: M is a cubic
                            // there, its slope a quadratic through three
                            // central differences.
                            const double h = 1e-4 * l;
                            const auto V = [&](double t) { return (M(t + h) - M(t - h)) / (2 * h); };
                            const double t0 = x0 + h, t1 = (x0 + x1) / 2, t2 = x1 - h;
                            const double v0 = V(t0), v1 = V(t1), v2 = V(t2);
                            // V(t) = A + B s + C s^2 with s = (t - t1)/(t1 - t0).
                            const double C = (v0 + v2) / 2 - v1, B = (v2 - v0) / 2, A = v1;
                            std::vector<double> korijeni;
                            if (std::fabs(C) > 1e-12 * (std::fabs(A) + std::fabs(B))) {
                                const double D = B * B - 4 * A * C;
                                if (D >= 0)
                                    korijeni = {(-B + std::sqrt(D)) / (2 * C),
                                                (-B - std::sqrt(D)) / (2 * C)};
                            } else if (B != 0) {
                                korijeni = {-A / B};
                            }
                            for (const double sk : korijeni) {
                                const double xv = t1 + sk * (t1 - t0);
                                if (xv > x0 && xv < x1) MEd = std::max(MEd, std::fabs(M(xv)));
                            }
                        }
                        if (!(MEd > 1e-9)) continue;
                        const double alfa = KriticniFaktor(pr, Ls, d, zg);
                        const double chi =
                            alfa > 0 ? Chi(std::sqrt(Mpl / (alfa * MEd)), alfaLT) : 1.0;
                        const double eta = MEd / (chi * Mpl / u.GamaM1);
                        rez.Eta[i] = std::max(rez.Eta[i], eta);
                    }
                }
            }
    return rez;
}

double Slucajno(std::mt19937& g, double od, double d0) {
    return od + (d0 - od) * std::uniform_real_distribution<double>(0, 1)(g);
}
double Zaokruzi(double x, double korak) {
    return std::round(x / korak) * korak;
}

// A random beam: one to three spans of 2 to 9 m, small sections so that
// buckling matters, loads of every sign (wind mostly uplift), either end fixed.
TUlaz SlucajnaGreda(std::mt19937& g) {
    const int n = 1 + static_cast<int>(g() % 3);
    TUlaz u = UlazZaTest(n, TPolje{});
    for (int i = 1; i <= n; ++i) {
        TPolje& p = u.Polja[i];
        p.L = Zaokruzi(Slucajno(g, 2, 9), 0.1);
        p.g = Zaokruzi(Slucajno(g, 0.5, 4), 0.1);
        p.q = g() % 2 ? Zaokruzi(Slucajno(g, 0.5, 8), 0.1) : 0.0;
        p.s = g() % 2 ? Zaokruzi(Slucajno(g, 0.5, 4), 0.1) : 0.0;
        p.w = g() % 5 < 3 ? Zaokruzi(Slucajno(g, -6, 2), 0.1) : 0.0;
    }
    u.Serija = static_cast<std::int32_t>(g() % 3);
    u.ProfilIdx = static_cast<std::int32_t>(g() % (u.Serija == 0 ? 11 : 8));
    u.Celik = static_cast<std::int32_t>(g() % 3);
    u.VlastitaTezina = g() % 4 != 0;
    u.LijeviUpet = g() % 4 == 0;
    u.DesniUpet = g() % 4 == 0;
    u.NacinMcr = 1;
    return u;
}

std::string Opis(const TUlaz& u) {
    std::ostringstream o;
    o << "profil " << u.Serija << "/" << u.ProfilIdx << " celik " << u.Celik << " upeto "
      << u.LijeviUpet << u.DesniUpet << " vl.t. " << u.VlastitaTezina << " Lcr " << u.Lcr
      << " hvatiste " << u.HvatisteOpterecenja << " polja:";
    for (int i = 1; i <= u.BrojPolja; ++i) {
        const TPolje& p = u.Polja[i];
        o << " {" << p.L << ", " << p.g << ", " << p.q << ", " << p.s << ", " << p.w << "}";
    }
    for (const TSila& f : u.Sile)
        o << " sila {" << f.Polje << ", " << f.a << ", " << f.Djelovanje << ", " << f.P << ", "
          << f.Pridrzanje << "}";
    for (const TDjelomicnoOpterecenje& d : u.DjelomicnaOpterecenja)
        o << " djelomicno {" << d.Polje << ", " << d.a << ", " << d.b << ", " << d.Djelovanje
          << ", " << d.pa << ", " << d.pb << "}";
    return o.str();
}

struct TIshod {
    std::string Opis;
    int Polje = 0;
    double Program = 0, Najveca = 0;
};

// Every variant of one beam: Lcr = 0 and a third of the first span, the three
// load positions.
std::vector<TIshod> ProvjeriGredu(TUlaz u) {
    std::vector<TIshod> ishodi;
    for (const double lcr : {0.0, u.Polja[1].L / 3})
        for (int hvatiste = 0; hvatiste < 3; ++hvatiste) {
            u.Lcr = lcr;
            u.HvatisteOpterecenja = hvatiste;
            TRezultati r;
            Proracunaj(u, r);
            TMreza m;
            TTablice t;
            IzracunajTablice(u, KrutostNaSavijanje(r.Profil.Iy), r.Profil.g0, m, t);
            const TNabrajanje nab = Nabroji(u, r, m, t);
            for (int i = 1; i <= u.BrojPolja; ++i)
                ishodi.push_back({Opis(u), i, r.Polja[i].EtaBTI, nab.Eta[i]});
        }
    return ishodi;
}

// Point loads on a random beam: one to three, anywhere on any span (the
// supports included), of every action, some restraining the beam.
void DodajSile(std::mt19937& g, TUlaz& u) {
    const int broj = 1 + static_cast<int>(g() % 3);
    for (int k = 0; k < broj; ++k) {
        TSila f;
        f.Polje = 1 + static_cast<int>(g() % static_cast<unsigned>(u.BrojPolja));
        const double L = u.Polja[f.Polje].L;
        f.a = std::min(L, Zaokruzi(Slucajno(g, 0, L), 0.1));
        f.Djelovanje = static_cast<std::int32_t>(g() % 4);
        f.P = Zaokruzi(f.Djelovanje == DjelovanjeW ? Slucajno(g, -20, 5) : Slucajno(g, 2, 40), 0.1);
        f.Pridrzanje = g() % 3 == 0;
        u.Sile.push_back(f);
    }
}

// Partial line loads on a random beam: one or two, uniform, triangular or
// trapezoidal, of every action, over any stretch of any span.
void DodajDjelomicna(std::mt19937& g, TUlaz& u) {
    const int broj = 1 + static_cast<int>(g() % 2);
    for (int k = 0; k < broj; ++k) {
        TDjelomicnoOpterecenje d;
        d.Polje = 1 + static_cast<int>(g() % static_cast<unsigned>(u.BrojPolja));
        const double L = u.Polja[d.Polje].L;
        const double x1 = Zaokruzi(Slucajno(g, 0, L), 0.1), x2 = Zaokruzi(Slucajno(g, 0, L), 0.1);
        d.a = std::min(x1, x2);
        d.b = std::min(L, std::max(x1, x2));
        if (!(d.b > d.a)) d.a = 0, d.b = L;
        d.Djelovanje = static_cast<std::int32_t>(g() % 4);
        const double z = d.Djelovanje == DjelovanjeW ? -1 : 1;
        d.pa = z * Zaokruzi(Slucajno(g, 0, 12), 0.1);
        d.pb = g() % 3 == 0 ? d.pa : z * Zaokruzi(Slucajno(g, 0, 12), 0.1);
        u.DjelomicnaOpterecenja.push_back(d);
    }
}

// The beams of the enumeration: 200 random ones, 40 with point loads and 30
// with partial loads, each family from a generator of its own.
std::vector<TUlaz> GredeNabrajanja() {
    constexpr int BrojGreda = 200;
    constexpr int BrojGredaSaSilama = 40;
    constexpr int BrojGredaSDjelomicnim = 30;
    std::mt19937 g(20261217);
    std::vector<TUlaz> grede;
    for (int k = 0; k < BrojGreda; ++k)
        grede.push_back(SlucajnaGreda(g));
    // Beams with point loads from a generator of their own, so that the
    // beams above stay as they were.
    std::mt19937 gs(20261218);
    for (int k = 0; k < BrojGredaSaSilama; ++k) {
        TUlaz u = SlucajnaGreda(gs);
        DodajSile(gs, u);
        grede.push_back(u);
    }
    // And with partial loads (and point loads besides on some).
    std::mt19937 gd(20261219);
    for (int k = 0; k < BrojGredaSDjelomicnim; ++k) {
        TUlaz u = SlucajnaGreda(gd);
        DodajDjelomicna(gd, u);
        if (gd() % 2) DodajSile(gd, u);
        grede.push_back(u);
    }
    return grede;
}

// The beams are shared out among parts run as separate tests (beam k in part
// k mod Dijelova), so that ctest spreads the enumeration over the cores.
constexpr int Dijelova = 8;

class IzvijanjeNabrajanje : public ::testing::TestWithParam<int> {};

TEST_P(IzvijanjeNabrajanje, ProgramNalaziNajnepovoljnijiRaspored) {
    static const std::vector<TUlaz> grede = GredeNabrajanja();
    std::vector<TIshod> ishodi;
    for (std::size_t k = static_cast<std::size_t>(GetParam()); k < grede.size(); k += Dijelova) {
        const std::vector<TIshod> g1 = ProvjeriGredu(grede[k]);
        ishodi.insert(ishodi.end(), g1.begin(), g1.end());
    }
    int polja = 0;
    double najgore = 0;
    const TIshod* najgori = nullptr;
    for (const TIshod& s : ishodi) {
        ++polja;
        ASSERT_GT(s.Najveca, 0) << s.Opis;
        const double omjer = s.Program / s.Najveca;
        if (omjer - 1 < najgore) {
            najgore = omjer - 1;
            najgori = &s;
        }
        EXPECT_GE(omjer, 1 - 0.005)
            << "polje " << s.Polje << ": " << s.Program << " < " << s.Najveca << "; " << s.Opis;
        // Every arrangement the program checks is one of (6.10).
        EXPECT_LE(omjer, 1 + 1e-6)
            << "polje " << s.Polje << ": " << s.Program << " > " << s.Najveca << "; " << s.Opis;
    }
    std::printf("%d polja, najveće podcjenjivanje %.3f %%\n", polja, -100 * najgore);
    if (najgori) std::printf("  polje %d: %s\n", najgori->Polje, najgori->Opis.c_str());
}

INSTANTIATE_TEST_SUITE_P(Dio, IzvijanjeNabrajanje, ::testing::Range(0, Dijelova));

} // namespace
