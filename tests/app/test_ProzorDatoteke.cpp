// The window's day with design files: save and open, the caption and its
// star, the unsaved-changes question, remembered span rows, the notice over
// stale results, the keyboard and the wheel, the box at fault.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "Brojevi.h"
#include "GlavniProzor.h"
#include "KarticaSlike.h"
#include "ObavijestIzvjestaja.h"
#include "Postavke.h"
#include "Prijevodi.h"
#include "SeparatorZaTest.h"
#include "Verzija.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

const QString Naslov =
    QString::fromUtf8("Kontinuirana čelična greda – GSN / GSU prema HRN EN 1993-1-1");

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

class ProzorDatoteke : public ::testing::Test {
  protected:
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        ASSERT_TRUE(Mapa.isValid());
        P = NoviProzor(Zapis);
        D = TVozacProzora(*P);
    }
    std::unique_ptr<TFormMain> NoviProzor(TZapisDijaloga& zapis) {
        return std::make_unique<TFormMain>(
            &zapis, [](const TUlaz&, const TRezultati&) {}, nullptr,
            [this](const TUlaz& ulaz, const TRezultati&, const std::string& put) {
                IzvjestajiKao.push_back(put);
                BrojPoljaIzvjestaja = ulaz.BrojPolja;
                return !OdustaniOdIzvjestaja;
            });
    }
    std::string Put(const char* ime) const { return Mapa.filePath(Q(ime)).toStdString(); }
    void Celija(int stupac, int red, const char* tekst) {
        D.Mreza()->item(red - 1, stupac)->setText(Q(tekst));
    }
    // Saves through "Spremi kao…" with `ime` chosen in the dialog.
    void SpremiKao(const char* ime) {
        Zapis.ZaSpremanje = Put(ime);
        P->NaredbaSpremiKao();
    }
    std::string Sadrzaj(const std::string& put) const {
        QFile f(QString::fromStdString(put));
        if (!f.open(QIODevice::ReadOnly)) return "(nema)";
        return f.readAll().toStdString();
    }
    void Zapisi(const std::string& put, const std::string& tekst) const {
        QFile f(QString::fromStdString(put));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst.data(), static_cast<qint64>(tekst.size()));
    }

    QTemporaryDir Mapa;
    TZapisDijaloga Zapis;
    std::vector<std::string> IzvjestajiKao;
    int BrojPoljaIzvjestaja = 0;
    bool OdustaniOdIzvjestaja = false;
    std::unique_ptr<TFormMain> P;
    TVozacProzora D;
};

TEST_F(ProzorDatoteke, SpremanjeIOtvaranjeVracajuSvakiOkvirTocnoKakoJeUpisan) {
    D.Okvir("EdProjekt")->setText(Q("Skladište \"Đurđevac\" – č ć đ š ž"));
    D.Okvir("EdPozicija")->setText("");
    D.Okvir("EdBrojPolja")->setText(" 3");
    Celija(1, 1, "5,5");
    Celija(2, 1, "");
    Celija(3, 2, " 2.5 ");
    Celija(5, 3, "x");
    D.Lista("CbSerija")->setCurrentIndex(2);
    D.Lista("CbProfil")->setCurrentIndex(18);
    D.Lista("CbCelik")->setCurrentIndex(0);
    D.Kvacica("ChkVlastitaTezina")->setChecked(false);
    D.Kvacica("ChkLijeviUpet")->setChecked(true);
    D.Kvacica("ChkDesniUpet")->setChecked(true);
    D.Kvacica("ChkBTI")->setChecked(false);
    D.Okvir("EdGamaGsup")->setText("");
    D.Okvir("EdGamaQ")->setText("1.5");
    D.Okvir("EdPsi0Q")->setText(" ");
    D.Okvir("EdC1")->setText("abc");
    // Rows beyond the count are remembered and saved too.
    D.Okvir("EdBrojPolja")->setText("4");
    Celija(1, 4, "9");
    D.Okvir("EdBrojPolja")->setText(" 3");
    const TProjekt prije = P->Projekt();

    SpremiKao("greda"); // the extension is added
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    EXPECT_EQ(P->DatotekaProjekta(), QString::fromStdString(Put("greda.nostrel")));
    EXPECT_EQ(Sadrzaj(Put("greda.nostrel")), ProjektUJson(prije));

    TZapisDijaloga zapis;
    auto drugi = NoviProzor(zapis);
    ASSERT_TRUE(drugi->Otvori(QString::fromStdString(Put("greda.nostrel"))));
    EXPECT_TRUE(zapis.Poruke.empty());
    EXPECT_EQ(ProjektUJson(drugi->Projekt()), ProjektUJson(prije));
    EXPECT_EQ(V(*drugi).Okvir("EdBrojPolja")->text(), " 3");
    EXPECT_EQ(drugi->BrojRedakaMreze(), 4);
    EXPECT_EQ(drugi->Celija(2, 1), "");
    EXPECT_EQ(drugi->Celija(3, 2), " 2.5 ");
    EXPECT_EQ(V(*drugi).Okvir("EdGamaGsup")->text(), "");
    EXPECT_EQ(V(*drugi).Okvir("EdPsi0Q")->text(), " ");
    EXPECT_EQ(V(*drugi).Okvir("EdC1")->text(), "abc");
    EXPECT_EQ(V(*drugi).Lista("CbProfil")->currentText(), "HEB 600");
    EXPECT_FALSE(V(*drugi).Kvacica("ChkBTI")->isChecked());
    EXPECT_FALSE(drugi->Izmijenjeno());
    // The remembered fourth row comes back when the count rises.
    V(*drugi).Okvir("EdBrojPolja")->setText("4");
    EXPECT_EQ(drugi->Celija(1, 4), "9");
    // Both windows list the file first among the recent ones.
    ASSERT_FALSE(drugi->NedavneDatoteke().isEmpty());
    EXPECT_EQ(drugi->NedavneDatoteke().front(), QString::fromStdString(Put("greda.nostrel")));
    EXPECT_TRUE(V(*drugi).Nedavna(0)->isVisible());
    EXPECT_EQ(V(*drugi).Nedavna(0)->text(), "&1 greda.nostrel");
}

