/*
 * Builds the lateral-torsional buckling table as texts, one row per span. TablicaIzvijanja sets
 * the header and then reads rez.Polja[1..BrojPolja] for the rows, writing every number through
 * FormatirajBroj. With eigenvalue analysis (NacinMcr == 1), αcr goes in after Lcr. Three columns
 * are added at the end: the segment, the load arrangement from OpisKombinacije, and the restraints
 * from PridrzanjaPolja and SegmentiPolja.
 */
#include "TablicaIzvijanja.h"


#include "Brojevi.h"
#include "Pridrzanja.h"

namespace {

// Indexed by the variable action a, in the same order as TKombinacijaBTI::Polja, so the two must
// stay aligned.
const char* const Djelovanja[BrojPromjenjivih] = {"q", "s", "w"};
// Indexed by HvatisteOpterecenja, which TablicaIzvijanja clamps to 0..2 before using it here.
const char* const Hvatista[] = {"središte posmika", "gornji pojas", "donji pojas"};

std::string Br(double x, int decimala) {
    return FormatirajBroj(x, decimala);
}

// "1, 2, 5": the spans whose bit is set.
std::string Polja(std::uint32_t maska, int brojPolja) {
    std::string tekst;
    // Bit j-1 stands for span j, e.g. mask 0b10011 with five spans gives "1, 2, 5". Bits above
    // brojPolja are ignored, and a zero mask gives an empty text.
    for (int j = 1; j <= brojPolja; ++j)
        if (maska >> (j - 1) & 1u) tekst += (tekst.empty() ? "" : ", ") + std::to_string(j);
    return tekst;
}

// The governing segment as the analysis recorded it (and the report prints
// it): its ends in m from the span's left support; "–" when no segment
// governs (no positive critical load factor).
std::string Segment(const TRezPolje& p) {
    const TSegmentBTI& s = p.SegmentBTI;
    // The negated comparisons also send NaN values to "–".
    if (!(p.AlfaCr > 0) || !(s.Do > s.Od)) return "–";
    return Br(s.Od, 2) + " – " + Br(s.Do, 2) + " m";
}

// The lateral restraints the analysis used in the span, in m from its left
// support: the supports, the regular ones every Lcr and the restraining loads.
std::string Pridrzanja(const TUlaz& ulaz, int polje) {
    // The text is the first segment's start and then every segment's end, each to two decimals and
    // joined by "; ". Segments 0–2 and 2–4.5 therefore list 0, 2 and 4.5.
    const std::vector<TSegmentPolja> segmenti = SegmentiPolja(PridrzanjaPolja(ulaz, polje));
    if (segmenti.empty()) return "–";
    std::string tekst = Br(segmenti.front().Od, 2);
    for (const TSegmentPolja& s : segmenti)
        tekst += "; " + Br(s.Do, 2);
    return tekst + " m";
}

} // namespace

std::string OpisKombinacije(const TKombinacijaBTI& k, int brojPolja) {
    // A non-positive or NaN GamaG means no arrangement was recorded.
    if (!(k.GamaG > 0)) return "–";
    std::string tekst = Br(k.GamaG, 2) + " G";
    for (int a = 0; a < BrojPromjenjivih; ++a) {
        const std::uint32_t maska = k.Polja[static_cast<std::size_t>(a)];
        if (maska == 0) continue;
        tekst += "; ";
        // An action whose mask is zero was skipped above, so a leading action with no spans is not
        // printed.
        tekst += a == k.Vodece ? "vodeće " : "ψ0 ";
        tekst += Djelovanja[a];
        tekst += " (" + Polja(maska, brojPolja) + ")";
    }
    return tekst;
}

TTablicaIzvijanja TablicaIzvijanja(const TUlaz& ulaz, const TRezultati& rez) {
    TTablicaIzvijanja t;
    if (!ulaz.ProvjeriBTI) return t;
    const bool analiza = ulaz.NacinMcr == 1;
    t.Zaglavlje = {"Polje", "Mcr prema",   "Lcr [m]",   "Mcr [kNm]",  "λLT",
                   "χLT",   "Mb,Rd [kNm]", "MEd [kNm]", "MEd / Mb,Rd"};
    // Inserted at index 3, right after Lcr, to match where the row loop pushes αcr.
    if (analiza) t.Zaglavlje.insert(t.Zaglavlje.begin() + 3, "αcr");
    if (analiza) {
        t.Zaglavlje.push_back("Mjerodavni segment (od lijevog ležaja polja)");
        t.Zaglavlje.push_back("Raspored opterećenja");
        t.Zaglavlje.push_back("Bočna pridržanja (od lijevog ležaja polja)");
    }
    // Out-of-range values fall back to 0 so the Hvatista index stays in bounds.
    const int hvatiste = ulaz.HvatisteOpterecenja >= 0 && ulaz.HvatisteOpterecenja <= 2
                             ? ulaz.HvatisteOpterecenja
                             : 0;
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        // Spans are indexed from 1, so rez.Polja needs at least BrojPolja + 1 entries.
        const TRezPolje& p = rez.Polja[static_cast<std::size_t>(i)];
        std::vector<std::string> red;
        red.push_back(std::to_string(i));
        red.push_back(analiza ? std::string("analiza vlastitih vrijednosti, ") + Hvatista[hvatiste]
                              : "formula, C1 = " + Br(ulaz.C1, 2));
        red.push_back(Br(p.Lcr, 2));
        // A non-positive factor is shown as no buckling, with χLT taken as 1.
        if (analiza) red.push_back(p.AlfaCr > 0 ? Br(p.AlfaCr, 3) : "nema (χLT = 1)");
        red.push_back(p.Mcr > 0 ? Br(p.Mcr, 2) : "–");
        red.push_back(p.Mcr > 0 ? Br(p.LambdaLT, 3) : "–");
        red.push_back(Br(p.ChiLT, 3));
        red.push_back(Br(p.MbRd, 2));
        // In eigenvalue mode, the ratio's moment is the one the buckling analysis recorded,
        // MEdBTI, rather than the span's MEd.
        red.push_back(Br(analiza ? p.MEdBTI : p.MEd, 2));
        red.push_back(Br(p.EtaBTI, 3));
        if (analiza) {
            red.push_back(Segment(p));
            red.push_back(OpisKombinacije(p.KombinacijaBTI, ulaz.BrojPolja));
            red.push_back(Pridrzanja(ulaz, i));
        }
        t.Redci.push_back(std::move(red));
    }
    return t;
}
