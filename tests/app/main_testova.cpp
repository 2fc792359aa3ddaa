// Test main of the window: one QApplication for the whole run, on the
// offscreen platform with a 1920 x 1080 screen unless the caller chose
// another (a small screen, a real X server for a screenshot). The list of
// recent files goes to a private folder of the run, not the user's.
#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" NOSTREL_EKRAN_TESTOVA, 0);
    std::string postavke = QDir::tempPath().toStdString() + "/nostrel-testovi-XXXXXX";
    if (!mkdtemp(postavke.data())) return 2;
    setenv("XDG_CONFIG_HOME", postavke.c_str(), 1);
    int rezultat = 0;
    {
        QApplication aplikacija(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Nostrel EC3"));
        ::testing::InitGoogleTest(&argc, argv);
        rezultat = RUN_ALL_TESTS();
    }
    QDir(QString::fromStdString(postavke)).removeRecursively();
    return rezultat;
}
