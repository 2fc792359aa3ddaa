#include "Crtanje.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Brojevi.h"
#include "Datoteke.h"
#include "Konstante.h"
#include "Platno.h"
#include "Primitivi.h"

namespace {

// ---- cross-section -------------------------------------------------------

constexpr int PresjekSirina = 860, PresjekVisina = 540;
constexpr int SredisteX = 300, SredisteY = 290;        // the section's centre in pixels
constexpr double OkvirSirina = 320, OkvirVisina = 380; // the box the section fills
constexpr int TockakaLuka = 9;                         // points per fillet arc
constexpr int StupacSvojstava = 590;
constexpr int RazmakRedaka = 20;

// Outline of the rolled section in pixels: section point (u, v) in mm, u to the
// right of the web axis, v upwards, at scale s pixels per mm.
struct TObris {
    double s = 1, r = 0;
    std::vector<TTocka> tocke;

    void DodajTocku(double u, double v) {
        tocke.push_back({SredisteX + ZaokruziPiksel(u * s), SredisteY - ZaokruziPiksel(v * s)});
    }
    // Root fillet of radius r about (cu, cv), from angle a1 to a2 (degrees,
    // counter-clockwise from +u).
    void DodajLuk(double cu, double cv, double a1, double a2) {
        for (int i = 0; i < TockakaLuka; ++i) {
            const double a = (a1 + (a2 - a1) * i / (TockakaLuka - 1)) * M_PI / 180.0;
            DodajTocku(cu + r * std::cos(a), cv + r * std::sin(a));
        }
    }
};

struct TRetci {
    TPlatno& platno;
    int y;
    void IspisiRedak(const std::string& tekst) {
        platno.Tekst(StupacSvojstava, y, tekst);
        y += RazmakRedaka;
    }
};

// ---- scheme, diagrams, reactions ----------------------------------------

constexpr int ShemaVisina = 340, DijagramVisina = 440, ReakcijeVisina = 320;
constexpr int RedGrede = 200;   // beam row of the scheme
constexpr int RedReakcija = 95; // beam row of the reactions picture
constexpr int OsDijagrama = 235;
constexpr double DosegDijagrama = 145; // pixels from the axis to the largest value
constexpr double NajmanjiVmax = 1e-9;
constexpr double PragOznake = 0.02; // extremes within 2 % of vmax stay unlabelled
constexpr int RazmakOznake = 3;


struct TVrstaDijagrama {
    const char* naslov;
    const char* jedinica;
    const char* napomena;
    int f;
};

const TVrstaDijagrama VrsteDijagrama[3] = {
    {"Anvelopa momenata savijanja MEd – GSN", "[kNm]",
     "Pozitivan moment (vlak u donjem pojasu) crtan je ispod osi.", 1},
    {"Anvelopa poprečnih sila VEd – GSN", "[kN]", "Pozitivna poprečna sila crtana je iznad osi.",
     -1},
    {"Anvelopa progiba w – GSU, karakteristična kombinacija", "[mm]",
     "Progib prema dolje crtan je ispod osi.", 1},
};

// One envelope diagram: its series, scale and the mapping of values to rows.
struct TDijagram {
    const TRezultati& rez;
    TIzgledSlika izgled;
    int vrsta = 0;
    int n = 0;
    const TVek* xs = nullptr;
    const TVek* gornja = nullptr;
    const TVek* donja = nullptr;
    int f = 1;
    double vmax = 0, k = 1;

    int YPiksel(double v) const { return ZaokruziPiksel(f * v * k) + OsDijagrama; }

    bool UPolju(int p, int j) const {
        if (vrsta < 2) return rez.PoljeTocke[p] == j;
        return CvorLezajaRezultata(rez, j - 1) <= p && p <= CvorLezajaRezultata(rez, j);
    }

    void PopuniAnvelopu(TPlatno& platno, const TVek& niz, TBoja boja) const {
        std::vector<TTocka> t;
        t.reserve(n + 2);
        t.push_back({XPiksel(rez, SirinaSheme, (*xs)[0]), OsDijagrama});
        for (int p = 0; p < n; ++p)
            t.push_back({XPiksel(rez, SirinaSheme, (*xs)[p]), YPiksel(niz[p])});
        t.push_back({XPiksel(rez, SirinaSheme, (*xs)[n - 1]), OsDijagrama});
        platno.Olovka = TOlovka{boja, 1, EStilOlovke::Puna};
        platno.Kist = TKist{EStilKista::Pun, boja};
        platno.Poligon(t);
    }

