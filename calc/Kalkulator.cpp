#include "Kalkulator.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "Greska.h"
#include "Odabir.h"
#include "Profili.h"
#include "Sazetak.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t VelicinaKomada = 64 * 1024;
constexpr std::size_t BrojVrijednostiPolja = 5; // L, g, q, s, w
constexpr std::array<const char*, BrojVrijednostiPolja> NaziviVrijednostiPolja = {"L", "g", "q",
                                                                                  "s", "w"};

constexpr const char* PrefiksUlaz = "Greška u ulaznim podacima: ";
constexpr const char* PrefiksProracun = "Greška u proračunu: ";
constexpr const char* PrefiksSlike = "Greška pri izradi slika: ";
constexpr const char* PrefiksIzvjestaj = "Greška pri izradi Word dokumenta: ";

constexpr const char* Uporaba =
    "Uporaba: nostrel-calc (ULAZ.json | - | --primjer) [--odabir] [--json] [--sazetak]\n"
    "                      [--slike MAPA] [--izvjestaj DATOTEKA.docx]\n"
    "  ULAZ.json     ulazni podaci: JSON objekt s poljima projektnog ulaza\n"
    "  -             ulazni podaci sa standardnog ulaza\n"
    "  --primjer     početni primjer (dva polja od 6,00 m, IPE 300, S355)\n"
    "  --odabir      najprije automatski odabir najlakšeg profila serije\n"
    "  --json        svi rezultati kao JSON na standardni izlaz\n"
    "  --sazetak     sažetak rezultata (i kad nije zadan nijedan izlaz)\n"
    "  --slike MAPA  šest slika (BMP) u postojeću mapu MAPA\n"
    "  --izvjestaj DATOTEKA.docx  izvještaj proračuna u Word dokument\n";

std::string UNavodnicima(const std::string& kljuc) {
    return TekstZaPoruku(kljuc);
}

// Messages may quote what the user typed (a number box, a path); control
// characters in it must not reach the terminal as such.
std::string BezKontrolnihZnakova(const std::string& poruka) {
    std::string izlaz;
    for (const char z : poruka) {
        const auto b = static_cast<unsigned char>(z);
        if (b < 0x20 || b == 0x7F) {
            static constexpr char Hex[] = "0123456789abcdef";
            izlaz += "\\x";
            izlaz += Hex[b >> 4];
            izlaz += Hex[b & 0xF];
        } else {
            izlaz += z;
        }
    }
    return izlaz;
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

namespace {

// Writes one JSON object member by member; the comma bookkeeping lives here.
struct TPisac {
    std::string Izlaz;
    bool Prvi = true;
    std::string Uvlaka;

    void Kljuc(const char* kljuc) {
        Izlaz += Prvi ? "" : ",";
        Izlaz += "\n" + Uvlaka + "  " + JsonTekst(kljuc) + ": ";
        Prvi = false;
    }
    void Broj(const char* kljuc, double v) {
        try {
            const std::string tekst = JsonBroj(v);
            Kljuc(kljuc);
            Izlaz += tekst;
        } catch (const EGreska&) {
            throw EGreska(std::string("rezultat ") + kljuc + " nije konačan broj.");
        }
    }
    void Cijeli(const char* kljuc, long long v) {
        Kljuc(kljuc);
        Izlaz += std::to_string(v);
    }
    void Logicka(const char* kljuc, bool v) {
        Kljuc(kljuc);
        Izlaz += v ? "true" : "false";
    }
    void Tekst(const char* kljuc, const std::string& v) {
        Kljuc(kljuc);
        Izlaz += JsonTekst(v);
    }
    void Vektor(const char* kljuc, const TVek& v) {
        std::string niz = "[";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) niz += ", ";
            try {
                niz += JsonBroj(v[i]);
            } catch (const EGreska&) {
                throw EGreska(std::string("rezultat ") + kljuc + "[" + std::to_string(i) +
                              "] nije konačan broj.");
            }
        }
        Kljuc(kljuc);
        Izlaz += niz + "]";
    }
    void Vektor(const char* kljuc, const std::vector<std::int32_t>& v) {
        Kljuc(kljuc);
        Izlaz += "[";
        for (std::size_t i = 0; i < v.size(); ++i)
            Izlaz += (i ? ", " : "") + std::to_string(v[i]);
        Izlaz += "]";
    }
    void Otvori() {
        Izlaz += "{";
        Prvi = true;
    }
    void Zatvori() { Izlaz += "\n" + Uvlaka + "}"; }
};

