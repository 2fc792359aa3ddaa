// A batch left running unattended, through the real program: input from
// pipes and FIFOs read once, stopped by signals in every wait, nothing of a
// folder left out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Greska.h"
#include "IzlazZaTest.h"
#include "Json.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Procitaj(const fs::path& put) {
    return ProcitajZaTest(put);
}

std::string Navodnici(const fs::path& p) {
    return "'" + p.string() + "'";
}

// The process status of a shell command (for WIFSIGNALED and the like).
int Status(const std::string& naredba) {
    return std::system(naredba.c_str());
}

// Starts the program with `argumenti`, standard output into `izlaz`,
// standard error into `greske`.
pid_t Pokreni(const std::vector<std::string>& argumenti, const fs::path& izlaz,
              const fs::path& greske) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int o = ::open(izlaz.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(greske.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(o, 1);
        ::dup2(e, 2);
        std::vector<char*> argv = {const_cast<char*>(NOSTREL_CALC_PROGRAM)};
        for (const std::string& a : argumenti)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(NOSTREL_CALC_PROGRAM, argv.data());
        ::_exit(127);
    }
    return pid;
}

// Waits until `uvjet` holds (the program has reached the state a test needs);
// false after a minute, which only a fault explains.
template <class F> bool Cekaj(F uvjet) {
    const auto rok = std::chrono::steady_clock::now() + 60s;
    while (!uvjet()) {
        if (std::chrono::steady_clock::now() > rok) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// The program has its own handler for `signal` in place (SigCgt of
// /proc/PID/status): from now on the signal is the program's to handle.
bool HvataSignal(pid_t pid, int signal) {
    std::istringstream s(Procitaj("/proc/" + std::to_string(pid) + "/status"));
    for (std::string l; std::getline(s, l);)
        if (l.rfind("SigCgt:", 0) == 0)
            return ((std::stoull(l.substr(7), nullptr, 16) >> (signal - 1)) & 1) != 0;
    return false;
}

// Ends the process within a minute or kills it; its wait status.
int Zavrsi(pid_t pid) {
    int status = 0;
    const bool kraj = Cekaj([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
    if (!kraj) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "program se nije zaustavio";
    }
    return status;
}

std::string Projekt(int k) {
    return R"({"Pozicija": "POZ )" + std::to_string(k) +
           R"(", "Polja": [{"L": 6, "g": 5, "q": 3, "s": 1, "w": 0}, {"L": 5, "g": 5, "q": 3, "s": 1, "w": 0}]})";
}

class SerijaBezNadzora : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string predlozak = (fs::temp_directory_path() / "nostrel-bez-nadzora-XXXXXX").string();
        ASSERT_NE(::mkdtemp(predlozak.data()), nullptr);
        mapa = predlozak;
        std::ofstream f(mapa / "serija.jsonl", std::ios::binary);
        for (int k = 1; k <= 200; ++k)
            f << Projekt(k) << "\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mapa, ec);
    }
    // Every design once, numbered in input order.
    void OcekujSve(const std::string& izlaz, const std::string& kako) const {
        const std::vector<std::string> r = Retci(izlaz);
        ASSERT_EQ(r.size(), 200u) << kako;
        for (std::size_t k = 0; k < r.size(); ++k) {
            const TJson j = ProcitajJson(r[k]);
            ASSERT_EQ(Clan(j, "Redak").Broj, static_cast<double>(k + 1)) << kako;
            ASSERT_EQ(Clan(j, "Pozicija").Tekst, "POZ " + std::to_string(k + 1)) << kako;
            ASSERT_EQ(Clan(j, "Ishod").Tekst, "ok") << kako;
        }
    }
    fs::path mapa;
};

