/*
 * Tests the report pipeline inside a scratch environment. PrivremenaOkolina points XDG_CACHE_HOME
 * and HOME into a temporary directory, so PrivremenaMapa makes its private cache folder there, and
 * it restores both variables in its destructor. PronadjiPreglednik is tested with shell scripts
 * reached through a PATH-style string. IzradiIzvjestaj is tested with a TOtvaranjeIzvjestaja whose
 * finder returns a fixed viewer and whose launcher only records the command line. Later tests
 * cover interrupted content, files planted in a loosened folder, removal of old copies, writing to
 * a named file, and a round trip through LibreOffice and pdftotext.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "Crtanje.h"
#include "Dijelovi.h"
#include "Graditelj.h"
#include "Greska.h"
#include "Izvjestaj.h"
#include "Pomoc.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The text the tests expect at the start of the error when no viewer is found or started; the full
// message then adds the saved document's path.
const std::string PorukaBezWorda =
    "Nije moguće pokrenuti Microsoft Word. Provjerite je li instaliran.";

// Points XDG_CACHE_HOME (and HOME) into a scratch folder for one test.
class PrivremenaOkolina : public testing::Test {
  protected:
    // Owns the scratch tree; members are destroyed after the destructor body, so the tree is
    // removed only after the environment has been restored.
    QTemporaryDir korijen;
    // Set by member initialisers before the constructor body overwrites the variables, so the
    // destructor can put them back.
    QByteArray stariXdg = qgetenv("XDG_CACHE_HOME");
    QByteArray stariHome = qgetenv("HOME");
    // qgetenv gives an empty array both for an unset variable and for one set to empty, so this
    // flag decides between restoring and unsetting XDG_CACHE_HOME.
    bool imaoXdg = qEnvironmentVariableIsSet("XDG_CACHE_HOME");

    // Only paths are set here; the cache and dom folders are not created, so the code under test
    // must make any it needs.
    PrivremenaOkolina() {
        qputenv("XDG_CACHE_HOME", Put("cache").toUtf8());
        qputenv("HOME", Put("dom").toUtf8());
    }
    ~PrivremenaOkolina() override {
        if (imaoXdg)
            qputenv("XDG_CACHE_HOME", stariXdg);
        else
            qunsetenv("XDG_CACHE_HOME");
        qputenv("HOME", stariHome);
    }
    QString Put(const QString& ime) const { return korijen.filePath(ime); }
    // The value PrivremenaMapa is expected to return, with a trailing slash, so callers can append
    // file names directly.
    std::string Mapa() const { return Put("cache/nostrel/").toStdString(); }
    // Lists only .docx files directly in the private folder, sorted by name, so front() is the
    // single report in tests that expect one.
    QStringList Dokumenti() const {
        return QDir(Put("cache/nostrel")).entryList({"*.docx"}, QDir::Files, QDir::Name);
    }
};

// lstat reports a symbolic link's own mode rather than its target's; the mask keeps the permission
// bits, e.g. a folder with mode 040700 gives 0700.
mode_t Dozvole(const std::string& put) {
    struct stat st {};
    EXPECT_EQ(lstat(put.c_str(), &st), 0) << put;
    return st.st_mode & 0777;
}

// ---- the private folder ----------------------------------------------------------

using PrivremenaMapaTest = PrivremenaOkolina;

// The first call creates the folder with mode 0700; the second must return the same path without
// failing on the existing folder.
TEST_F(PrivremenaMapaTest, StvaraPrivatnuMapuSKosomCrtom) {
    EXPECT_EQ(PrivremenaMapa(), Mapa());
    EXPECT_EQ(Dozvole(Put("cache/nostrel").toStdString()), 0700u);
    EXPECT_EQ(PrivremenaMapa(), Mapa()); // the second time it is simply there
}

// A relative XDG_CACHE_HOME is treated like an unset one: both fall back to HOME/.cache.
TEST_F(PrivremenaMapaTest, BezXdgUKorisnikovojMapi) {
    qputenv("XDG_CACHE_HOME", "relativno/nije/dopusteno");
    EXPECT_EQ(PrivremenaMapa(), Put("dom/.cache/nostrel/").toStdString());
    qunsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(PrivremenaMapa(), Put("dom/.cache/nostrel/").toStdString());
}

// An existing folder with mode 0777 is not rejected but narrowed back to 0700.
TEST_F(PrivremenaMapaTest, PreSirokeDozvoleSeSuzavaju) {
    ASSERT_TRUE(QDir().mkpath(Put("cache/nostrel")));
    ASSERT_EQ(chmod(Put("cache/nostrel").toUtf8().constData(), 0777), 0);
    PrivremenaMapa();
    EXPECT_EQ(Dozvole(Put("cache/nostrel").toStdString()), 0700u);
}

// A symbolic link to another directory and a regular file in the folder's place must both make
// PrivremenaMapa throw EGreska.
TEST_F(PrivremenaMapaTest, SimbolickaVezaIliDatotekaSeOdbijaju) {
    ASSERT_TRUE(QDir().mkpath(Put("cache")));
    ASSERT_TRUE(QDir().mkpath(Put("tudja")));
    ASSERT_TRUE(QFile::link(Put("tudja"), Put("cache/nostrel")));
    EXPECT_THROW(PrivremenaMapa(), EGreska);
    ASSERT_TRUE(QFile::remove(Put("cache/nostrel")));
    QFile f(Put("cache/nostrel"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(PrivremenaMapa(), EGreska);
}

// ---- finding the viewer ----------------------------------------------------------

class Preglednik : public testing::Test {
  protected:
    QTemporaryDir mapa;
    // An executable shell script `ime` in the scratch folder.
    void Program(const QString& ime, const QByteArray& tijelo, bool izvrsan = true) {
        QFile f(mapa.filePath(ime));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + tijelo + "\n");
        f.close();
        // With izvrsan false the file keeps the permissions it was created with, which carry no
        // execute bit, so the search must pass over it.
        if (izvrsan) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A colon-separated search path whose first entry does not exist, so the search must skip
    // missing directories before it reaches the scratch folder.
    std::string Put() const { return "/nepostojeca/mapa:" + mapa.path().toStdString(); }
};

// An empty folder, an empty path string and a non-executable soffice each give no viewer.
TEST_F(Preglednik, NistaNaPutuNistaNePokrece) {
    EXPECT_FALSE(PronadjiPreglednik(mapa.path().toStdString()));
    EXPECT_FALSE(PronadjiPreglednik(""));
    Program("soffice", "", false); // not executable
    EXPECT_FALSE(PronadjiPreglednik(Put()));
}

// An executable soffice is chosen, with the argument -n, even though xdg-mime also names a
// handler.
TEST_F(Preglednik, LibreOfficeSNovimDokumentom) {
    Program("soffice", "exit 0");
    Program("xdg-open", "exit 0");
    Program("xdg-mime", "echo writer.desktop");
    const auto p = PronadjiPreglednik(Put());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Program, mapa.filePath("soffice").toStdString());
    EXPECT_THAT(p->Argumenti, ElementsAre("-n"));
}

TEST_F(Preglednik, RukovateljRadneOkolineKadaGaXdgMimeImenuje) {
    Program("xdg-open", "exit 0");
    Program("xdg-mime",
            "[ \"$3\" = application/vnd.openxmlformats-officedocument.wordprocessingml.document ] "
            "&& echo writer.desktop");
    const auto p = PronadjiPreglednik(Put());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Program, mapa.filePath("xdg-open").toStdString());
    EXPECT_TRUE(p->Argumenti.empty());

    // An xdg-mime that prints nothing names no handler, so no viewer is returned even though
    // xdg-open exists.
    Program("xdg-mime", "exit 0"); // names no handler
    EXPECT_FALSE(PronadjiPreglednik(Put()));
}

// ---- the window's report -----------------------------------------------------------

class WordIzvjestaj : public PrivremenaOkolina {
  protected:
    TUlaz u;
    TRezultati r;
    // Each launch is stored as the program followed by its arguments, so tests can check the exact
    // command line.
    std::vector<std::vector<std::string>> pokrenuto;
    // What the fake launcher returns; setting it false stands for a viewer that cannot be started.
    bool pokretanjeUspijeva = true;
    // The finder always offers the same fixed viewer; tests replace Pronadji to stand for no
    // viewer.
    TOtvaranjeIzvjestaja otvaranje{
        [] {
            return std::optional<TPreglednik>(TPreglednik{"/usr/bin/pregled", {"-n"}});
        },
        [this](const std::string& program, const std::vector<std::string>& argumenti) {
            std::vector<std::string> poziv{program};
            poziv.insert(poziv.end(), argumenti.begin(), argumenti.end());
            pokrenuto.push_back(poziv);
            return pokretanjeUspijeva;
        }};
    // Fills the input and the results with the example calculation before each test.
    WordIzvjestaj() { PrimjerProracunat(u, r); }
};

// With no viewer, the document is still written and EIzvjestajNijeOtvoren carries its path, while
// the launcher is never called.
TEST_F(WordIzvjestaj, BezPreglednikaDokumentJeIpakSpremljen) {
    otvaranje.Pronadji = [] { return std::optional<TPreglednik>(); };
    try {
        IzradiIzvjestaj(u, r, otvaranje);
        FAIL() << "očekivana greška";
    } catch (const EIzvjestajNijeOtvoren& e) {
        ASSERT_EQ(Dokumenti().size(), 1);
        const std::string put = Mapa() + Dokumenti().front().toStdString();
        EXPECT_EQ(e.Put, put);
        EXPECT_EQ(e.what(), PorukaBezWorda + " Izvještaj je spremljen u datoteku " + put + ".");
        QFile f(QString::fromStdString(put));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A .docx is a ZIP package, so the file must begin with the ZIP local header signature.
        EXPECT_TRUE(f.readAll().startsWith("PK\x03\x04"));
    }
    EXPECT_TRUE(pokrenuto.empty());
    // The pictures and the working folder are gone; only the document stays.
    EXPECT_EQ(QDir(Put("cache/nostrel"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              Dokumenti());
}

// Each call writes a new file into the private folder and passes its path as the launcher's last
// argument; a second report leaves the first file's bytes unchanged.
TEST_F(WordIzvjestaj, SvakiIzvjestajNovaDatotekaOtvorenaBezLjuske) {
    const std::string prvi = IzradiIzvjestaj(u, r, otvaranje);
    ASSERT_EQ(pokrenuto.size(), 1u);
    EXPECT_THAT(pokrenuto[0], ElementsAre("/usr/bin/pregled", "-n", prvi));
    EXPECT_EQ(QFileInfo(QString::fromStdString(prvi)).path().toStdString() + "/", Mapa());
    EXPECT_THAT(prvi,
                testing::MatchesRegex(".*/nostrel_izvjestaj_[0-9]{8}-[0-9]{6}_[0-9]+\\.docx"));

    QFile f(QString::fromStdString(prvi));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray sadrzaj = f.readAll();
    f.close();
    EXPECT_TRUE(sadrzaj.startsWith("PK\x03\x04"));

    u.Projekt = "Drugi";
    const std::string drugi = IzradiIzvjestaj(u, r, otvaranje);
    EXPECT_NE(drugi, prvi);
    EXPECT_EQ(Dokumenti().size(), 2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), sadrzaj); // the first report is not touched
}

