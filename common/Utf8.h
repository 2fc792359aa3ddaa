#pragma once
// UTF-8 read character by character, for the texts that must stay valid
// whatever bytes they were given (file names, JSON, terminal output).
#include <cstddef>
#include <cstdint>
#include <string_view>

// U+FFFD REPLACEMENT CHARACTER, for a byte that is not valid UTF-8.
inline constexpr const char* ZamjenskiZnak = "\xEF\xBF\xBD";

// The length of the valid UTF-8 character at `i` of `t` (1 to 4) with its
// code point in `kod`; 0 when the bytes there are not one. RFC 3629:
// shortest form only, no surrogates, nothing above U+10FFFF.
inline std::size_t ZnakUtf8(std::string_view t, std::size_t i, std::uint32_t& kod) {
    const std::size_t n = t.size();
    if (i >= n) return 0;
    const auto b = static_cast<unsigned char>(t[i]);
    std::size_t duljina = 0;
    std::uint32_t najmanji = 0;
    if (b < 0x80) {
        kod = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        duljina = 2, kod = b & 0x1F, najmanji = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        duljina = 3, kod = b & 0x0F, najmanji = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        duljina = 4, kod = b & 0x07, najmanji = 0x10000;
    }
    bool ispravno = duljina != 0 && i + duljina <= n;
    for (std::size_t k = 1; ispravno && k < duljina; ++k) {
        const auto nastavak = static_cast<unsigned char>(t[i + k]);
        ispravno = (nastavak & 0xC0) == 0x80;
        kod = (kod << 6) | (nastavak & 0x3F);
    }
    if (ispravno)
        ispravno = kod >= najmanji && kod <= 0x10FFFF && !(kod >= 0xD800 && kod <= 0xDFFF);
    return ispravno ? duljina : 0;
}
