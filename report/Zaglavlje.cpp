/*
 * Writes the page header and footer of the first section, and the built-in document properties,
 * through the word-processor interfaces. The overloads that take TUlaz derive the texts (project
 * and position, title and subject) and pass them to the overloads that take strings, which do the
 * writing. A part counts as absent when it is blank, not only when it is empty.
 */
#include "Zaglavlje.h"

#include "Oznake.h"
#include "Verzija.h"

namespace {

constexpr int VelicinaZaglavlja = 8; // points
const std::string Crtica = " – ";

// Blank means empty, or only spaces and tabs; a line break or any other character counts as text.
bool Prazan(const std::string& t) {
    return t.find_first_not_of(" \t") == std::string::npos;
}

QString ProgramSVerzijom() {
    return QString::fromUtf8(NazivPrograma) + u' ' + QString::fromUtf8(VerzijaPrograma);
}

} // namespace

// Only blank parts are dropped; kept parts go in as they are. Project "" with position "P1" gives
// "P1", and both given give "Projekt – P1".
std::string TekstZaglavlja(const TUlaz& ulaz) {
    std::string t;
    if (!Prazan(ulaz.Projekt)) t = ulaz.Projekt;
    if (!Prazan(ulaz.Pozicija)) t += (t.empty() ? "" : Crtica) + ulaz.Pozicija;
    return t;
}

void PisiZaglavljeIPodnozje(const TUlaz& ulaz, int sirinaTeksta, WordDokument& dokument) {
    PisiZaglavljeIPodnozje(TekstZaglavlja(ulaz), NazivPrograma, sirinaTeksta, dokument);
}

void PisiZaglavljeIPodnozje(const std::string& lijevo, const std::string& desno, int sirinaTeksta,
                            WordDokument& dokument) {
    // Only section 1 receives the header and footer.
    WordSekcija& sekcija = dokument.Sections().Item(1);

    WordRaspon& zaglavlje = sekcija.Headers().Item(ZaglavljeGlavno).Range();
    // The tab moves the right text to the right tab stop set below at `sirinaTeksta`, so it ends
    // at the right edge of the text.
    zaglavlje.Text(PretvoriOznake(lijevo) + u'\t' + PretvoriOznake(desno));
    zaglavlje.Font().Size(VelicinaZaglavlja);
    zaglavlje.ParagraphFormat().TabStops().Add(sirinaTeksta, TabulatorDesno);
    WordRub& crta = zaglavlje.ParagraphFormat().Borders().Item(RubDolje);
    crta.LineStyle(CrtaJednostruka);
    crta.LineWidth(DebljinaCrte050);

    // Fields, not numbers: the reader's word processor counts the pages.
    WordZaglavlje& podnozje = sekcija.Footers().Item(ZaglavljeGlavno);
    WordRaspon& cijelo = podnozje.Range();
    cijelo.Text(QStringLiteral("Stranica "));
    cijelo.Font().Size(VelicinaZaglavlja);
    cijelo.ParagraphFormat().Alignment(PoravnanjeSredina);
    // Each step takes a fresh Range of the whole footer and collapses it to its end, so the page
    // field, " od " and the page-count field follow one another in that order after "Stranica ".
    WordRaspon& stranica = podnozje.Range();
    stranica.Collapse(SazmiNaKraj);
    stranica.Fields().Add(stranica, PoljeStranica);
    WordRaspon& od = podnozje.Range();
    od.Collapse(SazmiNaKraj);
    od.InsertAfter(QStringLiteral(" od "));
    WordRaspon& ukupno = podnozje.Range();
    ukupno.Collapse(SazmiNaKraj);
    ukupno.Fields().Add(ukupno, PoljeBrojStranica);
}

void PisiSvojstva(const TUlaz& ulaz, const QDateTime& vrijeme, WordDokument& dokument) {
    std::string naslov = "Statički proračun";
    // The position is added to the title only when it is not blank; otherwise the title is the
    // bare text.
    if (!Prazan(ulaz.Pozicija)) naslov += Crtica + ulaz.Pozicija;
    PisiSvojstva(naslov, ulaz.Projekt, vrijeme, dokument);
}

void PisiSvojstva(const std::string& naslov, const std::string& tema, const QDateTime& vrijeme,
                  WordDokument& dokument) {
    WordSvojstva& svojstva = dokument.BuiltInDocumentProperties();
    svojstva.Item(SvojstvoNaslov).Value(PretvoriOznake(naslov));
    // A blank subject is written as an empty QString, not as the blank text.
    svojstva.Item(SvojstvoTema).Value(Prazan(tema) ? QString() : PretvoriOznake(tema));
    // Author, last author and application all get the same program name and version.
    svojstva.Item(SvojstvoAutor).Value(ProgramSVerzijom());
    svojstva.Item(SvojstvoZadnjiAutor).Value(ProgramSVerzijom());
    svojstva.Item(SvojstvoAplikacija).Value(ProgramSVerzijom());
    // Created and last saved both take `vrijeme`, so the two times are always equal.
    svojstva.Item(SvojstvoStvoreno).Value(vrijeme);
    svojstva.Item(SvojstvoSpremljeno).Value(vrijeme);
}