void PisiProfil(TPisac& p, const TProfil& pr) {
    p.Tekst("Naziv", pr.Naziv);
    p.Cijeli("Serija", pr.Serija);
    p.Broj("h", pr.h);
    p.Broj("b", pr.b);
    p.Broj("tw", pr.tw);
    p.Broj("tf", pr.tf);
    p.Broj("r", pr.r);
    p.Broj("A", pr.A);
    p.Broj("Iy", pr.Iy);
    p.Broj("Iz", pr.Iz);
    p.Broj("It", pr.It);
    p.Broj("Wely", pr.Wely);
    p.Broj("Wply", pr.Wply);
    p.Broj("Welz", pr.Welz);
    p.Broj("Iw", pr.Iw);
    p.Broj("Avz", pr.Avz);
    p.Broj("iy", pr.iy);
    p.Broj("iz", pr.iz);
    p.Broj("g0", pr.g0);
}

void PisiPolje(TPisac& p, const TRezPolje& r) {
    p.Broj("MEd", r.MEd);
    p.Broj("VEd", r.VEd);
    p.Broj("EtaM", r.EtaM);
    p.Broj("EtaV", r.EtaV);
    p.Broj("EtaMV", r.EtaMV);
    p.Broj("Lcr", r.Lcr);
    p.Broj("Mcr", r.Mcr);
    p.Broj("LambdaLT", r.LambdaLT);
    p.Broj("ChiLT", r.ChiLT);
    p.Broj("MbRd", r.MbRd);
    p.Broj("EtaBTI", r.EtaBTI);
    p.Broj("Wmax", r.Wmax);
    p.Broj("Wup", r.Wup);
    p.Broj("W2", r.W2);
    p.Broj("WLim", r.WLim);
    p.Broj("W2Lim", r.W2Lim);
    p.Broj("EtaW", r.EtaW);
    p.Broj("EtaW2", r.EtaW2);
}

} // namespace

std::string RezultatiUJson(const TUlaz& ulaz, const TRezultati& rez) {
    TPisac p;
    p.Otvori();
    {
        TPisac profil;
        profil.Uvlaka = "  ";
        profil.Otvori();
        PisiProfil(profil, rez.Profil);
        profil.Zatvori();
        p.Kljuc("Profil");
        p.Izlaz += profil.Izlaz;
    }
    p.Broj("Fy", rez.Fy);
    p.Broj("Eps", rez.Eps);
    p.Broj("UkupnaDuljina", rez.UkupnaDuljina);
    p.Cijeli("BrojTocaka", rez.BrojTocaka);
    p.Vektor("X", rez.X);
    p.Vektor("PoljeTocke", rez.PoljeTocke);
    p.Vektor("MEdMax", rez.MEdMax);
    p.Vektor("MEdMin", rez.MEdMin);
    p.Vektor("VEdMax", rez.VEdMax);
    p.Vektor("VEdMin", rez.VEdMin);
    p.Cijeli("BrojCvorova", rez.BrojCvorova);
    p.Vektor("XCvor", rez.XCvor);
    p.Vektor("ProgibMax", rez.ProgibMax);
    p.Vektor("ProgibMin", rez.ProgibMin);
    p.Vektor("Progib2Max", rez.Progib2Max);
    p.Vektor("Progib2Min", rez.Progib2Min);
    p.Cijeli("BrojLezajeva", rez.BrojLezajeva);
    p.Vektor("XLezaj", rez.XLezaj);
    p.Vektor("REdMax", rez.REdMax);
    p.Vektor("REdMin", rez.REdMin);
    p.Vektor("Gk", rez.Gk);
    p.Vektor("QkMax", rez.QkMax);
    p.Vektor("QkMin", rez.QkMin);
    p.Vektor("SkMax", rez.SkMax);
    p.Vektor("SkMin", rez.SkMin);
    p.Vektor("WkMax", rez.WkMax);
    p.Vektor("WkMin", rez.WkMin);
    p.Broj("CfTf", rez.CfTf);
    p.Broj("CwTw", rez.CwTw);
    p.Cijeli("KlasaPojasnice", rez.KlasaPojasnice);
    p.Cijeli("KlasaHrpta", rez.KlasaHrpta);
    p.Cijeli("Klasa", rez.Klasa);
    p.Broj("Wy", rez.Wy);
    p.Broj("McRd", rez.McRd);
    p.Broj("VplRd", rez.VplRd);
    p.Broj("HwTw", rez.HwTw);
    p.Broj("HwTwGranica", rez.HwTwGranica);
    {
        std::string niz = "[";
        const int n = std::clamp(ulaz.BrojPolja, 0, MaxBrojPolja);
        for (int i = 1; i <= n; ++i) {
            TPisac polje;
            polje.Uvlaka = "    ";
            polje.Otvori();
            try {
                PisiPolje(polje, rez.Polja[static_cast<std::size_t>(i)]);
            } catch (const EGreska& e) {
                throw EGreska(std::string(e.what()) + " (polje " + std::to_string(i) + ")");
            }
            polje.Zatvori();
            niz += (i > 1 ? ",\n    " : "\n    ") + polje.Izlaz;
        }
        p.Kljuc("Polja");
        p.Izlaz += niz + (n ? "\n  ]" : "]");
    }
    p.Broj("MaxIskoristivost", rez.MaxIskoristivost);
    p.Logicka("Zadovoljava", rez.Zadovoljava);
    p.Zatvori();
    return p.Izlaz + "\n";
}

