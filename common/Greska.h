#pragma once
// Errors of the system travel as exceptions that carry a Croatian message
// (UTF-8). Each command catches them at its top and shows the message behind
// its own prefix.
#include <stdexcept>
#include <string>

class EGreska : public std::runtime_error {
  public:
    explicit EGreska(const std::string& poruka) : std::runtime_error(poruka) {}
};
