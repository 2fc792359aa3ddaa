/*
 * Draws pictures into a caller's QImage in 24-bit RGB. Lines, rectangles and polygon outlines are
 * written straight into the scan lines by a Bresenham stroke (Potez) and a clipped row fill
 * (IspuniPiksele), while polygon fills and text go through a QPainter that Slikar makes on demand
 * and that is ended after each use. The primitives read the public pen, brush and font, and the
 * line, polygon and text calls move the current point x_, y_. NovaSlika comes first: it needs a
 * QGuiApplication, ends any painter, forgets the recorded text cells and sizes the image, and
 * Slobodno tests new text against those cells.
 */
#include "Platno.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPolygon>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Greska.h"

namespace {

// Beyond any picture, yet far from the limits of int arithmetic.
constexpr double NajveciPiksel = 1.0e6;

// A typographic point is 1/72 inch; PikselaZaTocke multiplies by 96 pixels per inch, then divides
// by this.
constexpr int TockePoPalcuTipografski = 72;

// On/off runs of the pen styles along the line, in pixels.
constexpr int TockastaUkljuceno = 1, TockastaPerioda = 3;
constexpr int CrtaTockaPerioda = 16; // dash 8, gap 3, dot 2, gap 3

// korak restarts at 0 in every Potez call, so each segment begins with its pattern: dotted draws
// steps 0, 3, 6, …; dash-dot draws 0…7, then 11 and 12, of every 16.
bool UzorakPrikazuje(EStilOlovke stil, int korak) {
    switch (stil) {
    case EStilOlovke::Puna:
        return true;
    case EStilOlovke::Tockasta:
        return korak % TockastaPerioda < TockastaUkljuceno;
    case EStilOlovke::CrtaTocka: {
        const int k = korak % CrtaTockaPerioda;
        return k < 8 || (k >= 11 && k < 13);
    }
    }
    return true;
}

QColor QtBoja(TBoja b) {
    return QColor(b.R, b.G, b.B);
}

// Font height for a size in points, rounded as a typographic conversion is
// (halves away from zero).
int PikselaZaTocke(int tocke) {
    // Example: 9 pt gives (864 + 36) / 72 = 12 pixels; 11 pt gives (1056 + 36) / 72 = 15, where
    // 14.67 rounds up.
    const int brojnik = tocke * TockePoInchu;
    const int pola = TockePoPalcuTipografski / 2;
    return brojnik >= 0 ? (brojnik + pola) / TockePoPalcuTipografski
                        : -((-brojnik + pola) / TockePoPalcuTipografski);
}

} // namespace

// std::nearbyint follows the current rounding mode; under the default, 2.5 gives 2 and 3.5 gives
// 4.
int ZaokruziPiksel(double v) {
    if (std::isnan(v)) return 0;
    const double ogranicen = std::clamp(v, -NajveciPiksel, NajveciPiksel);
    return static_cast<int>(std::nearbyint(ogranicen));
}

TPlatno::TPlatno(QImage& slika) : slika_(slika) {}

TPlatno::~TPlatno() {
    Zavrsi();
}

// Does nothing without an active painter; otherwise ends and frees it, so the next Slikar call
// begins a new one.
void TPlatno::Zavrsi() {
    if (slikar_) {
        slikar_->end();
        slikar_.reset();
    }
}

void TPlatno::NovaSlika(int sirina, int visina) {
    // Fonts come from the platform's font database, which exists only inside
    // a QGuiApplication; without one Qt would abort the whole program.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EGreska("Slika se ne može nacrtati: pisma nisu dostupna bez grafičke aplikacije.");
    // The painter is bound to the image it began on, so it must end before slika_ is reassigned
    // below.
    Zavrsi();
    tekstovi_.clear();
    sirina = std::max(sirina, 1);
    visina = std::max(visina, 1);
    // An image of the same size and format is reused as it stands; its old pixels are not cleared
    // here.
    if (slika_.width() != sirina || slika_.height() != visina ||
        slika_.format() != QImage::Format_RGB888) {
        slika_ = QImage(sirina, visina, QImage::Format_RGB888);
    }
    // 96 dpi, written into the saved file as well.
    const int tockePoMetru = static_cast<int>(std::lround(TockePoInchu / 0.0254));
    slika_.setDotsPerMeterX(tockePoMetru);
    slika_.setDotsPerMeterY(tockePoMetru);
}

