#pragma once
// A helper program run to its end (LibreOffice converting a report), with a
// time limit and a stop request; one implementation per system
// (PlatformaProces_posix.cpp, PlatformaProces_windows.cpp).
#include <chrono>
#include <functional>
#include <string>
#include <vector>

enum class EIshodProcesa {
    Zavrsio,     // ended by itself; Opis says how ("izlazni kod 0")
    Istekao,     // still running when the time was up: ended, with everything it started
    Prekinut,    // stopped on request: ended, with everything it started
    NijePokrenut // could not be started or followed: Opis gives the reason, or
                 // (POSIX) is empty and Kod holds the errno
};

struct TIshodProcesa {
    EIshodProcesa Ishod = EIshodProcesa::NijePokrenut;
    int Kod = -1;     // the exit code when Zavrsio by exiting
    std::string Opis; // Croatian
};

// Runs `program` with `argumenti` (without its own name), never through a
// shell: standard input empty, standard output and error into the new file
// `zapis` (created, never replaced); its own process group (POSIX) or job
// (Windows), so that a terminal's Ctrl+C reaches only this program, which
// decides, and ending it ends whatever it started. Waits until it ends, `rok`
// passes or `prekid` (asked every few milliseconds; may be empty) answers true.
TIshodProcesa PokreniIPricekaj(const std::string& program,
                               const std::vector<std::string>& argumenti,
                               const std::string& zapis, std::chrono::milliseconds rok,
                               const std::function<bool()>& prekid);

// LibreOffice's program in the folders where its installer puts it
// (Windows: %ProgramFiles%\LibreOffice\program\soffice.exe and the same under
// %ProgramFiles(x86)%); empty when it is in none, and always on POSIX, where
// it is looked up on PATH.
std::string LibreOfficeNaUobicajenomMjestu();
