// The report's pictures encoded in memory: the same pixels as the BMP files
// the calculator's --slike writes, whatever the number of colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTimeZone>

#include "Crtanje.h"
#include "Graditelj.h"
#include "Greska.h"
#include "Izvjestaj.h"
#include "Pomoc.h"
#include "SlikeIzvjestaja.h"

namespace {

// The colour type of the PNG's header (IHDR after the 8-byte signature and
// the chunk's length, type, width, height and bit depth): 3 palette, 2 RGB,
// 0 grey.
int VrstaBoja(const QByteArray& png) {
    return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1;
}

QImage Dekodiraj(const QByteArray& png) {
    QImage s;
    EXPECT_TRUE(s.loadFromData(png, "PNG"));
    return s.convertToFormat(QImage::Format_RGB32);
}

// Every picture of the document, decoded, against the BMP file of the same
// name drawn for the same paper; the example and ten spans.
TEST(SlikeIzvjestaja, UDokumentuPikselZaPikselKaoBmp) {
    for (const int polja : {2, MaxBrojPolja}) {
        TUlaz u;
        TRezultati r;
        PrimjerProracunat(u, r, polja);
        const TIzgledSlika izgled = IzgledSlikaIzvjestaja();
        QTemporaryDir mapa;
        SpremiSlike(u, r, mapa.path().toStdString() + "/", izgled);
        GraditeljDocx g;
        PisiIzvjestaj(u, r, NacrtajSlikeIzvjestaja(u, r, izgled), "17. 12. 2026.",
                      QDateTime(QDate(2026, 12, 17), QTime(10, 0), QTimeZone::utc()), g);
        const auto& slike = g.Dokument().Slike;
        ASSERT_EQ(slike.size(), 6u);
        for (const TDocxSlika& s : slike) {
            const QImage bmp = QImage(mapa.filePath(s.Naziv), "BMP").convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(bmp.isNull()) << s.Naziv.toStdString();
            EXPECT_TRUE(Dekodiraj(s.Png) == bmp) << polja << " " << s.Naziv.toStdString();
            EXPECT_EQ(VrstaBoja(s.Png), 3) << s.Naziv.toStdString(); // line art: a palette
        }
    }
}

// Up to 256 colours with a palette, beyond that as 24-bit colour; the
// pixels are the picture's in both, at every level of compression.
TEST(SlikeIzvjestaja, PaletaDo256Boja) {
    for (const int boja : {1, 2, 255, 256, 257, 300 * 200}) {
        QImage s(300, 200, QImage::Format_RGB888);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const int k = (y * s.width() + x) % boja;
                s.setPixel(x, y, qRgb(k % 256, (k / 256) % 256, (k * 7) % 256));
            }
        for (const int razina : {0, RazinaSazimanjaSlika, 9}) {
            const QByteArray png = PngSlike(s, razina);
            QImage d;
            ASSERT_TRUE(d.loadFromData(png, "PNG"));
            EXPECT_EQ(VrstaBoja(png) == 2, boja > 256) << boja; // one grey: 0
            EXPECT_TRUE(d.convertToFormat(QImage::Format_RGB32) ==
                        s.convertToFormat(QImage::Format_RGB32))
                << boja << " " << razina;
        }
    }
    EXPECT_THROW(PngSlike(QImage()), EGreska);
}

} // namespace
