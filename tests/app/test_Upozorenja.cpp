// The window's side of an engineer's slips: the warnings notice over the
// results and the verdict "... – uz upozorenja" for every slip of the input
// table, input errors named by the box's label, and spreadsheet blocks that
// do not fit the grid refused whole.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "Brojevi.h"
#include "PanelRezultata.h"
#include "SeparatorZaTest.h"
#include "SlipoviUnosa.h"
#include "Ulaz.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

class ProzorUpozorenja : public ::testing::Test {
  protected:
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        P = std::make_unique<TFormMain>(&Zapis);
        D = V(*P);
    }
    // Hidden while whole: the keyboard leaving a shown window is one more
    // change of focus that the window records.
    void TearDown() override {
        if (P) P->hide();
    }
    TZapisDijaloga Zapis;
    std::unique_ptr<TFormMain> P;
    TVozacProzora D;
};

TEST_F(ProzorUpozorenja, ObavijestIPresudaZaSvakiSlip) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    int n = 0;
    for (const TSlipUnosa& s : SlipoviUnosa()) {
        const QString put = QDir(mapa.path()).filePath(QString::number(++n) + ".nostrel");
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.Json);
        f.close();
        TZapisDijaloga zapis;
        TFormMain p(&zapis);
        ASSERT_TRUE(p.Otvori(put)) << s.Opis;
        V(p).Tipka("BtnProracun")->click();
        ASSERT_TRUE(zapis.Poruke.empty()) << s.Opis << ": " << zapis.Poruke.front();
        QLabel* obavijest = V(p).K<QLabel>("ObavijestUpozorenja");
        QString ocekivano = Q(NaslovUpozorenja);
        for (const std::string& u : s.Upozorenja)
            ocekivano += Q("\n• ") + QString::fromStdString(u);
        EXPECT_EQ(obavijest->isHidden(), s.Upozorenja.empty()) << s.Opis;
        if (!s.Upozorenja.empty()) {
            EXPECT_EQ(obavijest->text(), ocekivano) << s.Opis;
        }
        const QStringList linije = V(p).Linije();
        const auto presuda = std::find_if(linije.begin(), linije.end(), [](const QString& l) {
            return l.startsWith(Q("Najveća iskoristivost: "));
        });
        ASSERT_NE(presuda, linije.end());
        EXPECT_EQ(presuda->endsWith(Q("ZADOVOLJAVA – uz upozorenja")), !s.Upozorenja.empty())
            << presuda->toStdString();
    }
}

// The notice belongs to the results it came with: a corrected input,
// calculated again, takes it away.
TEST_F(ProzorUpozorenja, IspravljenUnosUklanjaObavijest) {
    QLabel* obavijest = D.K<QLabel>("ObavijestUpozorenja");
    EXPECT_TRUE(obavijest->isHidden());
    D.Okvir("EdGamaGsup")->setText("0,135");
    D.Tipka("BtnProracun")->click();
    EXPECT_FALSE(obavijest->isHidden());
    EXPECT_TRUE(obavijest->text().contains(Q("Gama G,sup = 0,135 – uobičajeno je 1,35")));
    D.Okvir("EdGamaGsup")->setText("1,35");
    D.Tipka("BtnProracun")->click();
    EXPECT_TRUE(obavijest->isHidden());
    EXPECT_TRUE(D.Linije().back().endsWith(Q("–  ZADOVOLJAVA"))) << D.Linije().back().toStdString();
}

