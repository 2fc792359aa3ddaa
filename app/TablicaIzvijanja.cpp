#include "TablicaIzvijanja.h"

#include <cmath>

#include "Brojevi.h"
#include "Pridrzanja.h"

namespace {

const char* const Djelovanja[BrojPromjenjivih] = {"q", "s", "w"};
const char* const Hvatista[] = {"središte posmika", "gornji pojas", "donji pojas"};

std::string Br(double x, int decimala) {
    return FormatirajBroj(x, decimala);
}

// "1, 2, 5": the spans whose bit is set.
std::string Polja(std::uint32_t maska, int brojPolja) {
    std::string tekst;
    for (int j = 1; j <= brojPolja; ++j)
        if (maska >> (j - 1) & 1u) tekst += (tekst.empty() ? "" : ", ") + std::to_string(j);
    return tekst;
}

// The segment between lateral restraints (the analysis's own list) that holds
// the station x. A station on a support belongs to the span's end segment
// there; one on a restraint inside the span borders two segments and is named
// by itself.
std::string Segment(const TUlaz& ulaz, const TRezultati& rez, int polje, const TRezPolje& p) {
    if (p.AnvelopaBTI == 0 || polje >= static_cast<int>(rez.XLezaj.size())) return "–";
    const double lijevo = rez.XLezaj[static_cast<std::size_t>(polje - 1)];
    const std::vector<TSegmentPolja> segmenti = SegmentiPolja(PridrzanjaPolja(ulaz, polje));
    const double L = segmenti.back().Do;
    const double tolerancija = 1e-9 * std::max(1.0, L);
    const std::string stanica = "x = " + Br(p.XBTI, 2) + " m";
    const double u = p.XBTI - lijevo;
    std::size_t k = 0;
    if (L - u < tolerancija) k = segmenti.size() - 1;
    else if (u >= tolerancija)
        for (; k + 1 < segmenti.size(); ++k) {
            if (std::fabs(u - segmenti[k].Do) < tolerancija) return stanica;
            if (u < segmenti[k].Do) break;
        }
    return Br(lijevo + segmenti[k].Od, 2) + " – " + Br(lijevo + segmenti[k].Do, 2) + " m (" +
           stanica + ")";
}

} // namespace

std::string OpisKombinacije(const TKombinacijaBTI& k, int brojPolja) {
    if (!(k.GamaG > 0)) return "–";
    std::string tekst = Br(k.GamaG, 2) + " G";
    for (int a = 0; a < BrojPromjenjivih; ++a) {
        const std::uint32_t maska = k.Polja[static_cast<std::size_t>(a)];
        if (maska == 0) continue;
        tekst += "; ";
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
    if (analiza) t.Zaglavlje.insert(t.Zaglavlje.begin() + 3, "αcr");
    if (analiza) {
        t.Zaglavlje.push_back("Mjerodavni segment");
        t.Zaglavlje.push_back("Raspored opterećenja");
    }
    const int hvatiste = ulaz.HvatisteOpterecenja >= 0 && ulaz.HvatisteOpterecenja <= 2
                             ? ulaz.HvatisteOpterecenja
                             : 0;
    for (int i = 1; i <= ulaz.BrojPolja; ++i) {
        const TRezPolje& p = rez.Polja[static_cast<std::size_t>(i)];
        std::vector<std::string> red;
        red.push_back(std::to_string(i));
        red.push_back(analiza ? std::string("analiza vlastitih vrijednosti, ") + Hvatista[hvatiste]
                              : "formula, C1 = " + Br(ulaz.C1, 2));
        red.push_back(Br(p.Lcr, 2));
        if (analiza) red.push_back(p.AlfaCr > 0 ? Br(p.AlfaCr, 3) : "nema (χLT = 1)");
        red.push_back(p.Mcr > 0 ? Br(p.Mcr, 2) : "–");
        red.push_back(p.Mcr > 0 ? Br(p.LambdaLT, 3) : "–");
        red.push_back(Br(p.ChiLT, 3));
        red.push_back(Br(p.MbRd, 2));
        red.push_back(Br(analiza ? p.MEdBTI : p.MEd, 2));
        red.push_back(Br(p.EtaBTI, 3));
        if (analiza) {
            red.push_back(Segment(ulaz, rez, i, p));
            red.push_back(OpisKombinacije(p.KombinacijaBTI, ulaz.BrojPolja));
        }
        t.Redci.push_back(std::move(red));
    }
    return t;
}
