/*
 * Writes the two relationship parts and hands out the ids and file names that tie the document to
 * its header, footer and pictures. The package relationships point to the main document and the
 * two property parts. The document relationships point to styles, settings, header, footer and
 * each picture, with targets relative to word/.
 */
#include "Dijelovi.h"
#include "Xml.h"

namespace {
constexpr const char* NsVeze = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* TipVeze =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// rId1 and rId2 are the styles and the settings; pictures follow.
constexpr std::size_t PrvaVezaSlike = 3;

void Veza(XmlPisac& x, const QString& id, const char* tip, const QString& cilj) {
    x.Prazan("Relationship");
    x.Atribut("Id", id);
    x.Atribut("Type", QString::fromLatin1(TipVeze) + QLatin1String(tip));
    x.Atribut("Target", cilj);
}
} // namespace

QString VezaZaglavlja() {
    return QStringLiteral("rIdHeader1");
}
QString VezaPodnozja() {
    return QStringLiteral("rIdFooter1");
}

// Picture k gets rId(3 + k), following the fixed rId1 and rId2: the first picture is rId3 and the
// fifth is rId7. The header and footer use named ids, so they never clash with these.
QString VezaSlike(std::size_t k) {
    return QStringLiteral("rId") + QString::number(PrvaVezaSlike + k);
}
QString DatotekaSlike(std::size_t k) {
    // k counts from 0 and file names from 1, so k = 0 gives media/image1.png.
    return QStringLiteral("media/image") + QString::number(k + 1) + QStringLiteral(".png");
}

QByteArray DioVezePaketa() {
    XmlPisac x;
    x.Pocni("Relationships");
    x.Atribut("xmlns", NsVeze);
    Veza(x, QStringLiteral("rId1"), "officeDocument", QStringLiteral("word/document.xml"));
    // The core-properties type lies under the package namespace rather than TipVeze, so it is
    // written out by hand.
    x.Prazan("Relationship");
    x.Atribut("Id", "rId2");
    x.Atribut("Type", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                      "core-properties");
    x.Atribut("Target", "docProps/core.xml");
    Veza(x, QStringLiteral("rId3"), "extended-properties", QStringLiteral("docProps/app.xml"));
    return x.Gotovo();
}

QByteArray DioVezeDokumenta(const TDocxDokument& dok) {
    XmlPisac x;
    x.Pocni("Relationships");
    x.Atribut("xmlns", NsVeze);
    Veza(x, QStringLiteral("rId1"), "styles", QStringLiteral("styles.xml"));
    Veza(x, QStringLiteral("rId2"), "settings", QStringLiteral("settings.xml"));
    if (dok.Zaglavlje) Veza(x, VezaZaglavlja(), "header", QStringLiteral("header1.xml"));
    if (dok.Podnozje) Veza(x, VezaPodnozja(), "footer", QStringLiteral("footer1.xml"));
    for (std::size_t k = 0; k < dok.Slike.size(); ++k)
        Veza(x, VezaSlike(k), "image", DatotekaSlike(k));
    return x.Gotovo();
}