// A number that cannot be read is named by the label the user sees beside
// the box (the calculator names the same field by its key).
TEST_F(ProzorUpozorenja, GreskaBrojaNaziviOkviraIStupaca) {
    const char* const imena[BrojFaktora] = {"EdGamaGsup",  "EdGamaGinf",    "EdGamaQ", "EdGamaM0",
                                            "EdGamaM1",    "EdPsi0Q",       "EdPsi0S", "EdPsi0W",
                                            "EdGranicaUk", "EdGranicaProm", "EdLcr",   "EdC1"};
    for (std::size_t k = 0; k < BrojFaktora; ++k) {
        // The label beside the box (its Alt letter aside) is the one the
        // message uses.
        const QList<QLabel*> natpisi = P->findChildren<QLabel*>();
        const auto natpis = std::find_if(natpisi.begin(), natpisi.end(), [&](const QLabel* l) {
            return l->buddy() == D.Okvir(imena[k]);
        });
        ASSERT_NE(natpis, natpisi.end()) << imena[k];
        EXPECT_EQ((*natpis)->text().remove(QChar('&')), Q(NatpisiFaktora[k]));

        Zapis.Poruke.clear();
        const QString stari = D.Okvir(imena[k])->text();
        D.Okvir(imena[k])->setText(Q(" 1.35.0 "));
        D.Tipka("BtnProracun")->click();
        ASSERT_EQ(Zapis.Poruke.size(), 1u);
        EXPECT_EQ(Zapis.Poruke[0], std::string("Greška u ulaznim podacima: ") + NatpisiFaktora[k] +
                                       " – '1.35.0' nije ispravan broj.");
        D.Okvir(imena[k])->setText(stari);
    }
    for (int stupac = 1; stupac <= 5; ++stupac) {
        EXPECT_EQ(D.Mreza()->horizontalHeaderItem(stupac)->text(), Q(NatpisiStupaca[stupac - 1]));
        Zapis.Poruke.clear();
        D.UpisiCeliju(stupac, 2, Q("12a"));
        D.Tipka("BtnProracun")->click();
        ASSERT_EQ(Zapis.Poruke.size(), 1u);
        EXPECT_EQ(Zapis.Poruke[0], std::string("Greška u ulaznim podacima: Polje 2, ") +
                                       NatpisiStupaca[stupac - 1] + " – '12a' nije ispravan broj.");
        D.UpisiCeliju(stupac, 2, Q("1"));
    }
}

// A block that does not fit from the current cell is refused with both sizes
// and changes nothing; one that fits is pasted.
TEST_F(ProzorUpozorenja, LijepljenjeKojeNeStajeSeOdbija) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    struct TSlucaj {
        int red, stupac; // the current cell (row 0 = span 1, column 1 = L)
        const char* blok;
        const char* poruka; // nullptr: pasted
    };
    const TSlucaj slucajevi[] = {
        // the span-number column copied along: every value one column off
        {0, 1, "1\t6\t4\t2\t3\t-1,5\n2\t7\t4\t2\t3\t-1,5\n",
         "Zalijepljeni blok ima 6 stupaca, a od odabrane ćelije do stupca w ima mjesta za 5."},
        {0, 5, "1\t2\n",
         "Zalijepljeni blok ima 2 stupca, a od odabrane ćelije do stupca w ima "
         "mjesta za 1."},
        // a longer row among shorter ones decides the width
        {1, 4, "1\n2\t3\t4\n",
         "Zalijepljeni blok ima 3 stupca, a od odabrane ćelije do stupca w ima mjesta za 2."},
        {8, 1, "1\n2\n3\n",
         "Zalijepljeni blok ima 3 retka, a od odabranog polja do polja 10 ima mjesta za 2."},
        {9, 1, "5\n6\n",
         "Zalijepljeni blok ima 2 retka, a od odabranog polja do polja 10 ima "
         "mjesta za 1."},
        {1, 4, "7\t8\n", nullptr},
    };
    for (const TSlucaj& s : slucajevi) {
        D.Okvir("EdBrojPolja")->setText("10");
        for (int red = 1; red <= 10; ++red)
            for (int stupac = 1; stupac <= 5; ++stupac)
                D.UpisiCeliju(stupac, red, QString::number(red * 10 + stupac));
        Zapis.Poruke.clear();
        QApplication::clipboard()->setText(Q(s.blok));
        D.Mreza()->setFocus();
        D.Mreza()->setCurrentCell(s.red, s.stupac);
        QTest::keyClick(D.Mreza(), Qt::Key_V, Qt::ControlModifier);
        if (s.poruka == nullptr) {
            EXPECT_TRUE(Zapis.Poruke.empty());
            EXPECT_EQ(P->Celija(4, 2), "7");
            EXPECT_EQ(P->Celija(5, 2), "8");
            continue;
        }
        ASSERT_EQ(Zapis.Poruke.size(), 1u) << s.blok;
        EXPECT_EQ(Zapis.Poruke[0], s.poruka);
        for (int red = 1; red <= 10; ++red)
            for (int stupac = 1; stupac <= 5; ++stupac)
                EXPECT_EQ(P->Celija(stupac, red), QString::number(red * 10 + stupac))
                    << s.blok << " " << red << "," << stupac;
    }
}

} // namespace