    void ObrubiAnvelopu(TPlatno& platno, const TVek& niz, TBoja boja) const {
        std::vector<TTocka> t;
        t.reserve(n);
        for (int p = 0; p < n; ++p)
            t.push_back({XPiksel(rez, SirinaSheme, (*xs)[p]), YPiksel(niz[p])});
        platno.Olovka.Boja = boja;
        platno.Olovka.Sirina = 2;
        platno.Izlomljena(t);
        platno.Olovka.Sirina = 1;
    }

    void OznaciVrijednost(TPlatno& platno, int xa, int xb, TBoja boja, double v, double x) const {
        const std::string t = FormatirajBroj(v, 2, izgled.Separator);
        platno.Font.Boja = boja;
        platno.Font.Podebljano = true;
        platno.Kist.Stil = EStilKista::Prazan;
        const int w = platno.SirinaTeksta(t);
        int lijevo = XPiksel(rez, SirinaSheme, x) - w / 2;
        if (lijevo < xa + RazmakOznake) lijevo = xa + RazmakOznake;
        // Applied second, so in a span narrower than the text the right edge wins.
        if (lijevo + w > xb - RazmakOznake) lijevo = xb - RazmakOznake - w;
        const int vrh = f * v >= 0 ? YPiksel(v) + RazmakOznake
                                   : YPiksel(v) - platno.VisinaTeksta() - RazmakOznake;
        platno.Tekst(lijevo, vrh, t);
        platno.Font.Podebljano = false;
    }
};

} // namespace

TIzgledSlika IzgledZaZaslon() {
    return {DecimalniSeparator(), false};
}

const char* const DatotekeSlika[6] = {"nostrel_presjek.bmp", "nostrel_shema.bmp", "nostrel_M.bmp",
                                      "nostrel_V.bmp",       "nostrel_w.bmp",     "nostrel_R.bmp"};

