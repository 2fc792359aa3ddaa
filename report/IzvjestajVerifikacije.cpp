/*
 * Types the verification report, listing each case's result against its reference, into a
 * WordAplikacija, and delivers it as .docx or PDF bytes or as a saved file. PisiVerifikaciju sets
 * up the page and then writes a title page with the pass count, a summary table and one block per
 * case, in that order, from the same list of outcomes. VerifikacijaUMemoriji builds it in a
 * GraditeljDocx, reusing the calculation report's clock, date format and DokumentIliPdf.
 * SpremiVerifikaciju writes the target file only after those bytes exist.
 */
#include "IzvjestajVerifikacije.h"

#include "Datoteke.h"
#include "Operacije.h"
#include "Platforma.h"
#include "Verzija.h"
#include "Word.h"
#include "Zaglavlje.h"
#include "docx/Dijelovi.h"
#include "docx/Graditelj.h"

namespace {

// The summary table has eight columns: a size smaller than the calculation
// report's tables.
constexpr int VelicinaTablice = 8;

// It appears in the running header and, with the program's name, in the document properties.
const std::string NaslovDokumenta = "Verifikacija programa";

std::string Program() {
    return std::string(NazivPrograma) + " " + VerzijaPrograma;
}

// Every number is formatted with the report's decimal separator, so it matches the calculation
// report.
std::string Vr(double v) {
    return VrijednostVerifikacije(v, SeparatorIzvjestaja);
}

std::string SJedinicom(double v, const std::string& jedinica) {
    return Vr(v) + (jedinica.empty() ? "" : " " + jedinica);
}

void Odlomak(const std::string& t, TWord& w) {
    DodajOdlomak(t, false, VelicinaTeksta, PoravnanjeLijevo, w);
}

void Naslovnica(const std::vector<TIshodVerifikacije>& ishodi, const std::string& sustav,
                const std::string& datum, TWord& w) {
    DodajOdlomak("VERIFIKACIJA PROGRAMA " + std::string(NazivPrograma), true, VelicinaNaslova,
                 PoravnanjeSredina, w);
    DodajOdlomak("Rezultati programa uspoređeni sa zatvorenim oblicima, objavljenim tablicama i "
                 "nabrajanjem svih rasporeda opterećenja",
                 false, VelicinaPodnaslova, PoravnanjeSredina, w);
    DodajOdlomak("HRN EN 1990, HRN EN 1993-1-1, HRN EN 1993-1-5", false, VelicinaTeksta,
                 PoravnanjeSredina, w);
    Odlomak("", w);
    DodajOdlomak("Program: " + Program(), true, VelicinaTeksta, PoravnanjeLijevo, w);
    DodajOdlomak("Sustav: " + sustav, true, VelicinaTeksta, PoravnanjeLijevo, w);
    Odlomak("Datum: " + datum, w);
    // The pass count is worked out here from Zadovoljava; the failed count is simply the total
    // minus it, so the two always add up.
    std::size_t zadovoljava = 0;
    for (const TIshodVerifikacije& i : ishodi)
        zadovoljava += i.Zadovoljava ? 1 : 0;
    Odlomak("Slučajeva: " + std::to_string(ishodi.size()) + ", zadovoljava: " +
                std::to_string(zadovoljava) + ", ne zadovoljava: " +
                std::to_string(ishodi.size() - zadovoljava) + ".",
            w);
    // A failure is summarised from all outcomes by PorukaVerifikacije rather than listed case by
    // case.
    if (SveZadovoljava(ishodi))
        DodajOdlomak("Svi slučajevi verifikacije ZADOVOLJAVAJU.", true, VelicinaPodnaslova,
                     PoravnanjeLijevo, w);
    else
        DodajNeuspjeh(PorukaVerifikacije(ishodi), VelicinaPodnaslova, PoravnanjeLijevo, w);
    Odlomak("", w);
    DodajOdlomak("Svaki slučaj proračunava program na ovom računalu, istim putem kojim proračunava "
                 "projekt (čitanje unosa, proračun, dokazi), a referentnu vrijednost daje izvor "
                 "naveden uz slučaj, bez funkcija programa. Odstupanje je (program − referenca) / "
                 "|referenca|; slučaj zadovoljava kad je njegova apsolutna vrijednost najviše "
                 "jednaka toleranciji. Nositelji projektiranja i kontrole ovim izvještajem "
                 "dokumentiraju inačicu programa i sustav na kojem su rezultati dobiveni.",
                 false, VelicinaNapomene, PoravnanjeLijevo, w);
}

void Sazetak(const std::vector<TIshodVerifikacije>& ishodi, TWord& w) {
    DodajNaslov("1. Sažetak", 1, w);
    // The header row has eight tab-separated columns, matching VelicinaTablice.
    std::vector<std::string> redovi{
        "Oznaka\tVeličina\tReferenca\tProgram\tJedinica\tOdstupanje\tTolerancija\tOcjena"};
    for (const TIshodVerifikacije& i : ishodi) {
        const TSlucajVerifikacije& s = *i.Slucaj;
        // A case whose calculation failed has no numbers: its reference, value and deviation print
        // as "–", while its tolerance and verdict are still shown.
        const bool broj = i.Greska.empty();
        std::string red = s.Oznaka;
        // Each cell is appended after SeparatorCelija, giving the table's eight cells per row:
        // Oznaka plus these seven.
        for (const std::string& c :
             {s.Velicina, broj ? Vr(i.Referenca) : "–", broj ? Vr(i.Program) : "–", s.Jedinica,
              broj ? OdstupanjeVerifikacije(i.Odstupanje, SeparatorIzvjestaja) : "–",
              TolerancijaVerifikacije(s.Tolerancija, SeparatorIzvjestaja),
              std::string(i.Zadovoljava ? "zadovoljava" : "NE ZADOVOLJAVA")})
            red += SeparatorCelija + c;
        redovi.push_back(red);
    }
    DodajTablicu(redovi, VelicinaTablice, w);
}

void Slucajevi(const std::vector<TIshodVerifikacije>& ishodi, TWord& w) {
    DodajNaslov("2. Slučajevi verifikacije", 1, w);
    // Starts empty, so a first case with an empty Skupina gets no subheading.
    std::string skupina;
    int brojSkupine = 0;
    for (const TIshodVerifikacije& i : ishodi) {
        const TSlucajVerifikacije& s = *i.Slucaj;
        // A subheading is written whenever the group differs from the previous case's group. A
        // group that appears again after another one gets a second subheading with the next
        // number.
        if (s.Skupina != skupina) {
            skupina = s.Skupina;
            DodajNaslov("2." + std::to_string(++brojSkupine) + " " + skupina, 2, w);
        }
        std::vector<TRedak> blok;
        blok.push_back({s.Oznaka + " – " + s.Velicina, true});
        blok.push_back({"Opis: " + s.Opis});
        blok.push_back({"Izvor: " + s.Izvor});
        // The same split as the summary: values and deviation only when the calculation produced
        // them, otherwise the error text.
        if (i.Greska.empty()) {
            blok.push_back({"Referentna vrijednost: " + SJedinicom(i.Referenca, s.Jedinica)});
            blok.push_back({"Vrijednost programa: " + SJedinicom(i.Program, s.Jedinica)});
            blok.push_back({"Odstupanje: " +
                            OdstupanjeVerifikacije(i.Odstupanje, SeparatorIzvjestaja) +
                            " (tolerancija " +
                            TolerancijaVerifikacije(s.Tolerancija, SeparatorIzvjestaja) + ")"});
        } else {
            blok.push_back({"Proračun slučaja nije uspio: " + i.Greska, false, true});
        }
        if (i.Zadovoljava)
            blok.push_back({"zadovoljava", true});
        else
            blok.push_back({"NE ZADOVOLJAVA", true, true});
        // An empty line closes the block, separating it from the next case.
        blok.push_back({""});
        // The case's lines go to BlokNaJednojStranici as one block.
        BlokNaJednojStranici(blok, VelicinaTeksta, w);
    }
}

} // namespace

