// The pictures as the window shows them: narrower than drawn, drawn anew for
// the width with the text kept readable (also when zoomed); the moment labels
// by one rule; the fit remembered; the characteristic reactions per action
// under the reactions picture.
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "Brojevi.h"
#include "Crtanje.h"
#include "GlavniProzor.h"
#include "KarticaSlike.h"
#include "SeparatorZaTest.h"
#include "UlazZaTest.h"
#include "ProzorZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

class SlikeZaPrikaz : public TProzorZaTest {};

// Ten equal spans label every interior support once and every span once;
// a fixed end labels its support too.
struct TOznake {
    int polja;
    bool upet;
};
class OznakeMomenata : public ::testing::TestWithParam<TOznake> {};

TEST_P(OznakeMomenata, SvakiLezajISvakoPoljeJednom) {
    TUlaz u = UlazZaTest(GetParam().polja, TPolje{6.0, 4.0, 2.0, 3.0, -1.5});
    u.LijeviUpet = GetParam().upet;
    TRezultati r;
    Proracunaj(u, r);
    std::vector<int> lezajevi(u.BrojPolja + 1, 0), polja(u.BrojPolja + 1, 0);
    for (const TOznakaMomenta& o : OznakeMomenataPoLezajevima(u, r)) {
        if (o.lezaj) {
            const double i = o.x / 6.0;
            ASSERT_NEAR(i, std::round(i), 1e-9) << o.x;
            ++lezajevi[static_cast<std::size_t>(std::lround(i))];
            EXPECT_LT(o.vrijednost, 0); // hogging
        } else {
            const int j = static_cast<int>(std::floor(o.x / 6.0)) + 1;
            EXPECT_GT(o.x, 6.0 * (j - 1));
            EXPECT_LT(o.x, 6.0 * j);
            ++polja[static_cast<std::size_t>(j)];
            EXPECT_GT(o.vrijednost, 0); // sagging
        }
    }
    for (int i = 0; i <= u.BrojPolja; ++i) {
        // A pinned end carries no moment; a fixed one and every inner support do.
        const bool nosi = (i > 0 && i < u.BrojPolja) || (i == 0 && GetParam().upet);
        EXPECT_EQ(lezajevi[static_cast<std::size_t>(i)], nosi ? 1 : 0) << "ležaj " << i;
    }
    for (int j = 1; j <= u.BrojPolja; ++j)
        EXPECT_EQ(polja[static_cast<std::size_t>(j)], 1) << "polje " << j;
}
INSTANTIATE_TEST_SUITE_P(Pravilo, OznakeMomenata,
                         ::testing::Values(TOznake{10, false}, TOznake{3, false}, TOznake{2, false},
                                           TOznake{4, true}));

TEST_F(SlikeZaPrikaz, PrilagodjenaSlikaSeCrtaZaSirinuKarticeIZumiranjeCrtaPonovo) {
    P->resize(1366, 740);
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    D.Okvir("EdBrojPolja")->setText("10");
    D.Tipka("BtnProracun")->click();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        D.Kartice()->setCurrentIndex(k);
        TKarticaSlike* kartica = P->KarticaSlike(k);
        kartica->PostaviPrilagodjeno(true);
        QApplication::processEvents();
        const QImage prikaz = D.Slika(k)->pixmap().toImage();
        const QImage izvorna = P->Bitmapa(k);
        const int sirina = kartica->viewport()->width();
        if (sirina >= izvorna.width()) { // the section fits at its natural size
            EXPECT_EQ(prikaz.size(), izvorna.size());
            kartica->PostaviPrilagodjeno(false);
            continue;
        }
        EXPECT_LE(prikaz.width(), sirina);
        EXPECT_GT(prikaz.width(), sirina - 2);
        // Drawn anew, not the designed picture shrunk.
        const double omjer = double(prikaz.height()) / prikaz.width();
        EXPECT_NE(prikaz.convertToFormat(QImage::Format_RGB32),
                  izvorna.scaled(prikaz.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32));
        if (k == 2) {
            // Zoomed out: drawn anew again for the smaller width.
            kartica->Zumiraj(-2);
            QApplication::processEvents();
            const QImage manja = D.Slika(k)->pixmap().toImage();
            EXPECT_LT(manja.width(), prikaz.width());
            // Relatively more room for the same text rows.
            EXPECT_GE(double(manja.height()) / manja.width(), omjer);
        }
        kartica->PostaviPrilagodjeno(false);
    }
}

