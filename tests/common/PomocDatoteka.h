#pragma once
// What the file layer's tests read back: a file whole, the cause of a failure.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Datoteke.h"

inline std::string Procitaj(const std::filesystem::path& put) {
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The cause a failing `radnja` gives, "(bez greške)" when it does not fail.
inline std::string Uzrok(const std::function<void()>& radnja) {
    try {
        radnja();
    } catch (const EGreskaDatoteke& e) {
        return e.what();
    }
    return "(bez greške)";
}
