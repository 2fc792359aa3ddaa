#pragma once
// Primitives shared by the pictures: preparing the bitmap, the horizontal
// beam mapping, the title, centred text, the load/reaction arrow and the
// support symbols. Each leaves the canvas in a stated state, on which the
// pictures rely.
#include <string>

#include "Platno.h"
#include "Proracun.h"

// Width of the wide pictures (scheme, diagrams, reactions) and their margins.
inline constexpr int SirinaSheme = 1400;
inline constexpr int LijeviRub = 80;
inline constexpr int DesniRub = 60;

// New picture: 24-bit, sirina x visina, all white; brush solid white, font
// Arial 9 pt black regular, pen black, width 1, solid.
void PripremiSliku(TPlatno& platno, int sirina, int visina);

// Pixel column of beam abscissa x (m): the beam's left end at column 80 and its
// right end 60 pixels from the right edge, whatever its length.
int XPiksel(const TRezultati& rez, int sirina, double x);

// Title at (12, 8) in 11 pt bold black; leaves the brush clear and the font
// 9 pt regular black.
void NacrtajNaslov(TPlatno& platno, const std::string& tekst);
// The line height of a title as NacrtajNaslov writes it; the canvas is left
// with the body text's size, not bold.
int VisinaNaslova(TPlatno& platno);

// Text centred on column x (half its width, truncated), top at row y; leaves
// the brush clear.
void TekstSredina(TPlatno& platno, int x, int y, const std::string& tekst);

// Vertical arrow at column x from row y1 to its tip at row y2, in the current
// pen; the head is filled in the pen's colour, which stays the brush.
void NacrtajStrelicu(TPlatno& platno, int x, int y1, int y2);

// Pinned support with its apex at (x, y); leaves pen black width 1, brush
// solid white.
void NacrtajZglob(TPlatno& platno, int x, int y);

// Fixed end at (x, y): a wall across the beam, hatched on the outside (left of
// a left end, right of a right end); leaves pen black width 1.
void NacrtajUpetost(TPlatno& platno, int x, int y, bool lijeviKraj);

// All supports of the beam on row y with their letters A, B, ... below;
// leaves the brush clear, pen black width 1, font regular black.
void NacrtajLezajeve(TPlatno& platno, const TUlaz& ulaz, const TRezultati& rez, int y,
                     int sirina = SirinaSheme);

// Throws EGreska when the results do not hold what a picture of this beam
// reads (spans, supports and, with `anvelope`, the stations, nodes and
// reactions), so that no picture reads past an array or maps an abscissa over
// a beam without length.
void ProvjeriZaCrtanje(const TUlaz& ulaz, const TRezultati& rez, bool anvelope);