// A launcher that returns false gives an EGreska whose message holds both the no-viewer text and
// the saved file's name.
TEST_F(WordIzvjestaj, NeuspjeloPokretanjeKazeGdjeJeDokument) {
    pokretanjeUspijeva = false;
    try {
        IzradiIzvjestaj(u, r, otvaranje);
        FAIL() << "očekivana greška";
    } catch (const EGreska& e) {
        EXPECT_THAT(e.what(), HasSubstr(PorukaBezWorda));
        ASSERT_EQ(Dokumenti().size(), 1);
        EXPECT_THAT(e.what(), HasSubstr(Dokumenti().front().toStdString()));
    }
}

TEST_F(WordIzvjestaj, PrekinutiSadrzajSeIpakPrikazuje) {
    // Pictures without their bytes: the first picture (block 15) fails, and the
    // paragraphs written before it are still handed over to be shown.
    std::vector<QString> prikazano;
    // The callback receives the partial document, and Paket must still build a non-empty package
    // from it.
    GraditeljDocx word([&](const TDocxDokument& d) {
        for (const TDocxOdlomak& o : d.Odlomci)
            for (const TDocxRun& run : o.Runovi)
                prikazano.push_back(run.Tekst);
        EXPECT_FALSE(Paket(d).isEmpty());
    });
    EXPECT_THROW(PisiIzvjestaj(u, r, ImenaSlika(), "datum",
                               QDateTime::currentDateTime(), word),
                 EGreska);
    ASSERT_FALSE(prikazano.empty());
    EXPECT_EQ(prikazano.front(), QString::fromUtf8("STATIČKI PRORAČUN KONTINUIRANE ČELIČNE GREDE"));
    EXPECT_EQ(prikazano.back().left(26), QString::fromUtf8("Kontinuirani nosač preko 2"));
}

