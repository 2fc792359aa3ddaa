#include "NapredakSerije.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double UPostotke = 100;

std::string Trajanje(double sekunde) {
    const auto s = static_cast<long long>(sekunde + 0.5);
    char t[32];
    std::snprintf(t, sizeof t, "%lld:%02lld", s / 60, s % 60);
    return t;
}

} // namespace

std::string TekstNapretka(std::size_t gotovo, long long ukupno, std::int64_t velicina,
                          std::int64_t bajtova, double proteklo) {
    const double brzina = proteklo > 0 ? static_cast<double>(gotovo) / proteklo : 0;
    std::string t = "\r\033[K" + std::to_string(gotovo);
    if (ukupno >= 0) t += " od " + std::to_string(ukupno);
    t += " nosača";
    // A batch file: the share of its bytes whose designs are out -- from the
    // one read of the input, never a second pass over it to count them.
    double udio = -1;
    if (ukupno > 0) {
        udio = static_cast<double>(gotovo) / static_cast<double>(ukupno);
    } else if (ukupno < 0 && velicina > 0) {
        udio = static_cast<double>(bajtova) / static_cast<double>(velicina);
        t += " (" + std::to_string(static_cast<int>(std::min(udio, 1.0) * UPostotke)) + " %)";
    }
    t += ", " + std::to_string(static_cast<long long>(brzina + 0.5)) + " u sekundi";
    if (udio > 0) {
        const double preostalo = proteklo * (1 - std::min(udio, 1.0)) / udio;
        t += ", preostalo " + Trajanje(std::max(0.0, preostalo));
    }
    return t;
}
