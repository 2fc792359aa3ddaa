// The window by the keyboard: Enter in the span grid moves on as in a
// spreadsheet, Ctrl+Tab leaves the grid, and every Alt letter is used once
// and reaches its control.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

#include "Brojevi.h"
#include "GlavniProzor.h"
#include "ProzorZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

class Tipkovnica : public TProzorZaTest {
  protected:
    void SetUp() override {
        TProzorZaTest::SetUp();
        P->show();
        P->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    }
};

// Two spans: rows 0 and 1, value columns 1 (L) to 5 (w).
struct TEnter {
    int red, stupac;         // the cell Enter is pressed in
    int noviRed, noviStupac; // the cell after it
};

TEST_F(Tipkovnica, EnterUMreziIdeDoljePaUSljedeciStupac) {
    const TEnter slucajevi[] = {
        {0, 1, 1, 1},               // down
        {1, 1, 0, 2},               // last span row: first span row of the next column
        {1, 4, 0, 5}, {1, 5, 1, 5}, // after w it stays
        {0, 5, 1, 5},
    };
    for (bool urednik : {false, true}) {
        for (const TEnter& s : slucajevi) {
            SCOPED_TRACE(std::to_string(s.red) + "," + std::to_string(s.stupac) +
                         (urednik ? " urednik" : ""));
            D.Mreza()->setFocus();
            D.Mreza()->setCurrentCell(s.red, s.stupac);
            if (urednik) {
                // The typed value is committed, not overwritten by the next one.
                QTest::keyClicks(D.Mreza(), "7");
                ASSERT_NE(QApplication::focusWidget(), D.Mreza());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QApplication::processEvents(); // the editor closes after the key
                EXPECT_EQ(P->Celija(s.stupac, s.red + 1), "7");
            } else {
                QTest::keyClick(D.Mreza(), Qt::Key_Return);
            }
            EXPECT_EQ(D.Mreza()->currentRow(), s.noviRed);
            EXPECT_EQ(D.Mreza()->currentColumn(), s.noviStupac);
            EXPECT_EQ(QApplication::focusWidget(), D.Mreza());
        }
    }
    // Typing on after Enter fills the next cell.
    D.Mreza()->setCurrentCell(0, 2);
    QTest::keyClicks(D.Mreza(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::processEvents();
    QTest::keyClicks(D.Mreza(), "4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(P->Celija(2, 1), "3");
    EXPECT_EQ(P->Celija(2, 2), "4");
}

TEST_F(Tipkovnica, CtrlTabNapustaMrezu) {
    for (bool urednik : {false, true}) {
        SCOPED_TRACE(urednik ? "urednik" : "ćelija");
        D.Mreza()->setFocus();
        D.Mreza()->setCurrentCell(0, 2);
        if (urednik) QTest::keyClicks(D.Mreza(), "9");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), D.Lista("CbSerija"));
        D.Mreza()->setFocus();
        D.Mreza()->setCurrentCell(1, 3);
        if (urednik) QTest::keyClicks(D.Mreza(), "8");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), D.Okvir("EdBrojPolja"));
    }
    // What was typed stays typed.
    EXPECT_EQ(P->Celija(2, 1), "9");
    EXPECT_EQ(P->Celija(3, 2), "8");
}

// The Alt letter of a caption ('&' before it), upper-case; 0 when none.
QChar Slovo(const QString& natpis) {
    for (int i = 0; i + 1 < natpis.size(); ++i) {
        if (natpis[i] != '&') continue;
        if (natpis[i + 1] == '&') {
            ++i;
            continue;
        }
        return natpis[i + 1].toUpper();
    }
    return QChar();
}

TEST_F(Tipkovnica, SvakoAltSlovoJednomIVodiDoSvojeKontrole) {
    // The menu bar and the window's controls share one set of letters.
    std::map<QChar, std::string> slova;
    const auto dodaj = [&slova](const QString& natpis) {
        const QChar slovo = Slovo(natpis);
        if (slovo.isNull()) return;
        EXPECT_TRUE(slova.emplace(slovo, natpis.toStdString()).second)
            << natpis.toStdString() << " i " << slova[slovo];
    };
    for (const QAction* izbornik : D.Izbornik()->actions()) {
        dodaj(izbornik->text());
        // Within a menu the letters are the menu's own.
        std::map<QChar, std::string> uIzborniku;
        for (const QAction* stavka : izbornik->menu()->actions()) {
            const QChar slovo = Slovo(stavka->text());
            if (slovo.isNull()) continue;
            EXPECT_TRUE(uIzborniku.emplace(slovo, stavka->text().toStdString()).second)
                << stavka->text().toStdString() << " i " << uIzborniku[slovo];
        }
    }
    int natpisaSOkvirom = 0;
    for (const QAbstractButton* tipka : P->findChildren<QAbstractButton*>())
        dodaj(tipka->text());
    for (const QLabel* natpis : P->findChildren<QLabel*>()) {
        if (Slovo(natpis->text()).isNull()) continue;
        EXPECT_NE(natpis->buddy(), nullptr) << natpis->text().toStdString();
        ++natpisaSOkvirom;
        dodaj(natpis->text());
    }
    EXPECT_GE(natpisaSOkvirom, 13);
    EXPECT_GE(slova.size(), 25u);

    // Alt and the letter: the box of a label, the press of a button.
    struct TAlt {
        Qt::Key tipka;
        const char* kontrola;
    };
    for (const TAlt& a :
         {TAlt{Qt::Key_C, "EdLcr"}, TAlt{Qt::Key_G, "EdGamaGinf"}, TAlt{Qt::Key_J, "EdProjekt"},
          TAlt{Qt::Key_F, "CbSerija"}, TAlt{Qt::Key_1, "EdC1"}}) {
        QTest::keyClick(QApplication::focusWidget(), a.tipka, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), D.K<QWidget>(a.kontrola)) << a.kontrola;
        // Its section shown, the tab named as shown.
        EXPECT_TRUE(D.K<QWidget>(a.kontrola)->isVisible()) << a.kontrola;
        EXPECT_EQ(D.Odjeljci()->tabBar()->currentIndex(), D.Odjeljci()->currentIndex());
        EXPECT_EQ(D.Odjeljci()->currentWidget(), D.Stranica(a.kontrola)) << a.kontrola;
    }
    // A button's letter presses it as a click would (shown pressed briefly).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !D.Sazetak()->toPlainText().isEmpty(); }, 2000));
}

} // namespace
