#include "Crtanje.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Brojevi.h"
#include "Datoteke.h"
#include "IzvijanjeGrede.h"
#include "Konstante.h"
#include "Platno.h"
#include "Primitivi.h"
#include "Ulaz.h"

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
    int razmak = RazmakRedaka;
    void IspisiRedak(const std::string& tekst) {
        platno.Tekst(StupacSvojstava, y, tekst);
        y += razmak;
    }
};

// ---- pictures for paper ----------------------------------------------------

// The smallest cap height of a printed label, mm (about 8 pt text).
constexpr double NajmanjaVisinaSlova = 2.0;
constexpr double MmPoTocki = 25.4 / 72.0;

// Sets the text factor of a picture `sirina` pixels wide that prints
// `ispisTocaka` points wide so that its 9 pt labels have at least
// NajmanjaVisinaSlova of cap height on paper; 1 for the screen.
void PostaviFaktorTeksta(TPlatno& c, const TIzgledSlika& izgled, int sirina, int ispisTocaka) {
    c.FaktorTeksta = 1.0;
    if (!izgled.ZaPapir || ispisTocaka <= 0) return;
    const double mmPoPikselu = ispisTocaka * MmPoTocki / sirina;
    while (c.VisinaVelikihSlova() * mmPoPikselu < NajmanjaVisinaSlova && c.FaktorTeksta < 6)
        c.FaktorTeksta += 0.05;
}

// A label drawn only where it overlaps no text drawn before and stays inside
// the picture (a printed picture never shows text over text; the tables of
// the report hold every number). The rows tried are y, then y + korak, ...
// (`pokusaja` in all). Returns whether it was drawn.
bool TekstBezPreklapanja(TPlatno& c, int x, int y, const std::string& tekst, int korak = 0,
                         int pokusaja = 1) {
    for (int k = 0; k < pokusaja; ++k, y += korak)
        if (c.Slobodno(x, y, tekst)) {
            c.Tekst(x, y, tekst);
            return true;
        }
    return false;
}

// Hands the picture's texts to whoever asked for them.
void PredajTekstove(const TPlatno& c, const TIzgledSlika& izgled) {
    if (izgled.Tekstovi) *izgled.Tekstovi = c.Tekstovi();
}

// The colour of a caption: grey on the screen, black on paper.
TBoja BojaNapomene(const TIzgledSlika& izgled) {
    return izgled.ZaPapir ? Crna : Siva;
}

// ---- scheme, diagrams, reactions ----------------------------------------

// The width the picture along the beam is drawn at.
int SirinaSlike(const TIzgledSlika& izgled) {
    return izgled.Sirina > 0 ? izgled.Sirina : SirinaSheme;
}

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
    int os = OsDijagrama; // the axis row

    int YPiksel(double v) const { return ZaokruziPiksel(f * v * k) + os; }

    bool UPolju(int p, int j) const {
        if (vrsta < 2) return rez.PoljeTocke[p] == j;
        return CvorLezajaRezultata(rez, j - 1) <= p && p <= CvorLezajaRezultata(rez, j);
    }

    void PopuniAnvelopu(TPlatno& platno, const TVek& niz, TBoja boja) const {
        std::vector<TTocka> t;
        t.reserve(n + 2);
        t.push_back({XPiksel(rez, SirinaSlike(izgled), (*xs)[0]), os});
        for (int p = 0; p < n; ++p)
            t.push_back({XPiksel(rez, SirinaSlike(izgled), (*xs)[p]), YPiksel(niz[p])});
        t.push_back({XPiksel(rez, SirinaSlike(izgled), (*xs)[n - 1]), os});
        platno.Olovka = TOlovka{boja, 1, EStilOlovke::Puna};
        platno.Kist = TKist{EStilKista::Pun, boja};
        platno.Poligon(t);
    }

    void ObrubiAnvelopu(TPlatno& platno, const TVek& niz, TBoja boja) const {
        std::vector<TTocka> t;
        t.reserve(n);
        for (int p = 0; p < n; ++p)
            t.push_back({XPiksel(rez, SirinaSlike(izgled), (*xs)[p]), YPiksel(niz[p])});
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
        int lijevo = XPiksel(rez, SirinaSlike(izgled), x) - w / 2;
        if (lijevo < xa + RazmakOznake) lijevo = xa + RazmakOznake;
        // Applied second, so in a span narrower than the text the right edge wins.
        if (lijevo + w > xb - RazmakOznake) lijevo = xb - RazmakOznake - w;
        const int vrh = f * v >= 0 ? YPiksel(v) + RazmakOznake
                                   : YPiksel(v) - platno.VisinaTeksta() - RazmakOznake;
        if (izgled.ZaPapir) {
            // Away from the axis by a line when the first place is taken.
            const int korak = (f * v >= 0 ? 1 : -1) * (platno.VisinaTeksta() + RazmakOznake);
            // On white, so that no dotted support line runs through the digits.
            platno.Kist = TKist{EStilKista::Pun, Bijela};
            TekstBezPreklapanja(platno, lijevo, vrh, t, korak, 2);
            platno.Kist.Stil = EStilKista::Prazan;
        } else {
            platno.Tekst(lijevo, vrh, t);
        }
        platno.Font.Podebljano = false;
    }
};

