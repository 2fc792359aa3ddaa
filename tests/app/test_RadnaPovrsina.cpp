// Desktop habits of the window: tooltips that say what an input means, the
// user guide on F1, spans inserted and deleted from the grid's context menu,
// a safe file name from the position mark, the window's place remembered.
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QAbstractButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "Brojevi.h"
#include "DokumentProjekta.h"
#include "GlavniProzor.h"
#include "PanelUlaza.h"
#include "ProzorZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

// Decodes the literal as UTF-8, so expected strings with letters such as č, đ or the arrow →
// compare equal to the window's text.
QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

class RadnaPovrsina : public TProzorZaTest {
  protected:
    TPanelUlaza* Panel() const { return D.K<TPanelUlaza>("PanelUlaz"); }
    // Reads column 1 of grid rows 1 to BrojRedakaMreze()-1, skipping row 0. The span test below
    // expects it to give the spans' lengths in order, for example {"6", "7", "8"} for three spans.
    QStringList Rasponi() const {
        QStringList l;
        for (int red = 1; red < P->BrojRedakaMreze(); ++red)
            l << P->Celija(1, red);
        return l;
    }
};

TEST_F(RadnaPovrsina, SvakiUnosImaOpisSJedinicomIClankom) {
    QWidget* stupac = D.PanelUlaza();
    int kontrola = 0;
    // Keeps direct children of the input column, plus children of widgets named "Odjeljak…" inside
    // the sections. Of those, only line edits, combo boxes, buttons and the grid are counted.
    for (QWidget* k : stupac->findChildren<QWidget*>()) {
        // The inputs of the sections and the commands under them.
        if (k->parentWidget() != stupac &&
            !(k->parentWidget() && D.Odjeljci()->isAncestorOf(k->parentWidget()) &&
              k->parentWidget()->objectName().startsWith("Odjeljak")))
            continue;
        if (!qobject_cast<QLineEdit*>(k) && !qobject_cast<QComboBox*>(k) &&
            !qobject_cast<QAbstractButton*>(k) && k != D.Mreza())
            continue;
        ++kontrola;
        // A tip of 20 characters or fewer fails for that control, and its object name is reported.
        EXPECT_GT(k->toolTip().size(), 20) << k->objectName().toStdString();
    }
    // At least 28 controls must pass the filter, so a filter that matches nothing cannot pass the
    // test with no checks.
    EXPECT_GE(kontrola, 28);
    struct TOpis {
        const char* ime;
        const char* sadrzi;
    };
    // Each pair names a control and a text its tip must contain. EdLcr appears twice because its
    // tip needs both the unit and the wording.
    for (const TOpis& o : {TOpis{"EdGamaGsup", "A1.2(B)"}, TOpis{"EdGamaQ", "A1.2(B)"},
                           TOpis{"EdGamaM1", "HRN EN 1993-1-1, 6.1"}, TOpis{"EdPsi0S", "A1.1"},
                           TOpis{"EdGranicaUk", "7.2.1"}, TOpis{"EdLcr", "[m]"},
                           TOpis{"EdLcr", "razmak bočnih pridržanja"}, TOpis{"EdC1", "bez jedinice"},
                           TOpis{"CbNacinMcr", "6.3.2.2"}, TOpis{"CbCelik", "tablica 3.1"},
                           TOpis{"ChkBTI", "6.3.2"}})
        EXPECT_TRUE(D.K<QWidget>(o.ime)->toolTip().contains(Q(o.sadrzi))) << o.ime;
    // The grid's columns: meaning and unit.
    const char* const jedinice[] = {"", "[m]", "[kN/m]", "[kN/m]", "[kN/m]", "[kN/m]"};
    // Column 0 is skipped: its entry is empty, and contains() of an empty string is always true.
    for (int stupac = 1; stupac < 6; ++stupac)
        EXPECT_TRUE(D.Mreza()->horizontalHeaderItem(stupac)->toolTip().contains(Q(jedinice[stupac])))
            << stupac;
    // A label shows its box's tip.
    for (const QLabel* natpis : stupac->findChildren<QLabel*>()) {
        // Only labels with a buddy are compared; other labels may carry their own tip or none.
        if (natpis->buddy()) {
            EXPECT_EQ(natpis->toolTip(), natpis->buddy()->toolTip());
        }
    }
}