// The file dialogs start in the design's folder, else in the folder last
// chosen in any of them, else in Documents (never the bare profile folder).
TEST_F(ProzorDatoteke, DijaloziPocinjuUMapiProjektaZadnjojIliUDokumentima) {
    const QString dokumenti = Mapa.filePath("Dokumenti");
    QDir().mkpath(dokumenti);
    const std::string dirs = qgetenv("XDG_CONFIG_HOME").toStdString() + "/user-dirs.dirs";
    Zapisi(dirs, "XDG_DOCUMENTS_DIR=\"" + dokumenti.toStdString() + "\"\n");
    Postavke()->remove(QStringLiteral("ZadnjaMapa"));
    const auto otvaranjeU = [&] {
        Zapis.ZaOtvaranje.clear();
        P->NaredbaOtvori();
        return QString::fromStdString(Zapis.MapaOtvaranja);
    };
    EXPECT_EQ(otvaranjeU(), dokumenti);
    Zapis.ZaSpremanje.clear();
    P->NaredbaSpremiKao();
    EXPECT_EQ(QFileInfo(QString::fromStdString(Zapis.PredlozeniPut)).absolutePath(), dokumenti);
    // A picture saved elsewhere: the next dialog starts there.
    QDir().mkpath(Mapa.filePath("slike"));
    D.Tipka("BtnProracun")->click();
    Zapis.ZaSpremanje = Put("slike/shema");
    P->KarticaSlike(0)->SpremanjeZatrazeno();
    EXPECT_TRUE(QFile::exists(Mapa.filePath("slike/shema.png")));
    EXPECT_EQ(otvaranjeU(), Mapa.filePath("slike"));
    // The design's own folder first.
    QDir().mkpath(Mapa.filePath(Q("projekti Đurđa")));
    SpremiKao("projekti Đurđa/a.nostrel");
    EXPECT_EQ(otvaranjeU(), Mapa.filePath(Q("projekti Đurđa")));
    // A new design: the last folder while it exists, then Documents again.
    P->NaredbaNovi();
    EXPECT_EQ(otvaranjeU(), Mapa.filePath(Q("projekti Đurđa")));
    QDir(Mapa.filePath(Q("projekti Đurđa"))).removeRecursively();
    EXPECT_EQ(otvaranjeU(), dokumenti);
    QFile::remove(QString::fromStdString(dirs));
}

// What the window shows of the system: its icon (drawn from its SVG: a blue
// square, an I section over yellow supports), the summary in a monospaced
// font the program carries as the last resort, the guide's lines of Linux.
TEST_F(ProzorDatoteke, IkonaPismoSazetkaIUputeSustava) {
    const QIcon ikona = P->windowIcon();
    ASSERT_FALSE(ikona.isNull());
    for (const int v : {16, 32, 48, 256}) {
        SCOPED_TRACE(v);
        const QImage slika = ikona.pixmap(QSize(v, v)).toImage();
        ASSERT_EQ(slika.size(), QSize(v, v));
        EXPECT_EQ(slika.pixelColor(v / 16, v / 2).name(), "#2f4f6f");
        EXPECT_EQ(slika.pixelColor(v / 2, v * 13 / 64).name(), "#e8eef4");
        if (v >= 48) EXPECT_EQ(slika.pixelColor(v / 2, v * 48 / 64).name(), "#f0b429");
    }
    const QFont pismo = D.Sazetak()->font();
    EXPECT_EQ(pismo.families().front(), "Courier New");
    EXPECT_EQ(pismo.families().back(), "Liberation Mono");
    EXPECT_TRUE(QFontInfo(pismo).fixedPitch());
    P->NaredbaUpute();
    auto* upute = P->findChild<QTextBrowser*>(QStringLiteral("TekstUputa"));
    ASSERT_NE(upute, nullptr);
    const QString tekst = upute->toPlainText();
    EXPECT_TRUE(tekst.contains("xvfb-run")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("~/.config/nostrel"));
    EXPECT_TRUE(tekst.contains("libreoffice-writer"));
    EXPECT_FALSE(tekst.contains("APPDATA"));
}

TEST_F(ProzorDatoteke, OstecenaStranaINovijaDatotekaNistaNeMijenjaju) {
    SpremiKao("moja.nostrel");
    Celija(1, 1, "7");
    const std::string prije = ProjektUJson(P->Projekt());
    struct TSlucaj {
        const char* ime;
        std::string sadrzaj;
        std::string poruka;
    };
    const TSlucaj slucajevi[] = {
        {"ostecena.nostrel", "{\"Format\": \"Nostrel EC3\",\n \"Verzija\": 1,\n \"Projekt\": ",
         "Greška pri otvaranju datoteke ostecena.nostrel: neispravan JSON (redak 3, stupac 13): "},
        {"strana.nostrel", R"({"Format": "Drugi", "Verzija": 1})",
         "Greška pri otvaranju datoteke strana.nostrel: datoteka nije projekt programa Nostrel EC3 "
         "(\"Format\" je \"Drugi\")."},
        {"novija.nostrel", R"({"Format": "Nostrel EC3", "Verzija": 2, "Novo": 1})",
         "Greška pri otvaranju datoteke novija.nostrel: datoteku je spremila novija inačica "
         "programa (verzija zapisa 2); ova inačica čita zapise do verzije 1."},
        {"prazna.nostrel", "", "Greška pri otvaranju datoteke prazna.nostrel: ulaz je prazan."},
        // Codes the buckling lists cannot show: refused as the calculator
        // refuses them, also a load position beside the formula.
        {"nacin.nostrel", R"({"Format": "Nostrel EC3", "Verzija": 1, "NacinMcr": 5})",
         "Greška pri otvaranju datoteke nacin.nostrel: nepoznat način proračuna Mcr (0 = formula "
         "s C1, 1 = analiza vlastitih vrijednosti)."},
        {"hvatiste.nostrel",
         R"({"Format": "Nostrel EC3", "Verzija": 1, "NacinMcr": 0, "HvatisteOpterecenja": 3})",
         "Greška pri otvaranju datoteke hvatiste.nostrel: nepoznato hvatište opterećenja (0 = "
         "središte posmika, 1 = gornji pojas, 2 = donji pojas)."},
    };
    for (const TSlucaj& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        Zapisi(Put(s.ime), s.sadrzaj);
        Zapis.Poruke.clear();
        EXPECT_FALSE(P->Otvori(QString::fromStdString(Put(s.ime))));
        ASSERT_EQ(Zapis.Poruke.size(), 1u);
        EXPECT_EQ(Zapis.Poruke[0].rfind(s.poruka, 0), 0u) << Zapis.Poruke[0];
        EXPECT_EQ(ProjektUJson(P->Projekt()), prije);
        EXPECT_EQ(P->DatotekaProjekta(), QString::fromStdString(Put("moja.nostrel")));
        EXPECT_EQ(P->windowTitle(), Q("moja.nostrel* – ") + Naslov);
    }
    // Calculator input without "Format" opens too, its numbers as text.
    Zapisi(Put("ulaz.json"), R"({"BrojPolja": 3, "GamaQ": 1.4})");
    Zapis.Poruke.clear();
    ASSERT_TRUE(P->Otvori(QString::fromStdString(Put("ulaz.json"))));
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "3");
    EXPECT_EQ(P->BrojRedakaMreze(), 4);
    EXPECT_EQ(D.Okvir("EdGamaQ")->text(), "1.4");
}