// The moment diagram labelled by one rule (OznakeMomenataPoLezajevima).
void OznaciMomentePoLezajevima(TPlatno& c, const TDijagram& d, const TUlaz& ulaz,
                               const TRezultati& rez) {
    const auto piksel = [&rez, &d](double x) { return XPiksel(rez, SirinaSlike(d.izgled), x); };
    for (const TOznakaMomenta& o : OznakeMomenataPoLezajevima(ulaz, rez))
        d.OznaciVrijednost(c, piksel(o.lijevo), piksel(o.desno), o.lezaj ? MinTekst : MaxTekst,
                           o.vrijednost, o.x);
}

} // namespace

std::vector<TOznakaMomenta> OznakeMomenataPoLezajevima(const TUlaz& ulaz, const TRezultati& rez) {
    std::vector<TOznakaMomenta> oznake;
    const TVek& xs = rez.X;
    const int n = rez.BrojTocaka;
    double vmax = 0;
    for (int p = 0; p < n; ++p)
        vmax = std::max({vmax, std::abs(rez.MEdMax[p]), std::abs(rez.MEdMin[p])});
    const double tolerancija = 1e-9 * std::max(1.0, rez.UkupnaDuljina);
    for (int i = 0; i <= ulaz.BrojPolja; ++i) {
        const double x = rez.XLezaj[static_cast<std::size_t>(i)];
        int p0 = -1;
        for (int p = 0; p < n; ++p)
            if (std::abs(xs[p] - x) <= tolerancija && (p0 < 0 || rez.MEdMin[p] < rez.MEdMin[p0]))
                p0 = p;
        if (p0 < 0 || !(std::abs(rez.MEdMin[p0]) > PragOznake * vmax)) continue;
        // The label may take half of each neighbouring span.
        const double lijevo = i > 0 ? (rez.XLezaj[static_cast<std::size_t>(i - 1)] + x) / 2 : x;
        const double desno =
            i < ulaz.BrojPolja ? (rez.XLezaj[static_cast<std::size_t>(i + 1)] + x) / 2 : x;
        oznake.push_back({x, rez.MEdMin[p0], lijevo, desno, true});
    }
    for (int j = 1; j <= ulaz.BrojPolja; ++j) {
        const double xa = rez.XLezaj[static_cast<std::size_t>(j - 1)];
        const double xb = rez.XLezaj[static_cast<std::size_t>(j)];
        int pmax = -1;
        for (int p = 0; p < n; ++p)
            if (xs[p] > xa + tolerancija && xs[p] < xb - tolerancija &&
                (pmax < 0 || rez.MEdMax[p] > rez.MEdMax[pmax]))
                pmax = p;
        if (pmax < 0 || !(rez.MEdMax[pmax] > PragOznake * vmax)) continue;
        oznake.push_back({xs[pmax], rez.MEdMax[pmax], xa, xb, false});
    }
    return oznake;
}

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
    PostaviFaktorTeksta(c, izgled, PresjekSirina, izgled.SirinaIspisaPresjeka);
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

    c.Font.Boja = BojaNapomene(izgled);
    c.Tekst(12, izgled.ZaPapir ? PresjekVisina - 6 - c.VisinaTeksta() : 515, "mjere u mm");
    c.Font.Boja = Crna;

    // Section properties in cm-based units; the mass from a steel density of
    // 7850 kg/m3 (EN 1991-1-1 Table A.4): A [mm2] x 0.00785 = kg/m.
    TRetci retci{c, 70};
    retci.razmak = std::max(RazmakRedaka, c.VisinaTeksta() + 2);
    c.Font.Podebljano = true;
    retci.IspisiRedak(profil.Naziv + "  (" + celik + ")");
    c.Font.Podebljano = false;
    retci.y += 4;
    // On paper the units take their superscripts, as in the report's tables.
    const struct {
        const char* oznaka;
        double vrijednost;
        int decimala;
        const char* jedinica;
        const char* jedinicaPapir;
    } svojstva[] = {
        {"A      = ", profil.A / 100, 2, " cm2", " cm²"},
        {"Iy     = ", profil.Iy / 1e4, 0, " cm4", " cm⁴"},
        {"Wel,y  = ", profil.Wely / 1000, 1, " cm3", " cm³"},
        {"Wpl,y  = ", profil.Wply / 1000, 1, " cm3", " cm³"},
        {"iy     = ", profil.iy / 10, 2, " cm", " cm"},
        {"Iz     = ", profil.Iz / 1e4, 1, " cm4", " cm⁴"},
        {"iz     = ", profil.iz / 10, 2, " cm", " cm"},
        {"It     = ", profil.It / 1e4, 2, " cm4", " cm⁴"},
        {"Iw     = ", profil.Iw / 1e9, 1, " x10^3 cm6", " · 10³ cm⁶"},
        {"Av,z   = ", profil.Avz / 100, 2, " cm2", " cm²"},
        {"masa   = ", profil.A * MasaPoMm2, 1, " kg/m", " kg/m"},
    };
    for (const auto& red : svojstva)
        retci.IspisiRedak(red.oznaka + Decimalno(red.vrijednost, red.decimala) +
                          (izgled.ZaPapir ? red.jedinicaPapir : red.jedinica));
    PredajTekstove(c, izgled);
}