TEST_F(RadnaPovrsina, F1OtvaraUpute) {
    P->show();
    P->activateWindow();
    // The key goes to the focus widget, so the window has to be active first, or there may be no
    // focus widget to receive F1.
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto* upute = P->findChild<QDialog*>("Upute");
    ASSERT_NE(upute, nullptr);
    EXPECT_TRUE(upute->isVisible());
    // The guide must not be modal, so the window stays usable while the guide is open.
    EXPECT_FALSE(upute->isModal());
    const QString tekst = upute->findChild<QTextBrowser*>()->toPlainText();
    for (const char* dio : {"Ulazni podaci", "Metode", "Pretpostavke i granice", "HRN EN 1990",
                            "6.3.2.2", "razmak pridržanja", "xvfb-run", "Pomoć → Verifikacija…",
                            "nostrel-calc --verifikacija"})
        EXPECT_TRUE(tekst.contains(Q(dio))) << dio;
    // Besides the key working, the action itself must carry F1 as its shortcut.
    EXPECT_EQ(D.Akcija("AkcUpute")->shortcut(), QKeySequence(Qt::Key_F1));
}

// The guide names every labelled input of the window as the window labels it
// (without its Alt letter, unit remark or colon): a new input without a word
// in the guide fails here.
TEST_F(RadnaPovrsina, UputeSpominjuSvakiOznaceniUnos) {
    // Opens the guide through the command directly, with no key press, so the window need not be
    // shown or active.
    P->NaredbaUpute();
    auto* upute = P->findChild<QDialog*>("Upute");
    ASSERT_NE(upute, nullptr);
    // simplified() collapses line breaks and runs of spaces, so a name wrapped across lines in the
    // guide still matches.
    const QString tekst = upute->findChild<QTextBrowser*>()->toPlainText().simplified();
    // Example: "&Lcr (m):" loses the '&' to give "Lcr (m):". Cutting at the colon gives "Lcr (m)",
    // and cutting at " (" gives "Lcr". A newline inside a caption becomes a space first.
    const auto naziv = [](QString natpis) {
        natpis.remove(QChar('&')).replace(QChar('\n'), QChar(' '));
        natpis = natpis.section(QChar(':'), 0, 0).section(QStringLiteral(" ("), 0, 0);
        return natpis.simplified();
    };
    QStringList nazivi;
    QWidget* panel = D.PanelUlaza();
    for (const QLabel* natpis : panel->findChildren<QLabel*>())
        if (natpis->buddy()) nazivi << naziv(natpis->text());
    for (const QAbstractButton* tipka : panel->findChildren<QAbstractButton*>())
        if (!tipka->text().isEmpty()) nazivi << naziv(tipka->text());
    for (const QTableWidget* tablica : panel->findChildren<QTableWidget*>())
        for (int stupac = 0; stupac < tablica->columnCount(); ++stupac)
            if (const QTableWidgetItem* z = tablica->horizontalHeaderItem(stupac))
                nazivi << naziv(z->text());
    for (int i = 0; i < D.Odjeljci()->count(); ++i)
        nazivi << D.Odjeljci()->tabText(i);
    // Captions that reduce to nothing would match any text, so they are dropped. Duplicates are
    // removed so a missing name is reported once.
    nazivi.removeAll(QString());
    nazivi.removeDuplicates();
    // At least 45 distinct names are required, so an empty collection cannot pass.
    EXPECT_GE(nazivi.size(), 45);
    for (const QString& n : nazivi)
        EXPECT_TRUE(tekst.contains(n)) << n.toStdString();
}

TEST_F(RadnaPovrsina, UmetanjeIBrisanjePoljaSPonistavanjem) {
    D.Okvir("EdBrojPolja")->setText("3");
    D.UpisiCeliju(1, 1, Q("6"));
    D.UpisiCeliju(1, 2, Q("7"));
    D.UpisiCeliju(1, 3, Q("8"));
    QApplication::processEvents();
    // Index 1 is the 0-based place of span 2, so {6, 7, 8} becomes {6, 7, 7, 8} and the span count
    // goes from 3 to 4.
    Panel()->UmetniPolje(1); // before span 2, a copy of it
    QApplication::processEvents();
    EXPECT_EQ(Rasponi(), (QStringList{"6", "7", "7", "8"}));
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "4");
    // Column 0 of the fourth span's row shows its number, "4".
    EXPECT_EQ(P->Celija(0, 4), "4"); // numbered afresh
    // With four spans, index 4 is past the end, so a copy of the last span is appended: {6, 7, 7,
    // 8, 8}.
    Panel()->UmetniPolje(4); // after the last
    QApplication::processEvents();
    EXPECT_EQ(Rasponi(), (QStringList{"6", "7", "7", "8", "8"}));
    // Deleting index 0 removes the first span, the 6.
    Panel()->ObrisiPolje(0);
    QApplication::processEvents();
    EXPECT_EQ(Rasponi(), (QStringList{"7", "7", "8", "8"}));
    // Each is one step back.
    D.Akcija("AkcPonisti")->trigger();
    EXPECT_EQ(Rasponi(), (QStringList{"6", "7", "7", "8", "8"}));
    // Two more undos remove both insertions, leaving the original {6, 7, 8}.
    D.Akcija("AkcPonisti")->trigger();
    D.Akcija("AkcPonisti")->trigger();
    EXPECT_EQ(Rasponi(), (QStringList{"6", "7", "8"}));
    // Spans remembered beyond the count stay remembered, ten at most.
    D.Okvir("EdBrojPolja")->setText("10");
    // Rising to 10 and falling to 2 leaves ten rows' values remembered. The insertion then gives a
    // count of 3, while the remembered count stays at 10, the upper limit.
    D.Okvir("EdBrojPolja")->setText("2");
    Panel()->UmetniPolje(0);
    EXPECT_EQ(P->ZapamcenihRedaka(), 10);
    EXPECT_EQ(D.Okvir("EdBrojPolja")->text(), "3");
    // Ten spans take no more, one span cannot go.
    D.Okvir("EdBrojPolja")->setText("10");
    // At ten spans the insertion is refused: the grid keeps 11 rows, one more than the span count.
    Panel()->UmetniPolje(3);
    EXPECT_EQ(P->BrojRedakaMreze(), 11);
    D.Okvir("EdBrojPolja")->setText("1");
    // With one span the deletion is refused, and the grid keeps its 2 rows.
    Panel()->ObrisiPolje(0);
    EXPECT_EQ(P->BrojRedakaMreze(), 2);
}