TEST_F(ProzorDatoteke, NaslovSaZvjezdicomSamoDokImaNespremljenihIzmjena) {
    EXPECT_EQ(P->windowTitle(), Naslov);
    D.Okvir("EdProjekt")->setText("Most");
    // Without a file the caption says so, with the star of the changes.
    EXPECT_EQ(P->windowTitle(), Q("Novi projekt* – ") + Naslov);
    EXPECT_TRUE(P->Izmijenjeno());
    D.Okvir("EdProjekt")->setText("Hala");
    EXPECT_EQ(P->windowTitle(), Naslov);
    D.Okvir("EdProjekt")->setText("Most");
    SpremiKao("most.nostrel");
    EXPECT_EQ(P->windowTitle(), Q("most.nostrel – ") + Naslov);
    D.Okvir("EdGamaQ")->setText("1,4");
    EXPECT_EQ(P->windowTitle(), Q("most.nostrel* – ") + Naslov);
    D.Okvir("EdGamaQ")->setText("1,50");
    EXPECT_EQ(P->windowTitle(), Q("most.nostrel – ") + Naslov);
    D.Lista("CbCelik")->setCurrentIndex(0);
    EXPECT_EQ(P->windowTitle(), Q("most.nostrel* – ") + Naslov);
    P->NaredbaSpremi();
    EXPECT_EQ(P->windowTitle(), Q("most.nostrel – ") + Naslov);
    EXPECT_EQ(Zapis.DijaloziDatoteka.size(), 1u); // Spremi with a file asks for none
}

TEST_F(ProzorDatoteke, PitanjeOIzmjenama) {
    // No changes: no question.
    P->NaredbaNovi();
    EXPECT_TRUE(Zapis.Pitanja.empty());

    D.Okvir("EdProjekt")->setText("Most");
    Zapis.Odgovor = EOdgovor::Odustani;
    P->NaredbaNovi();
    ASSERT_EQ(Zapis.Pitanja.size(), 1u);
    EXPECT_EQ(Zapis.Pitanja[0], "Spremiti izmjene?");
    EXPECT_EQ(D.Okvir("EdProjekt")->text(), "Most");
    EXPECT_FALSE(P->close());
    EXPECT_EQ(Zapis.Pitanja.size(), 2u);
    P->NaredbaOtvori();
    EXPECT_TRUE(Zapis.DijaloziDatoteka.empty()); // cancelled before the file dialog

    // Spremi whose file dialog is cancelled cancels the command.
    Zapis.Odgovor = EOdgovor::Spremi;
    Zapis.ZaSpremanje = "";
    P->NaredbaNovi();
    EXPECT_EQ(D.Okvir("EdProjekt")->text(), "Most");

    // Spremi into a file, then the command goes on.
    Zapis.ZaSpremanje = Put("most.nostrel");
    P->NaredbaNovi();
    EXPECT_EQ(D.Okvir("EdProjekt")->text(), "Hala");
    EXPECT_EQ(P->DatotekaProjekta(), "");
    EXPECT_EQ(P->windowTitle(), Naslov);
    EXPECT_NE(Sadrzaj(Put("most.nostrel")).find("\"Projekt\": \"Most\""), std::string::npos);

    // With a file the question names it; Odbaci discards.
    ASSERT_TRUE(P->Otvori(QString::fromStdString(Put("most.nostrel"))));
    D.Okvir("EdPozicija")->setText("POZ 9");
    Zapis.Odgovor = EOdgovor::Odbaci;
    Zapis.Pitanja.clear();
    EXPECT_TRUE(P->close());
    ASSERT_EQ(Zapis.Pitanja.size(), 1u);
    EXPECT_EQ(Zapis.Pitanja[0], "Spremiti izmjene u most.nostrel?");
    EXPECT_NE(Sadrzaj(Put("most.nostrel")).find("\"Pozicija\": \"POZ 1 – krovni nosač\""),
              std::string::npos);
}

