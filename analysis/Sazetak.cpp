/*
 * Builds the plain-text lines of the results summary in order: input warnings, section and
 * resistance data, one row per span, one row per support, the web checks when ulaz.ProvjeriHrbat
 * is set, and the governing utilisation with its verdict. Each numeric row is built from a table
 * of (width, decimals) pairs, so the header strings and these tables must be changed together.
 * Before any indexing it checks the span count, the steel grade and that every support vector
 * holds n + 1 entries.
 */
#include "Sazetak.h"

#include <cstddef>
#include <string>

#include "Brojevi.h"
#include "Greska.h"
#include "Konstante.h"
#include "ProvjeraHrpta.h"
#include "Upozorenja.h"

namespace {

constexpr double UPostotke = 100;

// " %4d %7.2f ..." as (width, decimals) of the span line's decimal columns,
// after the span number: L, MEd, EtaM, VEd, EtaV, EtaMV, EtaBTI, the governing
// total deflection (negative upward), EtaW, W2 (the variable part w3), EtaW2.
struct TStupac {
    int sirina, decimala;
};
constexpr int SirinaBrojaPolja = 4;
// Eleven pairs, one for each of the eleven values in a span row; the row loop runs over this
// table's size and indexes the values array with it, so both must keep the same count and order.
constexpr TStupac StupciPolja[] = {{7, 2}, {9, 2}, {7, 3}, {9, 2}, {7, 3}, {7, 3},
                                   {7, 3}, {8, 2}, {7, 3}, {7, 2}, {7, 3}};
// "  %s  %7.2f %9.2f %9.2f %9.2f": x, Gk, REd,max, REd,min.
constexpr TStupac StupciLezaja[] = {{7, 2}, {9, 2}, {9, 2}, {9, 2}};

std::string Stupac(const double v, const TStupac& s) {
    return FormatirajPolje(v, s.sirina, s.decimala);
}

} // namespace

double MjerodavniProgib(const TRezPolje& polje) {
    // Upward wins only when strictly larger, so on a tie the downward value is shown. For example,
    // Wup = 12 and Wmax = 8 give -12.
    return polje.Wup > polje.Wmax ? -polje.Wup : polje.Wmax;
}

