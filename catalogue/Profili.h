#pragma once
// Hot-rolled I/H profiles (IPE, HEA, HEB) and steel grades. Section properties
// are never stored: they are computed from h, b, tw, tf, r (root fillets
// included) so that every part of the system carries the same values.
#include <array>
#include <cstdint>
#include <string>

// A profile: designation, series, nominal dimensions (mm) and computed
// properties in mm-based units.
struct TProfil {
    std::string Naziv;                          // e.g. "IPE 200"
    std::int32_t Serija = 0;                    // 0 = IPE, 1 = HEA, 2 = HEB
    double h = 0, b = 0, tw = 0, tf = 0, r = 0; // mm
    double A = 0;                               // mm2
    double Iy = 0, Iz = 0, It = 0;              // mm4
    double Wely = 0, Wply = 0, Welz = 0;        // mm3
    double Iw = 0;                              // mm6
    double Avz = 0;                             // mm2
    double iy = 0, iz = 0;                      // mm
    double g0 = 0;                              // kN/m
};

inline constexpr int BrojSerija = 3;
inline constexpr int BrojCelika = 3;
extern const std::array<const char*, BrojSerija> NaziviSerija; // "IPE", "HEA", "HEB"
extern const std::array<const char*, BrojCelika> NaziviCelika; // "S235", "S275", "S355"
extern const std::array<double, BrojCelika> FyCelika;          // N/mm2

// Whether an index names a series, a row of a series' table, a steel grade.
bool PostojiSerija(std::int32_t serija);
bool PostojiProfil(std::int32_t serija, std::int32_t indeks);
bool PostojiCelik(std::int32_t celik);

// Number of profiles of a series: 18 for IPE, 19 for HEA and HEB. Contract:
// PostojiSerija(serija), else ENutarnjaGreska.
std::int32_t BrojProfila(std::int32_t serija);
// Fills a complete profile for row `indeks` of the series' table. Contract:
// PostojiProfil(serija, indeks), else ENutarnjaGreska.
void UcitajProfil(std::int32_t serija, std::int32_t indeks, TProfil& profil);
// Designation of a steel grade ("S355"). Contract: PostojiCelik(celik).
const char* NazivCelika(std::int32_t celik);
// Computes A .. g0 from h, b, tw, tf, r of the same record.
void IzracunajSvojstva(TProfil& profil);
