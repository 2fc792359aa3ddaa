// The report is Croatian on every machine: the real calculator writes the same
// document under a Croatian, an English and the C locale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include "Izvjestaj.h"

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// One part of a .docx package ("" when it is missing).
std::string DioPaketa(const fs::path& docx, const char* ime) {
    int greska = 0;
    zip_t* z = zip_open(docx.c_str(), ZIP_RDONLY, &greska);
    if (!z) return "";
    std::string sadrzaj;
    zip_stat_t st;
    if (zip_stat(z, ime, 0, &st) == 0) {
        sadrzaj.resize(static_cast<std::size_t>(st.size));
        zip_file_t* f = zip_fopen(z, ime, 0);
        zip_fread(f, sadrzaj.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return sadrzaj;
}

class IzvjestajULokalu : public testing::Test {
  protected:
    void SetUp() override {
        std::string predlozak = (fs::temp_directory_path() / "nostrel-lokal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
        mapa = predlozak;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mapa, ec);
    }
    // The example's report under `lokal` (LANG, LC_ALL and LC_NUMERIC alike),
    // its time fixed by SOURCE_DATE_EPOCH.
    fs::path Izvjestaj(const std::string& lokal, const std::string& ulaz) {
        const fs::path docx = mapa / ("izvjestaj-" + lokal + ".docx");
        const std::string naredba = "env LANG=" + lokal + " LC_ALL=" + lokal +
                                    " LC_NUMERIC=" + lokal +
                                    " SOURCE_DATE_EPOCH=1797501600 TMPDIR='" + mapa.string() +
                                    "' '" + NOSTREL_CALC_PROGRAM + "' " + ulaz + " --izvjestaj '" +
                                    docx.string() + "' 2>'" + (mapa / "greske").string() + "'";
        const int status = std::system(naredba.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Procitaj(mapa / "greske");
        return docx;
    }
    fs::path mapa;
};

TEST_F(IzvjestajULokalu, IstiDokumentUSvakomLokalu) {
    const fs::path hr = Izvjestaj("hr_HR.UTF-8", "--primjer");
    const std::string tekst = DioPaketa(hr, "word/document.xml");
    ASSERT_FALSE(tekst.empty());
    // The date as Croatian writes it, numbers with the decimal comma.
    EXPECT_THAT(tekst, HasSubstr("Datum: 17. 12. 2026."));
    EXPECT_THAT(tekst, HasSubstr("ε = √(235 / fy) = √(235 / 355) = 0,814"));
    EXPECT_THAT(tekst, Not(HasSubstr("0.814")));
    // The document's times are the fixed ones, in UTC.
    EXPECT_THAT(DioPaketa(hr, "docProps/core.xml"), HasSubstr("2026-12-17T10:00:00Z"));

    // Every part of the package, pictures included, is the same under an
    // English and the C locale.
    const std::string paket = Procitaj(hr);
    for (const char* lokal : {"C", "en_US.UTF-8", "C.UTF-8"})
        EXPECT_TRUE(Procitaj(Izvjestaj(lokal, "--primjer")) == paket) << lokal;
}

// SOURCE_DATE_EPOCH fixes the report's time only when it is a plain count of
// seconds; anything else leaves the clock.
TEST(VrijemeIzvjestaja, IzSourceDateEpochIliSata) {
    struct {
        const char* varijabla;
        const char* datum; // nullptr: the clock's
    } const slucajevi[] = {
        {"1797501600", "17. 12. 2026."},
        {"1797465599", "16. 12. 2026."},
        {"0", "1. 1. 1970."},
        {"1000000000", "9. 9. 2001."},
        {nullptr, nullptr},
        {"", nullptr},
        {"-5", nullptr},
        {"17e8", nullptr},
        {" 1797501600", nullptr},
        {"99999999999999999999", nullptr},
    };
    for (const auto& s : slucajevi) {
        const QDateTime v = VrijemeIzvjestaja(s.varijabla);
        ASSERT_TRUE(v.isValid());
        if (s.datum) {
            EXPECT_EQ(DatumIzvjestaja(v), s.datum) << s.varijabla;
            EXPECT_EQ(v.toSecsSinceEpoch(), std::stoll(s.varijabla));
        } else {
            EXPECT_LT(std::abs(v.secsTo(QDateTime::currentDateTime())), 60)
                << (s.varijabla ? s.varijabla : "(nema)");
        }
    }
}

} // namespace
