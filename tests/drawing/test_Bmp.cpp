/*
 * Checks that SpremiBmp on a full disk throws an EGreska and leaves no half-written file. Each
 * test mounts its own 2 MB tmpfs and saves one 1.8 MB picture, which fits. It then tries to save a
 * second under a new name and over the first, and checks the message, the first file's bytes and
 * the folder's names. When mounting is refused, SetUp skips the test; TearDown unmounts only what
 * was mounted and always removes the folder.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <unistd.h>

#include "Crtanje.h"
#include "Datoteke.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string, not an
// error.
std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A small tmpfs of its own; skipped (with the reason) where mounting is not allowed.
class PunDisk : public testing::Test {
  protected:
    void SetUp() override {
        std::string predlozak = (fs::temp_directory_path() / "nostrel-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
        disk = predlozak;
        // A size of 2m holds one 1.8 MB BMP but not two, which is what makes the second save run
        // out of space.
        if (::mount("nostrel-test", disk.c_str(), "tmpfs", 0, "size=2m,mode=0700") != 0)
            GTEST_SKIP() << "nije moguće montirati mali tmpfs (potreban je root): "
                         << UzrokGreske(errno);
        montiran = true;
    }
    void TearDown() override {
        // MNT_DETACH detaches the mount even if something still uses it, so remove_all afterwards
        // works on the plain mount point.
        if (montiran) ::umount2(disk.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(disk, ec);
    }
    std::vector<std::string> NaDisku() const {
        std::vector<std::string> imena;
        for (const auto& d : fs::directory_iterator(disk))
            imena.push_back(d.path().filename().string());
        std::sort(imena.begin(), imena.end());
        return imena;
    }
    fs::path disk;
    bool montiran = false;
};

TEST_F(PunDisk, SlikaNikadNijePolovicna) {
    QImage slika(1400, 440, QImage::Format_RGB888); // 1.8 MB as BMP
    slika.fill(Qt::white);
    SpremiBmp(slika, (disk / "M.bmp").string()); // fits once
    const std::string prvi = Procitaj(disk / "M.bmp");
    try {
        SpremiBmp(slika, (disk / "V.bmp").string());
        FAIL() << "očekivana greška";
    } catch (const EGreska& e) {
        EXPECT_EQ(std::string(e.what()), "Slika se ne može spremiti u datoteku " +
                                             (disk / "V.bmp").string() +
                                             ": nema dovoljno prostora na disku.");
    }
    // The earlier picture whole, nothing under the new name, no temporary left.
    EXPECT_EQ(NaDisku(), std::vector<std::string>{"M.bmp"});
    EXPECT_EQ(Procitaj(disk / "M.bmp"), prvi);

    // Replacing the picture that is there: the old one stays whole.
    slika.fill(Qt::black);
    EXPECT_THROW(SpremiBmp(slika, (disk / "M.bmp").string()), EGreska);
    EXPECT_EQ(Procitaj(disk / "M.bmp"), prvi);
    EXPECT_EQ(NaDisku(), std::vector<std::string>{"M.bmp"});
}

} // namespace
