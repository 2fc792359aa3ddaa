/*
 * Implements the platform calls on POSIX systems with a Linux path lookup: terminal checks through
 * isatty, the core count from the affinity mask with hardware_concurrency as fallback, a one-shot
 * SIGINT and SIGTERM handler that only raises a flag, and the lookup and exec of a program in this
 * executable's folder. The flag is shared by NaPrekid, ZatraziPrekid and PrekidZatrazen. A signal
 * can raise it only after UhvatiPrekid has installed the handler.
 */
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "Sustav.h"

namespace {

// Written from the signal handler, hence sig_atomic_t. Set by the handler and by ZatraziPrekid and
// never cleared, so one request stays seen for the rest of the run.
volatile sig_atomic_t Prekid = 0;

extern "C" void NaPrekid(int) {
    Prekid = 1;
}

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
    // A failed call or an empty set falls through to hardware_concurrency. That may itself report
    // 0, which the final test turns into 1.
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
    // again does not wait for the designs in progress.
    sa.sa_flags = SA_RESETHAND | SA_RESTART;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}

bool PrekidZatrazen() {
    return Prekid != 0;
}

void ZatraziPrekid() {
    Prekid = 1;
}

std::string ProgramPokrajOvoga(const std::string& ime) {
    std::string put(4096, '\0');
    // readlink adds no terminating NUL. A result that fills the whole buffer may be a cut-off
    // path, so it is treated as unknown, like an error.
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
    // execv returns only on failure, so errno is read at once, before the string building below
    // can change it.
    const int greska = errno;
    if (greska == ENOENT) return "program '" + put + "' ne postoji.";
    if (greska == EACCES) return "program '" + put + "' nije dopušteno pokrenuti.";
    return "program '" + put + "' nije moguće pokrenuti (" + std::strerror(greska) + ").";
}
