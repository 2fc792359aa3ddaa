#pragma once
// The calculator's message prefixes, shared by the single run and the batch.
#include <string>

inline constexpr const char* PrefiksUlaz = "Greška u ulaznim podacima: ";
inline constexpr const char* PrefiksProracun = "Greška u proračunu: ";
inline constexpr const char* PrefiksSlike = "Greška pri izradi slika: ";
inline constexpr const char* PrefiksIzvjestaj = "Greška pri izradi Word dokumenta: ";

// Messages may quote what the user typed (a number box, a path); control
// characters in it must not reach the terminal as such.
inline std::string BezKontrolnihZnakova(const std::string& poruka) {
    std::string izlaz;
    izlaz.reserve(poruka.size());
    for (const char z : poruka) {
        const auto b = static_cast<unsigned char>(z);
        if (b < 0x20 || b == 0x7F) {
            static constexpr char Hex[] = "0123456789abcdef";
            izlaz += "\\x";
            izlaz += Hex[b >> 4];
            izlaz += Hex[b & 0xF];
        } else {
            izlaz += z;
        }
    }
    return izlaz;
}