void PisiVerifikaciju(const std::vector<TIshodVerifikacije>& ishodi, const std::string& sustav,
                      const std::string& datum, const QDateTime& vrijeme, WordAplikacija& word) {
    word.ScreenUpdating(false);
    WordDokument& dokument = word.Documents().Add();
    // Every page names what was verified, where and when.
    PisiZaglavljeIPodnozje(NaslovDokumenta + " – " + sustav, Program() + " – " + datum,
                           PostaviStranicu(dokument), dokument);
    PisiSvojstva(NaslovDokumenta + " " + NazivPrograma, sustav, vrijeme, dokument);
    TWord w{dokument, word.Selection()};
    Naslovnica(ishodi, sustav, datum, w);
    Sazetak(ishodi, w);
    Slucajevi(ishodi, w);
    word.ScreenUpdating(true);
    word.Visible(true);
}

std::string VerifikacijaUMemoriji(const std::vector<TIshodVerifikacije>& ishodi, const bool pdf,
                                  const TNapredak& napredak, const std::string& radnaMapa) {
    // There are no pictures in this report, so progress starts at the document step: 10 for a PDF,
    // 40 for a .docx.
    if (napredak.Javi) napredak.Javi(pdf ? 10 : 40, "Izrada dokumenta…");
    if (napredak.Prekinuto && napredak.Prekinuto()) throw EPrekinuto();
    GraditeljDocx word;
    // One reading of the clock feeds both the printed date and the document properties.
    const QDateTime sada = VrijemeIzvjestaja();
    PisiVerifikaciju(ishodi, OpisSustava(), DatumIzvjestaja(sada), sada, word);
    // A .docx needs no working folder, so an empty path is passed and no private folder is
    // created.
    if (!pdf) return DokumentIliPdf(Paket(word.Dokument()), false, "", napredak);
    // Only for a PDF: the folder holds the temporary .docx and LibreOffice's output until the
    // conversion ends.
    const TPrivatnaMapa radna(radnaMapa.empty() ? SistemskaPrivremenaMapa() : radnaMapa);
    return DokumentIliPdf(Paket(word.Dokument()), true, radna.Put(), napredak);
}

void SpremiVerifikaciju(const std::vector<TIshodVerifikacije>& ishodi, const std::string& put,
                        const TNapredak& napredak, const std::string& radnaMapa) {
    // The whole report is built before `put` is written, so an earlier file there is left as it
    // was if building fails.
    ZapisiDokument(put, VerifikacijaUMemoriji(ishodi, JePdf(put), napredak, radnaMapa), napredak);
}
