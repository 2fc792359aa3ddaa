#pragma once
// Verification of the program on the user's machine: one table of cases, each
// a quantity the program computes set against a value found without the
// program (a closed form written out in the case, a published table, an
// enumeration of every load arrangement), with its source, input, unit and
// tolerance. The test suite runs every case; the calculator prints the
// summary, and the report (report/IzvjestajVerifikacije.h) writes each case
// in full.
#include <functional>
#include <string>
#include <vector>

struct TSlucajVerifikacije {
    std::string Oznaka;   // "S1", "P4", ...: short, unique, used in messages
    std::string Skupina;  // the group of cases it belongs to ("Statika kontinuiranih nosača")
    std::string Opis;     // what is checked, with the input in words
    std::string Izvor;    // the source: a publication with its table, or the hand calculation
    std::string Velicina; // the quantity, e.g. "MEd nad ležajem B"
    std::string Jedinica; // "kNm", "cm4", "" for a pure number
    // The reference value: a number written in the case, or one computed by
    // the case's own enumeration (never by the program's functions).
    std::function<double()> Referenca;
    // Relative tolerance of the deviation |program - reference| / |reference|.
    double Tolerancija = 0;
    // The program's value: the program's own path for the input (reading of
    // the typed input, the analysis, the checks).
    std::function<double()> Program;
};

struct TIshodVerifikacije {
    const TSlucajVerifikacije* Slucaj = nullptr;
    double Referenca = 0, Program = 0;
    double Odstupanje = 0; // (program - reference) / |reference|
    bool Zadovoljava = false;
    // A case whose computation failed: the message (the case then fails).
    std::string Greska;
};

// Every case, grouped: statics of continuous beams, the ULS envelope against
// an enumeration, deflections, section properties, classification,
// resistances, chi_LT, Mcr, the web under a concentrated force.
const std::vector<TSlucajVerifikacije>& SlucajeviVerifikacije();

// Runs the cases in order; `napredak` (may be empty) hears after each case how
// many are done of how many.
std::vector<TIshodVerifikacije> IzvrsiVerifikaciju(
    const std::vector<TSlucajVerifikacije>& slucajevi,
    const std::function<void(std::size_t gotovo, std::size_t ukupno)>& napredak = {});

// True when every case satisfies.
bool SveZadovoljava(const std::vector<TIshodVerifikacije>& ishodi);

// The failure message naming every failing case, "Greška u verifikaciji: …";
// empty when all satisfy.
std::string PorukaVerifikacije(const std::vector<TIshodVerifikacije>& ishodi);

// A value with five significant figures (at most six decimals), the deviation
// as a signed percentage ("+0,012 %"), the tolerance ("±0,50 %"), with the
// given decimal separator.
std::string VrijednostVerifikacije(double v, char separator);
std::string OdstupanjeVerifikacije(double odstupanje, char separator);
std::string TolerancijaVerifikacije(double tolerancija, char separator);
// "zadovoljava" or "ne zadovoljava".
const char* OcjenaVerifikacije(const TIshodVerifikacije& ishod);

// The summary table as text lines (one per case, a header first and the
// counts last), numbers with the user's decimal separator.
std::vector<std::string> SazetakVerifikacije(const std::vector<TIshodVerifikacije>& ishodi);