std::vector<std::string> SazetakRezultata(const TUlaz& ulaz, const TRezultati& rez) {
    const int n = ulaz.BrojPolja;
    ProvjeriUgovor(n >= 1 && n <= MaxBrojPolja && PostojiCelik(ulaz.Celik),
                   "SazetakRezultata: ulaz nije prošao ProcitajUlaz");
    // A result of an analysis that did not finish must not be read past its end.
    const auto lezajeva = static_cast<std::size_t>(n + 1);
    // A contract failure here stops the summary; it is never padded or truncated.
    for (const TVek* v : {&rez.XLezaj, &rez.Gk, &rez.REdMax, &rez.REdMin})
        ProvjeriUgovor(v->size() >= lezajeva, "SazetakRezultata: rezultati nisu potpuni");
    const TProfil& p = rez.Profil;

    std::vector<std::string> l;
    // The count is only a capacity hint, so a wrong count costs an allocation and never a line.
    l.reserve(static_cast<std::size_t>(13 + 2 * n) + ulaz.Upozorenja.size());
    // The warnings first: a slip in the input matters more than any result.
    for (const std::string& upozorenje : ulaz.Upozorenja)
        l.push_back(PrefiksUpozorenja + upozorenje);
    // The separating blank line appears only when at least one warning was written.
    if (!ulaz.Upozorenja.empty()) l.emplace_back();
    l.push_back("Profil: " + p.Naziv + "   " + NazivCelika(ulaz.Celik) + "   klasa presjeka " +
                std::to_string(rez.Klasa) + "   vl. težina " + FormatirajBroj(p.g0, 3) + " kN/m");
    l.push_back("Mc,Rd = " + FormatirajBroj(rez.McRd, 2) + " kNm    Vpl,Rd = " +
                FormatirajBroj(rez.VplRd, 2) + " kN    hw/tw = " + FormatirajBroj(rez.HwTw, 1) +
                " (granica " + FormatirajBroj(rez.HwTwGranica, 1) + ")");
    l.emplace_back();
    l.emplace_back("GSN / GSU po poljima (iskoristivosti):");
    l.emplace_back("Polje   L[m]   MEd[kNm]  M/MRd   VEd[kN]  V/VRd   M-V     BTI    w uk[mm] "
                   "w/lim  w3[mm]  w3/lim");
    for (int i = 1; i <= n; ++i) {
        // Spans are numbered 1..n in rez.Polja and ulaz.Polja, so entry 0 is never read.
        const TRezPolje& rp = rez.Polja[static_cast<std::size_t>(i)];
        const double vrijednosti[] = {ulaz.Polja[static_cast<std::size_t>(i)].L,
                                      rp.MEd,
                                      rp.EtaM,
                                      rp.VEd,
                                      rp.EtaV,
                                      rp.EtaMV,
                                      rp.EtaBTI,
                                      MjerodavniProgib(rp),
                                      rp.EtaW,
                                      rp.W2,
                                      rp.EtaW2};
        std::string red = FormatirajCijeli(i, SirinaBrojaPolja);
        for (std::size_t k = 0; k < std::size(StupciPolja); ++k) {
            red += ' ';
            red += Stupac(vrijednosti[k], StupciPolja[k]);
        }
        l.push_back(red);
    }
    l.emplace_back();
    l.emplace_back("Reakcije [kN] (+ prema gore):");
    l.emplace_back("Ležaj   x[m]     Gk      REd,max   REd,min");
    for (int j = 0; j <= n; ++j) {
        const auto js = static_cast<std::size_t>(j);
        const double vrijednosti[] = {rez.XLezaj[js], rez.Gk[js], rez.REdMax[js], rez.REdMin[js]};
        std::string red = "  ";
        // Supports are lettered from A in order, which matches the naming in MjestoProvjereHrpta.
        red += static_cast<char>('A' + j);
        red += "  ";
        red += Stupac(vrijednosti[0], StupciLezaja[0]);
        for (std::size_t k = 1; k < std::size(StupciLezaja); ++k) {
            red += ' ';
            red += Stupac(vrijednosti[k], StupciLezaja[k]);
        }
        l.push_back(red);
    }
    if (ulaz.ProvjeriHrbat) {
        l.emplace_back();
        l.emplace_back("Hrbat na lokalne sile (HRN EN 1993-1-5, 6 i 7.2):");
        l.emplace_back("Mjesto           x[m]   FEd[kN]   FRd[kN]  FEd/FRd  7.2/1,4");
        for (const TProvjeraHrpta& h : rez.Hrbat) {
            std::string mjesto = MjestoProvjereHrpta(h);
            // Padded by characters, not bytes (ž is two bytes).
            std::size_t znakova = 0;
            for (const char c : mjesto)
                znakova += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            if (znakova < 12) mjesto.append(12 - znakova, ' ');
            std::string red = "  " + mjesto + Stupac(h.X, {7, 2}) + ' ' + Stupac(h.FEd, {9, 2}) +
                              ' ' + Stupac(h.FRd, {9, 2}) + ' ' + Stupac(h.Eta2, {8, 3}) + ' ';
            // Checks without interaction (for example, a zero moment at a pinned end) show a dash
            // in the last column instead of a number.
            red += h.Interakcija
                       ? Stupac(h.EtaInterakcije / GranicaInterakcijeHrpta, {8, 3})
                       : std::string("       –");
            l.push_back(red);
        }
        if (rez.Hrbat.empty()) l.emplace_back("  nema sila koje opterećuju hrbat preko pojasnice");
    }
    l.emplace_back();
    // MaxIskoristivost is a fraction, so 0.873 prints as 87.3 %.
    l.push_back("Najveća iskoristivost: " + FormatirajBroj(rez.MaxIskoristivost * UPostotke, 1) +
                " %  –  " + TekstPresude(rez.Zadovoljava, ulaz.Upozorenja));
    if (rez.Klasa == KlasaIzvanPrograma)
        l.emplace_back("Presjek je klase 4 – nije obuhvaćen programom.");
    return l;
}
