/*
 * Writes the report into the word processor through the insertion point held in TWord. Each
 * operation sets the font and paragraph format at the selection, types text converted by
 * PretvoriOznake and ends with a paragraph mark, so each call appends at the document's end and
 * the next call starts a fresh paragraph. Formatting set by one call stays in force for the next
 * unless that call resets it, which is why headings reset the font and why pictures and tables
 * restore left alignment. Tables are built from TAB-separated rows, and the numeric helpers give
 * the report's texts of numbers, percentages and verdicts.
 */
#include "Operacije.h"

#include <algorithm>

#include "Brojevi.h"
#include "Greska.h"
#include "Oznake.h"

namespace {
int OleBool(bool v) {
    // The word processor's automation interface takes its own true and false values, not C++ bool.
    return v ? WordTrue : WordFalse;
}
} // namespace

void IdiNaKraj(TWord& w) {
    w.Selekcija.EndKey(JedinicaKrajDokumenta);
}

void DodajOdlomak(const std::string& tekst, bool bold, int velicina, int poravnanje, TWord& w) {
    w.Selekcija.Font().Bold(OleBool(bold));
    w.Selekcija.Font().Size(velicina);
    w.Selekcija.ParagraphFormat().Alignment(poravnanje);
    // The text goes through PretvoriOznake here, so callers write the '#' markup and never the
    // symbols themselves.
    w.Selekcija.TypeText(PretvoriOznake(tekst));
    w.Selekcija.TypeParagraph();
}

void DodajNeuspjeh(const std::string& tekst, int velicina, int poravnanje, TWord& w) {
    w.Selekcija.Font().Color(BojaCrvena);
    // The red is set before the paragraph is typed and reset to automatic after it, so only this
    // paragraph is coloured; the bold set by DodajOdlomak is left in force.
    DodajOdlomak(tekst, true, velicina, poravnanje, w);
    w.Selekcija.Font().Color(BojaAutomatska);
}

void DodajNaslov(const std::string& tekst, int razina, TWord& w) {
    // Built-in style identifiers (not names) keep the headings right in every
    // language version of the word processor.
    w.Selekcija.Style(StilNormal - razina);
    // Drops the bold and size left at the insertion point by earlier
    // paragraphs, so that the heading takes its style's font.
    w.Selekcija.Font().Reset();
    w.Selekcija.ParagraphFormat().Alignment(PoravnanjeLijevo);
    w.Selekcija.TypeText(PretvoriOznake(tekst));
    w.Selekcija.TypeParagraph();
    // Back to Normal so that the paragraph typed after the heading is body text, not another
    // heading.
    w.Selekcija.Style(StilNormal);
}

void DodajSliku(const TSlikaDokumenta& png, int sirina, TWord& w) {
    w.Selekcija.ParagraphFormat().Alignment(PoravnanjeSredina);
    WordSlika& slika = w.Selekcija.InlineShapes().AddPicture(png);
    // With the aspect ratio locked, setting the width scales the height with it.
    slika.LockAspectRatio(WordTrue);
    slika.Width(sirina);
    // Moves the insertion point back to the document's end so that the paragraph mark follows the
    // picture rather than going in front of it.
    IdiNaKraj(w);
    w.Selekcija.TypeParagraph();
    w.Selekcija.ParagraphFormat().Alignment(PoravnanjeLijevo);
}

void RastaviRed(const std::string& red, std::vector<std::string>& celije) {
    celije.clear();
    std::string::size_type pocetak = 0;
    for (;;) {
        const auto tab = red.find(SeparatorCelija, pocetak);
        if (tab == std::string::npos) break;
        celije.push_back(red.substr(pocetak, tab - pocetak));
        pocetak = tab + 1;
    }
    // The text after the last TAB is always added, so "a\t\tb" gives "a", "" and "b", and an empty
    // row gives one empty cell.
    celije.push_back(red.substr(pocetak));
}

