#pragma once
// The few services of the operating system that the core and the calculator
// use, behind plain functions. Each system has one implementation file
// (Platforma_posix.cpp, Platforma_windows.cpp), chosen by the build; nothing
// else includes a system header. Text is UTF-8 on both sides of this line.
#include <filesystem>
#include <string>
#include <vector>

// The decimal separator of the user's regional settings, ',' or '.' ('.' when
// they name another one). POSIX: the locale named by LC_ALL, LC_NUMERIC or LANG
// (the first one set), decided from its language and territory alone, the
// same whether the locale is generated on the machine or not and in a
// statically linked program; Windows: the user's settings (under Wine: the
// locale of its environment).
char SeparatorKorisnika();

// The program's arguments without the program name, as UTF-8. Windows passes
// them to main in the ANSI code page, which cannot hold every file name, so
// there they are read from the wide command line.
std::vector<std::string> ArgumentiPrograma(int argc, char** argv);

// Standard streams as the calculator needs them: input byte for byte (on
// Windows not in text mode, where a Ctrl-Z byte would end it), UTF-8 text
// shown as such in a Windows console.
void PripremiStandardneTokove();

// Whether the current user may create files in an existing folder, checked
// before a long run so that it does not fail at its very end.
bool SmijeSePisatiU(const std::filesystem::path& mapa);

#ifdef _WIN32
// Calls pocisti(objekt) when the calling thread ends (see ObjektNiti.h).
void NaKrajuNiti(void (*pocisti)(void*), void* objekt);
#endif

// True when standard error (standard output) is an interactive terminal, not
// a file, a pipe or cron's mail: only then does a long batch show its
// progress line. Windows: a console (GetConsoleMode).
bool GreskeNaTerminalu();
bool IzlazNaTerminalu();

// The cores this process may run on (its CPU affinity), at least 1.
unsigned BrojJezgri();

// From now on the first Ctrl+C (SIGINT and SIGTERM; on Windows the console's
// Ctrl+C, Ctrl+Break and close events) only sets the stop request that
// PrekidZatrazen reports, so that a batch can finish cleanly; a second one
// ends the process at once. SIGPIPE (the reader of standard output went away)
// sets it too, and its writes fail instead. The signals interrupt a wait on a
// file or FIFO (nothing restarts it): the waits of the file layer
// (Datoteke.h) end on a stop request.
void UhvatiPrekid();
bool PrekidZatrazen();
// Sets the same request from inside the program (tests).
void ZatraziPrekid();
// The signal that asked the stop, 0 when none did.
int PrimljeniSignal();
// Once everything is tidied up: a stop asked by a signal ends the process by
// that signal's default action, so that the shell sees it (a loop of runs
// stops, SIGINT gives status 130, SIGTERM 143). Returns when no signal asked
// the stop, and always on Windows, which cannot end a process by a signal
// (the caller then exits with 130).
void ZavrsiSignalom();

// For one scope, Ctrl+C (SIGINT), SIGTERM and SIGHUP only set the stop
// request (PrekidZatrazen, Primljen) instead of ending the program at once,
// so that long work can stop cleanly (child process ended, private folder
// removed, no partial file). The old handlers return when the scope ends. One
// at a time per process. Windows: the console's Ctrl+C events.
class TPrekidSignalima {
  public:
    TPrekidSignalima();
    ~TPrekidSignalima();
    TPrekidSignalima(const TPrekidSignalima&) = delete;
    TPrekidSignalima& operator=(const TPrekidSignalima&) = delete;
    // The signal received, 0 while none.
    static int Primljen();
};

// Threads started while an object of this class lives do not take Ctrl+C or
// SIGTERM: the thread that made it does, so that its own waits (reading a FIFO)
// are the ones the signal interrupts. Nothing on Windows.
class TSignaliSamoOvojNiti {
  public:
    TSignaliSamoOvojNiti();
    ~TSignaliSamoOvojNiti();
    TSignaliSamoOvojNiti(const TSignaliSamoOvojNiti&) = delete;
    TSignaliSamoOvojNiti& operator=(const TSignaliSamoOvojNiti&) = delete;

  private:
    unsigned char Stara_[128];
};

// The user's home folder: $HOME when it is an absolute path, else the one
// of the user database; empty when neither is known. Windows: %USERPROFILE%.
std::string MapaKorisnika();

// The operating system this program runs on, as a verification report names
// it: on Linux the distribution's name (os-release PRETTY_NAME, when there is
// one) with the kernel's name, release and machine ("Debian GNU/Linux 12
// (bookworm), Linux 6.1.0-18-amd64, x86_64"); on Windows its version and
// build ("Windows 10.0, build 19045, x86_64"). Never empty.
std::string OpisSustava();

// The full path of the program `ime` in the folder of this executable, never
// looked up through PATH or the library search path; empty when that folder
// cannot be found.
std::string ProgramPokrajOvoga(const std::string& ime);

// Replaces this process by the program at `put`, with `argumenti` after its
// own name; standard input, output and error are kept. Returns only on
// failure, with the reason in Croatian. Windows has no exec: the program is
// started with the inherited standard handles, this process waits for it
// (a console Ctrl+C reaches both; the program handles it) and ends with its
// exit code.
std::string PrepustiProgramu(const std::string& put, const std::vector<std::string>& argumenti);

// A path from UTF-8 text and back. Windows paths are wide: a path built from
// narrow text there would go through the ANSI code page and lose č, ć, đ, š, ž.
inline std::filesystem::path PutIzUtf8(const std::string& tekst) {
    return std::filesystem::path(std::u8string(tekst.begin(), tekst.end()));
}
inline std::string Utf8IzPuta(const std::filesystem::path& put) {
    const std::u8string tekst = put.u8string();
    return std::string(tekst.begin(), tekst.end());
}
