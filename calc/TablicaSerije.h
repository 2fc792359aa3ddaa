#pragma once
// The batch's table: fixed columns, the position last so that a long name
// never pushes the columns of its row out of line; the closing counts.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Proracun.h"

// One row as shown: "–" where a design has no value (it was not calculated).
struct TRedakTablice {
    std::size_t Redak = 0;
    std::string Profil = "–";
    std::string Iskoristivost = "–";
    std::string Provjera = "–";
    std::string Ocjena;
    std::string Pozicija;               // control characters escaped when shown
    std::vector<std::string> Napomene;  // after the position: a message, warnings
};

// The header line, with its newline.
std::string ZaglavljeTablice();
// A row, with its newline.
std::string RedakTablice(const TRedakTablice& redak);
// The closing counts, with its newline; `bezIzlaza` (designs calculated whose
// report or pictures failed) only for a batch that makes files.
std::string ZbrojTablice(std::size_t nosaca, std::size_t zadovoljava, std::size_t neZadovoljava,
                         std::size_t nijeProracunato, std::optional<std::size_t> bezIzlaza);

// The summary line of one design in the batch table (without a newline):
// the governing check of the greatest utilisation, as "M/MRd polje 2".
std::string MjerodavnaProvjera(const TUlaz& ulaz, const TRezultati& rez);