// Fitted, a picture along the beam is drawn at the tab's width whether the
// tab is wider or narrower than the designed 1400 px, and follows a resize;
// zoomed, it is drawn at the zoomed width. Shown pixel for pixel: the label
// holds the image as drawn, and the rows (which follow the text's line
// height) keep the natural picture's height, so the text keeps its size.
TEST_F(SlikeZaPrikaz, SlikaSeCrtaZaPrikazanuSirinuBezSkaliranja) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    D.Okvir("EdBrojPolja")->setText("10");
    D.Tipka("BtnProracun")->click();
    const auto ucrtana = [this](int k) {
        const QPixmap pm = D.Slika(k)->pixmap();
        EXPECT_EQ(pm.devicePixelRatio(), 1.0);
        EXPECT_EQ(D.Slika(k)->size(), pm.size()); // no scaling in the label
        return pm.toImage();
    };
    for (int k : {0, 2, 3, 4, 5}) {
        SCOPED_TRACE(k);
        D.Kartice()->setCurrentIndex(k);
        TKarticaSlike* kartica = P->KarticaSlike(k);
        const QImage izvorna = P->Bitmapa(k);
        kartica->PostaviPrilagodjeno(true);
        for (int sirinaProzora : {2400, 1100}) {
            SCOPED_TRACE(sirinaProzora);
            P->resize(sirinaProzora, 800);
            const int sirina = kartica->viewport()->width();
            // The redraw waits until the width settles.
            EXPECT_TRUE(QTest::qWaitFor([&] { return D.Slika(k)->pixmap().width() == sirina; }));
            if (sirinaProzora > 2000) {
                EXPECT_GT(sirina, izvorna.width());
            } else {
                EXPECT_LT(sirina, izvorna.width());
            }
            const QImage prikaz = ucrtana(k);
            EXPECT_EQ(prikaz.width(), sirina);
            EXPECT_EQ(prikaz.height(), izvorna.height());
            EXPECT_EQ(kartica->horizontalScrollBar()->maximum(), 0);
        }
        // Two steps in from the fitted narrow width: 1,25^2 times wider, drawn.
        const int prilagodjena = kartica->viewport()->width();
        const int korak = static_cast<int>(
            std::lround(std::log(double(prilagodjena) / izvorna.width()) / std::log(1.25)));
        kartica->Zumiraj(2);
        EXPECT_FALSE(kartica->Prilagodjeno());
        const QImage zumirana = ucrtana(k);
        EXPECT_EQ(zumirana.width(), std::lround(izvorna.width() * std::pow(1.25, korak + 2)));
        EXPECT_EQ(zumirana.height(), izvorna.height());
        // Back to the natural size: the designed picture itself.
        kartica->Zumiraj(-(korak + 2));
        EXPECT_EQ(ucrtana(k).convertToFormat(QImage::Format_RGB32),
                  izvorna.convertToFormat(QImage::Format_RGB32));
    }
}

