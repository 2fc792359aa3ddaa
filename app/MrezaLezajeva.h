#pragma once
// The table of the supports for the web check (HRN EN 1993-1-5, 6): one row
// per support of the design (A, B, C, …), each that support's record: its
// stiff bearing length ss in mm (blank = 100), whether the reaction enters
// through the flange (a check box; off for an end plate or web cleats), and
// for the two end supports the distance from the bearing to the beam's end in
// mm (blank = 0; greyed out at the internal supports).
//
// The records live in the design's text (TUlazTekst: DuljinaLezaja,
// PrekoPojasniceLezaja, RazmakDoKraja), one entry per support of every span
// row the window remembers; inserting or deleting a span inserts or removes
// a support's entry, so every record stays with its support.
#include "MrezaPolja.h"
#include "Ulaz.h"

inline constexpr int StupacaLezajeva = 4;

class TMrezaLezajeva : public TMrezaPolja {
    Q_OBJECT
  public:
    explicit TMrezaLezajeva(QWidget* roditelj);

    // Rows for supports 0 … brojPolja of `t` (entries it lacks shown blank
    // and through the flange).
    void Prikazi(const TUlazTekst& t, int brojPolja);
    // The rows shown written back into `t` (entries beyond them kept).
    void Procitaj(TUlazTekst& t) const;
};

// The per-support entries of `t` made `oslonaca` long: missing ones take the
// defaults (blank length, through the flange), or with `kopija` a copy of the
// last one (a new end support like the old one); extra ones are dropped. No
// entries stay none when every one is the default.
void PrilagodiLezajeve(TUlazTekst& t, std::size_t oslonaca, bool kopija);
// A span inserted before span `polje` (0-based) of `polja`: a new support
// joins at polje + 1, a copy of the nearest internal support (of the old end
// when the span is added after the last one); a span removed: its left
// support goes with the first span, its right one otherwise.
void UmetniLezaj(TUlazTekst& t, int polje, int polja);
void UkloniLezaj(TUlazTekst& t, int polje, int polja);
