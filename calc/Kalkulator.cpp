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

constexpr const char* PrefiksUlaz = "Greška u ulaznim podacima: ";
constexpr const char* PrefiksProracun = "Greška u proračunu: ";
constexpr const char* PrefiksSlike = "Greška pri izradi slika: ";
constexpr const char* PrefiksIzvjestaj = "Greška pri izradi Word dokumenta: ";

constexpr const char* Uporaba =
    "Uporaba: nostrel-calc (ULAZ.json | - | --primjer) [--odabir] [--json] [--sazetak]\n"
    "                      [--slike MAPA] [--izvjestaj DATOTEKA.docx|DATOTEKA.pdf]\n"
    "  ULAZ.json     ulazni podaci: JSON objekt s poljima projektnog ulaza\n"
    "  -             ulazni podaci sa standardnog ulaza\n"
    "  --primjer     početni primjer (dva polja od 6,00 m, IPE 300, S355)\n"
    "  --odabir      najprije automatski odabir najlakšeg profila serije\n"
    "  --json        svi rezultati kao JSON na standardni izlaz\n"
    "  --sazetak     sažetak rezultata (i kad nije zadan nijedan izlaz)\n"
    "  --slike MAPA  šest slika (BMP) u postojeću mapu MAPA\n"
    "  --izvjestaj DATOTEKA.docx  izvještaj proračuna u Word dokument\n"
    "  --izvjestaj DATOTEKA.pdf   izvještaj proračuna u PDF (pretvara ga LibreOffice)\n";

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

} // namespace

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
    // A FIFO or a device is written into where it stands, as a shell would:
    // its folder need not be writable.
    const fs::file_type vrsta = fs::status(put, ec).type();
    if (vrsta == fs::file_type::fifo || vrsta == fs::file_type::character) return;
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

namespace {

// A failure the user can cause is shown behind the prefix of its step (exit
// 1); a broken contract inside the program -- our own ENutarnjaGreska or a
// std::logic_error such as out_of_range -- says that it is an internal fault
// of the program (exit 3).
int Prijavi(std::ostream& greske, const char* prefiks, const std::exception& e) {
    if (dynamic_cast<const ENutarnjaGreska*>(&e)) {
        greske << BezKontrolnihZnakova(e.what()) << "\n";
        return IzlazNutarnjaGreska;
    }
    if (dynamic_cast<const std::logic_error*>(&e)) {
        greske << PrefiksNutarnjeGreske << BezKontrolnihZnakova(e.what()) << "\n";
        return IzlazNutarnjaGreska;
    }
    greske << prefiks << BezKontrolnihZnakova(e.what()) << "\n";
    return IzlazGreska;
}

} // namespace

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
        return Prijavi(greske, PrefiksUlaz, e);
    }

    std::string mapaSlika;
    try {
        if (naredba.Slike) {
            if (!vanjski.SpremiSlike) throw EGreska("program je izgrađen bez slika (bez Qt-a).");
            mapaSlika = PripremiMapu(*naredba.Slike);
        }
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksSlike, e);
    }
    try {
        if (naredba.Izvjestaj) {
            if (!vanjski.IzradiIzvjestaj)
                throw EGreska("program je izgrađen bez izvještaja (bez Qt-a).");
            ProvjeriDatotekuIzvjestaja(*naredba.Izvjestaj);
        }
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksIzvjestaj, e);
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
        return Prijavi(greske, PrefiksProracun, e);
    }

    if (naredba.Odabir) greske << porukaOdabira << "\n";
    if (naredba.Json) izlaz << json;
    izlaz << sazetak;

    try {
        if (naredba.Slike) vanjski.SpremiSlike(ulaz, rez, mapaSlika);
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksSlike, e);
    }
    try {
        if (naredba.Izvjestaj) vanjski.IzradiIzvjestaj(ulaz, rez, *naredba.Izvjestaj);
    } catch (const std::exception& e) {
        return Prijavi(greske, PrefiksIzvjestaj, e);
    }

    izlaz.flush();
    if (!izlaz) {
        greske << "Greška pri pisanju rezultata na standardni izlaz.\n";
        return IzlazGreska;
    }
    return IzlazUspjeh;
}
