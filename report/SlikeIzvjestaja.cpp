#include "SlikeIzvjestaja.h"

#include <QBuffer>
#include <QImageWriter>
#include <array>
#include <cstdint>
#include <cstring>

#include "Greska.h"
#include "Profili.h"

namespace {

// The picture's pixels as palette indices, or a null image when it has more
// than 256 colours. Line art runs in long stretches of one colour, so the
// last colour found is tried first.
QImage SPaletom(const QImage& rgb) {
    QImage indeksi(rgb.size(), QImage::Format_Indexed8);
    indeksi.setDotsPerMeterX(rgb.dotsPerMeterX());
    indeksi.setDotsPerMeterY(rgb.dotsPerMeterY());
    QList<QRgb> paleta;
    std::uint32_t zadnja = 0; // no colour: every colour is opaque
    uchar zadnjiIndeks = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* izvor = rgb.constScanLine(y);
        uchar* cilj = indeksi.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x, izvor += 3) {
            const std::uint32_t boja = 0xFF000000u | (std::uint32_t{izvor[0]} << 16) |
                                       (std::uint32_t{izvor[1]} << 8) | izvor[2];
            if (boja != zadnja) {
                const auto k = paleta.indexOf(boja);
                if (k >= 0) {
                    zadnjiIndeks = static_cast<uchar>(k);
                } else {
                    if (paleta.size() == 256) return {};
                    paleta.push_back(boja);
                    zadnjiIndeks = static_cast<uchar>(paleta.size() - 1);
                }
                zadnja = boja;
            }
            cilj[x] = zadnjiIndeks;
        }
    }
    indeksi.setColorTable(paleta);
    return indeksi;
}

} // namespace

QByteArray PngSlike(const QImage& slika, int razina) {
    if (slika.isNull()) throw EGreska("slika je prazna.");
    const QImage rgb = slika.format() == QImage::Format_RGB888
                           ? slika
                           : slika.convertToFormat(QImage::Format_RGB888);
    const QImage indeksi = SPaletom(rgb);
    QByteArray png;
    QBuffer spremnik(&png);
    spremnik.open(QIODevice::WriteOnly);
    QImageWriter pisac(&spremnik, "png");
    // Qt's PNG quality q stands for zlib level (100 - q) * 9 / 91.
    pisac.setQuality(100 - (razina * 91 + 8) / 9);
    if (!pisac.write(indeksi.isNull() ? rgb : indeksi))
        throw EGreska("slika se ne može zapisati kao PNG: " + pisac.errorString().toStdString());
    return png;
}

TSlikeIzvjestaja NacrtajSlikeIzvjestaja(const TUlaz& ulaz, const TRezultati& rez,
                                        const TIzgledSlika& izgled,
                                        const std::function<void()>& prekid) {
    const auto stani = [&prekid] {
        if (prekid) prekid();
    };
    // One bitmap for all six: each drawing clears it once to white.
    QImage slika;
    const auto Slika = [&slika](int k) {
        return TSlikaDokumenta{PngSlike(slika), QString::fromLatin1(DatotekeSlika[k])};
    };
    TSlikeIzvjestaja s;
    stani();
    NacrtajPresjek(slika, rez.Profil, NazivCelika(ulaz.Celik), izgled);
    s.Presjek = Slika(0);
    stani();
    NacrtajShemu(slika, ulaz, rez, izgled);
    s.Shema = Slika(1);
    TSlikaDokumenta* dijagrami[] = {&s.M, &s.V, &s.W};
    for (int vrsta = 0; vrsta < 3; ++vrsta) {
        stani();
        NacrtajDijagram(slika, ulaz, rez, vrsta, izgled);
        *dijagrami[vrsta] = Slika(2 + vrsta);
    }
    stani();
    NacrtajReakcije(slika, ulaz, rez, izgled);
    s.R = Slika(5);
    return s;
}
