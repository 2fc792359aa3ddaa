// The four pictures, probed pixel by pixel at the positions the engineer
// reads: section extents, beam line, supports, load arrows, envelope fills,
// value labels and reactions.
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "Crtanje.h"
#include "Greska.h"
#include "Pomoc.h"
#include "Primitivi.h"

namespace {

// ---- cross-section ----

struct TSlucajPresjeka {
    int serija, indeks;
    int xl, xr, T, U; // outline columns and rows
};

class Presjek : public ::testing::TestWithParam<TSlucajPresjeka> {};

TEST_P(Presjek, IspunaIRubovi) {
    const TSlucajPresjeka p = GetParam();
    TProfil profil;
    UcitajProfil(p.serija, p.indeks, profil);
    QImage s;
    NacrtajPresjek(s, profil, "S355");
    ASSERT_EQ(s.size(), QSize(860, 540));
    ASSERT_EQ(s.format(), QImage::Format_RGB888);
    const int xf = (p.xl + 300) / 2; // a column through the flanges only
    const int unutra = p.T + 4;      // a row inside the top flange
    EXPECT_EQ(Piksel(s, xf, unutra), SivaPresjeka);
    EXPECT_EQ(Piksel(s, xf, p.U - 4), SivaPresjeka);
    // Outline of width 2 on the extreme rows and columns, white beyond.
    EXPECT_EQ(Piksel(s, xf, p.T), Crna);
    EXPECT_EQ(Piksel(s, xf, p.T - 2), Bijela);
    EXPECT_EQ(Piksel(s, xf, p.U), Crna);
    EXPECT_EQ(Piksel(s, xf, p.U + 1), Bijela);
    EXPECT_EQ(Piksel(s, p.xl, unutra), Crna);
    EXPECT_EQ(Piksel(s, p.xl - 2, unutra), Bijela);
    EXPECT_EQ(Piksel(s, p.xr, unutra), Crna);
    EXPECT_EQ(Piksel(s, p.xr + 1, unutra), Bijela);
    // Between the flanges, beside the web: background.
    EXPECT_EQ(Piksel(s, xf, 250), Bijela);
    // Web filled at the section's centre, just off the vertical axis.
    EXPECT_EQ(Piksel(s, 302, 250), SivaPresjeka);
    // Width dimension line 30 pixels above the outline, height dimension line
    // 40 pixels to its left.
    EXPECT_EQ(Piksel(s, 300, p.T - 30), Crna);
    EXPECT_EQ(Piksel(s, p.xl - 40, 250), Crna);
    // Grey principal axes (dash-dot) cross the section.
    EXPECT_GT(Broj(s, Siva, p.xr + 2, 290, p.xr + 31, 291), 10);
    EXPECT_GT(Broj(s, Siva, 300, p.U + 2, 301, p.U + 31), 10);
}

// IPE 200: the height decides (s = 1.9), B = 95, H = 190.
// HEB 300: the width decides (s = 320/300), B = H = 160.
// HEA 100 (h = 96 < b = 100): the width decides, B = 160, H = round(48 * 3.2) = 154.
INSTANTIATE_TEST_SUITE_P(Profili, Presjek,
                         ::testing::Values(TSlucajPresjeka{0, 6, 205, 395, 100, 480},
                                           TSlucajPresjeka{2, 10, 140, 460, 130, 450},
                                           TSlucajPresjeka{1, 0, 140, 460, 136, 444}));

TEST(Presjek, TekstoviNaSvojimMjestima) {
    TProfil profil;
    UcitajProfil(0, 6, profil); // IPE 200
    QImage s;
    NacrtajPresjek(s, profil, "S235");
    EXPECT_GT(Broj(s, Crna, 250, 52, 350, 66), 20); // "b = 100,0" with its top at row 52
    EXPECT_EQ(Broj(s, Crna, 250, 40, 350, 51), 0);
    EXPECT_GT(Broj(s, Crna, 90, 283, 160, 298), 20); // "h = 200,0" ending 6 left of column 165
    EXPECT_EQ(Broj(s, Crna, 159, 283, 165, 298), 0);
    EXPECT_GT(Broj(s, Crna, 590, 70, 700, 86), 20);   // bold designation
    EXPECT_GT(Broj(s, Crna, 590, 294, 700, 310), 10); // the eleventh property row
    EXPECT_EQ(Broj(s, Crna, 590, 314, 860, 330), 0);
    EXPECT_GT(Broj(s, Siva, 12, 515, 100, 530), 10); // "mjere u mm"
}

TEST(Presjek, BezZaobljenjaIsteRubove) {
    TProfil profil;
    UcitajProfil(0, 6, profil);
    profil.r = 0;
    QImage s;
    NacrtajPresjek(s, profil, "S235");
    EXPECT_EQ(Piksel(s, 250, 104), SivaPresjeka);
    EXPECT_EQ(Piksel(s, 395, 104), Crna);
}

// ---- static scheme ----

struct TSlucajSheme {
    std::vector<double> duljine;
    int polje;    // span whose arrows are counted
    int strelica; // expected arrows
};

class ShemaStrelice : public ::testing::TestWithParam<TSlucajSheme> {};

TEST_P(ShemaStrelice, BrojStrelica) {
    const TSlucajSheme p = GetParam();
    const TUlaz u = Greda(p.duljine);
    const TRezultati r = Raspored(u);
    QImage s;
    NacrtajShemu(s, u, r);
    const int xa = XPiksel(r, SirinaSheme, r.XLezaj[p.polje - 1]);
    const int xb = XPiksel(r, SirinaSheme, r.XLezaj[p.polje]);
    EXPECT_EQ(Nizova(s, Siva, 170, xa, xb), p.strelica);
    // The first and last arrows stand 4 pixels inside the supports.
    EXPECT_EQ(Piksel(s, xa + 4, 170), Siva);
    EXPECT_EQ(Piksel(s, xb - 4, 170), Siva);
    EXPECT_EQ(Piksel(s, xa + 4, 196), Siva); // tips 4 pixels above the beam line
    EXPECT_EQ(Piksel(s, xa + 4, 197), Bijela);
    EXPECT_EQ(Piksel(s, (xa + xb) / 2, 144), PlavaOpterecenja); // load band
    EXPECT_EQ(Piksel(s, xa + 2, 138), Siva);
    EXPECT_EQ(Piksel(s, xa + 1, 144), Bijela);
}

// One span over 1260 pixels: 46 arrows; ten equal spans of 126 pixels: 5 each;
// a span of 60 pixels (1 m of 21 m): still 3.
INSTANTIATE_TEST_SUITE_P(Polja, ShemaStrelice,
                         ::testing::Values(TSlucajSheme{{6.0}, 1, 46},
                                           TSlucajSheme{std::vector<double>(10, 4.5), 1, 5},
                                           TSlucajSheme{std::vector<double>(10, 4.5), 10, 5},
                                           TSlucajSheme{{20.0, 1.0}, 2, 3}));

// Point loads as heavy arrows onto the beam (up for uplift), a partial load as
// a darker block over its stretch of the load band, a restraining load's
// cross on the beam.
TEST(Shema, SileIDjelomicnaOpterecenja) {
    TUlaz u = Greda({6.0, 6.0});
    u.ProvjeriBTI = true;
    u.Sile = {{1, 3.0, DjelovanjeG, 20, true}, {2, 1.5, DjelovanjeW, -5, false}};
    u.DjelomicnaOpterecenja = {{2, 3.0, 5.0, DjelovanjeQ, 2, 4}};
    const TRezultati r = Raspored(u);
    QImage s;
    NacrtajShemu(s, u, r);
    const int xs = XPiksel(r, SirinaSheme, 3.0);
    const int xw = XPiksel(r, SirinaSheme, 7.5);
    // The arrows' shafts in the band between the load band and the beam.
    EXPECT_EQ(Piksel(s, xs, 170), TamnaOpterecenja);
    EXPECT_EQ(Piksel(s, xw, 170), TamnaOpterecenja);
    // Heads: down onto the beam for the load, up at the band for uplift.
    EXPECT_GT(Broj(s, TamnaOpterecenja, xs - 4, 188, xs + 5, 196),
              Broj(s, TamnaOpterecenja, xs - 4, 152, xs + 5, 160));
    EXPECT_GT(Broj(s, TamnaOpterecenja, xw - 4, 152, xw + 5, 160),
              Broj(s, TamnaOpterecenja, xw - 4, 188, xw + 5, 196));
    // The partial load's block from 9 to 11 m, not beyond.
    EXPECT_EQ(Piksel(s, XPiksel(r, SirinaSheme, 10.0), 144), IspunaDjelomicnog);
    EXPECT_EQ(Piksel(s, XPiksel(r, SirinaSheme, 8.0), 144), PlavaOpterecenja);
    // The restraint's cross at the first load, none at the second.
    EXPECT_EQ(Piksel(s, xs + 7, 193), Crna);
    EXPECT_NE(Piksel(s, xw + 7, 193), Crna);
}

TEST(Shema, GredaLezajeviIKote) {
    TUlaz u = Greda({6.0, 6.0});
    u.Polja[1].w = -1.5; // uplift is only written, the arrows still point down
    const TRezultati r = Raspored(u);
    QImage s(2000, 2000, QImage::Format_RGB32);
    NacrtajShemu(s, u, r);
    ASSERT_EQ(s.size(), QSize(1400, 340));
    EXPECT_EQ(Piksel(s, 0, 0), Bijela);
    EXPECT_EQ(Piksel(s, 1399, 339), Bijela);
    // Beam of width 3 on rows 199..201 from column 80; its end pixel column
    // 1340 is left to the support (whose white triangle is drawn over it).
    for (int y : {199, 200, 201}) {
        EXPECT_EQ(Piksel(s, 81, y), Crna);
        EXPECT_EQ(Piksel(s, 1338, y), Crna);
    }
    EXPECT_EQ(Piksel(s, 80, 199), Crna);
    EXPECT_EQ(Piksel(s, 1339, 199), Crna);
    EXPECT_EQ(Piksel(s, 79, 199), Bijela);
    EXPECT_EQ(Piksel(s, 1340, 199), Bijela);
    EXPECT_EQ(Piksel(s, 79, 198), Bijela);
    // Pinned supports at A, B, C: white inside the triangle.
    for (int x : {80, 710, 1340})
        EXPECT_EQ(Piksel(s, x, 210), Bijela);
    EXPECT_EQ(Piksel(s, 710, 200), Crna);
    // Dimension line on row 265 with its end strokes; the last pixel excluded.
    EXPECT_EQ(Piksel(s, 400, 265), Crna);
    EXPECT_EQ(Piksel(s, 80, 257), Crna);
    EXPECT_EQ(Piksel(s, 1340, 272), Crna);
    EXPECT_EQ(Piksel(s, 1340, 273), Bijela);
    // Load texts above each span, the note in grey at the bottom.
    EXPECT_GT(Broj(s, Crna, 300, 100, 500, 132), 50);
    EXPECT_GT(Broj(s, Siva, 12, 314, 700, 330), 100);
}

TEST(Shema, UpeteKrajeve) {
    TUlaz u = Greda({6.0});
    u.LijeviUpet = u.DesniUpet = true;
    const TRezultati r = Raspored(u);
    QImage s;
    NacrtajShemu(s, u, r);
    // Walls across the beam; hatching left of A and right of B.
    EXPECT_EQ(Piksel(s, 80, 180), Crna);
    EXPECT_EQ(Piksel(s, 1340, 220), Crna);
    EXPECT_GT(Broj(s, Crna, 70, 170, 79, 230), 20);
    EXPECT_EQ(Broj(s, Crna, 82, 203, 95, 230), 0);
    EXPECT_GT(Broj(s, Crna, 1342, 170, 1350, 230), 20);
    EXPECT_EQ(Broj(s, Crna, 1325, 203, 1339, 230), 0);
}

// ---- envelope diagrams ----

class Dijagram : public ::testing::Test {
  protected:
    // Two spans of 6 m (support B at column 710); a sagging moment of 100 at
    // mid-span 1 and hogging of -100 at B.
    TUlaz u = Greda({6.0, 6.0});
    TRezultati r = Raspored(u);

