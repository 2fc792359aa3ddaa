// The window's report with the real report writer: the notice under the
// result tabs, the missing viewer, and saving to a chosen file behind a
// progress dialog that can be cancelled.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <signal.h>
#include <thread>

#include "Brojevi.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "Izvjestaj.h"
#include "ObavijestIzvjestaja.h"
#include "SeparatorZaTest.h"
#include "SpremanjeIzvjestaja.h"
#include "UlazZaTest.h"
#include "VozacProzora.h"

namespace {

struct TZapis : TDijalozi {
    std::vector<std::string> Poruke;
    bool TraziMapu = false; // the answer to a message that offers the folder
    int PonudeMape = 0;
    std::string ZaSpremanje; // the file "chosen" in a save dialog ("" = cancelled)
    std::string PredlozeniPut;
    void Poruka(const std::string& tekst) override { Poruke.push_back(tekst); }
    bool PorukaSMapom(const std::string& tekst) override {
        Poruke.push_back(tekst);
        ++PonudeMape;
        return TraziMapu;
    }
    void Greska(const std::string& tekst) override { Poruke.push_back(tekst); }
    EOdgovor PitajSpremanje(const std::string&) override { return EOdgovor::Odbaci; }
    std::string DatotekaZaOtvaranje(const std::string&, const std::string&,
                                    const std::string&) override {
        return {};
    }
    std::string DatotekaZaSpremanje(const std::string&, const std::string& put,
                                    const std::string&) override {
        PredlozeniPut = put;
        return ZaSpremanje;
    }
    void PostaviCekanje() override {}
    void VratiKursor() override {}
};

// The cache folder of one test in a scratch folder.
class IzvjestajProzora : public ::testing::Test {
  protected:
    TSeparatorZaTest separator_{','};
    void SetUp() override {
        if (qEnvironmentVariableIsSet("XDG_CACHE_HOME")) stariXdg = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", korijen.filePath("cache").toUtf8());
        // The user's Documents folder of this test (as the desktop names it).
        QDir().mkpath(korijen.filePath("Dokumenti"));
        std::ofstream(qgetenv("XDG_CONFIG_HOME").toStdString() + "/user-dirs.dirs")
            << "XDG_DOCUMENTS_DIR=\"" << korijen.filePath("Dokumenti").toStdString() << "\"\n";
        P = std::make_unique<TFormMain>(&Zapis);
        D = TVozacProzora(*P);
        P->resize(SirinaProzora, VisinaProzora);
        P->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        P.reset();
        if (stariXdg)
            qputenv("XDG_CACHE_HOME", *stariXdg);
        else
            qunsetenv("XDG_CACHE_HOME");
        std::remove((qgetenv("XDG_CONFIG_HOME").toStdString() + "/user-dirs.dirs").c_str());
    }
    QStringList Dokumenti() const {
        return QDir(korijen.filePath("cache/nostrel")).entryList({"*.docx"}, QDir::Files);
    }
    QTemporaryDir korijen;
    std::optional<QByteArray> stariXdg;
    TZapis Zapis;
    std::unique_ptr<TFormMain> P;
    TVozacProzora D;
};

// The notice belongs to the design it was made for: Novi and Otvori clear it.
TEST_F(IzvjestajProzora, NoviIOtvoriBrisuObavijest) {
    P->OtvaranjeIzvjestaja.Pronadji = [] { return std::optional<TPreglednik>(); };
    const QString put = korijen.filePath("greda.nostrel");
    P->SpremiU(put);
    for (const bool novi : {true, false}) {
        SCOPED_TRACE(novi ? "Novi" : "Otvori");
        P->BtnWordClick();
        QApplication::processEvents();
        ASSERT_TRUE(D.ObavijestIzvjestaja()->isVisible());
        if (novi)
            P->NaredbaNovi();
        else
            ASSERT_TRUE(P->Otvori(put));
        EXPECT_FALSE(D.ObavijestIzvjestaja()->isVisible());
    }
}

TEST_F(IzvjestajProzora, BezPreglednikaDokumentIdeUDokumenteIPutJePrikazan) {
    P->OtvaranjeIzvjestaja.Pronadji = [] { return std::optional<TPreglednik>(); };
    const QRect ulaz = D.PanelUlaza()->geometry();
    const int visinaKartica = D.Kartice()->height();
    EXPECT_FALSE(D.ObavijestIzvjestaja()->isVisible());
    QString otvorena;
    D.ObavijestIzvjestaja()->OtvoriMapu = [&](const QString& m) {
        otvorena = m;
        return true;
    };

    // The save dialog opens (in Documents); cancelled, the report goes there
    // anyway, under its own name, and the message names it and offers its folder.
    Zapis.TraziMapu = true;
    P->BtnWordClick();
    QApplication::processEvents();
    const QString dokumenti = korijen.filePath("Dokumenti");
    EXPECT_EQ(Zapis.PredlozeniPut, (dokumenti + "/izvjestaj.docx").toStdString());
    ASSERT_EQ(Dokumenti().size(), 1);
    const QString radna = korijen.filePath("cache/nostrel/" + Dokumenti().front());
    const QStringList udokumentima = QDir(dokumenti).entryList(QDir::Files);
    ASSERT_EQ(udokumentima, QStringList{Dokumenti().front()});
    const std::string put = (dokumenti + "/" + udokumentima.front()).toStdString();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Nije moguće pokrenuti Microsoft Word. Provjerite je li "
                               "instaliran. Izvještaj je spremljen u datoteku " +
                                   put + ".");
    EXPECT_EQ(Zapis.PonudeMape, 1);
    EXPECT_EQ(otvorena, dokumenti);
    QFile kopija(QString::fromStdString(put)), izvor(radna);
    ASSERT_TRUE(kopija.open(QIODevice::ReadOnly) && izvor.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopija.readAll(), izvor.readAll());
    // The notice says where, under the tabs, which gave it their height.
    EXPECT_TRUE(D.ObavijestIzvjestaja()->isVisible());
    EXPECT_TRUE(D.ObavijestIzvjestaja()->Tekst().contains(QString::fromStdString(put)));
    EXPECT_FALSE(D.ObavijestIzvjestaja()->Tekst().contains(QString::fromUtf8("radne kopije")));
    EXPECT_EQ(D.ObavijestIzvjestaja()->BtnOtvoriMapu->text(), QString::fromUtf8("Otvori mapu"));
    EXPECT_EQ(D.PanelUlaza()->geometry(), ulaz);
    EXPECT_EQ(D.Kartice()->height() + D.ObavijestIzvjestaja()->height(), visinaKartica);
    EXPECT_EQ(D.ObavijestIzvjestaja()->geometry().top(), D.Kartice()->geometry().bottom() + 1);
    EXPECT_LE(D.ObavijestIzvjestaja()->height(), 2 * D.Tipka("BtnWord")->height());
    EXPECT_EQ(P->width(), SirinaProzora); // a long path does not widen the window

