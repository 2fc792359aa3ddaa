// The window against the real core, drawings and summary; only the message
// boxes, the cursor and the report writer are recorded instead of shown.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "Greska.h"
#include "ZapisDijaloga.h"

namespace {

class Prozor : public ::testing::Test {
  protected:
    void SetUp() override {
        PostaviDecimalniSeparator(',');
        P = std::make_unique<TFormMain>(&Zapis, [this](const TUlaz& ulaz, const TRezultati& rez) {
            Izvjestaji.push_back(ulaz.BrojPolja);
            UzCekanje = Zapis.CekaSe();
            if (!GreskaIzvjestaja.empty()) throw EGreska(GreskaIzvjestaja);
            ProfilIzvjestaja = rez.Profil.Naziv;
        });
    }

    // Grid rows are addressed as in the window: span i is row i.
    void Upisi(int stupac, int red, const char* tekst) {
        P->GridPolja->item(red - 1, stupac)->setText(QString::fromUtf8(tekst));
    }
    void SvaPolja(const char* L, const char* opterecenje) {
        for (int red = 1; red < P->BrojRedakaMreze(); ++red) {
            Upisi(1, red, L);
            for (int stupac = 2; stupac <= 5; ++stupac)
                Upisi(stupac, red, opterecenje);
        }
    }
    QStringList Linije() const { return P->MemoRezultati->toPlainText().split(QChar('\n')); }

