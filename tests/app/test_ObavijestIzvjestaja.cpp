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
    void Poruka(const std::string& tekst) override { Poruke.push_back(tekst); }
    void Greska(const std::string& tekst) override { Poruke.push_back(tekst); }
    EOdgovor PitajSpremanje(const std::string&) override { return EOdgovor::Odbaci; }
    std::string DatotekaZaOtvaranje(const std::string&, const std::string&,
                                    const std::string&) override {
        return {};
    }
    std::string DatotekaZaSpremanje(const std::string&, const std::string&,
                                    const std::string&) override {
        return {};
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

TEST_F(IzvjestajProzora, BezPreglednikaDokumentJeSpremljenIPutJePrikazan) {
    P->OtvaranjeIzvjestaja.Pronadji = [] { return std::optional<TPreglednik>(); };
    const QRect ulaz = D.PanelUlaza()->geometry();
    const int visinaKartica = D.Kartice()->height();
    EXPECT_FALSE(D.ObavijestIzvjestaja()->isVisible());

    P->BtnWordClick();
    QApplication::processEvents();
    ASSERT_EQ(Dokumenti().size(), 1);
    const std::string put = korijen.filePath("cache/nostrel/" + Dokumenti().front()).toStdString();
    ASSERT_EQ(Zapis.Poruke.size(), 1u);
    EXPECT_EQ(Zapis.Poruke[0], "Greška pri izradi Word dokumenta: Nije moguće pokrenuti Microsoft "
                               "Word. Provjerite je li instaliran. Izvještaj je spremljen u "
                               "datoteku " +
                                   put + ".");
    // The notice says where, under the tabs, which gave it their height.
    EXPECT_TRUE(D.ObavijestIzvjestaja()->isVisible());
    EXPECT_TRUE(D.ObavijestIzvjestaja()->Tekst().contains(QString::fromStdString(put)));
    EXPECT_TRUE(D.ObavijestIzvjestaja()->Tekst().contains(QString::fromUtf8("radne kopije")));
    EXPECT_EQ(D.ObavijestIzvjestaja()->BtnOtvoriMapu->text(), QString::fromUtf8("Otvori mapu"));
    EXPECT_EQ(D.PanelUlaza()->geometry(), ulaz);
    EXPECT_EQ(D.Kartice()->height() + D.ObavijestIzvjestaja()->height(), visinaKartica);
    EXPECT_EQ(D.ObavijestIzvjestaja()->geometry().top(), D.Kartice()->geometry().bottom() + 1);
    EXPECT_LE(D.ObavijestIzvjestaja()->height(), 2 * D.Tipka("BtnWord")->height());
    EXPECT_EQ(P->width(), SirinaProzora); // a long path does not widen the window

    QString otvorena;
    D.ObavijestIzvjestaja()->OtvoriMapu = [&](const QString& m) {
        otvorena = m;
        return true;
    };
    D.ObavijestIzvjestaja()->BtnOtvoriMapu->click();
    EXPECT_EQ(otvorena, korijen.filePath("cache/nostrel"));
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

// ---- saving to a chosen file ------------------------------------------------------------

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
