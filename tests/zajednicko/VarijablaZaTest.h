#pragma once
// An environment variable set for the lifetime of one object and given back
// as it was (its value, or unset) on destruction, so a test leaves the
// environment as it found it whatever order the tests run in (Qt tests).
#include <QByteArray>
#include <optional>

class TVarijablaZaTest {
  public:
    TVarijablaZaTest(const char* ime, const QByteArray& vrijednost) : ime_(ime) {
        if (qEnvironmentVariableIsSet(ime)) prije_ = qgetenv(ime);
        qputenv(ime, vrijednost);
    }
    ~TVarijablaZaTest() {
        if (prije_)
            qputenv(ime_, *prije_);
        else
            qunsetenv(ime_);
    }
    TVarijablaZaTest(const TVarijablaZaTest&) = delete;
    TVarijablaZaTest& operator=(const TVarijablaZaTest&) = delete;

  private:
    const char* ime_;
    std::optional<QByteArray> prije_;
};
