#pragma once
// The few operating-system calls of the calculator, behind a plain interface;
// one implementation file per platform (SustavPosix.cpp, SustavWindows.cpp).
#include <string>
#include <vector>

// True when standard error is an interactive terminal (not a file, a pipe or
// cron's mail): only then does a long batch show its progress line.
bool GreskeNaTerminalu();
// True when standard output is an interactive terminal.
bool IzlazNaTerminalu();

// The cores this process may run on (its CPU affinity where the system has
// one), at least 1.
unsigned BrojJezgri();

// From now on the first Ctrl+C (and SIGTERM, or the console's close event)
// only sets the stop request that PrekidZatrazen reports; the batch then
// finishes cleanly. A second one ends the process at once.
void UhvatiPrekid();
bool PrekidZatrazen();
// Sets the same request from inside the program (tests).
void ZatraziPrekid();

// The full path of the program `ime` in the folder of this executable; never
// looked up through PATH or the library search path. Empty when the folder of
// the executable cannot be found.
std::string ProgramPokrajOvoga(const std::string& ime);

// Replaces this process by the program at `put`, with `argumenti` after its
// own name; standard input, output and error are kept. Returns only on
// failure, with the reason in Croatian.
std::string PrepustiProgramu(const std::string& put, const std::vector<std::string>& argumenti);
