#include "Projekt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <variant>
#include <vector>

#include "Greska.h"
#include "Profili.h"

namespace {

constexpr std::size_t BrojVrijednostiPolja = 5; // L, g, q, s, w
constexpr std::array<const char*, BrojVrijednostiPolja> NaziviVrijednostiPolja = {"L", "g", "q",
                                                                                  "s", "w"};
constexpr const char* PocetniBrojPolja = "2";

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

// ------------------------------------------- point and partial line loads
// A row of "Sile" or "DjelomicnaOpterecenja": text cells by key (numbers as
// written, strings as typed), and the optional restraint flag of a point load.
struct TCelijaOpterecenja {
    const char* Kljuc;
    bool Obavezna;
};
constexpr std::array<TCelijaOpterecenja, 5> CelijeSile = {
    {{"Polje", true}, {"a", true}, {"Djelovanje", true}, {"P", true}, {"ss", false}}};
constexpr std::array<TCelijaOpterecenja, 6> CelijeDjelomicnog = {{{"Polje", true},
                                                                  {"a", true},
                                                                  {"b", true},
                                                                  {"Djelovanje", true},
                                                                  {"pa", true},
                                                                  {"pb", true}}};

template <std::size_t N>
std::array<std::string, N> ProcitajOpterecenje(const TJson& v, const std::string& oznaka,
                                               const std::array<TCelijaOpterecenja, N>& celije,
                                               bool* pridrzanje, bool* prekoPojasnice) {
    std::string popis;
    // The required keys; the optional ones (ss, the switches) are named by
    // the user's guide.
    for (const auto& c : celije)
        if (c.Obavezna) popis += std::string(popis.empty() ? "" : ", ") + c.Kljuc;
    if (v.Vrsta != EJson::Objekt)
        throw EGreska(oznaka + " mora biti objekt s ključevima " + popis + ".");
    std::array<std::string, N> redak;
    std::array<bool, N> zadano{};
    for (const auto& [kljuc, vrijednost] : v.Objekt) {
        if (pridrzanje && kljuc == "Pridrzanje") {
            *pridrzanje = Logicka(vrijednost, oznaka + ": \"Pridrzanje\"");
            continue;
        }
        if (prekoPojasnice && kljuc == "PrekoPojasnice") {
            *prekoPojasnice = Logicka(vrijednost, oznaka + ": \"PrekoPojasnice\"");
            continue;
        }
        std::size_t k = 0;
        while (k < N && kljuc != celije[k].Kljuc)
            ++k;
        if (k == N) throw EGreska(oznaka + ": nepoznati ključ " + UNavodnicima(kljuc) + ".");
        const std::string naziv = oznaka + ": " + UNavodnicima(kljuc);
        if (std::string(celije[k].Kljuc) == "Djelovanje") {
            if (vrijednost.Vrsta != EJson::Tekst) throw EGreska(naziv + " mora biti tekst.");
            redak[k] = vrijednost.Tekst;
        } else {
            redak[k] = DecimalniTekst(vrijednost, naziv);
        }
        zadano[k] = true;
    }
    for (std::size_t k = 0; k < N; ++k)
        if (celije[k].Obavezna && !zadano[k])
            throw EGreska(oznaka + ": nedostaje ključ " + UNavodnicima(celije[k].Kljuc) + ".");
    return redak;
}

const TJson& NizOpterecenja(const TJson& v, const std::string& naziv) {
    if (v.Vrsta != EJson::Niz) throw EGreska(naziv + " mora biti niz objekata.");
    if (v.Niz.size() > static_cast<std::size_t>(MaxDodatnihOpterecenja))
        throw EGreska(naziv + " sadrži " + std::to_string(v.Niz.size()) +
                      " opterećenja, a najviše ih može biti " +
                      std::to_string(MaxDodatnihOpterecenja) + ".");
    return v;
}

void ProcitajSile(const TJson& v, TUlazTekst& tekst) {
    std::vector<TSilaTekst> sile;
    for (const TJson& o : NizOpterecenja(v, "\"Sile\"").Niz) {
        TSilaTekst s;
        const auto r = ProcitajOpterecenje(o, "sila " + std::to_string(sile.size() + 1) +
                                                  " u \"Sile\"",
                                           CelijeSile, &s.Pridrzanje, &s.PrekoPojasnice);
        s.Polje = r[0];
        s.a = r[1];
        s.Djelovanje = r[2];
        s.P = r[3];
        s.ss = r[4];
        sile.push_back(s);
    }
    tekst.Sile = std::move(sile);
}

void ProcitajDjelomicna(const TJson& v, TUlazTekst& tekst) {
    std::vector<TDjelomicnoTekst> redovi;
    for (const TJson& o : NizOpterecenja(v, "\"DjelomicnaOpterecenja\"").Niz) {
        const auto r = ProcitajOpterecenje(o,
                                           "opterećenje " + std::to_string(redovi.size() + 1) +
                                               " u \"DjelomicnaOpterecenja\"",
                                           CelijeDjelomicnog, nullptr, nullptr);
        redovi.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
    }
    tekst.DjelomicnaOpterecenja = std::move(redovi);
}

// ------------------------------------------------------------- the web check
// Per support: "DuljinaLezaja" (numbers, mm) and "PrekoPojasnice" (true /
// false); "RazmakDoKraja": the two end supports' distances to the ends (mm).
const TJson& NizLezajeva(const TJson& v, const std::string& naziv, std::size_t najvise) {
    if (v.Vrsta != EJson::Niz) throw EGreska(naziv + " mora biti niz.");
    if (v.Niz.size() > najvise)
        throw EGreska(naziv + " sadrži " + std::to_string(v.Niz.size()) +
                      " vrijednosti, a najviše ih može biti " + std::to_string(najvise) + ".");
    return v;
}

void ProcitajHrbat(const std::string& kljuc, const TJson& v, TUlazTekst& tekst) {
    const std::string naziv = UNavodnicima(kljuc);
    constexpr auto Lezajeva = static_cast<std::size_t>(MaxBrojPolja + 1);
    if (kljuc == "DuljinaLezaja") {
        std::vector<std::string> d;
        for (const TJson& x : NizLezajeva(v, naziv, Lezajeva).Niz)
            d.push_back(DecimalniTekst(x, naziv + "[" + std::to_string(d.size() + 1) + "]"));
        tekst.DuljinaLezaja = std::move(d);
    } else if (kljuc == "PrekoPojasnice") {
        std::vector<bool> p;
        for (const TJson& x : NizLezajeva(v, naziv, Lezajeva).Niz)
            p.push_back(Logicka(x, naziv + "[" + std::to_string(p.size() + 1) + "]"));
        tekst.PrekoPojasniceLezaja = std::move(p);
    } else {
        const TJson& niz = NizLezajeva(v, naziv, 2);
        if (niz.Niz.size() != 2)
            throw EGreska(naziv + " mora imati dvije vrijednosti (lijevi i desni kraj).");
        for (std::size_t k = 0; k < 2; ++k)
            tekst.RazmakDoKraja[k] =
                DecimalniTekst(niz.Niz[k], naziv + "[" + std::to_string(k + 1) + "]");
    }
}

bool KljucHrpta(const std::string& kljuc) {
    return kljuc == "DuljinaLezaja" || kljuc == "PrekoPojasnice" || kljuc == "RazmakDoKraja";
}

// ------------------------------------------------------------- the keys
// One row per key of the input besides the spans: how it is written and read.
// A new input field is one more row here.

// Free text (a JSON string).
struct TTekst {
    std::string TUlazTekst::*Polje;
};
// A check box (true / false).
struct TKvacica {
    bool TUlazTekst::*Polje;
};
// A list's position, 0 .. Broj - 1; Broj 0: the profile, whose list depends
// on the series and is checked once every key is read.
struct TIndeks {
    std::int32_t TUlazTekst::*Polje;
    std::int32_t Broj;
};
// One of the twelve decimal boxes (Faktori), as typed.
struct TDecimalni {
    std::size_t Indeks;
};
// A choice written as its code; whether the code exists is ProcitajUlaz's
// rule. Written only when it differs from 0, so that a design with the
// defaults stays readable by a version that does not know the key, and one
// that needs it is refused there instead of being calculated otherwise.
struct TKod {
    std::int32_t TUlazTekst::* Polje;
};
// A check box of a later option, off by default: written only when on, for
// the same reason as TKod.
struct TOpcija {
    bool TUlazTekst::*Polje;
};

struct TKljuc {
    std::string Naziv;
    std::variant<TTekst, TKvacica, TIndeks, TDecimalni, TKod, TOpcija> Vrsta;
};

// In the order of the window's input column (after the span box and grid,
// which are written between Pozicija and Serija).
const std::vector<TKljuc>& Kljucevi() {
    static const std::vector<TKljuc> kljucevi = [] {
        std::vector<TKljuc> k = {
            {"Projekt", TTekst{&TUlazTekst::Projekt}},
            {"Pozicija", TTekst{&TUlazTekst::Pozicija}},
            {"Serija", TIndeks{&TUlazTekst::Serija, BrojSerija}},
            {"ProfilIdx", TIndeks{&TUlazTekst::ProfilIdx, 0}},
            {"Celik", TIndeks{&TUlazTekst::Celik, BrojCelika}},
            {"VlastitaTezina", TKvacica{&TUlazTekst::VlastitaTezina}},
            {"LijeviUpet", TKvacica{&TUlazTekst::LijeviUpet}},
            {"DesniUpet", TKvacica{&TUlazTekst::DesniUpet}},
            {"ProvjeriBTI", TKvacica{&TUlazTekst::ProvjeriBTI}},
        };
        for (std::size_t i = 0; i < NaziviFaktora.size(); ++i)
            k.push_back({NaziviFaktora[i], TDecimalni{i}});
        k.push_back({"NacinMcr", TKod{&TUlazTekst::NacinMcr}});
        k.push_back({"HvatisteOpterecenja", TKod{&TUlazTekst::HvatisteOpterecenja}});
        k.push_back({"KrovKategorijeH", TOpcija{&TUlazTekst::KrovKategorijeH}});
        k.push_back({"ProvjeriHrbat", TOpcija{&TUlazTekst::ProvjeriHrbat}});
        return k;
    }();
    return kljucevi;
}

constexpr std::size_t KljuceviPrijePolja = 2; // Projekt, Pozicija

// "Format" and "Verzija" are judged before any other key: a newer file may
// hold keys this version does not know, and must be refused as newer, not as
// unknown.
bool ProvjeriFormat(const TJson& json) {
    const TJson* format = nullptr;
    const TJson* verzija = nullptr;
    for (const auto& [kljuc, v] : json.Objekt) {
        if (kljuc == "Format") format = &v;
        if (kljuc == "Verzija") verzija = &v;
    }
    if (!format) {
        if (verzija) throw EGreska("\"Verzija\" se zadaje samo uz \"Format\".");
        return false;
    }
    if (format->Vrsta != EJson::Tekst) throw EGreska("\"Format\" mora biti tekst.");
    if (format->Tekst != FormatProjekta)
        throw EGreska(std::string("datoteka nije projekt programa ") + FormatProjekta +
                      " (\"Format\" je " + UNavodnicima(format->Tekst) + ").");
    if (!verzija) throw EGreska("nedostaje ključ \"Verzija\".");
    const long long v = CijeliBroj(*verzija, "\"Verzija\"");
    if (v > VerzijaProjekta)
        throw EGreska("datoteku je spremila novija inačica programa (verzija zapisa " +
                      verzija->Tekst + "); ova inačica čita zapise do verzije " +
                      std::to_string(VerzijaProjekta) + ".");
    if (v < 1) throw EGreska("\"Verzija\" mora biti najmanje 1 (zadano " + verzija->Tekst + ").");
    return true;
}

} // namespace