    TZapisDijaloga Zapis;
    std::vector<int> Izvjestaji;
    std::string GreskaIzvjestaja;
    std::string ProfilIzvjestaja;
    bool UzCekanje = false;
    std::unique_ptr<TFormMain> P;
};

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

TEST_F(Prozor, PocetnoStanjeJePrimjerDvajuJednakihPolja) {
    EXPECT_EQ(P->windowTitle(),
              Q("Kontinuirana čelična nostrel – GSN / GSU prema HRN EN 1993-1-1"));
    EXPECT_EQ(P->EdBrojPolja->text(), "2");
    ASSERT_EQ(P->BrojRedakaMreze(), 3);
    const char* const zaglavlje[] = {"Polje",    "L [m]",    "g [kN/m]",
                                     "q [kN/m]", "s [kN/m]", "w [kN/m]"};
    const char* const polje[] = {"6,00", "4,00", "2,00", "3,00", "-1,50"};
    for (int stupac = 0; stupac < 6; ++stupac)
        EXPECT_EQ(P->Celija(stupac, 0), zaglavlje[stupac]);
    for (int red = 1; red <= 2; ++red) {
        EXPECT_EQ(P->Celija(0, red), QString::number(red));
        for (int stupac = 1; stupac < 6; ++stupac)
            EXPECT_EQ(P->Celija(stupac, red), polje[stupac - 1]) << red << "," << stupac;
    }
    EXPECT_EQ(P->CbSerija->currentText(), "IPE");
    ASSERT_EQ(P->CbProfil->count(), 18);
    EXPECT_EQ(P->CbProfil->itemText(0), "IPE 80");
    EXPECT_EQ(P->CbProfil->itemText(17), "IPE 600");
    EXPECT_EQ(P->CbProfil->currentText(), "IPE 300");
    EXPECT_EQ(P->CbCelik->currentText(), "S355");
    EXPECT_TRUE(P->ChkVlastitaTezina->isChecked());
    EXPECT_FALSE(P->ChkLijeviUpet->isChecked());
    EXPECT_FALSE(P->ChkDesniUpet->isChecked());
    EXPECT_TRUE(P->ChkBTI->isChecked());
    EXPECT_EQ(P->EdPozicija->text(), Q("POZ 1 – krovni nosač"));
    EXPECT_EQ(P->EdPsi0Q->text(), "0,00");
    EXPECT_EQ(P->EdGranicaUk->text(), "250");

    const char* const kartice[] = {"Shema",     "Presjek",  "Momenti M", "Poprečne sile V",
                                   "Progibi w", "Reakcije", "Rezultati"};
    ASSERT_EQ(P->PageRezultati->count(), 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(P->PageRezultati->tabText(k), Q(kartice[k]));
    for (const QLabel* slika :
         {P->ImgShema, P->ImgPresjek, P->ImgMomenti, P->ImgPoprecne, P->ImgProgibi, P->ImgReakcije})
        EXPECT_TRUE(slika->pixmap().isNull());
    EXPECT_TRUE(P->MemoRezultati->toPlainText().isEmpty());
    EXPECT_TRUE(P->MemoRezultati->isReadOnly());
    EXPECT_EQ(P->MemoRezultati->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(QFontInfo(P->MemoRezultati->font()).fixedPitch());
    EXPECT_TRUE(Zapis.Poruke.empty());
}

TEST_F(Prozor, KontroleStojeNaSvojimMjestima) {
    EXPECT_EQ(P->size(), QSize(1320, 880));
    EXPECT_EQ(P->PanelUlaz->width(), 460);
    struct TMjesto {
        QWidget* kontrola;
        int x, y, sirina;
    };
    const TMjesto mjesta[] = {
        {P->EdProjekt, 90, 8, 340},       {P->EdPozicija, 90, 34, 340},
        {P->EdBrojPolja, 90, 68, 40},     {P->GridPolja, 8, 96, 425},
        {P->CbSerija, 90, 320, 70},       {P->CbProfil, 166, 320, 100},
        {P->CbCelik, 330, 320, 80},       {P->ChkVlastitaTezina, 8, 350, 140},
        {P->ChkDesniUpet, 290, 350, 130}, {P->EdGamaGsup, 128, 402, 60},
        {P->EdGamaGinf, 345, 402, 60},    {P->EdPsi0W, 345, 480, 60},
        {P->EdGranicaProm, 345, 534, 60}, {P->ChkBTI, 8, 588, 300},
        {P->EdC1, 345, 612, 60},          {P->CbNacinMcr, 40, 638, 170},
        {P->CbHvatiste, 318, 638, 115},   {P->BtnProracun, 8, 678, 130},
        {P->BtnOdabir, 146, 678, 150},    {P->BtnWord, 304, 678, 130},
    };
    for (const TMjesto& m : mjesta) {
        SCOPED_TRACE(m.kontrola->metaObject()->className());
        EXPECT_EQ(m.kontrola->geometry().topLeft(), QPoint(m.x, m.y));
        EXPECT_EQ(m.kontrola->width(), m.sirina);
    }
    EXPECT_EQ(P->GridPolja->height(), 214);
    EXPECT_EQ(P->BtnProracun->height(), 30);
    EXPECT_EQ(P->BtnProracun->text(), Q("Proračun"));
    EXPECT_EQ(P->BtnOdabir->text(), Q("Automatski odabir profila"));
    EXPECT_EQ(P->BtnWord->text(), Q("Ispis u Word"));
    // The spinner stands against the right edge of the span box.
    EXPECT_EQ(P->UdBrojPolja->x(), P->EdBrojPolja->x() + P->EdBrojPolja->width());
    EXPECT_EQ(P->GridPolja->columnWidth(0), 45);
    for (int stupac = 1; stupac < 6; ++stupac)
        EXPECT_EQ(P->GridPolja->columnWidth(stupac), 72);
    EXPECT_EQ(P->GridPolja->rowHeight(0), 18);
    EXPECT_EQ(P->GridPolja->horizontalHeader()->height(), 18);
    // A low window still reaches the buttons and the note through the scroll bar.
    EXPECT_GT(P->ScrollUlaz->widget()->height(), 722 + 10);
}

TEST_F(Prozor, SviNatpisiStanuUSvojeKontrole) {
    for (const QLabel* label : P->ScrollUlaz->widget()->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
    for (const QAbstractButton* tipka : P->ScrollUlaz->widget()->findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(tipka->text().toStdString());
        EXPECT_GE(tipka->width(), tipka->sizeHint().width());
    }
}

// Text typed into the span box and the number of spans the grid then holds.
struct TBrojPolja {
    const char* utipkano;
    int polja;
};
class BrojPolja : public Prozor, public ::testing::WithParamInterface<TBrojPolja> {};

TEST_P(BrojPolja, UtipkaniBrojOdredjujeRetkeMrezeAOkvirZadrzavaTekst) {
    P->EdBrojPolja->setText(Q(GetParam().utipkano));
    EXPECT_EQ(P->BrojRedakaMreze(), GetParam().polja + 1);
    EXPECT_EQ(P->EdBrojPolja->text(), Q(GetParam().utipkano));
    for (int red = 1; red <= GetParam().polja; ++red)
        EXPECT_EQ(P->Celija(0, red), QString::number(red));
}
INSTANTIATE_TEST_SUITE_P(Okvir, BrojPolja,
                         ::testing::Values(TBrojPolja{"0", 1}, TBrojPolja{"", 1},
                                           TBrojPolja{"a", 1}, TBrojPolja{"-3", 1},
                                           TBrojPolja{"15", 10}, TBrojPolja{"12", 10},
                                           TBrojPolja{"4", 4}, TBrojPolja{"10", 10},
                                           TBrojPolja{"2,5", 1}));

TEST_F(Prozor, NovaPoljaKopirajuZadnjeZapamcenoAUklonjenaSeVracaju) {
    const char* const drugo[] = {"7,5", "1", "2", "3", "4"};
    for (int stupac = 1; stupac <= 5; ++stupac)
        Upisi(stupac, 2, drugo[stupac - 1]);
    P->EdBrojPolja->setText("4");
    for (int red = 3; red <= 4; ++red)
        for (int stupac = 1; stupac <= 5; ++stupac)
            EXPECT_EQ(P->Celija(stupac, red), Q(drugo[stupac - 1])) << red << "," << stupac;
    // Spans removed by a lower count come back with their values.
    Upisi(1, 3, "8");
    P->EdBrojPolja->setText("1");
    EXPECT_EQ(P->BrojRedakaMreze(), 2);
    EXPECT_EQ(P->ZapamcenihRedaka(), 4);
    P->EdBrojPolja->setText("3");
    EXPECT_EQ(P->Celija(1, 2), "7,5");
    EXPECT_EQ(P->Celija(1, 3), "8");
    P->EdBrojPolja->setText("4");
    EXPECT_EQ(P->Celija(1, 4), "7,5");
}

TEST_F(Prozor, SpinerKoracaOdUtipkanogBrojaUnutarOpsega) {
    P->UdBrojPolja->Gore()->click();
    EXPECT_EQ(P->EdBrojPolja->text(), "3");
    EXPECT_EQ(P->BrojRedakaMreze(), 4);
    // From a typed 12 (ten spans) a step down gives 9, a step up stays at 10.
    P->EdBrojPolja->setText("12");
    P->UdBrojPolja->Dolje()->click();
    EXPECT_EQ(P->EdBrojPolja->text(), "9");
    P->EdBrojPolja->setText("12");
    P->UdBrojPolja->Gore()->click();
    EXPECT_EQ(P->EdBrojPolja->text(), "10");
    // The arrow keys in the box step as well.
    P->EdBrojPolja->setText("1");
    QTest::keyClick(P->EdBrojPolja, Qt::Key_Down);
    EXPECT_EQ(P->EdBrojPolja->text(), "1");
    QTest::keyClick(P->EdBrojPolja, Qt::Key_Up);
    EXPECT_EQ(P->EdBrojPolja->text(), "2");
    EXPECT_EQ(P->BrojRedakaMreze(), 3);
}

TEST_F(Prozor, PromjenaSerijeZadrzavaPolozajProfila) {
    P->CbSerija->setCurrentIndex(2); // as the user's choice: raises the change event
    ASSERT_EQ(P->CbProfil->count(), 19);
    EXPECT_EQ(P->CbProfil->currentText(), "HEB 300");
    P->CbSerija->setCurrentIndex(1);
    EXPECT_EQ(P->CbProfil->currentText(), "HEA 300");
    P->CbProfil->setCurrentIndex(18);
    P->CbSerija->setCurrentIndex(0);
    ASSERT_EQ(P->CbProfil->count(), 18);
    EXPECT_EQ(P->CbProfil->currentIndex(), 0);
    EXPECT_EQ(P->CbProfil->currentText(), "IPE 80");
}

// One faulty input: what is changed in the window and the only message shown.
struct TNeispravanUlaz {
    const char* opis;
    std::function<void(TFormMain&)> promjena;
    const char* poruka;
};
class NeispravanUlaz : public Prozor, public ::testing::WithParamInterface<TNeispravanUlaz> {};

void Celija(TFormMain& p, int stupac, int red, const char* tekst) {
    p.GridPolja->item(red - 1, stupac)->setText(Q(tekst));
}

TEST_P(NeispravanUlaz, PrvaGreskaJeJedinaPorukaIProracunaSeNista) {
    GetParam().promjena(*P);
    const QString prije = P->EdBrojPolja->text();
    P->BtnProracun->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], std::string("Greška u ulaznim podacima: ") + GetParam().poruka);
    EXPECT_TRUE(P->MemoRezultati->toPlainText().isEmpty());
    EXPECT_TRUE(P->ImgShema->pixmap().isNull());
    EXPECT_EQ(P->EdBrojPolja->text(), prije);
}

INSTANTIATE_TEST_SUITE_P(
    Redoslijed, NeispravanUlaz,
    ::testing::Values(TNeispravanUlaz{"duljina drugog polja nula",
                                      [](TFormMain& p) { Celija(p, 1, 2, "0"); },
                                      "duljina polja 2 mora biti veća od nule."},
                      TNeispravanUlaz{"prazna duljina", [](TFormMain& p) { Celija(p, 1, 1, ""); },
                                      "duljina polja 1 mora biti veća od nule."},
                      // Spans 1 and 3 both wrong: the first one wins.
                      TNeispravanUlaz{"prvo neispravno polje",
                                      [](TFormMain& p) {
                                          p.EdBrojPolja->setText("3");
                                          Celija(p, 1, 3, "-2");
                                          Celija(p, 1, 1, "0");
                                      },
                                      "duljina polja 1 mora biti veća od nule."},
                      // An unreadable load of span 2 before its own length and the boxes below.
                      TNeispravanUlaz{"nečitljiva ćelija",
                                      [](TFormMain& p) {
                                          Celija(p, 1, 2, "0");
                                          Celija(p, 3, 2, "abc");
                                          p.EdGamaM0->setText("0");
                                      },
                                      "'abc' is not a valid floating point value"},
                      TNeispravanUlaz{"oba separatora",
                                      [](TFormMain& p) { p.EdGamaGsup->setText("1.000,5"); },
                                      "'1,000,5' is not a valid floating point value"},
                      // Deflection limits are checked before the gamma M factors.
                      TNeispravanUlaz{"granica i gama M",
                                      [](TFormMain& p) {
                                          p.EdGranicaUk->setText("0");
                                          p.EdGamaM0->setText("0");
                                      },
                                      "granice progiba moraju biti pozitivne."},
                      TNeispravanUlaz{"granica promjenjivog",
                                      [](TFormMain& p) { p.EdGranicaProm->setText("-300"); },
                                      "granice progiba moraju biti pozitivne."},
                      TNeispravanUlaz{"gama M1", [](TFormMain& p) { p.EdGamaM1->setText("0"); },
                                      "faktori gama M moraju biti pozitivni."}),
    [](const auto& info) { return "slucaj" + std::to_string(info.index); });

TEST_F(Prozor, PrazniOkviriDajuZamjenskeVrijednostiIC1SeTihoIspravlja) {
    P->EdPsi0Q->setText("");
    P->EdGamaGsup->setText("  ");
    P->EdGamaQ->setText(" 1.5 ");
    P->EdC1->setText("-2");
    P->EdProjekt->setText("  Hala 2 ");
    Upisi(4, 2, "");
    ASSERT_TRUE(P->ProcitajUlaz());
    EXPECT_TRUE(Zapis.Poruke.empty());
    EXPECT_DOUBLE_EQ(P->Ulaz.Psi0Q, 0.7);
    EXPECT_DOUBLE_EQ(P->Ulaz.GamaGsup, 1.35);
    EXPECT_DOUBLE_EQ(P->Ulaz.GamaQ, 1.5);
    EXPECT_DOUBLE_EQ(P->Ulaz.C1, 1.0);
    EXPECT_EQ(P->Ulaz.Projekt, "  Hala 2 ");
    EXPECT_EQ(P->Ulaz.BrojPolja, 2);
    EXPECT_DOUBLE_EQ(P->Ulaz.Polja[2].s, 0.0);
    EXPECT_DOUBLE_EQ(P->Ulaz.Polja[2].w, -1.5);
    EXPECT_EQ(P->Ulaz.ProfilIdx, 10);
    EXPECT_EQ(P->Ulaz.Celik, 2);
    EXPECT_TRUE(P->Ulaz.ProvjeriBTI);
}

// The buckling method's row: the load position counts only for the
// eigenvalue analysis, is disabled with the formula and then read as 0.
TEST_F(Prozor, NacinMcrIHvatisteOpterecenja) {
    ASSERT_EQ(P->CbNacinMcr->count(), 2);
    EXPECT_EQ(P->CbNacinMcr->itemText(0), Q("formula (C1)"));
    EXPECT_EQ(P->CbNacinMcr->itemText(1), Q("analiza vlastitih vrijednosti"));
    ASSERT_EQ(P->CbHvatiste->count(), 3);
    EXPECT_EQ(P->CbHvatiste->itemText(0), Q("središte posmika"));
    EXPECT_EQ(P->CbHvatiste->itemText(1), Q("gornji pojas"));
    EXPECT_EQ(P->CbHvatiste->itemText(2), Q("donji pojas"));
    EXPECT_EQ(P->CbNacinMcr->currentIndex(), 0);
    EXPECT_FALSE(P->CbHvatiste->isEnabled());

    P->CbNacinMcr->setCurrentIndex(1);
    EXPECT_TRUE(P->CbHvatiste->isEnabled());
    P->CbHvatiste->setCurrentIndex(1);
    P->BtnProracun->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    EXPECT_EQ(P->Ulaz.NacinMcr, 1);
    EXPECT_EQ(P->Ulaz.HvatisteOpterecenja, 1);
    EXPECT_GT(P->Rezultati.Polja[1].AlfaCr, 0);
    EXPECT_EQ(Linije().size(), 15);
    const double analiza = P->Rezultati.Polja[1].EtaBTI;

    // Back to the formula: the position list is off and saved as 0.
    P->CbNacinMcr->setCurrentIndex(0);
    EXPECT_FALSE(P->CbHvatiste->isEnabled());
    EXPECT_EQ(P->Projekt().Ulaz.HvatisteOpterecenja, 0);
    P->BtnProracun->click();
    EXPECT_EQ(P->Ulaz.NacinMcr, 0);
    EXPECT_EQ(P->Rezultati.Polja[1].AlfaCr, 0);
    EXPECT_NE(P->Rezultati.Polja[1].EtaBTI, analiza);

    // A design file brings both lists back.
    TProjekt projekt = P->Projekt();
    projekt.Ulaz.NacinMcr = 1;
    projekt.Ulaz.HvatisteOpterecenja = 2;
    P->PostaviProjekt(projekt);
    EXPECT_EQ(P->CbNacinMcr->currentIndex(), 1);
    EXPECT_TRUE(P->CbHvatiste->isEnabled());
    EXPECT_EQ(P->CbHvatiste->currentIndex(), 2);
    EXPECT_EQ(P->Projekt().Ulaz.HvatisteOpterecenja, 2);
}

TEST_F(Prozor, ProracunPrikazujeSlikeISazetak) {
    P->BtnProracun->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    const QStringList linije = Linije();
    ASSERT_EQ(linije.size(), 15);
    EXPECT_TRUE(linije[0].startsWith("Profil: IPE 300   S355   klasa presjeka "))
        << linije[0].toStdString();
    EXPECT_TRUE(linije[10].startsWith("  A ")) << linije[10].toStdString();
    EXPECT_TRUE(linije[12].startsWith("  C ")) << linije[12].toStdString();
    EXPECT_TRUE(linije[14].startsWith(Q("Najveća iskoristivost: ")));

    const std::array<QLabel*, 6> slike = {P->ImgShema,    P->ImgPresjek, P->ImgMomenti,
                                          P->ImgPoprecne, P->ImgProgibi, P->ImgReakcije};
    const QSize velicine[6] = {{1400, 340}, {860, 540},  {1400, 440},
                               {1400, 440}, {1400, 440}, {1400, 320}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(P->Bitmapa(k).size(), velicine[k]);
        EXPECT_EQ(slike[k]->pixmap().size(), velicine[k]);
        // The picture shows at its natural size, scrolled by its white area.
        EXPECT_EQ(slike[k]->size(), velicine[k]);
        // Something besides the white background has been drawn.
        const QImage slika = P->Bitmapa(k).convertToFormat(QImage::Format_RGB32);
        bool nacrtano = false;
        for (int y = 0; y < slika.height() && !nacrtano; y += 2)
            for (int x = 0; x < slika.width() && !nacrtano; x += 2)
                nacrtano = slika.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(nacrtano);
    }
    EXPECT_EQ(P->PageRezultati->currentIndex(), 0);
}

TEST_F(Prozor, DesetPoljaImaLezajeveOdADoK) {
    P->EdBrojPolja->setText("10");
    P->BtnProracun->click();
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    const QStringList linije = Linije();
    ASSERT_EQ(linije.size(), 31);
    EXPECT_TRUE(linije[18].startsWith("  A "));
    EXPECT_TRUE(linije[28].startsWith("  K "));
}

TEST_F(Prozor, KarticaKojuJeKorisnikOdabraoOstajeSprijeda) {
    P->PageRezultati->setCurrentIndex(6);
    P->BtnProracun->click();
    EXPECT_EQ(P->PageRezultati->currentIndex(), 6);
    EXPECT_TRUE(P->KarticaOdabrana());
}

TEST_F(Prozor, NeuspjeliProracunOstavljaZadnjePrikazaneRezultate) {
    P->BtnProracun->click();
    ASSERT_TRUE(Zapis.Poruke.empty());
    const QString sazetak = P->MemoRezultati->toPlainText();
    const qint64 slika = P->ImgMomenti->pixmap().cacheKey();
    const QImage bitmapa = P->Bitmapa(2);
    // Accepted by the value rules, rejected by the analysis.
    Upisi(2, 1, "1e300");
    Upisi(2, 2, "1e300");
    P->BtnProracun->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0].rfind("Greška u proračunu: ", 0), 0u) << Zapis.Poruke[0];
    EXPECT_EQ(P->MemoRezultati->toPlainText(), sazetak);
    EXPECT_EQ(P->ImgMomenti->pixmap().cacheKey(), slika);
    EXPECT_EQ(P->Bitmapa(2), bitmapa);
}

