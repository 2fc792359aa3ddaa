/*
 * Runs the verification cases and turns their outcomes into text. SlucajeviVerifikacije builds the
 * case table once, and IzvrsiVerifikaciju evaluates each case's reference and program functions in
 * table order, catching exceptions into the outcome's message. SveZadovoljava and
 * PorukaVerifikacije judge the outcomes, and SazetakVerifikacije lays them out as a fixed-width
 * table. Each outcome keeps a pointer to its case, so the case vector must outlive the outcomes;
 * the static table returned by SlucajeviVerifikacije does.
 */
#include "Verifikacija.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "Brojevi.h"
#include "SlucajeviVerifikacije.h"

namespace {

// Number of decimals that shows v with znamenki significant figures, held to 0..najvise. For
// example, 45 has order 1, so 5 − 1 − 1 = 3 gives "45,000", while 0,0096 has order −3 and 7 is
// clamped to 6. Zero and non-finite values return 0 because log10 has no use there.
int DecimalaZaZnamenke(double v, int znamenki, int najvise) {
    if (v == 0 || !std::isfinite(v)) return 0;
    const int red = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    return std::clamp(znamenki - 1 - red, 0, najvise);
}

// Width of a UTF-8 text in characters (every byte but a continuation byte
// starts one), for columns of text that hold č, χ or ρ.
std::size_t Znakova(const std::string& t) {
    return static_cast<std::size_t>(std::count_if(
        t.begin(), t.end(), [](char z) { return (static_cast<unsigned char>(z) & 0xC0) != 0x80; }));
}

// Pads on the right to sirina characters; a wider text is returned whole, so a column is never
// cut.
std::string Lijevo(const std::string& t, std::size_t sirina) {
    const std::size_t n = Znakova(t);
    return n >= sirina ? t : t + std::string(sirina - n, ' ');
}
std::string Desno(const std::string& t, std::size_t sirina) {
    const std::size_t n = Znakova(t);
    return n >= sirina ? t : std::string(sirina - n, ' ') + t;
}

} // namespace

// The function-local static is built once, on the first call, and the order of the three calls is
// the order of the table. The returned reference stays valid for the life of the program.
const std::vector<TSlucajVerifikacije>& SlucajeviVerifikacije() {
    static const std::vector<TSlucajVerifikacije> slucajevi = [] {
        std::vector<TSlucajVerifikacije> s;
        DodajSlucajeveStatike(s);
        DodajSlucajevePresjeka(s);
        DodajSlucajeveStabilnosti(s);
        return s;
    }();
    return slucajevi;
}

std::vector<TIshodVerifikacije> IzvrsiVerifikaciju(
    const std::vector<TSlucajVerifikacije>& slucajevi,
    const std::function<void(std::size_t, std::size_t)>& napredak) {
    std::vector<TIshodVerifikacije> ishodi;
    ishodi.reserve(slucajevi.size());
    for (const TSlucajVerifikacije& s : slucajevi) {
        TIshodVerifikacije i;
        // Points into the caller's vector, which must not be destroyed or reallocated while the
        // outcomes are used.
        i.Slucaj = &s;
        try {
            // The reference is evaluated first; if it throws, Program is not run and both values
            // stay 0.
            i.Referenca = s.Referenca();
            i.Program = s.Program();
            // Divided by |reference|, the sign follows program − reference. For example, a
            // reference of −45 and a program value of −45,09 give −0,002.
            i.Odstupanje = (i.Program - i.Referenca) / std::fabs(i.Referenca);
            // A deviation that is not a number (a zero reference, a NaN from
            // either side) never satisfies.
            i.Zadovoljava = std::fabs(i.Odstupanje) <= s.Tolerancija;
            if (!std::isfinite(i.Odstupanje)) {
                i.Zadovoljava = false;
                // Reset so that no NaN is carried; Greska being set makes the summary print "–" in
                // place of the numbers.
                i.Odstupanje = 0;
                i.Greska = "vrijednost nije konačan broj.";
            }
        } catch (const std::exception& e) {
            i.Zadovoljava = false;
            i.Greska = e.what();
        }
        ishodi.push_back(i);
        // Called after the push, so the first report is 1 of the total.
        if (napredak) napredak(ishodi.size(), slucajevi.size());
    }
    return ishodi;
}

bool SveZadovoljava(const std::vector<TIshodVerifikacije>& ishodi) {
    // all_of is true for an empty list of outcomes.
    return std::all_of(ishodi.begin(), ishodi.end(),
                       [](const TIshodVerifikacije& i) { return i.Zadovoljava; });
}

