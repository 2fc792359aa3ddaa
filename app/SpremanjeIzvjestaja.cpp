#include "SpremanjeIzvjestaja.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "Izvjestaj.h"

bool SpremiIzvjestajSNapretkom(QWidget* roditelj, const TUlaz& ulaz, const TRezultati& rez,
                               const std::string& put) {
    QProgressDialog dijalog(QString::fromUtf8("Izrada izvještaja…"), QString::fromUtf8("Odustani"),
                            0, 100, roditelj);
    dijalog.setWindowTitle(QString::fromUtf8("Spremanje izvještaja"));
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
        SpremiIzvjestaj(ulaz, rez, put, napredak, PrivremenaMapa());
    } catch (const EPrekinuto&) {
        return false;
    }
    return true;
}
