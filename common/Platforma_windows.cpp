// The operating-system services on Windows (built with mingw-w64, run also
// under Wine).
#include "Platforma.h"
#include "PlatformaWindows_interno.h"

#include <windows.h>
// windows.h first: shellapi.h builds on its types.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <cstdlib>
#include <utility>

namespace {

// What each thread asked to be done at its end, in the order asked.
struct TPosloviNaKraju {
    std::vector<std::pair<void (*)(void*), void*>> Poslovi;
};

// Fiber-local storage: its callback runs when a thread ends, independently of
// the compiler's emulated thread-local storage.
DWORD IndeksPoslovaNaKraju() {
    static const DWORD indeks = FlsAlloc([](void* p) {
        auto* poslovi = static_cast<TPosloviNaKraju*>(p);
        for (auto it = poslovi->Poslovi.rbegin(); it != poslovi->Poslovi.rend(); ++it)
            it->first(it->second);
        delete poslovi;
    });
    return indeks;
}

UINT IzvornaStranicaKonzole = 0;

void VratiStranicuKonzole() {
    SetConsoleOutputCP(IzvornaStranicaKonzole);
}

} // namespace

char SeparatorKorisnika() {
    // At most four characters plus the terminating zero (LOCALE_SDECIMAL).
    wchar_t separator[5] = {};
    const int znakova = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 5);
    return znakova == 2 && separator[0] == L',' ? ',' : '.';
}

std::vector<std::string> ArgumentiPrograma(const int argc, char** const argv) {
    int broj = 0;
    LPWSTR* argumenti = CommandLineToArgvW(GetCommandLineW(), &broj);
    if (argumenti == nullptr)
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                        : std::vector<std::string>{};
    std::vector<std::string> rez;
    for (int i = 1; i < broj; ++i)
        rez.push_back(Utf8(argumenti[i]));
    LocalFree(argumenti);
    return rez;
}

void PripremiStandardneTokove() {
    _setmode(_fileno(stdin), _O_BINARY);
    // The console's code page outlives the program: put back as found.
    IzvornaStranicaKonzole = GetConsoleOutputCP();
    if (IzvornaStranicaKonzole != 0 && IzvornaStranicaKonzole != CP_UTF8 &&
        SetConsoleOutputCP(CP_UTF8))
        std::atexit(VratiStranicuKonzole);
}