void NacrtajShemu(QImage& slika, const TUlaz& ulaz, const TRezultati& rez,
                  const TIzgledSlika& izgled) {
    const auto Decimalno = [&izgled](double v, int decimala) {
        return FormatirajBroj(v, decimala, izgled.Separator);
    };
    ProvjeriZaCrtanje(ulaz, rez, false);
    const bool papir = izgled.ZaPapir;
    TPlatno c(slika);
    // The rows of the designed picture; on paper, where the text is larger,
    // they follow from the line height: four load lines above the load band,
    // the beam, the support letters, the span lengths, the notes.
    PripremiSliku(c, SirinaSlike(izgled), ShemaVisina);
    PostaviFaktorTeksta(c, izgled, SirinaSlike(izgled), izgled.SirinaIspisaSiroke);
    const int h = c.VisinaTeksta();
    const int redTeksta = papir ? 8 + 2 * h : 100;
    const int vrhPojasa = papir ? redTeksta + 4 * h + 6 : 138;
    const int redGrede = papir ? vrhPojasa + 12 + 50 : RedGrede;
    const int redDuljine = papir ? redGrede + 30 + h + 4 : 248;
    const int kota = papir ? redDuljine + h + 6 : 265;
    const int redNapomene = papir ? kota + 16 : 314;
    const int visina = papir ? redNapomene + 3 * h + 6 : ShemaVisina;
    if (papir) PripremiSliku(c, SirinaSlike(izgled), visina);
    NacrtajNaslov(c, "Statička shema i karakteristična opterećenja [kN/m]");

    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TPolje& p = ulaz.Polja[i];
        const int xa = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i - 1]);
        const int xb = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i]);
        const int m = (xa + xb) / 2;
        c.Olovka = TOlovka{Siva, 1, EStilOlovke::Puna};
        c.Kist = TKist{EStilKista::Pun, PlavaOpterecenja};
        c.Pravokutnik(xa + 2, vrhPojasa, xb - 1, vrhPojasa + 12);
        // Schematic load arrows, one about every 28 pixels, at least three.
        const int strelica = std::max(2, (xb - xa) / 28);
        for (int k = 0; k <= strelica; ++k)
            NacrtajStrelicu(
                c, xa + 4 + ZaokruziPiksel(static_cast<double>(k) * (xb - xa - 8) / strelica),
                vrhPojasa + 12, redGrede - 4);
        c.Font.Boja = Crna;
        if (papir) {
            // One load a line, each only where it fits.
            const std::string tereti[] = {"g = " + Decimalno(p.g, 2), "q = " + Decimalno(p.q, 2),
                                          "s = " + Decimalno(p.s, 2), "w = " + Decimalno(p.w, 2)};
            for (int k = 0; k < 4; ++k) {
                c.Kist.Stil = EStilKista::Prazan;
                TekstBezPreklapanja(c, m - c.SirinaTeksta(tereti[k]) / 2, redTeksta + k * h,
                                    tereti[k]);
            }
        } else {
            TekstSredina(c, m, 100, "g = " + Decimalno(p.g, 2) + "   q = " + Decimalno(p.q, 2));
            TekstSredina(c, m, 118, "s = " + Decimalno(p.s, 2) + "   w = " + Decimalno(p.w, 2));
        }
    }

    // Partial line loads: a darker block over the stretch of the load band
    // they cover, with their action and intensities at both ends (kN/m).
    for (const TDjelomicnoOpterecenje& d : ulaz.DjelomicnaOpterecenja) {
        const double x0 = rez.XLezaj[static_cast<std::size_t>(d.Polje - 1)];
        const int xa = XPiksel(rez, SirinaSlike(izgled), x0 + d.a);
        const int xb = XPiksel(rez, SirinaSlike(izgled), x0 + d.b);
        c.Olovka = TOlovka{TamnaOpterecenja, 1, EStilOlovke::Puna};
        c.Kist = TKist{EStilKista::Pun, IspunaDjelomicnog};
        c.Pravokutnik(xa, vrhPojasa, std::max(xb, xa + 1), vrhPojasa + 12);
        c.Kist.Stil = EStilKista::Prazan;
        c.Font.Boja = TamnaOpterecenja;
        const std::string oznaka = std::string(OznakaDjelovanja(d.Djelovanje)) + " " +
                                   Decimalno(d.pa, 2) + " – " + Decimalno(d.pb, 2);
        TekstBezPreklapanja(c, (xa + xb) / 2 - c.SirinaTeksta(oznaka) / 2, vrhPojasa + 14, oznaka);
        c.Font.Boja = Crna;
    }
    // Point loads: a heavy arrow onto the beam (up where the loads there sum
    // to uplift), the actions and values in kN of every load at that point in
    // one label beside it.
    std::vector<bool> nacrtana(ulaz.Sile.size(), false);
    for (std::size_t k = 0; k < ulaz.Sile.size(); ++k) {
        if (nacrtana[k]) continue;
        const TSila& sila = ulaz.Sile[k];
        std::string oznaka;
        double zbroj = 0;
        for (std::size_t m = k; m < ulaz.Sile.size(); ++m) {
            const TSila& druga = ulaz.Sile[m];
            if (druga.Polje != sila.Polje || druga.a != sila.a) continue;
            nacrtana[m] = true;
            zbroj += druga.P;
            if (!oznaka.empty()) oznaka += ", ";
            oznaka += std::string(OznakaDjelovanja(druga.Djelovanje)) + " " + Decimalno(druga.P, 1);
        }
        const int x = XPiksel(rez, SirinaSlike(izgled),
                              rez.XLezaj[static_cast<std::size_t>(sila.Polje - 1)] + sila.a);
        c.Olovka = TOlovka{TamnaOpterecenja, 2, EStilOlovke::Puna};
        if (zbroj < 0)
            NacrtajStrelicu(c, x, redGrede - 4, vrhPojasa + 14);
        else
            NacrtajStrelicu(c, x, vrhPojasa + 14, redGrede - 4);
        c.Kist.Stil = EStilKista::Prazan;
        c.Font.Boja = TamnaOpterecenja;
        TekstBezPreklapanja(c, x + 5, redGrede - 4 - c.VisinaTeksta() - 14, oznaka);
        c.Font.Boja = Crna;
    }

    c.Olovka = TOlovka{Crna, 3, EStilOlovke::Puna};
    c.Linija(XPiksel(rez, SirinaSlike(izgled), 0), redGrede,
             XPiksel(rez, SirinaSlike(izgled), rez.UkupnaDuljina), redGrede);
    c.Olovka.Sirina = 1;

    NacrtajLezajeve(c, ulaz, rez, redGrede, SirinaSlike(izgled));

    // Point loads whose members hold the beam laterally: a cross on the beam,
    // as every lateral restraint is marked.
    c.Olovka = TOlovka{Crna, 2, EStilOlovke::Puna};
    for (const TSila& sila : ulaz.Sile)
        if (sila.Pridrzanje && ulaz.ProvjeriBTI) {
            const int x = XPiksel(rez, SirinaSlike(izgled),
                                  rez.XLezaj[static_cast<std::size_t>(sila.Polje - 1)] + sila.a);
            c.Linija(x - 7, redGrede - 7, x + 8, redGrede + 8);
            c.Linija(x - 7, redGrede + 7, x + 8, redGrede - 8);
        }
    c.Olovka.Sirina = 1;

    // The lateral restraints of the buckling analysis between the supports
    // (the supports restrain too): a cross on the beam.
    const bool pridrzanja = papir && ulaz.ProvjeriBTI && ulaz.NacinMcr == 1;
    if (pridrzanja && ulaz.Lcr > 0) {
        c.Olovka = TOlovka{Crna, 2, EStilOlovke::Puna};
        for (int i = 1; i <= ulaz.BrojPolja; ++i) {
            const int segmenata = BrojSegmenata(ulaz.Lcr, ulaz.Polja[i].L);
            for (int k = 1; k < segmenata; ++k) {
                const int x = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i - 1] + k * ulaz.Lcr);
                c.Linija(x - 7, redGrede - 7, x + 8, redGrede + 8);
                c.Linija(x - 7, redGrede + 7, x + 8, redGrede - 8);
            }
        }
        c.Olovka.Sirina = 1;
    }

    // On paper the spans' lengths are labelled alike: "L1 = 6,00 m" where every
    // such label fits its span, the number alone otherwise.
    const auto oznakaDuljine = [&](int i, bool puna) {
        // Appended piece by piece: g++ 12 warns falsely on "L" + std::string.
        std::string oznaka = puna ? "L" : "";
        if (puna) oznaka += std::to_string(i) + " = ";
        oznaka += Decimalno(ulaz.Polja[i].L, 2);
        if (puna) oznaka += " m";
        return oznaka;
    };
    bool punaOznaka = true;
    for (int i = 1; i <= ulaz.BrojPolja; ++i)
        punaOznaka = punaOznaka && c.SirinaTeksta(oznakaDuljine(i, true)) <=
                                       XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i]) -
                                           XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i - 1]) - 8;
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const int xa = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i - 1]);
        const int xb = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i]);
        const int m = (xa + xb) / 2;
        c.Olovka.Boja = Crna;
        c.Linija(xa, kota, xb, kota);
        c.Linija(xa, kota - 8, xa, kota + 8);
        c.Linija(xb, kota - 8, xb, kota + 8);
        c.Linija(xa - 4, kota + 4, xa + 5, kota - 5);
        c.Linija(xb - 4, kota + 4, xb + 5, kota - 5);
        std::string duljina = "L";
        duljina += std::to_string(i);
        duljina += " = " + Decimalno(ulaz.Polja[i].L, 2) + " m";
        if (papir) {
            c.Kist.Stil = EStilKista::Prazan;
            const std::string oznaka = oznakaDuljine(i, punaOznaka);
            TekstBezPreklapanja(c, m - c.SirinaTeksta(oznaka) / 2, redDuljine, oznaka);
        } else {
            TekstSredina(c, m, 248, duljina);
        }
    }

    c.Font.Boja = BojaNapomene(izgled);
    c.Kist.Stil = EStilKista::Prazan;
    const std::string napomena =
        ulaz.VlastitaTezina ? "Vlastita težina profila g0 = " + Decimalno(rez.Profil.g0, 3) +
                                  " kN/m dodaje se stalnom opterećenju g."
                            : std::string("Vlastita težina profila nije uključena.");
    if (papir) {
        c.Tekst(12, redNapomene, napomena);
        c.Tekst(12, redNapomene + h,
                std::string("w > 0 prema dolje, w < 0 odizanje.") +
                    (punaOznaka ? "" : "  Duljine polja u m.") +
                    (ulaz.Sile.empty() ? "" : "  Koncentrirane sile u kN."));
        if (pridrzanja) {
            static constexpr const char* Hvatiste[] = {"u središtu posmika", "na gornjem pojasu",
                                                       "na donjem pojasu"};
            c.Tekst(12, redNapomene + 2 * h,
                    std::string(ulaz.Lcr > 0 ? "× bočno pridržanje (i na ležajevima);  "
                                             : "bočna pridržanja na ležajevima;  ") +
                        "opterećenje " + Hvatiste[std::clamp(ulaz.HvatisteOpterecenja, 0, 2)] +
                        ".");
        }
    } else {
        c.Tekst(12, 314,
                napomena + "  w > 0 prema dolje, w < 0 odizanje." +
                    (ulaz.Sile.empty() ? "" : "  Koncentrirane sile u kN."));
    }
    PredajTekstove(c, izgled);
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
    const bool papir = izgled.ZaPapir;
    PripremiSliku(c, SirinaSlike(izgled), DijagramVisina);
    PostaviFaktorTeksta(c, izgled, SirinaSlike(izgled), izgled.SirinaIspisaSiroke);
    // On paper the legend takes a row under the title, and the rows below
    // the diagram (support letters, caption) follow from the line height.
    const int h = c.VisinaTeksta();
    const int hNaslova = VisinaNaslova(c);
    const int redLegende = papir ? 8 + hNaslova + 2 : 10;
    d.os = papir ? redLegende + 2 * h + 8 + ZaokruziPiksel(DosegDijagrama) : OsDijagrama;
    const int dnoDijagrama = d.os + ZaokruziPiksel(DosegDijagrama);
    const int redSlova = papir ? dnoDijagrama + h + 6 : 418;
    const int redNapomene = papir ? redSlova + h + 4 : 422;
    const int visina = papir ? redNapomene + h + 6 : DijagramVisina;
    if (papir) PripremiSliku(c, SirinaSlike(izgled), visina);
    NacrtajNaslov(c, std::string(opis.naslov) + "  " + opis.jedinica);

    c.Kist.Stil = EStilKista::Pun;
    c.Olovka.Boja = Crna;
    if (papir) {
        const std::string tekstMax = "max anvelopa", tekstMin = "min anvelopa";
        const int kvadrat = h / 2;
        const int xMin = SirinaSlike(izgled) - DesniRub - c.SirinaTeksta(tekstMin);
        const int xMax = xMin - 3 * kvadrat - c.SirinaTeksta(tekstMax);
        const int y = redLegende + (h - kvadrat) / 2;
        c.Kist.Boja = MaxIspuna;
        c.Pravokutnik(xMax - kvadrat - 6, y, xMax - 6, y + kvadrat);
        c.Kist.Boja = MinIspuna;
        c.Pravokutnik(xMin - kvadrat - 6, y, xMin - 6, y + kvadrat);
        c.Kist.Stil = EStilKista::Prazan;
        c.Font.Boja = Crna;
        c.Tekst(xMax, redLegende, tekstMax);
        c.Tekst(xMin, redLegende, tekstMin);
    } else {
        c.Kist.Boja = MaxIspuna;
        c.Pravokutnik(1170, 12, 1184, 24);
        c.Kist.Boja = MinIspuna;
        c.Pravokutnik(1280, 12, 1294, 24);
        c.Kist.Stil = EStilKista::Prazan;
        c.Font.Boja = Crna;
        c.Tekst(1190, 10, "max anvelopa");
        c.Tekst(1300, 10, "min anvelopa");
    }

    d.PopuniAnvelopu(c, gornja, MaxIspuna);
    d.PopuniAnvelopu(c, donja, MinIspuna);

    c.Olovka = TOlovka{Siva, 1, EStilOlovke::Tockasta};
    for (int i = 0; i <= ulaz.BrojPolja; ++i) {
        const int x = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i]);
        c.Linija(x, papir ? redLegende + h + 2 : 45, x, papir ? redSlova - 2 : 415);
    }

    c.Olovka = TOlovka{Crna, 2, EStilOlovke::Puna};
    c.Linija(XPiksel(rez, SirinaSlike(izgled), 0), d.os,
             XPiksel(rez, SirinaSlike(izgled), rez.UkupnaDuljina), d.os);
    c.Olovka.Sirina = 1;

    d.ObrubiAnvelopu(c, gornja, MaxLinija);
    d.ObrubiAnvelopu(c, donja, MinLinija);

    c.Font.Boja = Crna;
    for (int i = 0; i <= ulaz.BrojPolja; ++i) {
        c.Font.Podebljano = true;
        TekstSredina(c, XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i]), redSlova,
                     std::string(1, static_cast<char>('A' + i)));
        c.Font.Podebljano = false;
    }

    if (vrsta == 0 && izgled.OznakePoLezajevima) {
        OznaciMomentePoLezajevima(c, d, ulaz, rez);
        c.Font.Boja = BojaNapomene(izgled);
        c.Kist.Stil = EStilKista::Prazan;
        c.Tekst(12, redNapomene, opis.napomena);
        PredajTekstove(c, izgled);
        return;
    }
    for (int j = 1; j <= ulaz.BrojPolja; ++j) {
        const int xa = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[j - 1]);
        const int xb = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[j]);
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

    c.Font.Boja = BojaNapomene(izgled);
    c.Kist.Stil = EStilKista::Prazan;
    c.Tekst(12, redNapomene, opis.napomena);
    PredajTekstove(c, izgled);
}

