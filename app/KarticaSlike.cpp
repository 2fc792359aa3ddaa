#include "KarticaSlike.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr double FaktorKoraka = 1.25;
constexpr int NajmanjiKorak = -10; // about 11 %
constexpr int NajveciKorak = 6;    // about 380 %
constexpr int KorakKotacica = 120; // one notch of a mouse wheel
// A resize redraws the fitted picture once the tab has kept its width this
// long (ms), not at every step of a dragged window edge.
constexpr int OdgodaPromjeneVelicine = 120;
} // namespace

TKarticaSlike::TKarticaSlike(QWidget* roditelj) : QScrollArea(roditelj) {
    QPalette bijela = palette();
    bijela.setColor(QPalette::Window, Qt::white);
    setPalette(bijela);
    setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    setWidgetResizable(false);
    Oznaka = new QLabel;
    Oznaka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Oznaka->setContentsMargins(0, 0, 0, 0);
    Oznaka->resize(0, 0);
    setWidget(Oznaka);
    Odgoda = new QTimer(this);
    Odgoda->setSingleShot(true);
    Odgoda->setInterval(OdgodaPromjeneVelicine);
    connect(Odgoda, &QTimer::timeout, this, [this] {
        if (Prilagodi || Sam) Prikazi();
    });
}

void TKarticaSlike::PostaviSliku(const QImage& slika) {
    Original = slika;
    Crtac = nullptr;
    ZaPrikaz = QImage();
    SirinaPrikaza = 0;
    Prikazi();
}

void TKarticaSlike::PostaviCrtaca(TCrtac crtac) {
    Crtac = std::move(crtac);
    ZaPrikaz = QImage();
    SirinaPrikaza = 0;
    Prikazi();
}

double TKarticaSlike::Mjerilo() const {
    if (Original.isNull()) return 1.0;
    if (Prilagodi) {
        // Drawn anew, the picture takes the tab's whole width; a bitmap only
        // shrinks to it.
        const double mjerilo =
            static_cast<double>(std::max(1, viewport()->width())) / Original.width();
        return Crtac ? mjerilo : std::min(1.0, mjerilo);
    }
    return std::pow(FaktorKoraka, Korak);
}

void TKarticaSlike::PostaviPrilagodjeno(bool prilagodi) {
    Sam = false;
    if (prilagodi == Prilagodi) return;
    Prilagodi = prilagodi;
    if (!prilagodi) Korak = 0;
    Prikazi();
    emit NacinPromijenjen();
}

void TKarticaSlike::Zumiraj(int koraka) {
    // Zooming starts from the scale shown, fitted or not.
    const int pocetni =
        Prilagodi ? static_cast<int>(std::lround(std::log(Mjerilo()) / std::log(FaktorKoraka)))
                  : Korak;
    Prilagodi = false;
    Sam = false;
    Korak = std::clamp(pocetni + koraka, NajmanjiKorak, NajveciKorak);
    Prikazi();
    emit NacinPromijenjen();
}

void TKarticaSlike::Kopiraj() const {
    if (!Original.isNull()) QGuiApplication::clipboard()->setImage(Original);
}

void TKarticaSlike::Prikazi() {
    if (Original.isNull()) {
        Oznaka->clear();
        Oznaka->resize(0, 0);
        return;
    }
    // Decided by the width the tab has on screen (a hidden tab's is not yet
    // known): again when it is shown.
    if (Sam && isVisible() && Prilagodi != (Original.width() > viewport()->width())) {
        Prilagodi = !Prilagodi;
        emit NacinPromijenjen();
    }
    // At the natural size the label shows the bitmap itself, pixel for pixel.
    const double mjerilo = Mjerilo();
    if (mjerilo == 1.0) {
        Oznaka->setPixmap(QPixmap::fromImage(Original));
    } else if (Crtac) {
        // Another width, fitted or zoomed: the picture is drawn anew at that
        // width and shown pixel for pixel, its text at its point size, rather
        // than a bitmap shrunk until unreadable or blown up until blurred.
        const int sirina = std::max(1, static_cast<int>(std::lround(Original.width() * mjerilo)));
        if (sirina != SirinaPrikaza || ZaPrikaz.isNull()) {
            const QImage nacrtana = Crtac(sirina);
            ZaPrikaz = nacrtana.isNull() ? Original : nacrtana;
            SirinaPrikaza = sirina;
        }
        Oznaka->setPixmap(QPixmap::fromImage(ZaPrikaz));
    } else {
        const QSize velicina(
            std::max(1, static_cast<int>(std::lround(Original.width() * mjerilo))),
            std::max(1, static_cast<int>(std::lround(Original.height() * mjerilo))));
        Oznaka->setPixmap(QPixmap::fromImage(
            Original.scaled(velicina, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    Oznaka->adjustSize();
}

void TKarticaSlike::showEvent(QShowEvent* dogadjaj) {
    QScrollArea::showEvent(dogadjaj);
    if (Sam) Prikazi();
}

void TKarticaSlike::resizeEvent(QResizeEvent* dogadjaj) {
    QScrollArea::resizeEvent(dogadjaj);
    if (Prilagodi || Sam) Odgoda->start();
}

void TKarticaSlike::wheelEvent(QWheelEvent* dogadjaj) {
    if (dogadjaj->modifiers() & Qt::ControlModifier) {
        const int koraka = dogadjaj->angleDelta().y() / KorakKotacica;
        if (koraka != 0 && !Original.isNull()) Zumiraj(koraka);
        dogadjaj->accept();
        return;
    }
    QScrollArea::wheelEvent(dogadjaj);
}

void TKarticaSlike::contextMenuEvent(QContextMenuEvent* dogadjaj) {
    QMenu izbornik(this);
    QAction* kopiraj = izbornik.addAction(QStringLiteral("Kopiraj sliku"));
    QAction* spremi = izbornik.addAction(QString::fromUtf8("Spremi sliku kao PNG…"));
    izbornik.addSeparator();
    QAction* prilagodi = izbornik.addAction(QString::fromUtf8("Prilagodi širini kartice"));
    prilagodi->setCheckable(true);
    prilagodi->setChecked(Prilagodi);
    QAction* prirodna = izbornik.addAction(QString::fromUtf8("Prirodna veličina (100 %)"));
    for (QAction* a : {kopiraj, spremi, prilagodi, prirodna})
        a->setEnabled(!Original.isNull());
    QAction* odabrano = izbornik.exec(dogadjaj->globalPos());
    if (odabrano == kopiraj) Kopiraj();
    if (odabrano == spremi) emit SpremanjeZatrazeno();
    if (odabrano == prilagodi) PostaviPrilagodjeno(prilagodi->isChecked());
    if (odabrano == prirodna) {
        Prilagodi = false;
        Sam = false;
        Korak = 0;
        Prikazi();
        emit NacinPromijenjen();
    }
}