TEST_F(Prozor, OdabirUzimaNajmanjiProfilKadaOnZadovoljava) {
    SvaPolja("1", "0,1");
    P->BtnOdabir->click();
    ASSERT_TRUE(Zapis.Greske.empty()) << Zapis.Greske[0];
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    const QString poruka = QString::fromStdString(Zapis.Poruke[0]);
    EXPECT_TRUE(poruka.startsWith("Odabran je profil IPE 80 (iskoristivost ")) << Zapis.Poruke[0];
    EXPECT_TRUE(poruka.endsWith(" %).")) << Zapis.Poruke[0];
    EXPECT_TRUE(poruka.contains(',')) << Zapis.Poruke[0];
    EXPECT_EQ(P->CbProfil->currentIndex(), 0);
    EXPECT_EQ(P->Ulaz.ProfilIdx, 0);
    EXPECT_TRUE(Linije()[0].startsWith("Profil: IPE 80 "));
    EXPECT_FALSE(P->ImgShema->pixmap().isNull());
    EXPECT_EQ(Zapis.Cekanja, 1);
    EXPECT_EQ(Zapis.Vracanja, 1);
    EXPECT_FALSE(Zapis.PorukaUzCekanje);
}

TEST_F(Prozor, OdabirBezUspjehaPrikazujeNajveciProfilSerije) {
    P->CbSerija->setCurrentIndex(1);
    SvaPolja("12", "400");
    P->BtnOdabir->click();
    ASSERT_TRUE(Zapis.Greske.empty()) << Zapis.Greske[0];
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Nijedan profil serije HEA ne zadovoljava. Prikazan je najveći.");
    EXPECT_EQ(P->CbProfil->currentIndex(), 18);
    EXPECT_EQ(P->CbProfil->currentText(), QString::fromStdString(P->Rezultati.Profil.Naziv));
    EXPECT_TRUE(Linije()[0].startsWith("Profil: " + P->CbProfil->currentText() + " "));
    EXPECT_TRUE(Linije().last().contains("NE ZADOVOLJAVA") ||
                Linije()[Linije().size() - 2].contains("NE ZADOVOLJAVA"));
    EXPECT_EQ(Zapis.Cekanja, Zapis.Vracanja);
}

