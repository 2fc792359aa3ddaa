// Undo and redo of the design in the window: every kind of change is one
// step, typing in one box is one step, the history starts afresh with a new
// or opened design, and the caption's star follows the saved state.
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "Brojevi.h"
#include "GlavniProzor.h"
#include "ProzorZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

class Uredjivanje : public TProzorZaTest {
  protected:
    std::string Stanje() const { return ProjektUJson(P->Projekt()); }
    // The event that made a change is over: its step is taken.
    static void Dovrsi() { QApplication::processEvents(); }
    void Ponisti() {
        D.Akcija("AkcPonisti")->trigger();
        Dovrsi();
    }
    void Ponovi() {
        D.Akcija("AkcPonovi")->trigger();
        Dovrsi();
    }
    bool MozePonistiti() const { return D.Akcija("AkcPonisti")->isEnabled(); }
    bool MozePonoviti() const { return D.Akcija("AkcPonovi")->isEnabled(); }
    void Prikazi() {
        P->show();
        P->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    }
};

// One change of each kind the design can undergo.
struct TPromjena {
    const char* opis;
    std::function<void(const TVozacProzora&)> izvedi;
};

const TPromjena Promjene[] = {
    {"okvir", [](const TVozacProzora& d) { d.Okvir("EdGamaQ")->setText("1,4"); }},
    {"ćelija", [](const TVozacProzora& d) { d.UpisiCeliju(3, 2, Q("9")); }},
    {"broj polja", [](const TVozacProzora& d) { d.Okvir("EdBrojPolja")->setText("5"); }},
    {"strelica broja polja", [](const TVozacProzora& d) { d.Spiner()->Dolje()->click(); }},
    {"lijepljenje bloka",
     [](const TVozacProzora& d) {
         QApplication::clipboard()->setText("5\t1\t2\t3\t4\n6\t1\t2\t3\t4\n7\t1\t2\t3\t4\n");
         d.Mreza()->setCurrentCell(1, 1);
         QTest::keyClick(d.Mreza(), Qt::Key_V, Qt::ControlModifier);
     }},
    {"brisanje bloka",
     [](const TVozacProzora& d) {
         d.Mreza()->setCurrentCell(0, 1);
         d.Mreza()->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 5), true);
         QTest::keyClick(d.Mreza(), Qt::Key_Delete);
     }},
    {"serija", [](const TVozacProzora& d) { d.Lista("CbSerija")->setCurrentIndex(2); }},
    {"profil", [](const TVozacProzora& d) { d.Lista("CbProfil")->setCurrentIndex(3); }},
    {"čelik", [](const TVozacProzora& d) { d.Lista("CbCelik")->setCurrentIndex(0); }},
    {"način Mcr", [](const TVozacProzora& d) { d.Lista("CbNacinMcr")->setCurrentIndex(1); }},
    {"kvačica", [](const TVozacProzora& d) { d.Kvacica("ChkLijeviUpet")->setChecked(true); }},
    {"automatski odabir", [](const TVozacProzora& d) { d.Tipka("BtnOdabir")->click(); }},
};

TEST_F(Uredjivanje, SvakaPromjenaJeJedanKorakNatragINaprijed) {
    for (const TPromjena& promjena : Promjene) {
        SCOPED_TRACE(promjena.opis);
        P->NaredbaNovi();
        ASSERT_FALSE(MozePonistiti());
        const std::string prije = Stanje();
        promjena.izvedi(D);
        Dovrsi();
        const std::string poslije = Stanje();
        ASSERT_NE(poslije, prije);
        ASSERT_TRUE(MozePonistiti());
        Ponisti();
        EXPECT_EQ(Stanje(), prije);
        EXPECT_FALSE(MozePonistiti()); // the whole change was one step
        EXPECT_TRUE(MozePonoviti());
        Ponovi();
        EXPECT_EQ(Stanje(), poslije);
        EXPECT_FALSE(MozePonoviti());
        Zapis.Odgovor = EOdgovor::Odbaci;
    }
}

TEST_F(Uredjivanje, KoraciSeVracajuRedomANovaPromjenaBriseOnoNaprijed) {
    const std::string s0 = Stanje();
    D.Okvir("EdProjekt")->setText("A");
    Dovrsi();
    const std::string s1 = Stanje();
    D.UpisiCeliju(1, 1, Q("7"));
    Dovrsi();
    const std::string s2 = Stanje();
    // Lowering the span count and raising it again brings the rows back,
    // and undoing both brings back the very same design.
    D.Okvir("EdBrojPolja")->setText("1");
    Dovrsi();
    D.Okvir("EdBrojPolja")->setText("3");
    Dovrsi();
    Ponisti();
    Ponisti();
    EXPECT_EQ(Stanje(), s2);
    Ponisti();
    EXPECT_EQ(Stanje(), s1);
    EXPECT_EQ(P->Celija(1, 1), "6,00");
    Ponisti();
    EXPECT_EQ(Stanje(), s0);
    Ponovi();
    EXPECT_EQ(Stanje(), s1);
    // A new change drops what could be redone.
    D.Kvacica("ChkBTI")->setChecked(false);
    Dovrsi();
    EXPECT_FALSE(MozePonoviti());
    Ponisti();
    EXPECT_EQ(Stanje(), s1);
}

