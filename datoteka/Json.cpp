/*
 * Reads JSON text into a TJson tree by recursive descent, and writes JSON numbers and string
 * literals. ProcitajJson checks the size and the UTF-8 first and drops a byte-order mark.
 * CitajVrijednost then picks a reader by the first character (CitajNiz, CitajObjekt, CitajTekst,
 * CitajBroj), and each reader moves the shared cursor past what it consumed. Every failure goes
 * through Pogreska, which turns the cursor's offset into a line and column. JsonTekst and JsonBroj
 * are the writer's pieces, and TekstZaPoruku reuses JsonTekst to quote user text in messages.
 */
#include "Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <system_error>
#include <unordered_set>

#include "Brojevi.h"
#include "Greska.h"

namespace {

// Longest piece of an offending number quoted back in a message.
constexpr std::size_t NajviseZnakovaUPoruci = 40;

// The cursor shared by all readers. `i` is a byte offset into `t` and only moves forward, except
// when a reader moves it back so that an error points at the start of the offending token.
struct TCitac {
    std::string_view t;
    std::size_t i = 0;
};

// Line and column (in characters, from 1) of a byte offset of valid UTF-8.
std::string Polozaj(std::string_view t, std::size_t i) {
    std::size_t redak = 1, stupac = 1;
    for (std::size_t k = 0; k < i && k < t.size(); ++k) {
        const auto b = static_cast<unsigned char>(t[k]);
        if (b == '\n') {
            ++redak;
            stupac = 1;
        } else if ((b & 0xC0) != 0x80) {
            ++stupac;
        }
    }
    return "redak " + std::to_string(redak) + ", stupac " + std::to_string(stupac);
}

// Always throws. The position comes from c.i, so a caller sets c.i to the spot it wants reported
// before calling.
[[noreturn]] void Pogreska(const TCitac& c, const std::string& sto) {
    throw EGreska("neispravan JSON (" + Polozaj(c.t, c.i) + "): " + sto + ".");
}

std::string Skraceno(std::string_view tekst) {
    if (tekst.size() <= NajviseZnakovaUPoruci) return std::string(tekst);
    // Cut before a character, never inside one.
    std::size_t kraj = NajviseZnakovaUPoruci;
    // tekst[40] exists because the size is above 40. If bytes 39 and 40 are one two-byte
    // character, byte 40 is a continuation byte, so the cut moves to 39 and the character is
    // dropped whole.
    while (kraj > 0 && (static_cast<unsigned char>(tekst[kraj]) & 0xC0) == 0x80)
        --kraj;
    return std::string(tekst.substr(0, kraj)) + "…";
}

// The byte number in the message is 1-based. Running this check before parsing means Polozaj's
// counting and the bytes copied into strings can rely on valid UTF-8.
void ProvjeriUtf8(std::string_view t) {
    std::uint32_t kod = 0;
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t duljina = ZnakUtf8(t, i, kod);
        if (duljina == 0)
            throw EGreska("ulaz nije ispravan UTF-8 tekst (bajt " + std::to_string(i + 1) + ").");
        i += duljina;
    }
}

// Only the four JSON blanks are skipped. A form feed or vertical tab is left in place and later
// fails as an unexpected character.
void PreskociRazmake(TCitac& c) {
    while (c.i < c.t.size()) {
        const char z = c.t[c.i];
        if (z != ' ' && z != '\t' && z != '\n' && z != '\r') break;
        ++c.i;
    }
}

// The caller must pass a code point that is not a surrogate and is at most 0x10FFFF, as CitajTekst
// ensures. For example, 0xE9 becomes C3 A9.
void DodajUtf8(std::string& izlaz, std::uint32_t kod) {
    if (kod < 0x80) {
        izlaz += static_cast<char>(kod);
    } else if (kod < 0x800) {
        izlaz += static_cast<char>(0xC0 | (kod >> 6));
        izlaz += static_cast<char>(0x80 | (kod & 0x3F));
    } else if (kod < 0x10000) {
        izlaz += static_cast<char>(0xE0 | (kod >> 12));
        izlaz += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        izlaz += static_cast<char>(0x80 | (kod & 0x3F));
    } else {
        izlaz += static_cast<char>(0xF0 | (kod >> 18));
        izlaz += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
        izlaz += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        izlaz += static_cast<char>(0x80 | (kod & 0x3F));
    }
}

