// Linked into every test binary: a test that leaves process-wide state changed
// (the decimal separator, the C locale, the working folder, an environment
// variable the programs read) makes the next test depend on the order they run
// in. After each test the separator, locale and folder must be those the run
// started with (then they are put back, so one culprit is named once) and the
// environment the one the test started with; the run fails at its end naming
// every test that left something changed.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Brojevi.h"

namespace {

constexpr std::array Varijable = {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE", "HOME", "TMPDIR",
                                  "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "PATH", "TZ",
                                  "QT_QPA_PLATFORM", "SOURCE_DATE_EPOCH"};

struct TStanje {
    char separator = 0;
    std::string lokal;
    std::string mapa;
    std::array<std::optional<std::string>, Varijable.size()> okolina;

    static TStanje Sada() {
        TStanje s;
        s.separator = DecimalniSeparator();
        const char* l = std::setlocale(LC_ALL, nullptr);
        s.lokal = l ? l : "";
        std::error_code greska;
        s.mapa = std::filesystem::current_path(greska).string();
        for (std::size_t i = 0; i < Varijable.size(); ++i)
            if (const char* v = std::getenv(Varijable[i])) s.okolina[i] = v;
        return s;
    }

    std::string Razlike(const TStanje& poslije) const {
        std::string r;
        if (separator != poslije.separator)
            r += std::string(" decimalni separator '") + separator + "' -> '" + poslije.separator + "';";
        if (lokal != poslije.lokal) r += " lokal C biblioteke " + lokal + " -> " + poslije.lokal + ";";
        if (mapa != poslije.mapa) r += " radna mapa " + mapa + " -> " + poslije.mapa + ";";
        for (std::size_t i = 0; i < Varijable.size(); ++i)
            if (okolina[i] != poslije.okolina[i]) r += std::string(" varijabla ") + Varijable[i] + ";";
        return r;
    }
};

std::vector<std::string>& Promjene() {
    static std::vector<std::string> p;
    return p;
}

class TPracenjeStanja : public ::testing::EmptyTestEventListener {
    TStanje pocetak_;
    TStanje prije_;
    void OnTestProgramStart(const ::testing::UnitTest&) override { pocetak_ = TStanje::Sada(); }
    void OnTestStart(const ::testing::TestInfo&) override {
        prije_ = pocetak_;
        prije_.okolina = TStanje::Sada().okolina;
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const std::string r = prije_.Razlike(TStanje::Sada());
        if (r.empty()) return;
        Promjene().push_back(std::string(test.test_suite_name()) + "." + test.name() + ":" + r);
        PostaviDecimalniSeparator(pocetak_.separator);
        std::setlocale(LC_ALL, pocetak_.lokal.c_str());
        std::error_code greska;
        std::filesystem::current_path(pocetak_.mapa, greska);
    }
};

class TProvjeraStanja : public ::testing::Environment {
    void TearDown() override {
        for (const std::string& p : Promjene()) ADD_FAILURE() << "test ostavlja promijenjeno stanje procesa: " << p;
        Promjene().clear();
    }
};

[[maybe_unused]] const bool Prijavljeno = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TPracenjeStanja);
    ::testing::AddGlobalTestEnvironment(new TProvjeraStanja);
    return true;
}();

}  // namespace
