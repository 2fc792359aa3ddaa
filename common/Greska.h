#pragma once
// Errors of the system travel as exceptions that carry a Croatian message
// (UTF-8). Each command catches them at its top and shows the message behind
// its own prefix.
//
// EGreska: a failure the user can cause (input, files, a beam that is a
// mechanism) -- the message tells the user what to change.
// ENutarnjaGreska: a broken contract between the system's own layers (a record
// that did not come through the one validation, a table index out of range).
// No input can cause it; its message says it is an internal fault of the
// program, and nostrel-calc exits with 3.
#include <stdexcept>
#include <string>

class EGreska : public std::runtime_error {
  public:
    explicit EGreska(const std::string& poruka) : std::runtime_error(poruka) {}
};

// Start of every internal fault's message.
inline constexpr const char* PrefiksNutarnjeGreske = "Unutarnja greška programa: ";

class ENutarnjaGreska : public std::logic_error {
  public:
    // `opis` names the broken contract for the developer who reads the report.
    explicit ENutarnjaGreska(const std::string& opis)
        : std::logic_error(PrefiksNutarnjeGreske + opis) {}
};

// Cheap always-on check of a layer's contract.
inline void ProvjeriUgovor(bool ispunjen, const char* opis) {
    if (!ispunjen) throw ENutarnjaGreska(opis);
}
