#pragma once
// The report's six pictures drawn and encoded as PNG in memory, for the
// document to embed as they are: no picture file is written for the report.
#include <QByteArray>
#include <QImage>
#include <functional>

#include "Crtanje.h"
#include "Poglavlja.h"

// zlib's level for the pictures, line art stored with a palette (one byte a
// pixel, no row filter): at 4 the ten-span report's six take 82 kB in 57 ms,
// against 91 kB in 190 ms as 24-bit colour at the default level, 124 kB in
// 40 ms at 1 and 54 kB in 230 ms at 9 (bench_report, BM_PngSlikeDesetPolja).
inline constexpr int RazinaSazimanjaSlika = 4;

// The picture as PNG bytes, pixel for pixel: with a palette of its colours
// when it has at most 256 (drawn line art without anti-aliasing always has),
// as 24-bit colour otherwise. Throws EGreska on a null picture.
QByteArray PngSlike(const QImage& slika, int razina = RazinaSazimanjaSlika);

// Draws the report's six pictures (as SpremiSlike would draw them with
// `izgled`) and encodes each; `prekid` is called before each picture and
// stops the work by throwing.
TSlikeIzvjestaja NacrtajSlikeIzvjestaja(const TUlaz& ulaz, const TRezultati& rez,
                                        const TIzgledSlika& izgled,
                                        const std::function<void()>& prekid = {});
