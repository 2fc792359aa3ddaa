#pragma once
// Symbol markup of the report texts: Greek letters, mathematical signs and
// superscripts are written as '#' followed by one ASCII code character
// ("#gM0" -> γM0, "N/mm#2" -> N/mm², " #< 1,0" -> " ≤ 1,0").
#include <QString>
#include <string>

// Decodes a UTF-8 text (invalid sequences become U+FFFD) and replaces each of
// the 22 codes by its character in one forward pass: a result character never
// starts another code, and a '#' not followed by a code character is copied.
// Accepts any input and never fails.
QString PretvoriOznake(const std::string& tekst);
