#pragma once
// The word-processor objects the report is typed through: exactly the members
// the report writer needs, named as in Word's automation model. Values as Word
// takes them: OLE booleans in int members (-1 = true, 0 = false), paragraph
// alignment 0 = left and 1 = centred, built-in styles by identifier (-1 Normal,
// -2 Heading 1, -3 Heading 2), lengths and font sizes in points, colours as
// blue * 65536 + green * 256 + red. A rejected call throws EGreska.
//
// Objects returned by reference belong to the application object and live as
// long as it does.
#include <QByteArray>
#include <QDateTime>
#include <QString>

// A picture for the document: the bytes of its PNG file and the name it
// carries in the document.
struct TSlikaDokumenta {
    QByteArray Png;
    QString Naziv;
};

class WordFont {
  public:
    virtual ~WordFont() = default;
    virtual void Bold(int vrijednost) = 0;
    virtual void Size(int tocaka) = 0;
    // Text colour; BojaAutomatska gives back the style's (black).
    virtual void Color(int boja) = 0;
    virtual void Reset() = 0;
};

// Border (one side of a paragraph)
class WordRub {
  public:
    virtual ~WordRub() = default;
    virtual void LineStyle(int stil) = 0;
    virtual void LineWidth(int debljina) = 0; // Word's wdLineWidth values: eighths of a point
};

// Borders (of a table or a paragraph)
class WordRubovi {
  public:
    virtual ~WordRubovi() = default;
    virtual void Enable(int vrijednost) = 0;
    virtual WordRub& Item(int strana) = 0;
};

// TabStops
class WordTabulatori {
  public:
    virtual ~WordTabulatori() = default;
    virtual void Add(int polozaj, int poravnanje) = 0; // position in points from the left margin
};

// ParagraphFormat
class WordOdlomak {
  public:
    virtual ~WordOdlomak() = default;
    virtual void Alignment(int poravnanje) = 0;
    virtual void SpaceAfter(int tocaka) = 0;
    virtual void SpaceBefore(int tocaka) = 0;
    // Keeps the paragraph on the page of the next one.
    virtual void KeepWithNext(int vrijednost) = 0;
    // Keeps the lines of the paragraph on one page.
    virtual void KeepTogether(int vrijednost) = 0;
    virtual WordTabulatori& TabStops() = 0;
    virtual WordRubovi& Borders() = 0;
};

class WordRaspon;

// Fields
class WordPolja {
  public:
    virtual ~WordPolja() = default;
    // A field of type `vrsta` in place of `mjesto` (a collapsed range: at that point).
    virtual void Add(WordRaspon& mjesto, int vrsta) = 0;
};

// Range (of the selection, a table, a cell, a row, a header or a footer)
class WordRaspon {
  public:
    virtual ~WordRaspon() = default;
    virtual WordFont& Font() = 0;
    virtual WordOdlomak& ParagraphFormat() = 0;
    virtual void Text(const QString& tekst) = 0;
    virtual void InsertAfter(const QString& tekst) = 0;
    virtual void Collapse(int smjer) = 0;
    virtual WordPolja& Fields() = 0;
};

// InlineShape
class WordSlika {
  public:
    virtual ~WordSlika() = default;
    virtual void LockAspectRatio(int vrijednost) = 0;
    virtual void Width(int tocaka) = 0;
};

// InlineShapes
class WordSlike {
  public:
    virtual ~WordSlike() = default;
    // Embedded in the document, at its size in pixels.
    virtual WordSlika& AddPicture(const TSlikaDokumenta& slika) = 0;
};

class WordSelekcija {
  public:
    virtual ~WordSelekcija() = default;
    virtual WordFont& Font() = 0;
    virtual WordOdlomak& ParagraphFormat() = 0;
    virtual void Style(int stil) = 0;
    virtual void TypeText(const QString& tekst) = 0;
    virtual void TypeParagraph() = 0;
    virtual void EndKey(int jedinica) = 0;
    virtual WordSlike& InlineShapes() = 0;
    virtual WordRaspon& Range() = 0;
};

class WordSjencanje {
  public:
    virtual ~WordSjencanje() = default;
    virtual void BackgroundPatternColor(int boja) = 0;
};

class WordCelija {
  public:
    virtual ~WordCelija() = default;
    virtual WordRaspon& Range() = 0;
};

class WordRed {
  public:
    virtual ~WordRed() = default;
    virtual WordRaspon& Range() = 0;
    virtual WordSjencanje& Shading() = 0;
    virtual void HeadingFormat(int vrijednost) = 0;
};

class WordRedovi {
  public:
    virtual ~WordRedovi() = default;
    virtual WordRed& Item(int redak) = 0; // from 1
};