TEST_F(Prozor, GreskaAnalizeUOdabiruIdeUStandardniOkvirBezPrefiksa) {
    P->BtnProracun->click();
    const QString sazetak = P->MemoRezultati->toPlainText();
    const qint64 slika = P->ImgShema->pixmap().cacheKey();
    Upisi(2, 1, "1e300");
    Upisi(2, 2, "1e300");
    P->BtnOdabir->click();
    EXPECT_TRUE(Zapis.Poruke.empty());
    ASSERT_EQ(Zapis.Greske.size(), 1u);
    EXPECT_EQ(Zapis.Greske[0].find("Greška u proračunu"), std::string::npos);
    EXPECT_EQ(Zapis.Greske[0].back(), '.');
    EXPECT_EQ(Zapis.Cekanja, 1);
    EXPECT_EQ(Zapis.Vracanja, 1);
    EXPECT_FALSE(Zapis.PorukaUzCekanje);
    // The search stopped at the first profile; nothing on screen changed.
    EXPECT_EQ(P->Ulaz.ProfilIdx, 0);
    EXPECT_EQ(P->CbProfil->currentText(), "IPE 300");
    EXPECT_EQ(P->MemoRezultati->toPlainText(), sazetak);
    EXPECT_EQ(P->ImgShema->pixmap().cacheKey(), slika);
}