TEST_F(ProzorDatoteke, NeuspjeloSpremanjeCuvaStaruDatotekuIKazeZasto) {
    SpremiKao("greda.nostrel");
    const std::string staro = Sadrzaj(Put("greda.nostrel"));
    D.Okvir("EdProjekt")->setText("Novo");
    // A folder stands where the file should go, or the folder is missing.
    ASSERT_TRUE(QDir(Mapa.path()).mkdir("mapa.nostrel"));
    for (const char* ime : {"mapa.nostrel", "nema/greda.nostrel"}) {
        Zapis.Poruke.clear();
        SpremiKao(ime);
        ASSERT_EQ(Zapis.Poruke.size(), 1u) << ime;
        EXPECT_EQ(Zapis.Poruke[0].rfind("Greška pri spremanju datoteke ", 0), 0u)
            << Zapis.Poruke[0];
        EXPECT_NE(Zapis.Poruke[0].find("prethodna datoteka je nepromijenjena"), std::string::npos);
        EXPECT_EQ(P->DatotekaProjekta(), QString::fromStdString(Put("greda.nostrel")));
        EXPECT_TRUE(P->Izmijenjeno());
    }
    EXPECT_EQ(Sadrzaj(Put("greda.nostrel")), staro);
    // Saving through a symbolic link writes its target and keeps the link.
    ASSERT_TRUE(QFile::link(QString::fromStdString(Put("greda.nostrel")),
                            QString::fromStdString(Put("veza.nostrel"))));
    Zapis.Poruke.clear();
    SpremiKao("veza.nostrel");
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Put("veza.nostrel"))).isSymLink());
    EXPECT_EQ(Sadrzaj(Put("greda.nostrel")), ProjektUJson(P->Projekt()));
}

// Typing "10" over three different spans passes through "1".
TEST_F(ProzorDatoteke, TipkanjeBrojaPoljaNeGubiPolja) {
    const auto triPolja = [this](TFormMain& p) {
        V(p).Okvir("EdBrojPolja")->setText("3");
        for (int red = 1; red <= 3; ++red)
            V(p).Mreza()->item(red - 1, 1)->setText(QString::number(4 + red));
    };
    triPolja(*P);
    D.Okvir("EdBrojPolja")->setFocus();
    D.Okvir("EdBrojPolja")->selectAll();
    QTest::keyClicks(D.Okvir("EdBrojPolja"), "1");
    EXPECT_EQ(P->BrojRedakaMreze(), 2);
    QTest::keyClicks(D.Okvir("EdBrojPolja"), "0");
    ASSERT_EQ(P->BrojRedakaMreze(), 11);

    TZapisDijaloga zapis;
    auto izravno = NoviProzor(zapis);
    triPolja(*izravno);
    V(*izravno).Okvir("EdBrojPolja")->setText("10");
    for (int red = 1; red <= 10; ++red)
        for (int stupac = 1; stupac <= 5; ++stupac)
            EXPECT_EQ(P->Celija(stupac, red), izravno->Celija(stupac, red)) << red << "," << stupac;
    EXPECT_EQ(P->Celija(1, 2), "6");
    EXPECT_EQ(P->Celija(1, 3), "7");
    EXPECT_EQ(P->Celija(1, 10), "7");
}

TEST_F(ProzorDatoteke, ObavijestOZastarjelimRezultatima) {
    EXPECT_FALSE(P->RezultatiZastarjeli()); // nothing calculated yet
    D.Okvir("EdGamaQ")->setText("1,4");
    EXPECT_FALSE(P->RezultatiZastarjeli());
    D.Tipka("BtnProracun")->click();
    ASSERT_TRUE(Zapis.Poruke.empty());
    EXPECT_FALSE(P->RezultatiZastarjeli());
    EXPECT_EQ(D.ObavijestZastarjelo()->text(),
              Q("Rezultati ne odgovaraju unesenim podacima – pokrenite Proračun."));

    Celija(3, 2, "5");
    EXPECT_TRUE(P->RezultatiZastarjeli());
    // A failed calculation keeps the old results and the notice.
    const QString sazetak = D.Sazetak()->toPlainText();
    Celija(1, 2, "");
    D.Tipka("BtnProracun")->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_TRUE(P->RezultatiZastarjeli());
    EXPECT_EQ(D.Sazetak()->toPlainText(), sazetak);
    Celija(1, 2, "6,00");
    D.Tipka("BtnProracun")->click();
    EXPECT_FALSE(P->RezultatiZastarjeli());
    // Any input: a list, a check box, the span count.
    D.Kvacica("ChkBTI")->setChecked(false);
    EXPECT_TRUE(P->RezultatiZastarjeli());
    D.Kvacica("ChkBTI")->setChecked(true);
    EXPECT_FALSE(P->RezultatiZastarjeli());
    D.Okvir("EdBrojPolja")->setText("1");
    EXPECT_TRUE(P->RezultatiZastarjeli());
    D.Okvir("EdBrojPolja")->setText("2");
    // The automatic selection shows results for the profile it selects.
    D.Lista("CbSerija")->setCurrentIndex(1);
    EXPECT_TRUE(P->RezultatiZastarjeli());
    D.Tipka("BtnOdabir")->click();
    EXPECT_FALSE(P->RezultatiZastarjeli());
    // The notice takes its height from the results, not from the window.
    P->show();
    EXPECT_TRUE(D.ObavijestZastarjelo()->isHidden());
    D.Okvir("EdProjekt")->setText("Drugi");
    EXPECT_TRUE(D.ObavijestZastarjelo()->isVisible());
    EXPECT_EQ(P->size(), QSize(1320, 880));
    EXPECT_EQ(D.ObavijestZastarjelo()->geometry().bottom() + 1, D.Kartice()->y());
    // Novi starts without results, so without the notice.
    Zapis.Odgovor = EOdgovor::Odbaci;
    P->NaredbaNovi();
    EXPECT_FALSE(P->RezultatiZastarjeli());
    EXPECT_TRUE(D.Sazetak()->toPlainText().isEmpty());
}