// The progress line (stderr on a terminal) once counted the designs by
// reading the input a second time, taking lines from the reader of a pipe.
TEST_F(SerijaBezNadzora, CijevNaTerminaluDajeSvakiProracunJednom) {
    if (Status("script -qec true /dev/null >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "program script (bsdutils) nije dostupan za pseudoterminal";
    const fs::path ulaz = mapa / "serija.jsonl", izlaz = mapa / "izlaz.jsonl";
    const std::string program = std::string("'") + NOSTREL_CALC_PROGRAM + "'";
    ASSERT_EQ(::mkfifo((mapa / "fifo").c_str(), 0600), 0);
    // A producer that hands the lines over one by one, as a slow generator does:
    // the reader then waits on the pipe again and again.
    const fs::path proizvodjac = mapa / "proizvodjac.sh";
    std::ofstream(proizvodjac) << "while IFS= read -r l; do printf '%s\\n' \"$l\"; sleep 0.001; "
                                  "done < " << Navodnici(ulaz) << "\n";
    const std::string daje = "bash " + Navodnici(proizvodjac);
    const std::vector<std::pair<std::string, std::string>> nacini = {
        {"cijev u /dev/stdin", daje + " | " + program + " --serija /dev/stdin"},
        {"zamjena procesa", program + " --serija <(" + daje + ")"},
        {"FIFO", "(" + daje + " > " + Navodnici(mapa / "fifo") + " &); " + program + " --serija " +
                     Navodnici(mapa / "fifo")}};
    for (const auto& [kako, naredba] : nacini) {
        // stderr stays on script's terminal, so the progress line is shown.
        std::ofstream(mapa / "pokreni.sh") << naredba << " --json > " << Navodnici(izlaz) << "\n";
        const int status = Status("script -qec \"bash '" + (mapa / "pokreni.sh").string() +
                                  "'\" /dev/null > /dev/null");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kako << " " << status;
        OcekujSve(Procitaj(izlaz), kako);
    }
}

TEST_F(SerijaBezNadzora, UlazKojiJeIIzlazSeOdbija) {
    const fs::path ulaz = mapa / "serija.jsonl";
    const std::string prije = Procitaj(ulaz);
    const int status = Status(std::string("'") + NOSTREL_CALC_PROGRAM + "' --serija " +
                              Navodnici(ulaz) + " --json >> " + Navodnici(ulaz) + " 2>" +
                              Navodnici(mapa / "greske.txt"));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(Procitaj(ulaz), prije);
    EXPECT_EQ(Procitaj(mapa / "greske.txt"),
              "nostrel-calc: datoteka '" + ulaz.string() +
                  "' je i ulaz i izlaz serije: rezultati bi se čitali kao novi proračuni; "
                  "preusmjerite izlaz u drugu datoteku.\n");
}

// Every wait a batch can be in ends on the first SIGINT or SIGTERM, and the
// program then dies of that signal (a shell loop around it stops).
TEST_F(SerijaBezNadzora, SignalPrekidaSvakoCekanje) {
    const fs::path fifo = mapa / "fifo", izlaz = mapa / "izlaz.jsonl", greske = mapa / "greske.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct TSlucaj {
        const char* opis;
        int signal;
    };
    for (const TSlucaj& s : {TSlucaj{"otvaranje FIFO-a bez pisca", SIGTERM},
                             TSlucaj{"čitanje FIFO-a koji šuti", SIGINT},
                             TSlucaj{"predugi redak (/dev/zero)", SIGINT}}) {
        const std::string opis = s.opis;
        int pisac = -1;
        const bool zero = opis.find("zero") != std::string::npos;
        const pid_t pid = Pokreni({"--serija", zero ? "/dev/zero" : fifo.string(), "--json"}, izlaz, greske);
        if (opis.find("šuti") != std::string::npos) {
            // One design, then a writer that keeps the FIFO open and says nothing.
            pisac = ::open(fifo.c_str(), O_WRONLY);
            ASSERT_GE(pisac, 0);
            const std::string redak = Projekt(1) + "\n";
            ASSERT_EQ(::write(pisac, redak.data(), redak.size()), static_cast<ssize_t>(redak.size()));
            ASSERT_TRUE(Cekaj([&] { return Retci(Procitaj(izlaz)).size() == 1; })) << opis;
        }
        ASSERT_TRUE(Cekaj([&] { return HvataSignal(pid, s.signal); })) << opis;
        ::kill(pid, s.signal);
        const int status = Zavrsi(pid);
        if (pisac >= 0) ::close(pisac);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == s.signal) << opis << " " << status;
        if (pisac >= 0) {
            EXPECT_EQ(Retci(Procitaj(izlaz)).size(), 1u) << opis;
        }
    }
}

