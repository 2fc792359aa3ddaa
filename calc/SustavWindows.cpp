/*
 * Implements the same interface on Windows. The console checks confirm a real console handle, the
 * core count is taken from the bits of the process affinity mask, and a console control handler
 * swallows only the first Ctrl+C, Ctrl+Break or close event. Finding and starting a program beside
 * this one are stubs: the path is always empty and the start always fails.
 */
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "Sustav.h"

namespace {

std::atomic<bool> Prekid{false};

BOOL WINAPI NaPrekid(DWORD dogadjaj) {
    switch (dogadjaj) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        // The second request is left to the system, which ends the process.
        if (Prekid.exchange(true)) return FALSE;
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

namespace {

// _isatty is also true for other character devices, so GetConsoleMode on the underlying handle
// decides whether it is a real console.
bool JeKonzola(FILE* tok) {
    const int fd = _fileno(tok);
    if (!_isatty(fd)) return false;
    DWORD nacin = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &nacin) != 0;
}

} // namespace

bool GreskeNaTerminalu() {
    return JeKonzola(stderr);
}

bool IzlazNaTerminalu() {
    return JeKonzola(stdout);
}

unsigned BrojJezgri() {
    DWORD_PTR procesa = 0, sustava = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &procesa, &sustava) && procesa != 0) {
        unsigned n = 0;
        // Each pass clears the lowest set bit, so the passes count set bits: mask 0b1011 takes
        // three passes and gives 3.
        for (; procesa; procesa &= procesa - 1)
            ++n;
        return n;
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

void UhvatiPrekid() {
    SetConsoleCtrlHandler(NaPrekid, TRUE);
}

bool PrekidZatrazen() {
    return Prekid.load();
}

void ZatraziPrekid() {
    Prekid = true;
}

// The Windows build has no picture or report program beside it.
std::string ProgramPokrajOvoga(const std::string&) {
    return {};
}

std::string PrepustiProgramu(const std::string& put, const std::vector<std::string>&) {
    return "program '" + put + "' nije moguće pokrenuti.";
}
