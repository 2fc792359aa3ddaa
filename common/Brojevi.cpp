#include "Brojevi.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <string_view>

#include "Greska.h"
#include "Platforma.h"
#include "Poruke.h"

namespace {

// Until PostaviSeparatorIzLokala runs, numbers look as under the "C" locale.
std::atomic<char> Separator{'.'};

// Engineering output never needs more: after rounding to 15 significant digits
// every further decimal is a zero; the cap only keeps a wrong argument from
// allocating without bound.
constexpr int MaxDecimala = 350;
// Significant decimal digits kept of a double before rounding to the decimals
// asked for: 15 digits survive any decimal -> double -> decimal round trip.
constexpr int ZnacajnihZnamenki = 15;
// From this magnitude on the fixed form would show more than 15 significant
// digits, so the value is written in exponent form.
constexpr int GranicaEksponenta = ZnacajnihZnamenki; // 10^15

bool JeBjelina(const unsigned char c) {
    return c <= 0x20 || c == 0x7F;
}

// The value rounded to 15 significant digits: the digits (exactly 15) and the
// decimal exponent of the first one (value = d0.d1d2... x 10^eksponent).
struct TZnamenke {
    std::array<char, ZnacajnihZnamenki> z{};
    int eksponent = 0;
};

TZnamenke ZnamenkeVrijednosti(const double apsolutna) {
    TZnamenke rez;
    if (apsolutna == 0) {
        rez.z.fill('0');
        return rez;
    }
    // Scientific form with 14 decimals is the exact decimal string of the
    // correctly rounded 15-digit value: "d.ddddddddddddddde[+-]xx".
    std::array<char, 64> buf{};
    const auto [kraj, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), apsolutna,
                                          std::chars_format::scientific, ZnacajnihZnamenki - 1);
    (void)ec; // 64 characters always suffice for 15 digits and a 3-digit exponent
    const char* p = buf.data();
    rez.z[0] = *p++;
    ++p; // decimal point
    for (int i = 1; i < ZnacajnihZnamenki; ++i)
        rez.z[static_cast<std::size_t>(i)] = *p++;
    ++p; // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, kraj, rez.eksponent);
    return rez;
}

std::string Poravnaj(std::string tekst, const int sirina) {
    if (sirina > 0 && static_cast<int>(tekst.size()) < sirina)
        tekst.insert(0, static_cast<std::size_t>(sirina) - tekst.size(), ' ');
    return tekst;
}

// The text is quoted as typed (blanks around it left out), not with its
// separators replaced: the user must recognise it.
[[noreturn]] void NijeBroj(const std::string& utipkano) {
    throw EGreska("'" + CitatUnosa(utipkano) + "' nije ispravan broj.");
}

} // namespace

char DecimalniSeparator() {
    return Separator.load();
}

void PostaviDecimalniSeparator(const char separator) {
    // Only the two separators that ProcitajBroj accepts can make numbers read
    // back; anything else would turn every written number into garbage.
    Separator.store(separator == ',' ? ',' : '.');
}

void PostaviSeparatorIzLokala() {
    PostaviDecimalniSeparator(SeparatorKorisnika());
}

std::string FormatirajBroj(const double vrijednost, const int decimala) {
    return FormatirajBroj(vrijednost, decimala, DecimalniSeparator());
}

std::string FormatirajBroj(const double vrijednost, int decimala, const char separator) {
    if (std::isnan(vrijednost)) return "NAN";
    if (std::isinf(vrijednost)) return vrijednost < 0 ? "-INF" : "INF";
    decimala = std::clamp(decimala, 0, MaxDecimala);
    const char sep = separator == ',' ? ',' : '.';
    const bool negativna = std::signbit(vrijednost);
    const TZnamenke zn = ZnamenkeVrijednosti(std::fabs(vrijednost));

    if (zn.eksponent >= GranicaEksponenta) {
        // Exponent form with all 15 significant digits: "d,ddddddddddddddE+xx".
        std::string t = negativna ? "-" : "";
        t += zn.z[0];
        t += sep;
        t.append(zn.z.begin() + 1, zn.z.end());
        // At least two exponent digits; a double never exceeds three.
        t += "E+";
        if (zn.eksponent < 10) t += '0';
        return t + std::to_string(zn.eksponent);
    }

    // Digits at decimal places max(e, 0) .. -decimala, with one leading zero to
    // take a carry. The digit at place p is z[e - p] (zero outside 0..14).
    const int najvisi = std::max(zn.eksponent, 0);
    const auto znamenka = [&](const int mjesto) {
        const int i = zn.eksponent - mjesto;
        return i >= 0 && i < ZnacajnihZnamenki ? zn.z[static_cast<std::size_t>(i)] : '0';
    };
    std::string d = "0";
    for (int mjesto = najvisi; mjesto >= -decimala; --mjesto)
        d += znamenka(mjesto);
    // Halves away from zero on the exact decimal string.
    if (znamenka(-decimala - 1) >= '5') {
        std::size_t i = d.size();
        while (i-- > 0) {
            if (d[i] == '9') {
                d[i] = '0';
            } else {
                ++d[i];
                break;
            }
        }
    }
    const std::size_t cijelih = d.size() - static_cast<std::size_t>(decimala);
    std::size_t prva = 0;
    while (prva + 1 < cijelih && d[prva] == '0')
        ++prva;
    const bool nula = d.find_first_not_of('0') == std::string::npos;

    std::string t = negativna && !nula ? "-" : "";
    t.append(d, prva, cijelih - prva);
    if (decimala > 0) {
        t += sep;
        t.append(d, cijelih, std::string::npos);
    }
    return t;
}