TEST_F(Uredjivanje, TipkanjeUOkviruJeJedanKorakICtrlZPonistavaProjekt) {
    Prikazi();
    QLineEdit* pozicija = D.Okvir("EdPozicija");
    pozicija->setFocus();
    pozicija->selectAll();
    QTest::keyClicks(pozicija, "POZ 7");
    Dovrsi();
    // Another box: a step of its own.
    QLineEdit* gama = D.Okvir("EdGamaQ");
    gama->setFocus();
    gama->selectAll();
    QTest::keyClicks(gama, "1,4");
    Dovrsi();
    EXPECT_EQ(gama->text(), "1,4");
    // Ctrl+Z in the box undoes the box's step, the keyboard stays there.
    QTest::keyClick(gama, Qt::Key_Z, Qt::ControlModifier);
    Dovrsi();
    EXPECT_EQ(gama->text(), "1,50");
    EXPECT_EQ(pozicija->text(), "POZ 7");
    QTest::keyClick(gama, Qt::Key_Z, Qt::ControlModifier);
    Dovrsi();
    EXPECT_EQ(pozicija->text(), Q("POZ 1 – krovni nosač"));
    EXPECT_FALSE(MozePonistiti());
    // Ctrl+Y and Ctrl+Shift+Z redo.
    QTest::keyClick(gama, Qt::Key_Y, Qt::ControlModifier);
    Dovrsi();
    EXPECT_EQ(pozicija->text(), "POZ 7");
    QTest::keyClick(gama, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Dovrsi();
    EXPECT_EQ(gama->text(), "1,4");
    // Typed and erased back to what it was: no step.
    Ponisti();
    Ponisti();
    D.Okvir("EdProjekt")->setFocus();
    QTest::keyClick(D.Okvir("EdProjekt"), Qt::Key_End);
    QTest::keyClicks(D.Okvir("EdProjekt"), "x");
    Dovrsi();
    QTest::keyClick(D.Okvir("EdProjekt"), Qt::Key_Backspace);
    Dovrsi();
    EXPECT_FALSE(MozePonistiti());
}

TEST_F(Uredjivanje, VrijednostKojaSeUpisujeUCelijuPonistavaSePrva) {
    Prikazi();
    D.Mreza()->setFocus();
    D.Mreza()->setCurrentCell(0, 2);
    QTest::keyClicks(D.Mreza(), "8");
    ASSERT_NE(QApplication::focusWidget(), D.Mreza()); // the editor is open
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    Dovrsi();
    EXPECT_EQ(P->Celija(2, 1), "4,00");
    EXPECT_TRUE(MozePonoviti());
    EXPECT_FALSE(MozePonistiti());
    Ponovi();
    EXPECT_EQ(P->Celija(2, 1), "8");
}

TEST_F(Uredjivanje, ZvjezdicaPratiSpremljenoStanjeANoviIOtvoriBrisuPovijest) {
    QTemporaryDir mapa;
    const QString put = mapa.filePath("greda.nostrel");
    D.Okvir("EdProjekt")->setText("Most");
    Dovrsi();
    ASSERT_TRUE(P->SpremiU(put));
    EXPECT_EQ(P->windowTitle().left(14), "greda.nostrel ");
    D.Okvir("EdGamaQ")->setText("1,4");
    Dovrsi();
    EXPECT_EQ(P->windowTitle().left(14), "greda.nostrel*");
    Ponisti();
    EXPECT_EQ(P->windowTitle().left(14), "greda.nostrel ");
    EXPECT_FALSE(P->Izmijenjeno());
    Ponisti(); // before the save: changed again
    EXPECT_TRUE(P->Izmijenjeno());
    EXPECT_EQ(P->windowTitle().left(14), "greda.nostrel*");
    Ponovi();
    EXPECT_FALSE(P->Izmijenjeno());

    ASSERT_TRUE(P->Otvori(put));
    EXPECT_FALSE(MozePonistiti());
    EXPECT_FALSE(MozePonoviti());
    D.Okvir("EdGamaQ")->setText("1,3");
    Dovrsi();
    Zapis.Odgovor = EOdgovor::Odbaci;
    P->NaredbaNovi();
    EXPECT_FALSE(MozePonistiti());
    // The menu and its keys.
    EXPECT_EQ(D.Izbornik()->actions()[1]->text(), "&Uredi");
    EXPECT_EQ(D.Akcija("AkcPonisti")->text(), Q("&Poništi"));
    EXPECT_EQ(D.Akcija("AkcPonisti")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(D.Akcija("AkcPonovi")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
}

} // namespace