class WordTablica {
  public:
    virtual ~WordTablica() = default;
    virtual WordRubovi& Borders() = 0;
    virtual WordRaspon& Range() = 0;
    virtual WordCelija& Cell(int redak, int stupac) = 0; // both from 1
    virtual WordRedovi& Rows() = 0;
};

class WordTablice {
  public:
    virtual ~WordTablice() = default;
    virtual WordTablica& Add(WordRaspon& mjesto, int redaka, int stupaca) = 0;
};

class WordPostavkeStranice {
  public:
    virtual ~WordPostavkeStranice() = default;
    virtual void TopMargin(int tocaka) = 0;
    virtual void BottomMargin(int tocaka) = 0;
    virtual void LeftMargin(int tocaka) = 0;
    virtual void RightMargin(int tocaka) = 0;
};

class WordStil {
  public:
    virtual ~WordStil() = default;
    virtual WordOdlomak& ParagraphFormat() = 0;
};

class WordStilovi {
  public:
    virtual ~WordStilovi() = default;
    virtual WordStil& Item(int stil) = 0;
};

// HeaderFooter: the header or footer of a section; Range is its whole text.
class WordZaglavlje {
  public:
    virtual ~WordZaglavlje() = default;
    virtual WordRaspon& Range() = 0;
};

// HeadersFooters
class WordZaglavlja {
  public:
    virtual ~WordZaglavlja() = default;
    virtual WordZaglavlje& Item(int vrsta) = 0;
};

// Section
class WordSekcija {
  public:
    virtual ~WordSekcija() = default;
    virtual WordZaglavlja& Headers() = 0;
    virtual WordZaglavlja& Footers() = 0;
};

// Sections
class WordSekcije {
  public:
    virtual ~WordSekcije() = default;
    virtual WordSekcija& Item(int sekcija) = 0; // from 1
};

// DocumentProperty
class WordSvojstvo {
  public:
    virtual ~WordSvojstvo() = default;
    virtual void Value(const QString& tekst) = 0;
    virtual void Value(const QDateTime& vrijeme) = 0;
};

// BuiltInDocumentProperties
class WordSvojstva {
  public:
    virtual ~WordSvojstva() = default;
    virtual WordSvojstvo& Item(int svojstvo) = 0;
};

class WordDokument {
  public:
    virtual ~WordDokument() = default;
    virtual WordPostavkeStranice& PageSetup() = 0;
    virtual WordStilovi& Styles() = 0;
    virtual WordTablice& Tables() = 0;
    virtual WordSekcije& Sections() = 0;
    virtual WordSvojstva& BuiltInDocumentProperties() = 0;
};

class WordDokumenti {
  public:
    virtual ~WordDokumenti() = default;
    virtual WordDokument& Add() = 0;
};

class WordAplikacija {
  public:
    virtual ~WordAplikacija() = default;
    virtual void ScreenUpdating(bool vrijednost) = 0;
    virtual void Visible(bool vrijednost) = 0;
    virtual WordDokumenti& Documents() = 0;
    virtual WordSelekcija& Selection() = 0;
};

// Word's built-in values used by the report.
inline constexpr int WordTrue = -1;
inline constexpr int WordFalse = 0;
inline constexpr int PoravnanjeLijevo = 0;
inline constexpr int PoravnanjeSredina = 1;
inline constexpr int StilNormal = -1;
inline constexpr int StilNaslov1 = -2;
inline constexpr int StilNaslov2 = -3;
inline constexpr int JedinicaKrajDokumenta = 6;  // wdStory
inline constexpr int ZaglavljeGlavno = 1;        // wdHeaderFooterPrimary
inline constexpr int SazmiNaKraj = 0;            // wdCollapseEnd
inline constexpr int PoljeStranica = 33;         // wdFieldPage
inline constexpr int PoljeBrojStranica = 26;     // wdFieldNumPages
inline constexpr int TabulatorDesno = 2;         // wdAlignTabRight
inline constexpr int RubDolje = -3;              // wdBorderBottom
inline constexpr int CrtaJednostruka = 1;        // wdLineStyleSingle
inline constexpr int DebljinaCrte050 = 4;        // wdLineWidth050pt
inline constexpr int BojaAutomatska = -16777216; // wdColorAutomatic
inline constexpr int BojaCrvena = 255;           // wdColorRed
// WdBuiltInProperty
inline constexpr int SvojstvoNaslov = 1;      // wdPropertyTitle
inline constexpr int SvojstvoTema = 2;        // wdPropertySubject
inline constexpr int SvojstvoAutor = 3;       // wdPropertyAuthor
inline constexpr int SvojstvoZadnjiAutor = 7; // wdPropertyLastAuthor
inline constexpr int SvojstvoAplikacija = 9;  // wdPropertyAppName
inline constexpr int SvojstvoStvoreno = 11;   // wdPropertyTimeCreated
inline constexpr int SvojstvoSpremljeno = 12; // wdPropertyTimeLastSaved
