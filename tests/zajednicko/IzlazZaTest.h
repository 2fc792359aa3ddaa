#pragma once
// What the calculator's tests read back: a file whole, output split into
// lines, a member of a JSON line.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Greska.h"
#include "Json.h"

inline std::string ProcitajZaTest(const std::filesystem::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline std::vector<std::string> Retci(const std::string& tekst) {
    std::vector<std::string> r;
    std::istringstream t(tekst);
    for (std::string l; std::getline(t, l);)
        r.push_back(l);
    return r;
}

// The member `k` of the JSON object `o`; throws when there is none.
inline const TJson& Clan(const TJson& o, const std::string& k) {
    for (const auto& [kk, v] : o.Objekt)
        if (kk == k) return v;
    throw EGreska("nema ključa " + k);
}
