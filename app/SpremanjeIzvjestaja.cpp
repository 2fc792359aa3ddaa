#include "SpremanjeIzvjestaja.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <string_view>

#include "Datoteke.h"
#include "Izvjestaj.h"
#include "IzvjestajVerifikacije.h"

namespace {
// Room beside a caption for a window manager's icon and buttons.
constexpr int RubNaslova = 160;
// "NAME (2).docx" … "NAME (99).docx" before giving up.
constexpr int NajviseInacica = 99;

// `sadrzaj` as a new file in `mapa`: "osnova.nastavak", else "osnova (2).nastavak"
// and so on; nothing standing there is opened or replaced. Returns its path
// as the system writes it.
std::string NovaDatoteka(const QString& mapa, const QString& osnova, const QString& nastavak,
                         std::string_view sadrzaj) {
    const QDir folder(mapa);
    for (int n = 1; n <= NajviseInacica; ++n) {
        const QString ime = n == 1 ? osnova + nastavak
                                   : osnova + QStringLiteral(" (%1)").arg(n) + nastavak;
        const QString put = QDir::toNativeSeparators(folder.filePath(ime));
        if (QFileInfo::exists(put) || QFileInfo(put).isSymLink()) continue;
        try {
            ZapisiNovuDatoteku(put.toStdString(), sadrzaj);
            return put.toStdString();
        } catch (const EGreskaDatoteke& e) {
            if (QFileInfo::exists(put)) continue; // made meanwhile by someone else
            throw EGreska("Nije moguće zapisati datoteku " + put.toStdString() + ": " + e.what() +
                          ".");
        }
    }
    throw EGreska("U mapi " + QDir::toNativeSeparators(mapa).toStdString() +
                  " nema slobodnog imena za " + (osnova + nastavak).toStdString() + ".");
}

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
    } catch (const EPretvorbaUPdf& e) {
        // The report was made; only the PDF is missing. The Word document
        // goes where the PDF was to go, so the work is not lost.
        const QFileInfo pdf(QString::fromStdString(put));
        std::string docx;
        try {
            docx = NovaDatoteka(pdf.absolutePath(), pdf.completeBaseName(), QStringLiteral(".docx"),
                                e.Docx);
        } catch (const EGreska& g) {
            throw EPdfNijeIzradjen(std::string(e.what()) + " Izvještaj nije spremljen ni kao Word "
                                                           "dokument: " + g.what(),
                                   {});
        }
        throw EPdfNijeIzradjen(std::string(e.what()) +
                                   " Izvještaj je izrađen kao Word dokument: " + docx + ".",
                               docx);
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

std::string SpremiRadnuKopiju(const std::string& radna, const std::string& odabrani,
                              const QString& mapa) {
    std::string sadrzaj;
    try {
        sadrzaj = ProcitajCijeluDatoteku(radna);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("Nije moguće pročitati izvještaj " + radna + ": " + e.what() + ".");
    }
    if (odabrani.empty()) {
        const QFileInfo ime(QString::fromStdString(radna));
        return NovaDatoteka(mapa, ime.completeBaseName(), QStringLiteral(".") + ime.suffix(),
                            sadrzaj);
    }
    try {
        ZapisiKaoPreusmjerenje(odabrani, sadrzaj);
    } catch (const EGreskaDatoteke& e) {
        throw EGreska("Nije moguće zapisati izvještaj u datoteku " + odabrani + ": " + e.what() +
                      ".");
    }
    return odabrani;
}