TEST_F(Prozor, OdabirSNeispravnimUlazomNePostavljaKursor) {
    P->EdGamaM0->setText("0");
    P->BtnOdabir->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Greška u ulaznim podacima: faktori gama M moraju biti pozitivni.");
    EXPECT_EQ(Zapis.Cekanja, 0);
    EXPECT_EQ(P->CbProfil->currentText(), "IPE 300");
}

TEST_F(Prozor, IzvjestajDobivaSvjezeRezultate) {
    P->BtnWord->click();
    EXPECT_TRUE(Zapis.Poruke.empty());
    ASSERT_EQ(Izvjestaji.size(), 1u);
    EXPECT_EQ(Izvjestaji[0], 2);
    EXPECT_EQ(ProfilIzvjestaja, "IPE 300");
    EXPECT_TRUE(UzCekanje);
    EXPECT_EQ(Zapis.Cekanja, 1);
    EXPECT_EQ(Zapis.Vracanja, 1);
    EXPECT_EQ(Linije().size(), 15);
}

TEST_F(Prozor, IzvjestajSNeispravnimUlazomSeNePokrece) {
    Upisi(1, 2, "x");
    P->BtnWord->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0],
              "Greška u ulaznim podacima: 'x' is not a valid floating point value");
    EXPECT_TRUE(Izvjestaji.empty());
    EXPECT_EQ(Zapis.Cekanja, 0);
}

