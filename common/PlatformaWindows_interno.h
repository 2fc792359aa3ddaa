// Helpers shared by the Windows platform layer's files (not part of the
// platform's interface): text between the program's UTF-8 and the system's
// UTF-16, and a command line built for CreateProcessW.
#pragma once

#include <string>

// UTF-8 to the UTF-16 the wide system calls take.
std::wstring Siroki(const std::string& tekst);

// A null-terminated UTF-16 text of the system to UTF-8.
std::string Utf8(const wchar_t* tekst);

// One argument quoted as CommandLineToArgvW and the C runtime read it back:
// backslashes doubled only before a quote (or the closing quote).
void DodajArgument(std::wstring& linija, const std::wstring& argument);
