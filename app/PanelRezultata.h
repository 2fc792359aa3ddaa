#pragma once
// The results side of the window: the notice over stale results, the six
// picture tabs and the summary tab, and the notice of the last report under
// them. It shows what it is given; it does not read the input or calculate.
#include <QImage>
#include <QWidget>
#include <array>

#include "Crtanje.h"
#include "Proracun.h"
#include "TablicaIzvijanja.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class TKarticaSlike;
class TObavijestIzvjestaja;

inline constexpr int BrojSlika = 6;
// Shown over the results while they no longer match the input.
inline constexpr const char* PorukaZastarjelo =
    "Rezultati ne odgovaraju unesenim podacima – pokrenite Proračun.";
// The first line of the notice of the input's plausibility warnings; one
// line "• ..." per warning follows.
inline constexpr const char* NaslovUpozorenja =
    "Upozorenja – rezultati su izračunani, ali ove vrijednosti provjerite:";

// The narrowest the window draws a picture along the beam (pixels); a
// narrower view scrolls.
inline constexpr int NajmanjaSirinaPrikaza = 480;
// How a picture is drawn for the window `sirina` pixels wide (0: at its
// designed width): the paper layout (rows from the line height, no text over
// another, moment labels by support and span) with its text at its designed
// point size, drawn natively at that width, never scaled.
TIzgledSlika IzgledZaSirinu(int sirina);
// Picture k (0 = scheme, 1 = section, 2-4 = M, V, w, 5 = reactions) as the
// window shows it `sirina` pixels wide (0: its natural width).
void NacrtajZaPrikaz(QImage& slika, int k, const TUlaz& ulaz, const TRezultati& rez, int sirina);

class TPanelRezultata : public QWidget {
    Q_OBJECT
  public:
    explicit TPanelRezultata(QWidget* roditelj = nullptr);

    // Redraws the six pictures and rewrites the summary from `ulaz` and
    // `rez`; nothing on screen changes unless all of it succeeds (throws).
    void Prikazi(const TUlaz& ulaz, const TRezultati& rez);
    // No results: empty tabs, no notice.
    void Ocisti();
    // The notice over the results that they no longer match the input.
    void PostaviZastarjelo(bool zastarjelo);
    bool Zastarjelo() const;
    // The notice of the input's plausibility warnings as shown, empty when
    // hidden (a plausible design).
    QString Upozorenja() const;

    // The bitmap of picture k (0 = scheme ... 5 = reactions), as last shown.
    const QImage& Bitmapa(int k) const { return Bitmape.at(k); }
    TKarticaSlike* KarticaSlike(int k) const { return KarticeSlika.at(k); }
    QString NazivKartice(int k) const;
    // True once the user has brought a result tab to the front.
    bool KarticaOdabrana() const { return Odabrana; }
    // The tab widget: the window's Tab order runs from the input column to it.
    QWidget* Kartice() const;
    TObavijestIzvjestaja& ObavijestIzvjestaja() const { return *Obavijest; }

  signals:
    // The user asked to save picture k.
    void SpremanjeSlike(int k);

  private:
    void NovaKartica(const QString& natpis);
    void PrikaziTablicuBTI(const TTablicaIzvijanja& tablica);
    void PrikaziReakcije(const TUlaz& ulaz, const TRezultati& rez);

    QLabel* ObavijestZastarjelo = nullptr;
    QLabel* ObavijestUpozorenja = nullptr;
    QTabWidget* PageRezultati = nullptr;
    QPlainTextEdit* MemoRezultati = nullptr;
    // Under the summary: the buckling check of each span.
    QLabel* NaslovBTI = nullptr;
    QTableWidget* TablicaBTI = nullptr;
    // Under the reactions picture: the characteristic reactions per action.
    QTableWidget* TablicaReakcija = nullptr;
    TObavijestIzvjestaja* Obavijest = nullptr;
    std::array<TKarticaSlike*, BrojSlika> KarticeSlika{};
    // The pictures' bitmaps, kept for the life of the window.
    std::array<QImage, BrojSlika> Bitmape;
    bool Odabrana = false;
};
