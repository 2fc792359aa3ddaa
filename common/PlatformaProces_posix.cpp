// A helper program run to its end on POSIX systems.
#include "PlatformaProces.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Sat = std::chrono::steady_clock;
constexpr std::chrono::milliseconds KorakCekanja{20};
constexpr std::chrono::seconds CekanjeNaKraj{3};

// The whole process group: soffice is a script that starts oosplash, which
// starts soffice.bin.
void ZavrsiGrupu(pid_t pid) {
    ::kill(-pid, SIGTERM);
    const auto kraj = Sat::now() + CekanjeNaKraj;
    int status = 0;
    while (Sat::now() < kraj) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) break;
        std::this_thread::sleep_for(KorakCekanja);
    }
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

TIshodProcesa PokreniIPricekaj(const std::string& program,
                               const std::vector<std::string>& argumenti,
                               const std::string& zapis, const std::chrono::milliseconds rok,
                               const std::function<bool()>& prekid) {
    std::vector<std::string> sve{program};
    sve.insert(sve.end(), argumenti.begin(), argumenti.end());
    std::vector<char*> argv;
    for (std::string& a : sve)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Its streams into a new file, standard input empty.
    posix_spawn_file_actions_t radnje;
    posix_spawn_file_actions_init(&radnje);
    posix_spawn_file_actions_addopen(&radnje, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&radnje, 1, zapis.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    posix_spawn_file_actions_adddup2(&radnje, 1, 2);
    // A process group of its own: a terminal's Ctrl+C reaches this program,
    // which then ends the whole group itself; default signal handling and an
    // empty signal mask whatever this program has set.
    posix_spawnattr_t svojstva;
    posix_spawnattr_init(&svojstva);
    posix_spawnattr_setflags(&svojstva, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                            POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&svojstva, 0);
    sigset_t prazan, zadani;
    sigemptyset(&prazan);
    posix_spawnattr_setsigmask(&svojstva, &prazan);
    sigemptyset(&zadani);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT})
        sigaddset(&zadani, s);
    posix_spawnattr_setsigdefault(&svojstva, &zadani);

    pid_t pid = 0;
    const int kod = ::posix_spawn(&pid, program.c_str(), &radnje, &svojstva, argv.data(), environ);
    posix_spawn_file_actions_destroy(&radnje);
    posix_spawnattr_destroy(&svojstva);
    TIshodProcesa ishod;
    if (kod != 0) {
        ishod.Kod = kod; // errno: the caller words it
        return ishod;
    }

    const auto kraj = Sat::now() + rok;
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) {
            const int greska = errno;
            ZavrsiGrupu(pid);
            ishod.Ishod = EIshodProcesa::NijePokrenut;
            ishod.Kod = greska;
            return ishod;
        }
        if (prekid && prekid()) {
            ZavrsiGrupu(pid);
            ishod.Ishod = EIshodProcesa::Prekinut;
            return ishod;
        }
        if (Sat::now() >= kraj) {
            ZavrsiGrupu(pid);
            ishod.Ishod = EIshodProcesa::Istekao;
            return ishod;
        }
        std::this_thread::sleep_for(KorakCekanja);
    }
    // Whatever it left running in its group.
    ::kill(-pid, SIGKILL);
    ishod.Ishod = EIshodProcesa::Zavrsio;
    if (WIFEXITED(status)) {
        ishod.Kod = WEXITSTATUS(status);
        ishod.Opis = "izlazni kod " + std::to_string(ishod.Kod);
    } else {
        ishod.Opis = "prekinut signalom " + std::to_string(WTERMSIG(status));
    }
    return ishod;
}

std::string LibreOfficeNaUobicajenomMjestu() {
    return {};
}
