// Reading and writing decimal numbers.
//
// First byte even: the rest is a typed box. ProcitajBroj must accept exactly
// the decimal syntax (blanks and control characters around it, optional sign,
// digits with at most one separator '.' or ',', optional exponent), judged by
// the little grammar below that shares no code with it, and must then give
// the correctly rounded double (strtod in the C locale is the reference);
// everything else is refused with the message that quotes the text as typed.
//
// First byte odd: the next eight bytes are a double and one more the number of
// decimals. What FormatirajBroj writes must read back, and the value read back
// must format to the same text (it is the rounded value).
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Brojevi.h"
#include "Greska.h"

namespace {

bool Bjelina(unsigned char c) {
    return c <= 0x20 || c == 0x7F;
}
bool Znamenka(char c) {
    return c >= '0' && c <= '9';
}

// The decimal syntax; on success `kanonski` is the same number for strtod in
// the C locale ('.' as the point).
bool JeDecimalniBroj(const std::string& t, std::string& kanonski) {
    std::size_t i = 0;
    kanonski.clear();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) kanonski += t[i++];
    std::size_t znamenke = 0;
    while (i < t.size() && Znamenka(t[i]))
        kanonski += t[i++], ++znamenke;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        kanonski += '.';
        while (i < t.size() && Znamenka(t[i]))
            kanonski += t[i++], ++znamenke;
    }
    if (znamenke == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        kanonski += t[i++];
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) kanonski += t[i++];
        std::size_t eksponent = 0;
        while (i < t.size() && Znamenka(t[i]))
            kanonski += t[i++], ++eksponent;
        if (eksponent == 0) return false;
    }
    return i == t.size();
}