    // A second report of the same second does not replace the first copy.
    Zapis.TraziMapu = false;
    otvorena.clear();
    P->BtnWordClick();
    EXPECT_EQ(QDir(dokumenti).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(otvorena.isEmpty());

    // Chosen in the dialog: there (".docx" added), and the dialogs start there next time.
    Zapis.ZaSpremanje = korijen.filePath(QString::fromUtf8("mapa Đurđa/moj izvještaj")).toStdString();
    QDir().mkpath(korijen.filePath(QString::fromUtf8("mapa Đurđa")));
    P->BtnWordClick();
    const std::string odabrani = Zapis.ZaSpremanje + ".docx";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(odabrani)));
    EXPECT_EQ(Zapis.Poruke.back(), "Nije moguće pokrenuti Microsoft Word. Provjerite je li "
                                   "instaliran. Izvještaj je spremljen u datoteku " +
                                       odabrani + ".");
    EXPECT_TRUE(D.ObavijestIzvjestaja()->Tekst().contains(QString::fromUtf8("moj izvještaj.docx")));
    P->BtnWordClick();
    EXPECT_EQ(Zapis.PredlozeniPut,
              korijen.filePath(QString::fromUtf8("mapa Đurđa/izvjestaj.docx")).toStdString());
}

TEST_F(IzvjestajProzora, SPreglednikomSamoObavijest) {
    std::vector<std::string> pokrenuto;
    P->OtvaranjeIzvjestaja = {
        [] {
            return std::optional<TPreglednik>(TPreglednik{"/usr/bin/pregled", {"-n"}});
        },
        [&](const std::string&, const std::vector<std::string>& a) {
            pokrenuto.push_back(a.back());
            return true;
        }};
    P->BtnWordClick();
    EXPECT_TRUE(Zapis.Poruke.empty());
    ASSERT_EQ(pokrenuto.size(), 1u);
    EXPECT_TRUE(D.ObavijestIzvjestaja()->Tekst().contains(QString::fromStdString(pokrenuto[0])));
}

// A document that could not be opened is said in the notice until the design changes.
TEST_F(IzvjestajProzora, NeuspjehOtvaranjaNestajeSIzmjenomProjekta) {
    P->OtvaranjeIzvjestaja = {
        [] { return std::optional<TPreglednik>(TPreglednik{"/usr/bin/pregled", {}}); },
        [](const std::string&, const std::vector<std::string>&) { return true; }};
    P->BtnWordClick();
    const QString obavijest = D.ObavijestIzvjestaja()->Tekst();
    D.ObavijestIzvjestaja()->OtvoriDokument = [](const QString&) { return false; };
    D.ObavijestIzvjestaja()->BtnOtvori->click();
    EXPECT_TRUE(D.ObavijestIzvjestaja()->Tekst().startsWith(
        QString::fromUtf8("Dokument nije moguće otvoriti: ")));
    D.Okvir("EdProjekt")->setText(QStringLiteral("Hala 2"));
    EXPECT_EQ(D.ObavijestIzvjestaja()->Tekst(), obavijest);
    D.ObavijestIzvjestaja()->OtvoriMapu = [](const QString&) { return false; };
    D.ObavijestIzvjestaja()->BtnOtvoriMapu->click();
    EXPECT_TRUE(D.ObavijestIzvjestaja()->Tekst().startsWith(
        QString::fromUtf8("Mapu nije moguće otvoriti: ")));
    P->NaredbaNovi();
    EXPECT_EQ(D.ObavijestIzvjestaja()->Tekst(), obavijest);
}

