/*
 * Reads the point-load and partial-line-load rows into the design record and checks the finished
 * record against the same rules. Each row goes through a TRedak, which names the load in its
 * messages and throws EGreskaUlaza at the first fault with the key, the 1-based row and the
 * column. ProcitajDodatnaOpterecenja needs ulaz.BrojPolja and the span lengths already read. Once
 * every row is read, it calls SpojiBliskaMjesta to merge close positions on each span.
 * DodatnaOpterecenjaProvjerena repeats all of these rules on a record without throwing.
 */
#include "UlazOpterecenja.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Brojevi.h"
#include "Ulaz.h"

namespace {

// Indexed by the action code, so the position of a letter here is its code.
constexpr const char* Oznake[BrojDjelovanja] = {"G", "Q", "S", "W"};

// A text of blanks only gives "", which the callers treat as an empty box.
std::string BezRazmaka(const std::string& t) {
    const auto od = t.find_first_not_of(" \t\r\n");
    if (od == std::string::npos) return "";
    return t.substr(od, t.find_last_not_of(" \t\r\n") - od + 1);
}

// One row's reading, naming the load in every message ("sila 2", "linijsko
// opterećenje 1").
struct TRedak {
    std::string Naziv; // for the messages
    std::string Kljuc; // "Sile" or "DjelomicnaOpterecenja"
    int Redak;         // row, 1-based

    [[noreturn]] void Greska(const std::string& poruka, int stupac) const {
        throw EGreskaUlaza(Naziv + ": " + poruka, Kljuc, Redak, stupac);
    }
    // Only one or two decimal digits pass, so "+1", "1.0" and " 1 2" are refused; "0" or "00"
    // gives p = 0 and fails the lower bound. A fault here always reports column 0.
    int Polje(const std::string& tekst) const {
        const std::string t = BezRazmaka(tekst);
        int p = 0;
        bool dobro = !t.empty() && t.size() <= 2;
        for (const char c : t) {
            dobro = dobro && c >= '0' && c <= '9';
            p = p * 10 + (c - '0');
        }
        if (!dobro || p < 1 || p > MaxBrojPolja)
            Greska("polje mora biti cijeli broj od 1 do " + std::to_string(MaxBrojPolja) + ".", 0);
        return p;
    }
    // Unlike the span grid, a blank box here is an error rather than a fallback, and it throws
    // before ProcitajBroj is called. Greska never returns, so the catch needs no return after it.
    double Broj(const std::string& tekst, const char* sto, int stupac) const {
        if (BezRazmaka(tekst).empty()) Greska(std::string(sto) + " nije zadan.", stupac);
        try {
            return ProcitajBroj(tekst, 0.0);
        } catch (const EGreska& e) {
            Greska(std::string(sto) + ": " + e.what(), stupac);
        }
    }
    int Djelovanje(const std::string& tekst, int stupac) const {
        const int d = DjelovanjeIzTeksta(tekst);
        if (d < 0) Greska("djelovanje mora biti G, Q, S ili W.", stupac);
        return d;
    }
};

// The fewest decimals, from `najmanje` on, at which the values as a message
// shows them still break the rule `krsi` (it takes the rounding of a value
// to them), so that "a = 6,0000000001 m outside 0 to 6,0000000000 m" says
// why where two decimals would contradict it.
template <class F>
int DecimaleKojePokazuju(int najmanje, F krsi) {
    // Above this, more decimals show nothing new, so the loop stops here even when the rule still
    // holds at every precision.
    constexpr int NajviseDecimala = 15; // FormatirajBroj keeps 15 significant digits
    int d = najmanje;
    for (; d < NajviseDecimala; ++d) {
        // Each value is rounded the way the message will print it, then read back. With a =
        // 6,0000000001 and L = 6, both read back as 6 at 2 decimals and the check passes, so d
        // rises to 10, where a reads back larger than L.
        const auto prikaz = [d](double x) { return ProcitajBroj(FormatirajBroj(x, d), 0.0); };
        if (krsi(prikaz)) break;
    }
    return d;
}

std::string Metri(double x, int decimala = 2) {
    return FormatirajBroj(x, decimala) + " m";
}

} // namespace

int DjelovanjeIzTeksta(const std::string& tekst) {
    const std::string t = BezRazmaka(tekst);
    for (int d = 0; d < BrojDjelovanja; ++d)
        if (t == Oznake[d] || (t.size() == 1 && t[0] == Oznake[d][0] - 'A' + 'a')) return d;
    return -1;
}

const char* OznakaDjelovanja(int djelovanje) {
    return djelovanje >= 0 && djelovanje < BrojDjelovanja ? Oznake[djelovanje] : "";
}

