/*
 * Exercises the low-level writers that turn report content into calls on a Word-like object,
 * checked against the text log that a SnimacWorda recorder keeps of every call. A fixture gives
 * each test a recorder with one document and a TWord bound to it, and strips the Documents.Add()
 * entry so each expected list starts with the writer's own calls. The tests fix the exact order of
 * calls for paragraphs, headings, pictures and tables, what happens when the recorder refuses a
 * call, and the pure text helpers that split rows and format percentages, verdicts and end
 * conditions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Greska.h"
#include "Operacije.h"
#include "Snimac.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// A recorder with a document already added; its log starts empty.
class ZapisOperacija : public testing::Test {
  protected:
    // Declaration order matters: the recorder must exist before the document it adds, and both
    // must exist before the TWord that binds that document to the recorder's selection.
    SnimacWorda snimac;
    WordDokument& dok = snimac.Documents().Add();
    TWord w{dok, snimac.Selection()};
    // An index of -1 is the value used where no call should fail; the failure test later moves it
    // to a real call index.
    ZapisOperacija() { snimac.PostaviKvar(-1); }
    std::vector<std::string> Zapis() const {
        auto z = snimac.Zapis();
        z.erase(z.begin()); // Documents.Add()
        return z;
    }
};

TEST_F(ZapisOperacija, OdlomakPostavljaFontPoravnanjeITekstSOznakama) {
    // The "#<" code comes out as "≤" in the typed text, and the bold flag is logged as -1 for true
    // and 0 for false.
    DodajOdlomak("Mc,Rd #< 1,0", true, 16, 1, w);
    DodajOdlomak("", false, 9, 0, w);
    EXPECT_THAT(Zapis(),
                ElementsAre("Selection.Font.Bold = -1", "Selection.Font.Size = 16",
                            "Selection.ParagraphFormat.Alignment = 1",
                            "Selection.TypeText(\"Mc,Rd ≤ 1,0\")", "Selection.TypeParagraph()",
                            "Selection.Font.Bold = 0", "Selection.Font.Size = 9",
                            "Selection.ParagraphFormat.Alignment = 0", "Selection.TypeText(\"\")",
                            "Selection.TypeParagraph()"));
}

TEST_F(ZapisOperacija, NaslovPoIdentifikatoruStilaSPonistenimFontom) {
    // The expected log maps level 1 to style -2 and level 2 to style -3. The font is reset after
    // the style is set, and style -1 is restored once the paragraph is typed.
    DodajNaslov("1. Ulazni podaci", 1, w);
    DodajNaslov("2.1 Klasifikacija #e", 2, w);
    EXPECT_THAT(Zapis(),
                ElementsAre("Selection.Style = -2", "Selection.Font.Reset()",
                            "Selection.ParagraphFormat.Alignment = 0",
                            "Selection.TypeText(\"1. Ulazni podaci\")", "Selection.TypeParagraph()",
                            "Selection.Style = -1", "Selection.Style = -3",
                            "Selection.Font.Reset()", "Selection.ParagraphFormat.Alignment = 0",
                            "Selection.TypeText(\"2.1 Klasifikacija ε\")",
                            "Selection.TypeParagraph()", "Selection.Style = -1"));
}

TEST_F(ZapisOperacija, SlikaUgradenaUCentriranomOdlomku) {
    // The log records a picture by its name and byte count: the four bytes of the literal appear
    // as "4 B".
    DodajSliku({QByteArray("\x89PNG"), QStringLiteral("nostrel_M.bmp")}, 480, w);
    EXPECT_THAT(Zapis(),
                ElementsAre("Selection.ParagraphFormat.Alignment = 1",
                            "Selection.InlineShapes.AddPicture(\"nostrel_M.bmp\", 4 B)",
                            "Picture.LockAspectRatio = -1", "Picture.Width = 480",
                            "Selection.EndKey(6)", "Selection.TypeParagraph()",
                            "Selection.ParagraphFormat.Alignment = 0"));
}

TEST_F(ZapisOperacija, TablicaZaglavljeOdredujeStupce) {
    // The second row has a surplus cell (dropped), the third one cell too few
    // (its last cell stays empty: no call for it).
    DodajTablicu({"Polje\tcm#2", "1\t2\t3", "x"}, 9, w);
    // The row count comes from the list (3) and the column count from the header's two cells,
    // giving Tables.Add(..., 3, 2); the header's "cm#2" is converted like paragraph text.
    EXPECT_THAT(
        Zapis(),
        ElementsAre("Document.Tables.Add(Selection.Range, 3, 2)", "Table.Borders.Enable = 1",
                    "Table.Range.Font.Size = 9", "Table.Range.ParagraphFormat.Alignment = 1",
                    "Table.Range.ParagraphFormat.SpaceAfter = 0",
                    "Table.Range.ParagraphFormat.SpaceBefore = 0",
                    "Table.Cell(1, 1).Range.Text = \"Polje\"",
                    "Table.Cell(1, 2).Range.Text = \"cm²\"", "Table.Cell(2, 1).Range.Text = \"1\"",
                    "Table.Cell(2, 2).Range.Text = \"2\"", "Table.Cell(3, 1).Range.Text = \"x\"",
                    "Table.Rows.Item(1).Range.Font.Bold = -1",
                    "Table.Rows.Item(1).Shading.BackgroundPatternColor = 14277081",
                    "Table.Rows.Item(1).HeadingFormat = -1", "Selection.EndKey(6)",
                    "Selection.TypeParagraph()"));
}

TEST_F(ZapisOperacija, TablicaKojaNeUspijeNeZavrsavaOdlomkom) {
    // The call that writes the second cell is refused: the error travels on
    // and no paragraph follows the broken table.
    snimac.PostaviKvar(1 + 7);
    // The fault index counts the Documents.Add() entry (1) and the seven table calls up to and
    // including the first cell. The next call, which writes the second cell, is refused and does
    // not appear in the log.
    EXPECT_THROW(DodajTablicu({"a\tb", "c\td"}, 9, w), EGreska);
    const auto z = Zapis();
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z.back(), "Table.Cell(1, 1).Range.Text = \"a\"");
}

TEST_F(ZapisOperacija, PraznaListaRedovaJeGreskaBezPoziva) {
    // An empty row list has no header to size the table from, so the call throws before anything
    // reaches the recorder.
    EXPECT_THROW(DodajTablicu({}, 9, w), EGreska);
    EXPECT_TRUE(Zapis().empty());
}

struct SlucajReda {
    const char* red;
    std::vector<std::string> celije;
};
class RastaviRedTest : public testing::TestWithParam<SlucajReda> {};

TEST_P(RastaviRedTest, TekstoviIzmeduTabova) {
    // The vector starts non-empty, so the expectations show that RastaviRed replaces its contents
    // rather than appending.
    std::vector<std::string> celije{"staro"};
    RastaviRed(GetParam().red, celije);
    EXPECT_THAT(celije, ElementsAreArray(GetParam().celije));
}

INSTANTIATE_TEST_SUITE_P(Redovi, RastaviRedTest,
                         testing::Values(SlucajReda{"", {""}}, SlucajReda{"a", {"a"}},
                                         SlucajReda{"a\tb", {"a", "b"}}, SlucajReda{"\t", {"", ""}},
                                         SlucajReda{"a\t\tb\t", {"a", "", "b", ""}}));

TEST(TekstoviBrojeva, PostotakOcjenaIKraj) {
    EXPECT_EQ(FormatirajPostotak(0.85), "85,0 %");
    EXPECT_EQ(FormatirajPostotak(1.0), "100,0 %");
    // 1.2345 becomes 123.45 %, which is shown with one decimal as "123,5 %".
    EXPECT_EQ(FormatirajPostotak(1.2345), "123,5 %");
    EXPECT_EQ(FormatirajPostotak(0), "0,0 %");
    // Exactly 1.0 satisfies; anything above fails, also what rounds to 1,000.
    EXPECT_EQ(TekstOcjene(1.0), " #< 1,0  – zadovoljava");
    EXPECT_EQ(TekstOcjene(0.0), " #< 1,0  – zadovoljava");
    EXPECT_EQ(TekstOcjene(1.0000001), " > 1,0  – NE ZADOVOLJAVA");
    // NaN is expected on the failing side, the same as any ratio above 1.0.
    EXPECT_EQ(TekstOcjene(std::nan("")), " > 1,0  – NE ZADOVOLJAVA");
    EXPECT_EQ(TekstKraja(true), "upet");
    EXPECT_EQ(TekstKraja(false), "zglobno oslonjen");
}

} // namespace
