/*
 * Exercises the file-writing helpers on real files, in a fresh temporary folder per test.
 * ZapisiKaoPreusmjerenje should act like a shell redirection: a regular file is replaced whole
 * with its permissions kept, links are followed, and pipes and character devices are written in
 * place. Folders, missing folders and unsafe links are refused with a readable cause.
 * ZapisiNovuDatoteku, UvediPodNovimImenom, TPrivatnaMapa and UkloniStareDatoteke cover the
 * program's own folders, where nothing already standing under a name is opened or followed. A
 * derived fixture mounts a small tmpfs to check that a failed BMP save leaves nothing behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

#include "Crtanje.h"
#include "Datoteke.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// A user id other than root, used as the owner of files and links that must belong to someone
// else; it can only be assigned when the tests run as root.
constexpr uid_t Nobody = 65534;

std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The temporary stream is closed at the end of the statement, so the content is on disk before the
// next line runs.
void Upisi(const fs::path& put, const std::string& sadrzaj) {
    std::ofstream(put, std::ios::binary) << sadrzaj;
}

// lstat rather than stat, so a link is described itself and not its target; a failure is recorded
// as a test failure and a zero-filled struct is returned.
struct stat Lstat(const fs::path& put) {
    struct stat st {};
    EXPECT_EQ(::lstat(put.c_str(), &st), 0) << put;
    return st;
}

// Turns the EGreskaDatoteke thrown by the action into its message, or a fixed marker when nothing
// is thrown, so causes can be compared with EXPECT_EQ; any other exception propagates.
std::string Uzrok(const std::function<void()>& radnja) {
    try {
        radnja();
    } catch (const EGreskaDatoteke& e) {
        return e.what();
    }
    return "(bez greške)";
}

class Datoteke : public testing::Test {
  protected:
    // mkdtemp fills in the XXXXXX in place and creates the folder with mode 0700, so each test
    // gets a folder of its own.
    void SetUp() override {
        std::string predlozak = (fs::temp_directory_path() / "nostrel-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
        mapa = predlozak;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mapa, ec);
    }
    // Everything in the folder except `osim`.
    std::vector<std::string> Sadrzaj() const {
        // Sorted names of every entry in the folder, links and pipes included, so the comparisons
        // do not depend on directory order.
        std::vector<std::string> imena;
        for (const auto& d : fs::directory_iterator(mapa))
            imena.push_back(d.path().filename().string());
        std::sort(imena.begin(), imena.end());
        return imena;
    }
    fs::path mapa;
};

// ---- a path the user names: as a shell redirection --------------------------------------

TEST_F(Datoteke, ObicnaDatotekaSeZamjenjujeCijelaIZadrzavaDozvole) {
    const fs::path put = mapa / "izvjestaj.docx";
    ZapisiKaoPreusmjerenje(put.string(), "prvi");
    EXPECT_EQ(Procitaj(put), "prvi");
    // The umask can only be read by setting it, so it is set and restored at once. A new file
    // should then get 0666 minus the mask, as with a shell redirection; for example, a mask of 022
    // gives 0644.
    const mode_t maska = ::umask(022);
    ::umask(maska);
    EXPECT_EQ(Lstat(put).st_mode & 0777, 0666 & ~maska);

    ::chmod(put.c_str(), 0640);
    // A different inode after the second write shows the content went into a new file renamed over
    // the name.
    const ino_t stari = Lstat(put).st_ino;
    ZapisiKaoPreusmjerenje(put.string(), "drugi, dulji sadržaj");
    EXPECT_EQ(Procitaj(put), "drugi, dulji sadržaj");
    EXPECT_EQ(Lstat(put).st_mode & 0777, 0640u);
    EXPECT_NE(Lstat(put).st_ino, stari); // renamed into place, not rewritten
    EXPECT_EQ(Sadrzaj(), std::vector<std::string>{"izvjestaj.docx"}); // no temporary left
}

TEST_F(Datoteke, SimbolickaVezaOstajeACiljDobivaSadrzaj) {
    const fs::path cilj = mapa / "cilj.docx", veza = mapa / "veza.docx";
    Upisi(cilj, "staro");
    // The target is resolved against the link's own folder; the link itself must survive and only
    // the target gets the content.
    fs::create_symlink("cilj.docx", veza); // relative, as users make them
    ZapisiKaoPreusmjerenje(veza.string(), "novo");
    EXPECT_TRUE(fs::is_symlink(veza));
    EXPECT_EQ(fs::read_symlink(veza), "cilj.docx");
    EXPECT_EQ(Procitaj(cilj), "novo");

    // A link to a file not yet there: the file is created where it points.
    const fs::path visi = mapa / "visi.docx";
    fs::create_directory(mapa / "pod");
    fs::create_symlink(mapa / "pod" / "novi.docx", visi);
    ZapisiKaoPreusmjerenje(visi.string(), "x");
    EXPECT_TRUE(fs::is_symlink(visi));
    EXPECT_EQ(Procitaj(mapa / "pod" / "novi.docx"), "x");

    // A loop of links is refused with its cause.
    fs::create_symlink("petlja2", mapa / "petlja1");
    fs::create_symlink("petlja1", mapa / "petlja2");
    EXPECT_EQ(Uzrok([&] { ZapisiKaoPreusmjerenje((mapa / "petlja1").string(), "x"); }),
              "previše simboličkih veza");
}

TEST_F(Datoteke, CijevSePuniNaMjestuIOstajeCijev) {
    const fs::path cijev = mapa / "cijev";
    ASSERT_EQ(::mkfifo(cijev.c_str(), 0600), 0);
    // 300000 bytes exceed a pipe's buffer, so the write blocks until the reader thread drains it.
    std::string sadrzaj(300000, 'x'); // more than a pipe's buffer
    for (std::size_t i = 0; i < sadrzaj.size(); ++i)
        sadrzaj[i] = static_cast<char>('a' + i % 26);
    // The reader is started first, because opening a FIFO for writing waits until some reader has
    // opened it.
    auto citac = std::async(std::launch::async, [&] { return Procitaj(cijev); });
    ZapisiKaoPreusmjerenje(cijev.string(), sadrzaj);
    ASSERT_EQ(citac.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(citac.get(), sadrzaj);
    EXPECT_TRUE(S_ISFIFO(Lstat(cijev).st_mode));

    // The reader goes away: a clear cause, and the program is not ended by SIGPIPE.
    auto zatvara = std::async(std::launch::async, [&] {
        // This reader takes ten bytes and closes. The rest of the write then meets a pipe with no
        // reader, which must become an EGreskaDatoteke instead of SIGPIPE ending the test binary.
        const int fd = ::open(cijev.c_str(), O_RDONLY);
        char b[10];
        (void)::read(fd, b, sizeof b);
        ::close(fd);
    });
    EXPECT_EQ(Uzrok([&] { ZapisiKaoPreusmjerenje(cijev.string(), sadrzaj); }),
              "čitatelj je zatvorio cijev");
    zatvara.get();
}

// `--izvjestaj /dev/stdout | program`: /dev/stdout leads through
// /proc/self/fd/1 to a pipe that has no name ("pipe:[N]").
TEST_F(Datoteke, NeimenovanaCijevKrozProc) {
    // An anonymous pipe, reachable only through /proc/self/fd as the shell's pipe is through
    // /dev/stdout; it has no name to rename over, so the content must be written into it directly.
    int cijev[2];
    ASSERT_EQ(::pipe(cijev), 0);
    const std::string sadrzaj(300000, 'y'); // more than a pipe's buffer
    auto citac = std::async(std::launch::async, [&] {
        std::string procitano;
        char b[65536];
        ssize_t n;
        while ((n = ::read(cijev[0], b, sizeof b)) > 0)
            procitano.append(b, static_cast<std::size_t>(n));
        return procitano;
    });
    // Through a link of our own, as /dev/stdout is one.
    const fs::path veza = mapa / "stdout";
    fs::create_symlink("/proc/self/fd/" + std::to_string(cijev[1]), veza);
    // The write end is closed right after the call, whether or not it failed, so the reader thread
    // gets end-of-file and finishes.
    const std::string uzrok = Uzrok([&] { ZapisiKaoPreusmjerenje(veza.string(), sadrzaj); });
    ::close(cijev[1]); // the reader ends either way
    EXPECT_EQ(uzrok, "(bez greške)");
    ASSERT_EQ(citac.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(citac.get(), sadrzaj);
    ::close(cijev[0]);
    EXPECT_TRUE(fs::is_symlink(veza));
    // Nothing was made under the name the link points to.
    EXPECT_EQ(Sadrzaj(), std::vector<std::string>{"stdout"});
}

TEST_F(Datoteke, ZnakovniUredajSeNeZamjenjuje) {
    // As root, an atomic save would once have replaced /dev/null with a file.
    const struct stat prije = Lstat("/dev/null");
    // The inode and device number before and after show that /dev/null was written into, not
    // replaced by a regular file.
    ZapisiKaoPreusmjerenje("/dev/null", "sadržaj izvještaja");
    const struct stat poslije = Lstat("/dev/null");
    EXPECT_TRUE(S_ISCHR(poslije.st_mode));
    EXPECT_EQ(poslije.st_ino, prije.st_ino);
    EXPECT_EQ(poslije.st_rdev, prije.st_rdev);
}

TEST_F(Datoteke, MapaINepostojecaMapaSeOdbijaju) {
    // Both refusals must leave the folder empty, so no temporary file is left behind.
    EXPECT_EQ(Uzrok([&] { ZapisiKaoPreusmjerenje(mapa.string(), "x"); }),
              "to je mapa, a ne datoteka");
    EXPECT_EQ(Uzrok([&] { ZapisiKaoPreusmjerenje((mapa / "nema" / "r.docx").string(), "x"); }),
              "mapa ili datoteka ne postoji");
    EXPECT_TRUE(Sadrzaj().empty());
}

TEST_F(Datoteke, TudaVezaUJavnojLjepljivojMapiNijeSigurna) {
    if (::geteuid() != 0) GTEST_SKIP() << "vezu drugog korisnika može napraviti samo root";
    // A folder like /tmp: everyone writes, the sticky bit set.
    const fs::path javna = mapa / "javna";
    fs::create_directory(javna);
    ::chmod(javna.c_str(), 01777);
    const fs::path zrtva = mapa / "zrtva.txt";
    Upisi(zrtva, "važno");
    const fs::path veza = javna / "izvjestaj.docx";
    fs::create_symlink(zrtva, veza);
    // A link owned by another user, in a world-writable folder with the sticky bit, must be
    // refused; its target keeps its content and the link stays.
    ASSERT_EQ(::lchown(veza.c_str(), Nobody, Nobody), 0);
    EXPECT_THAT(Uzrok([&] { ZapisiKaoPreusmjerenje(veza.string(), "x"); }),
                HasSubstr("nije sigurna"));
    EXPECT_EQ(Procitaj(zrtva), "važno");
    EXPECT_TRUE(fs::is_symlink(veza));

    // The same link in a folder of its owner, or the user's own link: followed.
    ::chmod(javna.c_str(), 0755);
    // At 0755 the folder is no longer public, so the same foreign link is followed.
    ZapisiKaoPreusmjerenje(veza.string(), "vlastita mapa");
    EXPECT_EQ(Procitaj(zrtva), "vlastita mapa");
    ::chmod(javna.c_str(), 01777);
    // Owned by root, the test's own user here, the link is followed even in the sticky folder.
    ASSERT_EQ(::lchown(veza.c_str(), 0, 0), 0);
    ZapisiKaoPreusmjerenje(veza.string(), "vlastita veza");
    EXPECT_EQ(Procitaj(zrtva), "vlastita veza");
}

// ---- the program's own folders ---------------------------------------------------------

TEST_F(Datoteke, NovoImeNikadNeOtvaraPodmetnuto) {
    const fs::path zrtva = mapa / "zrtva.txt";
    Upisi(zrtva, "važno");
    const fs::path radna = mapa / "radna";
    fs::create_directory(radna);
    ZapisiNovuDatoteku((radna / "d.docx").string(), "dokument");
    EXPECT_EQ(Lstat(radna / "d.docx").st_mode & 0777, 0600u);
    // Something standing under the name: never opened, never followed.
    EXPECT_EQ(Uzrok([&] { ZapisiNovuDatoteku((radna / "d.docx").string(), "x"); }),
              "datoteka već postoji");
    fs::create_symlink(zrtva, radna / "veza.docx");
    EXPECT_EQ(Uzrok([&] { ZapisiNovuDatoteku((radna / "veza.docx").string(), "x"); }),
              "datoteka već postoji");

    // izv_1 as a link and izv_2 as a FIFO take the first two names; UvediPodNovimImenom must pass
    // over both without opening or following them and move d.docx to izv_3.
    fs::create_symlink(zrtva, mapa / "izv_1.docx");
    ASSERT_EQ(::mkfifo((mapa / "izv_2.docx").c_str(), 0666), 0);
    const std::string novi =
        UvediPodNovimImenom((radna / "d.docx").string(), mapa.string() + "/", "izv_", ".docx");
    EXPECT_EQ(novi, (mapa / "izv_3.docx").string());
    EXPECT_EQ(Procitaj(novi), "dokument");
    EXPECT_EQ(Procitaj(zrtva), "važno");
    EXPECT_TRUE(fs::is_symlink(mapa / "izv_1.docx"));
    EXPECT_TRUE(S_ISFIFO(Lstat(mapa / "izv_2.docx").st_mode));
}

TEST_F(Datoteke, PrivatnaMapaNestajeIUzGresku) {
    std::string put;
    try {
        // Expected to create a 0700 folder inside mapa and remove it with all its contents on
        // destruction, here during unwinding from the thrown exception.
        const TPrivatnaMapa radna(mapa.string());
        put = radna.Put();
        EXPECT_EQ(put.back(), '/');
        EXPECT_EQ(Lstat(put).st_mode & 07777, 0700u);
        fs::create_directories(put + "profil/a/b");
        Upisi(put + "profil/a/b/c", "x");
        throw std::runtime_error("prekid");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(fs::exists(put));
    EXPECT_TRUE(Sadrzaj().empty());
    EXPECT_THROW(TPrivatnaMapa((mapa / "nema").string()), EGreska);
}

// The predicate by which UkloniStareDatoteke recognises the program's names: those starting with
// izv_.
bool JeNase(std::string_view ime) {
    return ime.substr(0, 4) == "izv_";
}

TEST_F(Datoteke, SpremanjeCistiSamoSvojeStareDatoteke) {
    // Ages of 31 and 29 days straddle the 30-day limit passed below, so izv_stari goes and
    // izv_mladi stays.
    const auto staro = std::chrono::system_clock::now() - std::chrono::hours(24 * 31);
    const auto mlado = std::chrono::system_clock::now() - std::chrono::hours(24 * 29);
    auto postaviVrijeme = [](const fs::path& p, std::chrono::system_clock::time_point t) {
        const timespec v[2] = {{std::chrono::system_clock::to_time_t(t), 0},
                               {std::chrono::system_clock::to_time_t(t), 0}};
        // AT_SYMLINK_NOFOLLOW ages the link itself, not the file it points to.
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), v, AT_SYMLINK_NOFOLLOW), 0) << p;
    };
    Upisi(mapa / "izv_stari.docx", "x");
    Upisi(mapa / "izv_mladi.docx", "x");
    Upisi(mapa / "tudje_ime.docx", "x");
    fs::create_symlink(mapa / "tudje_ime.docx", mapa / "izv_veza.docx");
    ASSERT_EQ(::mkfifo((mapa / "izv_cijev.docx").c_str(), 0600), 0);
    // A working folder whose name starts with PrefiksRadneMape is also made old and is expected to
    // be removed with its contents.
    fs::create_directories(mapa / (std::string(PrefiksRadneMape) + "AbC123") / "profil");
    for (const char* ime :
         {"izv_stari.docx", "tudje_ime.docx", "izv_veza.docx", "izv_cijev.docx", "nostrel-AbC123"})
        postaviVrijeme(mapa / ime, staro);
    postaviVrijeme(mapa / "izv_mladi.docx", mlado);
    std::vector<std::string> ostaje = {"izv_cijev.docx", "izv_mladi.docx", "izv_veza.docx",
                                       "tudje_ime.docx"};
    // As root, an old file of another owner with the izv_ prefix can be made; it must stay, and is
    // inserted at the place that keeps the list sorted.
    if (::geteuid() == 0) {
        Upisi(mapa / "izv_drugog.docx", "x");
        ASSERT_EQ(::chown((mapa / "izv_drugog.docx").c_str(), Nobody, Nobody), 0);
        postaviVrijeme(mapa / "izv_drugog.docx", staro);
        ostaje.insert(ostaje.begin() + 1, "izv_drugog.docx");
    }
    // Two removals: izv_stari.docx and the old working folder. The link, the pipe, the young file
    // and the foreign name stay.
    EXPECT_EQ(UkloniStareDatoteke(mapa.string() + "/", JeNase, std::chrono::hours(24 * 30)), 2);
    EXPECT_EQ(Sadrzaj(), ostaje);
}

// ---- a full disk ------------------------------------------------------------------------

// A small tmpfs of its own; skipped (with the reason) where mounting is not allowed.
class PunDisk : public Datoteke {
  protected:
    void SetUp() override {
        Datoteke::SetUp();
        disk = mapa / "disk";
        fs::create_directory(disk);
        // A size of 2m leaves room for one 1.8 MB BMP but not a second, so the second save runs
        // out of space.
        if (::mount("nostrel-test", disk.c_str(), "tmpfs", 0, "size=2m,mode=0700") != 0)
            GTEST_SKIP() << "nije moguće montirati mali tmpfs (potreban je root): "
                         << UzrokGreske(errno);
        montiran = true;
    }
    void TearDown() override {
        if (montiran) ::umount2(disk.c_str(), MNT_DETACH);
        Datoteke::TearDown();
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
        // The message gives the full target path and the out-of-space cause, so the user knows
        // which picture failed and why.
        EXPECT_EQ(std::string(e.what()), "Slika se ne može spremiti u datoteku " +
                                             (disk / "V.bmp").string() +
                                             ": nema dovoljno prostora na disku.");
    }
    // The earlier picture whole, nothing under the new name, no temporary left.
    EXPECT_EQ(NaDisku(), std::vector<std::string>{"M.bmp"});
    EXPECT_EQ(Procitaj(disk / "M.bmp"), prvi);

    // Replacing the picture that is there: the old one stays whole.
    slika.fill(Qt::black);
    // Overwriting the existing picture on the full disk must fail as well, leaving the earlier
    // bytes of M.bmp and no other name.
    EXPECT_THROW(SpremiBmp(slika, (disk / "M.bmp").string()), EGreska);
    EXPECT_EQ(Procitaj(disk / "M.bmp"), prvi);
    EXPECT_EQ(NaDisku(), std::vector<std::string>{"M.bmp"});
}

} // namespace