QPainter& TPlatno::Slikar() {
    if (!slikar_) {
        slikar_ = std::make_unique<QPainter>(&slika_);
        slikar_->setRenderHint(QPainter::Antialiasing, false);
        slikar_->setRenderHint(QPainter::TextAntialiasing, false);
        slikar_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    return *slikar_;
}

int TPlatno::Sirina() const {
    return slika_.width();
}
int TPlatno::Visina() const {
    return slika_.height();
}

// Fills the half-open box x1…x2-1 by y1…y2-1 after clipping it to the image, so an empty or fully
// outside box writes nothing; each pixel is three bytes, R, G, B.
void TPlatno::IspuniPiksele(int x1, int y1, int x2, int y2, TBoja boja) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, slika_.width());
    y2 = std::min(y2, slika_.height());
    if (x1 >= x2) return;
    const bool siva = boja.R == boja.G && boja.G == boja.B; // white, black, greys
    for (int y = y1; y < y2; ++y) {
        uchar* p = slika_.scanLine(y) + 3 * x1;
        if (siva) {
            std::memset(p, boja.R, static_cast<std::size_t>(3 * (x2 - x1)));
            continue;
        }
        for (int x = x1; x < x2; ++x, p += 3) {
            p[0] = boja.R;
            p[1] = boja.G;
            p[2] = boja.B;
        }
    }
}

// Centred as Potez spreads a line: width 3 covers x-1…x+1, width 4 covers x-2…x+1, width 0
// nothing.
void TPlatno::Kvadrat(int x, int y) {
    const int od = -(Olovka.Sirina / 2);
    IspuniPiksele(x + od, y + od, x + od + Olovka.Sirina, y + od + Olovka.Sirina, Olovka.Boja);
}

// Example (0,0) to (5,2): the error starts at 2 and the steps draw (0,0), (1,0), (2,1), (3,1),
// (4,2), leaving (5,2); equal ends draw nothing.
void TPlatno::Potez(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    const bool polozita = dx >= dy;
    const int koraka = polozita ? dx : dy;
    const int sirina = std::max(Olovka.Sirina, 1);
    const int od = -(sirina / 2);
    // Bresenham along the major axis; the end pixel is never reached.
    int x = x1, y = y1;
    int greska = (polozita ? dx : dy) / 2;
    for (int k = 0; k < koraka; ++k) {
        if (UzorakPrikazuje(Olovka.Stil, k)) {
            if (polozita)
                IspuniPiksele(x, y + od, x + 1, y + od + sirina, Olovka.Boja);
            else
                IspuniPiksele(x + od, y, x + od + sirina, y + 1, Olovka.Boja);
        }
        if (polozita) {
            x += sx;
            greska -= dy;
            if (greska < 0) {
                y += sy;
                greska += dx;
            }
        } else {
            y += sy;
            greska -= dx;
            if (greska < 0) {
                x += sx;
                greska += dy;
            }
        }
    }
}

void TPlatno::PomakniNa(int x, int y) {
    x_ = x;
    y_ = y;
}

// Each stroke leaves out its end pixel, which the next CrtajDo starts on, so a chain of segments
// draws each joint once.
void TPlatno::CrtajDo(int x, int y) {
    Potez(x_, y_, x, y);
    x_ = x;
    y_ = y;
}

void TPlatno::Linija(int x1, int y1, int x2, int y2) {
    PomakniNa(x1, y1);
    CrtajDo(x2, y2);
}

// Zero width or height draws nothing. The fill comes first so the outline lies over it, and each
// side stops where the next begins, so each corner is drawn once.
void TPlatno::Pravokutnik(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    if (Kist.Stil == EStilKista::Pun) IspuniPiksele(x1, y1, x2, y2, Kist.Boja);
    // The outline runs on the rectangle's own border pixels.
    const TOlovka olovka = Olovka;
    Olovka.Sirina = 1;
    Potez(x1, y1, x2 - 1, y1);
    Potez(x2 - 1, y1, x2 - 1, y2 - 1);
    Potez(x2 - 1, y2 - 1, x1, y2 - 1);
    Potez(x1, y2 - 1, x1, y1);
    Olovka = olovka;
    // With a one-pixel side the strokes can all be zero length (a 1×1 box draws nothing through
    // Potez), so the whole box is painted in the pen colour, solid whatever the style.
    if (x2 - x1 == 1 || y2 - y1 == 1) IspuniPiksele(x1, y1, x2, y2, Olovka.Boja);
}

void TPlatno::IspuniPravokutnik(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (Kist.Stil == EStilKista::Pun) IspuniPiksele(x1, y1, x2, y2, Kist.Boja);
}

