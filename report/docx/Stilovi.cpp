/*
 * Writes word/styles.xml. The document defaults are Arial at 10 points, Croatian, single line
 * spacing and no space after. Normal takes its space after from the document, and two headings
 * follow, then the default character and table styles. Sizes are in half-points and spacing in
 * twentieths of a point.
 */
#include "Dijelovi.h"
#include "Xml.h"

namespace {

constexpr const char* Pismo = "Arial";
constexpr int VelicinaNormal = 10; // points

void Vrijednost(XmlPisac& x, const char* ime, long long v) {
    x.Prazan(ime);
    x.Atribut("w:val", v);
}
void Vrijednost(XmlPisac& x, const char* ime, const char* v) {
    x.Prazan(ime);
    x.Atribut("w:val", v);
}
// w:sz sets the size of ordinary text and w:szCs that of complex-script text; 10 points become 20.
void Velicina(XmlPisac& x, int tocaka) {
    Vrijednost(x, "w:sz", 2LL * tocaka); // half-points
    Vrijednost(x, "w:szCs", 2LL * tocaka);
}

// A heading: bold, kept with the next paragraph, in the document outline.
void Naslov(XmlPisac& x, const char* id, const char* ime, int razina, int prije, int poslije,
            int velicina) {
    x.Pocni("w:style");
    x.Atribut("w:type", "paragraph");
    x.Atribut("w:styleId", id);
    Vrijednost(x, "w:name", ime); // lower-case built-in name, recognised in every language
    Vrijednost(x, "w:basedOn", "Normal");
    Vrijednost(x, "w:next", "Normal");
    Vrijednost(x, "w:uiPriority", 9LL);
    x.Prazan("w:qFormat");
    x.Pocni("w:pPr");
    x.Prazan("w:keepNext");
    x.Prazan("w:keepLines");
    x.Prazan("w:spacing");
    // 1LL * makes the product long long to match Atribut; for Heading 1 this gives 12 * 20 = 240
    // before and 120 after.
    x.Atribut("w:before", 1LL * prije * TwipsPoTocki);
    x.Atribut("w:after", 1LL * poslije * TwipsPoTocki);
    // Outline levels count from zero, so Heading 1 is level 0.
    Vrijednost(x, "w:outlineLvl", razina - 1);
    x.Zavrsi();
    x.Pocni("w:rPr");
    x.Prazan("w:b");
    x.Prazan("w:bCs");
    Velicina(x, velicina);
    x.Zavrsi();
    x.Zavrsi();
}

} // namespace

QByteArray DioStilovi(const TDocxDokument& dok) {
    XmlPisac x;
    x.Pocni("w:styles");
    x.Atribut("xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main");

    x.Pocni("w:docDefaults");
    x.Pocni("w:rPrDefault");
    x.Pocni("w:rPr");
    x.Prazan("w:rFonts");
    x.Atribut("w:ascii", Pismo);
    x.Atribut("w:eastAsia", Pismo);
    x.Atribut("w:hAnsi", Pismo);
    x.Atribut("w:cs", Pismo);
    Velicina(x, VelicinaNormal);
    x.Prazan("w:lang");
    x.Atribut("w:val", "hr-HR");
    x.Atribut("w:eastAsia", "en-US");
    x.Atribut("w:bidi", "ar-SA");
    x.Zavrsi();
    x.Zavrsi();
    x.Pocni("w:pPrDefault");
    x.Pocni("w:pPr");
    x.Prazan("w:spacing");
    x.Atribut("w:after", 0LL);
    // 240 with lineRule auto is single spacing, counted in 240ths of a line.
    x.Atribut("w:line", 240LL);
    x.Atribut("w:lineRule", "auto");
    x.Zavrsi();
    x.Zavrsi();
    x.Zavrsi();

    x.Pocni("w:style");
    x.Atribut("w:type", "paragraph");
    x.Atribut("w:default", "1");
    x.Atribut("w:styleId", "Normal");
    Vrijednost(x, "w:name", "Normal");
    x.Prazan("w:qFormat");
    x.Pocni("w:pPr");
    x.Prazan("w:spacing");
    // Overrides the zero space after of the defaults; RazmakPoslijeNormal 6 gives w:after 120.
    x.Atribut("w:after", 1LL * dok.RazmakPoslijeNormal * TwipsPoTocki);
    x.Zavrsi();
    x.Zavrsi();

    // Heading 1 gets 12 pt before, 6 after and 14 pt text (28 half-points); Heading 2 gets 9, 3
    // and 12 pt.
    Naslov(x, "Heading1", "heading 1", 1, 12, 6, 14);
    Naslov(x, "Heading2", "heading 2", 2, 9, 3, 12);

    x.Pocni("w:style");
    x.Atribut("w:type", "character");
    x.Atribut("w:default", "1");
    x.Atribut("w:styleId", "DefaultParagraphFont");
    Vrijednost(x, "w:name", "Default Paragraph Font");
    Vrijednost(x, "w:uiPriority", 1LL);
    x.Prazan("w:semiHidden");
    x.Prazan("w:unhideWhenUsed");
    x.Zavrsi();

    x.Pocni("w:style");
    x.Atribut("w:type", "table");
    x.Atribut("w:default", "1");
    x.Atribut("w:styleId", "TableNormal");
    Vrijednost(x, "w:name", "Normal Table");
    Vrijednost(x, "w:uiPriority", 99LL);
    x.Prazan("w:semiHidden");
    x.Prazan("w:unhideWhenUsed");
    x.Pocni("w:tblPr");
    x.Prazan("w:tblInd");
    x.Atribut("w:w", 0LL);
    x.Atribut("w:type", "dxa");
    x.Pocni("w:tblCellMar");
    for (const char* strana : {"w:top", "w:left", "w:bottom", "w:right"}) {
        x.Prazan(strana);
        // strana[2] is the letter after "w:". The l and r sides are the side margins and get 108
        // twips (5.4 pt), while top and bottom get 0.
        const bool bocna = strana[2] == 'l' || strana[2] == 'r';
        x.Atribut("w:w", bocna ? 108LL : 0LL);
        x.Atribut("w:type", "dxa");
    }
    x.Zavrsi();
    x.Zavrsi();
    x.Zavrsi();

    return x.Gotovo();
}