void NacrtajReakcije(QImage& slika, const TUlaz& ulaz, const TRezultati& rez,
                     const TIzgledSlika& izgled) {
    const auto Decimalno = [&izgled](double v, int decimala) {
        return FormatirajBroj(v, decimala, izgled.Separator);
    };
    ProvjeriZaCrtanje(ulaz, rez, true);
    TPlatno c(slika);
    const bool papir = izgled.ZaPapir;
    PripremiSliku(c, SirinaSlike(izgled), ReakcijeVisina);
    PostaviFaktorTeksta(c, izgled, SirinaSlike(izgled), izgled.SirinaIspisaSiroke);
    // On paper the rows follow from the line height: end moments, beam,
    // support letters, arrows, the three values of each support (a support
    // whose values would touch its neighbour's takes a lower row), caption.
    const int h = c.VisinaTeksta();
    const int hNaslova = VisinaNaslova(c);
    const int redMomenta = papir ? 8 + hNaslova + 4 : 50;
    const int redGrede = papir ? redMomenta + h + 30 : RedReakcija;
    const int vrhStrelice = papir ? redGrede + 30 + h + 6 : 143;
    const int repStrelice = papir ? vrhStrelice + 60 : 210;
    const int redVrijednosti = papir ? repStrelice + 6 : 217;
    const int razmak = papir ? h : 16;
    const int redNapomene = papir ? redVrijednosti + 6 * h + 8 : 300;
    const int visina = papir ? redNapomene + 2 * h + 6 : ReakcijeVisina;
    if (papir) PripremiSliku(c, SirinaSlike(izgled), visina);
    NacrtajNaslov(c, "Reakcije ležajeva [kN] – pozitivno prema gore");

    const int lijevo = XPiksel(rez, SirinaSlike(izgled), 0);
    const int desno = XPiksel(rez, SirinaSlike(izgled), rez.UkupnaDuljina);
    c.Olovka = TOlovka{Crna, 3, EStilOlovke::Puna};
    c.Linija(lijevo, redGrede, desno, redGrede);
    c.Olovka.Sirina = 1;

    NacrtajLezajeve(c, ulaz, rez, redGrede, SirinaSlike(izgled));

    for (int i = 0; i <= ulaz.BrojPolja; ++i) {
        const int x = XPiksel(rez, SirinaSlike(izgled), rez.XLezaj[i]);
        c.Olovka = TOlovka{Zelena, 2, EStilOlovke::Puna};
        NacrtajStrelicu(c, x, repStrelice, vrhStrelice);
        c.Olovka.Sirina = 1;
        const std::string tekstovi[] = {"max " + Decimalno(rez.REdMax[i], 2),
                                        "min " + Decimalno(rez.REdMin[i], 2),
                                        "Gk " + Decimalno(rez.Gk[i], 2)};
        const TBoja boje[] = {MaxTekst, MinTekst, Crna};
        int red = redVrijednosti;
        if (papir) {
            c.Kist.Stil = EStilKista::Prazan;
            bool slobodno = true;
            for (int k = 0; k < 3; ++k)
                slobodno = slobodno && c.Slobodno(x - c.SirinaTeksta(tekstovi[k]) / 2,
                                                  red + k * razmak, tekstovi[k]);
            if (!slobodno) red += 3 * razmak;
        }
        for (int k = 0; k < 3; ++k) {
            c.Font.Boja = boje[k];
            if (papir)
                TekstBezPreklapanja(c, x - c.SirinaTeksta(tekstovi[k]) / 2, red + k * razmak,
                                    tekstovi[k]);
            else
                TekstSredina(c, x, red + k * razmak, tekstovi[k]);
        }
    }

    // Hogging end moments of the fixed ends: the smaller envelope value at the
    // first and last station.
    c.Font.Boja = Crna;
    c.Kist.Stil = EStilKista::Prazan;
    if (ulaz.LijeviUpet)
        c.Tekst(lijevo + 10, redMomenta, "MA,Ed = " + Decimalno(rez.MEdMin[0], 2) + " kNm");
    if (ulaz.DesniUpet) {
        // On paper named by its support letter, as in the report's table.
        const std::string ime =
            papir ? std::string("M") + static_cast<char>('A' + ulaz.BrojPolja) + ",Ed" : "MEd";
        const std::string t = ime + " = " + Decimalno(rez.MEdMin[rez.BrojTocaka - 1], 2) + " kNm";
        c.Tekst(desno - 10 - c.SirinaTeksta(t), redMomenta, t);
    }

    c.Font.Boja = BojaNapomene(izgled);
    if (papir) {
        c.Tekst(12, redNapomene, "max / min – anvelopa GSN (izraz 6.10);");
        c.Tekst(12, redNapomene + h, "Gk – karakteristična reakcija od stalnog djelovanja.");
    } else {
        c.Tekst(12, 300,
                "max / min – anvelopa GSN (izraz 6.10);  Gk – karakteristična reakcija od stalnog "
                "djelovanja.");
    }
    PredajTekstove(c, izgled);
}

void NacrtajSlikeBmp(
    const TUlaz& ulaz, const TRezultati& rez,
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