// The length of the well-formed UTF-8 sequence at `i` by the byte ranges of
// the Unicode standard's table 3-7, 0 when there is none.
std::size_t DobroOblikovan(const std::string& t, std::size_t i) {
    const auto u = [&](std::size_t k, int od, int dos) {
        return k < t.size() && static_cast<unsigned char>(t[k]) >= od &&
               static_cast<unsigned char>(t[k]) <= dos;
    };
    const int b = static_cast<unsigned char>(t[i]);
    if (b <= 0x7F) return 1;
    if (b >= 0xC2 && b <= 0xDF) return u(i + 1, 0x80, 0xBF) ? 2 : 0;
    if (b == 0xE0) return u(i + 1, 0xA0, 0xBF) && u(i + 2, 0x80, 0xBF) ? 3 : 0;
    if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF)
        return u(i + 1, 0x80, 0xBF) && u(i + 2, 0x80, 0xBF) ? 3 : 0;
    if (b == 0xED) return u(i + 1, 0x80, 0x9F) && u(i + 2, 0x80, 0xBF) ? 3 : 0;
    if (b == 0xF0) return u(i + 1, 0x90, 0xBF) && u(i + 2, 0x80, 0xBF) && u(i + 3, 0x80, 0xBF) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3)
        return u(i + 1, 0x80, 0xBF) && u(i + 2, 0x80, 0xBF) && u(i + 3, 0x80, 0xBF) ? 4 : 0;
    if (b == 0xF4) return u(i + 1, 0x80, 0x8F) && u(i + 2, 0x80, 0xBF) && u(i + 3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

void ProvjeriCitanje(const std::string& ulaz, char separator) {
    std::size_t p = 0, k = ulaz.size();
    while (p < k && Bjelina(static_cast<unsigned char>(ulaz[p])))
        ++p;
    while (k > p && Bjelina(static_cast<unsigned char>(ulaz[k - 1])))
        --k;
    std::string normaliziran = ulaz.substr(p, k - p);
    for (char& c : normaliziran)
        if (c == '.' || c == ',') c = separator;

    std::string kanonski;
    const bool ispravan = normaliziran.empty() || JeDecimalniBroj(normaliziran, kanonski);
    double ocekivano = 0;
    bool preljev = false, podljev = false;
    if (ispravan && !normaliziran.empty()) {
        errno = 0;
        ocekivano = std::strtod(kanonski.c_str(), nullptr);
        preljev = errno == ERANGE && std::isinf(ocekivano);
        // Below half the smallest subnormal a non-zero text rounds to zero:
        // refused, as an overflow is (the text is not the value read).
        const std::string mantisa = kanonski.substr(0, kanonski.find_first_of("eE"));
        podljev = ocekivano == 0 && mantisa.find_first_of("123456789") != std::string::npos;
    }
    constexpr double Zamjena = 42.5;
    try {
        const double v = ProcitajBroj(ulaz, Zamjena);
        if (!ispravan || preljev || podljev) __builtin_trap(); // accepted what is not a number
        if (normaliziran.empty() ? v != Zamjena : v != ocekivano) __builtin_trap();
        if (!std::isfinite(v)) __builtin_trap();
    } catch (const EGreska& e) {
        if (ispravan && !preljev && !podljev) __builtin_trap(); // refused a valid number
        // The text as typed (trimmed, separators as they were), its first 40
        // characters (bytes that start a UTF-8 sequence) and "…" if cut, as
        // a terminal may show it: C0 and DEL as \xNN, C1 as \u00NN, a byte
        // that starts no well-formed sequence as U+FFFD.
        std::size_t znakova = 0, kraj = p;
        for (; kraj < k; ++kraj)
            if ((static_cast<unsigned char>(ulaz[kraj]) & 0xC0) != 0x80 && ++znakova > 40) break;
        const std::string izrezak = ulaz.substr(p, kraj - p);
        const char hex[] = "0123456789abcdef";
        std::string citat;
        for (std::size_t i = 0; i < izrezak.size();) {
            const auto b = static_cast<unsigned char>(izrezak[i]);
            if (b < 0x20 || b == 0x7F) {
                citat += std::string("\\x") + hex[b / 16] + hex[b % 16];
                ++i;
                continue;
            }
            const std::size_t n = DobroOblikovan(izrezak, i);
            if (n == 0) {
                citat += "\uFFFD";
                ++i;
            } else if (n == 2 && b == 0xC2 && static_cast<unsigned char>(izrezak[i + 1]) <= 0x9F) {
                const auto c = static_cast<unsigned char>(izrezak[i + 1]);
                citat += std::string("\\u00") + hex[c / 16] + hex[c % 16];
                i += 2;
            } else {
                citat += izrezak.substr(i, n);
                i += n;
            }
        }
        if (kraj < k) citat += "…";
        const std::string poruka =
            "'" + citat +
            (podljev ? "' je preblizu nuli; upišite 0 ili veću vrijednost." : "' nije ispravan broj.");
        if (e.what() != poruka) __builtin_trap();
    }
}

void ProvjeriPisanje(const std::uint8_t* podaci, std::size_t velicina) {
    double x = 0;
    if (velicina < sizeof x + 1) return;
    std::memcpy(&x, podaci, sizeof x);
    // Rounded to 15 significant digits, a value this close to the largest
    // double becomes 1,79769313486232E+308, beyond the range of a double: it
    // cannot be read back by any reader. No result of the program comes near.
    constexpr double NajveciCitljivi = 1.797693134862315e308;
    if (!std::isfinite(x) || std::fabs(x) >= NajveciCitljivi) return;
    const int decimala = podaci[sizeof x] % 21;
    const std::string tekst = FormatirajBroj(x, decimala);
    double y = 0;
    try {
        y = ProcitajBroj(tekst, 0);
    } catch (const EGreska&) {
        __builtin_trap(); // the program could not read its own output
    }
    if (FormatirajBroj(y, decimala) != tekst) __builtin_trap();
    // The rounded value lies within half a unit of the last decimal (plus the
    // rounding to 15 significant digits) of the value written.
    if (std::fabs(x) < 1e15) {
        const double pola = 0.5 * std::pow(10.0, -decimala);
        if (std::fabs(y - x) > pola + std::fabs(x) * 1e-14 + 1e-300) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
    if (velicina == 0) return 0;
    const char separator = (podaci[0] & 2) ? ',' : '.';
    PostaviDecimalniSeparator(separator);
    if (podaci[0] & 1)
        ProvjeriPisanje(podaci + 1, velicina - 1);
    else
        ProvjeriCitanje(std::string(reinterpret_cast<const char*>(podaci) + 1, velicina - 1),
                        separator);
    return 0;
}
