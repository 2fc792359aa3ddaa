#include "Profili.h"

#include <cmath>

#include "Greska.h"
#include "Konstante.h"

namespace {

// One catalogue row: size number, h, b, tw, tf, r (mm), nominal dimensions.
struct TRedak {
    double broj, h, b, tw, tf, r;
};

inline constexpr int BrojIPE = 18;
inline constexpr int BrojHE = 19;

// clang-format off

const std::array<TRedak, BrojIPE> ProfiliIPE{{
    {80, 80, 46, 3.8, 5.2, 5},
    {100, 100, 55, 4.1, 5.7, 7},
    {120, 120, 64, 4.4, 6.3, 7},
    {140, 140, 73, 4.7, 6.9, 7},
    {160, 160, 82, 5, 7.4, 9},
    {180, 180, 91, 5.3, 8, 9},
    {200, 200, 100, 5.6, 8.5, 12},
    {220, 220, 110, 5.9, 9.2, 12},
    {240, 240, 120, 6.2, 9.8, 15},
    {270, 270, 135, 6.6, 10.2, 15},
    {300, 300, 150, 7.1, 10.7, 15},
    {330, 330, 160, 7.5, 11.5, 18},
    {360, 360, 170, 8, 12.7, 18},
    {400, 400, 180, 8.6, 13.5, 21},
    {450, 450, 190, 9.4, 14.6, 21},
    {500, 500, 200, 10.2, 16, 21},
    {550, 550, 210, 11.1, 17.2, 24},
    {600, 600, 220, 12, 19, 24},
}};

const std::array<TRedak, BrojHE> ProfiliHEA{{
    {100, 96, 100, 5, 8, 12},
    {120, 114, 120, 5, 8, 12},
    {140, 133, 140, 5.5, 8.5, 12},
    {160, 152, 160, 6, 9, 15},
    {180, 171, 180, 6, 9.5, 15},
    {200, 190, 200, 6.5, 10, 18},
    {220, 210, 220, 7, 11, 18},
    {240, 230, 240, 7.5, 12, 21},
    {260, 250, 260, 7.5, 12.5, 24},
    {280, 270, 280, 8, 13, 24},
    {300, 290, 300, 8.5, 14, 27},
    {320, 310, 300, 9, 15.5, 27},
    {340, 330, 300, 9.5, 16.5, 27},
    {360, 350, 300, 10, 17.5, 27},
    {400, 390, 300, 11, 19, 27},
    {450, 440, 300, 11.5, 21, 27},
    {500, 490, 300, 12, 23, 27},
    {550, 540, 300, 12.5, 24, 27},
    {600, 590, 300, 13, 25, 27},
}};

const std::array<TRedak, BrojHE> ProfiliHEB{{
    {100, 100, 100, 6, 10, 12},
    {120, 120, 120, 6.5, 11, 12},
    {140, 140, 140, 7, 12, 12},
    {160, 160, 160, 8, 13, 15},
    {180, 180, 180, 8.5, 14, 15},
    {200, 200, 200, 9, 15, 18},
    {220, 220, 220, 9.5, 16, 18},
    {240, 240, 240, 10, 17, 21},
    {260, 260, 260, 10, 17.5, 24},
    {280, 280, 280, 10.5, 18, 24},
    {300, 300, 300, 11, 19, 27},
    {320, 320, 300, 11.5, 20.5, 27},
    {340, 340, 300, 12, 21.5, 27},
    {360, 360, 300, 12.5, 22.5, 27},
    {400, 400, 300, 13.5, 24, 27},
    {450, 450, 300, 14, 26, 27},
    {500, 500, 300, 14.5, 28, 27},
    {550, 550, 300, 15, 29, 27},
    {600, 600, 300, 15.5, 30, 27},
}};
// clang-format on

// Area of one root fillet per r^2: a square r x r minus a quarter circle, 1 - pi/4.
constexpr double FaktorPovrsineZaobljenja = 0.21460183660255169037;
// Distance of the fillet's centroid from its corner tangent lines, per r.
constexpr double FaktorTezistaZaobljenja = 0.2234;
// Second moment of area of one fillet about its own centroid, per r^4.
constexpr double FaktorInercijeZaobljenja = 0.0075;
constexpr double Mm2UM2 = 1e-6;

} // namespace

