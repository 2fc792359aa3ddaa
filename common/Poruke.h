#pragma once
// The prefixes of the messages the user sees, written once for the window,
// the calculator and the batch; the quoting of what the user typed.
#include <cstddef>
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

// At most this many characters of a typed text are quoted in a message.
inline constexpr std::size_t NajviseZnakovaCitata = 40;

// A typed text as a message quotes it: its first 40 characters (UTF-8
// sequences kept whole), "…" when there were more, control characters
// escaped.
inline std::string CitatUnosa(const std::string& tekst) {
    std::size_t znakova = 0, kraj = 0;
    for (; kraj < tekst.size(); ++kraj) {
        const bool pocetakZnaka = (static_cast<unsigned char>(tekst[kraj]) & 0xC0) != 0x80;
        if (pocetakZnaka && znakova++ == NajviseZnakovaCitata) break;
    }
    return BezKontrolnihZnakova(tekst.substr(0, kraj)) + (kraj < tekst.size() ? "…" : "");
}
