// The report as the user makes it: the real nostrel-calc processes side by
// side, paths that are FIFOs or links, a full disk, PDF through LibreOffice,
// and signals during the conversion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

#include "Crtanje.h"
#include "Datoteke.h"
#include "Pdf.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The /proc state of a process that was sent a signal, once it is gone or a
// zombie; a signal is delivered when the process next runs, so a loaded machine
// gets up to ten seconds. Empty when the process is gone.
std::string StanjeNakonZavrsetka(int pid) {
    const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    std::string stanje = Procitaj(stat);
    for (int i = 0; i < 500 && !stanje.empty() && stanje.find(") Z ") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stanje = Procitaj(stat);
    }
    return stanje;
}

struct TProgram {
    int kod = -1;
    std::string izlaz, greske;
};

// `okolina` goes before the program (e.g. "PATH=… TMPDIR=…").
TProgram Pokreni(const fs::path& mapa, const std::string& argumenti,
                 const std::string& okolina = "") {
    static int broj = 0;
    const std::string n = std::to_string(++broj);
    const fs::path izlaz = mapa / ("stdout" + n), greske = mapa / ("stderr" + n);
    const std::string naredba = "env " + okolina + " '" + NOSTREL_CALC_PROGRAM + "' " + argumenti +
                                " </dev/null >'" + izlaz.string() + "' 2>'" + greske.string() + "'";
    const int status = std::system(naredba.c_str());
    TProgram p;
    p.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    p.izlaz = Procitaj(izlaz);
    p.greske = Procitaj(greske);
    fs::remove(izlaz);
    fs::remove(greske);
    return p;
}