void ProcitajDodatnaOpterecenja(const std::vector<TSilaTekst>& sile,
                                const std::vector<TDjelomicnoTekst>& djelomicna, TUlaz& ulaz) {
    // The lists are cleared first, so after a failure they hold only the rows read before it.
    ulaz.Sile.clear();
    ulaz.DjelomicnaOpterecenja.clear();
    // Both counts are checked before any row is read.
    if (sile.size() > static_cast<std::size_t>(MaxDodatnihOpterecenja))
        throw EGreskaUlaza("najviše " + std::to_string(MaxDodatnihOpterecenja) +
                               " koncentriranih sila po nosaču.",
                           "Sile");
    if (djelomicna.size() > static_cast<std::size_t>(MaxDodatnihOpterecenja))
        throw EGreskaUlaza("najviše " + std::to_string(MaxDodatnihOpterecenja) +
                               " djelomičnih linijskih opterećenja po nosaču.",
                           "DjelomicnaOpterecenja");
    for (std::size_t k = 0; k < sile.size(); ++k) {
        const TSilaTekst& t = sile[k];
        // Columns of a point-load row: 0 span, 1 a, 2 action, 3 P, 4 ss.
        const TRedak r{"sila " + std::to_string(k + 1), "Sile", static_cast<int>(k + 1)};
        TSila s;
        s.Polje = r.Polje(t.Polje);
        s.a = r.Broj(t.a, "razmak a", 1);
        s.Djelovanje = r.Djelovanje(t.Djelovanje, 2);
        s.P = r.Broj(t.P, "iznos P", 3);
        s.Pridrzanje = t.Pridrzanje;
        s.PrekoPojasnice = t.PrekoPojasnice;
        s.Redak = r.Redak;
        // A blank ss leaves TSila's default and is not checked here.
        if (!BezRazmaka(t.ss).empty()) {
            s.ss = r.Broj(t.ss, "duljina unosa ss", 4);
            if (!(s.ss >= 0)) r.Greska("duljina unosa ss ne može biti negativna.", 4);
        }
        // A load on a span beyond the design is kept, not calculated.
        if (s.Polje > ulaz.BrojPolja) continue;
        // Polja is indexed by the 1-based span number.
        const double L = ulaz.Polja[static_cast<std::size_t>(s.Polje)].L;
        // The check is written negated so that a NaN position also fails.
        if (!(s.a >= 0 && s.a <= L)) {
            const int d = DecimaleKojePokazuju(2, [&](auto prikaz) {
                return !(prikaz(s.a) >= 0 && prikaz(s.a) <= prikaz(L));
            });
            r.Greska("razmak a = " + Metri(s.a, d) + " izvan polja " + std::to_string(s.Polje) +
                         " (od 0 do " + Metri(L, d) + ").",
                     1);
        }
        ulaz.Sile.push_back(s);
    }
    for (std::size_t k = 0; k < djelomicna.size(); ++k) {
        const TDjelomicnoTekst& t = djelomicna[k];
        const TRedak r{"linijsko opterećenje " + std::to_string(k + 1), "DjelomicnaOpterecenja",
                       static_cast<int>(k + 1)};
        TDjelomicnoOpterecenje d;
        d.Polje = r.Polje(t.Polje);
        d.a = r.Broj(t.a, "početak a", 1);
        d.b = r.Broj(t.b, "kraj b", 2);
        d.Djelovanje = r.Djelovanje(t.Djelovanje, 3);
        d.pa = r.Broj(t.pa, "intenzitet pa", 4);
        d.pb = r.Broj(t.pb, "intenzitet pb", 5);
        d.Redak = r.Redak;
        if (d.Polje > ulaz.BrojPolja) continue;
        const double L = ulaz.Polja[static_cast<std::size_t>(d.Polje)].L;
        // The fault is put on b when a itself lies inside the span. For example, a = 2, b = 1 and
        // L = 6 focus column 2, while a = -1 focuses column 1.
        if (!(d.a >= 0 && d.a < d.b && d.b <= L)) {
            const int n = DecimaleKojePokazuju(2, [&](auto prikaz) {
                return !(prikaz(d.a) >= 0 && prikaz(d.a) < prikaz(d.b) && prikaz(d.b) <= prikaz(L));
            });
            r.Greska("mora biti 0 ≤ a < b ≤ " + Metri(L, n) + " (polje " +
                         std::to_string(d.Polje) + "; zadano a = " + Metri(d.a, n) +
                         ", b = " + Metri(d.b, n) + ").",
                     d.a >= 0 && d.a < L ? 2 : 1);
        }
        // Shorter, it would be one place at both ends: a point load.
        if (IstoMjestoOpterecenja(d.a, d.b)) {
            // The search starts at 4 decimals, a tenth of a millimetre in metres, so the two shown
            // ends visibly differ by less than 1 mm.
            const int n = DecimaleKojePokazuju(4, [&](auto prikaz) {
                return IstoMjestoOpterecenja(prikaz(d.a), prikaz(d.b));
            });
            r.Greska("od a = " + Metri(d.a, n) + " do b = " + Metri(d.b, n) +
                         " kraće je od 1 mm; zadajte ga kao koncentriranu silu.",
                     2);
        }
        ulaz.DjelomicnaOpterecenja.push_back(d);
    }
    // Merging comes after all rows are in, so point and partial loads of one span merge with each
    // other.
    SpojiBliskaMjesta(ulaz);
}

