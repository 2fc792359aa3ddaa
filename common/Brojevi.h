#pragma once
// Reading and writing decimal numbers, independent of the C library's locale
// (a Qt application sets LC_NUMERIC from the environment at start; strtod and
// printf would then follow it). The decimal separator of the user is a
// process-wide setting taken once at program start.
#include <string>
#include <string_view>

// The decimal separator used by every number the system writes (',' or '.').
char DecimalniSeparator();
void PostaviDecimalniSeparator(char separator);
// Takes the separator from the user's regional settings (SeparatorKorisnika:
// on POSIX LC_ALL, LC_NUMERIC, LANG in that order of precedence); '.' when
// they name none.
void PostaviSeparatorIzLokala();

// Fixed-point text with exactly `decimala` decimals: the value is first rounded
// to 15 significant digits, then to `decimala` decimals with halves away from
// zero; at least one digit before the separator, a leading "-" for negative
// values, no thousands separators; values of 1e15 or more in exponent notation.
std::string FormatirajBroj(double vrijednost, int decimala);
// The same with the decimal separator given (',' or '.'; anything else is
// '.'), whatever the process-wide one: for a document written in one
// language's form on every machine.
std::string FormatirajBroj(double vrijednost, int decimala, char separator);

// printf-like fields of the text summary, same rounding and separator as
// FormatirajBroj: "%7.2f" -> FormatirajPolje(v, 7, 2); "%4d" -> FormatirajCijeli(i, 4).
// A value that does not fit widens its field.
std::string FormatirajPolje(double vrijednost, int sirina, int decimala);
std::string FormatirajCijeli(long long vrijednost, int sirina);

// Reads a decimal number typed by the user: blanks and control characters
// around it are removed, "." and "," are both decimal separators, a blank text
// gives `zamjena`; anything else that is not a number (optional sign, digits
// with one separator, optional exponent) throws EGreska with
// "'%s' nije ispravan broj." (%s = the text as typed, without the blanks
// around it, quoted by CitatUnosa); so does a number too large for a double,
// and a non-zero one too close to zero for it ("'%s' je preblizu nuli; …").
double ProcitajBroj(const std::string& tekst, double zamjena);

// For a decimal text "[-]digits[.digits][(e|E)[+|-]digits]" that
// std::from_chars found out of range: whether it is too large for a double
// (overflow) rather than too close to zero (underflow); both are refused,
// each with its own message. The one rule of the number reader of the boxes
// and of the JSON reader.
bool PrevelikZaDouble(std::string_view broj);