TProjekt PrimjerProjekta() {
    return {PrimjerUlaza(), PocetniBrojPolja, {}};
}

int BrojPoljaIzTeksta(std::string_view tekst) {
    constexpr std::string_view Praznine = " \t\n\v\f\r";
    const std::size_t od = tekst.find_first_not_of(Praznine);
    if (od == std::string_view::npos) return 1;
    tekst = tekst.substr(od, tekst.find_last_not_of(Praznine) - od + 1);
    if (tekst.front() == '+') tekst.remove_prefix(1);
    int broj = 0;
    const auto [kraj, ec] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), broj);
    if (ec != std::errc() || kraj != tekst.data() + tekst.size()) return 1;
    return std::clamp(broj, 1, MaxBrojPolja);
}

TUlazTekst UlazProjekta(const TProjekt& projekt) {
    TUlazTekst ulaz = projekt.Ulaz;
    if (ulaz.Polja.empty()) ulaz.Polja.emplace_back();
    const std::size_t redaka = ulaz.Polja.size();
    const auto n = static_cast<std::size_t>(BrojPoljaIzTeksta(projekt.BrojPolja));
    ulaz.Polja.resize(n, ulaz.Polja.back());
    // A per-support list that also holds the supports of the remembered
    // spans: the design's supports are its first n + 1. Any other length is
    // the input rules' to refuse.
    const auto skrati = [&](auto& niz) {
        if (redaka > n && niz.size() == redaka + 1) niz.resize(n + 1);
    };
    skrati(ulaz.DuljinaLezaja);
    skrati(ulaz.PrekoPojasniceLezaja);
    return ulaz;
}