    void Momenti(double drugoPolje) {
        for (int p = 0; p < r.BrojTocaka; ++p) {
            const double x = r.X[p];
            if (r.PoljeTocke[p] == 1)
                r.MEdMax[p] = 100 * std::sin(M_PI * x / 6);
            else
                r.MEdMax[p] = drugoPolje * std::sin(M_PI * (x - 6) / 6);
            r.MEdMin[p] = -100 * std::max(0.0, 1 - std::abs(x - 6) / 3);
        }
    }
    QImage Nacrtaj(int vrsta) {
        QImage s;
        NacrtajDijagram(s, u, r, vrsta);
        return s;
    }
};

TEST_F(Dijagram, SveNulaBezOznaka) {
    for (int vrsta : {0, 1, 2}) {
        const QImage s = Nacrtaj(vrsta);
        ASSERT_EQ(s.size(), QSize(1400, 440));
        EXPECT_EQ(Broj(s, MaxTekst), 0);
        EXPECT_EQ(Broj(s, MinTekst), 0);
        for (TBoja boja : {MaxIspuna, MinIspuna}) {
            EXPECT_EQ(Broj(s, boja, 0, 40, 1400, 234), 0);
            EXPECT_EQ(Broj(s, boja, 0, 236, 1400, 440), 0);
        }
        // Axis of width 2 on row 235 (rows 234..235), curves on it.
        EXPECT_EQ(Piksel(s, 400, 233), Bijela);
        EXPECT_EQ(Piksel(s, 400, 236), Bijela);
    }
}

TEST_F(Dijagram, LegendaIIspune) {
    Momenti(100);
    const QImage s = Nacrtaj(0);
    EXPECT_EQ(Piksel(s, 1177, 18), MaxIspuna);
    EXPECT_EQ(Piksel(s, 1287, 18), MinIspuna);
    EXPECT_EQ(Piksel(s, 1170, 12), Crna);
    EXPECT_EQ(Piksel(s, 1183, 23), Crna);
    EXPECT_EQ(Piksel(s, 1184, 18), Bijela);
    // Sagging drawn below the axis, hogging above, each in its fill.
    EXPECT_EQ(Piksel(s, 395, 300), MaxIspuna);
    EXPECT_EQ(Piksel(s, 700, 170), MinIspuna);
    EXPECT_EQ(Piksel(s, 395, 170), Bijela);
    // Largest value 145 pixels from the axis: outline near row 380.
    EXPECT_GT(Broj(s, MaxLinija, 385, 377, 405, 383), 0);
    EXPECT_EQ(Broj(s, MaxLinija, 0, 383, 1400, 440), 0);
    // Labels: max below its curve, min above.
    EXPECT_GT(Broj(s, MaxTekst, 300, 383, 500, 400), 10);
    EXPECT_GT(Broj(s, MinTekst, 600, 60, 710, 90), 10);
    // Dotted grey line at support B from row 45 to 414.
    EXPECT_EQ(Piksel(s, 710, 45), Siva);
    EXPECT_NE(Piksel(s, 710, 415), Siva);
    const int sivih = Broj(s, Siva, 710, 45, 711, 80);
    EXPECT_GT(sivih, 5);
    EXPECT_LT(sivih, 35);
}

TEST_F(Dijagram, PoprecnaSilaPozitivnaIznadOsi) {
    for (int p = 0; p < r.BrojTocaka; ++p) {
        r.VEdMax[p] = 50;
        r.VEdMin[p] = -50;
    }
    const QImage s = Nacrtaj(1);
    EXPECT_EQ(Piksel(s, 400, 150), MaxIspuna);
    EXPECT_EQ(Piksel(s, 400, 320), MinIspuna);
    // Labels outside the curves: max above row 90, min below row 380.
    EXPECT_GT(Broj(s, MaxTekst, 81, 60, 709, 87), 10);
    EXPECT_EQ(Broj(s, MaxTekst, 0, 88, 1400, 440), 0);
    EXPECT_GT(Broj(s, MinTekst, 81, 383, 709, 400), 10);
    EXPECT_EQ(Broj(s, MinTekst, 0, 0, 1400, 383), 0);
}

// A span's extreme is labelled only when larger than 2 % of vmax (here 100).
struct TPrag {
    double vrijednost;
    bool oznaka;
};
class DijagramPrag : public Dijagram, public ::testing::WithParamInterface<TPrag> {};

TEST_P(DijagramPrag, OznakaIznadDvaPosto) {
    Momenti(GetParam().vrijednost);
    const QImage s = Nacrtaj(0);
    EXPECT_EQ(Broj(s, MaxTekst, 711, 230, 1340, 260) > 0, GetParam().oznaka);
    EXPECT_GT(Broj(s, MaxTekst, 81, 380, 709, 400), 0); // span 1 keeps its label
}

INSTANTIATE_TEST_SUITE_P(Vrijednosti, DijagramPrag,
                         ::testing::Values(TPrag{2.0, false}, TPrag{-2.0, false},
                                           TPrag{2.0001, true}, TPrag{1.0, false},
                                           TPrag{0.0, false}));

TEST_F(Dijagram, JednakiEkstremiOznakaLijevo) {
    // Span 1: two equal maxima at stations 10 (1.5 m) and 30 (4.5 m).
    r.MEdMax[10] = 80;
    r.MEdMax[30] = 80;
    const QImage s = Nacrtaj(0);
    const int x1 = XPiksel(r, SirinaSheme, r.X[10]);
    EXPECT_GT(Broj(s, MaxTekst, x1 - 40, 383, x1 + 40, 400), 10);
    EXPECT_EQ(Broj(s, MaxTekst, 360, 0, 710, 440), 0);
}

TEST_F(Dijagram, UskoPoljeOznakaUzDesniLezaj) {
    u = Greda({20.0, 1.0});
    r = Raspored(u);
    const int xa = 80 + 1200, xb = 1340; // 60 pixels
    for (int p = 0; p < r.BrojTocaka; ++p)
        if (r.PoljeTocke[p] == 2) r.MEdMax[p] = 1234567890.0; // wider than the span
    const QImage s = Nacrtaj(0);
    int najlijevi = 1400, najdesni = 0;
    for (int y = 380; y < 400; ++y)
        for (int x = 1000; x < 1400; ++x)
            if (Piksel(s, x, y) == MaxTekst) {
                najlijevi = std::min(najlijevi, x);
                najdesni = std::max(najdesni, x);
            }
    EXPECT_LE(najdesni, xb - 4); // right edge of the text at xb - 3
    EXPECT_GE(najdesni, xb - 8);
    EXPECT_LT(najlijevi, xa); // reaching into the neighbouring span
}

TEST_F(Dijagram, ProgibiICvoroviPolja) {
    // Deflections at the nodes; the inner support node belongs to both spans.
    r.ProgibMax[20] = 10; // at support B
    r.ProgibMin[10] = -3;
    const QImage a = Nacrtaj(2);
    // Labelled twice, once in each span, beside column 710.
    EXPECT_GT(Broj(a, MaxTekst, 640, 383, 709, 400), 10);
    EXPECT_GT(Broj(a, MaxTekst, 711, 383, 780, 400), 10);
    EXPECT_GT(Broj(a, MinTekst, 300, 100, 500, 200), 10);
    // Any kind above 2 draws the deflections.
    EXPECT_EQ(Nacrtaj(3), a);
    EXPECT_EQ(Nacrtaj(7), a);
}

// ---- reactions ----

TEST(Reakcije, StreliceVrijednostiIMomentiUpetosti) {
    for (bool upeto : {false, true}) {
        TUlaz u = Greda({6.0, 6.0});
        u.LijeviUpet = u.DesniUpet = upeto;
        TRezultati r = Raspored(u);
        r.REdMax = {10.5, 80.25, -3.5};
        r.REdMin = {-1.25, 40, -12};
        r.Gk = {5, 30, 5};
        r.MEdMin.front() = -45.5;
        r.MEdMin.back() = -44.25;
        QImage s;
        NacrtajReakcije(s, u, r);
        ASSERT_EQ(s.size(), QSize(1400, 320));
        for (int x : {80, 710, 1340}) {
            EXPECT_EQ(Piksel(s, x, 143), Zelena);
            EXPECT_EQ(Piksel(s, x, 141), Bijela);
            EXPECT_EQ(Piksel(s, x - 1, 180), Zelena); // shaft of width 2
            EXPECT_EQ(Piksel(s, x, 210), Zelena);     // the shaft's start pixel
            EXPECT_EQ(Piksel(s, x, 211), Bijela);
            EXPECT_GT(Broj(s, MaxTekst, x - 40, 217, x + 40, 233), 10);
            EXPECT_GT(Broj(s, MinTekst, x - 40, 233, x + 40, 249), 10);
            EXPECT_GT(Broj(s, Crna, x - 40, 249, x + 40, 265), 10);
        }
        // End moments on row 50, only at fixed ends.
        EXPECT_EQ(Broj(s, Crna, 90, 50, 250, 66) > 0, upeto);
        EXPECT_EQ(Broj(s, Crna, 1170, 50, 1330, 66) > 0, upeto);
        EXPECT_EQ(Broj(s, Crna, 0, 50, 90, 66), 0);
        EXPECT_EQ(Broj(s, Crna, 1331, 50, 1400, 66), 0);
        EXPECT_GT(Broj(s, Siva, 12, 300, 600, 316), 50);
    }
}

// ---- BMP files ----

TEST(Bmp, ZaglavljeIPovratak) {
    QImage s(5, 3, QImage::Format_RGB888); // 15 bytes a row, padded to 16
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            s.setPixel(x, y, qRgb(10 * x, 50 * y, 7 + x + y));
    s.setDotsPerMeterX(3780);
    s.setDotsPerMeterY(3780);
    QTemporaryDir mapa;
    const std::string put = mapa.path().toStdString() + "/slika.bmp";
    SpremiBmp(s, put);
    QFile f(QString::fromStdString(put));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 54 + 3 * 16);
    auto u32 = [&](int i) {
        return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 |
               quint32(quint8(b[i + 2])) << 16 | quint32(quint8(b[i + 3])) << 24;
    };
    auto u16 = [&](int i) { return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8); };
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(2), 102u);
    EXPECT_EQ(u32(6), 0u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 5u);
    EXPECT_EQ(u32(22), 3u); // positive height: bottom-up rows
    EXPECT_EQ(u16(26), 1);
    EXPECT_EQ(u16(28), 24);
    EXPECT_EQ(u32(30), 0u);
    EXPECT_EQ(u32(34), 48u);
    EXPECT_EQ(u32(38), 3780u);
    // First stored row is the bottom one, blue-green-red, then one pad byte.
    EXPECT_EQ(quint8(b[54]), 7 + 0 + 2);
    EXPECT_EQ(quint8(b[55]), 100);
    EXPECT_EQ(quint8(b[56]), 0);
    EXPECT_EQ(quint8(b[54 + 15]), 0);
    const QImage natrag(QString::fromStdString(put));
    ASSERT_EQ(natrag.size(), s.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(natrag.pixel(x, y), s.pixel(x, y));
}

