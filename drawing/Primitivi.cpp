/*
 * Implements the drawing primitives that all pictures share on one canvas. PripremiSliku sets the
 * starting brush, pen and font. The other helpers then change that state as they draw, and each
 * restores only part of it. XPiksel places a beam abscissa between the fixed margins.
 * ProvjeriZaCrtanje throws when the results are shorter than the indexes these drawings read.
 */
#include "Primitivi.h"

#include <cmath>

#include "Greska.h"

namespace {

constexpr int VelicinaTeksta = 9;
constexpr int VelicinaNaslova = 11;
constexpr int NaslovX = 12, NaslovY = 8;

// Arrow head: half width and length in pixels.
constexpr int PolaGlave = 4, DuljinaGlave = 9;

constexpr int SlovoIspodLezaja = 30; // top of the support letter below the beam row

} // namespace

void PripremiSliku(TPlatno& platno, int sirina, int visina) {
    platno.NovaSlika(sirina, visina);
    platno.Kist = TKist{EStilKista::Pun, Bijela};
    platno.IspuniPravokutnik(0, 0, sirina, visina);
    platno.Font = TFont{"Arial", VelicinaTeksta, Crna, false, false};
    platno.Olovka = TOlovka{Crna, 1, EStilOlovke::Puna};
    platno.PomakniNa(0, 0);
}

int XPiksel(const TRezultati& rez, int sirina, double x) {
    // The usable width is sirina minus both margins. With sirina 1400 that is 1260 pixels, so x =
    // 5 m on a 10 m beam gives 630 + 80 = 710.
    return ZaokruziPiksel((sirina - LijeviRub - DesniRub) * x / rez.UkupnaDuljina) + LijeviRub;
}

void NacrtajNaslov(TPlatno& platno, const std::string& tekst) {
    platno.Kist.Stil = EStilKista::Prazan;
    platno.Font.Velicina = VelicinaNaslova;
    platno.Font.Podebljano = true;
    platno.Font.Boja = Crna;
    platno.Tekst(NaslovX, NaslovY, tekst);
    platno.Font.Velicina = VelicinaTeksta;
    platno.Font.Podebljano = false;
    // Italic is cleared as well, so the font ends regular even if the caller had set italic
    // before.
    platno.Font.Kurziv = false;
}

int VisinaNaslova(TPlatno& platno) {
    platno.Font.Velicina = VelicinaNaslova;
    platno.Font.Podebljano = true;
    // The height is measured in the title's 11 pt bold font, then the body size is restored.
    const int visina = platno.VisinaTeksta();
    platno.Font.Velicina = VelicinaTeksta;
    platno.Font.Podebljano = false;
    return visina;
}

void TekstSredina(TPlatno& platno, int x, int y, const std::string& tekst) {
    platno.Kist.Stil = EStilKista::Prazan;
    // The half width is truncated: text 25 pixels wide starts 12 columns left of x.
    platno.Tekst(x - platno.SirinaTeksta(tekst) / 2, y, tekst);
}

void NacrtajStrelicu(TPlatno& platno, int x, int y1, int y2) {
    platno.Linija(x, y1, x, y2);
    // d is 1 when the tip lies below the start, putting the head's base 9 rows above the tip; when
    // y1 equals y2, d is -1.
    const int d = y2 > y1 ? 1 : -1;
    // The head is filled in the pen colour, and the brush keeps that colour afterwards.
    platno.Kist = TKist{EStilKista::Pun, platno.Olovka.Boja};
    platno.Poligon(
        {{x, y2}, {x - PolaGlave, y2 - DuljinaGlave * d}, {x + PolaGlave, y2 - DuljinaGlave * d}});
}

void NacrtajZglob(TPlatno& platno, int x, int y) {
    platno.Olovka.Boja = Crna;
    platno.Olovka.Sirina = 1;
    platno.Kist = TKist{EStilKista::Pun, Bijela};
    platno.Poligon({{x, y}, {x - 10, y + 16}, {x + 10, y + 16}});
    platno.Linija(x - 16, y + 20, x + 17, y + 20);
    // Eight hatch strokes start at x-14, x-10, ... x+14, each running 4 pixels left and 5 down.
    for (int i = 0; i < 8; ++i)
        platno.Linija(x - 14 + 4 * i, y + 20, x - 18 + 4 * i, y + 25);
}

void NacrtajUpetost(TPlatno& platno, int x, int y, bool lijeviKraj) {
    // With d = -1 the ten wall ticks slant left, outside a left end.
    const int d = lijeviKraj ? -1 : 1;
    platno.Olovka.Boja = Crna;
    platno.Olovka.Sirina = 3;
    platno.Linija(x, y - 25, x, y + 26);
    platno.Olovka.Sirina = 1;
    for (int i = 0; i < 10; ++i)
        platno.Linija(x, y - 22 + 5 * i, x + 8 * d, y - 28 + 5 * i);
}

void NacrtajLezajeve(TPlatno& platno, const TUlaz& ulaz, const TRezultati& rez, int y, int sirina) {
    // There are BrojPolja + 1 supports, so XLezaj needs n + 1 entries; support i is lettered 'A' +
    // i.
    for (int i = 0; i <= ulaz.BrojPolja; ++i) {
        const int x = XPiksel(rez, sirina, rez.XLezaj[i]);
        if (i == 0 && ulaz.LijeviUpet)
            NacrtajUpetost(platno, x, y, true);
        else if (i == ulaz.BrojPolja && ulaz.DesniUpet)
            NacrtajUpetost(platno, x, y, false);
        else
            NacrtajZglob(platno, x, y);
        platno.Font.Podebljano = true;
        platno.Font.Boja = Crna;
        TekstSredina(platno, x, y + SlovoIspodLezaja, std::string(1, static_cast<char>('A' + i)));
        platno.Font.Podebljano = false;
    }
}

void ProvjeriZaCrtanje(const TUlaz& ulaz, const TRezultati& rez, bool anvelope) {
    // The size is compared as a signed long long, so a count is never converted to unsigned.
    const auto manje = [](const auto& v, long long n) {
        return static_cast<long long>(v.size()) < n;
    };
    const int n = ulaz.BrojPolja;
    // UkupnaDuljina must be finite and positive because XPiksel divides by it.
    bool dobro = n >= 1 && n <= MaxBrojPolja && std::isfinite(rez.UkupnaDuljina) &&
                 rez.UkupnaDuljina > 0 && !manje(rez.XLezaj, n + 1);
    if (dobro && anvelope) {
        const long long t = rez.BrojTocaka, c = rez.BrojCvorova;
        // Stations size the abscissae, moments and shears; nodes size the deflections; each
        // support needs one reaction entry.
        dobro = t >= 1 && c >= 1 && !manje(rez.X, t) && !manje(rez.PoljeTocke, t) &&
                !manje(rez.MEdMax, t) && !manje(rez.MEdMin, t) && !manje(rez.VEdMax, t) &&
                !manje(rez.VEdMin, t) && !manje(rez.XCvor, c) && !manje(rez.ProgibMax, c) &&
                !manje(rez.ProgibMin, c) && !manje(rez.REdMax, n + 1) &&
                !manje(rez.REdMin, n + 1) && !manje(rez.Gk, n + 1);
    }
    ProvjeriUgovor(dobro, "crtanje: rezultati proračuna nisu potpuni");
}