// The reader of the output pipe stops reading but keeps it open (a pager
// left waiting): the pipe fills, and SIGTERM still ends the run.
TEST_F(SerijaBezNadzora, PunaCijevIzlazaNeZadrzavaSignal) {
    int cijev[2];
    ASSERT_EQ(::pipe(cijev), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(cijev[1], 1);
        ::close(cijev[0]);
        ::close(cijev[1]);
        const std::string ulaz = (mapa / "serija.jsonl").string();
        ::execl(NOSTREL_CALC_PROGRAM, NOSTREL_CALC_PROGRAM, "--serija", ulaz.c_str(), "--json",
                "--puno", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(cijev[1]);
    // A write end of our own, opened anew (its own non-blocking mode), only to
    // ask whether the pipe has room.
    const int proba = ::open(("/proc/self/fd/" + std::to_string(cijev[0])).c_str(),
                             O_WRONLY | O_NONBLOCK);
    ASSERT_GE(proba, 0);
    // Full: the writer now waits for room that never comes.
    ASSERT_TRUE(Cekaj([&] {
        pollfd p{proba, POLLOUT, 0};
        return ::poll(&p, 1, 0) == 0 && HvataSignal(pid, SIGTERM);
    }));
    ::close(proba);
    ::kill(pid, SIGTERM);
    const int status = Zavrsi(pid);
    ::close(cijev[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

// Stopped while its output pipe is full: a line already begun is finished
// when the pipe takes it within the grace (its reader drains it after the
// signal); when nobody reads, the count on stderr is that of the whole lines
// the pipe took, and the message says the last one is incomplete. Before,
// the count was of the lines handed to the buffer (4, 13, 26 or 63 for 2
// whole lines and part of a third) and nothing said the last line was torn.
TEST_F(SerijaBezNadzora, ZaustavljenaSerijaUPunuCijev) {
    for (const bool prazni : {false, true}) {
        SCOPED_TRACE(prazni ? "čitač prazni cijev nakon signala" : "nitko ne čita");
        const fs::path greske = mapa / "greske.txt";
        // A short line (a design that fails), then lines of some 13 KB, into
        // a pipe of two pages: it fills with the first line and a part of the
        // second, whatever pieces the writes come in.
        const fs::path ulaz = mapa / "zaustavljena.jsonl";
        {
            std::ofstream f(ulaz, std::ios::binary);
            f << R"({"Polja": "x"})" << "\n";
            for (int k = 1; k <= 20; ++k)
                f << Projekt(k) << "\n";
        }
        int cijev[2];
        ASSERT_EQ(::pipe(cijev), 0);
        ASSERT_EQ(::fcntl(cijev[1], F_SETPIPE_SZ, 8192), 8192);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int e = ::open(greske.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(cijev[1], 1);
            ::dup2(e, 2);
            ::close(cijev[0]);
            ::close(cijev[1]);
            ::execl(NOSTREL_CALC_PROGRAM, NOSTREL_CALC_PROGRAM, "--serija", ulaz.c_str(), "--json",
                    "--puno", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(cijev[1]);
        const int proba = ::open(("/proc/self/fd/" + std::to_string(cijev[0])).c_str(),
                                 O_WRONLY | O_NONBLOCK);
        ASSERT_GE(proba, 0);
        ASSERT_TRUE(Cekaj([&] {
            pollfd p{proba, POLLOUT, 0};
            return ::poll(&p, 1, 0) == 0 && HvataSignal(pid, SIGTERM);
        }));
        ::close(proba);
        ::kill(pid, SIGTERM);
        const auto isprazni = [&] {
            std::string t;
            char komad[1 << 16];
            for (ssize_t n; (n = ::read(cijev[0], komad, sizeof komad)) > 0;)
                t.append(komad, static_cast<std::size_t>(n));
            return t;
        };
        std::string tekst;
        int status = 0;
        if (prazni) {
            tekst = isprazni(); // until the program closes its end
            status = Zavrsi(pid);
        } else {
            status = Zavrsi(pid); // the grace runs out with nobody reading
            tekst = isprazni();
        }
        ::close(cijev[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        const std::size_t cijelih = static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), '\n'));
        const bool nepotpun = !tekst.empty() && tekst.back() != '\n';
        EXPECT_GE(cijelih, prazni ? 2u : 1u);
        EXPECT_EQ(nepotpun, !prazni);
        const std::vector<std::string> r = Retci(tekst.substr(0, tekst.rfind('\n') + 1));
        ASSERT_EQ(r.size(), cijelih);
        for (std::size_t k = 0; k < r.size(); ++k)
            ASSERT_EQ(Clan(ProcitajJson(r[k]), "Redak").Broj, static_cast<double>(k + 1));
        // After the failed first design's message, the count.
        const std::string greskeTekst = Procitaj(greske);
        const std::string poruka = "nostrel-calc: prekinuto; zapisani rezultati: " +
                                   std::to_string(cijelih) +
                                   (nepotpun ? "; zadnji redak izlaza je nepotpun." : "") + "\n";
        ASSERT_GE(greskeTekst.size(), poruka.size()) << greskeTekst;
        EXPECT_EQ(greskeTekst.substr(greskeTekst.size() - poruka.size()), poruka);
        EXPECT_EQ(greskeTekst.rfind("nostrel-calc: redak 1: ", 0), 0u) << greskeTekst;
    }
}

TEST_F(SerijaBezNadzora, ZatvorenaCijevIzlazaZavrsavaSignalomPipe) {
    const fs::path ulaz = mapa / "serija.jsonl";
    const int status = Status("bash -c \"set -o pipefail; '" + std::string(NOSTREL_CALC_PROGRAM) +
                              "' --serija " + Navodnici(ulaz) +
                              " --json --puno | head -c 100 >/dev/null\"");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
}

// Every entry named *.nostrel gets its row, also one that cannot be a design.
TEST_F(SerijaBezNadzora, MapaNistaNePreskace) {
    const fs::path projekti = mapa / "projekti";
    fs::create_directory(projekti);
    std::ofstream(projekti / "a.nostrel") << Projekt(1);
    fs::create_symlink("nema.nostrel", projekti / "b visi.nostrel");
    fs::create_symlink("c petlja.nostrel", projekti / "c petlja.nostrel");
    ASSERT_EQ(::mkfifo((projekti / "d cijev.nostrel").c_str(), 0600), 0);
    const fs::path izlaz = mapa / "izlaz.txt", greske = mapa / "greske.txt";
    const int status = Zavrsi(Pokreni({"--serija", projekti.string()}, izlaz, greske));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::vector<std::string> r = Retci(Procitaj(izlaz));
    ASSERT_EQ(r.size(), 7u) << Procitaj(izlaz);
    EXPECT_NE(r[1].find("ZADOVOLJAVA     POZ 1"), std::string::npos) << r[1];
    const std::vector<std::pair<std::string, std::string>> ocekivano = {
        {"b visi", "simbolička veza ne vodi nikamo"},
        {"c petlja", "previše simboličkih veza"},
        {"d cijev", "to nije obična datoteka"}};
    for (std::size_t k = 0; k < ocekivano.size(); ++k) {
        const std::string& red = r[k + 2];
        EXPECT_NE(red.find("GREŠKA          " + ocekivano[k].first + "  Greška u ulaznim podacima: "
                           "datoteku '" + (projekti / (ocekivano[k].first + ".nostrel")).string() +
                           "' nije moguće pročitati: " + ocekivano[k].second + "."),
                  std::string::npos)
            << red;
    }
    EXPECT_EQ(r[6], "Nosača: 4   zadovoljava: 1   ne zadovoljava: 0   nije proračunato: 3");
}

// ------------------------------------------- the batch's reports and pictures

#ifdef NOSTREL_CALC_SLIKE
constexpr uid_t Nobody = 65534;

// A design calculated whose report or pictures could not be made keeps its
// verdict and results, says why beside them and is counted apart; a JSON line
// names the files that were made.
TEST_F(SerijaBezNadzora, IzracunatoBezIzlazaIPutoviUJsonu) {
    const fs::path izvjestaji = mapa / "izvjestaji", slike = mapa / "slike";
    fs::create_directory(izvjestaji);
    fs::create_directory(slike);
    // A FIFO where a report will go: refused at once, never waited on.
    ASSERT_EQ(::mkfifo((izvjestaji / "POZ 2.docx").c_str(), 0666), 0);
    std::ofstream(mapa / "tri.jsonl") << Projekt(1) << "\n" << Projekt(2) << "\n" << Projekt(3) << "\n";
    const fs::path izlaz = mapa / "izlaz.jsonl", greske = mapa / "greske.txt";
    const int status = Zavrsi(Pokreni({"--serija", (mapa / "tri.jsonl").string(), "--json",
                                       "--izvjestaj-mapa", izvjestaji.string(), "--slike",
                                       slike.string()},
                                      izlaz, greske));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::vector<std::string> r = Retci(Procitaj(izlaz));
    ASSERT_EQ(r.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const TJson j = ProcitajJson(r[k]);
        const std::string ime = "POZ " + std::to_string(k + 1);
        EXPECT_EQ(Clan(j, "Ishod").Tekst, "ok");
        EXPECT_EQ(Clan(j, "Rezultati").Vrsta, EJson::Objekt);
        EXPECT_EQ(Clan(j, "Slike").Tekst, (slike / ime).string() + "/");
        if (k == 1) {
            EXPECT_EQ(Clan(j, "GreskaIzlaza").Tekst,
                      "Greška pri izradi Word dokumenta: izvještaj '" +
                          (izvjestaji / "POZ 2.docx").string() +
                          "' nije moguće spremiti: na tom mjestu stoji cijev ili uređaj, a ne "
                          "obična datoteka.");
        } else {
            EXPECT_EQ(Clan(j, "Izvjestaj").Tekst, (izvjestaji / (ime + ".docx")).string());
            EXPECT_EQ(Procitaj(izvjestaji / (ime + ".docx")).substr(0, 2), "PK");
        }
    }
    // Nothing of the program's own beside the designs' folders.
    std::vector<std::string> uSlikama;
    for (const auto& d : fs::directory_iterator(slike))
        uSlikama.push_back(d.path().filename().string());
    std::sort(uSlikama.begin(), uSlikama.end());
    EXPECT_EQ(uSlikama, (std::vector<std::string>{"POZ 1", "POZ 2", "POZ 3"}));

    // The table: the verdict kept, the reason beside it, the count apart.
    const int tablica = Zavrsi(Pokreni({"--serija", (mapa / "tri.jsonl").string(),
                                        "--izvjestaj-mapa", izvjestaji.string()},
                                       izlaz, greske));
    EXPECT_TRUE(WIFEXITED(tablica) && WEXITSTATUS(tablica) == 1);
    const std::vector<std::string> t = Retci(Procitaj(izlaz));
    ASSERT_EQ(t.size(), 6u);
    EXPECT_NE(t[2].find("ZADOVOLJAVA     POZ 2  Greška pri izradi Word dokumenta: izvještaj '"),
              std::string::npos) << t[2];
    EXPECT_EQ(t[5], "Nosača: 3   zadovoljava: 2   ne zadovoljava: 0   nije proračunato: 0"
                    "   izračunato, izvještaj ili slike nisu izrađeni: 1");
}

// Names from the file system and positions that would break a line.
TEST_F(SerijaBezNadzora, SvakiRedakIspravan) {
    const fs::path projekti = mapa / "projekti";
    fs::create_directory(projekti);
    std::ofstream(projekti / "poz \xC8\xE8.nostrel") << "{}"; // Latin-2 "Čč", no Pozicija
    std::ofstream(projekti / "z.nostrel") << "{\"Pozicija\": \"A\\u009b2J\\u0007B\"}";
    const fs::path izlaz = mapa / "izlaz.jsonl", greske = mapa / "greske.txt";
    ASSERT_TRUE(WIFEXITED(Zavrsi(Pokreni({"--serija", projekti.string(), "--json"}, izlaz, greske))));
    const std::vector<std::string> r = Retci(Procitaj(izlaz));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(Clan(ProcitajJson(r[0]), "Pozicija").Tekst, "poz \xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Clan(ProcitajJson(r[0]), "Ishod").Tekst, "ok");
    ASSERT_TRUE(WIFEXITED(Zavrsi(Pokreni({"--serija", projekti.string()}, izlaz, greske))));
    const std::vector<std::string> t = Retci(Procitaj(izlaz));
    ASSERT_EQ(t.size(), 5u);
    EXPECT_NE(t[1].find("poz \xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos) << t[1];
    EXPECT_NE(t[2].find("A\\u009b2J\\x07B"), std::string::npos) << t[2];
}

// Planted links in the batch's folders, as another user would plant them.
TEST_F(SerijaBezNadzora, PodmetnuteVezeSeNeSlijede) {
    if (::geteuid() != 0) GTEST_SKIP() << "vezu drugog korisnika može napraviti samo root";
    const fs::path zrtva = mapa / "zrtva", javna = mapa / "javna", ljepljiva = mapa / "ljepljiva";
    fs::create_directory(zrtva);
    std::ofstream(zrtva / "tajno") << "važno";
    ::chmod((zrtva / "tajno").c_str(), 0600);
    fs::create_directory(javna);
    ::chmod(javna.c_str(), 0777); // others may write, not sticky
    fs::create_directory(ljepljiva);
    ::chmod(ljepljiva.c_str(), 01777);
    fs::create_symlink(zrtva / "tajno", javna / "POZ 1.docx");
    fs::create_directory_symlink(zrtva, ljepljiva / "POZ 1");
    for (const fs::path& v : {javna / "POZ 1.docx", ljepljiva / "POZ 1"})
        ASSERT_EQ(::lchown(v.c_str(), Nobody, Nobody), 0);
    std::ofstream(mapa / "jedan.jsonl") << Projekt(1) << "\n";
    const fs::path izlaz = mapa / "izlaz.jsonl", greske = mapa / "greske.txt";
    const int status = Zavrsi(Pokreni({"--serija", (mapa / "jedan.jsonl").string(), "--json",
                                       "--izvjestaj-mapa", javna.string(), "--slike",
                                       ljepljiva.string()},
                                      izlaz, greske));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    const std::vector<std::string> r = Retci(Procitaj(izlaz));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(Clan(ProcitajJson(r[0]), "GreskaIzlaza").Tekst.find("nije sigurna"), std::string::npos)
        << r[0];
    EXPECT_EQ(Procitaj(zrtva / "tajno"), "važno");
    std::size_t uZrtvi = 0;
    for (const auto& d : fs::directory_iterator(zrtva)) {
        (void)d;
        ++uZrtvi;
    }
    EXPECT_EQ(uZrtvi, 1u);

    // A single run's pictures into a folder others may write, where another
    // user planted a picture's name as a link: refused, the target untouched.
    fs::create_symlink(zrtva / "tajno", javna / "nostrel_M.bmp");
    ASSERT_EQ(::lchown((javna / "nostrel_M.bmp").c_str(), Nobody, Nobody), 0);
    const int jedan = Zavrsi(Pokreni({"--primjer", "--slike", javna.string()}, izlaz, greske));
    EXPECT_TRUE(WIFEXITED(jedan) && WEXITSTATUS(jedan) == 1) << jedan;
    EXPECT_NE(Procitaj(greske).find("nije sigurna"), std::string::npos) << Procitaj(greske);
    EXPECT_EQ(Procitaj(zrtva / "tajno"), "važno");
}

// A reader of the output that goes away mid-run: the program ends by SIGPIPE
// and leaves nothing of its own in the output folders or in TMPDIR.
TEST_F(SerijaBezNadzora, SigpipeNeOstavljaNista) {
    const fs::path slike = mapa / "slike", tmp = mapa / "tmp";
    fs::create_directory(slike);
    fs::create_directory(tmp);
    const int status = Status("bash -c \"set -o pipefail; TMPDIR='" + tmp.string() + "' '" +
                              std::string(NOSTREL_CALC_PROGRAM) + "' --serija " +
                              Navodnici(mapa / "serija.jsonl") + " --json --slike " +
                              Navodnici(slike) + " | head -c 100 >/dev/null\"");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
    // (Qt may keep its runtime folder there when XDG_RUNTIME_DIR is not set.)
    for (const auto& d : fs::directory_iterator(tmp))
        EXPECT_EQ(d.path().filename().string().find("nostrel"), std::string::npos) << d.path();
    for (const auto& d : fs::directory_iterator(slike)) {
        EXPECT_EQ(d.path().filename().string().rfind("POZ ", 0), 0u) << d.path();
        for (const auto& s : fs::directory_iterator(d.path()))
            EXPECT_EQ(s.path().filename().string().rfind("nostrel_", 0), 0u) << s.path();
    }
}
// As an ordinary user: a report the user may not write (a signed-off one,
// mode 0444) is refused as the shell's `>` refuses it, and left as it was.
// The programs are copied into a fresh folder everyone may enter, so the
// test runs wherever the build lies.
TEST_F(SerijaBezNadzora, ZasticeniIzvjestajKaoObicniKorisnik) {
    if (::geteuid() != 0) GTEST_SKIP() << "glumiti korisnika nobody može samo root";
    const fs::path programi = mapa / "programi", rad = mapa / "rad";
    fs::create_directory(programi);
    fs::create_directory(rad);
    ::chmod(mapa.c_str(), 0755);
    ::chmod(programi.c_str(), 0755);
    const fs::path izvorni = NOSTREL_CALC_PROGRAM;
    for (const char* ime : {"nostrel-calc", "nostrel-calc-qt"})
        fs::copy_file(izvorni.parent_path() / ime, programi / ime);
    std::ofstream(rad / "jedan.jsonl") << Projekt(1) << "\n";
    std::ofstream(rad / "POZ 1.docx") << "potpisano";
    ::chmod((rad / "POZ 1.docx").c_str(), 0444);
    for (const fs::path& p : {rad, rad / "jedan.jsonl", rad / "POZ 1.docx"})
        ASSERT_EQ(::chown(p.c_str(), Nobody, Nobody), 0);
    const std::string kao = "setpriv --reuid=65534 --regid=65534 --clear-groups -- ";
    const std::string program = "'" + (programi / "nostrel-calc").string() + "'";
    if (Status(kao + program + " --primjer >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "program se ovdje ne može pokrenuti kao nobody (setpriv ili mapa)";

    const int serija = Status("cd " + Navodnici(rad) + " && " + kao + program +
                              " --serija jedan.jsonl --json --izvjestaj-mapa . > izlaz.jsonl");
    EXPECT_TRUE(WIFEXITED(serija) && WEXITSTATUS(serija) == 1) << serija;
    const std::vector<std::string> r = Retci(Procitaj(rad / "izlaz.jsonl"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(Clan(ProcitajJson(r[0]), "GreskaIzlaza").Tekst,
              "Greška pri izradi Word dokumenta: izvještaj './POZ 1.docx' nije moguće spremiti: "
              "pristup odbijen.");

    const int jedan = Status("cd " + Navodnici(rad) + " && " + kao + program +
                             " --primjer --izvjestaj 'POZ 1.docx' 2> greske.txt");
    EXPECT_TRUE(WIFEXITED(jedan) && WEXITSTATUS(jedan) == 1) << jedan;
    EXPECT_EQ(Procitaj(rad / "greske.txt"),
              "Greška pri izradi Word dokumenta: Nije moguće zapisati izvještaj u datoteku POZ "
              "1.docx: pristup odbijen.\n");
    EXPECT_EQ(Procitaj(rad / "POZ 1.docx"), "potpisano");
    EXPECT_EQ(fs::status(rad / "POZ 1.docx").permissions(), fs::perms(0444));
}
// A single run's report into a FIFO nobody reads: the open waits, as the
// shell's `>` would, and SIGTERM ends the wait and then the program by that
// signal, with its message.
TEST_F(SerijaBezNadzora, IzvjestajUCijevBezCitateljaPrekidaSignal) {
    const fs::path fifo = mapa / "r.docx", izlaz = mapa / "izlaz.txt", greske = mapa / "greske.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t pid = Pokreni({"--primjer", "--izvjestaj", fifo.string()}, izlaz, greske);
    // The report is made; the program now waits for the FIFO's reader: it
    // holds the FIFO's folder open and sleeps between its looks.
    const std::string proc = "/proc/" + std::to_string(pid);
    ASSERT_TRUE(Cekaj([&] {
        if (Procitaj(proc + "/wchan").rfind("poll_schedule_timeout", 0) != 0) return false;
        std::error_code ec;
        for (fs::directory_iterator d(proc + "/fd", ec), kraj; !ec && d != kraj; d.increment(ec)) {
            std::error_code ec2;
            if (fs::read_symlink(d->path(), ec2) == mapa) return true;
        }
        return false;
    })) << "program ne čeka čitatelja cijevi";
    ::kill(pid, SIGTERM);
    const int status = Zavrsi(pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(Procitaj(greske),
              "Greška pri izradi Word dokumenta: Nije moguće zapisati izvještaj u datoteku " +
                  fifo.string() + ": prekinuto signalom.\n");
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}
#endif

} // namespace