namespace {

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

// Pictures are written into an existing folder; checked before the analysis
// so that nothing is printed for a run that cannot finish.
std::string PripremiMapu(const std::string& mapa) {
    if (mapa.empty()) throw EGreska("mapa za slike nije zadana.");
    std::error_code ec;
    const fs::file_status status = fs::status(mapa, ec);
    if (status.type() == fs::file_type::not_found) throw EGreska("mapa '" + mapa + "' ne postoji.");
    if (ec) throw EGreska("mapi '" + mapa + "' nije moguće pristupiti.");
    if (!fs::is_directory(status)) throw EGreska("'" + mapa + "' nije mapa.");
    if (::access(mapa.c_str(), W_OK | X_OK) != 0)
        throw EGreska("u mapu '" + mapa + "' nije dopušteno pisati.");
    return mapa.back() == '/' ? mapa : mapa + "/";
}

void ProvjeriDatotekuIzvjestaja(const std::string& put) {
    if (put.empty()) throw EGreska("datoteka izvještaja nije zadana.");
    std::error_code ec;
    if (fs::is_directory(put, ec)) throw EGreska("'" + put + "' je mapa, a ne datoteka.");
    fs::path mapa = fs::path(put).parent_path();
    if (mapa.empty()) mapa = ".";
    if (!fs::is_directory(mapa, ec)) throw EGreska("mapa '" + mapa.string() + "' ne postoji.");
    if (::access(mapa.c_str(), W_OK | X_OK) != 0)
        throw EGreska("u mapu '" + mapa.string() + "' nije dopušteno pisati.");
}

struct TNaredba {
    enum class EIzvor { Nema, Datoteka, StandardniUlaz, Primjer } Izvor = EIzvor::Nema;
    std::string Put;
    bool Odabir = false;
    bool Json = false;
    bool Sazetak = false;
    std::optional<std::string> Slike;
    std::optional<std::string> Izvjestaj;
};

struct EUporaba : EGreska {
    using EGreska::EGreska;
};

TNaredba ProcitajNaredbu(const std::vector<std::string>& argumenti) {
    TNaredba n;
    auto izvor = [&](TNaredba::EIzvor vrsta, const std::string& put) {
        if (n.Izvor != TNaredba::EIzvor::Nema) throw EUporaba("zadano je više ulaza.");
        n.Izvor = vrsta;
        n.Put = put;
    };
    for (std::size_t i = 0; i < argumenti.size(); ++i) {
        const std::string& a = argumenti[i];
        auto vrijednost = [&](std::optional<std::string>& cilj) {
            if (cilj) throw EUporaba("opcija " + a + " zadana je više puta.");
            if (i + 1 >= argumenti.size()) throw EUporaba("opciji " + a + " nedostaje vrijednost.");
            cilj = argumenti[++i];
        };
        if (a == "--primjer") {
            izvor(TNaredba::EIzvor::Primjer, "");
        } else if (a == "-") {
            izvor(TNaredba::EIzvor::StandardniUlaz, "");
        } else if (a == "--odabir") {
            n.Odabir = true;
        } else if (a == "--json") {
            n.Json = true;
        } else if (a == "--sazetak") {
            n.Sazetak = true;
        } else if (a == "--slike") {
            vrijednost(n.Slike);
        } else if (a == "--izvjestaj") {
            vrijednost(n.Izvjestaj);
        } else if (!a.empty() && a[0] == '-') {
            throw EUporaba("nepoznata opcija '" + a + "'.");
        } else {
            izvor(TNaredba::EIzvor::Datoteka, a);
        }
    }
    if (n.Izvor == TNaredba::EIzvor::Nema) throw EUporaba("nije zadan ulaz.");
    if (!n.Json && !n.Slike && !n.Izvjestaj) n.Sazetak = true;
    return n;
}

} // namespace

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