TEST_F(ProzorDatoteke, KotacicBezFokusaListaPomicePopisUnosa) {
    P->resize(1320, 400); // the input column scrolls
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    QScrollBar* traka = D.Stranica("CbSerija")->verticalScrollBar();
    ASSERT_GT(traka->maximum(), 0);
    D.Okvir("EdProjekt")->setFocus();
    for (QComboBox* lista : {D.Lista("CbSerija"), D.Lista("CbProfil"), D.Lista("CbCelik")}) {
        SCOPED_TRACE(lista->currentText().toStdString());
        traka->setValue(0);
        const int indeks = lista->currentIndex();
        const QPoint sredina = lista->rect().center();
        QWheelEvent kotacic(sredina, lista->mapToGlobal(sredina), QPoint(), QPoint(0, -120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(lista, &kotacic);
        EXPECT_EQ(lista->currentIndex(), indeks);
        EXPECT_GT(traka->value(), 0);
        EXPECT_FALSE(lista->hasFocus());
    }
    // With the keyboard focus the wheel is the user's way to choose.
    D.Lista("CbProfil")->setFocus();
    const int indeks = D.Lista("CbProfil")->currentIndex();
    const QPoint sredina = D.Lista("CbProfil")->rect().center();
    QWheelEvent kotacic(sredina, D.Lista("CbProfil")->mapToGlobal(sredina), QPoint(),
                        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(D.Lista("CbProfil"), &kotacic);
    EXPECT_EQ(D.Lista("CbProfil")->currentIndex(), indeks + 1);
}

TEST_F(ProzorDatoteke, LijepljenjeBlokaIzTabliceRastePoljima) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    // A 3 x 5 block as a spreadsheet copies it, pasted at span 2: four spans.
    QApplication::clipboard()->setText(
        "5,5\t1\t2\t3\t-1\r\n6\t1,5\t0\t0\t\r\n7,25\t2\t1\t0,5\t0\r\n");
    D.Mreza()->setFocus();
    D.Mreza()->setCurrentCell(1, 1);
    QTest::keyClick(D.Mreza(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "4");
    ASSERT_EQ(P->BrojRedakaMreze(), 5);
    const char* const ocekivano[4][5] = {{"6,00", "4,00", "2,00", "3,00", "-1,50"},
                                         {"5,5", "1", "2", "3", "-1"},
                                         {"6", "1,5", "0", "0", ""},
                                         {"7,25", "2", "1", "0,5", "0"}};
    for (int red = 1; red <= 4; ++red)
        for (int stupac = 1; stupac <= 5; ++stupac)
            EXPECT_EQ(P->Celija(stupac, red), Q(ocekivano[red - 1][stupac - 1]))
                << red << "," << stupac;
    // The pasted block stays selected: Ctrl+C gives it back, Delete clears it.
    QApplication::clipboard()->clear();
    QTest::keyClick(D.Mreza(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "5,5\t1\t2\t3\t-1\n6\t1,5\t0\t0\t\n7,25\t2\t1\t0,5\t0\n");
    QTest::keyClick(D.Mreza(), Qt::Key_Delete);
    for (int red = 2; red <= 4; ++red)
        for (int stupac = 1; stupac <= 5; ++stupac)
            EXPECT_EQ(P->Celija(stupac, red), "") << red << "," << stupac;
    EXPECT_EQ(P->Celija(1, 1), "6,00");
    EXPECT_EQ(P->Celija(0, 2), "2"); // the numbering column is not touched
    // A block of ten spans from span 1 fills the grid's ten.
    QString deset, jedanaest;
    for (int i = 0; i < 10; ++i)
        deset += QString::number(i + 1) + "\n";
    jedanaest = deset + "11\n";
    QApplication::clipboard()->setText(deset);
    D.Mreza()->setCurrentCell(0, 1);
    QTest::keyClick(D.Mreza(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "10");
    EXPECT_EQ(P->Celija(1, 10), "10");
    EXPECT_TRUE(Zapis.Poruke.empty());
    // One more row would be cut off without a word: the block is refused.
    QApplication::clipboard()->setText(jedanaest);
    D.Okvir("EdBrojPolja")->setText("2");
    D.Mreza()->setCurrentCell(0, 1);
    QTest::keyClick(D.Mreza(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Zalijepljeni blok ima 11 redaka, a od odabranog polja do polja "
                               "10 ima mjesta za 10.");
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "2");
    EXPECT_EQ(P->Celija(1, 1), "1");
}

TEST_F(ProzorDatoteke, GreskaUlazaStavljaFokusUOkvir) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    D.Okvir("EdGamaQ")->setText("1,5x");
    D.Tipka("BtnProracun")->click();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0],
              "Greška u ulaznim podacima: Gama Q – '1,5x' nije ispravan broj.");
    EXPECT_EQ(QApplication::focusWidget(), D.Okvir("EdGamaQ"));
    EXPECT_EQ(D.Okvir("EdGamaQ")->selectedText(), "1,5x");

    D.Okvir("EdGamaQ")->setText("1,5");
    Celija(1, 2, "0");
    D.Tipka("BtnProracun")->click();
    ASSERT_EQ(Zapis.Poruke.size(), 2u);
    EXPECT_EQ(Zapis.Poruke[1],
              "Greška u ulaznim podacima: duljina polja 2 mora biti veća od nule.");
    EXPECT_EQ(D.Mreza()->currentRow(), 1);
    EXPECT_EQ(D.Mreza()->currentColumn(), 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), "0");

    D.Mreza()->PotvrdiUredjivanje();
    Celija(1, 2, "6");
    D.Okvir("EdGranicaProm")->setText("0");
    D.Tipka("BtnProracun")->click();
    EXPECT_EQ(QApplication::focusWidget(), D.Okvir("EdGranicaProm"));
}

TEST_F(ProzorDatoteke, F9IEnterRacunajuSUpisanomVrijednoscu) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    EXPECT_EQ(QApplication::focusWidget(), D.Okvir("EdProjekt"));
    // F9 while a cell editor is open: the value being typed is used.
    D.Mreza()->setFocus();
    D.Mreza()->setCurrentCell(1, 1);
    QTest::keyClicks(D.Mreza(), "7");
    ASSERT_NE(QApplication::focusWidget(), D.Mreza()); // the editor is open
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    ASSERT_TRUE(Zapis.Poruke.empty()) << Zapis.Poruke[0];
    EXPECT_EQ(P->Celija(1, 2), "7");
    EXPECT_EQ(P->Ulaz().Polja[2].L, 7.0);
    EXPECT_FALSE(D.Sazetak()->toPlainText().isEmpty());
    // Enter presses the focused button.
    D.Sazetak()->clear();
    D.Tipka("BtnProracun")->setFocus();
    QTest::keyClick(D.Tipka("BtnProracun"), Qt::Key_Return);
    EXPECT_FALSE(D.Sazetak()->toPlainText().isEmpty());
    // Closing the window also keeps what is being typed: the question comes.
    D.Mreza()->setFocus();
    D.Mreza()->setCurrentCell(0, 2);
    QTest::keyClicks(D.Mreza(), "9");
    Zapis.Odgovor = EOdgovor::Odustani;
    EXPECT_FALSE(P->close());
    EXPECT_EQ(P->Celija(2, 1), "9");
}

