#pragma once
// Turning what the user typed into a TUlaz: the rules shared by the window and
// the headless calculator. Decimal comma or point; a blank box takes its
// fallback; three value rules with their own messages.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Greska.h"
#include "Proracun.h"
#include "UlazOpterecenja.h"

// The input exactly as typed: span rows and the twelve decimal boxes as text,
// the lists as indexes, the check boxes as states.
struct TUlazTekst {
    std::string Projekt;
    std::string Pozicija;
    std::vector<std::array<std::string, 5>> Polja; // one row per span: L, g, q, s, w
    std::int32_t Serija = 0;
    std::int32_t ProfilIdx = 10;
    std::int32_t Celik = 2;
    bool VlastitaTezina = true;
    bool LijeviUpet = false;
    bool DesniUpet = false;
    bool ProvjeriBTI = true;
    // GamaGsup, GamaGinf, GamaQ, GamaM0, GamaM1, Psi0Q, Psi0S, Psi0W,
    // GranicaUk, GranicaProm, Lcr, C1 -- in this order.
    std::array<std::string, 12> Faktori{};
    // The two lists of the buckling row: the method for Mcr (0 = formula with
    // C1, 1 = eigenvalue analysis) and where the loads act (0 = shear centre,
    // 1 = top flange, 2 = bottom flange).
    std::int32_t NacinMcr = 0;
    std::int32_t HvatisteOpterecenja = 0;
    // Point loads and partial line loads, every row the user keeps (rows on
    // spans beyond the design are kept and not calculated).
    std::vector<TSilaTekst> Sile;
    std::vector<TDjelomicnoTekst> DjelomicnaOpterecenja;
    // A roof of category H: the imposed load apart from snow and wind.
    bool KrovKategorijeH = false;
    // The web check under the reactions and point loads: per support its
    // stiff bearing length in mm as typed (blank or missing = 100) and
    // whether the reaction enters through the flange (missing = true); the
    // distances c of the two end supports to the beam's ends in mm (blank = 0).
    bool ProvjeriHrbat = false;
    std::vector<std::string> DuljinaLezaja;
    std::vector<bool> PrekoPojasniceLezaja;
    std::array<std::string, 2> RazmakDoKraja{};
};

// Reads the web check's inputs into `ulaz` (BrojPolja already read); the
// first fault throws EGreskaUlaza with the key "DuljinaLezaja" (Polje = the
// support, 1-based) or "RazmakDoKraja".
void ProcitajUlazHrpta(const TUlazTekst& tekst, TUlaz& ulaz);
// The same rules as a contract of the record.
bool UlazHrptaProvjeren(const TUlaz& ulaz);

// Number of choices of the two buckling lists.
inline constexpr int BrojNacinaMcr = 2;
inline constexpr int BrojHvatista = 3;
// The eigenvalue analysis takes at most this many segments between lateral
// restraints per span (Lcr at least L / 100).
inline constexpr int MaxSegmenataPolja = 100;

inline constexpr int BrojFaktora = 12;
// Field names of the twelve boxes, in reading order.
extern const std::array<const char*, BrojFaktora> NaziviFaktora;
// Value taken by a blank box.
extern const std::array<double, BrojFaktora> ZamjenaFaktora;
// Start texts of the boxes in the window ("1,35", ... ; Psi0Q starts at "0,00").
extern const std::array<const char*, BrojFaktora> PocetniFaktori;
// Start texts of a span row: "6,00", "4,00", "2,00", "3,00", "-1,50".
extern const std::array<const char*, 5> PocetnoPolje;

// The window's start example: two identical spans, IPE 300, S355, ...
TUlazTekst PrimjerUlaza();

// The labels of the twelve boxes in the window, in reading order, and the
// headers of the span grid's five columns ("L [m]", "g [kN/m]", ...).
extern const std::array<const char*, BrojFaktora> NatpisiFaktora;
extern const std::array<const char*, 5> NatpisiStupaca;
// Names of the input field `kljuc` (span `polje`, cell `stupac` for "Polja")
// in messages: the input's key as the calculator's JSON writes it
// ("GamaGsup", "Polja[2].q"), and the window's label ("Gama G,sup",
// "Polje 2, q [kN/m]").
std::string KljucUnosa(const std::string& kljuc, int polje, int stupac);
std::string NatpisUnosa(const std::string& kljuc, int polje, int stupac);

// A failure of ProcitajUlaz with the box it comes from, so that the window can
// put the focus there. Kljuc is the input's field name: a NaziviFaktora name,
// or "Polja" with Polje the span (1..10) and Stupac its cell (0..4: L, g, q,
// s, w); empty when no single box is at fault.
// For a number that cannot be read, Razlog is what is wrong with the text
// ("'1.35.0' nije ispravan broj.") and the message names the field by its
// key before it; the window names it by its label instead (Poruka).
struct EGreskaUlaza : EGreska {
    EGreskaUlaza(const std::string& poruka, std::string kljuc, int polje = 0, int stupac = 0)
        : EGreska(poruka), Kljuc(std::move(kljuc)), Polje(polje), Stupac(stupac) {}
    EGreskaUlaza(const std::string& poruka, std::string kljuc, int polje, int stupac,
                 std::string razlog)
        : EGreska(poruka), Kljuc(std::move(kljuc)), Polje(polje), Stupac(stupac),
          Razlog(std::move(razlog)) {}
    // The message with the field named as the window names it.
    std::string Poruka() const {
        return Razlog.empty() ? std::string(what())
                              : NatpisUnosa(Kljuc, Polje, Stupac) + " – " + Razlog;
    }
    std::string Kljuc;
    int Polje;
    int Stupac;
    std::string Razlog;
};

// Reads and checks everything into `ulaz`, in the window's order; the first
// failure throws EGreska with its message (without the command's prefix),
// EGreskaUlaza where one box or cell is at fault.
// Fields written before a failure keep their new values.
//
// The one place where outside input becomes a design record the rest of the
// system may trust: a record it completes satisfies UlazJeProvjeren.
void ProcitajUlaz(const TUlazTekst& tekst, TUlaz& ulaz);

// The two buckling codes' rule of ProcitajUlaz alone (EGreskaUlaza with its
// message): the window refuses a design file whose codes its lists cannot
// show, with the message the calculator gives for that file.
void ProvjeriKodoveIzvijanja(const TUlazTekst& tekst);

// The contract of every layer below: 1..10 spans, series, profile and steel
// indexes inside the catalogue, every number finite, every span length, both
// deflection limits, both gamma M and C1 greater than zero, spans at least
// MinDuljinaPolja -- the rules of
// ProcitajUlaz, each written once.
bool UlazJeProvjeren(const TUlaz& ulaz);
