// The operating-system layer, run on Linux and (in the Windows build) under
// Wine: Unicode file names, per-thread objects.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ObjektNiti.h"
#include "Platforma.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder of its own in the system's temporary folder, removed at the end.
class PrivremenaMapa : public ::testing::Test {
  protected:
    fs::path mapa;
    void SetUp() override {
        std::random_device slucajno;
        for (int i = 0; i < 100 && mapa.empty(); ++i) {
            const fs::path p =
                fs::temp_directory_path() / ("nostrel-platforma-" + std::to_string(slucajno()));
            if (fs::create_directory(p)) mapa = p;
        }
        ASSERT_FALSE(mapa.empty());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mapa, ec);
    }
};

// Every Croatian letter, an en dash and a letter outside every 8-bit code page.
const std::string ImeHr = "Greda – čćđšž ČĆĐŠŽ Ω.json";

TEST_F(PrivremenaMapa, DatotekaSHrvatskimSlovimaPisePronalaziICita) {
    const std::string put = Utf8IzPuta(mapa) + "/" + ImeHr;
    {
        std::ofstream f(PutIzUtf8(put), std::ios::binary);
        ASSERT_TRUE(f);
        f << "{\"BrojPolja\": 2}";
    }
    // The folder lists the name exactly as written, letter for letter.
    std::vector<std::string> imena;
    for (const auto& d : fs::directory_iterator(mapa))
        imena.push_back(Utf8IzPuta(d.path().filename()));
    ASSERT_EQ(imena.size(), 1u);
    EXPECT_EQ(imena[0], ImeHr);

    std::ifstream f(PutIzUtf8(put), std::ios::binary);
    ASSERT_TRUE(f);
    std::string sadrzaj;
    std::getline(f, sadrzaj);
    EXPECT_EQ(sadrzaj, "{\"BrojPolja\": 2}");
    EXPECT_TRUE(SmijeSePisatiU(mapa));
}

TEST(Put, Utf8TamoIObratno) {
    EXPECT_EQ(Utf8IzPuta(PutIzUtf8(ImeHr)), ImeHr);
    EXPECT_EQ(Utf8IzPuta(PutIzUtf8(ImeHr).stem()), "Greda – čćđšž ČĆĐŠŽ Ω");
    EXPECT_EQ(Utf8IzPuta(PutIzUtf8("")), "");
}

// ------------------------------------------------------------ per-thread objects

struct TBrojeni {
    static std::atomic<int> Zivih;
    std::vector<double> Podaci = std::vector<double>(1000, 1.0);
    TBrojeni() { ++Zivih; }
    ~TBrojeni() { --Zivih; }
};
std::atomic<int> TBrojeni::Zivih{0};

TEST(ObjektNiti, SvakaNitSvojIUnistenKadNitZavrsi) {
    // Many short-lived threads, as a batch starts and ends its workers: each
    // thread keeps one object from call to call, and each is destroyed (once)
    // when its thread ends, its heap intact.
    for (int krug = 0; krug < 20; ++krug) {
        std::vector<std::thread> niti;
        std::atomic<int> istih{0};
        for (int i = 0; i < 8; ++i)
            niti.emplace_back([&istih, i] {
                TBrojeni& a = ObjektNiti<TBrojeni>();
                a.Podaci.assign(2000, i);
                if (&ObjektNiti<TBrojeni>() == &a && a.Podaci[1999] == i) ++istih;
            });
        for (auto& n : niti)
            n.join();
        EXPECT_EQ(istih.load(), 8) << "krug " << krug;
        EXPECT_EQ(TBrojeni::Zivih.load(), 0) << "krug " << krug;
    }
}

TEST(ObjektNiti, OznakaRazlikujeIstiTip) {
    struct A;
    struct B;
    std::vector<int>& a = ObjektNiti<std::vector<int>, A>();
    std::vector<int>& b = ObjektNiti<std::vector<int>, B>();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(&a, &(ObjektNiti<std::vector<int>, A>()));
}

} // namespace