int PokreniKalkulator(const std::vector<std::string>& argumenti, std::istream& standardniUlaz,
                      std::ostream& izlaz, std::ostream& greske, const TVanjskiIzlazi& vanjski) {
    TNaredba naredba;
    try {
        naredba = ProcitajNaredbu(argumenti);
    } catch (const EUporaba& e) {
        greske << "nostrel-calc: " << BezKontrolnihZnakova(e.what()) << "\n" << Uporaba;
        return IzlazUporaba;
    }

    TUlaz ulaz;
    try {
        if (naredba.Izvor == TNaredba::EIzvor::Primjer) {
            ProcitajUlaz(PrimjerUlaza(), ulaz);
        } else {
            const std::string json = naredba.Izvor == TNaredba::EIzvor::StandardniUlaz
                                         ? ProcitajTok(standardniUlaz)
                                         : ProcitajDatoteku(naredba.Put);
            ProcitajUlazJson(json, ulaz);
        }
    } catch (const std::exception& e) {
        greske << PrefiksUlaz << BezKontrolnihZnakova(e.what()) << "\n";
        return IzlazGreska;
    }

    std::string mapaSlika;
    try {
        if (naredba.Slike) {
            if (!vanjski.SpremiSlike) throw EGreska("program je izgrađen bez slika (bez Qt-a).");
            mapaSlika = PripremiMapu(*naredba.Slike);
        }
    } catch (const std::exception& e) {
        greske << PrefiksSlike << BezKontrolnihZnakova(e.what()) << "\n";
        return IzlazGreska;
    }
    try {
        if (naredba.Izvjestaj) {
            if (!vanjski.IzradiIzvjestaj)
                throw EGreska("program je izgrađen bez izvještaja (bez Qt-a).");
            ProvjeriDatotekuIzvjestaja(*naredba.Izvjestaj);
        }
    } catch (const std::exception& e) {
        greske << PrefiksIzvjestaj << BezKontrolnihZnakova(e.what()) << "\n";
        return IzlazGreska;
    }

    TRezultati rez;
    std::string porukaOdabira, json, sazetak;
    try {
        if (naredba.Odabir) {
            const int nadjeni = OdaberiProfil(ulaz, rez);
            porukaOdabira = PorukaOdabira(ulaz, rez, nadjeni);
        } else {
            Proracunaj(ulaz, rez);
        }
        // Built even when not printed: it is also the check that no result
        // holds inf or NaN, which nothing downstream could present honestly.
        json = RezultatiUJson(ulaz, rez);
        if (naredba.Sazetak)
            for (const std::string& redak : SazetakRezultata(ulaz, rez))
                sazetak += redak + "\n";
    } catch (const std::exception& e) {
        greske << PrefiksProracun << BezKontrolnihZnakova(e.what()) << "\n";
        return IzlazGreska;
    }

    if (naredba.Odabir) greske << porukaOdabira << "\n";
    if (naredba.Json) izlaz << json;
    izlaz << sazetak;

    try {
        if (naredba.Slike) vanjski.SpremiSlike(ulaz, rez, mapaSlika);
    } catch (const std::exception& e) {
        greske << PrefiksSlike << BezKontrolnihZnakova(e.what()) << "\n";
        return IzlazGreska;
    }
    try {
        if (naredba.Izvjestaj) vanjski.IzradiIzvjestaj(ulaz, rez, *naredba.Izvjestaj);
    } catch (const std::exception& e) {
        greske << PrefiksIzvjestaj << BezKontrolnihZnakova(e.what()) << "\n";
        return IzlazGreska;
    }

    izlaz.flush();
    if (!izlaz) {
        greske << "Greška pri pisanju rezultata na standardni izlaz.\n";
        return IzlazGreska;
    }
    return IzlazUspjeh;
}