// The pictures embedded in a .docx, in the package's order.
std::vector<QImage> SlikeIzDocx(const fs::path& docx) {
    std::vector<QImage> slike;
    int greska = 0;
    zip_t* z = zip_open(docx.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &greska);
    if (!z) {
        ADD_FAILURE() << "paket se ne otvara: " << docx;
        return slike;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        if (std::string(st.name).rfind("word/media/", 0) != 0) continue;
        QByteArray b(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        EXPECT_EQ(zip_fread(f, b.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        slike.push_back(QImage::fromData(b).convertToFormat(QImage::Format_RGB888));
    }
    zip_close(z);
    return slike;
}

class IzvjestajPrograma : public testing::Test {
  protected:
    void SetUp() override {
        std::string predlozak = (fs::temp_directory_path() / "nostrel-prog-XXXXXX").string();
        ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
        mapa = predlozak;
        tmp = mapa / "tmp";
        fs::create_directory(tmp);
        fs::create_directory(mapa / "run");
        fs::permissions(mapa / "run", fs::perms::owner_all);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mapa, ec);
    }
    // The calculator's private folders go to `tmp`: the tests see that none is left.
    // (Qt makes its runtime folder in TMPDIR when XDG_RUNTIME_DIR is not set.)
    std::string Okolina() const {
        return "TMPDIR='" + tmp.string() + "' XDG_RUNTIME_DIR='" + (mapa / "run").string() + "'";
    }
    bool TmpPrazan() const { return fs::is_empty(tmp); }
    fs::path mapa, tmp;
};

// ---- reports side by side ----------------------------------------------------------------

TEST_F(IzvjestajPrograma, OsamIstodobnihIzvjestajaNosiSvojeSlike) {
    // Eight different beams: profile, span count and loads all differ.
    constexpr int N = 8;
    std::string naredba;
    for (int k = 0; k < N; ++k) {
        const fs::path ulaz = mapa / ("ulaz" + std::to_string(k) + ".json");
        std::ofstream(ulaz) << "{\"BrojPolja\": " << (k % 4) + 1 << ", \"ProfilIdx\": " << 8 + k
                            << ", \"DesniUpet\": " << (k % 2 ? "true" : "false") << "}";
        naredba += "'" + std::string(NOSTREL_CALC_PROGRAM) + "' '" + ulaz.string() +
                   "' --izvjestaj '" + (mapa / ("r" + std::to_string(k) + ".docx")).string() +
                   "' 2>>'" + (mapa / "greske.txt").string() + "' & ";
    }
    // All eight started at once, and waited for.
    naredba = "env " + Okolina() + " sh -c \"" + naredba + " wait\"";
    ASSERT_EQ(std::system(naredba.c_str()), 0);
    EXPECT_EQ(Procitaj(mapa / "greske.txt"), "");
    EXPECT_TRUE(TmpPrazan());

    for (int k = 0; k < N; ++k) {
        // The same design's report made alone (the report draws its own
        // copies of the pictures, for paper).
        const fs::path sam = mapa / ("sam" + std::to_string(k) + ".docx");
        const TProgram p = Pokreni(mapa,
                                   "'" + (mapa / ("ulaz" + std::to_string(k) + ".json")).string() +
                                       "' --izvjestaj '" + sam.string() + "'",
                                   Okolina());
        ASSERT_EQ(p.kod, 0) << p.greske;
        const std::vector<QImage> sama = SlikeIzDocx(sam);
        ASSERT_EQ(sama.size(), 6u) << "izvještaj " << k;

        const std::vector<QImage> ugradjene =
            SlikeIzDocx(mapa / ("r" + std::to_string(k) + ".docx"));
        ASSERT_EQ(ugradjene.size(), 6u) << "izvještaj " << k;
        // Every embedded picture is, pixel for pixel, one of its own design's six.
        std::vector<int> nadjene(6, 0);
        for (const QImage& u : ugradjene) {
            bool nadjena = false;
            for (std::size_t i = 0; i < sama.size(); ++i)
                if (!sama[i].isNull() && u == sama[i]) {
                    ++nadjene[i];
                    nadjena = true;
                }
            EXPECT_TRUE(nadjena) << "izvještaj " << k << " nosi tuđu ili oštećenu sliku";
        }
        EXPECT_EQ(nadjene, std::vector<int>(6, 1)) << "izvještaj " << k;
    }
}

// ---- the path the user names ------------------------------------------------------------

TEST_F(IzvjestajPrograma, UCijevIKrozSimbolickuVezu) {
    const fs::path cijev = mapa / "cijev";
    ASSERT_EQ(::mkfifo(cijev.c_str(), 0600), 0);
    auto citac = std::async(std::launch::async, [&] { return Procitaj(cijev); });
    const TProgram p = Pokreni(mapa, "--primjer --izvjestaj '" + cijev.string() + "'", Okolina());
    ASSERT_EQ(citac.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(p.kod, 0) << p.greske;
    const std::string procitano = citac.get();
    EXPECT_EQ(procitano.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_GT(procitano.size(), 10000u);
    struct stat st {};
    ASSERT_EQ(::lstat(cijev.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // The same document through a link: the link stays, its target gets it.
    const fs::path cilj = mapa / "cilj.docx", veza = mapa / "veza.docx";
    fs::create_symlink(cilj, veza);
    const TProgram v = Pokreni(mapa, "--primjer --izvjestaj '" + veza.string() + "'", Okolina());
    EXPECT_EQ(v.kod, 0) << v.greske;
    EXPECT_TRUE(fs::is_symlink(veza));
    // (The document's time of creation may differ by a second.)
    const std::string kroz = Procitaj(cilj);
    EXPECT_EQ(kroz.substr(0, 4), procitano.substr(0, 4));
    EXPECT_NEAR(static_cast<double>(kroz.size()), static_cast<double>(procitano.size()), 64.0);
    EXPECT_TRUE(TmpPrazan());
}

TEST_F(IzvjestajPrograma, BezMapeUKorisnikovojPrivremenojMapi) {
    // The home cache cannot be made; the report does not need it.
    const fs::path put = mapa / "r.docx";
    const TProgram p = Pokreni(mapa, "--primjer --izvjestaj '" + put.string() + "'",
                               "-u XDG_RUNTIME_DIR TMPDIR='" + tmp.string() +
                                   "' HOME=/nema/doma XDG_CACHE_HOME=/proc/nema");
    EXPECT_EQ(p.kod, 0);
    // Only the program's own messages on stderr (none here), nothing from Qt.
    EXPECT_EQ(p.greske, "");
    EXPECT_EQ(p.izlaz, "");
    EXPECT_EQ(Procitaj(put).substr(0, 2), "PK");
}

// A small tmpfs of its own; skipped (with the reason) where mounting is not allowed.
class PunDiskPrograma : public IzvjestajPrograma {
  protected:
    void SetUp() override {
        IzvjestajPrograma::SetUp();
        disk = mapa / "disk";
        fs::create_directory(disk);
        if (::mount("nostrel-test", disk.c_str(), "tmpfs", 0, "size=3m,mode=0755") != 0)
            GTEST_SKIP() << "nije moguće montirati mali tmpfs (potreban je root): "
                         << UzrokGreske(errno);
        montiran = true;
    }
    void TearDown() override {
        if (montiran) ::umount2(disk.c_str(), MNT_DETACH);
        IzvjestajPrograma::TearDown();
    }
    fs::path disk;
    bool montiran = false;
};

TEST_F(PunDiskPrograma, SlikeIIzvjestajKazuUzrokINistaPolovicno) {
    const TProgram p = Pokreni(mapa, "--primjer --slike '" + disk.string() + "'", Okolina());
    EXPECT_EQ(p.kod, 1);
    EXPECT_THAT(p.greske, testing::StartsWith("Greška pri izradi slika: Slika se ne može spremiti "
                                              "u datoteku " +
                                              disk.string() + "/"));
    EXPECT_THAT(p.greske, HasSubstr(": nema dovoljno prostora na disku.\n"));
    // Every picture that stands is whole (its BMP size field matches), no temporaries.
    int cijelih = 0;
    for (const auto& d : fs::directory_iterator(disk)) {
        const std::string ime = d.path().filename().string();
        EXPECT_NE(ime[0], '.') << ime;
        const std::string s = Procitaj(d.path());
        ASSERT_GE(s.size(), 6u);
        const std::uint32_t velicina =
            static_cast<unsigned char>(s[2]) | static_cast<unsigned char>(s[3]) << 8 |
            static_cast<unsigned char>(s[4]) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(s[5])) << 24;
        EXPECT_EQ(velicina, s.size()) << ime;
        ++cijelih;
    }
    EXPECT_LT(cijelih, 6);

    // The disk full to the last byte: the report fails with its cause, no file.
    {
        std::ofstream puni(disk / "punilo", std::ios::binary);
        const std::string blok(1 << 16, 'x');
        while (puni.write(blok.data(), blok.size())) {
        }
    }
    const fs::path docx = disk / "r.docx";
    const TProgram r = Pokreni(mapa, "--primjer --izvjestaj '" + docx.string() + "'", Okolina());
    EXPECT_EQ(r.kod, 1);
    EXPECT_EQ(r.greske, "Greška pri izradi Word dokumenta: Nije moguće zapisati izvještaj u "
                        "datoteku " +
                            docx.string() + ": nema dovoljno prostora na disku.\n");
    EXPECT_FALSE(fs::exists(docx));
    for (const auto& d : fs::directory_iterator(disk))
        EXPECT_NE(d.path().filename().string()[0], '.') << d.path();
    EXPECT_TRUE(TmpPrazan());
}

TEST_F(IzvjestajPrograma, SigtermTijekomSlikaNeOstavljaPolovicnuSliku) {
    // Whenever the signal comes, the folder holds only whole pictures.
    for (int pokusaj = 0; pokusaj < 6; ++pokusaj) {
        const fs::path slike = mapa / ("slike" + std::to_string(pokusaj));
        fs::create_directory(slike);
        const std::string naredba = "exec env " + Okolina() + " '" + NOSTREL_CALC_PROGRAM +
                                    "' --primjer --slike '" + slike.string() + "' 2>/dev/null";
        const pid_t p = ::fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            ::execl("/bin/sh", "sh", "-c", naredba.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(60 * pokusaj));
        ::kill(p, SIGTERM);
        int status = 0;
        ASSERT_EQ(::waitpid(p, &status, 0), p);
        for (const auto& d : fs::directory_iterator(slike)) {
            const std::string ime = d.path().filename().string();
            EXPECT_NE(ime[0], '.') << "privremena datoteka ostala: " << ime;
            const QImage slika(QString::fromStdString(d.path().string()));
            EXPECT_FALSE(slika.isNull()) << ime;
        }
    }
}

// ---- PDF --------------------------------------------------------------------------------

TEST_F(IzvjestajPrograma, PdfKojiSeMozeProcitati) {
    if (std::system("command -v soffice >/dev/null && command -v pdftotext >/dev/null") != 0)
        GTEST_FAIL() << "LibreOffice (soffice) ili pdftotext nije instaliran";
    // Three conversions side by side, each with its own LibreOffice profile.
    std::string naredba;
    for (int k = 0; k < 3; ++k)
        naredba += "'" + std::string(NOSTREL_CALC_PROGRAM) + "' --primjer --izvjestaj '" +
                   (mapa / ("izvjestaj" + std::to_string(k) + ".PDF")).string() + "' >>'" +
                   (mapa / "izlaz.txt").string() + "' 2>&1 & ";
    naredba = "env " + Okolina() + " sh -c \"" + naredba + " wait\"";
    ASSERT_EQ(std::system(naredba.c_str()), 0);
    // LibreOffice's own output never mixed into the program's.
    EXPECT_EQ(Procitaj(mapa / "izlaz.txt"), "");
    EXPECT_TRUE(TmpPrazan());
    for (int k = 1; k < 3; ++k) {
        const std::string s = Procitaj(mapa / ("izvjestaj" + std::to_string(k) + ".PDF"));
        EXPECT_EQ(s.substr(0, 5), "%PDF-") << k;
        EXPECT_NE(s.find("%%EOF", s.size() - 32), std::string::npos) << k;
    }
    const fs::path pdf = mapa / "izvjestaj0.PDF";
    const std::string sadrzaj = Procitaj(pdf);
    ASSERT_EQ(sadrzaj.substr(0, 5), "%PDF-");

    const fs::path tekst = mapa / "izvjestaj.txt";
    ASSERT_EQ(std::system(
                  ("pdftotext -enc UTF-8 '" + pdf.string() + "' '" + tekst.string() + "'").c_str()),
              0);
    const std::string t = Procitaj(tekst);
    EXPECT_THAT(t, HasSubstr("STATIČKI PRORAČUN KONTINUIRANE ČELIČNE GREDE"));
    EXPECT_THAT(t, HasSubstr("γM0"));
    EXPECT_THAT(t, HasSubstr("Ležaj")); // a header cell of the reactions table
    EXPECT_THAT(t, HasSubstr("IPE 300"));
}

// A stand-in for LibreOffice at the head of PATH.
class LazniLibreOffice : public IzvjestajPrograma {
  protected:
    void Skripta(const std::string& tijelo) {
        fs::create_directory(mapa / "bin");
        const fs::path s = mapa / "bin" / "soffice";
        std::ofstream(s) << "#!/bin/sh\n" << tijelo << "\n";
        fs::permissions(s, fs::perms::owner_all);
    }
    std::string Put() const {
        return "PATH='" + (mapa / "bin").string() + ":/usr/bin:/bin' " + Okolina();
    }
};

TEST_F(LazniLibreOffice, IzlazniKodSeNeVjerujeIIzlazSeHvata) {
    const fs::path pdf = mapa / "r.pdf";
    // Says all went well, prints to both streams, writes nothing.
    Skripta("echo 'convert ok'; echo 'javaldx: warning' >&2; exit 0");
    const TProgram p = Pokreni(mapa, "--primjer --izvjestaj '" + pdf.string() + "'", Put());
    EXPECT_EQ(p.kod, 1);
    EXPECT_EQ(p.izlaz, "");
    EXPECT_EQ(p.greske, "Greška pri izradi Word dokumenta: LibreOffice nije izradio PDF (izlazni "
                        "kod 0).\n");
    EXPECT_FALSE(fs::exists(pdf));

    // A PDF cut short (the output folder is the argument after --outdir).
    Skripta("while [ \"$1\" != --outdir ]; do shift; done; "
            "n=$(basename \"$3\" .docx); printf '%%PDF-1.7\\n1 0 obj' > \"$2/$n.pdf\"");
    const TProgram k = Pokreni(mapa, "--primjer --izvjestaj '" + pdf.string() + "'", Put());
    EXPECT_EQ(k.greske,
              "Greška pri izradi Word dokumenta: PDF koji je izradio LibreOffice nije cjelovit.\n");
    EXPECT_FALSE(fs::exists(pdf));

    // Begins and ends as a PDF, with nothing a PDF needs between.
    Skripta("while [ \"$1\" != --outdir ]; do shift; done; "
            "n=$(basename \"$3\" .docx); printf '%%PDF-1.7\\n%%%%EOF\\n' > \"$2/$n.pdf\"");
    const TProgram prazan = Pokreni(mapa, "--primjer --izvjestaj '" + pdf.string() + "'", Put());
    EXPECT_EQ(prazan.greske,
              "Greška pri izradi Word dokumenta: PDF koji je izradio LibreOffice nije cjelovit.\n");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_TRUE(TmpPrazan());

    // No LibreOffice at all.
    const TProgram nema = Pokreni(mapa, "--primjer --izvjestaj '" + pdf.string() + "'",
                                  "PATH='" + (mapa / "prazna").string() + "' " + Okolina());
    EXPECT_EQ(nema.kod, 1);
    EXPECT_EQ(nema.greske, "Greška pri izradi Word dokumenta: LibreOffice (program soffice) nije "
                           "pronađen, a potreban je za izradu PDF-a. Instalirajte paket "
                           "libreoffice-writer.\n");
}

TEST_F(LazniLibreOffice, SigtermIKontrolaCZavrsavajuCijeluGrupu) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const fs::path pid = mapa / "pid", pdf = mapa / "r.pdf";
        fs::remove(pid);
        // Hangs, with a child of its own in the group.
        Skripta("sleep 300 & echo $! > '" + pid.string() + "'; wait");
        const fs::path izlaz = mapa / "greske.txt";
        const std::string naredba = "exec env " + Put() + " '" + NOSTREL_CALC_PROGRAM +
                                    "' --primjer --izvjestaj '" + pdf.string() + "' 2>'" +
                                    izlaz.string() + "'";
        const pid_t kalkulator = ::fork();
        ASSERT_GE(kalkulator, 0);
        if (kalkulator == 0) {
            ::execl("/bin/sh", "sh", "-c", naredba.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const auto rok = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(pid) || fs::file_size(pid) == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), rok) << "lažni LibreOffice nije pokrenut";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const pid_t dijete = std::stoi(Procitaj(pid));
        const auto poslano = std::chrono::steady_clock::now();
        ::kill(kalkulator, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(kalkulator, &status, 0), kalkulator);
        EXPECT_LT(std::chrono::steady_clock::now() - poslano, std::chrono::seconds(10));
        // Said, tidied up, then ended by the signal itself, as a shell expects.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(Procitaj(izlaz),
                  "Greška pri izradi Word dokumenta: Izrada izvještaja je prekinuta.\n");
        // The grandchild is gone too (a zombie until its parent is reaped counts as gone;
        // StanjeNakonZavrsetka waits for a loaded machine to deliver the signal).
        const std::string stanje = StanjeNakonZavrsetka(dijete);
        EXPECT_TRUE(stanje.empty() || stanje.find(") Z ") != std::string::npos) << stanje;
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_TRUE(TmpPrazan());
    }
}

TEST_F(LazniLibreOffice, PrespoOPretvorbiSePrekidaNakonRoka) {
    Skripta("sleep 300 & echo $! > '" + (mapa / "pid").string() + "'; wait");
    const TPrivatnaMapa radna(tmp.string());
    std::ofstream(radna.Put() + "izvjestaj.docx") << "PK";
    const auto pocetak = std::chrono::steady_clock::now();
    try {
        PretvoriUPdf(radna.Put() + "izvjestaj.docx", radna.Put(), {}, std::chrono::seconds(1),
                     (mapa / "bin" / "soffice").string());
        FAIL() << "očekivana greška";
    } catch (const EGreska& e) {
        EXPECT_EQ(std::string(e.what()),
                  "LibreOffice nije završio pretvorbu u PDF u 1 s; pretvorba je prekinuta.");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - pocetak, std::chrono::seconds(10));
    // On a busy machine the one second may end before the stand-in has started its
    // child; then there is no grandchild to look for, and the group was ended anyway.
    const std::string pid = Procitaj(mapa / "pid");
    if (!pid.empty() && std::isdigit(static_cast<unsigned char>(pid[0]))) {
        const std::string stanje = StanjeNakonZavrsetka(std::stoi(pid));
        EXPECT_TRUE(stanje.empty() || stanje.find(") Z ") != std::string::npos) << stanje;
    }

    // A stop request from the window's progress dialog.
    int pitanja = 0;
    fs::create_directory(radna.Put() + "druga");
    EXPECT_THROW(PretvoriUPdf(
                     radna.Put() + "izvjestaj.docx", radna.Put() + "druga/",
                     [&] { return ++pitanja > 6; }, RokPretvorbe,
                     (mapa / "bin" / "soffice").string()),
                 EPrekinuto);
}

} // namespace
