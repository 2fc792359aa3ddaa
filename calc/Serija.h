#pragma once
// A batch of designs in one run (nostrel-calc --serija): a JSON Lines file, one
// design per line, or a folder of design files. Every design is read,
// analysed and written on its own, on every core; the results come out in
// input order, streamed, whatever order they finish in; one failing design
// never stops the others.
#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "Kalkulator.h"
#include "TablicaSerije.h" // MjerodavnaProvjera

struct TPostavkeSerije {
    std::string Izvor; // a JSON Lines file or a folder of *.nostrel files
    bool Odabir = false;
    bool Json = false;  // else the table
    bool Puno = false;  // JSON with the per-station and per-node tables
    std::optional<std::string> Slike;         // a folder: one subfolder per design
    std::optional<std::string> IzvjestajMapa; // a folder: one report per design
    bool Napredak = false;                    // the progress line on `greske`
    bool IzlazNaTerminalu = false;            // `izlaz` shows on the same terminal
    unsigned Niti = 1;                        // worker threads
    // A batch shorter than this shows no progress line.
    std::chrono::milliseconds PocetakNapretka{1000};
};

// Runs the batch; the exit code: 0 when every design was calculated (whatever
// its verdict), 1 when any could not be (or its picture or report failed, or
// the output could not be written), 2 when the batch holds no design or reads
// its own output, 3 when any design met an internal fault of the program,
// IzlazPrekid when stopped by PrekidZatrazen (Ctrl+C, SIGTERM, SIGPIPE).
int PokreniSeriju(const TPostavkeSerije& postavke, std::ostream& izlaz, std::ostream& greske,
                  const TVanjskiIzlazi& vanjski);

// A design's Pozicija made safe as a file or folder name on every system:
// no path separators, control characters or characters Windows refuses, no
// leading dot, no trailing dot or blank, at most 120 bytes of whole UTF-8
// characters. Empty when nothing usable remains.
std::string SigurnoIme(const std::string& pozicija);