// Four hex digits after "\u"; c.i stands on the first.
std::uint32_t CitajHex4(TCitac& c) {
    // The length is checked up front so the loop can index without bounds checks; the error then
    // points at the first digit.
    if (c.t.size() - c.i < 4) Pogreska(c, "nepotpun \\u niz");
    std::uint32_t kod = 0;
    for (int k = 0; k < 4; ++k) {
        const char z = c.t[c.i];
        std::uint32_t znamenka = 0;
        if (z >= '0' && z <= '9') {
            znamenka = z - '0';
        } else if (z >= 'a' && z <= 'f') {
            znamenka = z - 'a' + 10;
        } else if (z >= 'A' && z <= 'F') {
            znamenka = z - 'A' + 10;
        } else {
            Pogreska(c, "neispravna heksadekadska znamenka u \\u nizu");
        }
        kod = kod * 16 + znamenka;
        ++c.i;
    }
    return kod;
}

// c.i stands on the opening quote.
std::string CitajTekst(TCitac& c) {
    std::string izlaz;
    ++c.i;
    while (true) {
        if (c.i >= c.t.size()) Pogreska(c, "tekst nije zatvoren navodnikom");
        const char z = c.t[c.i];
        if (z == '"') {
            ++c.i;
            return izlaz;
        }
        // Bytes of 0x80 and above pass through unchanged, since the whole text was already checked
        // to be UTF-8.
        if (static_cast<unsigned char>(z) < 0x20)
            Pogreska(c, "kontrolni znak u tekstu (zapisuje se kao \\u00XX)");
        if (z != '\\') {
            izlaz += z;
            ++c.i;
            continue;
        }
        ++c.i;
        if (c.i >= c.t.size()) Pogreska(c, "tekst nije zatvoren navodnikom");
        // `e` is read and the cursor moves past it. The default case steps back so the error
        // points at the escape letter, not after it.
        const char e = c.t[c.i++];
        switch (e) {
        case '"':
            izlaz += '"';
            break;
        case '\\':
            izlaz += '\\';
            break;
        case '/':
            izlaz += '/';
            break;
        case 'b':
            izlaz += '\b';
            break;
        case 'f':
            izlaz += '\f';
            break;
        case 'n':
            izlaz += '\n';
            break;
        case 'r':
            izlaz += '\r';
            break;
        case 't':
            izlaz += '\t';
            break;
        case 'u': {
            std::uint32_t kod = CitajHex4(c);
            if (kod >= 0xDC00 && kod <= 0xDFFF) Pogreska(c, "osamljeni drugi dio UTF-16 para");
            if (kod >= 0xD800 && kod <= 0xDBFF) {
                // substr cannot throw here because c.i never passes the end. Near the end it
                // simply returns fewer than two characters and the comparison fails.
                if (c.t.substr(c.i, 2) != "\\u") Pogreska(c, "nepotpun UTF-16 par");
                c.i += 2;
                const std::uint32_t drugi = CitajHex4(c);
                if (drugi < 0xDC00 || drugi > 0xDFFF) Pogreska(c, "nepotpun UTF-16 par");
                kod = 0x10000 + ((kod - 0xD800) << 10) + (drugi - 0xDC00);
            }
            DodajUtf8(izlaz, kod);
            break;
        }
        default:
            --c.i;
            Pogreska(c, "neispravan escape-niz u tekstu");
        }
    }
}

bool Znamenka(const TCitac& c) {
    return c.i < c.t.size() && c.t[c.i] >= '0' && c.t[c.i] <= '9';
}

// This is reached only when the current character is '-' or a digit, so the first read is in
// range. A leading zero stands alone: in "012" only "0" is read, and the caller then fails on the
// '1'.
TJson CitajBroj(TCitac& c) {
    const std::size_t pocetak = c.i;
    if (c.t[c.i] == '-') ++c.i;
    if (!Znamenka(c)) Pogreska(c, "neispravan broj");
    if (c.t[c.i] == '0') {
        ++c.i;
    } else {
        while (Znamenka(c))
            ++c.i;
    }
    if (c.i < c.t.size() && c.t[c.i] == '.') {
        ++c.i;
        if (!Znamenka(c)) Pogreska(c, "neispravan broj (iza točke mora biti znamenka)");
        while (Znamenka(c))
            ++c.i;
    }
    if (c.i < c.t.size() && (c.t[c.i] == 'e' || c.t[c.i] == 'E')) {
        ++c.i;
        if (c.i < c.t.size() && (c.t[c.i] == '+' || c.t[c.i] == '-')) ++c.i;
        if (!Znamenka(c)) Pogreska(c, "neispravan broj (nepotpun eksponent)");
        while (Znamenka(c))
            ++c.i;
    }
    TJson v;
    v.Vrsta = EJson::Broj;
    // The literal is kept so that integer readers can parse the exact text instead of the double.
    v.Tekst = std::string(c.t.substr(pocetak, c.i - pocetak));
    const char* kraj = c.t.data() + c.i;
    const auto [gdje, ec] = std::from_chars(c.t.data() + pocetak, kraj, v.Broj);
    // Out of range either way: refused, as when the same text is typed into
    // a box (below the smallest subnormal it would silently become 0).
    if (ec == std::errc::result_out_of_range) {
        // The cursor moves back to the number's first character, so the message points at the
        // whole number.
        c.i = pocetak;
        Pogreska(c, "broj " + Skraceno(v.Tekst) +
                        (PrevelikZaDouble(v.Tekst)
                             ? " je izvan raspona brojeva s pomičnim zarezom"
                             : " je preblizu nuli za broj s pomičnim zarezom; upišite 0"));
    }
    if (ec != std::errc() || gdje != kraj) {
        c.i = pocetak;
        Pogreska(c, "neispravan broj");
    }
    return v;
}

