// Helpers shared by the Windows platform layer's files.
#include "PlatformaWindows_interno.h"

#include <windows.h>

// Empty input returns at once because a zero length makes the conversion fail. The first call
// counts the UTF-16 units, and the second fills a string of exactly that size.
std::wstring Siroki(const std::string& tekst) {
    if (tekst.empty()) return {};
    const int znakova = MultiByteToWideChar(CP_UTF8, 0, tekst.data(),
                                            static_cast<int>(tekst.size()), nullptr, 0);
    std::wstring rez(static_cast<std::size_t>(znakova), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, tekst.data(), static_cast<int>(tekst.size()), rez.data(),
                        znakova);
    return rez;
}

std::string Utf8(const wchar_t* tekst) {
    const int duljina = lstrlenW(tekst);
    if (duljina == 0) return {};
    const int bajtova =
        WideCharToMultiByte(CP_UTF8, 0, tekst, duljina, nullptr, 0, nullptr, nullptr);
    std::string rez(static_cast<std::size_t>(bajtova), '\0');
    WideCharToMultiByte(CP_UTF8, 0, tekst, duljina, rez.data(), bajtova, nullptr, nullptr);
    return rez;
}

void DodajArgument(std::wstring& linija, const std::wstring& argument) {
    if (!linija.empty()) linija += L' ';
    // An argument with no space, tab, newline or quote is appended bare. An empty one is still
    // quoted so that it survives as "".
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        linija += argument;
        return;
    }
    linija += L'"';
    std::size_t kosih = 0;
    for (const wchar_t z : argument) {
        if (z == L'\\') {
            ++kosih;
            continue;
        }
        // Backslashes are held until the next character. Before a quote they are doubled and one
        // more is added: a\"b becomes "a\\\"b".
        linija.append(z == L'"' ? 2 * kosih + 1 : kosih, L'\\');
        kosih = 0;
        linija += z;
    }
    // Trailing backslashes are doubled so that the closing quote is not escaped.
    linija.append(2 * kosih, L'\\');
    linija += L'"';
}
