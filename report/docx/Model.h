#pragma once
// What the document builder knows of a document: paragraphs with their runs,
// tables and embedded pictures, in body order, plus page margins and the space
// after the Normal style. Lengths in points unless said otherwise.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

// Direct character formatting; an empty field takes the paragraph style's.
struct TDocxFont {
    std::optional<bool> Bold;
    std::optional<int> Velicina; // points
    std::optional<int> Boja;     // blue * 65536 + green * 256 + red
};

// A run of text (TAB, CR and LF included: they become tabs and line breaks),
// one inline picture (Slika >= 0) or one field (Polje > 0, Word's field type:
// 33 page number, 26 number of pages).
struct TDocxRun {
    QString Tekst;
    int Slika = -1;
    TDocxFont Font;
    int Polje = 0;
};

struct TDocxTabulator {
    int Polozaj = 0;    // points from the left margin
    int Poravnanje = 0; // 0 left, 1 centred, 2 right
};

// A line below the paragraph.
struct TDocxRub {
    int Stil = 1;     // 1 single
    int Debljina = 4; // eighths of a point
};

struct TDocxOdlomak {
    int Stil = -1;      // -1 Normal, -2 Heading 1, -3 Heading 2
    int Poravnanje = 0; // 0 left, 1 centred
    bool ZadrziSaSljedecim = false;
    bool ZadrziRetke = false;
    std::vector<TDocxTabulator> Tabulatori;
    std::optional<TDocxRub> RubDolje;
    std::vector<TDocxRun> Runovi;
    TDocxFont Oznaka; // formatting of the paragraph mark (height of an empty paragraph)
};

// The document properties; an empty text or time is left out.
struct TDocxSvojstva {
    QString Naslov, Tema, Autor, ZadnjiAutor, Aplikacija;
    QDateTime Stvoreno, Spremljeno;
};

struct TDocxTablica {
    int Redaka = 0, Stupaca = 0;
    std::vector<QString> Celije; // row-major, Redaka * Stupaca
    bool Rubovi = false;
    std::optional<int> Velicina;
    std::optional<bool> Bold;
    std::optional<int> Poravnanje;
    std::optional<int> RazmakPoslije, RazmakPrije;
    bool ZaglavljePodebljano = false;
    std::optional<int> BojaZaglavlja; // blue * 65536 + green * 256 + red
    bool PonoviZaglavlje = false;
};

struct TDocxSlika {
    QByteArray Png;
    QString Naziv;
    double Sirina = 0, Visina = 0; // points
    bool ZakljucaniOmjer = true;
};

struct TDocxElement {
    bool Tablica = false;
    std::size_t Indeks = 0; // into Odlomci or Tablice
};

struct TDocxDokument {
    int MarginaGore = 72, MarginaDolje = 72, MarginaLijevo = 72, MarginaDesno = 72;
    int RazmakPoslijeNormal = 0;
    std::deque<TDocxOdlomak> Odlomci;
    std::deque<TDocxTablica> Tablice;
    std::deque<TDocxSlika> Slike;
    std::vector<TDocxElement> Tijelo;
    // Header and footer of every page, one paragraph each; absent when never set.
    std::optional<TDocxOdlomak> Zaglavlje, Podnozje;
    TDocxSvojstva Svojstva;
};

// A4 portrait, in twentieths of a point.
inline constexpr int SirinaStraniceTw = 11906;
inline constexpr int VisinaStraniceTw = 16838;
inline constexpr int TwipsPoTocki = 20;
inline constexpr long long EmuPoTocki = 12700;
