#pragma once
// The prefixes of the messages the user sees, written once for the window,
// the calculator and the batch; the quoting of what the user typed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Utf8.h"

inline constexpr const char* PrefiksUlaz = "Greška u ulaznim podacima: ";
inline constexpr const char* PrefiksProracun = "Greška u proračunu: ";
inline constexpr const char* PrefiksSlike = "Greška pri izradi slika: ";
inline constexpr const char* PrefiksIzvjestaj = "Greška pri izradi Word dokumenta: ";
// The report was made, only its conversion into PDF failed.
inline constexpr const char* PrefiksPdf = "Greška pri pretvorbi u PDF: ";

// Messages and table rows may quote what the user typed (a number box, a
// path, a Pozicija); control characters in it must not reach the terminal as
// such: C0 and DEL are shown as \xNN, C1 (U+0080 to U+009F, which terminals
// also obey) as \u00NN, and a byte that is not valid UTF-8 as U+FFFD.
inline std::string BezKontrolnihZnakova(const std::string& poruka) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string izlaz;
    izlaz.reserve(poruka.size());
    std::uint32_t kod = 0;
    for (std::size_t i = 0; i < poruka.size();) {
        const auto b = static_cast<unsigned char>(poruka[i]);
        if (b < 0x20 || b == 0x7F) {
            izlaz += "\\x";
            izlaz += Hex[b >> 4];
            izlaz += Hex[b & 0xF];
            ++i;
            continue;
        }
        const std::size_t duljina = ZnakUtf8(poruka, i, kod);
        if (duljina == 0) {
            izlaz += ZamjenskiZnak;
            ++i;
        } else if (kod >= 0x80 && kod <= 0x9F) {
            izlaz += "\\u00";
            izlaz += Hex[kod >> 4];
            izlaz += Hex[kod & 0xF];
            i += duljina;
        } else {
            izlaz.append(poruka, i, duljina);
            i += duljina;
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
