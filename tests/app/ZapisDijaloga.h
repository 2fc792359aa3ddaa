#pragma once
// What the window would have shown, in order, and the state of the cursor at
// the time of each message; the answers the user would give.
#include <string>
#include <vector>

#include "Dijalozi.h"

struct TZapisDijaloga : TDijalozi {
    std::vector<std::string> Poruke;
    std::vector<std::string> Greske;
    std::vector<std::string> Pitanja;
    int Cekanja = 0;
    int Vracanja = 0;
    bool PorukaUzCekanje = false;
    // The answer to the unsaved-changes question and the files "chosen" in
    // the dialogs ("" = cancelled); every dialog's caption is recorded.
    EOdgovor Odgovor = EOdgovor::Odustani;
    std::string ZaOtvaranje;
    std::string ZaSpremanje;
    std::vector<std::string> DijaloziDatoteka;
    std::string PredlozeniPut; // the file the last save dialog proposed
    std::string MapaOtvaranja; // the folder the last open dialog started in

    bool CekaSe() const { return Cekanja > Vracanja; }
    void Poruka(const std::string& tekst) override {
        PorukaUzCekanje |= CekaSe();
        Poruke.push_back(tekst);
    }
    void Greska(const std::string& tekst) override {
        PorukaUzCekanje |= CekaSe();
        Greske.push_back(tekst);
    }
    EOdgovor PitajSpremanje(const std::string& pitanje) override {
        Pitanja.push_back(pitanje);
        return Odgovor;
    }
    std::string DatotekaZaOtvaranje(const std::string& naslov, const std::string& put,
                                    const std::string&) override {
        DijaloziDatoteka.push_back(naslov);
        MapaOtvaranja = put;
        return ZaOtvaranje;
    }
    std::string DatotekaZaSpremanje(const std::string& naslov, const std::string& put,
                                    const std::string&) override {
        DijaloziDatoteka.push_back(naslov);
        PredlozeniPut = put;
        return ZaSpremanje;
    }
    void PostaviCekanje() override { ++Cekanja; }
    void VratiKursor() override { ++Vracanja; }
};