bool SmijeSePisatiU(const std::filesystem::path& mapa) {
    // Windows grants writing through access lists that only the write itself
    // evaluates reliably (the read-only flag of a folder means nothing for the
    // files in it); the write reports its own failure.
    return GetFileAttributesW(mapa.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void NaKrajuNiti(void (*pocisti)(void*), void* objekt) {
    const DWORD indeks = IndeksPoslovaNaKraju();
    auto* poslovi = static_cast<TPosloviNaKraju*>(FlsGetValue(indeks));
    if (poslovi == nullptr) {
        poslovi = new TPosloviNaKraju;
        FlsSetValue(indeks, poslovi);
    }
    poslovi->Poslovi.emplace_back(pocisti, objekt);
}

namespace {

std::atomic<bool> ZahtjevPrekida{false};
std::atomic<int> SignalPrekida{0};
// SIGINT's number, for the exit status 130 = 128 + 2 that a shell expects.
constexpr int SignalCtrlC = 2;

BOOL WINAPI NaPrekid(DWORD dogadjaj) {
    switch (dogadjaj) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        // The second request is left to the system, which ends the process.
        if (ZahtjevPrekida.exchange(true)) return FALSE;
        SignalPrekida = SignalCtrlC;
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

namespace {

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
    return ZahtjevPrekida.load();
}

void ZatraziPrekid() {
    ZahtjevPrekida = true;
}

int PrimljeniSignal() {
    return SignalPrekida.load();
}

// Windows cannot end a process by a signal: the caller exits with 130.
void ZavrsiSignalom() {}

TPrekidSignalima::TPrekidSignalima() {
    ZahtjevPrekida = false;
    SignalPrekida = 0;
    SetConsoleCtrlHandler(NaPrekid, TRUE);
}

TPrekidSignalima::~TPrekidSignalima() {
    SetConsoleCtrlHandler(NaPrekid, FALSE);
}

int TPrekidSignalima::Primljen() {
    return SignalPrekida.load();
}

TSignaliSamoOvojNiti::TSignaliSamoOvojNiti() : Stara_{} {}
TSignaliSamoOvojNiti::~TSignaliSamoOvojNiti() = default;

std::string MapaKorisnika() {
    const wchar_t* profil = _wgetenv(L"USERPROFILE");
    return profil ? Utf8(profil) : std::string();
}

namespace {

// While the companion runs, the console's Ctrl+C reaches both processes (they
// share the console): the companion stops its work cleanly and this one only
// waits for its exit code. Not SetConsoleCtrlHandler(nullptr, TRUE): that
// setting would be inherited and the companion would never hear Ctrl+C.
BOOL WINAPI CekajDijete(DWORD dogadjaj) {
    return dogadjaj == CTRL_C_EVENT || dogadjaj == CTRL_BREAK_EVENT;
}

std::string OpisGreske(const DWORD kod) {
    wchar_t* tekst = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, kod, 0, reinterpret_cast<LPWSTR>(&tekst), 0, nullptr);
    std::string rez = n > 0 && tekst != nullptr ? Utf8(tekst) : "";
    if (tekst != nullptr) LocalFree(tekst);
    while (!rez.empty() && (rez.back() == '\n' || rez.back() == '\r' || rez.back() == ' ' ||
                            rez.back() == '.'))
        rez.pop_back();
    return rez.empty() ? "kod " + std::to_string(kod) : rez;
}

} // namespace

std::string ProgramPokrajOvoga(const std::string& ime) {
    std::wstring put(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, put.data(), static_cast<DWORD>(put.size()));
    if (n == 0 || n >= put.size()) return {};
    put.resize(n);
    const std::size_t kosa = put.find_last_of(L"\\/");
    if (kosa == std::wstring::npos) return {};
    return Utf8(put.substr(0, kosa + 1).c_str()) + ime;
}

std::string PrepustiProgramu(const std::string& put, const std::vector<std::string>& argumenti) {
    const std::wstring program = Siroki(put);
    std::wstring linija;
    DodajArgument(linija, program);
    for (const std::string& a : argumenti)
        DodajArgument(linija, Siroki(a));

    // The same standard streams, inherited; the companion's exit code becomes
    // this program's, as with exec on POSIX.
    STARTUPINFOW pokretanje{};
    pokretanje.cb = sizeof pokretanje;
    pokretanje.dwFlags = STARTF_USESTDHANDLES;
    pokretanje.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    pokretanje.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    pokretanje.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    for (HANDLE h : {pokretanje.hStdInput, pokretanje.hStdOutput, pokretanje.hStdError})
        if (h != nullptr && h != INVALID_HANDLE_VALUE)
            SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    PROCESS_INFORMATION proces{};
    SetConsoleCtrlHandler(CekajDijete, TRUE);
    if (!CreateProcessW(program.c_str(), linija.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &pokretanje, &proces)) {
        const DWORD greska = GetLastError();
        SetConsoleCtrlHandler(CekajDijete, FALSE);
        if (greska == ERROR_FILE_NOT_FOUND || greska == ERROR_PATH_NOT_FOUND)
            return "program '" + put + "' ne postoji.";
        if (greska == ERROR_ACCESS_DENIED) return "program '" + put + "' nije dopušteno pokrenuti.";
        return "program '" + put + "' nije moguće pokrenuti (" + OpisGreske(greska) + ").";
    }
    CloseHandle(proces.hThread);
    WaitForSingleObject(proces.hProcess, INFINITE);
    DWORD kod = 1;
    GetExitCodeProcess(proces.hProcess, &kod);
    CloseHandle(proces.hProcess);
    std::fflush(nullptr);
    ExitProcess(kod);
}

std::string OpisSustava() {
    // RtlGetVersion gives the true version; GetVersionEx answers what the
    // program's manifest declares.
    using TRtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof(v);
    bool poznato = false;
    if (HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
        const auto rtl = reinterpret_cast<TRtlGetVersion>(
            reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
        poznato = rtl != nullptr && rtl(&v) == 0;
    }
    SYSTEM_INFO si{};
    GetNativeSystemInfo(&si);
    const char* arhitektura = si.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ? "x86_64"
                              : si.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_ARM64 ? "arm64"
                              : si.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_INTEL ? "x86"
                                                                                           : "?";
    if (!poznato) return std::string("Windows, ") + arhitektura;
    return "Windows " + std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion) +
           ", build " + std::to_string(v.dwBuildNumber) + ", " + arhitektura;
}