void NacrtajPresjek(QImage& slika, const TProfil& profil, const std::string& celik,
                    const TIzgledSlika& izgled) {
    const auto Decimalno = [&izgled](double v, int decimala) {
        return FormatirajBroj(v, decimala, izgled.Separator);
    };
    TPlatno c(slika);
    PripremiSliku(c, PresjekSirina, PresjekVisina);
    NacrtajNaslov(c, "Poprečni presjek: " + profil.Naziv + " – " + celik);

    const double h = profil.h, b = profil.b, tw = profil.tw, t = profil.tf, r = profil.r;
    const double s = std::min(OkvirSirina / b, OkvirVisina / h);
    const int B = ZaokruziPiksel(b / 2 * s);
    const int H = ZaokruziPiksel(h / 2 * s);

    TObris o{s, r, {}};
    o.tocke.reserve(44);
    o.DodajTocku(-b / 2, h / 2);
    o.DodajTocku(b / 2, h / 2);
    o.DodajTocku(b / 2, h / 2 - t);
    o.DodajLuk(tw / 2 + r, h / 2 - t - r, 90, 180);
    o.DodajLuk(tw / 2 + r, -h / 2 + t + r, 180, 270);
    o.DodajTocku(b / 2, -h / 2 + t);
    o.DodajTocku(b / 2, -h / 2);
    o.DodajTocku(-b / 2, -h / 2);
    o.DodajTocku(-b / 2, -h / 2 + t);
    o.DodajLuk(-tw / 2 - r, -h / 2 + t + r, 270, 360);
    o.DodajLuk(-tw / 2 - r, h / 2 - t - r, 0, 90);
    o.DodajTocku(-b / 2, h / 2 - t);

    c.Olovka = TOlovka{Crna, 2, EStilOlovke::Puna};
    c.Kist = TKist{EStilKista::Pun, SivaPresjeka};
    c.Poligon(o.tocke);

    // Principal axes y (horizontal) and z (vertical), EN 1993-1-1 1.7.
    c.Olovka = TOlovka{Siva, 1, EStilOlovke::CrtaTocka};
    c.Kist.Stil = EStilKista::Prazan;
    c.Linija(SredisteX - B - 30, SredisteY, SredisteX + B + 30, SredisteY);
    c.Linija(SredisteX, SredisteY - H - 15, SredisteX, SredisteY + H + 30);
    c.Olovka.Stil = EStilOlovke::Puna;
    c.Font.Kurziv = true;
    c.Tekst(SredisteX + B + 32, 282, "y");
    c.Tekst(305, SredisteY + H + 18, "z");
    c.Font.Kurziv = false;
    c.Olovka.Boja = Crna;

    // Width dimension above the section.
    const int xl = SredisteX - B, xr = SredisteX + B, T = SredisteY - H;
    c.Linija(xl, T - 35, xl, T - 3);
    c.Linija(xr, T - 35, xr, T - 3);
    c.Linija(xl, T - 30, xr, T - 30);
    c.Linija(xl - 4, T - 26, xl + 5, T - 35);
    c.Linija(xr - 4, T - 26, xr + 5, T - 35);
    TekstSredina(c, SredisteX, T - 48, "b = " + Decimalno(b, 1));

    // Height dimension to the left.
    const int D = xl - 40, U = SredisteY + H;
    c.Linija(xl - 45, T, xl - 3, T);
    c.Linija(xl - 45, U, xl - 3, U);
    c.Linija(D, T, D, U);
    c.Linija(D - 4, T + 4, D + 5, T - 5);
    c.Linija(D - 4, U + 4, D + 5, U - 5);
    const std::string tekstH = "h = " + Decimalno(h, 1);
    c.Tekst(D - c.SirinaTeksta(tekstH) - 6, 283, tekstH);

    // Labels of web, flange and root fillet on the right.
    const int L = SredisteX + B + 14;
    c.Linija(SredisteX + ZaokruziPiksel(tw / 2 * s), 330, L - 2, 330);
    c.Tekst(L, 323, "tw = " + Decimalno(tw, 1));
    c.Tekst(L, SredisteY - ZaokruziPiksel((h / 2 - t / 2) * s) - 7, "tf = " + Decimalno(t, 1));
    const int R = SredisteY - ZaokruziPiksel((h / 2 - t - r) * s);
    c.Linija(SredisteX + ZaokruziPiksel((tw / 2 + 0.3 * r) * s),
             SredisteY - ZaokruziPiksel((h / 2 - t - 0.3 * r) * s), L - 2, R + 22);
    c.Tekst(L, R + 15, "r = " + Decimalno(r, 0));

    c.Font.Boja = Siva;
    c.Tekst(12, 515, "mjere u mm");
    c.Font.Boja = Crna;

    // Section properties in cm-based units; the mass from a steel density of
    // 7850 kg/m3 (EN 1991-1-1 Table A.4): A [mm2] x 0.00785 = kg/m.
    TRetci retci{c, 70};
    c.Font.Podebljano = true;
    retci.IspisiRedak(profil.Naziv + "  (" + celik + ")");
    c.Font.Podebljano = false;
    retci.y += 4;
    const struct {
        const char* oznaka;
        double vrijednost;
        int decimala;
        const char* jedinica;
    } svojstva[] = {
        {"A      = ", profil.A / 100, 2, " cm2"},
        {"Iy     = ", profil.Iy / 1e4, 0, " cm4"},
        {"Wel,y  = ", profil.Wely / 1000, 1, " cm3"},
        {"Wpl,y  = ", profil.Wply / 1000, 1, " cm3"},
        {"iy     = ", profil.iy / 10, 2, " cm"},
        {"Iz     = ", profil.Iz / 1e4, 1, " cm4"},
        {"iz     = ", profil.iz / 10, 2, " cm"},
        {"It     = ", profil.It / 1e4, 2, " cm4"},
        {"Iw     = ", profil.Iw / 1e9, 1, " x10^3 cm6"},
        {"Av,z   = ", profil.Avz / 100, 2, " cm2"},
        {"masa   = ", profil.A * MasaPoMm2, 1, " kg/m"},
    };
    for (const auto& red : svojstva)
        retci.IspisiRedak(red.oznaka + Decimalno(red.vrijednost, red.decimala) + red.jedinica);
}