TEST_F(WordIzvjestaj, PodmetnutoUOpustenojMapiSeNeOtvara) {
    // The folder loosened to 0777 and stocked by another user: a link to one
    // of the victim's files under a picture's and a document's name, a FIFO
    // under another picture's name.
    const std::string mapa = PrivremenaMapa();
    // The folder is loosened after it is made, so the report's own call to PrivremenaMapa must
    // narrow it again, as checked later with 0700.
    ASSERT_EQ(::chmod(mapa.c_str(), 0777), 0);
    const QString zrtva = Put("zrtva.txt");
    {
        QFile f(zrtva);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("važno");
    }
    // Picture names that are taken before the report runs.
    std::vector<std::string> podmetnuto = {mapa + "nostrel_R.bmp", mapa + "nostrel_presjek.bmp"};
    ASSERT_EQ(::symlink(zrtva.toUtf8().constData(), podmetnuto[0].c_str()), 0);
    ASSERT_EQ(::mkfifo(podmetnuto[1].c_str(), 0666), 0);
    // The document names of this second and the next few.
    const QDateTime sada = QDateTime::currentDateTime();
    // Covers the current second and the next two, each with counter 1, so a report made within
    // these seconds meets a taken name and must choose another.
    for (int s = 0; s < 3; ++s) {
        const std::string ime = mapa + "nostrel_izvjestaj_" +
                                sada.addSecs(s).toString("yyyyMMdd-HHmmss").toStdString() +
                                "_1.docx";
        ASSERT_EQ(::symlink(zrtva.toUtf8().constData(), ime.c_str()), 0);
        podmetnuto.push_back(ime);
    }
    // Under root the planted entries get another owner; lchown changes the link itself, not its
    // target.
    if (::geteuid() == 0) {
        for (const std::string& p : podmetnuto) {
            ASSERT_EQ(::lchown(p.c_str(), 65534, 65534), 0);
        }
    }

    // A report that opened the FIFO would hang: it runs aside, with a time limit.
    auto izvjestaj =
        std::async(std::launch::async, [&] { return IzradiIzvjestaj(u, r, otvaranje); });
    // If the report blocks on the FIFO, opening the read end without blocking releases a writer
    // waiting in open, so the thread can end before the test fails.
    if (izvjestaj.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
        const int fd = ::open(podmetnuto[1].c_str(), O_RDONLY | O_NONBLOCK); // set it free
        izvjestaj.wait();
        ::close(fd);
        FAIL() << "izvještaj je otvorio podmetnutu cijev";
    }
    const std::string dokument = izvjestaj.get();
    // The returned document must have a new name, not one of the planted entries.
    EXPECT_EQ(std::find(podmetnuto.begin(), podmetnuto.end(), dokument), podmetnuto.end());
    EXPECT_EQ(Dozvole(Mapa()), 0700u);
    QFile f(zrtva);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("važno"));
    struct stat st {};
    ASSERT_EQ(::lstat(podmetnuto[1].c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // Each planted entry is left as it was: the FIFO is still a FIFO and the links are still
    // links, so none was replaced or followed.
    for (std::size_t i = 0; i < podmetnuto.size(); ++i)
        if (i != 1) {
            EXPECT_TRUE(QFileInfo(QString::fromStdString(podmetnuto[i])).isSymLink()) << i;
        }
    ASSERT_EQ(pokrenuto.size(), 1u);
    EXPECT_EQ(pokrenuto[0].back(), dokument);
}

// Only the program's old report copies and old picture names are removed; a foreign .docx with the
// same old time stays.
TEST_F(WordIzvjestaj, StareRadneKopijeSeBrisu) {
    const std::string mapa = PrivremenaMapa();
    const std::string stari = mapa + "nostrel_izvjestaj_20200101-120000_1.docx";
    const std::string tudji = mapa + "biljeska.docx";
    const std::string slika = mapa + "nostrel_M.bmp"; // left by an earlier version
    for (const std::string& p : {stari, tudji, slika}) {
        QFile f(QString::fromStdString(p));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        const timespec t[2] = {{1577880000, 0}, {1577880000, 0}}; // 2020
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), t, 0), 0);
    }
    const std::string novi = IzradiIzvjestaj(u, r, otvaranje);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(stari)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(slika)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(tudji)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(novi)));
    // JeIzvjestajPrograma accepts an eight-digit date, a six-digit time and a counter of one or
    // more digits; each rejected name breaks one part: a seven-digit date, an empty counter, a
    // trailing suffix, a picture name, and a wrong separator.
    EXPECT_TRUE(JeIzvjestajPrograma("nostrel_izvjestaj_20261217-041500_12.docx"));
    for (const char* ime :
         {"nostrel_izvjestaj_2026121-041500_1.docx", "nostrel_izvjestaj_20261217-041500_.docx",
          "nostrel_izvjestaj_20261217-041500_1.docx.bak", "nostrel_R.bmp",
          "nostrel_izvjestaj_20261217x041500_1.docx"})
        EXPECT_FALSE(JeIzvjestajPrograma(ime)) << ime;
}

