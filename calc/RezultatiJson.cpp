#include "RezultatiJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "Greska.h"
#include "Json.h"
#include "ProvjeraHrpta.h"

namespace {

// Writes one JSON object member by member, straight into the caller's text
// (a batch writes some 60 KB per design, so no piece goes through a
// temporary); the comma and indentation bookkeeping lives here.
struct TPisac {
    std::string& Izlaz;
    bool Uvuceno;
    std::string_view Uvlaka; // of this object's braces
    bool Prvi = true;

    void Otvori() {
        Izlaz += '{';
        Prvi = true;
    }
    void Zatvori() {
        if (Uvuceno) {
            Izlaz += '\n';
            Izlaz += Uvlaka;
        }
        Izlaz += '}';
    }
    void Kljuc(std::string_view kljuc) {
        if (!Prvi) Izlaz += ',';
        Prvi = false;
        if (Uvuceno) {
            Izlaz += '\n';
            Izlaz += Uvlaka;
            Izlaz += "  ";
        }
        Izlaz += '"';
        Izlaz += kljuc;
        Izlaz += Uvuceno ? "\": " : "\":";
    }
    // Shortest text that reads back to the same double; to_chars ignores the
    // locale, so the point is always '.'. The caller has checked finiteness.
    void DodajBroj(double v) {
        char buf[32];
        const auto [kraj, ec] = std::to_chars(buf, buf + sizeof buf, v);
        (void)ec;
        Izlaz.append(buf, kraj);
    }
    void DodajCijeli(long long v) {
        char buf[24];
        const auto [kraj, ec] = std::to_chars(buf, buf + sizeof buf, v);
        (void)ec;
        Izlaz.append(buf, kraj);
    }
    void Broj(const char* kljuc, double v) {
        if (!std::isfinite(v))
            throw EGreska(std::string("rezultat ") + kljuc + " nije konačan broj.");
        Kljuc(kljuc);
        DodajBroj(v);
    }
    void Cijeli(const char* kljuc, long long v) {
        Kljuc(kljuc);
        DodajCijeli(v);
    }
    void Null(const char* kljuc) {
        Kljuc(kljuc);
        Izlaz += "null";
    }
    void Logicka(const char* kljuc, bool v) {
        Kljuc(kljuc);
        Izlaz += v ? "true" : "false";
    }
    void Tekst(const char* kljuc, const std::string& v) {
        Kljuc(kljuc);
        Izlaz += JsonTekst(v);
    }
    // A table left out of the text is still checked: no result is handed on
    // with inf or NaN in it, printed or not.
    static void ProvjeriVektor(const char* kljuc, const TVek& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (!std::isfinite(v[i]))
                throw EGreska(std::string("rezultat ") + kljuc + "[" + std::to_string(i) +
                              "] nije konačan broj.");
    }
    void Vektor(const char* kljuc, const TVek& v) {
        ProvjeriVektor(kljuc, v);
        Kljuc(kljuc);
        Izlaz += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) Izlaz += Uvuceno ? ", " : ",";
            DodajBroj(v[i]);
        }
        Izlaz += ']';
    }
    void Vektor(const char* kljuc, const std::vector<std::int32_t>& v) {
        Kljuc(kljuc);
        Izlaz += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) Izlaz += Uvuceno ? ", " : ",";
            DodajCijeli(v[i]);
        }
        Izlaz += ']';
    }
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

// The governing load arrangement of the buckling check: {"GamaG": 1.35,
// "Vodece": "S", "Q": [], "S": [1], "W": [2]} (spans 1-based), null when no
// arrangement governs (nothing in the span to buckle).
void PisiKombinaciju(TPisac& p, const TKombinacijaBTI& k, int brojPolja) {
    if (!(k.GamaG > 0)) {
        p.Izlaz += "null";
        return;
    }
    static constexpr const char* Oznake[BrojPromjenjivih] = {"Q", "S", "W"};
    // Inside a span's object: its members are indented by six spaces.
    TPisac o{p.Izlaz, p.Uvuceno, "      "};
    o.Otvori();
    o.Broj("GamaG", k.GamaG);
    o.Tekst("Vodece", k.Vodece >= 0 && k.Vodece < BrojPromjenjivih ? Oznake[k.Vodece] : "");
    for (int a = 0; a < BrojPromjenjivih; ++a) {
        o.Kljuc(Oznake[a]);
        o.Izlaz += '[';
        bool prvi = true;
        for (int j = 1; j <= brojPolja; ++j)
            if (k.Polja[static_cast<std::size_t>(a)] >> (j - 1) & 1u) {
                if (!prvi) o.Izlaz += o.Uvuceno ? ", " : ",";
                prvi = false;
                o.DodajCijeli(j);
            }
        o.Izlaz += ']';
    }
    o.Zatvori();
}