TEST_F(Prozor, NeuspjeliIzvjestajNosiPrefiksIVracaKursor) {
    GreskaIzvjestaja = "Nije moguće pokrenuti Microsoft Word. Provjerite je li instaliran.";
    P->BtnWord->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Greška pri izradi Word dokumenta: " + GreskaIzvjestaja);
    EXPECT_EQ(Zapis.Cekanja, 1);
    EXPECT_EQ(Zapis.Vracanja, 1);
    EXPECT_FALSE(Zapis.PorukaUzCekanje);
    // The fresh calculation stays on screen.
    EXPECT_EQ(Linije().size(), 15);
}

TEST_F(Prozor, TabulatorUMreziPreskaceStupacBrojeva) {
    P->GridPolja->setFocus();
    P->GridPolja->setCurrentCell(0, 5);
    QTest::keyClick(P->GridPolja, Qt::Key_Tab);
    EXPECT_EQ(P->GridPolja->currentRow(), 1);
    EXPECT_EQ(P->GridPolja->currentColumn(), 1);
    EXPECT_FALSE(P->GridPolja->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(P->GridPolja->item(0, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(Prozor, TabulatorIzRubnihCelijaIzlaziIzMreze) {
    P->show();
    P->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    EXPECT_EQ(QApplication::focusWidget(), P->EdProjekt);
    const int zadnji = P->GridPolja->rowCount() - 1;
    P->GridPolja->setFocus();
    P->GridPolja->setCurrentCell(zadnji, 5);
    QTest::keyClick(P->GridPolja, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), P->CbSerija);
    // Also from an open editor: the typed value is kept and the focus moves on.
    P->GridPolja->setFocus();
    P->GridPolja->setCurrentCell(zadnji, 5);
    QTest::keyClick(P->GridPolja, Qt::Key_7);
    ASSERT_NE(QApplication::focusWidget(), P->GridPolja);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(P->Celija(5, zadnji + 1), "7");
    EXPECT_EQ(QApplication::focusWidget(), P->CbSerija);
    P->GridPolja->setFocus();
    P->GridPolja->setCurrentCell(0, 1);
    QTest::keyClick(P->GridPolja, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), P->EdBrojPolja);
}

// The standard error box ends a message with a full stop unless its last
// character sorts at or below '.'.
struct TTocka {
    const char* poruka;
    const char* prikaz;
};
class Tocka : public ::testing::TestWithParam<TTocka> {};
TEST_P(Tocka, DodajeSeSamoIzaZnakaVecegOdTocke) {
    EXPECT_EQ(DopuniTocku(GetParam().poruka), GetParam().prikaz);
}
INSTANTIATE_TEST_SUITE_P(
    Pravilo, Tocka,
    ::testing::Values(TTocka{"Preljev", "Preljev."}, TTocka{"indeks 3", "indeks 3."},
                      TTocka{"vrijednost:", "vrijednost:."}, TTocka{"gotovo.", "gotovo."},
                      TTocka{"(indeks 3)", "(indeks 3)"}, TTocka{"stoj!", "stoj!"},
                      TTocka{"x,", "x,"}, TTocka{"sila Fč", "sila Fč."}, TTocka{"", ""}));

} // namespace
