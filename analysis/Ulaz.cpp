#include "Ulaz.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "Brojevi.h"
#include "Greska.h"
#include "Konstante.h"
#include "Upozorenja.h"

const std::array<const char*, BrojFaktora> NaziviFaktora{
    "GamaGsup", "GamaGinf", "GamaQ",     "GamaM0",      "GamaM1", "Psi0Q",
    "Psi0S",    "Psi0W",    "GranicaUk", "GranicaProm", "Lcr",    "C1"};

// A blank box takes the recommended value: gamma factors of EN 1990 Table A1.2(B)
// and EN 1993-1-1 6.1, psi0 of EN 1990 Table A1.1 (imposed load category A,
// snow below 1000 m, wind), deflection limits L/250 and L/300, Lcr = span, C1 = 1.
const std::array<double, BrojFaktora> ZamjenaFaktora{
    1.35, 1.0, 1.5, 1.0, 1.0, 0.7, 0.5, 0.6, GranicaUkupnogProgiba, GranicaProgibaPromjenjivih,
    0,    1.0};

const std::array<const char*, BrojFaktora> PocetniFaktori{
    "1,35", "1,00", "1,50", "1,00", "1,00", "0,00", "0,50", "0,60", "250", "300", "0", "1,00"};

const std::array<const char*, 5> PocetnoPolje{"6,00", "4,00", "2,00", "3,00", "-1,50"};

const std::array<const char*, BrojFaktora> NatpisiFaktora{
    "Gama G,sup",          "Gama G,inf",  "Gama Q",      "Gama M0",      "Gama M1",
    "Psi0 uporabno",       "Psi0 snijeg", "Psi0 vjetar", "Ukupni:  L /", "Promjenjivi:  L /",
    "Lcr [m] (0 = polje)", "C1"};

const std::array<const char*, 5> NatpisiStupaca{"L [m]", "g [kN/m]", "q [kN/m]", "s [kN/m]",
                                                "w [kN/m]"};

namespace {
// JSON keys of the five cells of a span.
constexpr std::array<const char*, 5> KljuceviStupaca{"L", "g", "q", "s", "w"};
bool JeStupac(int stupac) {
    return stupac >= 0 && stupac < static_cast<int>(KljuceviStupaca.size());
}
} // namespace

std::string KljucUnosa(const std::string& kljuc, const int polje, const int stupac) {
    if (kljuc == "Polja" && JeStupac(stupac))
        return "Polja[" + std::to_string(polje) + "]." +
               KljuceviStupaca[static_cast<std::size_t>(stupac)];
    return kljuc;
}

std::string NatpisUnosa(const std::string& kljuc, const int polje, const int stupac) {
    if (kljuc == "Polja" && JeStupac(stupac))
        return "Polje " + std::to_string(polje) + ", " +
               NatpisiStupaca[static_cast<std::size_t>(stupac)];
    for (std::size_t k = 0; k < NaziviFaktora.size(); ++k)
        if (kljuc == NaziviFaktora[k]) return NatpisiFaktora[k];
    return kljuc;
}

