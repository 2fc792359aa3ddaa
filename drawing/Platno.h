#pragma once
// The drawing surface of the pictures: a 24-bit RGB bitmap with a canvas that
// keeps a pen, a brush and a font as state from one primitive to the next.
//
// Pixel rules, the same on every host:
// - a line covers its start pixel but not its end pixel; a wider pen spreads
//   the line across its direction (rows for a flat line, columns for a steep
//   one), offsets -(width/2) ... width - 1 - width/2;
// - a rectangle (x1, y1, x2, y2) covers columns x1 ... x2-1 and rows y1 ... y2-1;
// - a polygon is filled (pixel centres inside, even-odd rule) and outlined
//   through its vertices; the outline of a wide pen is squared at every vertex;
// - text is placed by the top-left corner of its cell; a solid brush paints
//   the cell behind it, a clear brush leaves the background visible;
// - font sizes are points at 96 dpi (9 pt = a 12-pixel em), whatever the
//   screen, and nothing is antialiased.
// Painting text needs a QGuiApplication; without one a new picture throws
// EGreska.
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TBoja {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const TBoja&, const TBoja&) = default;
};

// The palette of the pictures.
inline constexpr TBoja Crna{0, 0, 0};
inline constexpr TBoja Bijela{255, 255, 255};
inline constexpr TBoja Siva{128, 128, 128};
inline constexpr TBoja Zelena{0, 128, 0};
inline constexpr TBoja SivaPresjeka{200, 200, 200};
inline constexpr TBoja PlavaOpterecenja{220, 230, 240};
// Point and partial loads: outline, arrows and labels; the partial block.
inline constexpr TBoja TamnaOpterecenja{0, 70, 140};
inline constexpr TBoja IspunaDjelomicnog{150, 185, 225};
inline constexpr TBoja MaxIspuna{187, 221, 255};
inline constexpr TBoja MinIspuna{255, 187, 187};
inline constexpr TBoja MaxLinija{0, 0, 255};
inline constexpr TBoja MinLinija{255, 0, 0};
inline constexpr TBoja MaxTekst{0, 0, 160};
inline constexpr TBoja MinTekst{176, 0, 0};

enum class EStilOlovke { Puna, Tockasta, CrtaTocka };
enum class EStilKista { Pun, Prazan };

struct TOlovka {
    TBoja Boja = Crna;
    int Sirina = 1;
    EStilOlovke Stil = EStilOlovke::Puna;
};

struct TKist {
    EStilKista Stil = EStilKista::Pun;
    TBoja Boja = Bijela;
};

struct TFont {
    std::string Ime = "Arial";
    int Velicina = 9; // points at 96 dpi
    TBoja Boja = Crna;
    bool Podebljano = false;
    bool Kurziv = false;
};

struct TTocka {
    int x = 0, y = 0;
    friend bool operator==(const TTocka&, const TTocka&) = default;
};

// Rounds a pixel position computed from a real number: to the nearest integer,
// halves to the even neighbour. Values beyond the reach of any picture are
// clamped (and NaN gives 0) so that no conversion is undefined.
int ZaokruziPiksel(double v);

// Pixels per inch of every picture; point sizes are converted with it.
inline constexpr int TockePoInchu = 96;

class TPlatno {
  public:
    explicit TPlatno(QImage& slika);
    ~TPlatno();
    TPlatno(const TPlatno&) = delete;
    TPlatno& operator=(const TPlatno&) = delete;

    // Makes the bitmap a new 24-bit picture of the given size (whatever it held
    // before) and starts drawing on it; pen, brush and font are left as they are.
    // Throws EGreska when no QGuiApplication exists (no fonts).
    void NovaSlika(int sirina, int visina);
    // Ends drawing so the bitmap can be read or saved; drawing restarts on demand.
    void Zavrsi();

    TOlovka Olovka;
    TKist Kist;
    TFont Font;
    // Every font size is multiplied by this (1: the designed pictures; more
    // for the printed report, whose pictures are shrunk to the page).
    double FaktorTeksta = 1.0;

    // The texts drawn since NovaSlika: each one's cell (left, top, width,
    // height) and the height of its capital letters, pixels.
    struct TCelija {
        QRect Okvir;
        int VisinaSlova = 0;
    };
    const std::vector<TCelija>& Tekstovi() const { return tekstovi_; }
    // True when `tekst` at (x, y) in the current font lies inside the picture
    // and over no text drawn before.
    bool Slobodno(int x, int y, const std::string& tekst);

    int Sirina() const;
    int Visina() const;

    void PomakniNa(int x, int y);
    void CrtajDo(int x, int y);
    void Linija(int x1, int y1, int x2, int y2); // PomakniNa + CrtajDo
    void Pravokutnik(int x1, int y1, int x2, int y2);
    void IspuniPravokutnik(int x1, int y1, int x2, int y2); // brush only
    void Poligon(const std::vector<TTocka>& tocke);
    void Izlomljena(const std::vector<TTocka>& tocke); // pen only, last point excluded
    void Tekst(int x, int y, const std::string& tekst);
    int SirinaTeksta(const std::string& tekst);
    // Height of one line of text in the current font (the same for every text).
    int VisinaTeksta();
    // Height of the capital letters of the current font.
    int VisinaVelikihSlova();

  private:
    void IspuniPiksele(int x1, int y1, int x2, int y2, TBoja boja); // columns x1..x2-1
    void Potez(int x1, int y1, int x2, int y2); // the line's pixels, end excluded
    void Kvadrat(int x, int y);                 // the pen's footprint at a vertex
    QPainter& Slikar();
    QFont QtFont() const;

    QImage& slika_;
    std::unique_ptr<QPainter> slikar_;
    std::vector<TCelija> tekstovi_;
    int x_ = 0, y_ = 0;
};