TJson CitajVrijednost(TCitac& c, int dubina);

// An empty array is accepted only right after '['. In "[1,]" the ']' reaches CitajVrijednost,
// which reports an unexpected character. Each element is read one nesting level deeper.
TJson CitajNiz(TCitac& c, int dubina) {
    TJson v;
    v.Vrsta = EJson::Niz;
    ++c.i;
    PreskociRazmake(c);
    if (c.i < c.t.size() && c.t[c.i] == ']') {
        ++c.i;
        return v;
    }
    while (true) {
        v.Niz.push_back(CitajVrijednost(c, dubina + 1));
        PreskociRazmake(c);
        if (c.i >= c.t.size()) Pogreska(c, "niz nije zatvoren (očekuje se ',' ili ']')");
        const char z = c.t[c.i++];
        if (z == ']') return v;
        if (z != ',') {
            --c.i;
            Pogreska(c, "očekuje se ',' ili ']'");
        }
    }
}

TJson CitajObjekt(TCitac& c, int dubina) {
    TJson v;
    v.Vrsta = EJson::Objekt;
    std::unordered_set<std::string> kljucevi;
    ++c.i;
    PreskociRazmake(c);
    if (c.i < c.t.size() && c.t[c.i] == '}') {
        ++c.i;
        return v;
    }
    while (true) {
        PreskociRazmake(c);
        if (c.i >= c.t.size() || c.t[c.i] != '"') {
            // {"GamaQ": 1,5} is the likeliest way to get here: a decimal
            // comma typed into a JSON number.
            const bool zarez = c.i >= 2 && Znamenka(c) && c.t[c.i - 1] == ',' &&
                               c.t[c.i - 2] >= '0' && c.t[c.i - 2] <= '9';
            Pogreska(c, zarez ? "očekuje se ključ u navodnicima (broj s decimalnim zarezom "
                                "piše se kao tekst, npr. \"1,5\", ili s točkom: 1.5)"
                              : "očekuje se ključ u navodnicima");
        }
        const std::size_t pocetakKljuca = c.i;
        std::string kljuc = CitajTekst(c);
        if (!kljucevi.insert(kljuc).second) {
            // The error is reported at the repeated key's opening quote rather than after its
            // closing one.
            c.i = pocetakKljuca;
            Pogreska(c, "ključ " + TekstZaPoruku(kljuc) + " se ponavlja");
        }
        PreskociRazmake(c);
        if (c.i >= c.t.size() || c.t[c.i] != ':') Pogreska(c, "očekuje se ':'");
        ++c.i;
        TJson clan = CitajVrijednost(c, dubina + 1);
        v.Objekt.push_back(TJsonClan{std::move(kljuc), std::move(clan)});
        PreskociRazmake(c);
        if (c.i >= c.t.size()) Pogreska(c, "objekt nije zatvoren (očekuje se ',' ili '}')");
        const char z = c.t[c.i++];
        if (z == '}') return v;
        if (z != ',') {
            --c.i;
            Pogreska(c, "očekuje se ',' ili '}'");
        }
    }
}

