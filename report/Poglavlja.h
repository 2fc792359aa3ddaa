#pragma once
// The content of the calculation report, block by block: title, input data,
// cross-section, internal forces, ULS and SLS verification, conclusion.
#include <string>

#include "Operacije.h"
#include "Proracun.h"

// Printed widths of the pictures, points: the wide ones nearly the text width
// between 57 pt margins.
inline constexpr int SirinaSlike = 480;
inline constexpr int SirinaSlikePresjeka = 420;

// The report's pictures (NacrtajSlikeIzvjestaja).
struct TSlikeIzvjestaja {
    TSlikaDokumenta Presjek, Shema, M, V, W, R;
};

// Fills "%s" and "%d" of `format` in order with `vrijednosti` (whole numbers
// already written as digits). Every other character stands as written; an
// inserted value is never scanned again.
std::string Popuni(const std::string& format, const std::vector<std::string>& vrijednosti);

// Largest and smallest design moment and largest |VEd| of the stations of one
// span (spans from 1).
struct TEkstremiPolja {
    double MMax, MMin, VMax;
};
TEkstremiPolja EkstremiPolja(const TRezultati& rez, int polje);

// Writes every block of the report, in order. `datum` is the report's date as
// DatumIzvjestaja writes it.
void PisiPoglavlja(const TUlaz& ulaz, const TRezultati& rez, const TSlikeIzvjestaja& slike,
                   const std::string& datum, TWord& w);
