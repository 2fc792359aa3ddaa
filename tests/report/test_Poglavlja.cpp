/*
 * Checks the full report that PisiIzvjestaj writes into a recording SnimacWorda, either as the raw
 * call log or as blocks that Blokovi builds from it. Fixed one-span inputs and results
 * (UlazJednogPolja, RezultatJednogPolja) pin every block word for word. Variants then edit single
 * fields to reach each branch: buckling methods, section classes, uplift, M–V interaction, verdict
 * advice, warnings, and the web under transverse forces. Other tests run the real calculation
 * through PrimjerProracunat, ProcitajUlazJson and Proracunaj. The failure tests show that a
 * refused call still leaves the document visible, and that mismatched input and results are
 * rejected before the first call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Brojevi.h"
#include "Greska.h"
#include "Izvjestaj.h"
#include "Konstante.h"
#include "Poglavlja.h"
#include "Pomoc.h"
#include "SeparatorZaTest.h"
#include "SlipoviUnosa.h"
#include "Snimac.h"
#include "UlazJson.h"
#include "Verzija.h"

using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;

namespace {

// These are picture names without bytes: the log shows every picture as "0 B", and no report text
// depends on image content.
const TSlikeIzvjestaja SlikeBezBajtova = ImenaSlika();
// A fixed date text and timestamp keep the report deterministic. The UTC time comes back as
// 2026-12-16T09:30:15Z in the document properties.
const std::string Datum = "16. 12. 2026.";
const QDateTime Vrijeme(QDate(2026, 12, 16), QTime(9, 30, 15), Qt::UTC);

// Each call writes the whole report into a fresh recorder, so nothing carries over between calls
// or tests.
std::vector<std::string> Zapis(const TUlaz& u, const TRezultati& r) {
    SnimacWorda s;
    PisiIzvjestaj(u, r, SlikeBezBajtova, Datum, Vrijeme, s);
    return s.Zapis();
}
// Blokovi groups the log into blocks. Paragraphs and headings carry their kind, font size and
// marks before a '|', with b for bold and r for red as the tests' comments show. Tables start with
// "T" and their font size, and pictures start with "S" followed by the name and width.
std::vector<std::string> BlokoviIzvjestaja(const TUlaz& u, const TRezultati& r) {
    return Blokovi(Zapis(u, r));
}
// The blocks as one text, a line each.
std::string TekstIzvjestaja(const TUlaz& u, const TRezultati& r) {
    // Joining the blocks with a newline lets one find() search the whole report. Tables keep their
    // own newlines, so one line of this text is not always one block.
    std::string t;
    for (const std::string& blok : BlokoviIzvjestaja(u, r))
        t += blok + "\n";
    return t;
}

// Blocks that start with `pocetak`.
std::vector<std::string> Pocinju(const std::vector<std::string>& b, const std::string& pocetak) {
    // copy_if keeps the report's order, so checks on the first match or on neighbouring blocks
    // stay meaningful.
    std::vector<std::string> izlaz;
    std::copy_if(b.begin(), b.end(), std::back_inserter(izlaz),
                 [&](const std::string& x) { return Pocinje(x, pocetak); });
    return izlaz;
}

TEST(Izvjestaj, PostavljanjeDokumentaIZavrsetak) {
    // The log opens with the seven set-up calls below. Index 7, where the header test starts its
    // slice, is the first call after them.
    const auto z = Zapis(UlazJednogPolja(), RezultatJednogPolja());
    const std::vector<std::string> pocetak{
        "ScreenUpdating = false",
        "Documents.Add()",
        "Document.PageSetup.TopMargin = 57",
        "Document.PageSetup.BottomMargin = 57",
        "Document.PageSetup.LeftMargin = 57",
        "Document.PageSetup.RightMargin = 57",
        "Document.Styles.Item(-1).ParagraphFormat.SpaceAfter = 3"};
    // The bound covers the seven opening entries plus the two closing ones, so the indexing below
    // stays in range.
    ASSERT_GT(z.size(), pocetak.size() + 2);
    EXPECT_TRUE(std::equal(pocetak.begin(), pocetak.end(), z.begin()));
    // The last two calls turn screen updating and visibility back on; the failure test expects
    // them even after an error.
    EXPECT_EQ(z[z.size() - 2], "ScreenUpdating = true");
    EXPECT_EQ(z[z.size() - 1], "Visible = true");
}

// The header and footer of every page and the document properties, right
// after the page set-up.
TEST(Izvjestaj, ZaglavljePodnozjeISvojstva) {
    // The slice checked starts at index 7, right after the seven page set-up entries, and is as
    // long as the expected list.
    const auto z = Zapis(UlazJednogPolja(), RezultatJednogPolja());
    const std::string zag = "Document.Sections.Item(1).Headers.Item(1).Range.";
    const std::string pod = "Document.Sections.Item(1).Footers.Item(1).Range";
    const std::string sv = "Document.BuiltInDocumentProperties.Item(";
    // The program property is the quoted name and version; it is expected in three properties
    // below.
    const std::string program = std::string("\"Nostrel EC3 ") + VerzijaPrograma + "\"";
    const std::vector<std::string> ocekivano{
        zag + "Text = \"Hala A – POS 101\tNostrel EC3\"",
        zag + "Font.Size = 8",
        // 595 pt of A4 less two margins of 57 pt: the right edge of the text.
        zag + "ParagraphFormat.TabStops.Add(481, 2)",
        zag + "ParagraphFormat.Borders.Item(-3).LineStyle = 1",
        zag + "ParagraphFormat.Borders.Item(-3).LineWidth = 4",
        pod + ".Text = \"Stranica \"",
        pod + ".Font.Size = 8",
        pod + ".ParagraphFormat.Alignment = 1",
        pod + ".Collapse(0)",
        pod + ".Fields.Add(" + pod + ", 33)",
        pod + ".Collapse(0)",
        pod + ".InsertAfter(\" od \")",
        pod + ".Collapse(0)",
        pod + ".Fields.Add(" + pod + ", 26)",
        sv + "1).Value = \"Statički proračun – POS 101\"",
        sv + "2).Value = \"Hala A\"",
        sv + "3).Value = " + program,
        sv + "7).Value = " + program,
        sv + "9).Value = " + program,
        sv + "11).Value = 2026-12-16T09:30:15Z",
        sv + "12).Value = 2026-12-16T09:30:15Z",
    };
    ASSERT_GT(z.size(), 7 + ocekivano.size());
    EXPECT_THAT(std::vector<std::string>(z.begin() + 7, z.begin() + 7 + ocekivano.size()),
                ElementsAreArray(ocekivano));
    // The version must be digits separated by at least one dot, since it is pasted into the
    // header, the title block and the properties.
    EXPECT_THAT(std::string(VerzijaPrograma), testing::MatchesRegex("[0-9]+\\.[0-9]+(\\.[0-9]+)*"));
}

// An empty or blank project or position leaves its part out, dash included.
struct TPraznaPolja {
    std::string Projekt, Pozicija, Zaglavlje, Naslov, Tema;
};
class PraznaPoljaZaglavlja : public testing::TestWithParam<TPraznaPolja> {};

TEST_P(PraznaPoljaZaglavlja, BezSuvisneCrtice) {
    const TPraznaPolja& p = GetParam();
    TUlaz u = UlazJednogPolja();
    u.Projekt = p.Projekt;
    u.Pozicija = p.Pozicija;
    const auto z = Zapis(u, RezultatJednogPolja());
    // Returns the quoted value of the first log entry with the given start. "(nema)" turns a
    // missing entry into a readable mismatch instead of an empty string.
    auto vrijednost = [&](const std::string& pocetak) {
        for (const std::string& unos : z)
            if (Pocinje(unos, pocetak)) return UNavodnicima(unos);
        return std::string("(nema)");
    };
    EXPECT_EQ(vrijednost("Document.Sections.Item(1).Headers.Item(1).Range.Text = "),
              p.Zaglavlje + "\tNostrel EC3");
    EXPECT_EQ(vrijednost("Document.BuiltInDocumentProperties.Item(1).Value = "), p.Naslov);
    EXPECT_EQ(vrijednost("Document.BuiltInDocumentProperties.Item(2).Value = "), p.Tema);
}

// The cases cover each side empty, both empty, and blanks or a tab counted as empty. The last case
// uses user text where "#g" becomes γ, while an en dash already in the text stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Zaglavlje, PraznaPoljaZaglavlja,
    testing::Values(
        TPraznaPolja{"Hala", "POS 1", "Hala – POS 1", "Statički proračun – POS 1", "Hala"},
        TPraznaPolja{"", "POS 1", "POS 1", "Statički proračun – POS 1", ""},
        TPraznaPolja{"Hala", "", "Hala", "Statički proračun", "Hala"},
        TPraznaPolja{"", "", "", "Statički proračun", ""},
        TPraznaPolja{" ", "\t ", "", "Statički proračun", ""},
        TPraznaPolja{"A #g", "B – 2", "A γ – B – 2", "Statički proračun – B – 2", "A γ"}));

// The lines of each span's checks are kept on one page: keep-with-next on all
// but the last, no break inside a line, both switched off after the block.
struct TBlokPolja {
    // Bti switches the buckling check. Wup is the uplift of span 1: 0.5 is above the threshold, so
    // it adds a second "Ukupni" line, while the threshold test shows 0.01 adds none. The vectors
    // are the expected sequences for chapters 4 and 5.
    bool Bti;
    double Wup;
    std::vector<std::string> Poglavlje4, Poglavlje5;
};
class BlokoviPolja : public testing::TestWithParam<TBlokPolja> {};

TEST_P(BlokoviPolja, ZajednoNaJednojStranici) {
    TUlaz u = UlazJednogPolja();
    TRezultati r = RezultatJednogPolja();
    u.ProvjeriBTI = GetParam().Bti;
    r.Polja[1].Wup = GetParam().Wup;
    // The keep switches and the first word of every typed text between two headings.
    auto izmedu = [&](const std::string& od, const std::string& do_) {
        std::vector<std::string> izlaz;
        bool unutra = false;
        // Each call of the lambda writes the report anew from the current u and r.
        for (const std::string& z : Zapis(u, r)) {
            if (Pocinje(z, "Selection.TypeText(\"" + od)) {
                unutra = true;
                continue;
            }
            if (Pocinje(z, "Selection.TypeText(\"" + do_)) break;
            if (!unutra) continue;
            if (Pocinje(z, "Selection.ParagraphFormat.Keep"))
                izlaz.push_back(z.substr(std::string("Selection.ParagraphFormat.").size()));
            else if (Pocinje(z, "Selection.TypeText("))
                izlaz.push_back(UNavodnicima(z).substr(0, UNavodnicima(z).find(' ')));
        }
        return izlaz;
    };
    EXPECT_THAT(izmedu("4.2 Dokazi", "5. Dokazi"), ElementsAreArray(GetParam().Poglavlje4));
    EXPECT_THAT(izmedu("Granične vrijednosti", "6. Zaključak"),
                ElementsAreArray(GetParam().Poglavlje5));
}

// After chapter 5 the lines for the signatures, kept with the conclusion.
const std::vector<std::string> Potpisi{"KeepWithNext = -1", "", "Izradio:",        "",
                                       "Kontrolirao:",      "", "KeepWithNext = 0"};
// The vector is taken by value, so each case gets its own copy with the signature lines appended.
std::vector<std::string> SPotpisima(std::vector<std::string> v) {
    v.insert(v.end(), Potpisi.begin(), Potpisi.end());
    return v;
}

// With buckling on, keep-with-next is switched off just before the span's last line, the BTI
// continuation, and keep-together is switched off after it. Without buckling, the last line is the
// interaction continuation, and Wup = 0.5 adds the second "Ukupni" line in chapter 5.
INSTANTIATE_TEST_SUITE_P(
    Izvjestaj, BlokoviPolja,
    testing::Values(
        TBlokPolja{true,
                   0,
                   {"Brojevi", "KeepWithNext = -1", "KeepTogether = -1", "Polje", "Savijanje",
                    "Posmik", "Interakcija", "", "BTI", "KeepWithNext = 0", "", "KeepTogether = 0"},
                   SPotpisima({"KeepWithNext = -1", "KeepTogether = -1", "Polje", "Ukupni",
                               "KeepWithNext = 0", "Progib", "KeepTogether = 0"})},
        TBlokPolja{false,
                   0.5,
                   {"Brojevi", "KeepWithNext = -1", "KeepTogether = -1", "Polje", "Savijanje",
                    "Posmik", "Interakcija", "KeepWithNext = 0", "", "KeepTogether = 0"},
                   SPotpisima({"KeepWithNext = -1", "KeepTogether = -1", "Polje", "Ukupni",
                               "Ukupni", "KeepWithNext = 0", "Progib", "KeepTogether = 0"})}));

// Every block of a one-span report, with its formatting, in order.
TEST(Izvjestaj, JednoPoljeBlokPoBlok) {
    // The numbers follow from the fixture. Self-weight: 0.005381 m² × 78.5 kN/m³ = 0.4224, printed
    // 0,422 kN/m. EIy: 210 000 N/mm² × 8356·10⁴ mm⁴ = 1.7548·10¹³ Nmm² = 17548 kNm². Mc,Rd: 628
    // 400 mm³ × 355 N/mm² = 223.08·10⁶ Nmm. The deflection limits are L/250 = 6000/250 = 24 mm and
    // L/300 = 20 mm.
    const std::vector<std::string> ocekivano{
        "Pb16c|STATIČKI PRORAČUN KONTINUIRANE ČELIČNE GREDE",
        "P11c|Dokazi graničnih stanja nosivosti (GSN) i uporabljivosti (GSU)",
        "P10c|prema HRN EN 1990, HRN EN 1991 i HRN EN 1993-1-1",
        std::string("P9c|") + NazivPrograma + " " + VerzijaPrograma,
        "P10|",
        "Pb10|Projekt: Hala A",
        "Pb10|Pozicija: POS 101",
        "P10|Datum: 16. 12. 2026.",
        "H1|1. Ulazni podaci",
        "H2|1.1 Materijal i poprečni presjek",
        "P10|Čelik S355:  fy = 355 N/mm²;  E = 210 000 N/mm²;  G = 81 000 N/mm²",
        "P10|Profil: IPE 300 (toplo valjani I/H profil)",
        "P10|Parcijalni faktori otpornosti:  γM0 = 1,00;  γM1 = 1,00",
        "H2|1.2 Statička shema i opterećenja",
        "P10|Kontinuirani nosač preko 1 polja, ukupne duljine 6,00 m. Lijevi kraj: zglobno"
        " oslonjen; desni kraj: upet. Unutarnji ležajevi su nepomični zglobni.",
        "S nostrel_shema.bmp 480",
        "T9\nPolje\tL [m]\tg [kN/m]\tq [kN/m]\ts [kN/m]\tw"
        " [kN/m]\n1\t6,00\t4,00\t2,00\t3,00\t-1,50",
        "P9|g – dodatno stalno opterećenje;  q – uporabno opterećenje;  s – snijeg;  w – vjetar"
        " (okomita komponenta: + prema dolje, – odizanje).",
        "P10|Vlastita težina profila g0 = A · 78,5 kN/m³ = 53,81 cm² · 78,5 kN/m³ = 0,422 kN/m"
        " dodana je stalnom opterećenju.",
        "H2|1.3 Kombinacije djelovanja",
        "P10|GSN – izraz (6.10) HRN EN 1990:",
        "P10|     Ed = γG · Gk  +  γQ · Qk,1  +  Σ γQ · ψ0,i · Qk,i      (γG,sup = 1,35; "
        " γG,inf = 1,00;  γQ = 1,50)",
        "P10|GSU – karakteristična kombinacija:",
        "P10|     Ed = Gk  +  Qk,1  +  Σ ψ0,i · Qk,i",
        "P10|Faktori kombinacije ψ0:  uporabno opterećenje 0,70;  snijeg 0,50;  vjetar 0,60.",
        "P10|Svako promjenjivo djelovanje razmatra se redom kao prevladavajuće, a ostala s"
        " faktorom ψ0. Promjenjiva djelovanja nanose se samo u polja u kojima djeluju"
        " nepovoljno na promatranu veličinu (šahovski raspored), pa su prikazane anvelope"
        " mjerodavne za svaki presjek nosača. Stalno djelovanje uzima se s istim faktorom"
        " γG,sup ili γG,inf u svim poljima.",
        "H2|1.4 Nacionalno određeni parametri",
        "T9\nParametar\tVrijednost\tNorma\tNapomena\nγM0\t1,00\tHRN EN 1993-1-1,"
        " 6.1(1)\tpreporučena vrijednost EN\nγM1\t1,00\tHRN EN 1993-1-1, 6.1(1)\tpreporučena"
        " vrijednost EN\nγG,sup\t1,35\tHRN EN 1990, tablica A1.2(B)\tpreporučena vrijednost"
        " EN\nγG,inf\t1,00\tHRN EN 1990, tablica A1.2(B)\tpreporučena vrijednost"
        " EN\nγQ\t1,50\tHRN EN 1990, tablica A1.2(B)\tpreporučena vrijednost EN\nψ0 – uporabno"
        " opterećenje\t0,70\tHRN EN 1990, tablica A1.1\tpreporučena vrijednost EN\nψ0 –"
        " snijeg\t0,50\tHRN EN 1990, tablica A1.1\tpreporučena vrijednost EN\nψ0 –"
        " vjetar\t0,60\tHRN EN 1990, tablica A1.1\tpreporučena vrijednost EN\ngranica ukupnog"
        " progiba\tL/250\tHRN EN 1993-1-1, 7.2.1; HRN EN 1990, A1.4\tpreporučena vrijednost"
        " EN\ngranica progiba od promjenjivih djelovanja w3\tL/300\tHRN EN 1993-1-1, 7.2.1; HRN"
        " EN 1990, A1.4\tpreporučena vrijednost EN\nλ_LT,0\t0,40\tHRN EN 1993-1-1,"
        " 6.3.2.3(1)\tpreporučena vrijednost EN\nβ\t0,75\tHRN EN 1993-1-1,"
        " 6.3.2.3(1)\tpreporučena vrijednost EN",
        "Pb10|Provjerite vrijednosti prema nacionalnom dodatku.",
        "H1|2. Poprečni presjek",
        "S nostrel_presjek.bmp 420",
        "T9\nVeličina\tVrijednost\tVeličina\tVrijednost\nh\t300,0 mm\tA\t53,81 cm²\nb\t150,0"
        " mm\tIy\t8356 cm⁴\ntw\t7,1 mm\tWel,y\t557,1 cm³\ntf\t10,7 mm\tWpl,y\t628,4"
        " cm³\nr\t15,0 mm\tIz\t603,8 cm⁴\nAv,z\t25,68 cm²\tIt\t20,12 cm⁴\nmasa\t42,2"
        " kg/m\tIw\t125900 cm⁶",
        "P9|Presječne veličine izračunate su iz nazivnih mjera profila (uključujući"
        " zaobljenja).",
        "H2|2.1 Klasifikacija poprečnog presjeka (savijanje oko osi y)",
        "P10|ε = √(235 / fy) = √(235 / 355) = 0,814",
        "P10|Pojasnica (tlačni prepust):  c/tf = 5,28;   9ε = 7,32;  10ε = 8,14;  14ε = 11,39  "
        " →  klasa 1",
        "P10|Hrbat (savijanje):  c/tw = 35,03;   72ε = 58,58;  83ε = 67,53;  124ε = 100,89   → "
        " klasa 1",
        "Pb10|Poprečni presjek je klase 1 (HRN EN 1993-1-1, tablica 5.2).",
        "H1|3. Rezultati statičkog proračuna",
        "P10|Unutarnje sile određene su metodom konačnih elemenata (gredni elementi, 20"
        " elemenata po polju, EIy = 17548 kNm²). Prikazane su anvelope GSN kombinacija.",
        "H2|3.1 Momenti savijanja",
        "S nostrel_M.bmp 480",
        "H2|3.2 Momenti savijanja i poprečne sile",
        "S nostrel_V.bmp 480",
        "T9\nPolje\tMEd,max [kNm]\tMEd,min [kNm]\t|VEd|,max [kN]\n1\t55,25\t-80,50\t75,50",
        "H2|3.3 Reakcije ležajeva",
        "S nostrel_R.bmp 480",
        "T8\nLežaj\tx"
        " [m]\tGk\tQk,max\tQk,min\tSk,max\tSk,min\tWk,max\tWk,min\nA\t0,00\t12,50\t6,00\t0,00\t9,"
        "00\t0,00\t0,00\t-4,50\nB\t6,00\t15,25\t7,50\t-0,50\t11,25\t-0,25\t0,75\t-5,60",
        "T8\nLežaj\tREd,max [kN]\tREd,min [kN]\tMEd,min [kNm]\tMEd,max"
        " [kNm]\nA\t40,10\t8,20\t–\t–\nB\t52,30\t10,90\t-80,50\t1,00",
        "P9|Reakcije su u kN, pozitivne prema gore. Karakteristične vrijednosti promjenjivih"
        " djelovanja su anvelope za nepovoljan raspored po poljima; REd su anvelope GSN"
        " kombinacija. MEd,min i MEd,max – moment upetog kraja iz anvelopa GSN (negativan: vlak"
        " u gornjem pojasu).",
        "H1|4. Dokazi graničnog stanja nosivosti (GSN)",
        "H2|4.1 Otpornost poprečnog presjeka",
        "P10|Klasa 1 – plastična otpornost:  Wy = Wpl,y = 628,4 cm³",
        "P10|Mc,Rd = Wy · fy / γM0 = 628,4 cm³ × 355 N/mm² / 1,00 = 223,08 kNm",
        "P10|Vpl,Rd = Av,z · (fy / √3) / γM0 = 25,68 cm² × (355 / √3) N/mm² / 1,00 = 526,38 kN",
        "P10|Posmično izbočavanje hrpta (6.2.6(6)):  hw/tw = 39,24 ≤ 72ε/η = 58,58 (η = 1,0)  –"
        " provjera nije potrebna.",
        "P9|Interakcija M–V (6.2.8): za VEd > 0,5 Vpl,Rd otpornost na savijanje reducira se s ρ"
        " = (2VEd / Vpl,Rd – 1)²:  My,V,Rd = (Wpl,y – ρ Aw² / (4tw)) fy / γM0 (6.30),  Aw = hw"
        " · tw,  hw = h – 2tf. Konzervativno se u svakom presjeku istodobno uzimaju najveće"
        " vrijednosti |MEd| i |VEd| iz anvelopa.",
        "P9|Bočno-torzijsko izvijanje (BTI, 6.3.2):  Mcr = C1 · π² E Iz / Lcr² · √( Iw/Iz +"
        " Lcr² G It / (π² E Iz) ),  opterećenje u središtu posmika;  λ_LT = √(Wy fy / Mcr); "
        " krivulja prema 6.3.2.3 (valjani profili, λ_LT,0 = 0,4;  β = 0,75;  h/b ≤ 2: α_LT ="
        " 0,34,  h/b > 2: α_LT = 0,49).",
        "P9|Duljina izvijanja Lcr = duljina polja;  C1 = 1,13.",
        "P9|Pretpostavlja se da svako bočno pridržanje sprječava i bočni pomak i uvijanje"
        " cijelog presjeka.",
        "H2|4.2 Dokazi po poljima",
        "P9|Brojevi u zagradama su točke norme HRN EN 1993-1-1.",
        "Pb10|Polje 1  (L = 6,00 m)",
        "P10|Savijanje (6.2.5):  |MEd|,max / Mc,Rd = 80,50 / 223,08 = 0,361 ≤ 1,0  –"
        " zadovoljava",
        "P10|Posmik (6.2.6):  |VEd|,max / Vpl,Rd = 75,50 / 526,38 = 0,143 ≤ 1,0  – zadovoljava",
        "P10|Interakcija M–V (6.2.8):  mjerodavan presjek x = 6,00 m;  |MEd| = 80,50 kNm; "
        " |VEd| = 75,50 kN ≤ 0,5 Vpl,Rd = 263,19 kN  – nema redukcije:  My,V,Rd = Mc,Rd ="
        " 223,08 kNm",
        "P10|       |MEd| / My,V,Rd = 80,50 / 223,08 = 0,361 ≤ 1,0  – zadovoljava",
        "P10|BTI (6.3.2.2, 6.3.2.3):  Lcr = 6,00 m;  Mcr = 150,20 kNm;  λ_LT = 1,219;  χ_LT ="
        " 0,512;  Mb,Rd = χ_LT Wy fy / γM1 = 114,21 kNm",
        "P10|       |MEd|,max / Mb,Rd = 80,50 / 114,21 = 0,705 ≤ 1,0  – zadovoljava",
        "H1|5. Dokazi graničnog stanja uporabljivosti (GSU)",
        "S nostrel_w.bmp 480",
        "P10|Granične vrijednosti progiba (HRN EN 1990, A1.4.3):  ukupni progib |w| ≤ L/250,"
        " prema dolje i prema gore;  progib od promjenjivih djelovanja w3 ≤ L/300.",
        "Pb10|Polje 1  (L = 6,00 m)",
        "P10|Ukupni progib (A1.4.3), mjerodavan prema dolje:  w = 12,34 mm;  L/250 = 24,00 mm; "
        " w / (L/250) = 12,34 / 24,00 = 0,514 ≤ 1,0  – zadovoljava",
        "P10|Progib od promjenjivih djelovanja (A1.4.3):  w3 = 7,50 mm;  L/300 = 20,00 mm; "
        " 7,50 / 20,00 = 0,375 ≤ 1,0  – zadovoljava",
        "P10|",
        "P10|Izradio: ______________________   Datum: ____________",
        "P10|",
        "P10|Kontrolirao: ______________________   Datum: ____________",
        "P10|",
        "H1|6. Zaključak",
        "T9\nPolje\tM\tV\tM–V\tBTI\tw uk.\tw prom.\n1\t36,1 %\t14,3 %\t36,1 %\t70,5 %\t51,4"
        " %\t37,5 %",
        "Pb10|Najveća iskoristivost: 70,5 %",
        "Pb11|Profil IPE 300 (S355) ZADOVOLJAVA sve provedene dokaze GSN i GSU.",
        "P10|",
        "P9|Napomena: proračun ne obuhvaća lokalne dokaze na mjestima ležajeva (unos"
        " koncentriranih sila, ukrućenja), uzdužne sile, dokaze priključaka, zamor ni dinamičke"
        " učinke.",
    };
    // Exact equality fixes both the content and the order of every block, so any change of
    // wording, rounding or format in the report must be mirrored in the list.
    EXPECT_THAT(BlokoviIzvjestaja(UlazJednogPolja(), RezultatJednogPolja()),
                ElementsAreArray(ocekivano));
}

TEST(Izvjestaj, SlikeRedomPoglavlja) {
    const auto z = Zapis(UlazJednogPolja(), RezultatJednogPolja());
    std::vector<std::string> slike;
    for (const auto& unos : z)
        if (Pocinje(unos, "Selection.InlineShapes.AddPicture(")) slike.push_back(unos);
    // The pictures appear in chapter order: the scheme in chapter 1, the section in chapter 2, M,
    // V and R in chapter 3, and w in chapter 5.
    EXPECT_THAT(slike,
                ElementsAreArray(
                    {"Selection.InlineShapes.AddPicture(\"nostrel_shema.bmp\", 0 B)",
                     "Selection.InlineShapes.AddPicture(\"nostrel_presjek.bmp\", 0 B)",
                     "Selection.InlineShapes.AddPicture(\"nostrel_M.bmp\", 0 B)",
                     "Selection.InlineShapes.AddPicture(\"nostrel_V.bmp\", 0 B)",
                     "Selection.InlineShapes.AddPicture(\"nostrel_R.bmp\", 0 B)",
                     "Selection.InlineShapes.AddPicture(\"nostrel_w.bmp\", 0 B)"}));
}

// The example beam stretched to ten identical spans, analysed for real.
TEST(Izvjestaj, DesetPolja) {
    TUlaz u;
    TRezultati r;
    // Fills the input for ten equal spans and runs the real calculation on it.
    PrimjerProracunat(u, r, 10);
    const auto b = BlokoviIzvjestaja(u, r);

    // Only table blocks start with "T". In the one-span report they come in this order: loads,
    // national parameters, section, envelopes, characteristic reactions, design reactions,
    // conclusion.
    const auto tablice = Pocinju(b, "T");
    ASSERT_EQ(tablice.size(), 7u);
    // A table block starts "T9\n" and its last row has no newline, so the count equals the header
    // plus the data rows. Ten spans give 11; eleven supports give 12.
    auto redovi = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
    EXPECT_EQ(redovi(tablice[0]), 11); // loads: header + spans 1..10
    EXPECT_EQ(redovi(tablice[3]), 11); // envelopes
    EXPECT_EQ(redovi(tablice[4]), 12); // characteristic reactions: header + A..K
    EXPECT_EQ(redovi(tablice[5]), 12); // design reactions
    EXPECT_EQ(redovi(tablice[6]), 11); // conclusion
    EXPECT_NE(tablice[0].find("\n10\t6,00\t"), std::string::npos);
    EXPECT_NE(tablice[4].find("\nA\t0,00\t"), std::string::npos);
    // The supports are lettered A to K for ten spans. K sits at 10 × 6,00 = 60,00 m, and no L
    // follows.
    EXPECT_NE(tablice[4].find("\nK\t60,00\t"), std::string::npos);
    EXPECT_EQ(tablice[4].find("\nL\t"), std::string::npos);

    // Each span appears once in chapter 4 and once in chapter 5.
    EXPECT_EQ(Pocinju(b, "Pb10|Polje ").size(), 20u);
    EXPECT_THAT(b, Contains("Pb10|Polje 10  (L = 6,00 m)"));
    EXPECT_THAT(b, Contains(testing::HasSubstr("preko 10 polja, ukupne duljine 60,00 m")));
    // Each span has exactly one buckling line, ten in all.
    EXPECT_EQ(Pocinju(b, "P10|BTI (6.3.2.2, 6.3.2.3):  Lcr = ").size(), 10u);
}

// The per-span extremes of the envelope table: only the span's own stations.
TEST(Izvjestaj, EkstremiPoPoljimaIzStanicaPolja) {
    TRezultati r;
    r.BrojTocaka = 4;
    // Stations 0 and 1 belong to span 1, and stations 2 and 3 to span 2; each span's extremes use
    // only its own stations.
    r.PoljeTocke = {1, 1, 2, 2};
    r.MEdMax = {-5, -3, 7, 2};
    r.MEdMin = {-6, -4, 1, -9};
    r.VEdMax = {1, 2, 3, 4};
    r.VEdMin = {-8, 0, -1, -2};
    const TEkstremiPolja p1 = EkstremiPolja(r, 1);
    EXPECT_EQ(p1.MMax, -3); // a span that only hogs keeps a negative largest moment
    EXPECT_EQ(p1.MMin, -6);
    // VMax is the largest magnitude over both shear envelopes. Span 1 has VEdMax {1, 2} and VEdMin
    // {-8, 0}, giving 8; span 2 gives 4 from VEdMax.
    EXPECT_EQ(p1.VMax, 8);
    const TEkstremiPolja p2 = EkstremiPolja(r, 2);
    EXPECT_EQ(p2.MMax, 7);
    EXPECT_EQ(p2.MMin, -9);
    EXPECT_EQ(p2.VMax, 4);
}

// ---- variants of single blocks -----------------------------------------------

class VarijanteIzvjestaja : public testing::Test {
  protected:
    // Each test edits the one-span input and results in place, and B() then rebuilds the report
    // from them. Results of span 1 sit at Polja[1].
    TUlaz u = UlazJednogPolja();
    TRezultati r = RezultatJednogPolja();
    std::vector<std::string> B() const { return BlokoviIzvjestaja(u, r); }
};

TEST_F(VarijanteIzvjestaja, BezBocnoTorzijskogIzvijanja) {
    u.ProvjeriBTI = false;
    const auto b = B();
    EXPECT_THAT(b, Contains("P9|Bočno-torzijsko izvijanje nije provjereno – pretpostavljeno je "
                            "da su tlačni pojasevi kontinuirano bočno pridržani (npr. pločom ili "
                            "sekundarnom konstrukcijom)."));
    EXPECT_TRUE(Pocinju(b, "P9|Bočno-torzijsko izvijanje (6.3.2)").empty());
    EXPECT_TRUE(Pocinju(b, "P9|Duljina izvijanja").empty());
    EXPECT_TRUE(Pocinju(b, "P10|BTI:").empty());
    EXPECT_TRUE(Pocinju(b, "P10|       MEd / Mb,Rd").empty());
    // The conclusion table loses its BTI column, leaving five check columns.
    EXPECT_THAT(b, Contains("T9\nPolje\tM\tV\tM–V\tw uk.\tw prom.\n1\t36,1 %\t14,3 %\t36,1 %\t51,4 "
                            "%\t37,5 %"));
}

// Point and partial loads echoed as entered, the mesh and what is not covered
// said as they now are, and the formula's C1 tied to the real diagram.
TEST_F(VarijanteIzvjestaja, KoncentriraneSileIDjelomicnaOpterecenja) {
    // Each force gives span, position a, action, P and the lateral restraint flag, which the table
    // prints as "da" or "ne".
    u.Sile = {{1, 2.5, DjelovanjeG, 20, true}, {1, 4, DjelovanjeQ, -3.5, false}};
    u.DjelomicnaOpterecenja = {{1, 1, 3, DjelovanjeW, -1, -2}};
    const auto b = B();
    EXPECT_THAT(b, Contains("T9\nSila\tPolje\ta [m]\tDjelovanje\tP [kN]\tBočno pridržanje\n1\t1\t2,"
                            "50\tG\t20,00\tda\n2\t1\t4,00\tQ\t-3,50\tne"));
    EXPECT_THAT(b, Contains("T9\nOpterećenje\tPolje\ta [m]\tb [m]\tDjelovanje\tpa [kN/m]\tpb "
                            "[kN/m]\n1\t1\t1,00\t3,00\tW\t-1,00\t-2,00"));
    EXPECT_EQ(Pocinju(b, "P9|C1 je zadan i mora odgovarati stvarnom dijagramu").size(), 1u);
    EXPECT_EQ(Pocinju(b, "P9|Koncentrirane sile s bočnim pridržanjem").size(), 1u);
    EXPECT_EQ(Pocinju(b, "P9|Napomena: proračun ne obuhvaća lokalne dokaze na mjestima ležajeva i "
                         "koncentriranih sila")
                  .size(),
              1u);
    // The mesh sentence sits inside a longer block, so every block is searched for it as a
    // substring.
    bool mreza = false;
    for (const std::string& blok : b)
        mreza = mreza || blok.find("20 jednakih elemenata po polju i čvor pod svakom "
                                   "koncentriranom silom i na krajevima djelomičnih "
                                   "opterećenja") != std::string::npos;
    EXPECT_TRUE(mreza);
    // Without them none of it.
    u.Sile.clear();
    // Clearing the forces and the partial loads must remove their tables and the C1 warning too.
    u.DjelomicnaOpterecenja.clear();
    const auto c = B();
    EXPECT_TRUE(Pocinju(c, "T9\nSila\t").empty());
    EXPECT_TRUE(Pocinju(c, "P9|C1 je zadan").empty());
}

TEST_F(VarijanteIzvjestaja, ZadanaDuljinaIzvijanja) {
    // A given Lcr is printed as the spacing of the lateral restraints instead of the span length.
    u.Lcr = 2.5;
    EXPECT_THAT(B(), Contains("P9|Duljina izvijanja Lcr = 2,50 m (razmak bočnih pridržanja, "
                              "najviše duljina polja);  C1 = 1,13."));
}

TEST_F(VarijanteIzvjestaja, AnalizaVlastitihVrijednosti) {
    // As the expected text shows, NacinMcr 1 switches the buckling text to the eigenvalue
    // analysis, and HvatisteOpterecenja 1 places the load on the top flange.
    u.NacinMcr = 1;
    u.HvatisteOpterecenja = 1;
    u.Lcr = 2.0;
    r.Polja[1].Lcr = 2.0;
    r.Polja[1].AlfaCr = 1.7454;
    r.Polja[1].MEdBTI = 98.765;
    // As the expected lines show, the segment runs from 2,00 to 4,00 m with MA = 20, MB = -30, q =
    // 40, q at zg = 38,5 and zg = 150 mm.
    r.Polja[1].SegmentBTI = {2.0, 4.0, 20, -30, 40, 38.5, 150, false, 0, 0, {}, {}};
    r.Polja[1].KombinacijaBTI.GamaG = 1.35;
    r.Polja[1].KombinacijaBTI.Vodece = 1;
    // Per the expected line, Vodece = 1 prints snow as leading, and the zero in Polja prints "–"
    // for wind.
    r.Polja[1].KombinacijaBTI.Polja = {1u, 1u, 0u};
    const auto b = B();
    EXPECT_THAT(b,
                Contains("P9|Bočno-torzijsko izvijanje (BTI, 6.3.2):  Mcr = α_cr · MEd iz analize "
                         "vlastitih vrijednosti svakog segmenta između bočnih pridržanja "
                         "(tankostijeni gredni elementi, viljuškasti oslonci, k = kw = 1) za "
                         "svaki raspored GSN kombinacija (6.10) koji može biti mjerodavan "
                         "(kombinacije najvećeg i najmanjeg momenta u svakoj točki segmenta "
                         "te isti rasporedi s drugim vodećim promjenjivim djelovanjem),  "
                         "opterećenje na gornjem pojasu (vlastita težina u središtu posmika);  "
                         "λ_LT = √(Wy fy / Mcr);  krivulja prema 6.3.2.3 (valjani profili, "
                         "λ_LT,0 = 0,4;  β = 0,75;  h/b ≤ 2: α_LT = 0,34,  h/b > 2: α_LT = "
                         "0,49)."));
    EXPECT_THAT(b, Contains("P9|Bočna pridržanja na ležajevima i svakih 2,00 m od lijevog "
                            "ležaja polja (razmak najviše duljina polja)."));
    // Under the eigenvalue method, the buckling-length note is replaced by the restraint sentence.
    EXPECT_TRUE(Pocinju(b, "P9|Duljina izvijanja").empty());
    EXPECT_THAT(b, Contains("P9|Pretpostavlja se da svako bočno pridržanje sprječava i bočni "
                            "pomak i uvijanje cijelog presjeka."));
    // The governing segment, its arrangement and diagram: what a checker needs
    // to recompute alpha_cr.
    const std::vector<std::string> bti = Pocinju(b, "P10|BTI (6.3.2.2, 6.3.2.3):  mjerodavan");
    ASSERT_EQ(bti.size(), 1u);
    EXPECT_EQ(bti[0], "P10|BTI (6.3.2.2, 6.3.2.3):  mjerodavan segment 2,00 – 4,00 m od lijevog "
                      "ležaja polja, Lcr = 2,00 m (16 elemenata);  zg = +150,0 mm od središta "
                      "posmika");
    EXPECT_THAT(b, Contains("P10|       raspored opterećenja (6.10):  γG = 1,35;  vodeće: snijeg "
                            "(γQ), ostala s γQ ψ0;  uporabno: polja 1;  snijeg: polja 1;  "
                            "vjetar: –"));
    // M(x) = 20 (1 - x/2) - 30 x/2 + 40 x (2 - x) / 2 on L = 2: vertex at
    // x = 1 + (-30 - 20) / 80 = 0.375, M = 20 - 25 * 0.375 + 20 * 0.375 * 1.625
    // = 22.8125, smaller than |MB| = 30: the extreme is the right end.
    EXPECT_THAT(b, Contains("P10|       dijagram segmenta (M > 0 vlak u donjem pojasu):  MA = "
                            "20,00 kNm;  MB = -30,00 kNm;  ekstrem M = -30,00 kNm na 2,00 m od "
                            "početka segmenta;  q = 40,000 kN/m, od toga na visini zg 38,500 "
                            "kN/m"));
    // With more load the vertex governs: q = 80, x = 1 - 50/160 = 0.6875,
    // M = 20 - 25 * 0.6875 + 40 * 0.6875 * 1.3125 = 38.90625.
    r.Polja[1].SegmentBTI.q = 80;
    EXPECT_THAT(B(), Contains(testing::HasSubstr("ekstrem M = 38,91 kNm na 0,69 m od početka")));
    r.Polja[1].SegmentBTI.q = 40;
    // The product is 1,7454 × 98,765 = 172,38 kNm; MEd,seg itself is printed rounded to 98,77.
    ASSERT_EQ(
        Pocinju(b, "P10|       α_cr = 1,7454;  Mcr = α_cr · MEd,seg = 1,7454 · 98,77 = ").size(),
        1u);
    ASSERT_EQ(Pocinju(b, "P10|       MEd,seg / Mb,Rd = 98,77 / ").size(), 1u);
    // No positive factor: chi_LT = 1, said in the span line.
    r.Polja[1].AlfaCr = 0;
    EXPECT_EQ(Pocinju(B(), "P10|       nema pozitivnog α_cr (nijedan pojas nije tlačen):  χ_LT = "
                           "1;  Mb,Rd = Wy fy / γM1 = ")
                  .size(),
              1u);
    // At the shear centre, restraints at the supports only.
    u.HvatisteOpterecenja = 0;
    // Lcr = 0 leaves restraints at the supports only, so the segment is the whole span.
    u.Lcr = 0;
    const auto c = B();
    EXPECT_EQ(Pocinju(c, "P9|Bočno-torzijsko izvijanje (BTI, 6.3.2):  Mcr = α_cr").size(), 1u);
    EXPECT_THAT(c, Contains(testing::HasSubstr("djelovanjem),  opterećenje u središtu posmika;")));
    EXPECT_THAT(c, Contains("P9|Bočna pridržanja samo na ležajevima:  segment je cijelo polje."));
}

TEST_F(VarijanteIzvjestaja, KlasaTriElasticnaOtpornost) {
    r.Klasa = 3;
    r.KlasaPojasnice = 3;
    // Wy is held in mm³: 557 100 mm³ prints as 557,1 cm³.
    r.Wy = 557100;
    const auto b = B();
    EXPECT_THAT(b, Contains("P10|Klasa 3 – elastična otpornost:  Wy = Wel,y = 557,1 cm³"));
    EXPECT_THAT(b, Contains("Pb10|Poprečni presjek je klase 3 (HRN EN 1993-1-1, tablica 5.2)."));
    EXPECT_TRUE(Pocinju(b, "Pb10|Presjeci klase 4").empty());
}

TEST_F(VarijanteIzvjestaja, KlasaCetiriUpozorenjeINastavak) {
    r.Klasa = 4;
    r.KlasaHrpta = 4;
    r.Zadovoljava = false;
    const auto b = B();
    const auto klasa = std::find(
        b.begin(), b.end(), "Pb10|Poprečni presjek je klase 4 (HRN EN 1993-1-1, tablica 5.2).");
    ASSERT_NE(klasa, b.end());
    // The class 4 warning is followed directly by the chapter 3 heading.
    EXPECT_EQ(*(klasa + 1), "Pb10|Presjeci klase 4 nisu obuhvaćeni programom – potrebno je "
                            "odabrati drugi profil.");
    EXPECT_EQ(*(klasa + 2), "H1|3. Rezultati statičkog proračuna");
    // The resistance line prints r.Wy as it stands, 628,4 cm³ from the fixture, under the elastic
    // label.
    EXPECT_THAT(b, Contains("P10|Klasa 4 – elastična otpornost:  Wy = Wel,y = 628,4 cm³"));
    const auto presuda =
        std::find(b.begin(), b.end(), "Pbr11|Profil IPE 300 (S355) NE ZADOVOLJAVA.");
    ASSERT_NE(presuda, b.end());
    EXPECT_EQ(*(presuda + 1), "Pb10|Odaberite veći profil ili višu kvalitetu čelika.");
}

TEST_F(VarijanteIzvjestaja, OdizanjePosebnimRetkom) {
    // 0,02 mm over L/250 = 24 mm gives 0,0008, which prints as 0,001.
    r.Polja[1].Wup = 0.02;
    EXPECT_THAT(B(), Contains("P10|Ukupni progib prema gore (odizanje):  wup = 0,02 mm;  0,02 / "
                              "24,00 = 0,001 ≤ 1,0  – zadovoljava"));
    r.Polja[1].Wup = 0.01; // at the threshold: no line
    EXPECT_TRUE(Pocinju(B(), "P10|Ukupni progib prema gore").empty());
    // Uplift governs: shown first, negative, with the ratio of the conclusion.
    r.Polja[1].Wmax = 0.45;
    r.Polja[1].Wup = 3.18;
    // 3.18 / 24 = 0.1325 prints as 0,133 in the line and as 13,3 % in the w uk. column of the
    // conclusion.
    r.Polja[1].EtaW = 3.18 / 24;
    const auto b = B();
    const auto gore = std::find(b.begin(), b.end(),
                                "P10|Ukupni progib (A1.4.3), mjerodavan prema gore (odizanje):  w "
                                "= -3,18 mm;  L/250 = 24,00 mm;  |w| / (L/250) = 3,18 / 24,00 = "
                                "0,133 ≤ 1,0  – zadovoljava");
    ASSERT_NE(gore, b.end());
    EXPECT_EQ(*(gore + 1), "P10|Ukupni progib prema dolje:  wmax = 0,45 mm;  0,45 / 24,00 = "
                           "0,019 ≤ 1,0  – zadovoljava");
    EXPECT_THAT(b, Contains(testing::HasSubstr("\t13,3 %\t37,5 %")));
}

TEST_F(VarijanteIzvjestaja, InterakcijaNaGraniciPolovineVplRd) {
    r.Polja[1].VEdMV = 0.5 * r.VplRd; // exactly half: no reduction
    EXPECT_THAT(B(), Contains("P10|Interakcija M–V (6.2.8):  mjerodavan presjek x = 6,00 m;  "
                              "|MEd| = 80,50 kNm;  |VEd| = 263,19 kN ≤ 0,5 Vpl,Rd = 263,19 kN  "
                              "– nema redukcije:  My,V,Rd = Mc,Rd = 223,08 kNm"));
    // Above the half: rho = (2 * 300 / 526.38 - 1)^2 = 0.0195611; IPE 300:
    // hw = 300 - 2 * 10.7 = 278.6, Aw = 1978.06 mm2,
    // rho Aw^2 / (4 tw) = 0.0195611 * 1978.06^2 / 28.4 = 2694.97 mm3.
    r.Polja[1].VEdMV = 300;
    r.Polja[1].RhoMV = 0.0195611;
    r.Polja[1].MyVRd = 222.12;
    r.Polja[1].EtaMV = 0.3624;
    const std::vector<std::string> b = B();
    EXPECT_THAT(b, Contains("P10|Interakcija M–V (6.2.8):  mjerodavan presjek x = 6,00 m;  "
                            "|MEd| = 80,50 kNm;  |VEd| = 300,00 kN > 0,5 Vpl,Rd = 263,19 kN"));
    EXPECT_THAT(b, Contains("P10|       ρ = (2 · 300,00 / 526,38 – 1)² = 0,0196;  hw = h – 2tf "
                            "= 278,6 mm;  Aw = hw · tw = 1978,1 mm²"));
    EXPECT_THAT(b, Contains("P10|       My,V,Rd = (Wpl,y – ρ Aw² / (4tw)) fy / γM0;   ρ Aw² / "
                            "(4tw) = 0,0196 · 1978,1² / (4 · 7,1) mm³ = 2,69 cm³"));
    EXPECT_THAT(b, Contains("P10|       My,V,Rd = (628,4 – 2,69) cm³ × 355 N/mm² / 1,00 = "
                            "222,12 kNm"));
    EXPECT_THAT(b, Contains("P10|       |MEd| / My,V,Rd = 80,50 / 222,12 = 0,362 ≤ 1,0  – "
                            "zadovoljava"));
}

TEST_F(VarijanteIzvjestaja, OmjerTocnoJedanZadovoljavaMaloViseNe) {
    r.Polja[1].EtaM = 1.0;
    r.Polja[1].EtaBTI = 1.0004; // shows as 1,000 and still fails
    r.Polja[1].Wmax = 24;       // ratio exactly 1
    r.Polja[1].EtaW = 1.0;
    // 1.0004 prints as 100,0 %, yet the verdict still fails because Zadovoljava is false.
    r.MaxIskoristivost = 1.0004;
    r.Zadovoljava = false;
    const auto b = B();
    EXPECT_THAT(b, Contains("P10|Savijanje (6.2.5):  |MEd|,max / Mc,Rd = 80,50 / 223,08 = 1,000 "
                            "≤ 1,0  – zadovoljava"));
    // The failed line bold and red.
    EXPECT_THAT(b, Contains("Pbr10|       |MEd|,max / Mb,Rd = 80,50 / 114,21 = 1,000 > 1,0  – NE "
                            "ZADOVOLJAVA"));
    EXPECT_THAT(b, Contains("P10|Ukupni progib (A1.4.3), mjerodavan prema dolje:  w = 24,00 mm;  "
                            "L/250 = 24,00 mm;  w / (L/250) = 24,00 / 24,00 = 1,000 ≤ 1,0  – "
                            "zadovoljava"));
    EXPECT_THAT(b, Contains("Pb10|Najveća iskoristivost: 100,0 %"));
    // Only buckling failed: only its advice.
    const auto presuda =
        std::find(b.begin(), b.end(), "Pbr11|Profil IPE 300 (S355) NE ZADOVOLJAVA.");
    ASSERT_NE(presuda, b.end());
    EXPECT_EQ(*(presuda + 1), "Pb10|Smanjite razmak bočnih pridržanja ili odaberite profil veće "
                              "bočne krutosti.");
    // After the advice, an empty paragraph closes the verdict.
    EXPECT_EQ(*(presuda + 2), "P10|");
}

// The verdict's advice names what mends each kind of failed check.
TEST_F(VarijanteIzvjestaja, SavjetPremaNeuspjelomDokazu) {
    const std::string cvrstoca = "Pb10|Odaberite veći profil ili višu kvalitetu čelika.";
    const std::string bti =
        "Pb10|Smanjite razmak bočnih pridržanja ili odaberite profil veće bočne krutosti.";
    const std::string progib = "Pb10|Odaberite profil veće krutosti (viši profil).";
    struct {
        // A pointer to member lets one loop raise a different ratio of span 1 in each case.
        double TRezPolje::*eta;
        double vrijednost;
        std::vector<std::string> savjeti;
        std::string crveni; // the start of the red line
    } const slucajevi[] = {
        {&TRezPolje::EtaV, 1.2, {cvrstoca}, "Pbr10|Posmik (6.2.6)"},
        {&TRezPolje::EtaMV, 1.01, {cvrstoca}, "Pbr10|       |MEd| / My,V,Rd"},
        {&TRezPolje::EtaW, 1.5, {progib}, "Pbr10|Ukupni progib (A1.4.3)"},
        {&TRezPolje::EtaW2, 1.1, {progib}, "Pbr10|Progib od promjenjivih djelovanja"},
    };
    for (const auto& s : slucajevi) {
        // A fresh result per case keeps exactly one ratio above 1.0 at a time.
        TRezultati rr = RezultatJednogPolja();
        rr.Polja[1].*s.eta = s.vrijednost;
        rr.MaxIskoristivost = s.vrijednost;
        rr.Zadovoljava = false;
        const auto b = BlokoviIzvjestaja(u, rr);
        auto presuda = std::find(b.begin(), b.end(), "Pbr11|Profil IPE 300 (S355) NE ZADOVOLJAVA.");
        ASSERT_NE(presuda, b.end());
        std::vector<std::string> savjeti;
        // The advice lines are the bold 10-point blocks right after the verdict; the loop stops at
        // the first block with another prefix or at the end.
        for (++presuda; presuda != b.end() && Pocinje(*presuda, "Pb10|"); ++presuda)
            savjeti.push_back(*presuda);
        EXPECT_EQ(savjeti, s.savjeti) << s.crveni;
        // Exactly one red line besides the verdict: the failed check's.
        std::vector<std::string> crveni = Pocinju(b, "Pbr10|");
        ASSERT_EQ(crveni.size(), 1u) << s.crveni;
        EXPECT_TRUE(Pocinje(crveni[0], s.crveni)) << crveni[0];
    }
    // Buckling and deflection together: both pieces of advice, in order.
    r.Polja[1].EtaBTI = 1.3;
    r.Polja[1].EtaW2 = 1.2;
    r.Zadovoljava = false;
    const auto b = B();
    auto presuda = std::find(b.begin(), b.end(), "Pbr11|Profil IPE 300 (S355) NE ZADOVOLJAVA.");
    ASSERT_NE(presuda, b.end());
    EXPECT_EQ(*(presuda + 1), bti);
    EXPECT_EQ(*(presuda + 2), progib);
}

TEST_F(VarijanteIzvjestaja, KrajeviVlastitaTezinaIPosmicnoIzbocavanje) {
    u.LijeviUpet = true;
    u.VlastitaTezina = false;
    u.Projekt.clear();
    // hw/tw = 70 exceeds 72ε/η = 72 × 0,8136 / 1,0 = 58,58, so a red line replaces "provjera nije
    // potrebna".
    r.HwTw = 70;
    const auto b = B();
    EXPECT_THAT(b, Contains(testing::HasSubstr("Lijevi kraj: upet; desni kraj: upet.")));
    EXPECT_THAT(b, Contains("P10|Vlastita težina profila nije uključena u proračun."));
    // A cleared project still prints its label, with an empty value.
    EXPECT_THAT(b, Contains("Pb10|Projekt: "));
    EXPECT_THAT(b, Contains("Pbr10|Posmično izbočavanje hrpta (6.2.6(6)):  hw/tw = 70,00 > 72ε/η "
                            "= 58,58  – POTREBNA PROVJERA prema HRN EN 1993-1-5!"));
}

TEST_F(VarijanteIzvjestaja, KorisnikovTekstProlaziKrozOznake) {
    u.Projekt = "Hala #2 & <x>";
    // Only '#' codes are converted; '&', '<' and '>' pass through unchanged.
    EXPECT_THAT(B(), Contains("Pb10|Projekt: Hala ² & <x>"));
}

// ---- failures ------------------------------------------------------------------

TEST(IzvjestajGreske, KvarUSadrzajuIpakOstavljaDokumentVidljiv) {
    SnimacWorda s;
    // With fault index 40, the refused call is not logged and the EGreska reaches the caller. The
    // two closing calls are still logged, as entries 40 and 41.
    s.PostaviKvar(40);
    EXPECT_THROW(PisiIzvjestaj(UlazJednogPolja(), RezultatJednogPolja(), SlikeBezBajtova, Datum, Vrijeme, s),
                 EGreska);
    const auto& z = s.Zapis();
    ASSERT_EQ(z.size(), 42u);
    EXPECT_EQ(z[40], "ScreenUpdating = true");
    EXPECT_EQ(z[41], "Visible = true");
}

TEST(IzvjestajGreske, ZapisiKojiSeNeSlazuNeDolazeDoDokumenta) {
    SnimacWorda s;
    TUlaz u = UlazJednogPolja();
    TRezultati r = RezultatJednogPolja();
    // BrojPolja 11 and then 2 both disagree with results that hold one span, and Celik = 3
    // disagrees with the results; each run throws ENutarnjaGreska.
    u.BrojPolja = 11;
    EXPECT_THROW(PisiIzvjestaj(u, r, SlikeBezBajtova, Datum, Vrijeme, s), ENutarnjaGreska);
    u.BrojPolja = 2; // one span of results only
    EXPECT_THROW(PisiIzvjestaj(u, r, SlikeBezBajtova, Datum, Vrijeme, s), ENutarnjaGreska);
    u = UlazJednogPolja();
    u.Celik = 3;
    EXPECT_THROW(PisiIzvjestaj(u, r, SlikeBezBajtova, Datum, Vrijeme, s), ENutarnjaGreska);
    // The same recorder is still empty after three failed runs, because the checks throw before
    // the first call, the screen switch included.
    EXPECT_TRUE(s.Zapis().empty());
}

} // namespace

// Each text that shows a material constant or a fixed Eurocode number is
// built from, or checked against, the one constant the calculation uses: a
// change of the constant changes the text or fails here.
TEST(IzvjestajKonstante, TekstoviPokazujuKonstanteProracuna) {
    // The report is built once and searched below by substring in every block.
    const auto b = BlokoviIzvjestaja(UlazJednogPolja(), RezultatJednogPolja());
    const auto sadrzi = [&](const std::string& dio) {
        return std::any_of(b.begin(), b.end(),
                           [&](const std::string& x) { return x.find(dio) != std::string::npos; });
    };
    // "210 000": thousands apart by a space, as the report writes moduli.
    const auto tisuce = [](double v) {
        // Traced: "210000" gets a blank at index 3 and becomes "210 000"; "81000" gets one at
        // index 2 and becomes "81 000". Three digits or fewer stay unchanged.
        std::string t = FormatirajBroj(v, 0);
        for (auto i = static_cast<long>(t.size()) - 3; i > 0; i -= 3)
            t.insert(static_cast<std::size_t>(i), " ");
        return t;
    };
    EXPECT_TRUE(sadrzi("E = " + tisuce(ModulElasticnosti) + " N/mm²"));
    EXPECT_TRUE(sadrzi("G = " + tisuce(ModulPosmika) + " N/mm²"));
    EXPECT_TRUE(sadrzi("ε = √(" + FormatirajBroj(FyReferentni, 0) + " / fy)"));
    // ε from the fixture ties each class limit to its printed product. For example, √(235/355) ≈
    // 0,8136 gives "9ε = 7,32" for the flange's class 1 limit.
    const double e = RezultatJednogPolja().Eps;
    for (const double k :
         {PojasnicaKlasa1, PojasnicaKlasa2, PojasnicaKlasa3, HrbatKlasa1, HrbatKlasa2, HrbatKlasa3})
        EXPECT_TRUE(sadrzi(FormatirajBroj(k, 0) + "ε = " + FormatirajBroj(k * e, 2))) << k;
    EXPECT_TRUE(sadrzi(FormatirajBroj(GranicaIzbocavanjaHrpta, 0) +
                       "ε/η = " + FormatirajBroj(GranicaIzbocavanjaHrpta * e / FaktorEta, 2) +
                       " (η = " + FormatirajBroj(FaktorEta, 1) + ")"));
    // UdioBezRedukcije with one decimal forms "0,5 Vpl,Rd", both in the rule and in the span line.
    const std::string pola = FormatirajBroj(UdioBezRedukcije, 1) + " Vpl,Rd";
    EXPECT_TRUE(sadrzi("za VEd > " + pola));
    EXPECT_TRUE(sadrzi("≤ " + pola + " = "));
    EXPECT_TRUE(sadrzi(
        "λ_LT,0 = " + FormatirajBroj(LambdaLT0, 1) + ";  β = " + FormatirajBroj(BetaLT, 2) +
        ";  h/b ≤ " + FormatirajBroj(OmjerHBKrivulje, 0) +
        ": α_LT = " + FormatirajBroj(AlfaKrivuljaB, 2) + ",  h/b > " +
        FormatirajBroj(OmjerHBKrivulje, 0) + ": α_LT = " + FormatirajBroj(AlfaKrivuljaC, 2) + ")"));
    // The mass per metre of the section table: A = 53,81 cm² of IPE 300.
    EXPECT_TRUE(sadrzi("masa\t" +
                       FormatirajBroj(RezultatJednogPolja().Profil.A * GustocaCelika / 1e6, 1) +
                       " kg/m"));
}

namespace {

// Every slip of the input table, read and calculated: its warnings framed
// before chapter 1, with the report's decimal comma whatever the user's
// separator, and the conclusion "… – uz upozorenja"; nothing for a
// plausible design.
TEST(IzvjestajUpozorenja, OkvirPrijePrvogPoglavljaIZakljucak) {
    // Every slip runs under both separators, so the report's decimal comma must not depend on the
    // separator set for the test.
    for (const char sep : {',', '.'}) {
        // The separator object lives for one iteration of the outer loop.
        const TSeparatorZaTest separator(sep);
        for (const TSlipUnosa& s : SlipoviUnosa()) {
            TUlaz u;
            // Each slip goes through the real JSON reader and the real calculation.
            ProcitajUlazJson(s.Json, u);
            TRezultati r;
            Proracunaj(u, r);
            const auto b = BlokoviIzvjestaja(u, r);
            const auto datum = std::find(b.begin(), b.end(), "P10|Datum: " + Datum);
            ASSERT_NE(datum, b.end());
            // The warning frame is a T10 table block: its first row is the title, and each further
            // row holds one warning text.
            std::string okvir = "T10\nUPOZORENJA – neuobičajene ulazne vrijednosti";
            for (const std::string& t : s.Upozorenja)
                okvir += "\n" + t; // the table's texts, written with a decimal comma
            if (s.Upozorenja.empty())
                EXPECT_EQ(*(datum + 1), "H1|1. Ulazni podaci") << s.Opis;
            else
                EXPECT_EQ(*(datum + 1), okvir) << s.Opis << " " << sep;
            // Bold, in red when the beam fails.
            auto zakljucak = Pocinju(b, "Pb11|Profil ");
            // The conclusion may be bold (Pb11) or bold and red (Pbr11); together there must be
            // exactly one.
            for (const std::string& crveno : Pocinju(b, "Pbr11|Profil "))
                zakljucak.push_back(crveno);
            ASSERT_EQ(zakljucak.size(), 1u);
            const std::string kraj = " – uz upozorenja (na početku izvještaja).";
            // The size check comes first because compare with a start position past the end would
            // throw std::out_of_range.
            EXPECT_EQ(
                zakljucak[0].size() > kraj.size() &&
                    zakljucak[0].compare(zakljucak[0].size() - kraj.size(), kraj.size(), kraj) == 0,
                !s.Upozorenja.empty())
                << zakljucak[0];
        }
    }
}

} // namespace

namespace {

// A two-span beam with a point load over its middle support and one in each
// span: the web section shows every check with its type, its intermediate
// values and its verdict, and the closing note points to it.
TEST(IzvjestajHrpta, DvaPoljaSaSilomNadLezajem) {
    TUlaz u;
    // Two 6 m spans with no line loads and no self-weight, so only the three G forces load the
    // web. They are 20 kN mid span 1, 30 kN over support B (span 2, a = 0) and 20 kN mid span 2.
    ProcitajUlazJson(R"({"Polja": [{"L": 6, "g": 0, "q": 0, "s": 0, "w": 0},
                                   {"L": 6, "g": 0, "q": 0, "s": 0, "w": 0}],
                         "VlastitaTezina": false, "ProvjeriHrbat": true,
                         "Sile": [{"Polje": 1, "a": 3, "Djelovanje": "G", "P": 20},
                                  {"Polje": 2, "a": 0, "Djelovanje": "G", "P": 30},
                                  {"Polje": 2, "a": 3, "Djelovanje": "G", "P": 20}]})",
                     u);
    TRezultati r;
    Proracunaj(u, r);
    // All blocks are joined into one text, so each phrase is found regardless of block boundaries.
    const std::string sve = TekstIzvjestaja(u, r);
    // Hand values (IPE 300, S355, gamma_M1 = 1): F_Rd 321,9 (c, ss 100),
    // 281,0 (b, ss 0) kN; type (a), ss 0: with m2 = 0,02 (278,6 / 10,7)^2 =
    // 13,559 lambda_F = 0,505 and FRd 367,9 kN, with m2 = 0 lambda_F = 0,455
    // and FRd 301,9 kN, both self-consistent, the smaller taken; chi_F =
    // min(0,5 / 0,455; 1,0) = min(1,098; 1,0). FEd 1,35 x 6,25, 20, 57,5, 30 kN.
    for (const char* tekst :
         {"4.3 Hrbat pod poprečnim silama (HRN EN 1993-1-5)",
          "Ležaj A, x = 0,00 m – tip (c) slike 6.1", "Sila 1, x = 3,00 m – tip (a) slike 6.1",
          "Ležaj B, x = 6,00 m – tip (b) slike 6.1", "Sila 2, x = 6,00 m – tip (b) slike 6.1",
          "Sila 3, x = 9,00 m – tip (a) slike 6.1", "Ležaj C, x = 12,00 m – tip (c) slike 6.1",
          "FEd = REd,max = 8,44 kN", "FEd = REd,max = 77,63 kN", "FEd = 40,50 kN", "FEd = 27,00 kN",
          "= 321,9 kN  (6.1)", "= 301,9 kN  (6.1)", "= 281,0 kN  (6.1)",
          "Obje grane 6.5(1) su moguće: s m2 = 13,559 je λF = 0,505 > 0,5 i FRd = 367,9 kN; s m2 "
          "= 0 je λF = 0,455 ≤ 0,5 i FRd = 301,9 kN. Mjerodavna je manja otpornost (na strani "
          "sigurnosti), m2 = 0,000.",
          "χF = min(0,5 / λF; 1,0) = min(1,098; 1,0) = 1,000  (6.3)",
          // Over support B: the smaller of (a) and (b).
          "Sila stoji nad ležajem, unutar njegove duljine: provjerava se kao tip (a) i kao tip "
          "(b).",
          "Mjerodavna je manja otpornost:  tip (a) FRd = 301,9 kN;  tip (b) FRd = 281,0 kN  →  "
          "tip (b)",
          "otpornost hrpta na unos sila provjerena je u točki 4.3"})
        EXPECT_NE(sve.find(tekst), std::string::npos) << tekst;
    // A load 30 mm from an end on an end plate (support A), IPE 300 in S235:
    // type (c) weighed with (a), the three lengths of 6.5(3) and the
    // smallest. By hand (m1 = 150 / 7,1, m2 = 0): (a) ly = 21,4 (1 +
    // sqrt(m1)) = 119,8 mm, FRd = 199,8 kN; (c) c = 30, le = 30, (6.10)
    // 119,8, (6.11) 30 + 10,7 sqrt(m1 / 2 + (30 / 10,7)^2) = 75,9, (6.12) 30
    // + 10,7 sqrt(m1) = 79,2 mm; kF = 2 + 6 x 30 / 278,6 = 2,646, lambda_F =
    // 0,444, FRd = 235 x 75,93 x 7,1 = 126,7 kN.
    {
        // The copy keeps u intact for the later checks. Only the steel, the bearing flag of
        // support A and the forces change.
        TUlaz c = u;
        c.Celik = 0;
        c.PrekoPojasniceLezaja[0] = false;
        // One 60 kN G force sits 0.03 m from the left end; the expected FEd is 1,35 × 60 = 81,00
        // kN.
        c.Sile = {{1, 0.03, DjelovanjeG, 60, false, true, 0}};
        TRezultati rc;
        Proracunaj(c, rc);
        std::string kraj = TekstIzvjestaja(c, rc);
        for (const char* tekst :
             {"Sila 1, x = 0,03 m – tip (c) slike 6.1",
              "FEd = 81,00 kN (izraz (6.10) HRN EN 1990 za sile na tom mjestu);  ss = 0,0 mm; "
              "razmak do kraja c = 30,0 mm",
              "Bliži rub krutog ležaja udaljen je c = 30,0 mm od lijevog kraja nosača, manje od hw "
              "= 278,6 mm: sila se prema kraju ne može raširiti, pa se provjerava i kao tip (c).",
              "Mjerodavna je manja otpornost:  tip (a) FRd = 199,8 kN;  tip (c) FRd = 126,7 kN  →  "
              "tip (c)",
              "kF = 2 + 6 (ss + c) / hw = 2 + 6 · (0,0 + 30,0) / 278,6 = 2,646 ≤ 6",
              "ly: ss + 2 tf (1 + √(m1 + m2)) = 119,8 mm  (6.10);  le + tf √(m1 / 2 + (le / tf)² + "
              "m2) = 75,9 mm  (6.11);  le + tf √(m1 + m2) = 79,2 mm  (6.12)",
              "ly = 75,9 mm, najmanja od (6.10), (6.11) i (6.12): izraz (6.11)  (6.5(3))",
              "χF = min(0,5 / λF; 1,0) = min(1,126; 1,0) = 1,000  (6.3)", "= 126,7 kN  (6.1)",
              "η2 = FEd / FRd = 81,00 / 126,7 = 0,639"})
            EXPECT_NE(kraj.find(tekst), std::string::npos) << tekst;
        // A bearing of 100 mm centred on the axis of the end plate: 50 mm on
        // the beam.
        c.Sile = {{1, 0, DjelovanjeG, 60, false, true, 100}};
        // Proracunaj refills rc for the new force. The 100 mm bearing is centred on the end, so 50
        // mm of it lies on the beam.
        Proracunaj(c, rc);
        kraj = TekstIzvjestaja(c, rc);
        EXPECT_NE(kraj.find("Kruti ležaj od 100,0 mm seže preko kraja nosača: uzima se njegov dio "
                            "na nosaču, ss = 50,0 mm (na strani sigurnosti)."),
                  std::string::npos);
        // With ss = 50 mm, the sentence comparing the bearing with hw must not appear.
        EXPECT_EQ(kraj.find("veća je od hw"), std::string::npos);
    }
    // A load on web cleats and a support without a flange bearing are named
    // as not checked.
    u.Sile[1].PrekoPojasnice = false;
    // u.Sile[1] is the force over support B. Marking it and support A as not entering through a
    // flange lists both as unchecked, and that force gets no block of its own.
    u.PrekoPojasniceLezaja[0] = false;
    Proracunaj(u, r);
    const std::string izuzeti = TekstIzvjestaja(u, r);
    EXPECT_NE(izuzeti.find("Bez provjere (sila ne ulazi u hrbat preko pojasnice): ležaj A, sila 2."),
              std::string::npos);
    EXPECT_EQ(izuzeti.find("Sila 2, x"), std::string::npos);
    // Off: no section.
    u.ProvjeriHrbat = false;
    // The calculation is rerun so the results match the input with the web check switched off.
    Proracunaj(u, r);
    EXPECT_EQ(TekstIzvjestaja(u, r).find("Hrbat pod poprečnim silama"), std::string::npos);
}

} // namespace

namespace {

// The roof rule is stated with its clause under the combinations, only when on.
TEST(IzvjestajKrova, PraviloSKlauzulom) {
    TUlaz u = UlazJednogPolja();
    const TRezultati r = RezultatJednogPolja();
    // The lambda captures u by reference and rebuilds the report on each call, so it sees the flag
    // set after its definition.
    const auto ima = [&] {
        for (const std::string& blok : BlokoviIzvjestaja(u, r))
            if (blok.find("Krov kategorije H: uporabno opterećenje ne kombinira se ni sa snijegom "
                          "ni s vjetrom (HRN EN 1991-1-1, 3.3.2(1)).") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_FALSE(ima());
    u.KrovKategorijeH = true;
    EXPECT_TRUE(ima());
}

} // namespace

namespace {

// A simple span with a point load and a partial line load in its only
// buckling segment: the printed extreme is the statics value, not the
// parabola of the uniform load, and both loads are listed so that the
// diagram can be rebuilt.
TEST(IzvjestajBtiSegmenta, EkstremISileUSegmentu) {
    TUlaz u;
    ProcitajUlazJson(R"({"Polja": [{"L": 6, "g": 2, "q": 0, "s": 0, "w": 0}],
                         "VlastitaTezina": false, "NacinMcr": 1, "HvatisteOpterecenja": 1,
                         "Sile": [{"Polje": 1, "a": 2, "Djelovanje": "G", "P": 20}],
                         "DjelomicnaOpterecenja": [{"Polje": 1, "a": 4, "b": 5,
                                                    "Djelovanje": "G", "pa": 6, "pb": 6}]})",
                     u);
    TRezultati r;
    Proracunaj(u, r);
    // The design values are q = 1,35 × 2 = 2,700 kN/m, P = 1,35 × 20 = 27,00 kN and p = 1,35 × 6 =
    // 8,100 kN/m. With MA = MB = 0, the segment is the whole span, so x from its start equals x
    // from the left support.
    std::string sve;
    for (const std::string& blok : BlokoviIzvjestaja(u, r))
        sve += blok + "\n";
    // Statics of the simple span at the point load (x = 2, the shear changes
    // sign there): P a b / L = 20 * 2 * 4 / 6 = 26.667, g x (L - x) / 2 = 8,
    // the partial load's reaction 6 * 1.5 / 6 = 1.5 times x = 3; together
    // 37.667 kNm, times gamma_G = 1.35: 50.85 kNm. The parabola of g alone
    // would give 1.35 * 9 = 12.15 kNm at 3 m.
    for (const char* tekst :
         {"raspored opterećenja (6.10):  γG = 1,35;  bez promjenjivih djelovanja",
          "MA = 0,00 kNm;  MB = 0,00 kNm;  ekstrem M = 50,85 kNm na 2,00 m od početka segmenta;  "
          "q = 2,700 kN/m, od toga na visini zg 2,700 kN/m",
          "       uz q u segmentu, na visini zg (računske vrijednosti, x od početka segmenta):  "
          "sila P = 27,00 kN na x = 2,00 m;  linijsko opterećenje p = 8,100 – 8,100 kN/m od "
          "4,00 do 5,00 m"})
        EXPECT_NE(sve.find(tekst), std::string::npos) << tekst << "\n" << sve;
}

} // namespace