void NacrtajShemu(QImage& slika, const TUlaz& ulaz, const TRezultati& rez,
                  const TIzgledSlika& izgled) {
    const auto Decimalno = [&izgled](double v, int decimala) {
        return FormatirajBroj(v, decimala, izgled.Separator);
    };
    ProvjeriZaCrtanje(ulaz, rez, false);
    TPlatno c(slika);
    PripremiSliku(c, SirinaSheme, ShemaVisina);
    NacrtajNaslov(c, "Statička shema i karakteristična opterećenja [kN/m]");

    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TPolje& p = ulaz.Polja[i];
        const int xa = XPiksel(rez, SirinaSheme, rez.XLezaj[i - 1]);
        const int xb = XPiksel(rez, SirinaSheme, rez.XLezaj[i]);
        const int m = (xa + xb) / 2;
        c.Olovka = TOlovka{Siva, 1, EStilOlovke::Puna};
        c.Kist = TKist{EStilKista::Pun, PlavaOpterecenja};
        c.Pravokutnik(xa + 2, 138, xb - 1, 150);
        // Schematic load arrows, one about every 28 pixels, at least three.
        const int strelica = std::max(2, (xb - xa) / 28);
        for (int k = 0; k <= strelica; ++k)
            NacrtajStrelicu(
                c, xa + 4 + ZaokruziPiksel(static_cast<double>(k) * (xb - xa - 8) / strelica), 150,
                196);
        c.Font.Boja = Crna;
        TekstSredina(c, m, 100, "g = " + Decimalno(p.g, 2) + "   q = " + Decimalno(p.q, 2));
        TekstSredina(c, m, 118, "s = " + Decimalno(p.s, 2) + "   w = " + Decimalno(p.w, 2));
    }

    c.Olovka = TOlovka{Crna, 3, EStilOlovke::Puna};
    c.Linija(XPiksel(rez, SirinaSheme, 0), RedGrede, XPiksel(rez, SirinaSheme, rez.UkupnaDuljina),
             RedGrede);
    c.Olovka.Sirina = 1;

    NacrtajLezajeve(c, ulaz, rez, RedGrede);

    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const int xa = XPiksel(rez, SirinaSheme, rez.XLezaj[i - 1]);
        const int xb = XPiksel(rez, SirinaSheme, rez.XLezaj[i]);
        const int m = (xa + xb) / 2;
        c.Olovka.Boja = Crna;
        c.Linija(xa, 265, xb, 265);
        c.Linija(xa, 257, xa, 273);
        c.Linija(xb, 257, xb, 273);
        c.Linija(xa - 4, 269, xa + 5, 260);
        c.Linija(xb - 4, 269, xb + 5, 260);
        std::string duljina = "L";
        duljina += std::to_string(i);
        duljina += " = " + Decimalno(ulaz.Polja[i].L, 2) + " m";
        TekstSredina(c, m, 248, duljina);
    }

    c.Font.Boja = Siva;
    c.Kist.Stil = EStilKista::Prazan;
    const std::string napomena =
        ulaz.VlastitaTezina ? "Vlastita težina profila g0 = " + Decimalno(rez.Profil.g0, 3) +
                                  " kN/m dodaje se stalnom opterećenju g."
                            : std::string("Vlastita težina profila nije uključena.");
    c.Tekst(12, 314, napomena + "  w > 0 prema dolje, w < 0 odizanje.");
}