// Drawn for a width, then shown at it: the labels' capitals as high as in
// the picture at its natural size (never smaller), and no text over another.
TEST(IzgledZaSirinu, TekstOstajeCitljivINePreklapaSe) {
    const TSeparatorZaTest separator(',');
    const TUlaz u = UlazZaTest(10, TPolje{6.0, 4.0, 2.0, 3.0, -1.5});
    TRezultati r;
    Proracunaj(u, r);
    std::vector<TPlatno::TCelija> prirodno;
    TIzgledSlika zaslon = IzgledZaZaslon();
    zaslon.Tekstovi = &prirodno;
    QImage slika;
    NacrtajDijagram(slika, u, r, 0, zaslon);
    ASSERT_FALSE(prirodno.empty());
    const int slovo = prirodno.back().VisinaSlova;
    for (int sirina : {1100, 860, 600}) {
        SCOPED_TRACE(sirina);
        for (int vrsta = 0; vrsta < 3; ++vrsta) {
            std::vector<TPlatno::TCelija> tekstovi;
            TIzgledSlika izgled = IzgledZaSirinu(sirina);
            izgled.Tekstovi = &tekstovi;
            NacrtajDijagram(slika, u, r, vrsta, izgled);
            const double mjerilo = double(sirina) / slika.width();
            for (const auto& t : tekstovi)
                EXPECT_GE(t.VisinaSlova * mjerilo, slovo - 0.5) << vrsta;
            for (std::size_t i = 0; i < tekstovi.size(); ++i)
                for (std::size_t j = i + 1; j < tekstovi.size(); ++j)
                    EXPECT_FALSE(tekstovi[i].Okvir.intersects(tekstovi[j].Okvir)) << vrsta;
        }
    }
}

TEST_F(SlikeZaPrikaz, PrilagodbaSePamti) {
    P->KarticaSlike(3)->PostaviPrilagodjeno(true);
    {
        TZapisDijaloga zapis;
        TFormMain drugi(&zapis);
        EXPECT_TRUE(drugi.KarticaSlike(3)->Prilagodjeno());
        EXPECT_FALSE(drugi.KarticaSlike(2)->Prilagodjeno());
    }
    P->KarticaSlike(3)->PostaviPrilagodjeno(false);
    TZapisDijaloga zapis;
    TFormMain treci(&zapis);
    EXPECT_FALSE(treci.KarticaSlike(3)->Prilagodjeno());
}

double Broj(const QTableWidget* t, int red, int stupac) {
    QString tekst = t->item(red, stupac)->text();
    return tekst.replace(',', '.').toDouble();
}

// Two equal spans L under a uniform load w on both: end reactions 3/8 wL,
// middle 10/8 wL; on one span only: its end 7/16 wL, the far end -1/16 wL,
// the middle 5/8 wL (three-moment equation). The example: L = 6 m, g = 4 plus
// IPE 300's self-weight (A = 53,81 cm2 x 78,5 kN/m3), q = 2, s = 3, w = -1,5.
TEST_F(SlikeZaPrikaz, KarakteristicneReakcijePoDjelovanjima) {
    D.Tipka("BtnProracun")->click();
    const auto* t = D.K<QTableWidget>("TablicaReakcija");
    ASSERT_EQ(t->rowCount(), 3);
    ASSERT_EQ(t->columnCount(), 9);
    const double L = 6, g = 4 + 53.81e-4 * 78.5;
    struct TOcekivano {
        int red, stupac;
        double vrijednost;
    };
    const TOcekivano ocekivano[] = {
        {0, 2, 3.0 / 8 * g * L},
        {1, 2, 10.0 / 8 * g * L},
        {2, 2, 3.0 / 8 * g * L},
        {0, 3, 7.0 / 16 * 2 * L},
        {0, 4, -1.0 / 16 * 2 * L},
        {1, 3, 10.0 / 8 * 2 * L},
        {1, 4, 0.0},
        {0, 5, 7.0 / 16 * 3 * L},
        {1, 5, 10.0 / 8 * 3 * L},
        {0, 7, 1.0 / 16 * 1.5 * L},
        {0, 8, -7.0 / 16 * 1.5 * L},
        {1, 7, 0.0},
        {1, 8, -10.0 / 8 * 1.5 * L},
    };
    for (const TOcekivano& o : ocekivano)
        EXPECT_NEAR(Broj(t, o.red, o.stupac), o.vrijednost, 0.006) << o.red << "," << o.stupac;
    EXPECT_EQ(t->item(1, 0)->text(), "B");
    EXPECT_EQ(t->item(2, 1)->text(), "12,00");
    EXPECT_EQ(t->horizontalHeaderItem(7)->text(), "Wk max");
}

} // namespace