TEST_F(ProzorDatoteke, TabulatorProlaziStupacUnosaRedomKakoJeNapravljen) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    ASSERT_EQ(QApplication::focusWidget(), D.Okvir("EdProjekt"));
    // Section by section (Tab from a section's last input shows the next
    // one), then the commands under them.
    const std::vector<QWidget*> redoslijed = {
        D.Okvir("EdProjekt"),         D.Okvir("EdPozicija"),    D.Okvir("EdBrojPolja"),
        D.Mreza(),                    D.Lista("CbSerija"),      D.Lista("CbProfil"),
        D.Lista("CbCelik"),           D.Kvacica("ChkVlastitaTezina"),
        D.Kvacica("ChkLijeviUpet"),   D.Kvacica("ChkDesniUpet"), D.MrezaOpterecenja(),
        D.Kvacica("ChkBTI"),          D.Okvir("EdLcr"),          D.Okvir("EdC1"),
        D.Lista("CbNacinMcr"),        D.Kvacica("ChkHrbat"),     D.Okvir("EdGamaGsup"),
        D.Okvir("EdGamaGinf"),        D.Okvir("EdGamaQ"),        D.Okvir("EdGamaM0"),
        D.Okvir("EdGamaM1"),          D.Okvir("EdPsi0Q"),        D.Okvir("EdPsi0S"),
        D.Okvir("EdPsi0W"),           D.Kvacica("ChkKrovH"),     D.Okvir("EdGranicaUk"),
        D.Okvir("EdGranicaProm"),     D.Tipka("BtnProracun"),    D.Tipka("BtnOdabir"),
        D.Tipka("BtnWord"),           D.Tipka("BtnIzvjestajKao")};
    std::vector<QWidget*> prodjeno = {QApplication::focusWidget()};
    for (int i = 0; i < 600 && prodjeno.back() != D.Tipka("BtnIzvjestajKao"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Every stop is on screen: its section shown.
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
        // Inside the grid Tab moves from cell to cell; the grid counts once.
        if (QApplication::focusWidget() != prodjeno.back())
            prodjeno.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(prodjeno, redoslijed);
}

TEST_F(ProzorDatoteke, IzvjestajKaoIOProgramu) {
    Zapis.ZaSpremanje = Put("izvjestaj");
    D.Okvir("EdBrojPolja")->setText("3");
    P->NaredbaIzvjestajKao();
    ASSERT_EQ(IzvjestajiKao.size(), 1u);
    EXPECT_EQ(IzvjestajiKao[0], Put("izvjestaj.docx"));
    EXPECT_EQ(BrojPoljaIzvjestaja, 3);
    EXPECT_FALSE(D.Sazetak()->toPlainText().isEmpty()); // calculated first
    Zapis.ZaSpremanje = Put("izvjestaj.pdf");
    P->NaredbaIzvjestajKao();
    EXPECT_EQ(IzvjestajiKao.back(), Put("izvjestaj.pdf"));
    // Invalid input: no dialog, no report.
    Celija(1, 1, "");
    Zapis.DijaloziDatoteka.clear();
    P->NaredbaIzvjestajKao();
    EXPECT_EQ(IzvjestajiKao.size(), 2u);
    EXPECT_TRUE(Zapis.DijaloziDatoteka.empty());

    Zapis.Poruke.clear();
    P->NaredbaOProgramu();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0].rfind(std::string("Nostrel EC3 ") + VerzijaPrograma + "\n", 0), 0u);
    EXPECT_NE(Zapis.Poruke[0].find("HRN EN 1993-1-1"), std::string::npos);
    EXPECT_NE(Zapis.Poruke[0].find("HRN EN 1990"), std::string::npos);
}

TEST_F(ProzorDatoteke, SpremljeniIzvjestajSeMozeOtvoritiIzObavijesti) {
    P->resize(1320, 880);
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    TObavijestIzvjestaja* obavijest = D.ObavijestIzvjestaja();
    // Cancelled in its progress dialog: nothing saved, no notice.
    OdustaniOdIzvjestaja = true;
    Zapis.ZaSpremanje = Put("odustao.pdf");
    P->NaredbaIzvjestajKao();
    EXPECT_FALSE(obavijest->isVisible());
    OdustaniOdIzvjestaja = false;
    // A long folder and a long name: the name shows whole, the folder gives way.
    const QString duga = Mapa.filePath(QString(70, QChar('m')));
    ASSERT_TRUE(QDir().mkpath(duga));
    const QString ime = Q("Izvještaj POZ 12 – krovni nosač iznad dvorane, konačna verzija.pdf");
    const QString put = duga + Q("/") + ime;
    Zapis.ZaSpremanje = put.toStdString();
    P->NaredbaIzvjestajKao();
    ASSERT_TRUE(obavijest->isVisible());
    EXPECT_EQ(obavijest->Dokument(), put);
    EXPECT_EQ(obavijest->Tekst(), Q("Izvještaj je spremljen: ") + put + Q("."));
    EXPECT_TRUE(obavijest->Oznaka->text().contains(ime)) << obavijest->Oznaka->text().toStdString();
    EXPECT_TRUE(obavijest->Oznaka->text().contains(Q("…")))
        << obavijest->Oznaka->text().toStdString();
    EXPECT_LE(obavijest->Oznaka->fontMetrics().horizontalAdvance(obavijest->Oznaka->text()),
              obavijest->Oznaka->width());
    EXPECT_EQ(P->width(), 1320); // the window keeps its width
    // Its two buttons open the document and its folder.
    QStringList otvoreno;
    obavijest->OtvoriDokument = [&](const QString& d) {
        otvoreno << d;
        return true;
    };
    obavijest->OtvoriMapu = [&](const QString& m) {
        otvoreno << m;
        return true;
    };
    ASSERT_EQ(obavijest->BtnOtvori->text(), Q("Otvori"));
    obavijest->BtnOtvori->click();
    obavijest->BtnOtvoriMapu->click();
    EXPECT_EQ(otvoreno, (QStringList{put, duga}));
    // A document that cannot be opened says so, naming it whole.
    obavijest->OtvoriDokument = [](const QString&) { return false; };
    obavijest->BtnOtvori->click();
    EXPECT_TRUE(obavijest->Tekst().startsWith(Q("Dokument nije moguće otvoriti: ")));
    EXPECT_TRUE(obavijest->Oznaka->text().contains(ime));
}

