#pragma once
// Point loads and partial line loads as the user typed them, and the rule that
// turns them into the design record's TSila and TDjelomicnoOpterecenje: the
// part of ProcitajUlaz (Ulaz.h) for these rows.
#include <string>
#include <vector>

#include "Proracun.h"

// A point load row as typed: span, distance a (m), action ("G", "Q", "S",
// "W"), value P (kN), and whether its member restrains the beam laterally.
struct TSilaTekst {
    std::string Polje, a, Djelovanje, P;
    bool Pridrzanje = false;
    // For the web check: its stiff bearing length ss in mm (blank = 0) and
    // whether it enters through the top flange.
    std::string ss{};
    bool PrekoPojasnice = true;
};

// A partial line load row as typed: span, a and b (m), action, pa and pb
// (kN/m at a and at b).
struct TDjelomicnoTekst {
    std::string Polje, a, b, Djelovanje, pa, pb;
};

// The action's letter and code ("G" 0, "Q" 1, "S" 2, "W" 3); -1 for any
// other text.
int DjelovanjeIzTeksta(const std::string& tekst);
const char* OznakaDjelovanja(int djelovanje);

// Reads the rows of the design's spans (ulaz.BrojPolja and the span lengths
// already read) into ulaz.Sile and ulaz.DjelomicnaOpterecenja; a row on a span
// beyond BrojPolja is kept by the caller and not calculated. The first fault
// throws EGreskaUlaza with the key "Sile" or "DjelomicnaOpterecenja", the
// row (1-based) as Polje and a message that names the load.
void ProcitajDodatnaOpterecenja(const std::vector<TSilaTekst>& sile,
                                const std::vector<TDjelomicnoTekst>& djelomicna, TUlaz& ulaz);

// Loads of one span closer than RazmakIstogMjesta (Proracun.h) put at one
// place: a position within it of a support at the support, the others from
// the left, each at the leftmost position of the run it starts (every
// position closer than RazmakIstogMjesta to that one). Distinct places are
// then at least RazmakIstogMjesta apart, so no element of the mesh is
// shorter, and the loads of one place add up at its node. ProcitajUlaz does
// it; a record built otherwise is put right by it.
void SpojiBliskaMjesta(TUlaz& ulaz);

// The same rules as a contract of the record: at most MaxDodatnihOpterecenja
// of each, on spans 1..BrojPolja, a known action, finite values, 0 <= a <= L
// (a partial load at least RazmakIstogMjesta long), and loads that
// SpojiBliskaMjesta leaves where they are.
bool DodatnaOpterecenjaProvjerena(const TUlaz& ulaz);