void DodajTablicu(const std::vector<std::string>& redovi, int velicina, TWord& w) {
    if (redovi.empty()) throw EGreska("Tablica izvještaja nema redak zaglavlja.");
    std::vector<std::string> celije;
    RastaviRed(redovi.front(), celije);
    const int brojRedaka = static_cast<int>(redovi.size());
    const int brojStupaca = static_cast<int>(celije.size());

    WordTablica& t = w.Dokument.Tables().Add(w.Selekcija.Range(), brojRedaka, brojStupaca);
    t.Borders().Enable(1);
    t.Range().Font().Size(velicina);
    t.Range().ParagraphFormat().Alignment(PoravnanjeSredina);
    t.Range().ParagraphFormat().SpaceAfter(0);
    t.Range().ParagraphFormat().SpaceBefore(0);
    for (int r = 0; r < brojRedaka; ++r) {
        RastaviRed(redovi[static_cast<std::size_t>(r)], celije);
        // A row with fewer cells than the header leaves the remaining cells empty; a row with more
        // has its extra cells ignored.
        const int n = std::min(brojStupaca, static_cast<int>(celije.size()));
        for (int c = 0; c < n; ++c)
            t.Cell(r + 1, c + 1).Range().Text(PretvoriOznake(celije[static_cast<std::size_t>(c)]));
    }
    WordRed& zaglavlje = t.Rows().Item(1);
    zaglavlje.Range().Font().Bold(WordTrue);
    zaglavlje.Shading().BackgroundPatternColor(BojaZaglavlja);
    // The header row repeats at the top of every page the table runs onto.
    zaglavlje.HeadingFormat(WordTrue);
    // Leaves the table and adds a paragraph below it, so that the next text is not typed into the
    // last cell.
    IdiNaKraj(w);
    w.Selekcija.TypeParagraph();
}

std::string BrojIzvjestaja(double vrijednost, int decimala) {
    return FormatirajBroj(vrijednost, decimala, SeparatorIzvjestaja);
}

std::string FormatirajPostotak(double vrijednost) {
    return BrojIzvjestaja(vrijednost * 100, 1) + " %";
}

bool NeZadovoljava(double eta) {
    // A ratio that is not a number never passes as satisfied.
    return !(eta <= 1.0);
}

std::string TekstOcjene(double eta) {
    return NeZadovoljava(eta) ? " > 1,0  – NE ZADOVOLJAVA" : " #< 1,0  – zadovoljava";
}

std::string TekstKraja(bool upet) {
    return upet ? "upet" : "zglobno oslonjen";
}

void BlokNaJednojStranici(const std::vector<TRedak>& retci, int velicina, TWord& w) {
    WordOdlomak& format = w.Selekcija.ParagraphFormat();
    format.KeepWithNext(WordTrue);
    format.KeepTogether(WordTrue);
    for (std::size_t i = 0; i < retci.size(); ++i) {
        // The last line does not keep with the next, so a page may break after the block; the
        // earlier lines pull each other onto the same page.
        if (i + 1 == retci.size()) format.KeepWithNext(WordFalse);
        if (retci[i].Neuspjeh)
            DodajNeuspjeh(retci[i].Tekst, velicina, PoravnanjeLijevo, w);
        else
            DodajOdlomak(retci[i].Tekst, retci[i].Bold, velicina, PoravnanjeLijevo, w);
    }
    format.KeepTogether(WordFalse);
}

int PostaviStranicu(WordDokument& dokument) {
    constexpr int MarginaStranice = 57;
    constexpr int SirinaStranice = 595; // A4
    constexpr int RazmakPoslijeNormal = 3;
    WordPostavkeStranice& stranica = dokument.PageSetup();
    stranica.TopMargin(MarginaStranice);
    stranica.BottomMargin(MarginaStranice);
    stranica.LeftMargin(MarginaStranice);
    stranica.RightMargin(MarginaStranice);
    dokument.Styles().Item(StilNormal).ParagraphFormat().SpaceAfter(RazmakPoslijeNormal);
    // With 57 pt margins the text width is 595 - 2 × 57 = 481 pt, the width pictures can be given.
    return SirinaStranice - 2 * MarginaStranice;
}
