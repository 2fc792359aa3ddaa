#pragma once
// The design input as JSON: the mapping of a JSON object onto the window's
// typed input, shared by the window's design files and the headless
// calculator, so that both read a file by the same rules and messages.
#include <iosfwd>
#include <string>
#include <string_view>

#include "Json.h"
#include "Ulaz.h"

// Maps a parsed JSON object onto the window's typed input, starting from
// `tekst` (normally PrimjerUlaza()): every key is a TUlaz field name; a
// missing key keeps what `tekst` holds. Decimal values may be JSON numbers or
// strings; a number is passed on as its shortest round-trip text so that it
// is read exactly like a typed box. Throws EGreska for an unknown key, a wrong
// type, a span count outside 1..10, spans missing from "Polja", or a series,
// profile or grade index outside its table. A design file's keys ("Format",
// "Verzija", the span box as text) are read as JsonUProjekt reads them.
void JsonUUlazTekst(const TJson& json, TUlazTekst& tekst);

// The whole input path: JSON text (calculator input or design file) -> the
// boxes -> the design they describe -> ProcitajUlaz.
void ProcitajUlazJson(std::string_view json, TUlaz& ulaz);

// Reads a whole stream, refusing an empty one and anything larger than
// NajvecaVelicinaUlaza (after reading at most one byte more than that).
std::string ProcitajTok(std::istream& tok);

// Reads a whole input file, refusing a missing file, a directory, an
// unreadable file and anything larger than NajvecaVelicinaUlaza.
std::string ProcitajDatoteku(const std::string& put);
