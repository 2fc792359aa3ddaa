/*
 * Writes the report's section on a web without transverse stiffeners under transverse forces, into
 * the document `w`. When `ulaz.ProvjeriHrbat` is on, PoglavljeHrpta writes, in order, a heading, a
 * note, one line of the section's material and cross-section values, and lists of supports and
 * forces that are not checked. It then calls Provjera once for each entry of `rez.Hrbat`. Provjera
 * prints each check's values from its TProvjeraHrpta in the order of the clauses, and IzborTipa
 * explains which load type governs. The values are already computed in `rez`, so this code only
 * formats them; Redak and Br set the paragraph style and number format used throughout.
 */
#include "PoglavljeHrpta.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Konstante.h"
#include "OtpornostHrpta.h"
#include "Poglavlja.h"
#include "ProvjeraHrpta.h"

namespace {

// Factor for Wel,y, which is held in mm³ and printed in cm³: 1 000 000 mm³ × 1e-3 gives 1000 cm³.
constexpr double Mm3UCm3 = 1e-3;

std::string Br(double x, int d) {
    return BrojIzvjestaja(x, d);
}

// One left-aligned paragraph at the normal text size; `bold` is set only for the first line of
// each check.
void Redak(const std::string& t, TWord& w, bool bold = false) {
    DodajOdlomak(t, bold, VelicinaTeksta, PoravnanjeLijevo, w);
}

// Raises only an ASCII lowercase first byte, so an empty text comes back empty and a text that
// starts with any other byte comes back unchanged. It is used because MjestoProvjereHrpta's text
// opens a sentence.
std::string Velikim(std::string t) {
    if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
    return t;
}

// Any value other than UnosTipB or UnosTipC, type (a) included, gets the type (a) text.
const char* NazivTipa(std::int32_t tip) {
    switch (tip) {
    case UnosTipB:
        return "tip (b) slike 6.1: sila se kroz hrbat prenosi izravno na drugu pojasnicu";
    case UnosTipC:
        return "tip (c) slike 6.1: sila uz neukrućeni kraj nosača";
    default:
        return "tip (a) slike 6.1: sila preko jedne pojasnice, prenosi se posmikom hrpta";
    }
}

// Indexed by the same numbers as FRdTipa and `h.Tip`, so the entries must stay in the order (a),
// (b), (c).
const char* const SlovoTipa[] = {"(a)", "(b)", "(c)"};

// Why the check takes its type: where it weighs more than one, the reason
// and each type's resistance, the smallest governing.
void IzborTipa(const TProvjeraHrpta& h, TWord& w) {
    // Joins the types that were weighed (those with FRd > 0), for example "tip (a) FRd = 312,4 kN;
    // tip (b) FRd = 280,1 kN". `broj++` is zero only for the first entry, so the separator goes
    // before every entry except the first.
    std::string tipovi;
    int broj = 0;
    for (std::size_t t = 0; t < h.FRdTipa.size(); ++t)
        if (h.FRdTipa[t] > 0) {
            tipovi += std::string(broj++ ? ";  " : "") + "tip " + SlovoTipa[t] + " FRd = " +
                      Br(h.FRdTipa[t], 1) + " kN";
        }
    // With one type, or none, there is no choice to explain.
    if (broj < 2) return;
    const bool nadLezajem = h.Lezaj >= 0 && h.FRdTipa[UnosTipB] > 0;
    if (nadLezajem)
        Redak("Sila stoji nad ležajem, unutar njegove duljine: provjerava se kao tip (a) i kao "
              "tip (b)" +
                  std::string(h.FRdTipa[UnosTipC] > 0 && !h.UzKraj ? ", a uz kraj nosača i kao tip (c)"
                                                               : "") +
                  ".",
              w);
    // KrajC 0 names the left end; any other value names the right end.
    if (h.UzKraj)
        Redak(Popuni("Bliži rub krutog ležaja udaljen je c = %s mm od %s kraja nosača, manje od hw = "
                     "%s mm: sila se prema kraju ne može raširiti, pa se provjerava i kao tip (c).",
                     {Br(h.cKraja, 1), h.KrajC == 0 ? "lijevog" : "desnog", Br(h.hw, 1)}),
              w);
    // "najmanja" is used when three types compete and "manja" when two do.
    Redak(Popuni("Mjerodavna je %s otpornost:  %s  #t  tip %s",
                 {broj > 2 ? "najmanja" : "manja", tipovi,
                  SlovoTipa[static_cast<std::size_t>(h.Tip)]}),
          w);
}

// Prints one check from values already in `h`. The only values computed here are the shown
// quotient BrojnikChiF / λF and the interaction ratio.
void Provjera(const TUlaz& ulaz, const TRezultati& rez, const TProvjeraHrpta& h, TWord& w) {
    const TProfil& p = rez.Profil;
    Redak(Popuni("%s, x = %s m – %s", {Velikim(MjestoProvjereHrpta(h)), Br(h.X, 2), NazivTipa(h.Tip)}),
          w, true);
    // The end distance c is printed only for type (c), where it enters kF and le.
    const std::string razmak =
        h.Tip == UnosTipC ? "; razmak do kraja c = " + Br(h.c, 1) + " mm" : "";
    // A support index of 0 or more means the force is the support's largest reaction; otherwise it
    // is the force from the combination.
    if (h.Lezaj >= 0)
        Redak(Popuni("FEd = REd,max = %s kN;  duljina krutog ležaja ss = %s mm%s",
                     {Br(h.FEd, 2), Br(h.ss, 1), razmak}),
              w);
    else
        Redak(Popuni("FEd = %s kN (izraz (6.10) HRN EN 1990 za sile na tom mjestu);  ss = %s mm%s",
                     {Br(h.FEd, 2), Br(h.ss, 1), razmak}),
              w);
    // The order of the tests matters. For type (c), an ss below both the given length and hw means
    // the bearing overhangs the end. For example, ssZadano 200, hw 300 and ss 120 give this
    // message. Only otherwise does a given length above ss mean the hw cap: ssZadano 400, hw 300
    // and ss 300 fail the first test and give the second message.
    if (h.Tip == UnosTipC && h.ss < std::min(h.ssZadano, h.hw))
        Redak(Popuni("Kruti ležaj od %s mm seže preko kraja nosača: uzima se njegov dio na nosaču, "
                     "ss = %s mm (na strani sigurnosti).",
                     {Br(h.ssZadano, 1), Br(h.ss, 1)}),
              w);
    else if (h.ssZadano > h.ss)
        Redak(Popuni("Zadana duljina %s mm veća je od hw: uzima se ss = hw = %s mm (na strani "
                     "sigurnosti).",
                     {Br(h.ssZadano, 1), Br(h.ss, 1)}),
              w);
    IzborTipa(h, w);
    // Prints the kF expression of the governing type; the default branch covers type (a).
    switch (h.Tip) {
    case UnosTipB:
        Redak(Popuni("kF = 3,5 + 2 (hw / a)#2 = %s  (slika 6.1), a #t ∞",
                     {Br(h.kF, 3)}), w);
        break;
    case UnosTipC:
        Redak(Popuni("kF = 2 + 6 (ss + c) / hw = 2 + 6 #d (%s + %s) / %s = %s #< 6  (slika 6.1)",
                     {Br(h.ss, 1), Br(h.c, 1), Br(h.hw, 1), Br(h.kF, 3)}),
              w);
        break;
    default:
        Redak(Popuni("kF = 6 + 2 (hw / a)#2 = %s  (slika 6.1), a #t ∞ (hrbat bez poprečnih ukrućenja)",
                     {Br(h.kF, 3)}),
              w);
    }
    Redak(Popuni("Fcr = 0,9 kF E tw#3 / hw = 0,9 #d %s #d %s #d %s#3 / %s = %s kN  (6.5)",
                 {Br(h.kF, 3), Br(ModulElasticnosti, 0), Br(p.tw, 1), Br(h.hw, 1), Br(h.Fcr, 1)}),
          w);
    // m1 is shown as bf / tw because fyf = fyw, as the section's opening line states. The m2 text
    // is chosen by the sign of `h.m2`.
    Redak(Popuni("m1 = fyf bf / (fyw tw) = %s / %s = %s  (6.8);  %s",
                 {Br(p.b, 1), Br(p.tw, 1), Br(h.m1, 3),
                  h.m2 > 0 ? "m2 = 0,02 (hw / tf)#2 = " + Br(h.m2, 3) + "  (6.9), jer je #lF > 0,5"
                           : "m2 = 0 jer je #lF #< 0,5  (6.9)"}),
          w);
    if (h.ObjeGrane) {
        // The branch with m2 of (6.9) first.
        const TGranaM2 ova{h.m2, h.ly, h.JednadzbaLy, h.LyJednadzbi, h.LambdaF, h.ChiF, h.Leff, h.FRd};
        // Chosen by the sign of `h.m2`, so the sentence lists the branch with m2 > 0 first
        // whichever branch governs.
        const TGranaM2& s = h.m2 > 0 ? ova : h.Druga;
        const TGranaM2& bez = h.m2 > 0 ? h.Druga : ova;
        Redak(Popuni("Obje grane 6.5(1) su moguće: s m2 = %s je #lF = %s > 0,5 i FRd = %s kN; s m2 = 0 "
                     "je #lF = %s #< 0,5 i FRd = %s kN. Mjerodavna je manja otpornost (na strani "
                     "sigurnosti), m2 = %s.",
                     {Br(s.m2, 3), Br(s.LambdaF, 3), Br(s.FRd, 1), Br(bez.LambdaF, 3),
                      Br(bez.FRd, 1), Br(h.m2, 3)}),
              w);
    }
    // Only type (c) shows le and all three ly candidates. JednadzbaLy is printed after "6.", so 11
    // reads "(6.11)".
    if (h.Tip == UnosTipC) {
        Redak(Popuni("le = kF E tw#2 / (2 fyw hw) #< ss + c  #t  le = %s mm  (6.13)", {Br(h.le, 1)}), w);
        Redak(Popuni("ly: ss + 2 tf (1 + #v(m1 + m2)) = %s mm  (6.10);  le + tf #v(m1 / 2 + (le / tf)#2 "
                     "+ m2) = %s mm  (6.11);  le + tf #v(m1 + m2) = %s mm  (6.12)",
                     {Br(h.LyJednadzbi[0], 1), Br(h.LyJednadzbi[1], 1), Br(h.LyJednadzbi[2], 1)}),
              w);
        Redak(Popuni("ly = %s mm, najmanja od (6.10), (6.11) i (6.12): izraz (6.%d)  (6.5(3))",
                     {Br(h.ly, 1), std::to_string(h.JednadzbaLy)}),
              w);
    } else {
        Redak(Popuni("ly = ss + 2 tf (1 + #v(m1 + m2)) = %s mm  (6.10)", {Br(h.ly, 1)}), w);
    }
    // The printed Fcr is multiplied by 10³ so that, as written, it is in the same force unit as ly
    // tw fyw.
    Redak(Popuni("#lF = #v(ly tw fyw / Fcr) = #v(%s #d %s #d %s / (%s #d 10#3)) = %s  (6.4);  "
                 "#cF = min(0,5 / #lF; 1,0) = min(%s; 1,0) = %s  (6.3)",
                 {Br(h.ly, 1), Br(p.tw, 1), Br(rez.Fy, 0), Br(h.Fcr, 1), Br(h.LambdaF, 3),
                  Br(BrojnikChiF / h.LambdaF, 3), Br(h.ChiF, 3)}),
          w);
    Redak(Popuni("Leff = #cF ly = %s mm  (6.2);  FRd = fyw Leff tw / #gM1 = %s #d %s #d %s / %s = "
                 "%s kN  (6.1)",
                 {Br(h.Leff, 1), Br(rez.Fy, 0), Br(h.Leff, 1), Br(p.tw, 1), Br(ulaz.GamaM1, 2),
                  Br(h.FRd, 1)}),
          w);
    const std::string eta2 = Popuni("#h2 = FEd / FRd = %s / %s = %s%s  (6.14)",
                                    {Br(h.FEd, 2), Br(h.FRd, 1), Br(h.Eta2, 3), TekstOcjene(h.Eta2)});
    // A failing η2 goes through DodajNeuspjeh instead of Redak; a passing one is an ordinary line.
    if (NeZadovoljava(h.Eta2))
        DodajNeuspjeh(eta2, VelicinaTeksta, PoravnanjeLijevo, w);
    else
        Redak(eta2, w);
    if (h.Interakcija) {
        // Divides the interaction sum by its limit so that it is graded like η2. The text prints
        // that limit as 1,4: a sum of 1,12 gives 0,8.
        const double omjer = h.EtaInterakcije / GranicaInterakcijeHrpta;
        const std::string t = Popuni(
            "Interakcija (7.2), opterećena pojasnica je tlačna:  |MEd| = %s kNm;  #h1 = |MEd| / "
            "(Wel,y fy / #gM0) = %s;  #h2 + 0,8 #h1 = %s #< 1,4  #t  %s / 1,4 = %s%s",
            {Br(h.MEd, 2), Br(h.Eta1, 3), Br(h.EtaInterakcije, 3), Br(h.EtaInterakcije, 3),
             Br(omjer, 3), TekstOcjene(omjer)});
        if (NeZadovoljava(omjer))
            DodajNeuspjeh(t, VelicinaTeksta, PoravnanjeLijevo, w);
        else
            Redak(t, w);
    } else {
        // The sentence states why the interaction is skipped, so that its absence is not read as
        // an oversight.
        Redak("Interakcija (7.2) ne primjenjuje se: opterećena pojasnica na tom mjestu nije "
              "tlačna.",
              w);
    }
}

} // namespace

