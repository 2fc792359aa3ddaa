/*
 * Turns JSON text or a file on disk into the calculator's input. The JSON goes through the
 * design-file reader (JsonUProjekt, UlazProjekta), so design files and calculator input follow the
 * same rules. Input reaches ProcitajUlaz only through UlazProjekta, which cuts the boxes to the
 * design's spans. Stream and file reads share one size limit and one empty-input message.
 */
#include "UlazJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <istream>
#include <vector>

#include "Greska.h"
#include "Platforma.h"
#include "Projekt.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t VelicinaKomada = 64 * 1024;

} // namespace

void JsonUUlazTekst(const TJson& json, TUlazTekst& tekst) {
    // The span box starts as the remembered row count, so JSON without "BrojPolja" keeps every row
    // `tekst` holds.
    TProjekt projekt{tekst, std::to_string(tekst.Polja.size()), {}};
    JsonUProjekt(json, projekt);
    tekst = UlazProjekta(projekt);
}

void ProcitajUlazJson(std::string_view json, TUlaz& ulaz) {
    // Refused before parsing, with the same message ProcitajTok gives for an empty stream.
    if (json.empty()) throw EGreska("ulaz je prazan.");
    ProcitajUlaz(UlazProjekta(ProcitajProjekt(json)), ulaz);
}

// Reads at most one byte more than the limit, so that a huge file or an
// endless stream is refused after reading 1 MiB, not after reading it all.
std::string ProcitajTok(std::istream& tok) {
    std::string sadrzaj;
    std::vector<char> komad(VelicinaKomada);
    while (sadrzaj.size() <= NajvecaVelicinaUlaza) {
        // For example, with 10 bytes left under the limit it asks for 11, so the total stops at
        // NajvecaVelicinaUlaza + 1.
        const std::size_t trazeno =
            std::min(komad.size(), NajvecaVelicinaUlaza + 1 - sadrzaj.size());
        tok.read(komad.data(), static_cast<std::streamsize>(trazeno));
        sadrzaj.append(komad.data(), static_cast<std::size_t>(tok.gcount()));
        if (tok.bad()) throw EGreska("greška pri čitanju ulaza.");
        // A zero count without eof ends the loop on a failed stream instead of spinning.
        if (tok.eof() || tok.gcount() == 0) break;
    }
    if (sadrzaj.size() > NajvecaVelicinaUlaza)
        throw EGreska("ulazna datoteka je prevelika (najviše " +
                      std::to_string(NajvecaVelicinaUlaza / 1024) + " KiB).");
    if (sadrzaj.empty()) throw EGreska("ulaz je prazan.");
    return sadrzaj;
}

std::string ProcitajDatoteku(const std::string& put) {
    std::error_code ec;
    const fs::file_status status = fs::status(PutIzUtf8(put), ec);
    // A path behind a folder without access is not "missing".
    if (status.type() == fs::file_type::not_found)
        throw EGreska("datoteka '" + put + "' ne postoji.");
    // Any other status error, such as a denied folder, is reported as unopenable.
    if (ec) throw EGreska("datoteku '" + put + "' nije moguće otvoriti za čitanje.");
    if (fs::is_directory(status)) throw EGreska("'" + put + "' je mapa, a ne datoteka.");
    std::ifstream datoteka(PutIzUtf8(put), std::ios::binary);
    if (!datoteka) throw EGreska("datoteku '" + put + "' nije moguće otvoriti za čitanje.");
    return ProcitajTok(datoteka);
}
