// The canvas: line ends, pen widths and styles, rectangle extents, text
// placement and background, rounding of real positions.
#include <QFontInfo>
#include <cmath>
#include <gtest/gtest.h>

#include "Platno.h"
#include "Pomoc.h"
#include "Primitivi.h"

namespace {

struct TLinija {
    int x1, y1, x2, y2, sirina;
};

class LinijaKraj : public ::testing::TestWithParam<TLinija> {};

// A line covers its start pixel, never its end pixel, and exactly as many
// pixels along its major axis as it is long; a wider pen spreads across it.
TEST_P(LinijaKraj, PocetakDaKrajNe) {
    const TLinija l = GetParam();
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 100, 100);
    c.Olovka.Sirina = l.sirina;
    c.Linija(l.x1, l.y1, l.x2, l.y2);
    c.Zavrsi();
    EXPECT_EQ(Piksel(s, l.x1, l.y1), Crna);
    EXPECT_EQ(Piksel(s, l.x2, l.y2), Bijela);
    const int duljina = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
    EXPECT_EQ(Broj(s, Crna), duljina * l.sirina);
    // Nothing beyond the end along the line's direction.
    const int sx = (l.x2 > l.x1) - (l.x2 < l.x1), sy = (l.y2 > l.y1) - (l.y2 < l.y1);
    const bool polozita = std::abs(l.x2 - l.x1) >= std::abs(l.y2 - l.y1);
    for (int d = -3; d <= 3; ++d) {
        const int x = polozita ? l.x2 : l.x2 + d, y = polozita ? l.y2 + d : l.y2;
        EXPECT_EQ(Piksel(s, x, y), Bijela) << x << "," << y;
        EXPECT_EQ(Piksel(s, x + sx, y + sy), Bijela);
    }
}

// Horizontal, vertical, both senses, oblique; the pen widths the pictures use.
INSTANTIATE_TEST_SUITE_P(Sirine, LinijaKraj,
                         ::testing::Values(TLinija{10, 50, 60, 50, 1}, TLinija{60, 50, 10, 50, 1},
                                           TLinija{50, 10, 50, 70, 1}, TLinija{50, 70, 50, 10, 1},
                                           TLinija{10, 20, 19, 11, 1}, TLinija{10, 10, 40, 30, 1},
                                           TLinija{10, 50, 60, 50, 2}, TLinija{50, 70, 50, 10, 2},
                                           TLinija{20, 20, 70, 45, 2}, TLinija{10, 50, 60, 50, 3},
                                           TLinija{50, 10, 50, 70, 3}, TLinija{70, 60, 20, 30, 3}));

TEST(Platno, SirinaOlovkeRasporedPoprijeko) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 60, 60);
    c.Olovka.Sirina = 3;
    c.Linija(10, 30, 50, 30); // rows 29..31
    c.Olovka.Sirina = 2;
    c.Linija(30, 5, 30, 20); // columns 29..30
    c.Zavrsi();
    EXPECT_EQ(Piksel(s, 10, 29), Crna);
    EXPECT_EQ(Piksel(s, 10, 31), Crna);
    EXPECT_EQ(Piksel(s, 10, 28), Bijela);
    EXPECT_EQ(Piksel(s, 10, 32), Bijela);
    EXPECT_EQ(Piksel(s, 29, 5), Crna);
    EXPECT_EQ(Piksel(s, 30, 5), Crna);
    EXPECT_EQ(Piksel(s, 31, 5), Bijela);
}

// Dotted and dash-dot lines start on their first pixel, leave gaps and never
// reach the end pixel.
TEST(Platno, IsprekidaneLinije) {
    for (EStilOlovke stil : {EStilOlovke::Tockasta, EStilOlovke::CrtaTocka}) {
        QImage s;
        TPlatno c(s);
        PripremiSliku(c, 100, 100);
        c.Olovka.Stil = stil;
        c.Linija(20, 10, 20, 80);
        c.Zavrsi();
        EXPECT_EQ(Piksel(s, 20, 10), Crna);
        EXPECT_EQ(Piksel(s, 20, 80), Bijela);
        const int crnih = Broj(s, Crna, 20, 10, 21, 80);
        EXPECT_GT(crnih, 10);
        EXPECT_LT(crnih, 60);
        EXPECT_EQ(Broj(s, Crna), crnih);
    }
}

TEST(Platno, PravokutnikObrubIspuna) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 50, 50);
    c.Olovka.Boja = Siva;
    c.Kist = TKist{EStilKista::Pun, PlavaOpterecenja};
    c.Pravokutnik(10, 20, 30, 25); // columns 10..29, rows 20..24
    c.Zavrsi();
    EXPECT_EQ(Broj(s, Siva) + Broj(s, PlavaOpterecenja), 20 * 5);
    EXPECT_EQ(Piksel(s, 10, 20), Siva);
    EXPECT_EQ(Piksel(s, 29, 24), Siva);
    EXPECT_EQ(Piksel(s, 29, 20), Siva);
    EXPECT_EQ(Piksel(s, 20, 22), PlavaOpterecenja);
    EXPECT_EQ(Piksel(s, 30, 22), Bijela);
    EXPECT_EQ(Piksel(s, 20, 25), Bijela);

    c.Kist.Stil = EStilKista::Prazan;
    c.Olovka.Boja = Crna;
    c.Pravokutnik(5, 5, 15, 15);
    c.Zavrsi();
    EXPECT_EQ(Piksel(s, 10, 10), Bijela); // a clear brush leaves the inside alone
    EXPECT_EQ(Broj(s, Crna), 36);
}

