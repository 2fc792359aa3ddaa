#ifndef _WIN32
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <pthread.h>
#include <csignal>
#include <sys/wait.h>
#include "Platforma.h"
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

#include "Datoteke.h"
#include "PomocDatoteka.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;

void Upisi(const fs::path& put, const std::string& sadrzaj) {
    std::ofstream(put, std::ios::binary) << sadrzaj;
}

struct stat Lstat(const fs::path& put) {
    struct stat st {};
    EXPECT_EQ(::lstat(put.c_str(), &st), 0) << put;
    return st;
}

class Datoteke : public testing::Test {
  protected:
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
    const mode_t maska = ::umask(022);
    ::umask(maska);
    EXPECT_EQ(Lstat(put).st_mode & 0777, 0666 & ~maska);

    ::chmod(put.c_str(), 0640);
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
    std::string sadrzaj(300000, 'x'); // more than a pipe's buffer
    for (std::size_t i = 0; i < sadrzaj.size(); ++i)
        sadrzaj[i] = static_cast<char>('a' + i % 26);
    auto citac = std::async(std::launch::async, [&] { return Procitaj(cijev); });
    ZapisiKaoPreusmjerenje(cijev.string(), sadrzaj);
    ASSERT_EQ(citac.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(citac.get(), sadrzaj);
    EXPECT_TRUE(S_ISFIFO(Lstat(cijev).st_mode));

    // The reader goes away: a clear cause, and the program is not ended by SIGPIPE.
    auto zatvara = std::async(std::launch::async, [&] {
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
    ZapisiKaoPreusmjerenje("/dev/null", "sadržaj izvještaja");
    const struct stat poslije = Lstat("/dev/null");
    EXPECT_TRUE(S_ISCHR(poslije.st_mode));
    EXPECT_EQ(poslije.st_ino, prije.st_ino);
    EXPECT_EQ(poslije.st_rdev, prije.st_rdev);
}

TEST_F(Datoteke, MapaINepostojecaMapaSeOdbijaju) {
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
    ASSERT_EQ(::lchown(veza.c_str(), Nobody, Nobody), 0);
    EXPECT_THAT(Uzrok([&] { ZapisiKaoPreusmjerenje(veza.string(), "x"); }),
                HasSubstr("nije sigurna"));
    EXPECT_EQ(Procitaj(zrtva), "važno");
    EXPECT_TRUE(fs::is_symlink(veza));

    // The same link in a folder of its owner, or the user's own link: followed.
    ::chmod(javna.c_str(), 0755);
    ZapisiKaoPreusmjerenje(veza.string(), "vlastita mapa");
    EXPECT_EQ(Procitaj(zrtva), "vlastita mapa");
    ::chmod(javna.c_str(), 01777);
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

bool JeNase(std::string_view ime) {
    return ime.substr(0, 4) == "izv_";
}

TEST_F(Datoteke, SpremanjeCistiSamoSvojeStareDatoteke) {
    const auto staro = std::chrono::system_clock::now() - std::chrono::hours(24 * 31);
    const auto mlado = std::chrono::system_clock::now() - std::chrono::hours(24 * 29);
    auto postaviVrijeme = [](const fs::path& p, std::chrono::system_clock::time_point t) {
        const timespec v[2] = {{std::chrono::system_clock::to_time_t(t), 0},
                               {std::chrono::system_clock::to_time_t(t), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), v, AT_SYMLINK_NOFOLLOW), 0) << p;
    };
    Upisi(mapa / "izv_stari.docx", "x");
    Upisi(mapa / "izv_mladi.docx", "x");
    Upisi(mapa / "tudje_ime.docx", "x");
    fs::create_symlink(mapa / "tudje_ime.docx", mapa / "izv_veza.docx");
    ASSERT_EQ(::mkfifo((mapa / "izv_cijev.docx").c_str(), 0600), 0);
    fs::create_directories(mapa / (std::string(PrefiksRadneMape) + "AbC123") / "profil");
    for (const char* ime :
         {"izv_stari.docx", "tudje_ime.docx", "izv_veza.docx", "izv_cijev.docx", "nostrel-AbC123"})
        postaviVrijeme(mapa / ime, staro);
    postaviVrijeme(mapa / "izv_mladi.docx", mlado);
    std::vector<std::string> ostaje = {"izv_cijev.docx", "izv_mladi.docx", "izv_veza.docx",
                                       "tudje_ime.docx"};
    if (::geteuid() == 0) {
        Upisi(mapa / "izv_drugog.docx", "x");
        ASSERT_EQ(::chown((mapa / "izv_drugog.docx").c_str(), Nobody, Nobody), 0);
        postaviVrijeme(mapa / "izv_drugog.docx", staro);
        ostaje.insert(ostaje.begin() + 1, "izv_drugog.docx");
    }
    EXPECT_EQ(UkloniStareDatoteke(mapa.string() + "/", JeNase, std::chrono::hours(24 * 30)), 2);
    EXPECT_EQ(Sadrzaj(), ostaje);
}

// ---- hostile folders and existing files, as the shell's `>` --------------------------

// Runs `radnja` in a child process as user nobody and returns what it
// returned (the cause of a failure, or "(bez greške)").
std::string KaoNobody(const std::function<std::string()>& radnja) {
    int cijev[2];
    if (::pipe(cijev) != 0) return "pipe";
    const pid_t dijete = ::fork();
    if (dijete == 0) {
        ::close(cijev[0]);
        std::string rez;
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
            rez = "setuid";
        } else {
            try {
                rez = radnja();
            } catch (const std::exception& e) {
                rez = e.what();
            }
        }
        (void)!::write(cijev[1], rez.data(), rez.size());
        ::_exit(0);
    }
    ::close(cijev[1]);
    std::string rez;
    char b[256];
    ssize_t n;
    while ((n = ::read(cijev[0], b, sizeof b)) > 0)
        rez.append(b, static_cast<std::size_t>(n));
    ::close(cijev[0]);
    int status = 0;
    ::waitpid(dijete, &status, 0);
    return rez;
}

class KaoDrugiKorisnik : public Datoteke {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "drugog korisnika (nobody) može glumiti samo root";
        Datoteke::SetUp();
        ::chmod(mapa.c_str(), 0755);
    }
};

TEST_F(KaoDrugiKorisnik, TudaVezaUMapiUKojuDrugiPisuNijeSigurnaNiBezLjepljivogBita) {
    const fs::path zrtva = mapa / "zrtva.txt";
    Upisi(zrtva, "važno");
    ::chmod(zrtva.c_str(), 0600);
    // Others may write (not sticky), or the folder is another user's: a link
    // its writer or owner made there is refused, also for root.
    for (const auto& [mod, vlasnik] : {std::pair{0777, 0u}, std::pair{0755, Nobody}}) {
        const fs::path javna = mapa / ("javna" + std::to_string(mod) + std::to_string(vlasnik));
        fs::create_directory(javna);
        ::chmod(javna.c_str(), static_cast<mode_t>(mod));
        ASSERT_EQ(::chown(javna.c_str(), vlasnik, vlasnik), 0);
        const fs::path veza = javna / "POZ 1.docx";
        fs::create_symlink(zrtva, veza);
        ASSERT_EQ(::lchown(veza.c_str(), Nobody, Nobody), 0);
        EXPECT_THAT(Uzrok([&] { ZapisiKaoPreusmjerenje(veza.string(), "x"); }),
                    HasSubstr("nije sigurna"));
        EXPECT_THAT(Uzrok([&] { TMapaPrograma(javna.string()).Zapisi("POZ 1.docx", "x"); }),
                    HasSubstr("nije sigurna"));
        EXPECT_EQ(Procitaj(zrtva), "važno");
    }
}

TEST_F(KaoDrugiKorisnik, PostojecaDatotekaKaoPreusmjerenjeLjuske) {
    ::chmod(mapa.c_str(), 0777);
    const fs::path vlastitaZasticena = mapa / "potpisan.docx", vlastita = mapa / "radni.docx",
                   tudaPisiva = mapa / "zajednicki.docx", tudaZasticena = mapa / "tudji.docx";
    for (const fs::path& p : {vlastitaZasticena, vlastita, tudaPisiva, tudaZasticena})
        Upisi(p, "staro");
    ASSERT_EQ(::chown(vlastitaZasticena.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(vlastita.c_str(), Nobody, Nobody), 0);
    ::chmod(vlastitaZasticena.c_str(), 0444);
    ::chmod(vlastita.c_str(), 0640);
    ::chmod(tudaPisiva.c_str(), 0666);
    ::chmod(tudaZasticena.c_str(), 0644);
    const ino_t inoVlastite = Lstat(vlastita).st_ino, inoTude = Lstat(tudaPisiva).st_ino;

    // Where `>` says "Permission denied": refused, the file as it was.
    for (const fs::path& p : {vlastitaZasticena, tudaZasticena}) {
        EXPECT_EQ(KaoNobody([&] { return Uzrok([&] { ZapisiKaoPreusmjerenje(p.string(), "novo"); }); }),
                  "pristup odbijen") << p;
        EXPECT_EQ(KaoNobody([&] {
                      return Uzrok([&] { TMapaPrograma(mapa.string()).Zapisi(p.filename().string(), "novo"); });
                  }),
                  "pristup odbijen") << p;
        EXPECT_EQ(Procitaj(p), "staro");
    }
    EXPECT_EQ(Lstat(vlastitaZasticena).st_mode & 07777, 0444u);
    // The user's own file: replaced whole, its mode kept.
    EXPECT_EQ(KaoNobody([&] { return Uzrok([&] { ZapisiKaoPreusmjerenje(vlastita.string(), "novo"); }); }),
              "(bez greške)");
    EXPECT_EQ(Procitaj(vlastita), "novo");
    EXPECT_NE(Lstat(vlastita).st_ino, inoVlastite);
    EXPECT_EQ(Lstat(vlastita).st_mode & 07777, 0640u);
    // Another user's file this user may write: written in place, its owner and mode stay.
    EXPECT_EQ(KaoNobody([&] { return Uzrok([&] { ZapisiKaoPreusmjerenje(tudaPisiva.string(), "novo"); }); }),
              "(bez greške)");
    EXPECT_EQ(Procitaj(tudaPisiva), "novo");
    EXPECT_EQ(Lstat(tudaPisiva).st_ino, inoTude);
    EXPECT_EQ(Lstat(tudaPisiva).st_uid, 0u);
    EXPECT_EQ(Lstat(tudaPisiva).st_mode & 07777, 0666u);
    EXPECT_EQ(Sadrzaj(), (std::vector<std::string>{"potpisan.docx", "radni.docx", "tudji.docx",
                                                   "zajednicki.docx"}));
}

// ---- names the program makes in a folder ----------------------------------------------

TEST_F(Datoteke, ImeProgramaPrimaSamoObicnuDatotekuIliNista) {
    const TMapaPrograma m(mapa.string());
    m.Zapisi("POZ 1.docx", "prvi");
    m.Zapisi("POZ 1.docx", "drugi");
    EXPECT_EQ(Procitaj(mapa / "POZ 1.docx"), "drugi");
    // A FIFO is refused at once, never opened (the open would wait for a reader).
    ASSERT_EQ(::mkfifo((mapa / "POZ 2.docx").c_str(), 0666), 0);
    EXPECT_EQ(Uzrok([&] { m.Zapisi("POZ 2.docx", "x"); }),
              "na tom mjestu stoji cijev ili uređaj, a ne obična datoteka");
    fs::create_directory(mapa / "POZ 3.docx");
    EXPECT_EQ(Uzrok([&] { m.Zapisi("POZ 3.docx", "x"); }), "to je mapa, a ne datoteka");
    // The user's own link in the user's own folder is followed, as `>` does.
    Upisi(mapa / "cilj", "staro");
    fs::create_symlink("cilj", mapa / "POZ 4.docx");
    m.Zapisi("POZ 4.docx", "kroz vezu");
    EXPECT_EQ(Procitaj(mapa / "cilj"), "kroz vezu");
    EXPECT_EQ(Uzrok([&] { m.Zapisi("a/b", "x"); }), "neispravan argument sistemskog poziva");

    // A subfolder: made, or an existing folder used; a file there is refused.
    const TMapaPrograma pod = m.Podmapa("POZ 1");
    pod.Zapisi("nostrel_M.bmp", "slika");
    EXPECT_EQ(Procitaj(mapa / "POZ 1" / "nostrel_M.bmp"), "slika");
    EXPECT_EQ(m.Podmapa("POZ 1").Put(), mapa.string() + "/POZ 1/");
    EXPECT_EQ(Uzrok([&] { m.Podmapa("cilj"); }), "to nije mapa");
}

// The folder is opened once: whatever is moved or linked into its place after
// that is never written through (a deterministic stand-in for the race).
TEST_F(Datoteke, MapaProgramaOstajeIstaIKadJeZamijenjena) {
    const fs::path slike = mapa / "slike", zrtva = mapa / "zrtva";
    fs::create_directories(slike / "POZ 1");
    fs::create_directory(zrtva);
    Upisi(zrtva / "nostrel_M.bmp", "važno");
    const TMapaPrograma m(slike.string());
    const TMapaPrograma pod = m.Podmapa("POZ 1");
    fs::rename(slike / "POZ 1", mapa / "premjestena");
    fs::create_directory_symlink(zrtva, slike / "POZ 1");
    pod.Zapisi("nostrel_M.bmp", "nova slika");
    EXPECT_EQ(Procitaj(zrtva / "nostrel_M.bmp"), "važno");
    EXPECT_EQ(Procitaj(mapa / "premjestena" / "nostrel_M.bmp"), "nova slika");
}

// The user's own file in a folder the user may not write: `>` writes it in
// place, and so does the program (an atomic replace would need the folder).
TEST_F(KaoDrugiKorisnik, VlastitaDatotekaUZakljucanojMapiPiseSeNaMjestu) {
    const fs::path zakljucana = mapa / "zakljucana", f = zakljucana / "r.docx";
    fs::create_directory(zakljucana);
    Upisi(f, "staro");
    ASSERT_EQ(::chown(zakljucana.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(f.c_str(), Nobody, Nobody), 0);
    ::chmod(zakljucana.c_str(), 0555);
    const ino_t ino = Lstat(f).st_ino;
    EXPECT_EQ(KaoNobody([&] { return ProvjeriPreusmjerenje(f.string()).Greska; }), "");
    EXPECT_EQ(KaoNobody([&] { return ProvjeriPreusmjerenje((zakljucana / "novi.docx").string()).Greska; }),
              "pristup odbijen");
    EXPECT_EQ(KaoNobody([&] { return Uzrok([&] { ZapisiKaoPreusmjerenje(f.string(), "novo"); }); }),
              "(bez greške)");
    EXPECT_EQ(Procitaj(f), "novo");
    EXPECT_EQ(Lstat(f).st_ino, ino);
}

TEST_F(KaoDrugiKorisnik, PodmapaKrozTudjuVezuSeOdbija) {
    const fs::path slike = mapa / "slike", zrtva = mapa / "zrtva";
    fs::create_directory(slike);
    ::chmod(slike.c_str(), 01777); // sticky or not, the same
    fs::create_directory(zrtva);
    fs::create_directory_symlink(zrtva, slike / "POZ 1");
    ASSERT_EQ(::lchown((slike / "POZ 1").c_str(), Nobody, Nobody), 0);
    EXPECT_THAT(Uzrok([&] { TMapaPrograma(slike.string()).Podmapa("POZ 1"); }),
                HasSubstr("nije sigurna"));
    EXPECT_TRUE(fs::is_empty(zrtva));
}

// ---- waits that a stop request ends -----------------------------------------------------

// Sends SIGINT to the thread of `posao` until it returns (it may not yet wait
// when the first arrives), with the scope's handler (no SA_RESTART) in place.
template <class F> std::string PrekiniCekanje(F posao) {
    std::string rez;
    {
        const TPrekidSignalima prekid;
        pthread_t nit{};
        std::promise<pthread_t> idNiti;
        auto buducnost = std::async(std::launch::async, [&] {
            idNiti.set_value(::pthread_self());
            return Uzrok(posao);
        });
        nit = idNiti.get_future().get();
        const auto rok = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (buducnost.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready &&
               std::chrono::steady_clock::now() < rok)
            ::pthread_kill(nit, SIGINT);
        rez = buducnost.wait_for(std::chrono::seconds(0)) == std::future_status::ready
                  ? buducnost.get()
                  : "(i dalje čeka)";
        EXPECT_EQ(TPrekidSignalima::Primljen(), SIGINT);
    }
    { const TPrekidSignalima ponisti; } // the stop request taken back for the next tests
    return rez;
}

TEST_F(Datoteke, CekanjeNaCijevPrekidaSignal) {
    EXPECT_EQ(UzrokGreske(EINTR), "prekinuto signalom");
    const fs::path cijev = mapa / "cijev";
    ASSERT_EQ(::mkfifo(cijev.c_str(), 0600), 0);
    // Writing: the open waits for a reader that never comes.
    EXPECT_EQ(PrekiniCekanje([&] { ZapisiKaoPreusmjerenje(cijev.string(), "x"); }),
              "prekinuto signalom");
    // Reading: the FIFO opens at once, the first read waits for a writer.
    EXPECT_EQ(PrekiniCekanje([&] {
                  TUlazniTok t(cijev.string());
                  char b[16];
                  if (t.Citaj(b, sizeof b) != 0) throw EGreskaDatoteke("pročitano");
              }),
              "(bez greške)");
    // Reading: a writer that opened and writes nothing; the read ends with nothing.
    const int pisac = ::open(cijev.c_str(), O_RDWR); // holds both ends: opens never wait
    ASSERT_GE(pisac, 0);
    EXPECT_EQ(PrekiniCekanje([&] {
                  TUlazniTok t(cijev.string());
                  char b[16];
                  if (t.Citaj(b, sizeof b) != 0) throw EGreskaDatoteke("pročitano");
              }),
              "(bez greške)");
    ::close(pisac);
}

TEST_F(Datoteke, UlazniTokZnaVelicinuIIzlaz) {
    Upisi(mapa / "serija.jsonl", "{}\n{}\n");
    TUlazniTok t((mapa / "serija.jsonl").string());
    EXPECT_EQ(t.Velicina(), 6);
    EXPECT_FALSE(t.JeStandardniIzlaz());
    char b[16];
    EXPECT_EQ(t.Citaj(b, sizeof b), 6u);
    EXPECT_EQ(t.Citaj(b, sizeof b), 0u);
    int cijev[2];
    ASSERT_EQ(::pipe(cijev), 0);
    TUlazniTok c("/proc/self/fd/" + std::to_string(cijev[0]));
    EXPECT_EQ(c.Velicina(), -1);
    // Standard output is that very file (`--serija x.jsonl >> x.jsonl`).
    const int stari = ::dup(STDOUT_FILENO);
    const int f = ::open((mapa / "serija.jsonl").c_str(), O_WRONLY | O_APPEND);
    ::dup2(f, STDOUT_FILENO);
    const bool isti = t.JeStandardniIzlaz();
    ::dup2(stari, STDOUT_FILENO);
    ::close(stari);
    ::close(f);
    ::close(cijev[0]);
    ::close(cijev[1]);
    EXPECT_TRUE(isti);
}

TEST_F(Datoteke, SadrzajMapeNePreskaceNista) {
    Upisi(mapa / "a.nostrel", "{}");
    fs::create_symlink("nema.nostrel", mapa / "visi.nostrel");
    fs::create_symlink("petlja.nostrel", mapa / "petlja.nostrel");
    ASSERT_EQ(::mkfifo((mapa / "cijev.nostrel").c_str(), 0600), 0);
    std::vector<TStavkaMape> s = SadrzajMape(mapa.string());
    std::sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.Ime < b.Ime; });
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].Ime, "a.nostrel");
    EXPECT_EQ(s[0].Vrsta, EVrstaPuta::Obicna);
    EXPECT_EQ(s[1].Vrsta, EVrstaPuta::Cijev);
    EXPECT_EQ(s[2].Greska, "previše simboličkih veza");
    EXPECT_EQ(s[3].Greska, "simbolička veza ne vodi nikamo");
    // A design file swapped for a FIFO after the listing: refused at once,
    // never waited on for a writer.
    EXPECT_EQ(Uzrok([&] { ProcitajCijeluDatoteku((mapa / "cijev.nostrel").string()); }),
              "to nije obična datoteka");
}

} // namespace
#endif
