// A batch left running unattended, through the real program: input from
// pipes and FIFOs read once, stopped by signals in every wait, nothing of a
// folder left out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Greska.h"
#include "Json.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::vector<std::string> Retci(const std::string& tekst) {
    std::vector<std::string> r;
    std::istringstream t(tekst);
    for (std::string l; std::getline(t, l);)
        r.push_back(l);
    return r;
}

const TJson& Clan(const TJson& o, const std::string& k) {
    for (const auto& [kk, v] : o.Objekt)
        if (kk == k) return v;
    throw EGreska("nema ključa " + k);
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

} // namespace
