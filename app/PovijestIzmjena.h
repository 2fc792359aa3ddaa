#pragma once
// Undo and redo of the design: the states the design has passed through, as
// text records (TProjekt), and where in them the window stands. A step is one
// change as the user sees it; typing in one box is one step however many
// keys it takes (the window names the box as the step's group).
#include <cstddef>
#include <string>
#include <vector>

#include "Projekt.h"

class TPovijestIzmjena {
  public:
    // The history starts afresh at `projekt` (program start, Novi, Otvori).
    void Pocni(const TProjekt& projekt);
    // `projekt` is the design after a change. A design equal to the present
    // one is no step. `grupa` non-null: a change of that box, merged into the
    // step before when that step was the same box's and is still open.
    // Whatever could be redone is dropped.
    void Zabiljezi(const TProjekt& projekt, const void* grupa = nullptr);
    // The open box's step is complete (the box lost the keyboard, Enter).
    void ZatvoriGrupu() { Grupa = nullptr; }

    bool MozePonistiti() const { return Trenutno > 0; }
    bool MozePonoviti() const { return Trenutno + 1 < Stanja.size(); }
    // One step back or forward; the design to show.
    const TProjekt& Ponisti();
    const TProjekt& Ponovi();
    const TProjekt& Trenutni() const { return Stanja.at(Trenutno).Projekt; }

  private:
    struct TStanje {
        TProjekt Projekt;
        std::string Zapis; // ProjektUJson of Projekt and its load rows: equal records, equal text
    };
    // Far more than a working day's steps; the oldest go first.
    static constexpr std::size_t NajviseKoraka = 1000;
    std::vector<TStanje> Stanja;
    std::size_t Trenutno = 0;
    const void* Grupa = nullptr;
};