void PisiPolje(TPisac& p, const TRezPolje& r, bool analizaBTI, int brojPolja) {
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
    if (!analizaBTI) return;
    // The eigenvalue analysis: the governing segment's critical load factor,
    // the largest |M| of its diagram there, the station and envelope that
    // defined the diagram.
    p.Broj("AlfaCr", r.AlfaCr);
    p.Broj("MEdBTI", r.MEdBTI);
    // The station and envelope only where the governing diagram is an
    // envelope's at a station.
    if (r.AnvelopaBTI != 0) {
        p.Broj("XBTI", r.XBTI);
        p.Tekst("AnvelopaBTI", r.AnvelopaBTI > 0 ? "max" : "min");
    } else {
        p.Null("XBTI");
        p.Null("AnvelopaBTI");
    }
    p.Kljuc("KombinacijaBTI");
    PisiKombinaciju(p, r.KombinacijaBTI, brojPolja);
    if (!(r.AlfaCr > 0))
        p.Tekst("NapomenaBTI", "analiza ne nalazi pozitivan αcr (nijedan pojas nije tlačen): "
                               "χLT = 1.");
}

} // namespace

void PisiRezultateJson(std::string& izlaz, const TUlaz& ulaz, const TRezultati& rez,
                       EOblikJsona oblik) {
    const bool uvuceno = oblik == EOblikJsona::Uvuceno;
    const bool tablice = oblik != EOblikJsona::ZbijenoBezTablica;
    TPisac p{izlaz, uvuceno, ""};
    p.Otvori();
    p.Kljuc("Profil");
    {
        TPisac profil{izlaz, uvuceno, "  "};
        profil.Otvori();
        PisiProfil(profil, rez.Profil);
        profil.Zatvori();
    }
    p.Broj("Fy", rez.Fy);
    p.Broj("Eps", rez.Eps);
    p.Broj("UkupnaDuljina", rez.UkupnaDuljina);
    p.Cijeli("BrojTocaka", rez.BrojTocaka);
    // The per-station and per-node tables are written only when asked for;
    // left out, they are still checked, so no inf or NaN passes unseen.
    const auto tablica = [&](const char* kljuc, const TVek& v) {
        if (tablice)
            p.Vektor(kljuc, v);
        else
            TPisac::ProvjeriVektor(kljuc, v);
    };
    tablica("X", rez.X);
    if (tablice) p.Vektor("PoljeTocke", rez.PoljeTocke);
    tablica("MEdMax", rez.MEdMax);
    tablica("MEdMin", rez.MEdMin);
    tablica("VEdMax", rez.VEdMax);
    tablica("VEdMin", rez.VEdMin);
    p.Cijeli("BrojCvorova", rez.BrojCvorova);
    tablica("XCvor", rez.XCvor);
    tablica("ProgibMax", rez.ProgibMax);
    tablica("ProgibMin", rez.ProgibMin);
    tablica("Progib2Max", rez.Progib2Max);
    tablica("Progib2Min", rez.Progib2Min);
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
    p.Kljuc("Polja");
    izlaz += '[';
    const int n = std::clamp(ulaz.BrojPolja, 0, MaxBrojPolja);
    for (int i = 1; i <= n; ++i) {
        if (uvuceno)
            izlaz += i > 1 ? ",\n    " : "\n    ";
        else if (i > 1)
            izlaz += ',';
        TPisac polje{izlaz, uvuceno, "    "};
        polje.Otvori();
        try {
            PisiPolje(polje, rez.Polja[static_cast<std::size_t>(i)],
                      ulaz.ProvjeriBTI && ulaz.NacinMcr == 1, n);
        } catch (const EGreska& e) {
            throw EGreska(std::string(e.what()) + " (polje " + std::to_string(i) + ")");
        }
        polje.Zatvori();
    }
    izlaz += uvuceno && n ? "\n  ]" : "]";
    // The web checks, only when asked for: a design without them keeps its
    // output as it was.
    if (ulaz.ProvjeriHrbat) {
        p.Kljuc("Hrbat");
        izlaz += '[';
        for (std::size_t k = 0; k < rez.Hrbat.size(); ++k) {
            const TProvjeraHrpta& h = rez.Hrbat[k];
            if (uvuceno)
                izlaz += k ? ",\n    " : "\n    ";
            else if (k)
                izlaz += ',';
            TPisac o{izlaz, uvuceno, "    "};
            o.Otvori();
            o.Tekst("Mjesto", MjestoProvjereHrpta(h));
            o.Broj("X", h.X);
            o.Broj("FEd", h.FEd);
            o.Broj("FRd", h.FRd);
            o.Broj("Eta2", h.Eta2);
            o.Broj("Eta1", h.Eta1);
            if (h.Interakcija)
                o.Broj("Interakcija", h.EtaInterakcije);
            else
                o.Null("Interakcija");
            o.Zatvori();
        }
        izlaz += uvuceno && !rez.Hrbat.empty() ? "\n  ]" : "]";
    }
    p.Broj("MaxIskoristivost", rez.MaxIskoristivost);
    p.Logicka("Zadovoljava", rez.Zadovoljava);
    // The input's plausibility warnings, only when there are any: the results
    // of a plausible design stay as they were.
    if (!ulaz.Upozorenja.empty()) {
        p.Kljuc("Upozorenja");
        izlaz += '[';
        for (std::size_t i = 0; i < ulaz.Upozorenja.size(); ++i) {
            if (i) izlaz += uvuceno ? ", " : ",";
            izlaz += JsonTekst(ulaz.Upozorenja[i]);
        }
        izlaz += ']';
    }
    p.Zatvori();
}

std::string RezultatiUJson(const TUlaz& ulaz, const TRezultati& rez) {
    std::string izlaz;
    PisiRezultateJson(izlaz, ulaz, rez, EOblikJsona::Uvuceno);
    izlaz += '\n';
    return izlaz;
}