// `dubina` counts the arrays and objects around the value: the recursion
// depth, and so the stack, stays bounded whatever the input.
TJson CitajVrijednost(TCitac& c, int dubina) {
    PreskociRazmake(c);
    if (c.i >= c.t.size()) Pogreska(c, "neočekivani kraj ulaza (očekuje se vrijednost)");
    const char z = c.t[c.i];
    // The top value has dubina 0, so the bracket of level k arrives with dubina k - 1. With a
    // limit of 64, the 65th nested bracket is the first one refused.
    if ((z == '[' || z == '{') && dubina >= NajvecaDubinaJsona)
        Pogreska(c, "ugniježđeno preduboko (najviše " + std::to_string(NajvecaDubinaJsona) +
                        " razine nizova i objekata)");
    if (z == '[') return CitajNiz(c, dubina);
    if (z == '{') return CitajObjekt(c, dubina);
    if (z == '"') {
        TJson v;
        v.Vrsta = EJson::Tekst;
        v.Tekst = CitajTekst(c);
        return v;
    }
    if (z == '-' || (z >= '0' && z <= '9')) return CitajBroj(c);
    // Literals are matched as prefixes. After "trueX", `true` is returned and the caller then
    // fails on the X.
    for (const std::string_view rijec : {"true", "false", "null"}) {
        if (c.t.substr(c.i, rijec.size()) == rijec) {
            c.i += rijec.size();
            TJson v;
            v.Vrsta = rijec == "null" ? EJson::Null : EJson::Logicka;
            v.Logicka = rijec == "true";
            return v;
        }
    }
    // Only printable ASCII is quoted back; other bytes, including pieces of multibyte characters,
    // give the message without the character.
    if (static_cast<unsigned char>(z) > 0x20 && static_cast<unsigned char>(z) < 0x7F)
        Pogreska(c, std::string("neočekivani znak '") + z + "'");
    Pogreska(c, "neočekivani znak");
}

} // namespace

TJson ProcitajJson(std::string_view tekst) {
    // The size is checked before the UTF-8 scan, so a large wrong file is refused without being
    // read through. 1024 * 1024 / 1024 shows as 1024 KiB.
    if (tekst.size() > NajvecaVelicinaUlaza)
        throw EGreska("ulaz je prevelik (najviše " + std::to_string(NajvecaVelicinaUlaza / 1024) +
                      " KiB).");
    ProvjeriUtf8(tekst);
    // RFC 8259 8.1: a byte-order mark may be ignored.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    // The mark is removed after validation, since it is valid UTF-8 itself. Reported positions
    // count from the first byte after it.
    if (tekst.substr(0, Bom.size()) == Bom) tekst.remove_prefix(Bom.size());
    TCitac c{tekst, 0};
    TJson v = CitajVrijednost(c, 0);
    PreskociRazmake(c);
    if (c.i < c.t.size()) Pogreska(c, "višak znakova iza JSON vrijednosti");
    return v;
}

std::string JsonBroj(double vrijednost) {
    // Shortest text that reads back to the same double; to_chars ignores the
    // locale, so the point is always '.'.
    if (!std::isfinite(vrijednost)) throw EGreska("rezultat nije konačan broj.");
    char buf[64];
    // With a null-terminator-free buffer of 64 bytes and no format argument, this gives the
    // shortest round-trip form: 0.1 gives "0.1", and 1e300 gives "1e+300".
    const auto [kraj, ec] = std::to_chars(buf, buf + sizeof buf, vrijednost);
    if (ec != std::errc()) throw EGreska("rezultat nije konačan broj.");
    return std::string(buf, kraj);
}

std::string JsonTekst(std::string_view tekst) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string izlaz;
    izlaz.reserve(tekst.size() + 2);
    izlaz += '"';
    std::uint32_t kod = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        const char z = tekst[i];
        const auto b = static_cast<unsigned char>(z);
        // Each invalid byte becomes one U+FFFD and reading resumes at the next byte, so the bytes
        // FF 61 become U+FFFD followed by "a".
        if (b >= 0x80) {
            // A name from the file system need not be UTF-8: each byte that
            // is not part of a valid character becomes U+FFFD, so that the
            // line stays valid JSON.
            const std::size_t duljina = ZnakUtf8(tekst, i, kod);
            if (duljina == 0) {
                izlaz += ZamjenskiZnak;
                ++i;
            } else {
                izlaz.append(tekst.substr(i, duljina));
                i += duljina;
            }
            continue;
        }
        ++i;
        switch (z) {
        case '"':
            izlaz += "\\\"";
            break;
        case '\\':
            izlaz += "\\\\";
            break;
        case '\n':
            izlaz += "\\n";
            break;
        case '\r':
            izlaz += "\\r";
            break;
        case '\t':
            izlaz += "\\t";
            break;
        case '\b':
            izlaz += "\\b";
            break;
        case '\f':
            izlaz += "\\f";
            break;
        default:
            if (b < 0x20) {
                izlaz += "\\u00";
                izlaz += Hex[b >> 4];
                izlaz += Hex[b & 0xF];
            } else {
                izlaz += z;
            }
        }
    }
    izlaz += '"';
    return izlaz;
}

std::string TekstZaPoruku(std::string_view tekst) {
    // The text is cut first and escaped after, so the cut never splits an escape, though the
    // escaped result may exceed 40 bytes.
    return JsonTekst(Skraceno(tekst));
}

