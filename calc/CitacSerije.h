#pragma once
// The reader of a batch file (JSON Lines): the input is read once, front to
// back, in pieces -- a file, a FIFO, a pipe or /dev/stdin alike, each design
// exactly once and numbered by its line. A line longer than an input may be
// is not kept (the file itself may be of any size); it is handed on marked so
// that its design gets its message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Datoteke.h"

struct TRedakSerije {
    std::size_t Broj = 0;   // line of the file, from 1
    std::string Tekst;      // without its line end, byte-order mark and CR
    bool Prevelik = false;  // longer than NajvecaVelicinaUlaza (Tekst empty)
    std::int64_t Kraj = 0;  // bytes of the input up to the end of this line
};

class TCitacSerije {
  public:
    // Opens the input (a FIFO at once: the reads wait for its writer, and a
    // stop request ends the wait). Throws EGreska naming `put` and the cause.
    explicit TCitacSerije(const std::string& put);
    // The next line that is not blank; false at the end of the input or when
    // the batch is being stopped (PrekidZatrazen). Throws EGreska on a read
    // error.
    bool Sljedeci(TRedakSerije& redak);
    // The size of a regular file, -1 for a pipe or FIFO.
    std::int64_t Velicina() const { return Tok_.Velicina(); }
    // The input is the very file standard output writes into.
    bool JeStandardniIzlaz() const { return Tok_.JeStandardniIzlaz(); }

  private:
    bool Napuni();

    std::string Put_;
    TUlazniTok Tok_;
    std::vector<char> Komad_;
    std::size_t Od_ = 0, Do_ = 0; // unread bytes of Komad_
    std::int64_t Procitano_ = 0;  // bytes of the input consumed so far
    std::size_t Broj_ = 0;
    bool Kraj_ = false;
};
