// Without a QGuiApplication there are no fonts: a picture must fail with an
// EGreska the caller can show, not abort the program. The test runs its own
// binary again without the application.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include "Crtanje.h"
#include "Greska.h"

namespace {

TEST(BezAplikacije, SlikaJaviGreskuUmjestoPada) {
    if (!QCoreApplication::instance()) {
        QImage s;
        TProfil p;
        UcitajProfil(0, 6, p);
        EXPECT_THROW(NacrtajPresjek(s, p, "S235"), EGreska);
        return;
    }
    QProcess dijete;
    QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
    okolina.insert("NOSTREL_TEST_BEZ_APLIKACIJE", "1");
    dijete.setProcessEnvironment(okolina);
    dijete.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=BezAplikacije.SlikaJaviGreskuUmjestoPada"});
    ASSERT_TRUE(dijete.waitForFinished(60000));
    const std::string izlaz = dijete.readAllStandardOutput().toStdString();
    EXPECT_EQ(dijete.exitStatus(), QProcess::NormalExit) << izlaz;
    EXPECT_EQ(dijete.exitCode(), 0) << izlaz;
    EXPECT_NE(izlaz.find("[  PASSED  ] 1 test"), std::string::npos) << izlaz;
}

} // namespace
