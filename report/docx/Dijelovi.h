#pragma once
// The parts of a WordprocessingML package (ECMA-376 Part 1 and Part 2), one
// function per part, and the package that holds them.
#include <QByteArray>
#include <QString>

#include "Model.h"

// [Content_Types].xml: every part and every media type of the package.
QByteArray DioTipovi();
// _rels/.rels: the package's relation to its main document part.
QByteArray DioVezePaketa();
// word/_rels/document.xml.rels: styles, settings and one relation per picture.
QByteArray DioVezeDokumenta(const TDocxDokument& dok);
// word/document.xml: the body.
QByteArray DioDokument(const TDocxDokument& dok);
// word/styles.xml: Normal, Heading 1, Heading 2 and the default table style.
QByteArray DioStilovi(const TDocxDokument& dok);
// word/settings.xml: compatibility mode 15 (Word 2013 and later).
QByteArray DioPostavke();

// Relation id of picture k (from 0) and its part name inside the package.
QString VezaSlike(std::size_t k);
QString DatotekaSlike(std::size_t k); // "media/image1.png", relative to word/

// The whole .docx as bytes; the same document gives the same bytes (fixed
// part order and time stamps). Throws EGreska.
QByteArray Paket(const TDocxDokument& dok);
