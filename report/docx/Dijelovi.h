#pragma once
// The parts of a WordprocessingML package (ECMA-376 Part 1 and Part 2), one
// function per part, and the package that holds them.
#include <QByteArray>
#include <QString>

#include "Model.h"

// [Content_Types].xml: every part and every media type of the package.
QByteArray DioTipovi(const TDocxDokument& dok);
// _rels/.rels: the package's relations to its main document part and to the
// core and extended document properties.
QByteArray DioVezePaketa();
// word/_rels/document.xml.rels: styles, settings, header and footer (when the
// document has them) and one relation per picture.
QByteArray DioVezeDokumenta(const TDocxDokument& dok);
// word/document.xml: the body.
QByteArray DioDokument(const TDocxDokument& dok);
// word/header1.xml and word/footer1.xml: the header and footer of every page.
QByteArray DioZaglavlje(const TDocxDokument& dok);
QByteArray DioPodnozje(const TDocxDokument& dok);
// docProps/core.xml: title, subject, author, times (UTC, W3CDTF).
QByteArray DioSvojstva(const TDocxDokument& dok);
// docProps/app.xml: the application that wrote the document.
QByteArray DioSvojstvaAplikacije(const TDocxDokument& dok);
// word/styles.xml: Normal, Heading 1, Heading 2 and the default table style.
QByteArray DioStilovi(const TDocxDokument& dok);
// word/settings.xml: compatibility mode 15 (Word 2013 and later).
QByteArray DioPostavke();

// Relation ids of the header and the footer.
QString VezaZaglavlja();
QString VezaPodnozja();
// Relation id of picture k (from 0) and its part name inside the package.
QString VezaSlike(std::size_t k);
QString DatotekaSlike(std::size_t k); // "media/image1.png", relative to word/

// The whole .docx as bytes; the same document gives the same bytes (fixed
// part order and archive time stamps; the document's own times are part of
// the document). Throws EGreska.
QByteArray Paket(const TDocxDokument& dok);
