#include "PovijestIzmjena.h"

namespace {
// The design's text and the load grid's rows: a load moved to another row is
// a step of its own, though the design file does not change.
std::string Zapis(const TProjekt& projekt) {
    std::string zapis = ProjektUJson(projekt);
    for (const int red : projekt.RedciOpterecenja)
        zapis += " " + std::to_string(red);
    return zapis;
}
} // namespace

void TPovijestIzmjena::Pocni(const TProjekt& projekt) {
    Stanja.assign(1, TStanje{projekt, Zapis(projekt)});
    Trenutno = 0;
    Grupa = nullptr;
}

void TPovijestIzmjena::Zabiljezi(const TProjekt& projekt, const void* grupa) {
    if (Stanja.empty()) {
        Pocni(projekt);
        return;
    }
    std::string zapis = Zapis(projekt);
    if (zapis == Stanja[Trenutno].Zapis) return;
    Stanja.resize(Trenutno + 1);
    if (grupa && grupa == Grupa && Trenutno > 0) {
        // The same box typed on: its step grows; typed back to where the
        // step began, the step is gone.
        if (zapis == Stanja[Trenutno - 1].Zapis) {
            Stanja.pop_back();
            --Trenutno;
            Grupa = nullptr;
            return;
        }
        Stanja[Trenutno] = TStanje{projekt, std::move(zapis)};
        return;
    }
    Stanja.push_back(TStanje{projekt, std::move(zapis)});
    if (Stanja.size() > NajviseKoraka) Stanja.erase(Stanja.begin());
    Trenutno = Stanja.size() - 1;
    Grupa = grupa;
}

const TProjekt& TPovijestIzmjena::Ponisti() {
    Grupa = nullptr;
    if (MozePonistiti()) --Trenutno;
    return Stanja.at(Trenutno).Projekt;
}

const TProjekt& TPovijestIzmjena::Ponovi() {
    Grupa = nullptr;
    if (MozePonoviti()) ++Trenutno;
    return Stanja.at(Trenutno).Projekt;
}
