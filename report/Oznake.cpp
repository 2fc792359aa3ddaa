#include "Oznake.h"

#include <array>

namespace {

struct TOznaka {
    char16_t Kod;
    char16_t Znak;
};

// Case-sensitive: of the letters only these lower-case ones are codes.
constexpr std::array<TOznaka, 22> Oznake{{
    {u'2', u'\u00B2'}, // superscript two
    {u'3', u'\u00B3'}, // superscript three
    {u'4', u'\u2074'}, // superscript four
    {u'6', u'\u2076'}, // superscript six
    {u'<', u'\u2264'}, // less-than or equal to
    {u'>', u'\u2265'}, // greater-than or equal to
    {u'a', u'\u03B1'}, // alpha
    {u'b', u'\u03B2'}, // beta
    {u'c', u'\u03C7'}, // chi
    {u'd', u'\u00B7'}, // middle dot (multiplication)
    {u'e', u'\u03B5'}, // epsilon
    {u'f', u'\u03A6'}, // capital phi
    {u'g', u'\u03B3'}, // gamma
    {u'h', u'\u03B7'}, // eta
    {u'l', u'\u03BB'}, // lambda
    {u'p', u'\u03C0'}, // pi
    {u'r', u'\u03C1'}, // rho
    {u's', u'\u03A3'}, // capital sigma
    {u't', u'\u2192'}, // rightwards arrow
    {u'v', u'\u221A'}, // square root
    {u'x', u'\u00D7'}, // multiplication sign
    {u'y', u'\u03C8'}, // psi
}};

// 0 when `kod` is no code character.
char16_t ZnakOznake(char16_t kod) {
    for (const TOznaka& o : Oznake)
        if (o.Kod == kod) return o.Znak;
    return 0;
}

} // namespace

QString PretvoriOznake(const std::string& tekst) {
    const QString w = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    QString izlaz;
    izlaz.reserve(w.size());
    const qsizetype n = w.size();
    qsizetype i = 0;
    while (i < n) {
        if (w[i] == u'#' && i + 1 < n) {
            const char16_t znak = ZnakOznake(w[i + 1].unicode());
            if (znak != 0) {
                izlaz.append(QChar(znak));
                i += 2;
                continue;
            }
        }
        izlaz.append(w[i]);
        ++i;
    }
    return izlaz;
}