namespace {

// Every load position on span j (TUlaz or const TUlaz), for
// SpojiBliskaMjesta and its contract.
template <class U>
auto PolozajiNaPolju(U& ulaz, int j) {
    // The element type is double* or const double*, following the constness of U. The pointers
    // point into the record's vectors and stay valid only while those vectors are not resized.
    std::vector<decltype(&ulaz.Sile[0].a)> x;
    for (auto& s : ulaz.Sile)
        if (s.Polje == j) x.push_back(&s.a);
    for (auto& d : ulaz.DjelomicnaOpterecenja)
        if (d.Polje == j) {
            x.push_back(&d.a);
            x.push_back(&d.b);
        }
    return x;
}

} // namespace

void SpojiBliskaMjesta(TUlaz& ulaz) {
    for (int j = 1; j <= ulaz.BrojPolja; ++j) {
        const double L = ulaz.Polja[static_cast<std::size_t>(j)].L;
        std::vector<double*> x = PolozajiNaPolju(ulaz, j);
        // A stable sort keeps equal positions in their load order; sorting the pointers leaves the
        // loads themselves in place.
        std::stable_sort(x.begin(), x.end(), [](const double* p, const double* q) { return *p < *q; });
        bool ima = false;
        double mjesto = 0;
        for (double* p : x) {
            // A position snapped to a support neither starts a run nor ends the current one.
            if (IstoMjestoOpterecenja(*p, 0))
                *p = 0;
            else if (IstoMjestoOpterecenja(*p, L))
                *p = L;
            else if (ima && IstoMjestoOpterecenja(*p, mjesto))
                *p = mjesto;
            else {
                // Each run is measured from its first position, not from the previous one. A chain
                // of steps, each shorter than RazmakIstogMjesta, is therefore cut into several
                // places instead of collapsing into one.
                mjesto = *p;
                ima = true;
            }
        }
    }
}

bool DodatnaOpterecenjaProvjerena(const TUlaz& u) {
    if (u.Sile.size() > static_cast<std::size_t>(MaxDodatnihOpterecenja) ||
        u.DjelomicnaOpterecenja.size() > static_cast<std::size_t>(MaxDodatnihOpterecenja))
        return false;
    // Span numbers are 1-based, matching the Polja indexing.
    const auto polje = [&](std::int32_t p) { return p >= 1 && p <= u.BrojPolja; };
    const auto djelovanje = [](std::int32_t d) { return d >= 0 && d < BrojDjelovanja; };
    for (const TSila& s : u.Sile) {
        if (!polje(s.Polje) || !djelovanje(s.Djelovanje) || !std::isfinite(s.P)) return false;
        if (!(s.ss >= 0 && std::isfinite(s.ss))) return false;
        if (!(s.a >= 0 && s.a <= u.Polja[static_cast<std::size_t>(s.Polje)].L)) return false;
    }
    for (const TDjelomicnoOpterecenje& d : u.DjelomicnaOpterecenja) {
        if (!polje(d.Polje) || !djelovanje(d.Djelovanje) || !std::isfinite(d.pa) ||
            !std::isfinite(d.pb))
            return false;
        // A partial load shorter than the merge distance is refused here as it is in reading.
        if (!(d.a >= 0 && d.a < d.b && d.b <= u.Polja[static_cast<std::size_t>(d.Polje)].L) ||
            IstoMjestoOpterecenja(d.a, d.b))
            return false;
    }
    // What SpojiBliskaMjesta leaves: distinct places not closer than
    // RazmakIstogMjesta to each other or to a support.
    for (int j = 1; j <= u.BrojPolja; ++j) {
        std::vector<const double*> x = PolozajiNaPolju(u, j);
        const double L = u.Polja[static_cast<std::size_t>(j)].L;
        // An unstable sort is enough, since only the values of neighbours are compared.
        std::sort(x.begin(), x.end(), [](const double* p, const double* q) { return *p < *q; });
        for (std::size_t k = 0; k < x.size(); ++k) {
            const double v = *x[k];
            // A position near a support but not exactly on it shows that SpojiBliskaMjesta was not
            // applied.
            if ((v != 0 && IstoMjestoOpterecenja(v, 0)) || (v != L && IstoMjestoOpterecenja(v, L)))
                return false;
            // Equal neighbours are one place. Distinct neighbours closer than the merge distance
            // mean an unmerged run.
            if (k > 0 && v != *x[k - 1] && IstoMjestoOpterecenja(v, *x[k - 1])) return false;
        }
    }
    return true;
}