const std::array<const char*, BrojSerija> NaziviSerija{"IPE", "HEA", "HEB"};
const std::array<const char*, BrojCelika> NaziviCelika{"S235", "S275", "S355"};
// Nominal yield strength, EN 1993-1-1 Table 3.1 (t <= 40 mm for every profile of
// the catalogue).
const std::array<double, BrojCelika> FyCelika{235, 275, 355};

bool PostojiSerija(const std::int32_t serija) {
    return serija >= 0 && serija < BrojSerija;
}

bool PostojiProfil(const std::int32_t serija, const std::int32_t indeks) {
    return PostojiSerija(serija) && indeks >= 0 && indeks < (serija == 0 ? BrojIPE : BrojHE);
}

bool PostojiCelik(const std::int32_t celik) {
    return celik >= 0 && celik < BrojCelika;
}

std::int32_t BrojProfila(const std::int32_t serija) {
    ProvjeriUgovor(PostojiSerija(serija), "BrojProfila: serija izvan kataloga");
    return serija == 0 ? BrojIPE : BrojHE;
}

const char* NazivCelika(const std::int32_t celik) {
    ProvjeriUgovor(PostojiCelik(celik), "NazivCelika: čelik izvan kataloga");
    return NaziviCelika[static_cast<std::size_t>(celik)];
}

void UcitajProfil(const std::int32_t serija, const std::int32_t indeks, TProfil& profil) {
    ProvjeriUgovor(PostojiProfil(serija, indeks), "UcitajProfil: profil izvan kataloga");
    const TRedak& red = serija == 0   ? ProfiliIPE[static_cast<std::size_t>(indeks)]
                        : serija == 1 ? ProfiliHEA[static_cast<std::size_t>(indeks)]
                                      : ProfiliHEB[static_cast<std::size_t>(indeks)];
    profil.Serija = serija;
    profil.Naziv = std::string(NaziviSerija[static_cast<std::size_t>(serija)]) + " " +
                   std::to_string(std::llround(red.broj));
    profil.h = red.h;
    profil.b = red.b;
    profil.tw = red.tw;
    profil.tf = red.tf;
    profil.r = red.r;
    IzracunajSvojstva(profil);
}

void IzracunajSvojstva(TProfil& p) {
    const double h = p.h, b = p.b, tw = p.tw, tf = p.tf, r = p.r;
    // Clear depth between the flanges, root fillets included.
    const double hw = h - 2 * tf;
    const double Af = FaktorPovrsineZaobljenja * r * r;
    const double ey = h / 2 - tf - FaktorTezistaZaobljenja * r;
    const double ez = tw / 2 + FaktorTezistaZaobljenja * r;
    const double If = FaktorInercijeZaobljenja * r * r * r * r;

    p.A = 2 * b * tf + hw * tw + 4 * Af;
    p.Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 4 * (Af * ey * ey + If);
    p.Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 4 * (Af * ez * ez + If);
    p.Wely = 2 * p.Iy / h;
    p.Welz = 2 * p.Iz / b;
    p.Wply = b * tf * (h - tf) + tw * hw * hw / 4 + 4 * Af * ey;

    // St. Venant torsion of an I-section with the web-flange junction terms of
    // the rolled fillets (coefficient alpha1 and inscribed-circle diameter D1).
    const double alfa1 = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                         0.0725 * tw * tw / (tf * tf);
    const double D1 = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (tf + 2 * r);
    p.It = 2.0 / 3.0 * b * tf * tf * tf + 1.0 / 3.0 * hw * tw * tw * tw +
           2 * alfa1 * D1 * D1 * D1 * D1 - 0.42 * tf * tf * tf * tf;

    // Warping constant of a doubly symmetric I-section: Iz (h - tf)^2 / 4.
    p.Iw = p.Iz * (h - tf) * (h - tf) / 4;

    // Shear area for load parallel to the web, EN 1993-1-1 6.2.6(3)(a), not
    // less than eta hw tw with eta = 1.
    p.Avz = p.A - 2 * b * tf + (tw + 2 * r) * tf;
    if (hw * tw > p.Avz) p.Avz = hw * tw;

    p.iy = std::sqrt(p.Iy / p.A);
    p.iz = std::sqrt(p.Iz / p.A);
    p.g0 = p.A * Mm2UM2 * TezinaCelika;
}