namespace {

constexpr int PocetnaSerija = 0;  // IPE
constexpr int PocetniProfil = 10; // IPE 300
constexpr int PocetniCelik = 2;   // S355
constexpr int PocetniBrojPolja = 2;

// The twelve decimal boxes in reading order.
constexpr std::array<double TUlaz::*, BrojFaktora> PoljaFaktora{
    &TUlaz::GamaGsup,  &TUlaz::GamaGinf,    &TUlaz::GamaQ, &TUlaz::GamaM0,
    &TUlaz::GamaM1,    &TUlaz::Psi0Q,       &TUlaz::Psi0S, &TUlaz::Psi0W,
    &TUlaz::GranicaUk, &TUlaz::GranicaProm, &TUlaz::Lcr,   &TUlaz::C1};

// The five cells of a span row in reading order.
constexpr std::array<double TPolje::*, 5> PoljaRetka{&TPolje::L, &TPolje::g, &TPolje::q, &TPolje::s,
                                                     &TPolje::w};

// A blank cell of a span row reads as 0 (a blank length then fails its rule).
constexpr double ZamjenaCelije = 0;

// The value rules. ProcitajBroj yields finite numbers only, so for a record
// read by ProcitajUlaz the finiteness below always holds.
bool ValjanBrojPolja(long long n) {
    return n >= 1 && n <= MaxBrojPolja;
}
// A span shorter than a centimetre is no beam: its stiffness terms (L^-3)
// leave the range in which the finite-element model is meaningful.
bool ValjanaDuljina(double L) {
    return L >= MinDuljinaPolja && std::isfinite(L);
}
// The deflection limits L/n (EN 1990 A1.4.3) and the partial factors gamma M
// (EN 1993-1-1 6.1) are divisors of the checks.
bool ValjaneGraniceProgiba(const TUlaz& u) {
    return u.GranicaUk > 0 && u.GranicaProm > 0;
}
bool ValjaniFaktoriGamaM(const TUlaz& u) {
    return u.GamaM0 > 0 && u.GamaM1 > 0;
}
// C1 = 1.0 (uniform moment) is the conservative value of the critical
// moment's gradient factor; it replaces any value not greater than zero.
bool ValjanC1(double C1) {
    return C1 > 0;
}
bool ValjanNacinMcr(std::int32_t n) {
    return n >= 0 && n < BrojNacinaMcr;
}
bool ValjanoHvatiste(std::int32_t h) {
    return h >= 0 && h < BrojHvatista;
}
// The eigenvalue analysis solves one problem per segment between restraints;
// a spacing below a hundredth of the span is a continuously restrained flange
// in all but name, and would only keep the user waiting. The first span that
// breaks the rule, 0 when none does.
int PoljePreGustihPridrzanja(const TUlaz& u) {
    if (!u.ProvjeriBTI || u.NacinMcr != 1 || !(u.Lcr > 0)) return 0;
    for (std::int32_t i = 1; i <= u.BrojPolja; ++i)
        if (u.Polja[static_cast<std::size_t>(i)].L / u.Lcr > MaxSegmenataPolja) return i;
    return 0;
}

// A box or cell whose text is not a number: the field named by its key in
// front of what is wrong with the text.
[[noreturn]] void NeispravanBroj(const EGreska& e, const std::string& kljuc, int polje,
                                 int stupac) {
    throw EGreskaUlaza(KljucUnosa(kljuc, polje, stupac) + " – " + e.what(), kljuc, polje, stupac,
                       e.what());
}

} // namespace

TUlazTekst PrimjerUlaza() {
    TUlazTekst t;
    t.Projekt = "Hala";
    t.Pozicija = "POZ 1 – krovni nosač";
    std::array<std::string, 5> red;
    for (std::size_t k = 0; k < red.size(); ++k)
        red[k] = PocetnoPolje[k];
    t.Polja.assign(PocetniBrojPolja, red);
    t.Serija = PocetnaSerija;
    t.ProfilIdx = PocetniProfil;
    t.Celik = PocetniCelik;
    t.VlastitaTezina = true;
    t.LijeviUpet = false;
    t.DesniUpet = false;
    t.ProvjeriBTI = true;
    for (std::size_t k = 0; k < t.Faktori.size(); ++k)
        t.Faktori[k] = PocetniFaktori[k];
    return t;
}

void ProvjeriKodoveIzvijanja(const TUlazTekst& tekst) {
    if (!ValjanNacinMcr(tekst.NacinMcr))
        throw EGreskaUlaza("nepoznat način proračuna Mcr (0 = formula s C1, 1 = analiza "
                           "vlastitih vrijednosti).",
                           "NacinMcr");
    if (!ValjanoHvatiste(tekst.HvatisteOpterecenja))
        throw EGreskaUlaza("nepoznato hvatište opterećenja (0 = središte posmika, 1 = gornji "
                           "pojas, 2 = donji pojas).",
                           "HvatisteOpterecenja");
}

