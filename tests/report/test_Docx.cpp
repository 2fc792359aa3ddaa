/*
 * Tests the builder that collects a report through the word-processor interface and packs it as a
 * DOCX zip. The tests cover the XML writer first, then each package part on its own, then
 * documents built through the same calls the report code makes (fixture GradenjeDokumenta), and
 * finally the packed zip, read back with libzip. The helpers parse the produced XML with
 * QXmlStreamReader: they check well-formedness, paragraph text outside tables, header and footer
 * text with fields, and the element texts of the property parts. Several tests build the same
 * document twice and compare bytes, so a package must depend only on its content and on the given
 * instant. Refused calls must throw EGreska.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <zip.h>

#include "Dijelovi.h"
#include "Graditelj.h"
#include "Greska.h"
#include "Operacije.h"
#include "Verzija.h"
#include "Xml.h"
#include "Zaglavlje.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// True when `xml` is well-formed; the first error in `poruka`.
bool Ispravan(const QByteArray& xml, std::string* poruka = nullptr) {
    // QXmlStreamReader stops at the first error, so reading to the end either finishes the
    // document or leaves that error in errorString.
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    if (r.hasError() && poruka) *poruka = r.errorString().toStdString();
    return !r.hasError();
}

// The text of every w:p of the body that is not inside a table, in order,
// with <w:tab/> as TAB and <w:br/> as LF.
std::vector<QString> Odlomci(const QByteArray& xml) {
    std::vector<QString> izlaz;
    QXmlStreamReader r(xml);
    // tablica counts the w:tbl elements that are open, so text in nested tables also stays out
    // until the outermost table closes.
    int tablica = 0;
    while (!r.atEnd()) {
        r.readNext();
        const auto ime = r.qualifiedName();
        // Each w:t, w:tab and w:br is appended to the last paragraph, so it must follow its w:p.
        // readElementText consumes the w:t up to its end tag.
        if (r.isStartElement()) {
            if (ime == u"w:tbl")
                ++tablica;
            else if (ime == u"w:p" && !tablica)
                izlaz.emplace_back();
            else if (ime == u"w:t" && !tablica)
                izlaz.back() += r.readElementText();
            else if (ime == u"w:tab" && !tablica)
                izlaz.back() += u'\t';
            else if (ime == u"w:br" && !tablica)
                izlaz.back() += u'\n';
        } else if (r.isEndElement() && ime == u"w:tbl") {
            --tablica;
        }
    }
    return izlaz;
}

// Entries of a zip package by name, in archive order.
std::vector<std::pair<std::string, QByteArray>> Raspakiraj(const QByteArray& paket) {
    zip_error_t e;
    zip_error_init(&e);
    // The last flag 0 tells libzip not to free the buffer, so it is read in place from paket,
    // which outlives the archive until zip_close.
    zip_source_t* s =
        zip_source_buffer_create(paket.constData(), static_cast<zip_uint64_t>(paket.size()), 0, &e);
    // ZIP_CHECKCONS asks libzip for stricter consistency checks, so a malformed package fails to
    // open here instead of yielding partial entries.
    zip_t* z = zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &e);
    if (!z) {
        // The source is freed here only when the open fails; on success it stays with z and goes
        // with zip_close.
        zip_source_free(s);
        ADD_FAILURE() << "paket se ne otvara: " << zip_error_strerror(&e);
        return {};
    }
    std::vector<std::pair<std::string, QByteArray>> izlaz;
    // Reading by index keeps the archive's stored order, which the tests compare against the
    // expected list of part names.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        QByteArray b(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        // A short read is recorded as a failed expectation, but the entry is still kept,
        // zero-padded to its stated size.
        EXPECT_EQ(zip_fread(f, b.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        izlaz.emplace_back(st.name, b);
    }
    zip_close(z);
    return izlaz;
}

// Returns the first entry with exactly that name. A missing part records a failure and yields an
// empty array, so later checks on it fail instead of crashing.
QByteArray Dio(const std::vector<std::pair<std::string, QByteArray>>& p, const std::string& ime) {
    for (const auto& [n, b] : p)
        if (n == ime) return b;
    ADD_FAILURE() << "nema dijela " << ime;
    return {};
}

// ---- the XML writer ------------------------------------------------------------

TEST(Xml, CiscenjeZnakovaKojeXmlNeMozeNositi) {
    // U+0001, U+0000, U+FFFE and U+FFFF must be removed, while TAB, LF, CR and U+00B2 stay in
    // place.
    static constexpr char16_t u[] = u"a\u0001b\tc\nd\re\u0000f\uFFFEg\uFFFFh\u00B2";
    // The explicit length keeps the embedded U+0000 and the text after it; a conversion without a
    // length would stop at that character.
    const QString ulaz = QString::fromUtf16(u, static_cast<qsizetype>(std::size(u) - 1));
    EXPECT_EQ(OcistiXml(ulaz), QString::fromUtf16(u"ab\tc\nd\refgh\u00B2"));
    // A surrogate pair stays; a lone half becomes U+FFFD.
    const char16_t par[] = {u'x', 0xD83C, 0xDFD7, u'y', 0};
    // 0xD83C followed by 0xDFD7 is a high half then a low half in the right order, so the string
    // must come back unchanged.
    EXPECT_EQ(OcistiXml(QString::fromUtf16(par)), QString::fromUtf16(par));
    const char16_t sami[] = {0xD83C, u'a', 0xDFD7, 0};
    // Here each half stands alone, so both become U+FFFD while the 'a' between them stays.
    EXPECT_EQ(OcistiXml(QString::fromUtf16(sami)), QString::fromUtf16(u"\uFFFDa\uFFFD"));
}

TEST(Xml, PisacEscapiraSveIPiseBrojeveBezLokala) {
    XmlPisac x;
    x.Pocni("a");
    // The BEL character here and U+0002 in the text must be removed, and &, <, > and the quote
    // escaped, so the reader gets back exactly the visible text.
    x.Atribut("t", QStringLiteral("A&B <x> \"y\"\u0007"));
    // The integer must come out as plain digits with a minus sign and no grouping, even with the
    // comma separator that main sets for report numbers.
    x.Atribut("n", -1234567LL);
    x.Tekst(QStringLiteral("1 < 2 & 3 > 2\u0002"));
    const QByteArray xml = x.Gotovo();
    std::string greska;
    ASSERT_TRUE(Ispravan(xml, &greska)) << greska;
    QXmlStreamReader r(xml);
    // Skips the document-start token to reach element a, whose attributes are read next.
    while (!r.isStartElement())
        r.readNext();
    EXPECT_EQ(r.attributes().value(QStringLiteral("t")), u"A&B <x> \"y\"");
    EXPECT_EQ(r.attributes().value(QStringLiteral("n")), u"-1234567");
    EXPECT_EQ(r.readElementText(), u"1 < 2 & 3 > 2");
}

// ---- the parts -------------------------------------------------------------------

TEST(DijeloviPaketa, TipoviSadrzajaPokrivajuSveDijelove) {
    // Built from an empty document: the checked defaults and part names must be declared even
    // without any picture.
    const QByteArray x = DioTipovi(TDocxDokument{});
    ASSERT_TRUE(Ispravan(x));
    for (const char* s :
         {"Extension=\"rels\"", "Extension=\"xml\"", "Extension=\"png\" ContentType=\"image/png\"",
          "PartName=\"/word/document.xml\"", "PartName=\"/word/styles.xml\"",
          "PartName=\"/word/settings.xml\"", "wordprocessingml.document.main+xml"})
        EXPECT_THAT(x.toStdString(), HasSubstr(s));
}

TEST(DijeloviPaketa, VezePaketaIDokumenta) {
    const QByteArray p = DioVezePaketa();
    ASSERT_TRUE(Ispravan(p));
    EXPECT_THAT(p.toStdString(),
                HasSubstr("relationships/officeDocument\" Target=\"word/document.xml\""));
    TDocxDokument d;
    d.Slike.resize(2);
    // Styles is rId1, and picture k gets rId(k+2) with target media/imagek.png, so two pictures
    // give rId3 with image1 and rId4 with image2.
    const QByteArray v = DioVezeDokumenta(d);
    ASSERT_TRUE(Ispravan(v));
    EXPECT_THAT(v.toStdString(),
                HasSubstr("Id=\"rId1\" "
                          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/styles\" Target=\"styles.xml\""));
    EXPECT_THAT(v.toStdString(), HasSubstr("Target=\"settings.xml\""));
    EXPECT_THAT(v.toStdString(),
                HasSubstr("Id=\"rId3\" "
                          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/image\" Target=\"media/image1.png\""));
    EXPECT_THAT(v.toStdString(),
                HasSubstr("Id=\"rId4\" "
                          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/image\" Target=\"media/image2.png\""));
}

TEST(DijeloviPaketa, PostavkeUNacinuKompatibilnosti15) {
    const QByteArray x = DioPostavke();
    ASSERT_TRUE(Ispravan(x));
    EXPECT_THAT(x.toStdString(),
                HasSubstr("<w:compatSetting w:name=\"compatibilityMode\" "
                          "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/>"));
}

TEST(DijeloviPaketa, StiloviNormalINaslovi) {
    TDocxDokument d;
    // OOXML measures spacing in twentieths of a point, so 3 pt after Normal must appear as w:after
    // 60 (3 × 20).
    d.RazmakPoslijeNormal = 3;
    const std::string x = DioStilovi(d).toStdString();
    ASSERT_TRUE(Ispravan(QByteArray::fromStdString(x)));
    EXPECT_THAT(x, HasSubstr("w:styleId=\"Normal\"><w:name "
                             "w:val=\"Normal\"/><w:qFormat/><w:pPr><w:spacing w:after=\"60\"/>"));
    EXPECT_THAT(x, HasSubstr("w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"));
    EXPECT_THAT(x, HasSubstr("w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"));
    EXPECT_THAT(x, HasSubstr("w:styleId=\"TableNormal\""));
    // A heading stays on the page of what follows it, a picture or a table included.
    for (const char* naslov : {"Heading1", "Heading2"}) {
        const auto a = x.find(std::string("w:styleId=\"") + naslov + "\"");
        ASSERT_NE(a, std::string::npos);
        // Cuts from the style id to its closing tag, so keepNext and keepLines are searched for
        // only within that heading's own style.
        const std::string stil = x.substr(a, x.find("</w:style>", a) - a);
        EXPECT_THAT(stil, HasSubstr("<w:pPr><w:keepNext/><w:keepLines/>")) << naslov;
    }
}

// ---- the document built through the word-processor interface --------------------

class GradenjeDokumenta : public testing::Test {
  protected:
    QTemporaryDir mapa;
    GraditeljDocx g;
    // Members initialise in declaration order. g must exist before dok is added to it, and w takes
    // both dok and g's selection, so reordering these fields would use unconstructed objects.
    WordDokument& dok = g.Documents().Add();
    TWord w{dok, g.Selection()};

    GradenjeDokumenta() {
        // Sets all four margins to 57 pt through pointers to the setters. Later checks depend on
        // this: w:top 1140 is 57 × 20 twips, and the table column widths follow from the text
        // width between these margins.
        for (auto margina : {&WordPostavkeStranice::TopMargin, &WordPostavkeStranice::BottomMargin,
                             &WordPostavkeStranice::LeftMargin, &WordPostavkeStranice::RightMargin})
            (dok.PageSetup().*margina)(57);
    }

    // A 400 x 100 picture (aspect 4:1) saved as BMP.
    static TSlikaDokumenta Slika() {
        QImage s(400, 100, QImage::Format_RGB888);
        s.fill(Qt::red);
        TSlikaDokumenta d{{}, QStringLiteral("slika.bmp")};
        // QBuffer writes the encoded image into d.Png. The name ends in .bmp but the bytes are
        // PNG, and SlikaKojaNijePngJeGreska shows that the builder judges the bytes.
        QBuffer b(&d.Png);
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(s.save(&b, "PNG"));
        return d;
    }
    // Serialises only word/document.xml of what has been built so far, without packing.
    std::string Xml() { return DioDokument(g.Dokument()).toStdString(); }
};

TEST_F(GradenjeDokumenta, OdlomciINasloviSFormatom) {
    // The expected XML shows the arguments as text, bold, size in points and alignment (1
    // centred). 16 pt becomes w:sz 32 because OOXML counts half-points, and "#g" must come back as
    // γ with its spaces kept by xml:space.
    DodajOdlomak("  Naslov #g  ", true, 16, 1, w);
    DodajNaslov("1. Ulazni podaci", 1, w);
    DodajOdlomak("obično", false, 9, 0, w);
    const std::string x = Xml();
    ASSERT_TRUE(Ispravan(QByteArray::fromStdString(x)));
    EXPECT_THAT(
        x,
        HasSubstr(
            "<w:p><w:pPr><w:jc w:val=\"center\"/><w:rPr><w:b/><w:bCs/><w:sz w:val=\"32\"/><w:szCs "
            "w:val=\"32\"/></w:rPr></w:pPr><w:r><w:rPr><w:b/><w:bCs/><w:sz w:val=\"32\"/><w:szCs "
            "w:val=\"32\"/></w:rPr><w:t xml:space=\"preserve\">  Naslov γ  </w:t></w:r></w:p>"));
    // The heading takes its style's font: Font.Reset left no direct formatting.
    EXPECT_THAT(x, HasSubstr("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t "
                             "xml:space=\"preserve\">1. Ulazni podaci</w:t></w:r></w:p>"));
    // Bold off is written explicitly as w:val 0, so the bold of the earlier paragraph cannot carry
    // over; 9 pt is w:sz 18.
    EXPECT_THAT(
        x,
        HasSubstr("<w:r><w:rPr><w:b w:val=\"0\"/><w:bCs w:val=\"0\"/><w:sz w:val=\"18\"/><w:szCs "
                  "w:val=\"18\"/></w:rPr><w:t xml:space=\"preserve\">obično</w:t></w:r>"));
    // The trailing empty string is the empty paragraph left after the last one written; one
    // DodajOdlomak alone also gives two paragraphs, as in PrikazPredajeDosadNapisaniDokument.
    EXPECT_THAT(Odlomci(QByteArray::fromStdString(x)),
                ElementsAre(QString::fromUtf8("  Naslov γ  "), "1. Ulazni podaci",
                            QString::fromUtf8("obično"), ""));
}

// A failed check's line: bold and red (OOXML writes RRGGBB from Word's
// blue * 65536 + green * 256 + red), the next paragraph black again.
TEST_F(GradenjeDokumenta, NeuspjehCrvenoIPodebljano) {
    DodajNeuspjeh("NE ZADOVOLJAVA", 10, 0, w);
    DodajOdlomak("dalje", false, 10, 0, w);
    // Word colours are given as blue, green, red: 0x00A5FF has blue 0x00, green 0xA5 = 165 and red
    // 0xFF = 255, which must be written as FFA500.
    w.Selekcija.Font().Color(0x00A5FF); // orange: red 255, green 165, blue 0
    DodajOdlomak("narančasto", false, 10, 0, w);
    const std::string x = Xml();
    ASSERT_TRUE(Ispravan(QByteArray::fromStdString(x)));
    EXPECT_THAT(x, HasSubstr("<w:r><w:rPr><w:b/><w:bCs/><w:color w:val=\"FF0000\"/><w:sz "
                             "w:val=\"20\"/><w:szCs w:val=\"20\"/></w:rPr><w:t "
                             "xml:space=\"preserve\">NE ZADOVOLJAVA</w:t></w:r>"));
    EXPECT_THAT(x, HasSubstr("<w:r><w:rPr><w:b w:val=\"0\"/><w:bCs w:val=\"0\"/><w:sz "
                             "w:val=\"20\"/><w:szCs w:val=\"20\"/></w:rPr><w:t "
                             "xml:space=\"preserve\">dalje</w:t></w:r>"));
    EXPECT_THAT(x, HasSubstr("<w:color w:val=\"FFA500\"/>"));
    // 0x1000000 needs more bits than blue, green and red together hold, so the setter must refuse
    // it.
    EXPECT_THROW(w.Selekcija.Font().Color(0x1000000), EGreska);
}

TEST_F(GradenjeDokumenta, TabIPrijelomRetkaUTekstu) {
    // CR LF and a lone LF must each become exactly one line break, which Odlomci reads back as LF,
    // while TAB stays a tab.
    DodajOdlomak("a\tb\r\nc\nd", false, 10, 0, w);
    EXPECT_THAT(Odlomci(QByteArray::fromStdString(Xml())).front().toStdString(), "a\tb\nc\nd");
}

TEST_F(GradenjeDokumenta, TablicaSObrubimaZaglavljemISjencanjem) {
    DodajOdlomak("prije", false, 10, 0, w);
    // The grid has two columns, so the third cell of row two must be dropped, and the empty last
    // row still gets two empty cells: 3 rows, 6 cells.
    DodajTablicu({"Polje\tL [m]", "1\t6,00\tvišak", ""}, 9, w);
    const std::string x = Xml();
    ASSERT_TRUE(Ispravan(QByteArray::fromStdString(x)));
    for (const char* obrub : {"top", "left", "bottom", "right", "insideH", "insideV"})
        EXPECT_THAT(x, HasSubstr(std::string("<w:") + obrub +
                                 " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"));
    // 481 pt of text width between 57 pt margins, two equal columns.
    EXPECT_THAT(
        x, HasSubstr("<w:tblGrid><w:gridCol w:w=\"4813\"/><w:gridCol w:w=\"4813\"/></w:tblGrid>"));
    // The header row must repeat on each page through w:tblHeader. It is shaded D9D9D9, bold and
    // centred, with each cell 4813 twips wide and no spacing before or after.
    EXPECT_THAT(
        x,
        HasSubstr(
            "<w:tr><w:trPr><w:tblHeader/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"4813\" "
            "w:type=\"dxa\"/><w:shd w:val=\"clear\" w:color=\"auto\" "
            "w:fill=\"D9D9D9\"/></w:tcPr><w:p><w:pPr><w:spacing w:before=\"0\" "
            "w:after=\"0\"/><w:jc w:val=\"center\"/><w:rPr><w:b/><w:bCs/><w:sz "
            "w:val=\"18\"/><w:szCs w:val=\"18\"/></w:rPr></w:pPr><w:r><w:rPr><w:b/><w:bCs/><w:sz "
            "w:val=\"18\"/><w:szCs w:val=\"18\"/></w:rPr><w:t "
            "xml:space=\"preserve\">Polje</w:t></w:r></w:p></w:tc>"));
    EXPECT_THAT(x, HasSubstr("<w:t xml:space=\"preserve\">6,00</w:t>"));
    EXPECT_THAT(x, testing::Not(HasSubstr("višak")));
    // Three rows; the empty last row keeps empty cells (a paragraph each).
    EXPECT_EQ(QByteArray::fromStdString(x).count("<w:tr>"), 3);
    EXPECT_EQ(QByteArray::fromStdString(x).count("<w:tc>"), 6);
    // The table stands between the paragraph before it and the empty one after.
    const auto prije = x.find(">prije<"), tablica = x.find("<w:tbl>");
    EXPECT_LT(prije, tablica);
    // Odlomci skips the table, so only "prije" and two empty paragraphs remain outside it.
    EXPECT_THAT(Odlomci(QByteArray::fromStdString(x)), ElementsAre("prije", "", ""));
}

TEST_F(GradenjeDokumenta, SlikaUgradenaUZadanojSirini) {
    const TSlikaDokumenta slika = Slika();
    // 480 pt of width on a 400 × 100 picture keeps the aspect: the height is 480 × 100 / 400 = 120
    // pt.
    DodajSliku(slika, 480, w);
    const TDocxDokument& d = g.Dokument();
    ASSERT_EQ(d.Slike.size(), 1u);
    EXPECT_EQ(d.Slike[0].Sirina, 480);
    EXPECT_EQ(d.Slike[0].Visina, 120); // 4:1
    QImage png;
    ASSERT_TRUE(png.loadFromData(d.Slike[0].Png, "PNG"));
    EXPECT_EQ(png.size(), QSize(400, 100));
    EXPECT_EQ(d.Slike[0].Png, slika.Png); // embedded as encoded
    const std::string x = Xml();
    ASSERT_TRUE(Ispravan(QByteArray::fromStdString(x)));
    // There are 12700 EMU per point: 480 × 12700 = 6096000 and 120 × 12700 = 1524000.
    EXPECT_THAT(x, HasSubstr("<wp:extent cx=\"6096000\" cy=\"1524000\"/>")); // 480 x 120 pt in EMU
    // rId3 is the first picture's relation id, as checked in VezePaketaIDokumenta.
    EXPECT_THAT(x, HasSubstr("<a:blip r:embed=\"rId3\"/>"));
    EXPECT_THAT(x, HasSubstr("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing>"));
}

TEST_F(GradenjeDokumenta, SlikaKojaNijePngJeGreska) {
    TSlikaDokumenta bmp{{}, QStringLiteral("slika.bmp")};
    QBuffer b(&bmp.Png);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB888).save(&b, "BMP"));
    // An empty payload, real BMP bytes and a PNG signature cut off after six bytes must all be
    // refused. The size printed on failure tells which case failed.
    for (const TSlikaDokumenta& s : {TSlikaDokumenta{}, bmp, TSlikaDokumenta{"\x89PNG\r\n", "x"}})
        EXPECT_THROW(DodajSliku(s, 480, w), EGreska) << s.Png.size();
}

// ---- the package -------------------------------------------------------------------

TEST_F(GradenjeDokumenta, PaketSeOtvaraIIstiDokumentDajeIsteBajtove) {
    dok.Styles().Item(-1).ParagraphFormat().SpaceAfter(3);
    // The text contains XML special characters and "#2", which must come back as ² after packing
    // and unpacking.
    DodajOdlomak("Projekt: A&B <x> \"y\" #2", true, 10, 0, w);
    DodajSliku(Slika(), 420, w);
    DodajTablicu({"a\tb", "c\td"}, 8, w);
    const QByteArray paket = Paket(g.Dokument());
    // Packing twice must give identical bytes, so nothing in the package may depend on when or how
    // often it is packed.
    EXPECT_EQ(Paket(g.Dokument()), paket);

    const auto dijelovi = Raspakiraj(paket);
    std::vector<std::string> imena;
    for (const auto& [ime, sadrzaj] : dijelovi) {
        imena.push_back(ime);
        // Every part except the picture must be well-formed XML.
        if (ime.size() > 4 && ime.substr(ime.size() - 4) != ".png") {
            std::string greska;
            EXPECT_TRUE(Ispravan(sadrzaj, &greska)) << ime << ": " << greska;
        }
    }
    EXPECT_THAT(imena,
                ElementsAre("[Content_Types].xml", "_rels/.rels", "docProps/core.xml",
                            "docProps/app.xml", "word/document.xml", "word/_rels/document.xml.rels",
                            "word/styles.xml", "word/settings.xml", "word/media/image1.png"));
    EXPECT_EQ(Odlomci(Dio(dijelovi, "word/document.xml")).front(),
              QString::fromUtf8("Projekt: A&B <x> \"y\" ²"));
    EXPECT_THAT(Dio(dijelovi, "word/document.xml").toStdString(),
                HasSubstr("<w:pgMar w:top=\"1140\""));
    // The picture is embedded as given, so its first eight bytes are the PNG signature.
    EXPECT_EQ(Dio(dijelovi, "word/media/image1.png").left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

// ---- header, footer and document properties -----------------------------------------

// The one paragraph of a header or footer part: texts as they stand, TAB as
// TAB, a field as {INSTRUCTION} without its last shown result.
QString TekstPrice(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    QString t;
    bool rezultat = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        const auto ime = r.qualifiedName();
        if (ime == u"w:fldChar") {
            const auto vrsta = r.attributes().value(QStringLiteral("w:fldCharType"));
            // A field runs begin, instruction, separate, shown result, end. rezultat is true only
            // from separate to the next begin or end, so the stored result text is left out.
            rezultat = vrsta == u"separate";
        } else if (ime == u"w:instrText") {
            // The instruction is trimmed so that padding around it does not reach the comparison;
            // for example, PAGE becomes {PAGE}.
            t += u'{' + r.readElementText().trimmed() + u'}';
        } else if (ime == u"w:t" && !rezultat) {
            t += r.readElementText();
        } else if (ime == u"w:tab" && !rezultat &&
                   !r.attributes().hasAttribute(QStringLiteral("w:val"))) { // not a tab stop
            t += u'\t';
        }
    }
    return t;
}

// The text of every element of an XML part by qualified name (the last one wins).
std::map<QString, QString> Elementi(const QByteArray& xml) {
    std::map<QString, QString> izlaz;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString ime = r.qualifiedName().toString();
            const QString tip = r.attributes().value(QStringLiteral("xsi:type")).toString();
            // The type is kept under name@xsi:type, for example dcterms:created@xsi:type, next to
            // the element's text.
            if (!tip.isEmpty()) izlaz[ime + QStringLiteral("@xsi:type")] = tip;
            // The two root elements are skipped because reading their text would consume the whole
            // part and hide every child element.
            if (ime != u"cp:coreProperties" && ime != u"Properties")
                izlaz[ime] = r.readElementText(QXmlStreamReader::SkipChildElements);
        }
    }
    // An error also ends the loop early, so a malformed part is reported here instead of silently
    // yielding a short map.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return izlaz;
}

class ZaglavljeISvojstva : public GradenjeDokumenta {
  protected:
    TUlaz u;
    ZaglavljeISvojstva() {
        u.Projekt = "Hala & <A>";
        u.Pozicija = "POS 1";
    }
    // One hour ahead of UTC: the properties must be written in UTC.
    static QDateTime Vrijeme(int sekunda = 15) {
        // 09:30:15 at +3600 s is 08:30:15 UTC. sekunda lets a test move the instant by one second.
        return QDateTime(QDate(2026, 12, 16), QTime(9, 30, sekunda), Qt::OffsetFromUTC, 3600);
    }
    static QByteArray Izgradi(const TUlaz& u, const QDateTime& vrijeme) {
        // Each call creates a new builder, so two calls give independent packages whose bytes can
        // be compared.
        GraditeljDocx g;
        WordDokument& d = g.Documents().Add();
        // 481 pt is the text width, where the header's right tab stop must land: 481 × 20 = 9620
        // twips.
        PisiZaglavljeIPodnozje(u, 481, d);
        PisiSvojstva(u, vrijeme, d);
        TWord w{d, g.Selection()};
        DodajOdlomak("tijelo", false, 10, 0, w);
        return Paket(g.Dokument());
    }
};

TEST_F(ZaglavljeISvojstva, DijeloviPovezaniIzSekcijeIPaketa) {
    // No picture is packed here, so every part, the property parts included, must parse as XML.
    const auto dijelovi = Raspakiraj(Izgradi(u, Vrijeme()));
    std::vector<std::string> imena;
    for (const auto& [ime, sadrzaj] : dijelovi) {
        imena.push_back(ime);
        std::string greska;
        EXPECT_TRUE(Ispravan(sadrzaj, &greska)) << ime << ": " << greska;
    }
    EXPECT_THAT(imena, ElementsAre("[Content_Types].xml", "_rels/.rels", "docProps/core.xml",
                                   "docProps/app.xml", "word/document.xml",
                                   "word/_rels/document.xml.rels", "word/styles.xml",
                                   "word/settings.xml", "word/header1.xml", "word/footer1.xml"));

    // The section refers to the header and footer through the document's relations.
    const std::string dokument = Dio(dijelovi, "word/document.xml").toStdString();
    const std::string veze = Dio(dijelovi, "word/_rels/document.xml.rels").toStdString();
    for (const auto& [vrsta, dio] : {std::pair<std::string, std::string>{"header", "header1.xml"},
                                     {"footer", "footer1.xml"}}) {
        const std::string oznaka = "<w:" + vrsta + "Reference w:type=\"default\" r:id=\"";
        const auto a = dokument.find(oznaka);
        ASSERT_NE(a, std::string::npos) << vrsta;
        // The references must come first in the section properties, before the page size.
        EXPECT_LT(a, dokument.find("<w:pgSz")); // first in the section properties
        // Cuts the r:id value up to its closing quote, then looks for a relation with that id,
        // type and target.
        const std::string id = dokument.substr(
            a + oznaka.size(), dokument.find('"', a + oznaka.size()) - a - oznaka.size());
        EXPECT_THAT(veze, HasSubstr("Id=\"" + id +
                                    "\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                    "2006/relationships/" +
                                    vrsta + "\" Target=\"" + dio + "\""));
    }
    const std::string tipovi = Dio(dijelovi, "[Content_Types].xml").toStdString();
    for (const char* s :
         {"PartName=\"/word/header1.xml\" "
          "ContentType=\"application/"
          "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"",
          "PartName=\"/word/footer1.xml\" "
          "ContentType=\"application/"
          "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"",
          "PartName=\"/docProps/core.xml\" "
          "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"",
          "PartName=\"/docProps/app.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\""})
        EXPECT_THAT(tipovi, HasSubstr(s));
    const std::string paket = Dio(dijelovi, "_rels/.rels").toStdString();
    EXPECT_THAT(paket, HasSubstr("Type=\"http://schemas.openxmlformats.org/package/2006/"
                                 "relationships/metadata/core-properties\" "
                                 "Target=\"docProps/core.xml\""));
    EXPECT_THAT(paket,
                HasSubstr("Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/extended-properties\" Target=\"docProps/app.xml\""));
}

TEST_F(ZaglavljeISvojstva, ZaglavljeDesnoPoravnatoSCrtomPodnozjeSPoljima) {
    const auto dijelovi = Raspakiraj(Izgradi(u, Vrijeme()));
    const QByteArray zaglavlje = Dio(dijelovi, "word/header1.xml");
    // Project and position are joined by an en dash, then a TAB to the right stop follows. & and <
    // come back unescaped through the reader.
    EXPECT_EQ(TekstPrice(zaglavlje), QString::fromUtf8("Hala & <A> – POS 1\tNostrel EC3"));
    // The right tab stop at 481 pt, a 0.5 pt single rule below, 8 pt text.
    EXPECT_THAT(zaglavlje.toStdString(),
                HasSubstr("<w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"1\" "
                          "w:color=\"auto\"/></w:pBdr><w:tabs><w:tab w:val=\"right\" "
                          "w:pos=\"9620\"/></w:tabs>"));
    // 8 pt is w:sz 16 in half-points, counted once for the paragraph mark and once for the run.
    EXPECT_EQ(zaglavlje.count("<w:sz w:val=\"16\"/>"), 2); // paragraph mark and the run

    const QByteArray podnozje = Dio(dijelovi, "word/footer1.xml");
    EXPECT_EQ(TekstPrice(podnozje), QStringLiteral("Stranica {PAGE} od {NUMPAGES}"));
    EXPECT_THAT(podnozje.toStdString(), HasSubstr("<w:pPr><w:jc w:val=\"center\"/>"));
    // Two fields, PAGE and NUMPAGES, each with exactly one begin and one end.
    EXPECT_EQ(podnozje.count("<w:fldChar w:fldCharType=\"begin\"/>"), 2);
    EXPECT_EQ(podnozje.count("<w:fldChar w:fldCharType=\"end\"/>"), 2);
    // Every run of the footer, the fields' included, is 8 pt.
    EXPECT_EQ(podnozje.count("<w:r>"), podnozje.count("<w:r><w:rPr><w:sz w:val=\"16\"/>"));
}

TEST_F(ZaglavljeISvojstva, SvojstvaDokumentaUUtc) {
    const auto dijelovi = Raspakiraj(Izgradi(u, Vrijeme()));
    const QString program =
        QString::fromUtf8(NazivPrograma) + u' ' + QString::fromUtf8(VerzijaPrograma);
    const auto jezgra = Elementi(Dio(dijelovi, "docProps/core.xml"));
    // The title is a fixed prefix plus the position, and the subject is the project text.
    EXPECT_EQ(jezgra.at(QStringLiteral("dc:title")),
              QString::fromUtf8("Statički proračun – POS 1"));
    EXPECT_EQ(jezgra.at(QStringLiteral("dc:subject")), QStringLiteral("Hala & <A>"));
    EXPECT_EQ(jezgra.at(QStringLiteral("dc:creator")), program);
    EXPECT_EQ(jezgra.at(QStringLiteral("cp:lastModifiedBy")), program);
    // 09:30:15 one hour ahead of UTC is 08:30:15 UTC.
    for (const char* vrijeme : {"dcterms:created", "dcterms:modified"}) {
        EXPECT_EQ(jezgra.at(QString::fromLatin1(vrijeme)), QStringLiteral("2026-12-16T08:30:15Z"));
        // Both timestamps must carry xsi:type dcterms:W3CDTF.
        EXPECT_EQ(jezgra.at(QString::fromLatin1(vrijeme) + QStringLiteral("@xsi:type")),
                  QStringLiteral("dcterms:W3CDTF"));
    }
    EXPECT_EQ(Elementi(Dio(dijelovi, "docProps/app.xml")).at(QStringLiteral("Application")),
              program);

    // Without project and position: a plain title and no subject.
    u.Projekt.clear();
    u.Pozicija.clear();
    const auto bez = Elementi(Dio(Raspakiraj(Izgradi(u, Vrijeme())), "docProps/core.xml"));
    EXPECT_EQ(bez.at(QStringLiteral("dc:title")), QString::fromUtf8("Statički proračun"));
    // The count is checked, not the value: the subject element must be absent, not just empty.
    EXPECT_EQ(bez.count(QStringLiteral("dc:subject")), 0u);
}

TEST_F(ZaglavljeISvojstva, IstiDokumentUIstoVrijemeIstiBajtovi) {
    const QByteArray prvi = Izgradi(u, Vrijeme());
    EXPECT_EQ(Izgradi(u, Vrijeme()), prvi);
    // The same instant written in another zone is the same document.
    EXPECT_EQ(Izgradi(u, Vrijeme().toUTC()), prvi);
    // One second later: only the core properties differ.
    const auto a = Raspakiraj(prvi), b = Raspakiraj(Izgradi(u, Vrijeme(16)));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].second == b[i].second, a[i].first != "docProps/core.xml") << a[i].first;
}

TEST_F(GradenjeDokumenta, ZaglavljeIPodnozjeOdbijajuNepoznato) {
    // Each call below must throw EGreska for the unsupported case named in its comment.
    WordZaglavlje& podnozje = dok.Sections().Item(1).Footers().Item(ZaglavljeGlavno);
    WordRaspon& cijelo = podnozje.Range();
    EXPECT_THROW(cijelo.Fields().Add(cijelo, PoljeStranica), EGreska); // not collapsed
    WordRaspon& kraj = podnozje.Range();
    kraj.Collapse(SazmiNaKraj);
    EXPECT_THROW(kraj.Fields().Add(cijelo, PoljeStranica), EGreska); // another range
    EXPECT_THROW(kraj.Fields().Add(kraj, 31), EGreska);              // a DATE field
    EXPECT_THROW(podnozje.Range().Collapse(1), EGreska);             // to the start
    EXPECT_THROW(dok.Sections().Item(2), EGreska);
    EXPECT_THROW(dok.Sections().Item(1).Headers().Item(2), EGreska); // first-page header
    WordRaspon& zaglavlje = dok.Sections().Item(1).Headers().Item(ZaglavljeGlavno).Range();
    EXPECT_THROW(zaglavlje.ParagraphFormat().Borders().Item(-1), EGreska);
    EXPECT_THROW(zaglavlje.ParagraphFormat().TabStops().Add(-5, TabulatorDesno), EGreska);
    EXPECT_THROW(zaglavlje.ParagraphFormat().TabStops().Add(481, 4), EGreska); // decimal tab
    EXPECT_THROW(zaglavlje.Font().Size(0), EGreska);
    // Fields are refused in the body range reached through the selection, too.
    EXPECT_THROW(g.Selection().Range().Fields().Add(g.Selection().Range(), PoljeStranica), EGreska);
    WordSvojstva& svojstva = dok.BuiltInDocumentProperties();
    // The title takes only text, and the creation time only a valid QDateTime; a wrong type or an
    // invalid time throws.
    EXPECT_THROW(svojstva.Item(SvojstvoNaslov).Value(QDateTime::currentDateTime()), EGreska);
    EXPECT_THROW(svojstva.Item(SvojstvoStvoreno).Value(QStringLiteral("danas")), EGreska);
    EXPECT_THROW(svojstva.Item(SvojstvoStvoreno).Value(QDateTime()), EGreska);
    EXPECT_THROW(svojstva.Item(4), EGreska); // keywords
    // Nothing refused left a part behind.
    EXPECT_FALSE(g.Dokument().Podnozje);
    // With no picture, header or footer, the package holds eight parts: the nine of
    // PaketSeOtvaraIIstiDokumentDajeIsteBajtove without the image.
    EXPECT_THAT(Raspakiraj(Paket(g.Dokument())).size(), 8u);
}

TEST_F(GradenjeDokumenta, ZadrzavanjeSaSljedecimPrelaziUNoviOdlomak) {
    // format belongs to the selection and is changed between paragraphs, so each flag must reach
    // only the paragraphs written after the change.
    WordOdlomak& format = g.Selection().ParagraphFormat();
    DodajOdlomak("prije", false, 10, 0, w);
    format.KeepWithNext(WordTrue);
    format.KeepTogether(WordTrue);
    DodajOdlomak("prvi", true, 10, 0, w);
    DodajOdlomak("drugi", false, 10, 0, w);
    format.KeepWithNext(WordFalse);
    DodajOdlomak("zadnji", false, 10, 0, w);
    format.KeepTogether(WordFalse);
    DodajOdlomak("poslije", false, 10, 0, w);
    const QString x = QString::fromStdString(Xml());
    std::map<QString, std::string> svojstva;
    // Splits at each paragraph start and uses the text from after preserve"> (10 characters) up to
    // the next tag as the key.
    for (const QString& o : x.split(QStringLiteral("<w:p>"))) {
        const auto a = o.indexOf(QStringLiteral("preserve\">"));
        if (a < 0) continue;
        const QString tekst = o.mid(a + 10, o.indexOf(u'<', a) - a - 10);
        svojstva[tekst] = std::string(o.contains(QStringLiteral("<w:keepNext/>")) ? "N" : "") +
                          (o.contains(QStringLiteral("<w:keepLines/>")) ? "L" : "");
    }
    // "prije" was written before the flags were set and stays plain. "drugi" keeps both flags from
    // "prvi", and "zadnji" keeps only keepLines once KeepWithNext is off.
    EXPECT_EQ(
        svojstva,
        (std::map<QString, std::string>{
            {"prije", ""}, {"prvi", "NL"}, {"drugi", "NL"}, {"zadnji", "L"}, {"poslije", ""}}));
}

TEST(Graditelj, BezDokumentaNemaPisanja) {
    GraditeljDocx g;
    // Without Documents().Add() there is nothing to write into or return, so both calls throw.
    EXPECT_THROW(g.Selection().TypeText("x"), EGreska);
    EXPECT_THROW(g.Dokument(), EGreska);
}

TEST(Graditelj, PrikazPredajeDosadNapisaniDokument) {
    int prikaza = 0;
    std::size_t odlomaka = 0;
    GraditeljDocx g([&](const TDocxDokument& d) {
        ++prikaza;
        odlomaka = d.Odlomci.size();
    });
    WordDokument& dok = g.Documents().Add();
    TWord w{dok, g.Selection()};
    DodajOdlomak("a", false, 10, 0, w);
    // Visible(false) must not call back, while Visible(true) hands over the document written so
    // far.
    g.Visible(false);
    EXPECT_EQ(prikaza, 0);
    g.Visible(true);
    EXPECT_EQ(prikaza, 1);
    // Two paragraphs: "a" and the empty one after it.
    EXPECT_EQ(odlomaka, 2u);
}

} // namespace
