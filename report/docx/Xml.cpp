/*
 * Implements XmlPisac over a QXmlStreamWriter that writes into its own byte array, and OcistiXml,
 * which every text and every string attribute passes through.
 */
#include "Xml.h"

#include "Greska.h"

QString OcistiXml(const QString& tekst) {
    QString izlaz;
    // Each UTF-16 unit gives at most one unit out, so the result is never longer than the input.
    izlaz.reserve(tekst.size());
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = tekst[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(tekst[i + 1].unicode())) {
                izlaz.append(tekst[i]);
                izlaz.append(tekst[i + 1]);
                ++i;
            } else {
                // Only the lone high surrogate is replaced; the next unit is handled on the next
                // pass, so a high surrogate followed by x gives U+FFFD and then x.
                izlaz.append(QChar(QChar::ReplacementCharacter));
            }
        } else if (QChar::isLowSurrogate(c)) {
            izlaz.append(QChar(QChar::ReplacementCharacter));
        } else if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE ||
                   c == 0xFFFF) {
            continue;
        } else {
            izlaz.append(tekst[i]);
        }
    }
    return izlaz;
}

XmlPisac::XmlPisac() : pisac(&izlaz) {
    // With auto formatting off, no whitespace is added between elements.
    pisac.setAutoFormatting(false);
    pisac.writeStartDocument(QStringLiteral("1.0"), true);
}

void XmlPisac::Pocni(const char* ime) {
    pisac.writeStartElement(QLatin1String(ime));
}
void XmlPisac::Zavrsi() {
    pisac.writeEndElement();
}
void XmlPisac::Prazan(const char* ime) {
    pisac.writeEmptyElement(QLatin1String(ime));
}

void XmlPisac::Atribut(const char* ime, const QString& vrijednost) {
    pisac.writeAttribute(QLatin1String(ime), OcistiXml(vrijednost));
}
void XmlPisac::Atribut(const char* ime, const char* vrijednost) {
    Atribut(ime, QString::fromUtf8(vrijednost));
}
void XmlPisac::Atribut(const char* ime, long long vrijednost) {
    // QString::number never uses the locale's digits or separators.
    pisac.writeAttribute(QLatin1String(ime), QString::number(vrijednost));
}

void XmlPisac::Tekst(const QString& tekst) {
    pisac.writeCharacters(OcistiXml(tekst));
}

QByteArray XmlPisac::Gotovo() {
    pisac.writeEndDocument();
    // hasError stays set once any write has failed, so this one check covers every call before it.
    if (pisac.hasError()) throw EGreska("Pogreška pri pisanju XML dijela dokumenta.");
    return izlaz;
}