std::string FormatirajPolje(const double vrijednost, const int sirina, const int decimala) {
    return Poravnaj(FormatirajBroj(vrijednost, decimala), sirina);
}

std::string FormatirajCijeli(const long long vrijednost, const int sirina) {
    return Poravnaj(std::to_string(vrijednost), sirina);
}

double ProcitajBroj(const std::string& tekst, const double zamjena) {
    std::size_t pocetak = 0, kraj = tekst.size();
    while (pocetak < kraj && JeBjelina(static_cast<unsigned char>(tekst[pocetak])))
        ++pocetak;
    while (kraj > pocetak && JeBjelina(static_cast<unsigned char>(tekst[kraj - 1])))
        --kraj;
    const std::string utipkano = tekst.substr(pocetak, kraj - pocetak);
    std::string t = utipkano;
    const char sep = DecimalniSeparator();
    std::replace_if(
        t.begin(), t.end(), [](const char c) { return c == '.' || c == ','; }, sep);
    if (t.empty()) return zamjena;

    // Strict syntax: [sign] digits [sep digits] [(e|E) [sign] digits], at least
    // one digit in the mantissa. The canonical copy for from_chars has no '+',
    // a '.' and digits on both sides of it.
    const auto znamenka = [](const char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const std::size_t n = t.size();
    bool negativan = false;
    if (t[i] == '+' || t[i] == '-') negativan = t[i++] == '-';
    const std::size_t pocetakCijelih = i;
    while (i < n && znamenka(t[i]))
        ++i;
    const std::string cijeli = t.substr(pocetakCijelih, i - pocetakCijelih);
    std::string razlomak;
    if (i < n && t[i] == sep) {
        const std::size_t p = ++i;
        while (i < n && znamenka(t[i]))
            ++i;
        razlomak = t.substr(p, i - p);
    }
    if (cijeli.empty() && razlomak.empty()) NijeBroj(utipkano);
    std::string eksponent;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) eksponent += t[i++];
        const std::size_t p = i;
        while (i < n && znamenka(t[i]))
            ++i;
        if (i == p) NijeBroj(utipkano);
        eksponent += t.substr(p, i - p);
    }
    if (i != n) NijeBroj(utipkano);

    std::string kanonski = negativan ? "-" : "";
    kanonski += cijeli.empty() ? "0" : cijeli;
    if (!razlomak.empty()) kanonski += "." + razlomak;
    if (!eksponent.empty()) kanonski += "e" + eksponent;

    double v = 0;
    const auto [kraj2, ec] = std::from_chars(kanonski.data(), kanonski.data() + kanonski.size(), v);
    if (ec == std::errc() && kraj2 == kanonski.data() + kanonski.size()) return v;
    if (ec != std::errc::result_out_of_range) NijeBroj(utipkano);

    // Out of range: too large, or a non-zero text too close to zero for a
    // double (it would be read as 0, silently another value than typed).
    if (PrevelikZaDouble(kanonski)) NijeBroj(utipkano);
    throw EGreska("'" + CitatUnosa(utipkano) + "' je preblizu nuli; upišite 0 ili veću vrijednost.");
}

bool PrevelikZaDouble(std::string_view broj) {
    if (!broj.empty() && broj[0] == '-') broj.remove_prefix(1);
    const std::size_t e = std::min(broj.find_first_of("eE"), broj.size());
    const std::string_view mantisa = broj.substr(0, e);
    const std::size_t tocka = std::min(mantisa.find('.'), mantisa.size());
    const std::string_view cijeli = mantisa.substr(0, tocka);
    const std::string_view razlomak = mantisa.substr(std::min(tocka + 1, mantisa.size()));
    // The decimal order of the first significant digit decides: only its sign
    // after the exponent is added matters.
    long long red = 0;
    const std::size_t uCijelom = cijeli.find_first_not_of('0');
    if (uCijelom != std::string_view::npos) {
        red = static_cast<long long>(cijeli.size() - uCijelom) - 1;
    } else {
        const std::size_t uRazlomku = razlomak.find_first_not_of('0');
        if (uRazlomku == std::string_view::npos) return false; // zero
        red = -static_cast<long long>(uRazlomku) - 1;
    }
    // The exponent is saturated far beyond any text's length, so the sum
    // keeps its sign and cannot overflow.
    constexpr long long ZasicenjeEksponenta = 1000000000000LL;
    long long eksponent = 0;
    std::size_t i = e + 1;
    const bool negativan = i < broj.size() && broj[i] == '-';
    if (i < broj.size() && (broj[i] == '+' || broj[i] == '-')) ++i;
    for (; i < broj.size(); ++i)
        eksponent = std::min(ZasicenjeEksponenta, eksponent * 10 + (broj[i] - '0'));
    return red + (negativan ? -eksponent : eksponent) > 0;
}
