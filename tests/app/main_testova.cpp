// Test main of the window: one QApplication for the whole run, on the
// offscreen platform unless the caller chose another (a real X server for a
// screenshot).
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication aplikacija(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nostrel EC3"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
