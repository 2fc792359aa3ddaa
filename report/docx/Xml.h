#pragma once
// The one XML writer of the document parts: everything goes through
// QXmlStreamWriter, texts are cleaned of what XML 1.0 cannot hold, numbers are
// written without regard to the locale, and a writer error is never silent.
#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

// Drops C0 controls other than TAB, LF and CR and the non-characters U+FFFE
// and U+FFFF; a surrogate without its partner becomes U+FFFD.
QString OcistiXml(const QString& tekst);

class XmlPisac {
  public:
    XmlPisac(); // starts the document: <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
    void Pocni(const char* ime);
    void Zavrsi();
    // An element without content: <ime/> after its attributes.
    void Prazan(const char* ime);
    void Atribut(const char* ime, const QString& vrijednost);
    void Atribut(const char* ime, const char* vrijednost);
    void Atribut(const char* ime, long long vrijednost);
    void Tekst(const QString& tekst);
    // Closes every open element; throws EGreska when writing failed.
    QByteArray Gotovo();

  private:
    QByteArray izlaz;
    QXmlStreamWriter pisac;
};