void PoglavljeHrpta(const TUlaz& ulaz, const TRezultati& rez, TWord& w) {
    // When the check is off, nothing is written, not even the heading.
    if (!ulaz.ProvjeriHrbat) return;
    const TProfil& p = rez.Profil;
    DodajNaslov("4.3 Hrbat pod poprečnim silama (HRN EN 1993-1-5)", 2, w);
    DodajOdlomak("Brojevi u zagradama su izrazi norme HRN EN 1993-1-5. Hrbat nema poprečnih "
                 "ukrućenja (a #t ∞, na strani sigurnosti). Provjerava se na svakom ležaju na koji "
                 "reakcija tlači nosač i pod svakom koncentriranom silom koja se unosi preko "
                 "pojasnice.",
                 false, VelicinaNapomene, PoravnanjeLijevo, w);
    // hw = h − 2 tf is worked out here only for display; the checks use `h.hw`.
    Redak(Popuni("fyw = fyf = fy = %s N/mm#2;  E = %s N/mm#2;  hw = h − 2 tf = %s mm;  tw = %s mm;  "
                 "tf = %s mm;  bf = %s mm;  Wel,y = %s cm#3;  #gM0 = %s;  #gM1 = %s",
                 {Br(rez.Fy, 0), Br(ModulElasticnosti, 0), Br(p.h - 2 * p.tf, 1), Br(p.tw, 1),
                  Br(p.tf, 1), Br(p.b, 1), Br(p.Wely * Mm3UCm3, 1), Br(ulaz.GamaM0, 2),
                  Br(ulaz.GamaM1, 2)}),
          w);
    // What is not checked, and why, so that a missing check is never read as
    // a forgotten one.
    std::string bezPojasnice, bezTlaka;
    // Joins places with ", ", with no separator before the first.
    const auto dodaj = [](std::string& popis, const std::string& mjesto) {
        popis += (popis.empty() ? "" : ", ") + mjesto;
    };
    // Supports run from 0 to BrojPolja inclusive, so n spans have n + 1 supports, lettered from A:
    // s = 2 prints "ležaj C".
    for (int s = 0; s <= ulaz.BrojPolja; ++s) {
        const auto us = static_cast<std::size_t>(s);
        const std::string mjesto = std::string("ležaj ") + static_cast<char>('A' + s);
        // A support that does not take load through the flange is listed only under that reason. A
        // reaction is listed as not compressing only when it has an entry, and `!(x > 0)` puts
        // zero, negative and NaN reactions there alike.
        if (!ulaz.PrekoPojasniceLezaja[us])
            dodaj(bezPojasnice, mjesto);
        else if (us < rez.REdMax.size() && !(rez.REdMax[us] > 0))
            dodaj(bezTlaka, mjesto);
    }
    // Forces are numbered from 1 in the text, while k counts from 0.
    for (std::size_t k = 0; k < ulaz.Sile.size(); ++k)
        if (!ulaz.Sile[k].PrekoPojasnice) dodaj(bezPojasnice, "sila " + std::to_string(k + 1));
    if (!bezPojasnice.empty())
        Redak("Bez provjere (sila ne ulazi u hrbat preko pojasnice): " + bezPojasnice + ".", w);
    if (!bezTlaka.empty())
        Redak("Bez provjere (reakcija ne tlači nosač): " + bezTlaka + ".", w);
    // When there are no checks, this message is the section's last line, because the loop below
    // writes nothing.
    if (rez.Hrbat.empty())
        Redak("Nijedna sila ne opterećuje hrbat preko pojasnice.", w);
    for (const TProvjeraHrpta& h : rez.Hrbat)
        Provjera(ulaz, rez, h, w);
}
