/*
 * Writes the two property parts: docProps/core.xml with title, subject, author, last author and
 * the two times, and docProps/app.xml with the application name. Any empty text and any invalid
 * time is left out whole, not written as an empty element.
 */
#include "Dijelovi.h"
#include "Xml.h"

namespace {

void Element(XmlPisac& x, const char* ime, const QString& tekst) {
    if (tekst.isEmpty()) return;
    x.Pocni(ime);
    x.Tekst(tekst);
    x.Zavrsi();
}

// W3CDTF in UTC, to the second: 2026-12-17T04:03:00Z.
void Vrijeme(XmlPisac& x, const char* ime, const QDateTime& v) {
    // A default-constructed QDateTime is invalid, so an unset time writes nothing.
    if (!v.isValid()) return;
    x.Pocni(ime);
    x.Atribut("xsi:type", "dcterms:W3CDTF");
    // The time is converted to UTC first, so 05:03 local time at UTC+1 is written as 04:03:00Z;
    // the quoted T and Z are literal.
    x.Tekst(v.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")));
    x.Zavrsi();
}

} // namespace

QByteArray DioSvojstva(const TDocxDokument& dok) {
    const TDocxSvojstva& s = dok.Svojstva;
    XmlPisac x;
    x.Pocni("cp:coreProperties");
    x.Atribut("xmlns:cp",
              "http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    x.Atribut("xmlns:dc", "http://purl.org/dc/elements/1.1/");
    x.Atribut("xmlns:dcterms", "http://purl.org/dc/terms/");
    x.Atribut("xmlns:dcmitype", "http://purl.org/dc/dcmitype/");
    x.Atribut("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    Element(x, "dc:title", s.Naslov);
    Element(x, "dc:subject", s.Tema);
    Element(x, "dc:creator", s.Autor);
    Element(x, "cp:lastModifiedBy", s.ZadnjiAutor);
    Vrijeme(x, "dcterms:created", s.Stvoreno);
    Vrijeme(x, "dcterms:modified", s.Spremljeno);
    return x.Gotovo();
}

QByteArray DioSvojstvaAplikacije(const TDocxDokument& dok) {
    XmlPisac x;
    x.Pocni("Properties");
    x.Atribut("xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
    x.Atribut("xmlns:vt", "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes");
    // AppVersion is left out: Word reads it only in its own "XX.YYYY" form.
    Element(x, "Application", dok.Svojstva.Aplikacija);
    return x.Gotovo();
}
