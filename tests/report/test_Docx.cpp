#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <zip.h>

#include "Dijelovi.h"
#include "Graditelj.h"
#include "Greska.h"
#include "Operacije.h"
#include "Xml.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// True when `xml` is well-formed; the first error in `poruka`.
bool Ispravan(const QByteArray& xml, std::string* poruka = nullptr) {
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
    int tablica = 0;
    while (!r.atEnd()) {
        r.readNext();
        const auto ime = r.qualifiedName();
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
    zip_source_t* s =
        zip_source_buffer_create(paket.constData(), static_cast<zip_uint64_t>(paket.size()), 0, &e);
    zip_t* z = zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &e);
    if (!z) {
        zip_source_free(s);
        ADD_FAILURE() << "paket se ne otvara: " << zip_error_strerror(&e);
        return {};
    }
    std::vector<std::pair<std::string, QByteArray>> izlaz;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        QByteArray b(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        EXPECT_EQ(zip_fread(f, b.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        izlaz.emplace_back(st.name, b);
    }
    zip_close(z);
    return izlaz;
}

QByteArray Dio(const std::vector<std::pair<std::string, QByteArray>>& p, const std::string& ime) {
    for (const auto& [n, b] : p)
        if (n == ime) return b;
    ADD_FAILURE() << "nema dijela " << ime;
    return {};
}

// ---- the XML writer ------------------------------------------------------------

TEST(Xml, CiscenjeZnakovaKojeXmlNeMozeNositi) {
    static constexpr char16_t u[] = u"a\u0001b\tc\nd\re\u0000f\uFFFEg\uFFFFh\u00B2";
    const QString ulaz = QString::fromUtf16(u, static_cast<qsizetype>(std::size(u) - 1));
    EXPECT_EQ(OcistiXml(ulaz), QString::fromUtf16(u"ab\tc\nd\refgh\u00B2"));
    // A surrogate pair stays; a lone half becomes U+FFFD.
    const char16_t par[] = {u'x', 0xD83C, 0xDFD7, u'y', 0};
    EXPECT_EQ(OcistiXml(QString::fromUtf16(par)), QString::fromUtf16(par));
    const char16_t sami[] = {0xD83C, u'a', 0xDFD7, 0};
    EXPECT_EQ(OcistiXml(QString::fromUtf16(sami)), QString::fromUtf16(u"\uFFFDa\uFFFD"));
}

TEST(Xml, PisacEscapiraSveIPiseBrojeveBezLokala) {
    XmlPisac x;
    x.Pocni("a");
    x.Atribut("t", QStringLiteral("A&B <x> \"y\"\u0007"));
    x.Atribut("n", -1234567LL);
    x.Tekst(QStringLiteral("1 < 2 & 3 > 2\u0002"));
    const QByteArray xml = x.Gotovo();
    std::string greska;
    ASSERT_TRUE(Ispravan(xml, &greska)) << greska;
    QXmlStreamReader r(xml);
    while (!r.isStartElement())
        r.readNext();
    EXPECT_EQ(r.attributes().value(QStringLiteral("t")), u"A&B <x> \"y\"");
    EXPECT_EQ(r.attributes().value(QStringLiteral("n")), u"-1234567");
    EXPECT_EQ(r.readElementText(), u"1 < 2 & 3 > 2");
}

// ---- the parts -------------------------------------------------------------------

TEST(DijeloviPaketa, TipoviSadrzajaPokrivajuSveDijelove) {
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
    d.RazmakPoslijeNormal = 3;
    const std::string x = DioStilovi(d).toStdString();
    ASSERT_TRUE(Ispravan(QByteArray::fromStdString(x)));
    EXPECT_THAT(x, HasSubstr("w:styleId=\"Normal\"><w:name "
                             "w:val=\"Normal\"/><w:qFormat/><w:pPr><w:spacing w:after=\"60\"/>"));
    EXPECT_THAT(x, HasSubstr("w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"));
    EXPECT_THAT(x, HasSubstr("w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"));
    EXPECT_THAT(x, HasSubstr("w:styleId=\"TableNormal\""));
}

// ---- the document built through the word-processor interface --------------------

class GradenjeDokumenta : public testing::Test {
  protected:
    QTemporaryDir mapa;
    GraditeljDocx g;
    WordDokument& dok = g.Documents().Add();
    TWord w{dok, g.Selection()};

    GradenjeDokumenta() {
        for (auto margina : {&WordPostavkeStranice::TopMargin, &WordPostavkeStranice::BottomMargin,
                             &WordPostavkeStranice::LeftMargin, &WordPostavkeStranice::RightMargin})
            (dok.PageSetup().*margina)(57);
    }

    // A 400 x 100 picture (aspect 4:1) saved as BMP.
    std::string Slika() {
        QImage s(400, 100, QImage::Format_RGB888);
        s.fill(Qt::red);
        const QString put = mapa.filePath(QStringLiteral("slika.bmp"));
        EXPECT_TRUE(s.save(put, "BMP"));
        return put.toStdString();
    }
    std::string Xml() { return DioDokument(g.Dokument()).toStdString(); }
};

TEST_F(GradenjeDokumenta, OdlomciINasloviSFormatom) {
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
    EXPECT_THAT(
        x,
        HasSubstr("<w:r><w:rPr><w:b w:val=\"0\"/><w:bCs w:val=\"0\"/><w:sz w:val=\"18\"/><w:szCs "
                  "w:val=\"18\"/></w:rPr><w:t xml:space=\"preserve\">obično</w:t></w:r>"));
    EXPECT_THAT(Odlomci(QByteArray::fromStdString(x)),
                ElementsAre(QString::fromUtf8("  Naslov γ  "), "1. Ulazni podaci",
                            QString::fromUtf8("obično"), ""));
}

TEST_F(GradenjeDokumenta, TabIPrijelomRetkaUTekstu) {
    DodajOdlomak("a\tb\r\nc\nd", false, 10, 0, w);
    EXPECT_THAT(Odlomci(QByteArray::fromStdString(Xml())).front().toStdString(), "a\tb\nc\nd");
}

TEST_F(GradenjeDokumenta, TablicaSObrubimaZaglavljemISjencanjem) {
    DodajOdlomak("prije", false, 10, 0, w);
    DodajTablicu({"Polje\tL [m]", "1\t6,00\tvišak", ""}, 9, w);
    const std::string x = Xml();
    ASSERT_TRUE(Ispravan(QByteArray::fromStdString(x)));
    for (const char* obrub : {"top", "left", "bottom", "right", "insideH", "insideV"})
        EXPECT_THAT(x, HasSubstr(std::string("<w:") + obrub +
                                 " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"));
    // 481 pt of text width between 57 pt margins, two equal columns.
    EXPECT_THAT(
        x, HasSubstr("<w:tblGrid><w:gridCol w:w=\"4813\"/><w:gridCol w:w=\"4813\"/></w:tblGrid>"));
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
    EXPECT_THAT(Odlomci(QByteArray::fromStdString(x)), ElementsAre("prije", "", ""));
}

TEST_F(GradenjeDokumenta, SlikaUgradenaUZadanojSirini) {
    const std::string put = Slika();
    DodajSliku(put, 480, w);
    // The file may go away: the picture is already inside the document.
    QFile::remove(QString::fromStdString(put));
    const TDocxDokument& d = g.Dokument();
    ASSERT_EQ(d.Slike.size(), 1u);
    EXPECT_EQ(d.Slike[0].Sirina, 480);
    EXPECT_EQ(d.Slike[0].Visina, 120); // 4:1
    QImage png;
    ASSERT_TRUE(png.loadFromData(d.Slike[0].Png, "PNG"));
    EXPECT_EQ(png.size(), QSize(400, 100));
    const std::string x = Xml();
    ASSERT_TRUE(Ispravan(QByteArray::fromStdString(x)));
    EXPECT_THAT(x, HasSubstr("<wp:extent cx=\"6096000\" cy=\"1524000\"/>")); // 480 x 120 pt in EMU
    EXPECT_THAT(x, HasSubstr("<a:blip r:embed=\"rId3\"/>"));
    EXPECT_THAT(x, HasSubstr("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing>"));
}

TEST_F(GradenjeDokumenta, SlikaKojeNemaJeGreska) {
    EXPECT_THROW(DodajSliku(mapa.filePath("nema.bmp").toStdString(), 480, w), EGreska);
}

// ---- the package -------------------------------------------------------------------

TEST_F(GradenjeDokumenta, PaketSeOtvaraIIstiDokumentDajeIsteBajtove) {
    dok.Styles().Item(-1).ParagraphFormat().SpaceAfter(3);
    DodajOdlomak("Projekt: A&B <x> \"y\" #2", true, 10, 0, w);
    DodajSliku(Slika(), 420, w);
    DodajTablicu({"a\tb", "c\td"}, 8, w);
    const QByteArray paket = Paket(g.Dokument());
    EXPECT_EQ(Paket(g.Dokument()), paket);

    const auto dijelovi = Raspakiraj(paket);
    std::vector<std::string> imena;
    for (const auto& [ime, sadrzaj] : dijelovi) {
        imena.push_back(ime);
        if (ime.size() > 4 && ime.substr(ime.size() - 4) != ".png") {
            std::string greska;
            EXPECT_TRUE(Ispravan(sadrzaj, &greska)) << ime << ": " << greska;
        }
    }
    EXPECT_THAT(imena, ElementsAre("[Content_Types].xml", "_rels/.rels", "docProps/core.xml",
                                   "docProps/app.xml", "word/document.xml",
                                   "word/_rels/document.xml.rels", "word/styles.xml",
                                   "word/settings.xml", "word/media/image1.png"));
    EXPECT_EQ(Odlomci(Dio(dijelovi, "word/document.xml")).front(),
              QString::fromUtf8("Projekt: A&B <x> \"y\" ²"));
    EXPECT_THAT(Dio(dijelovi, "word/document.xml").toStdString(),
                HasSubstr("<w:pgMar w:top=\"1140\""));
    EXPECT_EQ(Dio(dijelovi, "word/media/image1.png").left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

TEST(Graditelj, BezDokumentaNemaPisanja) {
    GraditeljDocx g;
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
    g.Visible(false);
    EXPECT_EQ(prikaza, 0);
    g.Visible(true);
    EXPECT_EQ(prikaza, 1);
    EXPECT_EQ(odlomaka, 2u);
}

} // namespace