struct TIme {
    const char* pozicija;
    const char* ime;
};

TEST(PredlozenoIme, SigurnoImeIzPozicije) {
    // Expected results: / : " < > ? become spaces that collapse. Leading and trailing dots,
    // dashes, stars and spaces go, and tabs and newlines become spaces. An empty result becomes
    // "projekt". CON and COM3, even with an extension, get "projekt " in front, while COM10 does
    // not. Croatian letters stay.
    const TIme slucajevi[] = {
        {"POZ 1 – krovni nosač", "POZ 1 – krovni nosač"},
        {"POZ 2/3: greda \"A\" <novo>?", "POZ 2 3 greda A novo"},
        {"  ..skriveno. ", "skriveno"},
        {"-rf *", "rf"},
        {"a\tb\nc", "a b c"},
        {"", "projekt"},
        {"///", "projekt"},
        {"CON", "projekt CON"},
        {"com3.txt", "projekt com3.txt"},
        {"COM10", "COM10"},
        {"Čelična hala Đakovo", "Čelična hala Đakovo"},
    };
    for (const TIme& s : slucajevi)
        EXPECT_EQ(PredlozenoIme(Q(s.pozicija)), Q(s.ime)) << s.pozicija;
    // A 200-character mark is cut to 80 characters.
    EXPECT_EQ(PredlozenoIme(QString(200, QChar('x'))).size(), 80);
}

TEST_F(RadnaPovrsina, SpremiKaoPredlazeImeIzPozicije) {
    Zapis.ZaSpremanje.clear(); // cancelled: only the proposal counts
    P->NaredbaSpremiKao();
    EXPECT_TRUE(QString::fromStdString(Zapis.PredlozeniPut).endsWith(Q("/POZ 1 – krovni nosač.nostrel")))
        << Zapis.PredlozeniPut;
    // The proposal follows the edited mark, with '/' turned into a space as in the PredlozenoIme
    // cases.
    D.Okvir("EdPozicija")->setText(Q("POZ 7/2"));
    P->NaredbaSpremiKao();
    EXPECT_TRUE(QString::fromStdString(Zapis.PredlozeniPut).endsWith(Q("/POZ 7 2.nostrel")))
        << Zapis.PredlozeniPut;
}

TEST_F(RadnaPovrsina, ProzorPamtiVelicinuIPovecanje) {
    P->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    P->resize(1000, 700);
    P->move(40, 30);
    ASSERT_TRUE(P->close());
    TZapisDijaloga zapis;
    // The second window has its own TZapisDijaloga and reads the 1000×700 size stored by the first
    // window once it is closed.
    TFormMain drugi(&zapis);
    drugi.VratiGeometriju();
    EXPECT_EQ(drugi.size(), QSize(1000, 700));
    drugi.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&drugi));
    // Maximised after being shown, then closed. The third window must come back maximised, and
    // showNormal must still return to 1000×700.
    drugi.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(drugi.close());
    TFormMain treci(&zapis);
    treci.VratiGeometriju();
    treci.show();
    QApplication::processEvents();
    EXPECT_TRUE(treci.isMaximized());
    treci.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(treci.size(), QSize(1000, 700)); // back to the size it had before
}

} // namespace
