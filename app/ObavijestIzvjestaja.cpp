/*
 * Shows a framed label and two buttons that tell where a report document was saved. Prikazi and
 * PrikaziSpremljeno both go through Postavi, which stores the text in four parts and shows the
 * frame. Skrati rebuilds the label from those parts on every change and every resize. When an
 * opener fails, Neuspjeh puts an error sentence into the parts, saving the notice's own beginning
 * and end only once; OcistiNeuspjeh restores them. IzradiIzvjestajSObavijescu builds the report
 * and then shows the notice, even when opening the document fails.
 */
#include "ObavijestIzvjestaja.h"

#include <QDesktopServices>
#include <QDir>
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
    BtnOtvori = new QPushButton(Q("Otvori"), this);
    BtnOtvori->setObjectName(QStringLiteral("BtnOtvoriIzvjestaj"));
    raspored->addWidget(BtnOtvori);
    BtnOtvoriMapu = new QPushButton(Q("Otvori mapu"), this);
    BtnOtvoriMapu->setObjectName(QStringLiteral("BtnOtvoriMapuIzvjestaja"));
    raspored->addWidget(BtnOtvoriMapu);
    // Enter presses the focused button, as Space does.
    BtnOtvori->setAutoDefault(true);
    BtnOtvoriMapu->setAutoDefault(true);
    // QDesktopServices::openUrl returns false when no application opens the file, and that failure
    // reaches Neuspjeh. An unset opener is also treated as a failure.
    OtvoriDokument = [](const QString& dokument) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(dokument));
    };
    OtvoriMapu = [](const QString& mapa) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(mapa));
    };
    connect(BtnOtvori, &QPushButton::clicked, this, [this] {
        if (!OtvoriDokument || !OtvoriDokument(PutDokumenta))
            Neuspjeh(Q("Dokument nije moguće otvoriti: "), PutDokumenta);
    });
    connect(BtnOtvoriMapu, &QPushButton::clicked, this, [this] {
        if (!OtvoriMapu || !OtvoriMapu(MapaDokumenta))
            Neuspjeh(Q("Mapu nije moguće otvoriti: "), MapaDokumenta);
    });
    // The notice stays hidden until the first Postavi.
    hide();
}

void TObavijestIzvjestaja::Neuspjeh(const QString& sto, const QString& put) {
    const QFileInfo info(put);
    // The text is saved only at the first failure, so a second failure (the folder after the
    // document) cannot overwrite the original notice with the first error.
    if (!Neuspjesno) {
        SpremljeniPocetak = Pocetak;
        SpremljeniKraj = Kraj;
        Neuspjesno = true;
    }
    Pocetak = sto;
    // The failed path is split into parent and last part. For the folder, that shows its parent
    // folder followed by its own name.
    MapaPrikaz = QDir::toNativeSeparators(info.absolutePath() + Q("/"));
    Ime = info.fileName();
    // Kraj is emptied so the error ends at the name; Skrati then adds no ellipsis.
    Kraj.clear();
    Skrati();
}

void TObavijestIzvjestaja::Postavi(const std::string& put, const QString& pocetak,
                                   const QString& kraj) {
    const QFileInfo dokument(QString::fromStdString(put));
    // A new notice discards any failure being shown; the text saved for it no longer applies.
    Neuspjesno = false;
    PutDokumenta = dokument.absoluteFilePath();
    MapaDokumenta = dokument.absolutePath();
    Pocetak = pocetak;
    MapaPrikaz = QDir::toNativeSeparators(MapaDokumenta + Q("/"));
    Ime = dokument.fileName();
    Kraj = kraj;
    Oznaka->setToolTip(QDir::toNativeSeparators(PutDokumenta));
    Skrati();
    show();
}

void TObavijestIzvjestaja::OcistiNeuspjeh() {
    if (!Neuspjesno) return;
    Neuspjesno = false;
    // The folder and name are rebuilt from the stored paths because Neuspjeh overwrote them with
    // those of the failed path.
    const QFileInfo dokument(PutDokumenta);
    Pocetak = SpremljeniPocetak;
    MapaPrikaz = QDir::toNativeSeparators(MapaDokumenta + Q("/"));
    Ime = dokument.fileName();
    Kraj = SpremljeniKraj;
    Skrati();
}

void TObavijestIzvjestaja::Prikazi(const std::string& put) {
    Postavi(put, Q("Izvještaj je spremljen u datoteku "),
            Q(" (mapa čuva radne kopije izvještaja; one starije od 30 dana brišu se)."));
}

void TObavijestIzvjestaja::PrikaziSpremljeno(const std::string& put) {
    Postavi(put, Q("Izvještaj je spremljen: "), Q("."));
}

void TObavijestIzvjestaja::resizeEvent(QResizeEvent* dogadjaj) {
    QFrame::resizeEvent(dogadjaj);
    Skrati();
}

void TObavijestIzvjestaja::Skrati() {
    // The folder gives way first, then the sentence around the name; the
    // file name itself stays whole.
    const QFontMetrics mjera = Oznaka->fontMetrics();
    // A label that has not been laid out yet still gets at least 50 pixels.
    const int sirina = std::max(Oznaka->width(), 50);
    const int ostalo = mjera.horizontalAdvance(Pocetak + Ime + Kraj);
    // Example: for a 400 px label and 300 px of other text, the folder is shortened in the middle
    // to 100 px. It never goes below the width of "…/", so the line can then overflow the label.
    const QString mapa = mjera.elidedText(
        MapaPrikaz, Qt::ElideMiddle, std::max(sirina - ostalo, mjera.horizontalAdvance(Q("…/"))));
    QString tekst = Pocetak + mapa + Ime;
    // Kraj is added only when everything fits; otherwise an ellipsis stands for it.
    if (mjera.horizontalAdvance(tekst + Kraj) <= sirina)
        tekst += Kraj;
    else if (!Kraj.isEmpty())
        tekst += Q("…");
    Oznaka->setText(tekst);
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
