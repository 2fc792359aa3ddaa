// The window on a real X server (Xvfb, run by xvfb_zaslon.sh at 1400 x 950
// and at 1024 x 600; skipped on any other platform): the commands stand on
// screen, whole and unscrolled, at the designed size and on the small
// screen, and the sections switch by the keyboard as a user switches them.
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

#include "ProzorZaTest.h"

namespace {

class NaStvarnomZaslonu : public TProzorZaTest {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "samo na X poslužitelju";
        TProzorZaTest::SetUp();
        P->show();
        P->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
    }
};

TEST_F(NaStvarnomZaslonu, NaredbeSuNaEkranuBezPomicanja) {
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    const bool velik = ekran.width() >= 1320 && ekran.height() >= 900;
    if (velik) {
        EXPECT_EQ(P->size(), QSize(1320, 880));
    } else {
        EXPECT_LT(P->height(), 600);
    }
    const QRect prozor(P->mapToGlobal(QPoint(0, 0)), P->size());
    EXPECT_TRUE(ekran.contains(prozor));
    int prethodniDno = 0;
    for (const char* naziv : {"BtnProracun", "BtnOdabir", "BtnWord", "BtnIzvjestajKao"}) {
        SCOPED_TRACE(naziv);
        const QPushButton* tipka = D.Tipka(naziv);
        const QRect mjesto(tipka->mapToGlobal(QPoint(0, 0)), tipka->size());
        std::cout << naziv << " " << mjesto.x() << "," << mjesto.y() << " " << mjesto.width()
                  << "x" << mjesto.height() << " na " << ekran.width() << "x" << ekran.height()
                  << "\n";
        EXPECT_TRUE(tipka->isVisible());
        EXPECT_TRUE(prozor.contains(mjesto));
        EXPECT_TRUE(ekran.contains(mjesto));
        // Drawn whole: nothing covers or clips it, and no scrolling page holds it.
        EXPECT_EQ(tipka->visibleRegion().boundingRect(), tipka->rect());
        for (const QWidget* r = tipka->parentWidget(); r; r = r->parentWidget())
            EXPECT_EQ(qobject_cast<const QScrollArea*>(r), nullptr);
        // What is under its centre on screen is the button.
        EXPECT_EQ(QApplication::widgetAt(mjesto.center()), tipka);
        prethodniDno = std::max(prethodniDno, mjesto.bottom());
    }
    EXPECT_LE(prethodniDno, prozor.bottom());
}

TEST_F(NaStvarnomZaslonu, OdjeljciSeMijenjajuTipkovnicom) {
    QTabWidget* odjeljci = D.Odjeljci();
    ASSERT_EQ(QApplication::focusWidget(), D.Okvir("EdProjekt"));
    // Alt and a letter of another section: that section, its tab and its box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), D.Lista("CbNacinMcr"));
    EXPECT_EQ(odjeljci->currentWidget(), D.Stranica("CbNacinMcr"));
    EXPECT_EQ(odjeljci->tabBar()->currentIndex(), odjeljci->currentIndex());
    // Ctrl+Tab the next section, the keyboard in it; Ctrl+Shift+Tab back.
    const int izvijanje = odjeljci->currentIndex();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(odjeljci->currentIndex(), izvijanje + 1);
    EXPECT_TRUE(odjeljci->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(odjeljci->currentIndex(), izvijanje);
    // A click on a tab shows its section and keeps it.
    odjeljci->tabBar()->setFocus();
    QTest::mouseClick(odjeljci->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      odjeljci->tabBar()->tabRect(0).center());
    EXPECT_EQ(odjeljci->currentIndex(), 0);
    D.Okvir("EdPozicija")->setFocus();
    QTest::mouseClick(odjeljci->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      odjeljci->tabBar()->tabRect(4).center());
    QApplication::processEvents();
    EXPECT_EQ(odjeljci->currentIndex(), 4);
}

} // namespace
