#include "ObavijestIzvjestaja.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

} // namespace

TObavijestIzvjestaja::TObavijestIzvjestaja(QWidget* roditelj) : QFrame(roditelj) {
    setFrameShape(QFrame::StyledPanel);
    auto* raspored = new QHBoxLayout(this);
    raspored->setContentsMargins(6, 2, 2, 2);
    Oznaka = new QLabel(this);
    // A long path never widens the window: the label is shortened instead.
    Oznaka->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Oznaka->setTextInteractionFlags(Qt::TextSelectableByMouse);
    raspored->addWidget(Oznaka, 1);
    BtnOtvoriMapu = new QPushButton(Q("Otvori mapu"), this);
    raspored->addWidget(BtnOtvoriMapu);
    OtvoriMapu = [](const QString& mapa) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(mapa));
    };
    connect(BtnOtvoriMapu, &QPushButton::clicked, this, [this] {
        if (OtvoriMapu && OtvoriMapu(MapaDokumenta)) return;
        PuniTekst = Q("Mapu nije moguće otvoriti: ") + MapaDokumenta;
        Skrati();
    });
    hide();
}

void TObavijestIzvjestaja::Prikazi(const std::string& put) {
    const QString dokument = QString::fromStdString(put);
    MapaDokumenta = QFileInfo(dokument).absolutePath();
    PuniTekst = Q("Izvještaj je spremljen u datoteku ") + dokument +
                Q(" (mapa čuva radne kopije izvještaja; one starije od 30 dana brišu se).");
    Oznaka->setToolTip(dokument);
    Skrati();
    show();
}

void TObavijestIzvjestaja::resizeEvent(QResizeEvent* dogadjaj) {
    QFrame::resizeEvent(dogadjaj);
    Skrati();
}

void TObavijestIzvjestaja::Skrati() {
    Oznaka->setText(Oznaka->fontMetrics().elidedText(PuniTekst, Qt::ElideMiddle,
                                                     std::max(Oznaka->width(), 50)));
}

void IzradiIzvjestajSObavijescu(const TUlaz& ulaz, const TRezultati& rez,
                                const TOtvaranjeIzvjestaja& otvaranje,
                                TObavijestIzvjestaja& obavijest) {
    try {
        obavijest.Prikazi(IzradiIzvjestaj(ulaz, rez, otvaranje));
    } catch (const EIzvjestajNijeOtvoren& e) {
        obavijest.Prikazi(e.Put);
        throw;
    }
}
