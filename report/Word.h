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
#include <QString>

class WordFont {
  public:
    virtual ~WordFont() = default;
    virtual void Bold(int vrijednost) = 0;
    virtual void Size(int tocaka) = 0;
    virtual void Reset() = 0;
};

// ParagraphFormat
class WordOdlomak {
  public:
    virtual ~WordOdlomak() = default;
    virtual void Alignment(int poravnanje) = 0;
    virtual void SpaceAfter(int tocaka) = 0;
    virtual void SpaceBefore(int tocaka) = 0;
};

// Range (of the selection, a table, a cell or a row)
class WordRaspon {
  public:
    virtual ~WordRaspon() = default;
    virtual WordFont& Font() = 0;
    virtual WordOdlomak& ParagraphFormat() = 0;
    virtual void Text(const QString& tekst) = 0;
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
    virtual WordSlika& AddPicture(const QString& datoteka, bool povezana,
                                  bool spremiUzDokument) = 0;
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

class WordRubovi {
  public:
    virtual ~WordRubovi() = default;
    virtual void Enable(int vrijednost) = 0;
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

class WordDokument {
  public:
    virtual ~WordDokument() = default;
    virtual WordPostavkeStranice& PageSetup() = 0;
    virtual WordStilovi& Styles() = 0;
    virtual WordTablice& Tables() = 0;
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
inline constexpr int JedinicaKrajDokumenta = 6; // wdStory