// The fill needs three points; the outline closes with a stroke from the last vertex to the first,
// so two points draw one segment both ways.
void TPlatno::Poligon(const std::vector<TTocka>& tocke) {
    if (tocke.empty()) return;
    if (Kist.Stil == EStilKista::Pun && tocke.size() >= 3) {
        QPolygon poligon;
        poligon.reserve(static_cast<int>(tocke.size()));
        for (const TTocka& t : tocke)
            poligon << QPoint(t.x, t.y);
        QPainter& p = Slikar();
        p.setPen(Qt::NoPen);
        p.setBrush(QtBoja(Kist.Boja));
        p.drawPolygon(poligon, Qt::OddEvenFill);
        Zavrsi(); // the outline below is written straight into the pixels
    }
    const std::size_t n = tocke.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TTocka& a = tocke[i];
        const TTocka& b = tocke[(i + 1) % n];
        Potez(a.x, a.y, b.x, b.y);
    }
    // Squares fill the notches a wide pen leaves where segments spread in different directions
    // meet.
    if (Olovka.Sirina > 1)
        for (const TTocka& t : tocke)
            Kvadrat(t.x, t.y);
    if (n == 1 || std::all_of(tocke.begin(), tocke.end(),
                              [&](const TTocka& t) { return t == tocke.front(); }))
        Kvadrat(tocke.front().x, tocke.front().y); // a polygon shrunk to one point stays visible
    PomakniNa(tocke.back().x, tocke.back().y);
}

// Only inner vertices get a square, so a wide line keeps plain ends; a single point draws nothing
// but still moves the current point.
void TPlatno::Izlomljena(const std::vector<TTocka>& tocke) {
    if (tocke.empty()) return;
    for (std::size_t i = 0; i + 1 < tocke.size(); ++i) {
        Potez(tocke[i].x, tocke[i].y, tocke[i + 1].x, tocke[i + 1].y);
        if (Olovka.Sirina > 1 && i > 0) Kvadrat(tocke[i].x, tocke[i].y);
    }
    PomakniNa(tocke.back().x, tocke.back().y);
}

// Example: 9 pt with FaktorTeksta 1.5 gives 9 × 1.5 × 96 / 72 = 18 pixels; anything under 1 pixel
// becomes 1.
QFont TPlatno::QtFont() const {
    QFont f;
    // Liberation Sans has the metrics of Arial; it stands in where Arial is absent.
    QStringList obitelji{QString::fromStdString(Font.Ime)};
    if (Font.Ime == "Arial") obitelji << QStringLiteral("Liberation Sans");
    f.setFamilies(obitelji);
    f.setPixelSize(std::max(
        FaktorTeksta == 1.0 ? PikselaZaTocke(Font.Velicina)
                            : ZaokruziPiksel(Font.Velicina * FaktorTeksta * TockePoInchu / 72.0),
        1));
    f.setBold(Font.Podebljano);
    f.setItalic(Font.Kurziv);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setKerning(false);
    // Light (vertical only) hinting, as the Linux desktop's default, named so
    // that every platform's FreeType draws the same pixels.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

// The cell spans the advance by the line height from (x, y), with the baseline ascent pixels below
// y. Ending the painter afterwards lets direct pixel writes follow, and the current point moves to
// the cell's right edge on the same row.
void TPlatno::Tekst(int x, int y, const std::string& tekst) {
    const QString q = QString::fromStdString(tekst);
    QPainter& p = Slikar();
    const QFont f = QtFont();
    p.setFont(f);
    const QFontMetrics fm(f, &slika_);
    if (Kist.Stil == EStilKista::Pun) {
        p.fillRect(QRect(x, y, fm.horizontalAdvance(q), fm.height()), QtBoja(Kist.Boja));
    }
    p.setPen(QtBoja(Font.Boja));
    p.drawText(QPoint(x, y + fm.ascent()), q);
    tekstovi_.push_back({QRect(x, y, fm.horizontalAdvance(q), fm.height()), fm.capHeight()});
    Zavrsi();
    PomakniNa(x + fm.horizontalAdvance(q), y);
}

// False when the cell would leave the picture or share a pixel with any cell recorded since
// NovaSlika.
bool TPlatno::Slobodno(int x, int y, const std::string& tekst) {
    const QFontMetrics fm(QtFont(), &slika_);
    const QRect r(x, y, fm.horizontalAdvance(QString::fromStdString(tekst)), fm.height());
    if (!QRect(0, 0, slika_.width(), slika_.height()).contains(r)) return false;
    for (const TCelija& t : tekstovi_)
        if (t.Okvir.intersects(r)) return false;
    return true;
}

// Metrics are rebuilt from QtFont on each call, so these follow the current Font and FaktorTeksta
// and need no painter.
int TPlatno::SirinaTeksta(const std::string& tekst) {
    const QFontMetrics fm(QtFont(), &slika_);
    return fm.horizontalAdvance(QString::fromStdString(tekst));
}

int TPlatno::VisinaVelikihSlova() {
    const QFontMetrics fm(QtFont(), &slika_);
    return fm.capHeight();
}

int TPlatno::VisinaTeksta() {
    const QFontMetrics fm(QtFont(), &slika_);
    return fm.height();
}
