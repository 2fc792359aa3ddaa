// A helper program run to its end on Windows.
#include "PlatformaProces.h"
#include "PlatformaWindows_interno.h"

#include <windows.h>

#include <thread>

namespace {

using Sat = std::chrono::steady_clock;
// Each wait on the child lasts at most 20 ms before the stop request and the time limit are
// checked again, so a stop is noticed within about that time.
constexpr std::chrono::milliseconds KorakCekanja{20};

// Gives the Croatian reason put into Opis. Codes not listed come out as their number, for example
// 87 gives "greška sustava 87".
std::string UzrokSustava(const DWORD kod) {
    switch (kod) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "program ne postoji";
    case ERROR_ACCESS_DENIED: return "pristup odbijen";
    case ERROR_BAD_EXE_FORMAT: return "nije program za ovaj sustav";
    default: return "greška sustava " + std::to_string(kod);
    }
}

// Owns one handle and closes it when it leaves scope, so every early return releases the files,
// the job and the process handles. It treats both nullptr and INVALID_HANDLE_VALUE as nothing to
// close.
struct TRucka {
    HANDLE H = nullptr;
    ~TRucka() {
        if (H != nullptr && H != INVALID_HANDLE_VALUE) CloseHandle(H);
    }
};

} // namespace

TIshodProcesa PokreniIPricekaj(const std::string& program,
                               const std::vector<std::string>& argumenti,
                               const std::string& zapis, const std::chrono::milliseconds rok,
                               const std::function<bool()>& prekid) {
    TIshodProcesa ishod;
    // The path goes both to lpApplicationName, so CreateProcessW does not search for the program,
    // and to the start of the command line, which becomes the child's own name.
    const std::wstring put = Siroki(program);
    std::wstring linija;
    DodajArgument(linija, put);
    for (const std::string& a : argumenti)
        DodajArgument(linija, Siroki(a));

    // Only handles made with this inherit flag reach the child, which gets them as its standard
    // streams because CreateProcessW is called with inheritance TRUE.
    SECURITY_ATTRIBUTES nasljedna{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    TRucka ulaz{CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &nasljedna,
                            OPEN_EXISTING, 0, nullptr)};
    TRucka izlaz{CreateFileW(Siroki(zapis).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &nasljedna,
                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)};
    // Ishod keeps its default NijePokrenut, and Kod stays -1.
    if (ulaz.H == INVALID_HANDLE_VALUE || izlaz.H == INVALID_HANDLE_VALUE) {
        ishod.Opis = "zapis " + zapis + " nije moguće stvoriti (" + UzrokSustava(GetLastError()) +
                     ")";
        return ishod;
    }
    // A job holds it and everything it starts (soffice.exe starts
    // soffice.bin): closing the job's last handle ends them all.
    TRucka posao{CreateJobObjectW(nullptr, nullptr)};
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION granice{};
    granice.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    // Without a job the child still runs, but ending it then reaches only the child, not what it
    // started.
    if (posao.H != nullptr)
        SetInformationJobObject(posao.H, JobObjectExtendedLimitInformation, &granice,
                                sizeof granice);

    STARTUPINFOW pokretanje{};
    pokretanje.cb = sizeof pokretanje;
    pokretanje.dwFlags = STARTF_USESTDHANDLES;
    pokretanje.hStdInput = ulaz.H;
    pokretanje.hStdOutput = izlaz.H;
    pokretanje.hStdError = izlaz.H;
    PROCESS_INFORMATION proces{};
    // Suspended until it is in the job; without a console of its own and in a
    // process group of its own, so that the console's Ctrl+C reaches only
    // this program, which ends the job itself.
    if (!CreateProcessW(put.c_str(), linija.data(), nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_NEW_PROCESS_GROUP |
                            CREATE_UNICODE_ENVIRONMENT,
                        nullptr, nullptr, &pokretanje, &proces)) {
        ishod.Opis = UzrokSustava(GetLastError());
        return ishod;
    }
    // Wrapped at once so that every later return closes them. On return, the job handle closes as
    // well, and the kill-on-close limit ends whatever is still in the job.
    TRucka nit{proces.hThread}, dijete{proces.hProcess};
    if (posao.H != nullptr) AssignProcessToJobObject(posao.H, dijete.H);
    // The child stays suspended until it is in the job, so it cannot start anything outside the
    // job first.
    ResumeThread(nit.H);

    // Ends the job, then the child itself (its only end when there is no job), and waits until it
    // has really ended before the caller returns.
    auto zavrsi = [&] {
        if (posao.H != nullptr) TerminateJobObject(posao.H, 1);
        TerminateProcess(dijete.H, 1);
        WaitForSingleObject(dijete.H, INFINITE);
    };
    const auto kraj = Sat::now() + rok;
    for (;;) {
        const DWORD r = WaitForSingleObject(dijete.H, static_cast<DWORD>(KorakCekanja.count()));
        if (r == WAIT_OBJECT_0) break;
        if (r == WAIT_FAILED) {
            const DWORD greska = GetLastError();
            zavrsi();
            ishod.Opis = "praćenje nije uspjelo (" + UzrokSustava(greska) + ")";
            return ishod;
        }
        // Asked only after a wait timed out, so a child that has ended wins over a stop request
        // made at the same moment. The stop is checked before the deadline, so a stop at the
        // deadline reports Prekinut.
        if (prekid && prekid()) {
            zavrsi();
            ishod.Ishod = EIshodProcesa::Prekinut;
            return ishod;
        }
        if (Sat::now() >= kraj) {
            zavrsi();
            ishod.Ishod = EIshodProcesa::Istekao;
            return ishod;
        }
    }
    // Whatever it left running in its job.
    if (posao.H != nullptr) TerminateJobObject(posao.H, 1);
    DWORD kod = 0;
    GetExitCodeProcess(dijete.H, &kod);
    ishod.Ishod = EIshodProcesa::Zavrsio;
    // A DWORD above INT_MAX comes out negative here while Opis prints it unsigned: 4294967295
    // gives Kod -1 and "izlazni kod 4294967295".
    ishod.Kod = static_cast<int>(kod);
    ishod.Opis = "izlazni kod " + std::to_string(kod);
    return ishod;
}

std::string LibreOfficeNaUobicajenomMjestu() {
    for (const wchar_t* varijabla : {L"ProgramFiles", L"ProgramW6432", L"ProgramFiles(x86)"}) {
        wchar_t mapa[MAX_PATH] = {};
        const DWORD n = GetEnvironmentVariableW(varijabla, mapa, MAX_PATH);
        // 0 means the variable is not set. A value of MAX_PATH or more means the buffer was too
        // small, so that folder is skipped.
        if (n == 0 || n >= MAX_PATH) continue;
        const std::wstring soffice = std::wstring(mapa) + L"\\LibreOffice\\program\\soffice.exe";
        const DWORD svojstva = GetFileAttributesW(soffice.c_str());
        // A folder named soffice.exe does not count.
        if (svojstva != INVALID_FILE_ATTRIBUTES && !(svojstva & FILE_ATTRIBUTE_DIRECTORY))
            return Utf8(soffice.c_str());
    }
    return {};
}
