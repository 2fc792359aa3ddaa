#include "Dijelovi.h"
#include "Xml.h"

QByteArray DioTipovi() {
    XmlPisac x;
    x.Pocni("Types");
    x.Atribut("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
    // Word refuses a package with a part whose type is not declared.
    const char* const podrazumijevani[][2] = {
        {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
        {"xml", "application/xml"},
        {"png", "image/png"},
    };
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
    for (const auto& d : dijelovi) {
        x.Prazan("Override");
        x.Atribut("PartName", d[0]);
        x.Atribut("ContentType", d[1]);
    }
    return x.Gotovo();
}
