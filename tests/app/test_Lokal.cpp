// The window under the user's locale, as the program starts it: the Qt
// application has set the C library's locale from the environment (with the
// locale generated, a Croatian LC_NUMERIC), and the separator is taken the
// way the program's start takes it. The window and the calculator, started
// with the same environment, must write the same summary. ctest runs this
// under hr_HR.UTF-8 and en_US.UTF-8, with the machine's locales and without
// any (LOCPATH pointing at an empty folder), and says which separator to
// expect.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "Brojevi.h"
#include "GlavniProzor.h"
#include "SeparatorZaTest.h"
#include "VozacProzora.h"
#include "ZapisDijaloga.h"

namespace {

std::string IzlazNaredbe(const std::string& naredba) {
    std::string izlaz;
    FILE* p = ::popen(naredba.c_str(), "r");
    if (p == nullptr) return izlaz;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        izlaz.append(buf, n);
    ::pclose(p);
    return izlaz;
}

class LokalProzora : public ::testing::Test {
  protected:
    // the separator the test found comes back after it
    TSeparatorZaTest separator_{DecimalniSeparator()};
    void SetUp() override { PostaviSeparatorIzLokala(); }
};

TEST_F(LokalProzora, ProzorIKalkulatorPisuIstiSazetak) {
    TZapisDijaloga zapis;
    TFormMain p(&zapis);
    V(p).Tipka("BtnProracun")->click();
    ASSERT_TRUE(zapis.Greske.empty()) << zapis.Greske.front();
    const std::string prozor = V(p).Sazetak()->toPlainText().toStdString() + "\n";
    EXPECT_EQ(prozor, IzlazNaredbe("'" NOSTREL_CALC_PROGRAM "' --primjer --sazetak"));
    if (const char* s = std::getenv("NOSTREL_OCEKIVANI_SEPARATOR")) {
        EXPECT_NE(prozor.find(std::string("Najveća iskoristivost: 57") + s + "0 %"),
                  std::string::npos)
            << prozor;
        EXPECT_NE(prozor.find(std::string("vl. težina 0") + s + "422 kN/m"), std::string::npos);
    }
}

// Boxes and cells read a decimal comma and a decimal point alike, whatever
// the locale: 1.45 and 1,45 for gamma Q give one result.
TEST_F(LokalProzora, KuticeCitajuZarezITocku) {
    TZapisDijaloga zapis;
    TFormMain p(&zapis);
    std::string sazetci[2];
    const char* const unosi[2] = {"1,45", "1.45"};
    for (int k = 0; k < 2; ++k) {
        V(p).Okvir("EdGamaQ")->setText(QString::fromUtf8(unosi[k]));
        V(p).Mreza()->item(0, 1)->setText(k == 0 ? QStringLiteral("5,5") : QStringLiteral("5.5"));
        V(p).Tipka("BtnProracun")->click();
        ASSERT_TRUE(zapis.Greske.empty()) << zapis.Greske.front();
        sazetci[k] = V(p).Sazetak()->toPlainText().toStdString();
    }
    EXPECT_EQ(sazetci[0], sazetci[1]);
    EXPECT_NE(sazetci[0].find(std::string("5") + DecimalniSeparator() + "50"), std::string::npos)
        << sazetci[0];
}

} // namespace
