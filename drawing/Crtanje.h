#pragma once
// The six pictures of a calculated beam. Each operation sets the bitmap's
// format and size itself, clears it to white and draws everything; the caller
// owns the bitmap and may reuse it from one picture to the next.
//
// The pictures need a QGuiApplication (fonts); without one they throw EGreska.
// The scheme, diagrams and reactions throw EGreska when the results do not
// hold what they read for this beam (a record not filled by Proracunaj).
// Canvas and primitives: Platno.h, Primitivi.h.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "Platno.h"
#include "Proracun.h"

// How the pictures are drawn: the decimal separator of their numbers (',' or
// '.') and whether they are the printed report's copies.
struct TIzgledSlika {
    char Separator = '.';
    // The printed copies: labels at least 2 mm high on paper (the widths
    // below, in points), captions black, units with superscripts, no text over
    // another, the lateral restraints of the buckling analysis on the scheme.
    bool ZaPapir = false;
    int SirinaIspisaSiroke = 0;   // scheme, diagrams, reactions
    int SirinaIspisaPresjeka = 0; // cross-section
    // When set, receives the texts of the picture drawn (their cells and
    // capital heights), for checks of the layout.
    std::vector<TPlatno::TCelija>* Tekstovi = nullptr;
    // The window's view: the moment diagram labels each support's moment
    // once, at the support, and each span's largest sagging moment once,
    // inside the span (instead of each span's two extremes).
    bool OznakePoLezajevima = false;
    // The window's view: the width (pixels) the scheme, diagrams and
    // reactions are drawn at, their text keeping its point size; 0 draws them
    // at their designed width.
    int Sirina = 0;
};
// The window's and the calculator's pictures: the user's separator (the
// process-wide one, Brojevi.h), drawn for the screen.
TIzgledSlika IzgledZaZaslon();

// The moment labels of the window's view (OznakePoLezajevima): each support's
// hogging moment once, at the support, and each span's largest sagging moment
// once, at its station inside the span; values within 2 % of the largest |M|
// stay unlabelled. `lijevo`, `desno`: the stretch of beam (m) the label may
// take.
struct TOznakaMomenta {
    double x = 0, vrijednost = 0, lijevo = 0, desno = 0;
    bool lezaj = false;
};
std::vector<TOznakaMomenta> OznakeMomenataPoLezajevima(const TUlaz& ulaz, const TRezultati& rez);

void NacrtajPresjek(QImage& slika, const TProfil& profil, const std::string& celik,
                    const TIzgledSlika& izgled = IzgledZaZaslon()); // 860 x 540
void NacrtajShemu(QImage& slika, const TUlaz& ulaz, const TRezultati& rez,
                  const TIzgledSlika& izgled = IzgledZaZaslon()); // 1400 x 340
// vrsta 0 = moments, 1 = shear forces, 2 (or more) = deflections; 1400 x 440
void NacrtajDijagram(QImage& slika, const TUlaz& ulaz, const TRezultati& rez, int vrsta,
                     const TIzgledSlika& izgled = IzgledZaZaslon());
void NacrtajReakcije(QImage& slika, const TUlaz& ulaz, const TRezultati& rez,
                     const TIzgledSlika& izgled = IzgledZaZaslon()); // 1400 x 320

// Saves a picture as a Windows BMP of 24 bits per pixel; throws EGreska with a
// Croatian message when the file cannot be written.
void SpremiBmp(const QImage& slika, const std::string& put);
// The same picture as the bytes of that file.
std::string BmpPodaci(const QImage& slika);

// File names of the six pictures, in the order the report draws them:
// presjek, shema, M, V, w, R.
extern const char* const DatotekeSlika[6];
// Draws the six pictures and saves them into `mapa` (which ends with '/').
void SpremiSlike(const TUlaz& ulaz, const TRezultati& rez, const std::string& mapa,
                 const TIzgledSlika& izgled = IzgledZaZaslon());
// Draws the six pictures and hands each over as BMP data, one at a time, with
// its file name (DatotekeSlika), for the caller to write where it writes.
void NacrtajSlikeBmp(
    const TUlaz& ulaz, const TRezultati& rez,
    const std::function<void(const std::string& ime, const std::string& podaci)>& primi,
    const TIzgledSlika& izgled = IzgledZaZaslon());
