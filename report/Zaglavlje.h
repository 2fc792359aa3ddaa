#pragma once
// What every page of the report carries (header and footer) and the document
// properties that file managers and word processors show.
#include <QDateTime>
#include <string>

#include "Proracun.h"
#include "Word.h"

// "<Projekt> – <Pozicija>"; an empty (or blank) part is left out with its dash.
std::string TekstZaglavlja(const TUlaz& ulaz);

// Header "<Projekt> – <Pozicija>" left and the program's name right (a right
// tab stop at `sirinaTeksta` points), 8 pt, a thin rule below; footer
// "Stranica X od Y" centred, 8 pt, X and Y as page-number fields.
void PisiZaglavljeIPodnozje(const TUlaz& ulaz, int sirinaTeksta, WordDokument& dokument);
// The same with the header's two texts given (left, and right at the tab stop).
void PisiZaglavljeIPodnozje(const std::string& lijevo, const std::string& desno, int sirinaTeksta,
                            WordDokument& dokument);

// Title "Statički proračun – <Pozicija>" ("Statički proračun" without a
// position), subject the project, author and application the program with its
// version, created and last saved at `vrijeme`.
void PisiSvojstva(const TUlaz& ulaz, const QDateTime& vrijeme, WordDokument& dokument);
// The same with the title and subject given.
void PisiSvojstva(const std::string& naslov, const std::string& tema, const QDateTime& vrijeme,
                  WordDokument& dokument);