// ---- the headless calculator's report ------------------------------------------------

TEST_F(WordIzvjestaj, UDatotekuBezOtvaranja) {
    const std::string put = Put("izvjestaj.docx").toStdString();
    // Writing to a named file leaves no copy in the private folder and launches nothing.
    IzradiIzvjestajUDatoteku(u, r, put);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(put)).size() > 10000);
    EXPECT_TRUE(Dokumenti().isEmpty());
    EXPECT_TRUE(pokrenuto.empty());
    try {
        // A missing parent folder gives an EGreska that names the failed write.
        IzradiIzvjestajUDatoteku(u, r, Put("nema/mape/izvjestaj.docx").toStdString());
        FAIL() << "očekivana greška";
    } catch (const EGreska& e) {
        EXPECT_THAT(e.what(), HasSubstr("Nije moguće zapisati izvještaj u datoteku"));
    }
}

// ---- a real reader of the document: LibreOffice -----------------------------------------

TEST_F(WordIzvjestaj, LibreOfficeGaCitaIPretvaraUPdf) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The test fails, rather than being skipped, when LibreOffice is not installed.
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (soffice) nije instaliran";
    // The ampersand, angle brackets and quotes must reach the extracted text unchanged.
    u.Projekt = "A&B <x> \"y\" #2";
    const QString docx = Put("primjer.docx");
    IzradiIzvjestajUDatoteku(u, r, docx.toStdString());

    QProcess lo;
    // A separate user profile inside the scratch tree keeps this conversion off the user's own
    // LibreOffice profile.
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + Put("lo-profil"),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"),
                       QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                       QStringLiteral("--outdir"), korijen.path(), docx});
    // Allows at most 300000 ms, five minutes, for the conversion.
    ASSERT_TRUE(lo.waitForFinished(300000)) << "LibreOffice nije završio";
    // soffice exits 0 even when it could not load the file: the PDF tells.
    const QString pdf = Put("primjer.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << lo.readAllStandardError().toStdString();

    QProcess pt;
    // With - as the output file, pdftotext writes UTF-8 text to standard output, which the checks
    // below search.
    pt.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pt.waitForFinished(60000));
    const std::string tekst = QString::fromUtf8(pt.readAllStandardOutput()).toStdString();
    EXPECT_THAT(tekst, HasSubstr("STATIČKI PRORAČUN KONTINUIRANE ČELIČNE GREDE"));
    EXPECT_THAT(tekst, HasSubstr("Projekt: A&B <x> \"y\" ²"));
    // Numbers in the document use a decimal comma, as in 1,00.
    EXPECT_THAT(tekst, HasSubstr("γM0 = 1,00"));
    EXPECT_THAT(tekst, HasSubstr("≤ 1,0 – zadovoljava"));
    EXPECT_THAT(tekst, HasSubstr("Ležaj")); // a header cell of the reactions table
    EXPECT_THAT(tekst, HasSubstr("6. Zaključak"));
}

} // namespace
