#include "Dijelovi.h"
#include "Xml.h"

// Writes [Content_Types].xml. A Default entry per extension gives the rels, xml and png parts
// their types. An Override entry gives each part whose type is not plain application/xml its own
// type. The header and footer overrides are written under the same conditions under which Paket
// adds those parts.
QByteArray DioTipovi(const TDocxDokument& dok) {
    XmlPisac x;
    x.Pocni("Types");
    x.Atribut("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
    // Word refuses a package with a part whose type is not declared.
    const char* const podrazumijevani[][2] = {
        {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
        {"xml", "application/xml"},
        {"png", "image/png"},
    };
    // Every picture part ends in .png, so this one entry covers all of them, however many there
    // are.
    for (const auto& t : podrazumijevani) {
        x.Prazan("Default");
        x.Atribut("Extension", t[0]);
        x.Atribut("ContentType", t[1]);
    }
    const char* const dijelovi[][2] = {
        {"/word/document.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
        {"/word/styles.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
        {"/word/settings.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
    };
    auto dio = [&x](const char* ime, const char* tip) {
        x.Prazan("Override");
        x.Atribut("PartName", ime);
        x.Atribut("ContentType", tip);
    };
    for (const auto& d : dijelovi)
        dio(d[0], d[1]);
    // Written only when the document has a header, and the part name matches word/header1.xml in
    // Paket.
    if (dok.Zaglavlje)
        dio("/word/header1.xml",
            "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    if (dok.Podnozje)
        dio("/word/footer1.xml",
            "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    dio("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    dio("/docProps/app.xml",
        "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    return x.Gotovo();
}