void ProcitajUlaz(const TUlazTekst& tekst, TUlaz& ulaz) {
    ulaz.Projekt = tekst.Projekt;
    ulaz.Pozicija = tekst.Pozicija;

    // The window's grid always holds 1..10 rows; a caller without it must not
    // get past this point with a count that the span array cannot hold.
    const std::size_t brojRedaka = tekst.Polja.size();
    if (!ValjanBrojPolja(static_cast<long long>(brojRedaka)))
        throw EGreska("broj polja mora biti od 1 do 10.");
    ulaz.BrojPolja = static_cast<std::int32_t>(brojRedaka);

    // Spans in order: every cell of span i is read before its length rule, and
    // span i is finished before span i + 1 is looked at.
    for (std::int32_t i = 1; i <= ulaz.BrojPolja; ++i) {
        const auto& red = tekst.Polja[static_cast<std::size_t>(i - 1)];
        TPolje& polje = ulaz.Polja[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < PoljaRetka.size(); ++k) {
            try {
                polje.*PoljaRetka[k] = ProcitajBroj(red[k], ZamjenaCelije);
            } catch (const EGreska& e) {
                NeispravanBroj(e, "Polja", i, static_cast<int>(k));
            }
        }
        if (!(polje.L > 0))
            throw EGreskaUlaza("duljina polja " + std::to_string(i) + " mora biti veća od nule.",
                               "Polja", i, 0);
        if (!ValjanaDuljina(polje.L))
            throw EGreskaUlaza("duljina polja " + std::to_string(i) + " mora biti najmanje " +
                                   FormatirajBroj(MinDuljinaPolja, 2) + " m.",
                               "Polja", i, 0);
    }

    // The window's lists can only hold valid indexes; these guards serve the
    // callers that have no lists.
    if (!PostojiSerija(tekst.Serija)) throw EGreska("nepoznata serija profila.");
    if (!PostojiProfil(tekst.Serija, tekst.ProfilIdx))
        throw EGreska(std::string("nepoznat profil serije ") +
                      NaziviSerija[static_cast<std::size_t>(tekst.Serija)] + ".");
    if (!PostojiCelik(tekst.Celik)) throw EGreska("nepoznata kvaliteta čelika.");
    ulaz.Serija = tekst.Serija;
    ulaz.ProfilIdx = tekst.ProfilIdx;
    ulaz.Celik = tekst.Celik;

    ulaz.VlastitaTezina = tekst.VlastitaTezina;
    ulaz.LijeviUpet = tekst.LijeviUpet;
    ulaz.DesniUpet = tekst.DesniUpet;
    ulaz.ProvjeriBTI = tekst.ProvjeriBTI;
    ulaz.KrovKategorijeH = tekst.KrovKategorijeH;

    for (std::size_t k = 0; k < PoljaFaktora.size(); ++k) {
        try {
            ulaz.*PoljaFaktora[k] = ProcitajBroj(tekst.Faktori[k], ZamjenaFaktora[k]);
        } catch (const EGreska& e) {
            NeispravanBroj(e, NaziviFaktora[k], 0, 0);
        }
    }

    if (!ValjaneGraniceProgiba(ulaz))
        throw EGreskaUlaza("granice progiba moraju biti pozitivne.",
                           ulaz.GranicaUk > 0 ? "GranicaProm" : "GranicaUk");
    if (!ValjaniFaktoriGamaM(ulaz))
        throw EGreskaUlaza("faktori gama M moraju biti pozitivni.",
                           ulaz.GamaM0 > 0 ? "GamaM1" : "GamaM0");

    ProvjeriKodoveIzvijanja(tekst);
    ulaz.NacinMcr = tekst.NacinMcr;
    // The formula takes the load at the shear centre; the position is the
    // analysis's input only.
    ulaz.HvatisteOpterecenja = ulaz.NacinMcr == 0 ? 0 : tekst.HvatisteOpterecenja;
    if (const int i = PoljePreGustihPridrzanja(ulaz))
        throw EGreskaUlaza("razmak bočnih pridržanja Lcr manji je od stotinke duljine polja " +
                               std::to_string(i) +
                               ": tako gusto pridržan pojas smatra se kontinuirano pridržanim "
                               "(isključite provjeru BTI) ili unesite veći razmak.",
                           "Lcr");

    ProcitajDodatnaOpterecenja(tekst.Sile, tekst.DjelomicnaOpterecenja, ulaz);
    ProcitajUlazHrpta(tekst, ulaz);

    // The plausibility warnings of the whole input; they see C1 as typed,
    // before its replacement.
    ulaz.Upozorenja = UpozorenjaUlaza(ulaz);
    if (!ValjanC1(ulaz.C1)) ulaz.C1 = 1.0;
}

bool UlazJeProvjeren(const TUlaz& u) {
    if (!ValjanBrojPolja(u.BrojPolja) || !PostojiProfil(u.Serija, u.ProfilIdx) ||
        !PostojiCelik(u.Celik))
        return false;
    bool konacno = true;
    for (std::int32_t i = 1; i <= u.BrojPolja; ++i) {
        const TPolje& p = u.Polja[static_cast<std::size_t>(i)];
        if (!ValjanaDuljina(p.L)) return false;
        for (const double x : {p.g, p.q, p.s, p.w})
            konacno = konacno && std::isfinite(x);
    }
    for (const auto polje : PoljaFaktora)
        konacno = konacno && std::isfinite(u.*polje);
    return konacno && ValjaneGraniceProgiba(u) && ValjaniFaktoriGamaM(u) && ValjanC1(u.C1) &&
           ValjanNacinMcr(u.NacinMcr) && ValjanoHvatiste(u.HvatisteOpterecenja) &&
           PoljePreGustihPridrzanja(u) == 0 && DodatnaOpterecenjaProvjerena(u) &&
           UlazHrptaProvjeren(u);
}
