#include "SpremanjeIzvjestaja.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

#include "Izvjestaj.h"
#include "IzvjestajVerifikacije.h"

namespace {
// Room beside a caption for a window manager's icon and buttons.
constexpr int RubNaslova = 160;

// Runs `posao` behind the dialog; false when the user cancelled.
bool SNapretkom(QWidget* roditelj, const std::string& put,
                const std::function<void(const TNapredak&)>& posao) {
    QProgressDialog dijalog(QString::fromUtf8("Izrada izvještaja…"), QString::fromUtf8("Odustani"),
                            0, 100, roditelj);
    // The caption names the file whole; the dialog is wide enough for it and
    // for a window manager's buttons beside it.
    const QString naslov = QString::fromUtf8("Spremanje izvještaja – ") +
                           QFileInfo(QString::fromStdString(put)).fileName();
    dijalog.setWindowTitle(naslov);
    dijalog.setMinimumWidth(dijalog.fontMetrics().horizontalAdvance(naslov) + RubNaslova);
    dijalog.setWindowModality(Qt::WindowModal);
    dijalog.setMinimumDuration(0);
    dijalog.setAutoClose(false);
    dijalog.setAutoReset(false);
    dijalog.setValue(0);

    TNapredak napredak;
    napredak.Javi = [&](int postotak, const std::string& opis) {
        dijalog.setLabelText(QString::fromStdString(opis));
        dijalog.setValue(postotak);
        QCoreApplication::processEvents();
    };
    // Asked every few hundredths of a second while LibreOffice works: the
    // window repaints and the cancel button is heard.
    napredak.Prekinuto = [&] {
        QCoreApplication::processEvents();
        return dijalog.wasCanceled();
    };
    try {
        posao(napredak);
    } catch (const EPrekinuto&) {
        return false;
    }
    return true;
}

} // namespace

bool SpremiIzvjestajSNapretkom(QWidget* roditelj, const TUlaz& ulaz, const TRezultati& rez,
                               const std::string& put) {
    return SNapretkom(roditelj, put, [&](const TNapredak& napredak) {
        SpremiIzvjestaj(ulaz, rez, put, napredak, PrivremenaMapa());
    });
}

bool SpremiVerifikacijuSNapretkom(QWidget* roditelj, const std::vector<TIshodVerifikacije>& ishodi,
                                  const std::string& put) {
    return SNapretkom(roditelj, put, [&](const TNapredak& napredak) {
        SpremiVerifikaciju(ishodi, put, napredak, PrivremenaMapa());
    });
}
