#include "Dijelovi.h"
#include "Xml.h"

// Writes word/settings.xml: zoom at 100 %, a default tab stop every 708 twentieths of a point,
// character spacing left uncompressed, and compatibility mode 15.
QByteArray DioPostavke() {
    XmlPisac x;
    x.Pocni("w:settings");
    x.Atribut("xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    x.Prazan("w:zoom");
    x.Atribut("w:percent", 100LL);
    x.Prazan("w:defaultTabStop");
    x.Atribut("w:val", 708LL); // 1,25 cm
    x.Prazan("w:characterSpacingControl");
    x.Atribut("w:val", "doNotCompress");
    x.Pocni("w:compat");
    // Without it Word opens the document in compatibility mode.
    x.Prazan("w:compatSetting");
    x.Atribut("w:name", "compatibilityMode");
    x.Atribut("w:uri", "http://schemas.microsoft.com/office/word");
    x.Atribut("w:val", "15");
    // Closes w:compat; Gotovo closes w:settings.
    x.Zavrsi();
    return x.Gotovo();
}