void JsonUProjekt(const TJson& json, TProjekt& projekt) {
    if (json.Vrsta != EJson::Objekt) throw EGreska("ulaz mora biti JSON objekt.");
    const bool datotekaProjekta = ProvjeriFormat(json);
    TUlazTekst& tekst = projekt.Ulaz;
    const TJson* brojPolja = nullptr;
    const TJson* polja = nullptr;
    const TJson* profilIdx = nullptr;
    const TJson* serija = nullptr;
    for (const auto& [kljuc, v] : json.Objekt) {
        const std::string naziv = UNavodnicima(kljuc);
        if (kljuc == "Format" || kljuc == "Verzija") continue;
        if (kljuc == "BrojPolja") {
            // The design file keeps the box as typed; a calculator input
            // gives the count itself.
            if (!datotekaProjekta || v.Vrsta != EJson::Tekst)
                ProvjeriRaspon(CijeliBroj(v, naziv), 1, MaxBrojPolja, naziv, v);
            brojPolja = &v;
            continue;
        }
        if (kljuc == "Polja") {
            polja = &v;
            continue;
        }
        if (kljuc == "Sile") {
            ProcitajSile(v, tekst);
            continue;
        }
        if (kljuc == "DjelomicnaOpterecenja") {
            ProcitajDjelomicna(v, tekst);
            continue;
        }
        if (KljucHrpta(kljuc)) {
            ProcitajHrbat(kljuc, v, tekst);
            continue;
        }
        const auto& kljucevi = Kljucevi();
        const auto opis =
            std::find_if(kljucevi.begin(), kljucevi.end(),
                         [&kljuc = kljuc](const TKljuc& k) { return k.Naziv == kljuc; });
        if (opis == kljucevi.end()) throw EGreska("nepoznati ključ " + naziv + ".");
        if (const auto* t = std::get_if<TTekst>(&opis->Vrsta)) {
            if (v.Vrsta != EJson::Tekst) throw EGreska(naziv + " mora biti tekst.");
            tekst.*t->Polje = v.Tekst;
        } else if (const auto* k = std::get_if<TKvacica>(&opis->Vrsta)) {
            tekst.*k->Polje = Logicka(v, naziv);
        } else if (const auto* o = std::get_if<TOpcija>(&opis->Vrsta)) {
            tekst.*o->Polje = Logicka(v, naziv);
        } else if (const auto* d = std::get_if<TDecimalni>(&opis->Vrsta)) {
            tekst.Faktori[d->Indeks] = DecimalniTekst(v, naziv);
        } else if (const auto* kod = std::get_if<TKod>(&opis->Vrsta)) {
            const long long broj = CijeliBroj(v, naziv);
            // A code outside any int32 is as unknown as -1.
            tekst.*kod->Polje = broj >= INT32_MIN && broj <= INT32_MAX
                                    ? static_cast<std::int32_t>(broj)
                                    : -1;
        } else {
            const auto& indeks = std::get<TIndeks>(opis->Vrsta);
            const long long broj = CijeliBroj(v, naziv);
            if (indeks.Broj == 0) {
                profilIdx = &v;
                continue;
            }
            ProvjeriRaspon(broj, 0, indeks.Broj - 1, naziv, v);
            tekst.*indeks.Polje = static_cast<std::int32_t>(broj);
            if (indeks.Polje == &TUlazTekst::Serija) serija = &v;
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
        // A string as typed; an integer as written (checked above).
        projekt.BrojPolja = brojPolja->Tekst;
        const auto n = static_cast<std::size_t>(BrojPoljaIzTeksta(projekt.BrojPolja));
        // Spans the count asks for but the file lacks are an error, not a
        // guess; without "Polja" the remembered rows grow as the grid does.
        if (polja && tekst.Polja.size() < n) {
            const std::size_t prvi = tekst.Polja.size() + 1;
            throw EGreska(prvi == n ? "u \"Polja\" nedostaje polje " + std::to_string(n) +
                                          " (\"BrojPolja\" je " + std::to_string(n) + ")."
                                    : "u \"Polja\" nedostaju polja " + std::to_string(prvi) +
                                          " do " + std::to_string(n) + " (\"BrojPolja\" je " +
                                          std::to_string(n) + ").");
        }
    } else if (polja) {
        // Without a count the spans given are the design.
        projekt.BrojPolja = std::to_string(tekst.Polja.size());
    }
}

TProjekt ProcitajProjekt(std::string_view json) {
    if (json.empty()) throw EGreska("ulaz je prazan.");
    TProjekt projekt = PrimjerProjekta();
    JsonUProjekt(ProcitajJson(json), projekt);
    return projekt;
}

std::string ProjektUJson(const TProjekt& projekt) {
    const TUlazTekst& tekst = projekt.Ulaz;
    std::string izlaz = "{\n";
    const auto kljuc = [&](const std::string& naziv) {
        if (izlaz.size() > 2) izlaz += ",\n";
        izlaz += "  " + JsonTekst(naziv) + ": ";
    };
    const auto pisi = [&](const TKljuc& k) {
        if (const auto* kod = std::get_if<TKod>(&k.Vrsta)) {
            if (tekst.*kod->Polje == 0) return;
            kljuc(k.Naziv);
            izlaz += std::to_string(tekst.*kod->Polje);
            return;
        }
        if (const auto* o = std::get_if<TOpcija>(&k.Vrsta)) {
            if (!(tekst.*o->Polje)) return;
            kljuc(k.Naziv);
            izlaz += "true";
            return;
        }
        kljuc(k.Naziv);
        if (const auto* t = std::get_if<TTekst>(&k.Vrsta))
            izlaz += JsonTekst(tekst.*t->Polje);
        else if (const auto* c = std::get_if<TKvacica>(&k.Vrsta))
            izlaz += tekst.*c->Polje ? "true" : "false";
        else if (const auto* d = std::get_if<TDecimalni>(&k.Vrsta))
            izlaz += JsonTekst(tekst.Faktori[d->Indeks]);
        else
            izlaz += std::to_string(tekst.*std::get<TIndeks>(k.Vrsta).Polje);
    };
    kljuc("Format");
    izlaz += JsonTekst(FormatProjekta);
    kljuc("Verzija");
    izlaz += std::to_string(VerzijaProjekta);
    const auto& kljucevi = Kljucevi();
    for (std::size_t i = 0; i < KljuceviPrijePolja; ++i)
        pisi(kljucevi[i]);
    kljuc("BrojPolja");
    izlaz += JsonTekst(projekt.BrojPolja);
    kljuc("Polja");
    izlaz += "[";
    for (std::size_t i = 0; i < tekst.Polja.size(); ++i) {
        izlaz += i ? ",\n    {" : "\n    {";
        for (std::size_t k = 0; k < BrojVrijednostiPolja; ++k)
            izlaz += std::string(k ? ", " : "") + JsonTekst(NaziviVrijednostiPolja[k]) + ": " +
                     JsonTekst(tekst.Polja[i][k]);
        izlaz += "}";
    }
    izlaz += tekst.Polja.empty() ? "]" : "\n  ]";
    // The loads' arrays only when not empty: a version without them refuses
    // such a file by the unknown key instead of misreading it.
    const auto cijeli = [&](const char* naziv, const std::vector<std::vector<std::pair<const char*, std::string>>>& redovi,
                            const std::vector<std::string>& dodaci) {
        if (redovi.empty()) return;
        kljuc(naziv);
        izlaz += "[";
        for (std::size_t i = 0; i < redovi.size(); ++i) {
            izlaz += i ? ",\n    {" : "\n    {";
            for (std::size_t k = 0; k < redovi[i].size(); ++k)
                izlaz += std::string(k ? ", " : "") + JsonTekst(redovi[i][k].first) + ": " +
                         JsonTekst(redovi[i][k].second);
            if (i < dodaci.size()) izlaz += dodaci[i];
            izlaz += "}";
        }
        izlaz += "\n  ]";
    };
    {
        std::vector<std::vector<std::pair<const char*, std::string>>> redovi;
        std::vector<std::string> dodaci;
        for (const TSilaTekst& t : tekst.Sile) {
            redovi.push_back({{"Polje", t.Polje}, {"a", t.a}, {"Djelovanje", t.Djelovanje},
                              {"P", t.P}});
            // The web check's cells only where they differ from the default.
            if (!t.ss.empty()) redovi.back().push_back({"ss", t.ss});
            std::string dodatak;
            if (t.Pridrzanje) dodatak += ", \"Pridrzanje\": true";
            if (!t.PrekoPojasnice) dodatak += ", \"PrekoPojasnice\": false";
            dodaci.push_back(dodatak);
        }
        cijeli("Sile", redovi, dodaci);
        redovi.clear();
        for (const TDjelomicnoTekst& t : tekst.DjelomicnaOpterecenja)
            redovi.push_back({{"Polje", t.Polje},
                              {"a", t.a},
                              {"b", t.b},
                              {"Djelovanje", t.Djelovanje},
                              {"pa", t.pa},
                              {"pb", t.pb}});
        cijeli("DjelomicnaOpterecenja", redovi, {});
    }
    // The web check's arrays, each only when it holds anything but defaults.
    const auto niz = [&](const char* naziv, const std::vector<std::string>& vrijednosti) {
        kljuc(naziv);
        izlaz += "[";
        for (std::size_t i = 0; i < vrijednosti.size(); ++i)
            izlaz += (i ? ", " : "") + vrijednosti[i];
        izlaz += "]";
    };
    if (!tekst.DuljinaLezaja.empty()) {
        std::vector<std::string> v;
        for (const std::string& d : tekst.DuljinaLezaja)
            v.push_back(JsonTekst(d));
        niz("DuljinaLezaja", v);
    }
    if (std::find(tekst.PrekoPojasniceLezaja.begin(), tekst.PrekoPojasniceLezaja.end(), false) !=
        tekst.PrekoPojasniceLezaja.end()) {
        std::vector<std::string> v;
        for (const bool p : tekst.PrekoPojasniceLezaja)
            v.push_back(p ? "true" : "false");
        niz("PrekoPojasnice", v);
    }
    if (!tekst.RazmakDoKraja[0].empty() || !tekst.RazmakDoKraja[1].empty())
        niz("RazmakDoKraja", {JsonTekst(tekst.RazmakDoKraja[0]), JsonTekst(tekst.RazmakDoKraja[1])});
    for (std::size_t i = KljuceviPrijePolja; i < kljucevi.size(); ++i)
        pisi(kljucevi[i]);
    return izlaz + "\n}\n";
}