std::string PorukaVerifikacije(const std::vector<TIshodVerifikacije>& ishodi) {
    std::string popis;
    std::size_t neuspjeha = 0;
    for (const TIshodVerifikacije& i : ishodi) {
        if (i.Zadovoljava) continue;
        ++neuspjeha;
        popis += (popis.empty() ? "" : ", ") + i.Slucaj->Oznaka + " (" + i.Slucaj->Velicina +
                 (i.Greska.empty() ? "" : ": " + i.Greska) + ")";
    }
    if (neuspjeha == 0) return "";
    return "Greška u verifikaciji: ne zadovoljava " + std::to_string(neuspjeha) + " od " +
           std::to_string(ishodi.size()) + " slučajeva: " + popis + ".";
}

std::string VrijednostVerifikacije(double v, char separator) {
    return FormatirajBroj(v, DecimalaZaZnamenke(v, 5, 6), separator);
}

std::string OdstupanjeVerifikacije(double odstupanje, char separator) {
    // Rounded first: a deviation that shows as zero carries no sign.
    const double posto = std::round(100 * odstupanje * 1000) / 1000;
    return (posto > 0 ? "+" : "") + FormatirajBroj(posto == 0 ? 0.0 : posto, 3, separator) + " %";
}

std::string TolerancijaVerifikacije(double tolerancija, char separator) {
    // At least two decimals: 0,005 gives "±0,50 %", and 1e-6 gives order −4, so "±0,0001 %".
    const double posto = 100 * tolerancija;
    return "±" + FormatirajBroj(posto, std::max(2, DecimalaZaZnamenke(posto, 1, 6)), separator) +
           " %";
}

const char* OcjenaVerifikacije(const TIshodVerifikacije& ishod) {
    return ishod.Zadovoljava ? "zadovoljava" : "ne zadovoljava";
}

std::vector<std::string> SazetakVerifikacije(const std::vector<TIshodVerifikacije>& ishodi) {
    const char sep = DecimalniSeparator();
    // Row 0 is the header, and row n holds outcome n − 1. A case with a message shows "–" for its
    // numbers, but its tolerance is always shown.
    std::vector<std::array<std::string, 7>> redovi;
    redovi.push_back({"Oznaka", "Veličina", "Referenca", "Program", "Jedinica", "Odstupanje",
                      "Tolerancija"});
    for (const TIshodVerifikacije& i : ishodi) {
        const bool broj = i.Greska.empty();
        redovi.push_back({i.Slucaj->Oznaka, i.Slucaj->Velicina,
                          broj ? VrijednostVerifikacije(i.Referenca, sep) : "–",
                          broj ? VrijednostVerifikacije(i.Program, sep) : "–", i.Slucaj->Jedinica,
                          broj ? OdstupanjeVerifikacije(i.Odstupanje, sep) : "–",
                          TolerancijaVerifikacije(i.Slucaj->Tolerancija, sep)});
    }
    std::array<std::size_t, 7> sirine{};
    // Widths are counted in characters over every row, header included, so UTF-8 letters such as č
    // do not shift the columns.
    for (const auto& r : redovi)
        for (std::size_t k = 0; k < r.size(); ++k)
            sirine[k] = std::max(sirine[k], Znakova(r[k]));
    std::vector<std::string> retci;
    std::size_t zadovoljava = 0;
    for (std::size_t n = 0; n < redovi.size(); ++n) {
        const auto& r = redovi[n];
        // Label, quantity and unit are left-aligned and the numbers right-aligned. The last
        // column, the assessment, is not padded.
        std::string t = Lijevo(r[0], sirine[0]) + "  " + Lijevo(r[1], sirine[1]);
        for (std::size_t k : {2, 3})
            t += "  " + Desno(r[k], sirine[k]);
        t += "  " + Lijevo(r[4], sirine[4]);
        for (std::size_t k : {5, 6})
            t += "  " + Desno(r[k], sirine[k]);
        if (n == 0) {
            t += "  Ocjena";
        } else {
            const TIshodVerifikacije& i = ishodi[n - 1];
            zadovoljava += i.Zadovoljava ? 1 : 0;
            t += std::string("  ") + OcjenaVerifikacije(i);
            if (!i.Greska.empty()) t += " – " + i.Greska;
        }
        retci.push_back(t);
    }
    retci.push_back("Slučajeva: " + std::to_string(ishodi.size()) +
                    "   zadovoljava: " + std::to_string(zadovoljava) +
                    "   ne zadovoljava: " + std::to_string(ishodi.size() - zadovoljava));
    return retci;
}