TEST(Bmp, NemogucaDatotekaJaviGreskuSImenom) {
    QImage s(4, 4, QImage::Format_RGB888);
    s.fill(Qt::white);
    const std::string put = "/nepostojeca-mapa-xyz/slika.bmp";
    try {
        SpremiBmp(s, put);
        FAIL();
    } catch (const EGreska& e) {
        EXPECT_NE(std::string(e.what()).find(put), std::string::npos);
    }
    EXPECT_THROW(SpremiBmp(QImage(), "/tmp/prazna.bmp"), EGreska);
}

TEST(Bmp, SestSlikaUJednuMapu) {
    TUlaz u = Greda({6.0, 6.0});
    u.Celik = 2;
    TRezultati r = Raspored(u);
    UcitajProfil(0, 10, r.Profil);
    QTemporaryDir mapa;
    SpremiSlike(u, r, mapa.path().toStdString());
    const QSize velicine[6] = {{860, 540},  {1400, 340}, {1400, 440},
                               {1400, 440}, {1400, 440}, {1400, 320}};
    for (int i = 0; i < 6; ++i) {
        const QImage s(mapa.path() + "/" + DatotekeSlika[i]);
        EXPECT_EQ(s.size(), velicine[i]) << DatotekeSlika[i];
    }
    EXPECT_THROW(SpremiSlike(u, r, "/nepostojeca-mapa-xyz/"), EGreska);
}

} // namespace