// ---- saving to a chosen file ------------------------------------------------------------

// A PDF without LibreOffice: the failure is the conversion's, and the report,
// which was made, stands beside as a Word document (never over another file).
TEST_F(IzvjestajProzora, BezLibreOfficeaIzvjestajOstajeKaoWordDokument) {
    const QString prazno = korijen.filePath("prazno");
    QDir().mkpath(prazno);
    const QByteArray stariPath = qgetenv("PATH");
    qputenv("PATH", prazno.toUtf8());
    Zapis.ZaSpremanje = korijen.filePath("izvjestaj.pdf").toStdString();
    {
        std::ofstream(korijen.filePath("izvjestaj.docx").toStdString()) << "moj";
    }
    P->NaredbaIzvjestajKao();
    P->NaredbaIzvjestajKao();
    qputenv("PATH", stariPath);
    const std::string docx = korijen.filePath("izvjestaj (2).docx").toStdString();
    ASSERT_EQ(Zapis.Poruke.size(), 2u);
    EXPECT_EQ(Zapis.Poruke[0],
              "Greška pri pretvorbi u PDF: LibreOffice (program soffice) nije pronađen, a potreban "
              "je za izradu PDF-a. Instalirajte paket libreoffice-writer. Izvještaj je izrađen "
              "kao Word dokument: " + docx + ".");
    EXPECT_NE(Zapis.Poruke[1].find("izvjestaj (3).docx"), std::string::npos) << Zapis.Poruke[1];
    EXPECT_FALSE(QFile::exists(korijen.filePath("izvjestaj.pdf")));
    QFile moj(korijen.filePath("izvjestaj.docx"));
    ASSERT_TRUE(moj.open(QIODevice::ReadOnly));
    EXPECT_EQ(moj.readAll(), "moj");
    EXPECT_GT(QFile(QString::fromStdString(docx)).size(), 10000);
    EXPECT_TRUE(D.ObavijestIzvjestaja()->Tekst().contains(QString::fromUtf8("izvjestaj (3).docx")));
}

TEST_F(IzvjestajProzora, SpremanjeUDatotekuIOdustajanje) {
    TUlaz u = UlazZaTest(2, TPolje{6.0, 4.0, 2.0, 3.0, -1.5});
    TRezultati r;
    Proracunaj(u, r);
    const std::string docx = korijen.filePath("izvjestaj.docx").toStdString();
    EXPECT_TRUE(SpremiIzvjestajSNapretkom(P.get(), u, r, docx));
    EXPECT_TRUE(QFile(QString::fromStdString(docx)).size() > 10000);

    // A conversion that hangs (a stand-in for LibreOffice first on PATH),
    // cancelled from the dialog: nothing written, the stand-in ended.
    const QString bin = korijen.filePath("bin");
    QDir().mkpath(bin);
    const std::string pid = korijen.filePath("pid").toStdString();
    {
        std::ofstream s((bin + "/soffice").toStdString());
        s << "#!/bin/sh\necho $$ > '" << pid << "'\nexec sleep 300\n";
    }
    QFile::setPermissions(bin + "/soffice", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray stariPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ":" + stariPath);
    bool dijalogViden = false;
    QString naslov;
    bool naslovStaje = false;
    QTimer odustani;
    QObject::connect(&odustani, &QTimer::timeout, [&] {
        // The window keeps answering while LibreOffice works: timers run.
        if (!QFile::exists(QString::fromStdString(pid))) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) {
                dijalogViden = true;
                // The caption names the file whole and fits the dialog.
                naslov = d->windowTitle();
                naslovStaje = d->width() > d->fontMetrics().horizontalAdvance(naslov) + 100;
                d->cancel();
            }
    });
    odustani.start(50);
    const std::string pdf = korijen.filePath("izvjestaj.pdf").toStdString();
    const auto pocetak = std::chrono::steady_clock::now();
    const bool spremljeno = SpremiIzvjestajSNapretkom(P.get(), u, r, pdf);
    odustani.stop();
    qputenv("PATH", stariPath);
    EXPECT_FALSE(spremljeno);
    EXPECT_TRUE(dijalogViden);
    EXPECT_EQ(naslov, QString::fromUtf8("Spremanje izvještaja – izvjestaj.pdf"));
    EXPECT_TRUE(naslovStaje);
    EXPECT_LT(std::chrono::steady_clock::now() - pocetak, std::chrono::seconds(30));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    std::ifstream f(pid);
    int broj = 0;
    f >> broj;
    ASSERT_GT(broj, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ifstream stanje("/proc/" + std::to_string(broj) + "/stat");
    std::string s;
    std::getline(stanje, s);
    EXPECT_TRUE(s.empty() || s.find(") Z ") != std::string::npos) << s;
    // The working folder inside the cache folder is gone.
    EXPECT_TRUE(QDir(korijen.filePath("cache/nostrel"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
}

} // namespace
