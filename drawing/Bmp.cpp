// Windows BMP of 24 bits per pixel: BITMAPFILEHEADER (14 bytes),
// BITMAPINFOHEADER (40 bytes), rows bottom-up in blue-green-red order, each
// padded to a multiple of 4 bytes. Written byte by byte, little-endian, so the
// file is the same on every host.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Crtanje.h"
#include "Datoteke.h"
#include "Greska.h"

namespace {

constexpr std::uint32_t VelicinaZaglavljaDatoteke = 14;
constexpr std::uint32_t VelicinaZaglavljaSlike = 40;
constexpr std::uint16_t BitovaPoPikselu = 24;

void Dodaj16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}

void Dodaj32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

std::string BmpPodaci(const QImage& slika) {
    if (slika.isNull()) throw EGreska("slika je prazna.");
    const QImage rgb = slika.format() == QImage::Format_RGB888
                           ? slika
                           : slika.convertToFormat(QImage::Format_RGB888);
    const std::uint32_t w = static_cast<std::uint32_t>(rgb.width());
    const std::uint32_t h = static_cast<std::uint32_t>(rgb.height());
    const std::uint32_t redak = (3 * w + 3) / 4 * 4;
    const std::uint32_t pocetak = VelicinaZaglavljaDatoteke + VelicinaZaglavljaSlike;
    const std::uint32_t podaci = redak * h;

    std::string b;
    b.reserve(pocetak + podaci);
    b.push_back('B');
    b.push_back('M');
    Dodaj32(b, pocetak + podaci);
    Dodaj32(b, 0); // two reserved words
    Dodaj32(b, pocetak);
    Dodaj32(b, VelicinaZaglavljaSlike);
    Dodaj32(b, w);
    Dodaj32(b, h); // positive: rows stored bottom-up
    Dodaj16(b, 1); // one colour plane
    Dodaj16(b, BitovaPoPikselu);
    Dodaj32(b, 0); // no compression
    Dodaj32(b, podaci);
    Dodaj32(b, static_cast<std::uint32_t>(rgb.dotsPerMeterX()));
    Dodaj32(b, static_cast<std::uint32_t>(rgb.dotsPerMeterY()));
    Dodaj32(b, 0); // no palette
    Dodaj32(b, 0);
    b.resize(pocetak + podaci, 0); // padding bytes stay zero
    char* cilj = b.data() + pocetak;
    for (std::uint32_t y = h; y-- > 0; cilj += redak) {
        const uchar* p = rgb.constScanLine(static_cast<int>(y));
        for (std::uint32_t x = 0; x < w; ++x, p += 3) {
            cilj[3 * x] = static_cast<char>(p[2]);
            cilj[3 * x + 1] = static_cast<char>(p[1]);
            cilj[3 * x + 2] = static_cast<char>(p[0]);
        }
    }

    return b;
}

void SpremiBmp(const QImage& slika, const std::string& put) {
    if (slika.isNull()) throw EGreska("Slika se ne može spremiti u datoteku " + put + ".");
    const std::string b = BmpPodaci(slika);
    // Under its final name only when complete: a full disk or a kill leaves
    // the earlier picture (or none), never a torn one.
    try {
        ZapisiKaoPreusmjerenje(put, b, false);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("Slika se ne može spremiti u datoteku " + put + ": " + e.what() + ".");
    }
}