void NacrtajDijagram(QImage& slika, const TUlaz& ulaz, const TRezultati& rez, int vrsta,
                     const TIzgledSlika& izgled) {
    ProvjeriZaCrtanje(ulaz, rez, true);
    vrsta = std::clamp(vrsta, 0, 2);
    const TVrstaDijagrama& opis = VrsteDijagrama[vrsta];
    TDijagram d{rez, izgled};
    d.vrsta = vrsta;
    d.f = opis.f;
    if (vrsta < 2) {
        d.n = rez.BrojTocaka;
        d.xs = &rez.X;
        d.gornja = vrsta == 0 ? &rez.MEdMax : &rez.VEdMax;
        d.donja = vrsta == 0 ? &rez.MEdMin : &rez.VEdMin;
    } else {
        d.n = rez.BrojCvorova;
        d.xs = &rez.XCvor;
        d.gornja = &rez.ProgibMax;
        d.donja = &rez.ProgibMin;
    }
    const TVek& gornja = *d.gornja;
    const TVek& donja = *d.donja;
    d.vmax = 0;
    for (int p = 0; p < d.n; ++p)
        d.vmax = std::max({d.vmax, std::abs(gornja[p]), std::abs(donja[p])});
    if (!(d.vmax >= NajmanjiVmax)) d.vmax = 1; // also a NaN, so that no row is undefined
    d.k = DosegDijagrama / d.vmax;

    TPlatno c(slika);
    PripremiSliku(c, SirinaSheme, DijagramVisina);
    NacrtajNaslov(c, std::string(opis.naslov) + "  " + opis.jedinica);

    c.Kist.Stil = EStilKista::Pun;
    c.Olovka.Boja = Crna;
    c.Kist.Boja = MaxIspuna;
    c.Pravokutnik(1170, 12, 1184, 24);
    c.Kist.Boja = MinIspuna;
    c.Pravokutnik(1280, 12, 1294, 24);
    c.Kist.Stil = EStilKista::Prazan;
    c.Font.Boja = Crna;
    c.Tekst(1190, 10, "max anvelopa");
    c.Tekst(1300, 10, "min anvelopa");

    d.PopuniAnvelopu(c, gornja, MaxIspuna);
    d.PopuniAnvelopu(c, donja, MinIspuna);

    c.Olovka = TOlovka{Siva, 1, EStilOlovke::Tockasta};
    for (int i = 0; i <= ulaz.BrojPolja; ++i) {
        const int x = XPiksel(rez, SirinaSheme, rez.XLezaj[i]);
        c.Linija(x, 45, x, 415);
    }

    c.Olovka = TOlovka{Crna, 2, EStilOlovke::Puna};
    c.Linija(XPiksel(rez, SirinaSheme, 0), OsDijagrama,
             XPiksel(rez, SirinaSheme, rez.UkupnaDuljina), OsDijagrama);
    c.Olovka.Sirina = 1;

    d.ObrubiAnvelopu(c, gornja, MaxLinija);
    d.ObrubiAnvelopu(c, donja, MinLinija);

    c.Font.Boja = Crna;
    for (int i = 0; i <= ulaz.BrojPolja; ++i) {
        c.Font.Podebljano = true;
        TekstSredina(c, XPiksel(rez, SirinaSheme, rez.XLezaj[i]), 418,
                     std::string(1, static_cast<char>('A' + i)));
        c.Font.Podebljano = false;
    }

    for (int j = 1; j <= ulaz.BrojPolja; ++j) {
        const int xa = XPiksel(rez, SirinaSheme, rez.XLezaj[j - 1]);
        const int xb = XPiksel(rez, SirinaSheme, rez.XLezaj[j]);
        int pmax = -1, pmin = -1;
        for (int p = 0; p < d.n; ++p) {
            if (!d.UPolju(p, j)) continue;
            if (pmax < 0 || gornja[p] > gornja[pmax]) pmax = p;
            if (pmin < 0 || donja[p] < donja[pmin]) pmin = p;
        }
        if (pmax >= 0 && std::abs(gornja[pmax]) > PragOznake * d.vmax)
            d.OznaciVrijednost(c, xa, xb, MaxTekst, gornja[pmax], (*d.xs)[pmax]);
        if (pmin >= 0 && std::abs(donja[pmin]) > PragOznake * d.vmax)
            d.OznaciVrijednost(c, xa, xb, MinTekst, donja[pmin], (*d.xs)[pmin]);
    }

    c.Font.Boja = Siva;
    c.Kist.Stil = EStilKista::Prazan;
    c.Tekst(12, 422, opis.napomena);
}

