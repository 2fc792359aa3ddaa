#pragma once
// The writing operations out of which every chapter of the report is built,
// and the small texts of numbers and verdicts. Every text passes through
// PretvoriOznake on its way to the word processor.
#include <string>
#include <vector>

#include "Word.h"

// The document being written and the insertion point at its end.
struct TWord {
    WordDokument& Dokument;
    WordSelekcija& Selekcija;
};

inline constexpr char SeparatorCelija = '\t';
// The report is Croatian on every machine: its numbers, pictures included,
// always take the decimal comma, whatever the user's regional settings.
inline constexpr char SeparatorIzvjestaja = ',';
inline constexpr int BojaZaglavlja = 217 * 65536 + 217 * 256 + 217; // light grey 217/217/217
// The house style's type sizes (points): body text, notes, the title block's
// title and subtitle.
inline constexpr int VelicinaTeksta = 10;
inline constexpr int VelicinaNapomene = 9;
inline constexpr int VelicinaNaslova = 16;
inline constexpr int VelicinaPodnaslova = 11;

// The house page of every document: A4 with 57 pt (about 2 cm) margins on
// every side, 3 pt after each Normal paragraph. Returns the width of the
// text between the margins, points.
int PostaviStranicu(WordDokument& dokument);

void IdiNaKraj(TWord& w);
// One paragraph; bold and size stay in force at the insertion point.
void DodajOdlomak(const std::string& tekst, bool bold, int velicina, int poravnanje, TWord& w);
// A failed check's paragraph: bold and red (where the reader shows colour);
// the colour is given back afterwards, the bold stays like DodajOdlomak's.
void DodajNeuspjeh(const std::string& tekst, int velicina, int poravnanje, TWord& w);
// Lines that belong together (one span's checks, one verification case),
// printed on one page: every line keeps with the next but the last, and no
// line breaks across pages; each line a paragraph as DodajOdlomak or, for a
// failed check, DodajNeuspjeh writes it.
struct TRedak {
    std::string Tekst;
    bool Bold = false;
    bool Neuspjeh = false; // a failed check: bold and red
};
void BlokNaJednojStranici(const std::vector<TRedak>& retci, int velicina, TWord& w);
// One heading paragraph (razina 1 or 2) in the built-in heading style.
void DodajNaslov(const std::string& tekst, int razina, TWord& w);
// One picture, embedded, in a centred paragraph of its own; sirina in points.
void DodajSliku(const TSlikaDokumenta& slika, int sirina, TWord& w);
// The cells of a table row: the texts between TABs, empty ones included; a row
// with k TABs gives k + 1 cells.
void RastaviRed(const std::string& red, std::vector<std::string>& celije);
// One table, header row first (bold, shaded, repeated on every page). The
// header row fixes the number of columns: surplus cells of a later row are
// dropped, missing ones stay empty. Throws EGreska for an empty row list.
void DodajTablicu(const std::vector<std::string>& redovi, int velicina, TWord& w);

// A number of the report: FormatirajBroj with the report's decimal comma.
std::string BrojIzvjestaja(double vrijednost, int decimala);
// Ratio as a percentage with one decimal: 0.85 -> "85,0 %".
std::string FormatirajPostotak(double vrijednost);
// The verdict after a utilisation ratio; exactly 1.0 satisfies.
std::string TekstOcjene(double eta);
// True when the ratio fails its check (above 1.0, or not a number).
bool NeZadovoljava(double eta);
// "upet" or "zglobno oslonjen".
std::string TekstKraja(bool upet);
