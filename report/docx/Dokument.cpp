/*
 * Serialises a TDocxDokument into the XML of the body part and of the header and footer parts
 * through XmlPisac, where each Pocni or Prazan must be closed by a matching Zavrsi. The body walks
 * Tijelo, whose elements point by index into Tablice or Odlomci. A paragraph writes its properties
 * and then its runs, and each run becomes a field, a picture or text. Lengths held in points are
 * converted to twips with TwipsPoTocki and to EMUs with EmuPoTocki. Elements inside pPr and rPr
 * are written in the order of the schema's sequences.
 */
#include "Dijelovi.h"
#include "Word.h"
#include "Xml.h"

#include <cmath>

namespace {

constexpr int DebljinaObruba = 4; // border width in eighths of a point (0,5 pt)

// Reorders the colour's bytes: 255 (red) gives "FF0000", and 0x12 × 65536 + 0x34 × 256 + 0x56
// gives "563412".
QString HexBoja(int boja) {
    // blue * 65536 + green * 256 + red -> RRGGBB
    const int r = boja & 0xFF, g = (boja >> 8) & 0xFF, b = (boja >> 16) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Every other style, Normal included, returns null, and the caller then writes no w:pStyle.
const char* IdStila(int stil) {
    // Paragraph styles are referred to by id, not by name.
    switch (stil) {
    case StilNaslov1:
        return "Heading1";
    case StilNaslov2:
        return "Heading2";
    default:
        return nullptr;
    }
}

void Font(XmlPisac& x, const TDocxFont& f) {
    // When no field is set, no w:rPr is written at all.
    if (!f.Bold && !f.Velicina && !f.Boja) return;
    x.Pocni("w:rPr");
    if (f.Bold) {
        x.Prazan("w:b");
        // A false Bold is written as val 0 rather than dropped, so that it overrides bold coming
        // from the style.
        if (!*f.Bold) x.Atribut("w:val", "0");
        x.Prazan("w:bCs");
        if (!*f.Bold) x.Atribut("w:val", "0");
    }
    if (f.Boja) {
        // OOXML writes RRGGBB; Word's colour number is blue * 65536 + green * 256 + red.
        const int b = *f.Boja;
        x.Prazan("w:color");
        x.Atribut("w:val",
                  QString::asprintf("%02X%02X%02X", b & 0xFF, (b >> 8) & 0xFF, (b >> 16) & 0xFF));
    }
    if (f.Velicina) {
        x.Prazan("w:sz");
        // The schema counts sizes in half-points, so 10 pt is written as 20.
        x.Atribut("w:val", 2LL * *f.Velicina);
        x.Prazan("w:szCs");
        x.Atribut("w:val", 2LL * *f.Velicina);
    }
    x.Zavrsi();
}

// The text of a run: TAB becomes a tab, CR, LF or CR LF a line break.
void Tekst(XmlPisac& x, const QString& tekst) {
    const QString t = OcistiXml(tekst);
    qsizetype pocetak = 0;
    auto komad = [&](qsizetype kraj) {
        // Empty pieces are skipped, so adjacent separators produce no empty w:t.
        if (kraj > pocetak) {
            x.Pocni("w:t");
            x.Atribut("xml:space", "preserve"); // keeps leading and doubled blanks
            x.Tekst(t.mid(pocetak, kraj - pocetak));
            x.Zavrsi();
        }
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'\t' || c == u'\r' || c == u'\n') {
            komad(i);
            x.Prazan(c == u'\t' ? "w:tab" : "w:br");
            // CR followed by LF consumes both characters and makes one break, while a lone CR or
            // LF makes one break each. For example, "a\r\nb\tc" gives t(a), br, t(b), tab, t(c).
            if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') ++i;
            pocetak = i + 1;
        }
    }
    komad(t.size());
}

long long Emu(double tocaka) {
    // Rounded to the nearest whole EMU.
    return std::llround(tocaka * EmuPoTocki);
}

void Slika(XmlPisac& x, const TDocxSlika& s, std::size_t k) {
    const long long cx = Emu(s.Sirina), cy = Emu(s.Visina);
    // Ids start at 1 for picture 0. The same id is used by wp:docPr and pic:cNvPr, and
    // VezaSlike(k) ties the picture to its part in the package.
    const long long id = static_cast<long long>(k) + 1;
    x.Pocni("w:drawing");
    x.Pocni("wp:inline");
    for (const char* d : {"distT", "distB", "distL", "distR"})
        x.Atribut(d, 0LL);
    x.Prazan("wp:extent");
    x.Atribut("cx", cx);
    x.Atribut("cy", cy);
    x.Prazan("wp:effectExtent");
    for (const char* d : {"l", "t", "r", "b"})
        x.Atribut(d, 0LL);
    x.Prazan("wp:docPr");
    x.Atribut("id", id);
    x.Atribut("name", s.Naziv);
    x.Pocni("wp:cNvGraphicFramePr");
    x.Prazan("a:graphicFrameLocks");
    x.Atribut("noChangeAspect", s.ZakljucaniOmjer ? "1" : "0");
    x.Zavrsi();
    x.Pocni("a:graphic");
    x.Pocni("a:graphicData");
    x.Atribut("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
    x.Pocni("pic:pic");
    x.Pocni("pic:nvPicPr");
    x.Prazan("pic:cNvPr");
    x.Atribut("id", id);
    x.Atribut("name", s.Naziv);
    x.Prazan("pic:cNvPicPr");
    x.Zavrsi();
    x.Pocni("pic:blipFill");
    x.Prazan("a:blip");
    x.Atribut("r:embed", VezaSlike(k));
    x.Pocni("a:stretch");
    x.Prazan("a:fillRect");
    x.Zavrsi();
    x.Zavrsi();
    x.Pocni("pic:spPr");
    x.Pocni("a:xfrm");
    x.Prazan("a:off");
    x.Atribut("x", 0LL);
    x.Atribut("y", 0LL);
    x.Prazan("a:ext");
    x.Atribut("cx", cx);
    x.Atribut("cy", cy);
    x.Zavrsi();
    x.Pocni("a:prstGeom");
    x.Atribut("prst", "rect");
    x.Prazan("a:avLst");
    x.Zavrsi();
    x.Zavrsi();
    x.Zavrsi(); // pic:pic
    x.Zavrsi(); // a:graphicData
    x.Zavrsi(); // a:graphic
    x.Zavrsi(); // wp:inline
    x.Zavrsi(); // w:drawing
}

// A field as Word writes it: begin, instruction, separator, the last result
// shown until the reader updates it, end. Word and LibreOffice both work out
// PAGE and NUMPAGES again on every page they lay out.
void Polje(XmlPisac& x, const TDocxRun& r) {
    // Any field value other than PoljeStranica writes NUMPAGES.
    const char* naredba = r.Polje == PoljeStranica ? " PAGE " : " NUMPAGES ";
    auto znak = [&](const char* vrsta) {
        x.Pocni("w:r");
        Font(x, r.Font);
        x.Prazan("w:fldChar");
        x.Atribut("w:fldCharType", vrsta);
        x.Zavrsi();
    };
    znak("begin");
    x.Pocni("w:r");
    Font(x, r.Font);
    x.Pocni("w:instrText");
    x.Atribut("xml:space", "preserve");
    x.Tekst(QString::fromLatin1(naredba));
    x.Zavrsi();
    x.Zavrsi();
    znak("separate");
    x.Pocni("w:r");
    Font(x, r.Font);
    // The result a reader sees until the field is updated.
    Tekst(x, QStringLiteral("1"));
    x.Zavrsi();
    znak("end");
}

void Run(XmlPisac& x, const TDocxDokument& dok, const TDocxRun& r) {
    // A field takes precedence over a picture and text, and it writes its own runs, so no w:r is
    // opened here.
    if (r.Polje > 0) {
        Polje(x, r);
        return;
    }
    x.Pocni("w:r");
    Font(x, r.Font);
    // `at` throws when the picture index is outside Slike.
    if (r.Slika >= 0)
        Slika(x, dok.Slike.at(static_cast<std::size_t>(r.Slika)),
              static_cast<std::size_t>(r.Slika));
    else
        Tekst(x, r.Tekst);
    x.Zavrsi();
}

// Paragraph properties are written in pPr's schema order: pStyle, keepNext, keepLines, pBdr, tabs,
// jc, and then the mark's rPr.
void Odlomak(XmlPisac& x, const TDocxDokument& dok, const TDocxOdlomak& o) {
    x.Pocni("w:p");
    x.Pocni("w:pPr");
    if (const char* id = IdStila(o.Stil)) {
        x.Prazan("w:pStyle");
        x.Atribut("w:val", id);
    }
    if (o.ZadrziSaSljedecim) x.Prazan("w:keepNext");
    if (o.ZadrziRetke) x.Prazan("w:keepLines");
    if (o.RubDolje) {
        x.Pocni("w:pBdr");
        x.Prazan("w:bottom");
        x.Atribut("w:val", "single");
        x.Atribut("w:sz", static_cast<long long>(o.RubDolje->Debljina));
        x.Atribut("w:space", 1LL); // points between the text and the line
        x.Atribut("w:color", "auto");
        x.Zavrsi();
    }
    if (!o.Tabulatori.empty()) {
        static const char* const vrste[] = {"left", "center", "right"};
        x.Pocni("w:tabs");
        for (const TDocxTabulator& t : o.Tabulatori) {
            x.Prazan("w:tab");
            // Poravnanje indexes `vrste`, so 0 is left, 1 centre and 2 right, the last matching
            // TabulatorDesno. The position in points becomes twips.
            x.Atribut("w:val", vrste[t.Poravnanje]);
            x.Atribut("w:pos", 1LL * t.Polozaj * TwipsPoTocki);
        }
        x.Zavrsi();
    }
    // Only centring is written; any other value writes no w:jc.
    if (o.Poravnanje == PoravnanjeSredina) {
        x.Prazan("w:jc");
        x.Atribut("w:val", "center");
    }
    // Run properties of the paragraph mark.
    Font(x, o.Oznaka);
    x.Zavrsi();
    for (const TDocxRun& r : o.Runovi)
        Run(x, dok, r);
    x.Zavrsi();
}

// All six sides get a single line DebljinaObruba wide.
void Obrubi(XmlPisac& x) {
    x.Pocni("w:tblBorders");
    for (const char* strana :
         {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        x.Prazan(strana);
        x.Atribut("w:val", "single");
        x.Atribut("w:sz", static_cast<long long>(DebljinaObruba));
        x.Atribut("w:space", 0LL);
        x.Atribut("w:color", "auto");
    }
    x.Zavrsi();
}

void Tablica(XmlPisac& x, const TDocxDokument& dok, const TDocxTablica& t) {
    // Equal columns over the text width, as a new table is laid out.
    const long long sirinaTeksta =
        SirinaStraniceTw - 1LL * (dok.MarginaLijevo + dok.MarginaDesno) * TwipsPoTocki;
    // Integer division can drop a remainder: 9001 twips over 4 columns gives 2250 each and a table
    // 9000 wide. With no columns, the grid and the cells are empty.
    const long long stupac = t.Stupaca > 0 ? sirinaTeksta / t.Stupaca : sirinaTeksta;
    x.Pocni("w:tbl");
    x.Pocni("w:tblPr");
    x.Prazan("w:tblW");
    x.Atribut("w:w", stupac * t.Stupaca);
    x.Atribut("w:type", "dxa");
    if (t.Rubovi) Obrubi(x);
    x.Prazan("w:tblLayout");
    x.Atribut("w:type", "fixed");
    x.Prazan("w:tblLook");
    x.Atribut("w:val", "04A0");
    x.Zavrsi();
    x.Pocni("w:tblGrid");
    for (int c = 0; c < t.Stupaca; ++c) {
        x.Prazan("w:gridCol");
        x.Atribut("w:w", stupac);
    }
    x.Zavrsi();
    for (int r = 0; r < t.Redaka; ++r) {
        const bool zaglavlje = r == 0;
        x.Pocni("w:tr");
        if (zaglavlje && t.PonoviZaglavlje) {
            x.Pocni("w:trPr");
            x.Prazan("w:tblHeader"); // repeated at the top of every page
            x.Zavrsi();
        }
        // Each row starts from the table's font, and only the first row may be forced bold.
        TDocxFont font{t.Bold, t.Velicina, std::nullopt};
        if (zaglavlje && t.ZaglavljePodebljano) font.Bold = true;
        for (int c = 0; c < t.Stupaca; ++c) {
            x.Pocni("w:tc");
            x.Pocni("w:tcPr");
            x.Prazan("w:tcW");
            x.Atribut("w:w", stupac);
            x.Atribut("w:type", "dxa");
            if (zaglavlje && t.BojaZaglavlja) {
                x.Prazan("w:shd");
                x.Atribut("w:val", "clear");
                x.Atribut("w:color", "auto");
                x.Atribut("w:fill", HexBoja(*t.BojaZaglavlja));
            }
            x.Zavrsi();
            x.Pocni("w:p");
            x.Pocni("w:pPr");
            // w:spacing is written only when one of the two values is set, and each attribute only
            // when its own value is set.
            if (t.RazmakPrije || t.RazmakPoslije) {
                x.Prazan("w:spacing");
                if (t.RazmakPrije) x.Atribut("w:before", 1LL * *t.RazmakPrije * TwipsPoTocki);
                if (t.RazmakPoslije) x.Atribut("w:after", 1LL * *t.RazmakPoslije * TwipsPoTocki);
            }
            if (t.Poravnanje && *t.Poravnanje == PoravnanjeSredina) {
                x.Prazan("w:jc");
                x.Atribut("w:val", "center");
            }
            Font(x, font);
            x.Zavrsi();
            // Celije is row-major and must hold at least Redaka × Stupaca texts: with 3 columns,
            // row 1 column 2 is entry 5.
            const QString& tekst = t.Celije[static_cast<std::size_t>(r * t.Stupaca + c)];
            // An empty cell still gets its paragraph, because a table cell must contain one; it
            // just has no run.
            if (!tekst.isEmpty()) Run(x, dok, TDocxRun{tekst, -1, font});
            x.Zavrsi(); // w:p
            x.Zavrsi(); // w:tc
        }
        x.Zavrsi(); // w:tr
    }
    x.Zavrsi();
}

void Sekcija(XmlPisac& x, const TDocxDokument& dok) {
    x.Pocni("w:sectPr");
    // Header and footer references are written only when the document has them, matching the
    // relations DioVezeDokumenta writes.
    if (dok.Zaglavlje) {
        x.Prazan("w:headerReference");
        x.Atribut("w:type", "default");
        x.Atribut("r:id", VezaZaglavlja());
    }
    if (dok.Podnozje) {
        x.Prazan("w:footerReference");
        x.Atribut("w:type", "default");
        x.Atribut("r:id", VezaPodnozja());
    }
    x.Prazan("w:pgSz");
    x.Atribut("w:w", static_cast<long long>(SirinaStraniceTw));
    x.Atribut("w:h", static_cast<long long>(VisinaStraniceTw));
    x.Prazan("w:pgMar");
    // Margins are held in points and written in twips.
    x.Atribut("w:top", 1LL * dok.MarginaGore * TwipsPoTocki);
    x.Atribut("w:right", 1LL * dok.MarginaDesno * TwipsPoTocki);
    x.Atribut("w:bottom", 1LL * dok.MarginaDolje * TwipsPoTocki);
    x.Atribut("w:left", 1LL * dok.MarginaLijevo * TwipsPoTocki);
    x.Atribut("w:header", 708LL);
    x.Atribut("w:footer", 708LL);
    x.Atribut("w:gutter", 0LL);
    x.Prazan("w:cols");
    x.Atribut("w:space", 708LL);
    x.Prazan("w:docGrid");
    x.Atribut("w:linePitch", 360LL);
    x.Zavrsi();
}

void ProstoriImena(XmlPisac& x) {
    x.Atribut("xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    x.Atribut("xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    x.Atribut("xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
    x.Atribut("xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main");
    x.Atribut("xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture");
}

// A header or footer part holds one paragraph, and an absent one is written as an empty paragraph.
QByteArray Prica(const TDocxDokument& dok, const std::optional<TDocxOdlomak>& o,
                 const char* korijen) {
    XmlPisac x;
    x.Pocni(korijen);
    ProstoriImena(x);
    Odlomak(x, dok, o ? *o : TDocxOdlomak{});
    x.Zavrsi();
    return x.Gotovo();
}

} // namespace

QByteArray DioZaglavlje(const TDocxDokument& dok) {
    return Prica(dok, dok.Zaglavlje, "w:hdr");
}
QByteArray DioPodnozje(const TDocxDokument& dok) {
    return Prica(dok, dok.Podnozje, "w:ftr");
}

QByteArray DioDokument(const TDocxDokument& dok) {
    XmlPisac x;
    x.Pocni("w:document");
    ProstoriImena(x);
    x.Pocni("w:body");
    // `at` throws when Indeks falls outside the list the element points into.
    for (const TDocxElement& e : dok.Tijelo) {
        if (e.Tablica)
            Tablica(x, dok, dok.Tablice.at(e.Indeks));
        else
            Odlomak(x, dok, dok.Odlomci.at(e.Indeks));
    }
    // The body ends with a paragraph, never with a table.
    if (dok.Tijelo.empty() || dok.Tijelo.back().Tablica) Odlomak(x, dok, TDocxOdlomak{});
    // The section properties close the body, after its last paragraph.
    Sekcija(x, dok);
    x.Zavrsi();
    x.Zavrsi();
    return x.Gotovo();
}
