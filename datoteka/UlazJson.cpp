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
#include "Profili.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t VelicinaKomada = 64 * 1024;
constexpr std::size_t BrojVrijednostiPolja = 5; // L, g, q, s, w
constexpr std::array<const char*, BrojVrijednostiPolja> NaziviVrijednostiPolja = {"L", "g", "q",
                                                                                  "s", "w"};

std::string UNavodnicima(const std::string& kljuc) {
    return TekstZaPoruku(kljuc);
}

// A decimal box: a JSON number becomes the shortest text that reads back to
// the same double, a string is taken as typed; both then go through
// ProcitajBroj like the window's boxes.
std::string DecimalniTekst(const TJson& v, const std::string& naziv) {
    if (v.Vrsta == EJson::Broj) return JsonBroj(v.Broj);
    if (v.Vrsta == EJson::Tekst) return v.Tekst;
    throw EGreska(naziv + " mora biti broj ili tekst.");
}

// An index or count: a JSON number written as an integer. A value beyond the
// range of long long is clamped so that the range check that follows reports
// it with its text.
long long CijeliBroj(const TJson& v, const std::string& naziv) {
    if (v.Vrsta != EJson::Broj || v.Tekst.find_first_of(".eE") != std::string::npos)
        throw EGreska(naziv + " mora biti cijeli broj.");
    long long broj = 0;
    const auto [kraj, ec] = std::from_chars(v.Tekst.data(), v.Tekst.data() + v.Tekst.size(), broj);
    (void)kraj;
    if (ec != std::errc()) broj = v.Tekst[0] == '-' ? LLONG_MIN : LLONG_MAX;
    return broj;
}

void ProvjeriRaspon(long long broj, long long od, long long dos, const std::string& naziv,
                    const TJson& v, const std::string& dodatak = "") {
    if (broj < od || broj > dos)
        throw EGreska(naziv + " mora biti od " + std::to_string(od) + " do " + std::to_string(dos) +
                      dodatak + " (zadano " + v.Tekst + ").");
}

bool Logicka(const TJson& v, const std::string& naziv) {
    if (v.Vrsta != EJson::Logicka) throw EGreska(naziv + " mora biti true ili false.");
    return v.Logicka;
}

std::array<std::string, BrojVrijednostiPolja> ProcitajRedak(const TJson& v, std::size_t broj) {
    const std::string oznaka = "polje " + std::to_string(broj) + " u \"Polja\"";
    if (v.Vrsta != EJson::Objekt)
        throw EGreska(oznaka + " mora biti objekt s ključevima L, g, q, s, w.");
    std::array<std::string, BrojVrijednostiPolja> redak;
    std::array<bool, BrojVrijednostiPolja> zadano{};
    for (const auto& [kljuc, vrijednost] : v.Objekt) {
        const auto it =
            std::find(NaziviVrijednostiPolja.begin(), NaziviVrijednostiPolja.end(), kljuc);
        if (it == NaziviVrijednostiPolja.end())
            throw EGreska(oznaka + ": nepoznati ključ " + UNavodnicima(kljuc) + ".");
        const auto k = static_cast<std::size_t>(it - NaziviVrijednostiPolja.begin());
        redak[k] = DecimalniTekst(vrijednost, oznaka + ": " + UNavodnicima(kljuc));
        zadano[k] = true;
    }
    // A span has no start value of its own: a missing load would silently be
    // zero or some other span's value, so every one must be written.
    for (std::size_t k = 0; k < zadano.size(); ++k)
        if (!zadano[k])
            throw EGreska(oznaka + ": nedostaje ključ " + UNavodnicima(NaziviVrijednostiPolja[k]) +
                          " (prazno polje zadaje se kao \"\").");
    return redak;
}

} // namespace