// Pomoć → Verifikacija: every verification case runs, the report is saved
// where the user chose (a real .docx, the extension added), the notice names
// it; with every case satisfied there is no message.
TEST_F(ProzorDatoteke, VerifikacijaIzIzbornikaPomoc) {
    const bool imao = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    const QByteArray stari = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", Mapa.filePath(Q("cache")).toUtf8());
    QAction* akcija = D.Akcija("AkcVerifikacija");
    ASSERT_NE(akcija, nullptr);
    EXPECT_EQ(akcija->text(), Q("&Verifikacija…"));
    Zapis.ZaSpremanje = Put("provjera");
    akcija->trigger();
    ASSERT_FALSE(Zapis.DijaloziDatoteka.empty());
    EXPECT_EQ(Zapis.DijaloziDatoteka.back(), "Spremi izvještaj verifikacije");
    EXPECT_EQ(Zapis.PredlozeniPut, QDir(QDir::homePath()).filePath(Q("verifikacija.docx")).toStdString());
    QFile f(Mapa.filePath(Q("provjera.docx")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("PK\x03\x04"));
    EXPECT_EQ(D.ObavijestIzvjestaja()->Dokument(), Mapa.filePath(Q("provjera.docx")));
    EXPECT_TRUE(Zapis.Poruke.empty());
    if (imao)
        qputenv("XDG_CACHE_HOME", stari);
    else
        qunsetenv("XDG_CACHE_HOME");
}

TEST_F(ProzorDatoteke, IzbornikDatoteka) {
    ASSERT_EQ(D.Izbornik()->actions().size(), 3);
    EXPECT_EQ(D.Izbornik()->actions()[0]->text(), "&Datoteka");
    EXPECT_EQ(D.Izbornik()->actions()[1]->text(), "&Uredi");
    EXPECT_EQ(D.Izbornik()->actions()[2]->text(), Q("&Pomoć"));
    EXPECT_EQ(D.Akcija("AkcNovi")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(D.Akcija("AkcOtvori")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(D.Akcija("AkcSpremi")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(D.Akcija("AkcSpremiKao")->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_EQ(D.Akcija("AkcIzlaz")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(D.Akcija("AkcProracun")->shortcut(), QKeySequence("F9"));
    EXPECT_EQ(D.Akcija("AkcOtvori")->text(), Q("&Otvori…"));
    EXPECT_EQ(D.Akcija("AkcIzvjestajKao")->text(), Q("Spremi i&zvještaj kao…"));
    // The list keeps eight files, the last opened first.
    for (int i = 0; i < 10; ++i) {
        Zapis.ZaSpremanje = Mapa.filePath(QString("d%1.nostrel").arg(i)).toStdString();
        P->NaredbaSpremiKao();
    }
    const QStringList nedavne = P->NedavneDatoteke();
    ASSERT_EQ(nedavne.size(), 8);
    EXPECT_EQ(nedavne.front(), QString::fromStdString(Put("d9.nostrel")));
    EXPECT_EQ(nedavne.back(), QString::fromStdString(Put("d2.nostrel")));
    // Choosing one opens it (after the question, when there are changes).
    D.Okvir("EdProjekt")->setText("izmjena");
    Zapis.Odgovor = EOdgovor::Odbaci;
    D.Nedavna(3)->trigger();
    EXPECT_EQ(P->DatotekaProjekta(), QString::fromStdString(Put("d6.nostrel")));
    EXPECT_EQ(D.Okvir("EdProjekt")->text(), "Hala");
}

TEST_F(ProzorDatoteke, SlikaSePrilagodjavaZumiraKopiraISprema) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    D.Tipka("BtnProracun")->click();
    auto* prilagodi = qobject_cast<QToolButton*>(D.Kartice()->cornerWidget());
    ASSERT_NE(prilagodi, nullptr);
    const auto prilagodjena = [](TKarticaSlike* k) {
        EXPECT_TRUE(k->Prilagodjeno());
        EXPECT_LE(k->Slika()->width(), k->viewport()->width());
        EXPECT_GT(k->Slika()->width(), k->viewport()->width() - 2);
        EXPECT_EQ(k->horizontalScrollBar()->maximum(), 0);
    };
    // Until the user chooses, a picture wider than its tab fits it: the
    // scheme in front shows every support.
    ASSERT_EQ(D.Kartice()->currentIndex(), 0);
    ASSERT_GT(P->Bitmapa(0).width(), P->KarticaSlike(0)->viewport()->width());
    prilagodjena(P->KarticaSlike(0));
    EXPECT_TRUE(prilagodi->isChecked());
    D.Kartice()->setCurrentIndex(2);
    TKarticaSlike* kartica = P->KarticaSlike(2);
    prilagodjena(kartica);
    // The button chooses the natural size, pixel for pixel.
    prilagodi->click();
    EXPECT_FALSE(kartica->Prilagodjeno());
    EXPECT_EQ(kartica->Slika()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              P->Bitmapa(2).convertToFormat(QImage::Format_RGB32));
    // Another tab keeps its own mode; the button follows the tab in front.
    D.Kartice()->setCurrentIndex(3);
    EXPECT_TRUE(prilagodi->isChecked());
    D.Kartice()->setCurrentIndex(6);
    EXPECT_FALSE(prilagodi->isEnabled());
    D.Kartice()->setCurrentIndex(2);
    EXPECT_FALSE(prilagodi->isChecked());
    prilagodi->click();
    prilagodjena(kartica);
    EXPECT_TRUE(prilagodi->isChecked());
    // The choice stays when the window is resized: a narrower tab does not
    // bring the fit back.
    prilagodi->click();
    P->resize(P->width() + 300, P->height());
    QTest::qWait(300);
    EXPECT_FALSE(kartica->Prilagodjeno());
    P->resize(P->width() - 300, P->height());
    QTest::qWait(300);
    EXPECT_FALSE(kartica->Prilagodjeno());
    EXPECT_EQ(kartica->Slika()->size(), P->Bitmapa(2).size());
    // Ctrl+wheel zooms in steps, back to exactly the natural size.
    const QPoint sredina = kartica->viewport()->rect().center();
    for (int smjer : {120, -120}) {
        QWheelEvent kotacic(sredina, kartica->viewport()->mapToGlobal(sredina), QPoint(),
                            QPoint(0, smjer), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                            false);
        QApplication::sendEvent(kartica->viewport(), &kotacic);
        if (smjer > 0) {
            EXPECT_EQ(kartica->Slika()->width(), 1750);
        }
    }
    EXPECT_EQ(kartica->Mjerilo(), 1.0);
    EXPECT_EQ(kartica->Slika()->size(), P->Bitmapa(2).size());
    kartica->Kopiraj();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              P->Bitmapa(2).convertToFormat(QImage::Format_RGB32));
    Zapis.ZaSpremanje = Put("momenti");
    emit kartica->SpremanjeZatrazeno();
    QImage spremljena(QString::fromStdString(Put("momenti.png")));
    EXPECT_EQ(spremljena.convertToFormat(QImage::Format_RGB32),
              P->Bitmapa(2).convertToFormat(QImage::Format_RGB32));
}

TEST(PrijevodiQt, HrvatskiZaStandardneDijaloge) {
    ASSERT_TRUE(UcitajPrijevodeQt(QLocale(QLocale::Croatian, QLocale::Croatia)));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), Q("Odustani"));
    EXPECT_FALSE(UcitajPrijevodeQt(QLocale(QLocale::Zulu)));
}

// Run by ctest a second time on a 1024 x 600 screen; skipped on a large one.
TEST(MaliEkran, ProzorStajeNaEkranIZadrzavaRasporedUnosa) {
    const QRect podrucje = QGuiApplication::primaryScreen()->availableGeometry();
    if (podrucje.width() >= 1320 && podrucje.height() >= 1000)
        GTEST_SKIP() << "ekran je dovoljno velik";
    const TSeparatorZaTest separator(',');
    TZapisDijaloga zapis;
    TFormMain p(&zapis);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    EXPECT_LE(p.frameGeometry().width(), podrucje.width());
    EXPECT_LE(p.frameGeometry().height(), podrucje.height());
    EXPECT_TRUE(podrucje.contains(p.frameGeometry().topLeft()));
    EXPECT_LT(p.height(), 880);
    EXPECT_EQ(V(p).PanelUlaza()->width(), 460);
    // Inside the sections the layout is the large screen's; a section scrolls
    // to its last control, and the commands stand on screen without scrolling.
    ProvjeriStupacUnosa(V(p));
    QScrollArea* greda = V(p).Stranica("ChkDesniUpet");
    V(p).Odjeljci()->setCurrentWidget(greda);
    QApplication::processEvents();
    greda->ensureWidgetVisible(V(p).Kvacica("ChkDesniUpet"));
    EXPECT_TRUE(greda->viewport()->rect().contains(
        V(p).Kvacica("ChkDesniUpet")->mapTo(greda->viewport(), QPoint(0, 0))));
    for (const char* naredba : {"BtnProracun", "BtnOdabir", "BtnWord", "BtnIzvjestajKao"}) {
        const QPushButton* tipka = V(p).Tipka(naredba);
        EXPECT_TRUE(p.rect().contains(QRect(tipka->mapTo(&p, QPoint(0, 0)), tipka->size())))
            << naredba;
    }
}

} // namespace

namespace {

// The roof rule and the web check open into their check boxes; the bearing
// data, which have no boxes, come back unchanged at the next save; Novi
// forgets them.
TEST_F(ProzorDatoteke, KrovIHrbatPrezivljavajuOtvaranjeISpremanje) {
    const std::string put = Put("hrbat.nostrel");
    Zapisi(put, R"({"Format": "Nostrel EC3", "Verzija": 1, "KrovKategorijeH": true,
                    "ProvjeriHrbat": true, "DuljinaLezaja": ["150", "", "80"],
                    "PrekoPojasnice": [true, false, true], "RazmakDoKraja": ["20", ""]})");
    ASSERT_TRUE(P->Otvori(QString::fromStdString(put)));
    EXPECT_TRUE(D.Kvacica("ChkKrovH")->isChecked());
    EXPECT_TRUE(D.Kvacica("ChkHrbat")->isChecked());
    SpremiKao("hrbat2.nostrel");
    const TProjekt p = ProcitajProjekt(Sadrzaj(Put("hrbat2.nostrel")));
    EXPECT_TRUE(p.Ulaz.KrovKategorijeH);
    EXPECT_TRUE(p.Ulaz.ProvjeriHrbat);
    EXPECT_EQ(p.Ulaz.DuljinaLezaja, (std::vector<std::string>{"150", "", "80"}));
    EXPECT_EQ(p.Ulaz.PrekoPojasniceLezaja, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(p.Ulaz.RazmakDoKraja[0], "20");
    P->NaredbaNovi();
    EXPECT_FALSE(D.Kvacica("ChkHrbat")->isChecked());
    EXPECT_TRUE(P->Projekt().Ulaz.DuljinaLezaja.empty());
}

} // namespace
