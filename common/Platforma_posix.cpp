// The operating-system services on POSIX systems (Linux).
#include "Platforma.h"

#include <sched.h>
#include <sys/utsname.h>
#include <signal.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>

namespace {

// Languages whose usual decimal separator is a comma.
constexpr std::string_view JeziciSaZarezom[] = {
    "af", "an", "az", "be", "bg", "br", "bs", "ca", "cs", "cy", "da", "de", "el", "es",
    "et", "eu", "fi", "fo", "fr", "fy", "gl", "hr", "hu", "hy", "id", "is", "it", "ka",
    "kk", "ky", "lb", "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "pl", "pt", "ro",
    "ru", "sk", "sl", "sq", "sr", "sv", "tg", "tr", "tt", "uk", "uz", "vi"};
// Territories whose language otherwise uses a comma but which write a point.
constexpr std::string_view IznimkeSaTockom[] = {"de_CH", "de_LI", "es_MX", "es_US", "es_PR",
                                                "es_DO", "es_GT", "es_HN", "es_PA"};

// Separator from the name alone: language[_territory][.codeset][@modifier].
char SeparatorIzImena(const std::string& ime) {
    const std::size_t kraj = ime.find_first_of(".@");
    const std::string jezikTeritorij = ime.substr(0, kraj);
    const std::string jezik = jezikTeritorij.substr(0, jezikTeritorij.find('_'));
    const auto ima = [](const auto& tablica, const std::string& kljuc) {
        return std::find(std::begin(tablica), std::end(tablica), kljuc) != std::end(tablica);
    };
    if (ima(IznimkeSaTockom, jezikTeritorij)) return '.';
    return ima(JeziciSaZarezom, jezik) ? ',' : '.';
}

} // namespace

char SeparatorKorisnika() {
    // POSIX precedence for LC_NUMERIC: LC_ALL, then LC_NUMERIC, then LANG.
    std::string ime;
    for (const char* varijabla : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(varijabla);
        if (v != nullptr && *v != '\0') {
            ime = v;
            break;
        }
    }
    if (ime.empty() || ime == "C" || ime == "POSIX" || ime.rfind("C.", 0) == 0) return '.';
    // Decided from the name and the table above, never from the machine's
    // locale data: a statically linked program cannot load that data (glibc
    // then answers with the C locale's point), whether the locale is generated
    // changes nothing, and the window, the calculator and the Windows build
    // answer alike for the same name.
    return SeparatorIzImena(ime);
}

std::vector<std::string> ArgumentiPrograma(const int argc, char** const argv) {
    // The bytes as given: file names on POSIX are bytes, normally UTF-8.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void PripremiStandardneTokove() {}

bool SmijeSePisatiU(const std::filesystem::path& mapa) {
    return ::access(mapa.c_str(), W_OK | X_OK) == 0;
}

namespace {

volatile sig_atomic_t ZahtjevPrekida = 0;
volatile sig_atomic_t SignalPrekida = 0;

extern "C" void NaPrekid(int signal) {
    if (SignalPrekida == 0) SignalPrekida = signal;
    ZahtjevPrekida = 1;
}

constexpr int SignaliOpsega[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction StariSignali[std::size(SignaliOpsega)];

} // namespace

bool GreskeNaTerminalu() {
    return ::isatty(STDERR_FILENO) == 1;
}

bool IzlazNaTerminalu() {
    return ::isatty(STDOUT_FILENO) == 1;
}

unsigned BrojJezgri() {
    cpu_set_t skup;
    CPU_ZERO(&skup);
    if (::sched_getaffinity(0, sizeof skup, &skup) == 0) {
        const int n = CPU_COUNT(&skup);
        if (n > 0) return static_cast<unsigned>(n);
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

void UhvatiPrekid() {
    struct sigaction sa {};
    sa.sa_handler = NaPrekid;
    sigemptyset(&sa.sa_mask);
    // The second signal takes the default action: a user who presses Ctrl+C
    // again does not wait for the designs in progress. No SA_RESTART: a read
    // or open waiting on a FIFO returns, and the stop request is seen.
    sa.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
    // Every further write to a closed pipe fails with EPIPE; the signal is
    // taken again without ending the program before its clean-up.
    sa.sa_flags = 0;
    ::sigaction(SIGPIPE, &sa, nullptr);
}

bool PrekidZatrazen() {
    return ZahtjevPrekida != 0;
}

void ZatraziPrekid() {
    ZahtjevPrekida = 1;
}

int PrimljeniSignal() {
    return SignalPrekida;
}

void ZavrsiSignalom() {
    const int signal = SignalPrekida;
    if (signal == 0) return;
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(signal, &sa, nullptr);
    sigset_t skup;
    sigemptyset(&skup);
    sigaddset(&skup, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &skup, nullptr);
    ::raise(signal);
}

TPrekidSignalima::TPrekidSignalima() {
    ZahtjevPrekida = 0;
    SignalPrekida = 0;
    struct sigaction s {};
    s.sa_handler = NaPrekid;
    sigemptyset(&s.sa_mask);
    s.sa_flags = 0;
    for (std::size_t i = 0; i < std::size(SignaliOpsega); ++i)
        ::sigaction(SignaliOpsega[i], &s, &StariSignali[i]);
}

TPrekidSignalima::~TPrekidSignalima() {
    for (std::size_t i = 0; i < std::size(SignaliOpsega); ++i)
        ::sigaction(SignaliOpsega[i], &StariSignali[i], nullptr);
}

int TPrekidSignalima::Primljen() {
    return SignalPrekida;
}

TSignaliSamoOvojNiti::TSignaliSamoOvojNiti() {
    static_assert(sizeof(sigset_t) <= sizeof Stara_);
    sigset_t skup;
    sigemptyset(&skup);
    for (const int s : SignaliOpsega)
        sigaddset(&skup, s);
    ::pthread_sigmask(SIG_BLOCK, &skup, reinterpret_cast<sigset_t*>(Stara_));
}

TSignaliSamoOvojNiti::~TSignaliSamoOvojNiti() {
    ::pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(Stara_), nullptr);
}

std::string ProgramPokrajOvoga(const std::string& ime) {
    std::string put(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", put.data(), put.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= put.size()) return {};
    put.resize(static_cast<std::size_t>(n));
    const std::size_t kosa = put.rfind('/');
    if (kosa == std::string::npos) return {};
    return put.substr(0, kosa + 1) + ime;
}

std::string PrepustiProgramu(const std::string& put, const std::vector<std::string>& argumenti) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(put.c_str()));
    for (const std::string& a : argumenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(put.c_str(), argv.data());
    const int greska = errno;
    if (greska == ENOENT) return "program '" + put + "' ne postoji.";
    if (greska == EACCES) return "program '" + put + "' nije dopušteno pokrenuti.";
    return "program '" + put + "' nije moguće pokrenuti (" + std::strerror(greska) + ").";
}

std::string OpisSustava() {
    std::string opis;
    // os-release: lines KEY=value, the value possibly in double quotes.
    for (const char* put : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream f(put);
        std::string red;
        while (opis.empty() && std::getline(f, red))
            if (red.rfind("PRETTY_NAME=", 0) == 0) {
                opis = red.substr(12);
                if (opis.size() >= 2 && opis.front() == '"' && opis.back() == '"')
                    opis = opis.substr(1, opis.size() - 2);
            }
        if (!opis.empty()) break;
    }
    struct utsname u;
    if (uname(&u) == 0) {
        opis += (opis.empty() ? "" : ", ") + std::string(u.sysname) + " " + u.release + ", " +
                u.machine;
    }
    return opis.empty() ? "nepoznat sustav" : opis;
}