void JsonUUlazTekst(const TJson& json, TUlazTekst& tekst) {
    if (json.Vrsta != EJson::Objekt) throw EGreska("ulaz mora biti JSON objekt.");
    const TJson* brojPolja = nullptr;
    const TJson* polja = nullptr;
    const TJson* profilIdx = nullptr;
    const TJson* serija = nullptr;
    for (const auto& [kljuc, v] : json.Objekt) {
        const std::string naziv = UNavodnicima(kljuc);
        const auto faktor = std::find(NaziviFaktora.begin(), NaziviFaktora.end(), kljuc);
        if (kljuc == "Projekt" || kljuc == "Pozicija") {
            if (v.Vrsta != EJson::Tekst) throw EGreska(naziv + " mora biti tekst.");
            (kljuc == "Projekt" ? tekst.Projekt : tekst.Pozicija) = v.Tekst;
        } else if (kljuc == "BrojPolja") {
            ProvjeriRaspon(CijeliBroj(v, naziv), 1, MaxBrojPolja, naziv, v);
            brojPolja = &v;
        } else if (kljuc == "Polja") {
            polja = &v;
        } else if (kljuc == "Serija") {
            const long long s = CijeliBroj(v, naziv);
            ProvjeriRaspon(s, 0, BrojSerija - 1, naziv, v);
            tekst.Serija = static_cast<std::int32_t>(s);
            serija = &v;
        } else if (kljuc == "ProfilIdx") {
            CijeliBroj(v, naziv);
            profilIdx = &v;
        } else if (kljuc == "Celik") {
            const long long c = CijeliBroj(v, naziv);
            ProvjeriRaspon(c, 0, BrojCelika - 1, naziv, v);
            tekst.Celik = static_cast<std::int32_t>(c);
        } else if (kljuc == "VlastitaTezina") {
            tekst.VlastitaTezina = Logicka(v, naziv);
        } else if (kljuc == "LijeviUpet") {
            tekst.LijeviUpet = Logicka(v, naziv);
        } else if (kljuc == "DesniUpet") {
            tekst.DesniUpet = Logicka(v, naziv);
        } else if (kljuc == "ProvjeriBTI") {
            tekst.ProvjeriBTI = Logicka(v, naziv);
        } else if (faktor != NaziviFaktora.end()) {
            tekst.Faktori[faktor - NaziviFaktora.begin()] = DecimalniTekst(v, naziv);
        } else {
            throw EGreska("nepoznati ključ " + UNavodnicima(kljuc) + ".");
        }
    }

    // The profile index is checked against the series finally chosen.
    const std::int32_t brojProfila = BrojProfila(tekst.Serija);
    if (profilIdx) {
        const std::string dodatak =
            " za seriju " + std::string(NaziviSerija[static_cast<std::size_t>(tekst.Serija)]);
        ProvjeriRaspon(CijeliBroj(*profilIdx, "\"ProfilIdx\""), 0, brojProfila - 1, "\"ProfilIdx\"",
                       *profilIdx, dodatak);
        tekst.ProfilIdx = static_cast<std::int32_t>(CijeliBroj(*profilIdx, "\"ProfilIdx\""));
    } else if (serija && (tekst.ProfilIdx < 0 || tekst.ProfilIdx >= brojProfila)) {
        throw EGreska("\"ProfilIdx\" " + std::to_string(tekst.ProfilIdx) + " ne postoji u seriji " +
                      NaziviSerija[static_cast<std::size_t>(tekst.Serija)] + ".");
    }

    if (polja) {
        if (polja->Vrsta != EJson::Niz)
            throw EGreska("\"Polja\" mora biti niz objekata s ključevima L, g, q, s, w.");
        if (polja->Niz.empty()) throw EGreska("\"Polja\" ne sadrži nijedno polje.");
        if (polja->Niz.size() > static_cast<std::size_t>(MaxBrojPolja))
            throw EGreska("\"Polja\" sadrži " + std::to_string(polja->Niz.size()) +
                          " polja, a najviše ih može biti " + std::to_string(MaxBrojPolja) + ".");
        std::vector<std::array<std::string, BrojVrijednostiPolja>> redovi;
        for (std::size_t i = 0; i < polja->Niz.size(); ++i)
            redovi.push_back(ProcitajRedak(polja->Niz[i], i + 1));
        tekst.Polja = std::move(redovi);
    }
    if (brojPolja) {
        const auto n = static_cast<std::size_t>(CijeliBroj(*brojPolja, ""));
        if (polja && tekst.Polja.size() < n) {
            const std::size_t prvi = tekst.Polja.size() + 1;
            throw EGreska(prvi == n ? "u \"Polja\" nedostaje polje " + std::to_string(n) +
                                          " (\"BrojPolja\" je " + std::to_string(n) + ")."
                                    : "u \"Polja\" nedostaju polja " + std::to_string(prvi) +
                                          " do " + std::to_string(n) + " (\"BrojPolja\" je " +
                                          std::to_string(n) + ").");
        }
        // Like the window's span box: new spans copy the last one, surplus
        // spans are dropped.
        if (tekst.Polja.empty())
            tekst.Polja.push_back(std::array<std::string, BrojVrijednostiPolja>{});
        tekst.Polja.resize(n, tekst.Polja.back());
    }
}

void ProcitajUlazJson(std::string_view json, TUlaz& ulaz) {
    if (json.empty()) throw EGreska("ulaz je prazan.");
    TUlazTekst tekst = PrimjerUlaza();
    JsonUUlazTekst(ProcitajJson(json), tekst);
    ProcitajUlaz(tekst, ulaz);
}

// Reads at most one byte more than the limit, so that a huge file or an
// endless stream is refused after reading 1 MiB, not after reading it all.
std::string ProcitajTok(std::istream& tok) {
    std::string sadrzaj;
    std::vector<char> komad(VelicinaKomada);
    while (sadrzaj.size() <= NajvecaVelicinaUlaza) {
        const std::size_t trazeno =
            std::min(komad.size(), NajvecaVelicinaUlaza + 1 - sadrzaj.size());
        tok.read(komad.data(), static_cast<std::streamsize>(trazeno));
        sadrzaj.append(komad.data(), static_cast<std::size_t>(tok.gcount()));
        if (tok.bad()) throw EGreska("greška pri čitanju ulaza.");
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
    const fs::file_status status = fs::status(put, ec);
    // A path behind a folder without access is not "missing".
    if (status.type() == fs::file_type::not_found)
        throw EGreska("datoteka '" + put + "' ne postoji.");
    if (ec) throw EGreska("datoteku '" + put + "' nije moguće otvoriti za čitanje.");
    if (fs::is_directory(status)) throw EGreska("'" + put + "' je mapa, a ne datoteka.");
    std::ifstream datoteka(put, std::ios::binary);
    if (!datoteka) throw EGreska("datoteku '" + put + "' nije moguće otvoriti za čitanje.");
    return ProcitajTok(datoteka);
}

