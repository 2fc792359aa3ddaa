#pragma once
// A small strict JSON reader (RFC 8259) for the design input and design
// files, and the pieces of a writer. Plain C++ so that it can be fuzzed.
//
// The reader trusts nothing: the text must be valid UTF-8, nesting is limited
// (so a hostile file cannot exhaust the stack), numbers must fit a double,
// duplicate keys are rejected. Every failure throws EGreska with a Croatian
// message that names the line and column.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Utf8.h"

enum class EJson { Null, Logicka, Broj, Tekst, Niz, Objekt };

struct TJsonClan;

struct TJson {
    EJson Vrsta = EJson::Null;
    bool Logicka = false;
    double Broj = 0;
    // The value of a string; for a number, its text exactly as written.
    std::string Tekst;
    std::vector<TJson> Niz;
    // Members in document order; keys are unique.
    std::vector<TJsonClan> Objekt;
};

struct TJsonClan {
    std::string Kljuc;
    TJson Vrijednost;
};

// Largest input accepted: far above any real beam, small enough that a wrong
// file (an image, a log) is refused at once.
inline constexpr std::size_t NajvecaVelicinaUlaza = 1024 * 1024;
// Deepest nesting of arrays and objects; the input needs three levels.
inline constexpr int NajvecaDubinaJsona = 64;

// Reads one JSON value filling the whole text (blanks around it allowed, a
// leading UTF-8 byte-order mark ignored).
TJson ProcitajJson(std::string_view tekst);

// The JSON number that reads back to exactly `vrijednost` (shortest round-trip
// form, '.' as the decimal point whatever the locale). inf and NaN have no JSON
// form: throws EGreska.
std::string JsonBroj(double vrijednost);
// A JSON string literal: quotes, backslash and control characters escaped,
// the rest of the UTF-8 text as it is; a byte that belongs to no valid UTF-8
// character (a file name of another encoding) becomes U+FFFD.
std::string JsonTekst(std::string_view tekst);

// User text quoted in a message: as JsonTekst (so no control character reaches
// the terminal) and cut to a few dozen characters.
std::string TekstZaPoruku(std::string_view tekst);