// Polygon: filled inside, outlined through its vertices; the last vertex
// closes back to the first.
TEST(Platno, PoligonIspunaIObrub) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 60, 60);
    c.Kist = TKist{EStilKista::Pun, SivaPresjeka};
    c.Poligon({{10, 10}, {40, 10}, {40, 30}, {10, 30}});
    c.Zavrsi();
    for (auto [x, y] : {std::pair{10, 10}, {40, 10}, {40, 30}, {10, 30}, {25, 30}, {40, 20}})
        EXPECT_EQ(Piksel(s, x, y), Crna) << x << "," << y;
    EXPECT_EQ(Piksel(s, 25, 20), SivaPresjeka);
    EXPECT_EQ(Broj(s, SivaPresjeka), 29 * 19);
    EXPECT_EQ(Piksel(s, 41, 20), Bijela);
    EXPECT_EQ(Piksel(s, 25, 31), Bijela);
}

// A wide outline is closed at its corners.
TEST(Platno, SirokiObrubZatvorenUKutovima) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 60, 60);
    c.Olovka.Sirina = 2;
    c.Kist.Stil = EStilKista::Prazan;
    c.Poligon({{10, 10}, {40, 10}, {40, 30}, {10, 30}});
    c.Zavrsi();
    for (auto [x, y] : {std::pair{9, 9}, {40, 9}, {40, 30}, {9, 30}, {9, 10}, {39, 29}})
        EXPECT_EQ(Piksel(s, x, y), Crna) << x << "," << y;
    EXPECT_EQ(Piksel(s, 25, 20), Bijela);
}

TEST(Platno, TekstGornjiLijeviKutIPozadina) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 200, 60);
    c.Kist = TKist{EStilKista::Pun, MaxIspuna};
    c.IspuniPravokutnik(0, 0, 200, 60);
    c.Kist.Stil = EStilKista::Prazan;
    const std::string t = "Ležaj čćđšž – 12,50";
    c.Tekst(20, 15, t);
    const int w = c.SirinaTeksta(t), h = c.VisinaTeksta();
    c.Zavrsi();
    // Arial 9 pt at 96 dpi: a 12-pixel em, a cell of about 14 pixels.
    EXPECT_GE(h, 13);
    EXPECT_LE(h, 15);
    EXPECT_GT(w, 60);
    // Ink only inside the cell, and the fill still visible between the letters.
    EXPECT_GT(Broj(s, Crna, 20, 15, 20 + w, 15 + h), 40);
    EXPECT_EQ(Broj(s, Crna), Broj(s, Crna, 20, 15, 20 + w, 15 + h));
    EXPECT_EQ(Broj(s, Crna) + Broj(s, MaxIspuna), 200 * 60);
    // A solid brush paints the cell behind the text.
    c.Kist = TKist{EStilKista::Pun, Bijela};
    c.Tekst(20, 15, t);
    c.Zavrsi();
    EXPECT_EQ(Broj(s, Crna) + Broj(s, Bijela), w * h);
}

TEST(Platno, ArialJeLiberationSans) {
    QImage s;
    TPlatno c(s);
    PripremiSliku(c, 10, 10);
    QFont f;
    f.setFamilies({"Arial", "Liberation Sans"});
    const QString obitelj = QFontInfo(f).family();
    EXPECT_TRUE(obitelj == "Arial" || obitelj == "Liberation Sans") << obitelj.toStdString();
    // The same text is wider in bold and in a larger size.
    const int obicno = c.SirinaTeksta("Statička shema");
    c.Font.Podebljano = true;
    EXPECT_GT(c.SirinaTeksta("Statička shema"), obicno);
    c.Font.Podebljano = false;
    c.Font.Velicina = 11;
    EXPECT_GT(c.VisinaTeksta(), 15);
}

TEST(Platno, ZaokruzivanjeNaParni) {
    const struct {
        double v;
        int ocekivano;
    } slucajevi[] = {{0.5, 0},         {1.5, 2},           {2.5, 2},          {-0.5, 0},
                     {-1.5, -2},       {-2.5, -2},         {2.4999, 2},       {2.5001, 3},
                     {1e300, 1000000}, {-1e300, -1000000}, {std::nan(""), 0}, {INFINITY, 1000000}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(ZaokruziPiksel(s.v), s.ocekivano) << s.v;
}

} // namespace