void NacrtajReakcije(QImage& slika, const TUlaz& ulaz, const TRezultati& rez,
                     const TIzgledSlika& izgled) {
    const auto Decimalno = [&izgled](double v, int decimala) {
        return FormatirajBroj(v, decimala, izgled.Separator);
    };
    ProvjeriZaCrtanje(ulaz, rez, true);
    TPlatno c(slika);
    PripremiSliku(c, SirinaSheme, ReakcijeVisina);
    NacrtajNaslov(c, "Reakcije ležajeva [kN] – pozitivno prema gore");

    const int lijevo = XPiksel(rez, SirinaSheme, 0);
    const int desno = XPiksel(rez, SirinaSheme, rez.UkupnaDuljina);
    c.Olovka = TOlovka{Crna, 3, EStilOlovke::Puna};
    c.Linija(lijevo, RedReakcija, desno, RedReakcija);
    c.Olovka.Sirina = 1;

    NacrtajLezajeve(c, ulaz, rez, RedReakcija);

    for (int i = 0; i <= ulaz.BrojPolja; ++i) {
        const int x = XPiksel(rez, SirinaSheme, rez.XLezaj[i]);
        c.Olovka = TOlovka{Zelena, 2, EStilOlovke::Puna};
        NacrtajStrelicu(c, x, 210, 143);
        c.Olovka.Sirina = 1;
        c.Font.Boja = MaxTekst;
        TekstSredina(c, x, 217, "max " + Decimalno(rez.REdMax[i], 2));
        c.Font.Boja = MinTekst;
        TekstSredina(c, x, 233, "min " + Decimalno(rez.REdMin[i], 2));
        c.Font.Boja = Crna;
        TekstSredina(c, x, 249, "Gk " + Decimalno(rez.Gk[i], 2));
    }

    // Hogging end moments of the fixed ends: the smaller envelope value at the
    // first and last station.
    c.Font.Boja = Crna;
    c.Kist.Stil = EStilKista::Prazan;
    if (ulaz.LijeviUpet)
        c.Tekst(lijevo + 10, 50, "MA,Ed = " + Decimalno(rez.MEdMin[0], 2) + " kNm");
    if (ulaz.DesniUpet) {
        const std::string t = "MEd = " + Decimalno(rez.MEdMin[rez.BrojTocaka - 1], 2) + " kNm";
        c.Tekst(desno - 10 - c.SirinaTeksta(t), 50, t);
    }

    c.Font.Boja = Siva;
    c.Tekst(12, 300,
            "max / min – anvelopa GSN (izraz 6.10);  Gk – karakteristična reakcija od stalnog "
            "djelovanja.");
}

void NacrtajSlikeBmp(const TUlaz& ulaz, const TRezultati& rez,
                     const std::function<void(const std::string& ime, const std::string& podaci)>& primi,
                     const TIzgledSlika& izgled) {
    QImage slika;
    NacrtajPresjek(slika, rez.Profil, NazivCelika(ulaz.Celik), izgled);
    primi(DatotekeSlika[0], BmpPodaci(slika));
    NacrtajShemu(slika, ulaz, rez, izgled);
    primi(DatotekeSlika[1], BmpPodaci(slika));
    for (int vrsta = 0; vrsta < 3; ++vrsta) {
        NacrtajDijagram(slika, ulaz, rez, vrsta, izgled);
        primi(DatotekeSlika[2 + vrsta], BmpPodaci(slika));
    }
    NacrtajReakcije(slika, ulaz, rez, izgled);
    primi(DatotekeSlika[5], BmpPodaci(slika));
}

void SpremiSlike(const TUlaz& ulaz, const TRezultati& rez, const std::string& mapa,
                 const TIzgledSlika& izgled) {
    std::string put = mapa;
    if (!put.empty() && put.back() != '/') put += '/';
    NacrtajSlikeBmp(
        ulaz, rez,
        [&](const std::string& ime, const std::string& podaci) {
            // Under its final name only when complete: a full disk or a kill
            // leaves the earlier picture (or none), never a torn one.
            try {
                ZapisiKaoPreusmjerenje(put + ime, podaci, false);
            } catch (const EGreskaDatoteke& e) {
                throw EGreska("Slika se ne može spremiti u datoteku " + put + ime + ": " +
                              e.what() + ".");
            }
        },
        izgled);
}
