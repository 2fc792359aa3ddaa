#pragma once
// One picture tab: the picture on a white scrolled area, at its natural size
// (pixel for pixel) or fitted to the tab's width, Ctrl+wheel to zoom, and a
// context menu to copy the picture or save it as PNG. With a drawer, a fitted
// or zoomed picture is drawn anew at the width shown, never scaled.
#include <QImage>
#include <QScrollArea>
#include <functional>

class QLabel;
class QTimer;

class TKarticaSlike : public QScrollArea {
    Q_OBJECT
  public:
    explicit TKarticaSlike(QWidget* roditelj = nullptr);

    // The label that shows the picture (at the current scale).
    QLabel* Slika() const { return Oznaka; }
    // Shows `slika` at the current mode and scale; a null image empties the tab.
    void PostaviSliku(const QImage& slika);
    // Draws the picture anew at a width (pixels) other than its natural one,
    // its text at its point size; shown as drawn (it may come out wider than
    // asked, never narrower). Without it the bitmap itself is scaled.
    using TCrtac = std::function<QImage(int sirina)>;
    void PostaviCrtaca(TCrtac crtac);
    const QImage& Izvornik() const { return Original; }

    // Fit to width: the picture is drawn at the width of the tab (a bitmap
    // without a drawer is only shrunk) and follows it, shortly after the
    // window stops being resized.
    bool Prilagodjeno() const { return Prilagodi; }
    void PostaviPrilagodjeno(bool prilagodi);
    // Until the user chooses a mode (fit, natural size, zoom), a picture
    // wider than the tab is fitted to it and a narrower one shown at its
    // natural size.
    bool Samostalno() const { return Sam; }
    // The scale shown: 1 at the natural size.
    double Mjerilo() const;
    // Ctrl+wheel steps, each a factor 1.25; 0 is the natural size.
    void Zumiraj(int koraka);

    void Kopiraj() const;

  signals:
    // The user asked to save the picture (the window asks for the file).
    void SpremanjeZatrazeno();
    // Fit mode or scale changed.
    void NacinPromijenjen();

  protected:
    void resizeEvent(QResizeEvent* dogadjaj) override;
    void showEvent(QShowEvent* dogadjaj) override;
    void wheelEvent(QWheelEvent* dogadjaj) override;
    void contextMenuEvent(QContextMenuEvent* dogadjaj) override;

  private:
    void Prikazi();

    QLabel* Oznaka;
    QImage Original;
    TCrtac Crtac;
    // The last picture drawn for the view and the width it was drawn for.
    QImage ZaPrikaz;
    int SirinaPrikaza = 0;
    bool Prilagodi = false;
    bool Sam = true;
    int Korak = 0;
    QTimer* Odgoda = nullptr; // a resize's redraw, once the width settles
};
