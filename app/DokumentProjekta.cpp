/*
 * Tracks the design's file and its text as last saved or opened, and derives the window caption
 * and the unsaved-changes question from both. It also keeps the last-used folder and the
 * recent-files list in the application settings, under two fixed keys. Spremljen is the only place
 * where a path becomes the document's: it makes the path absolute, records the text and updates
 * both settings. Mapa chooses where the file dialogs start: the design file's folder, then the
 * remembered folder, then Documents.
 */
#include "DokumentProjekta.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "Postavke.h"

namespace {
const char* const KljucNedavnih = "NedavneDatoteke";
const char* const KljucZadnjeMape = "ZadnjaMapa";
}

QString PredlozenoIme(const QString& pozicija) {
    constexpr int NajviseZnakova = 80;
    QString ime;
    for (const QChar znak : pozicija) {
        // Control characters, DEL and the nine characters reserved on Windows are replaced by a
        // space rather than dropped, so the words on either side stay apart.
        const bool zabranjen = znak.unicode() < 0x20 || znak.unicode() == 0x7f ||
                               QStringLiteral("/\\:*?\"<>|").contains(znak);
        ime += zabranjen ? QChar(' ') : znak;
    }
    // simplified trims the ends and collapses inner runs of whitespace: "Greda 1/2" becomes "Greda
    // 1 2", and "A::B" becomes "A B".
    ime = ime.simplified();
    // Leading and trailing dots hide a file or are dropped by Windows; a
    // leading dash reads as an option to a command.
    while (!ime.isEmpty() && (ime.front() == '.' || ime.front() == '-' || ime.front() == ' '))
        ime.remove(0, 1);
    // The name is cut after the leading characters are removed, and the trailing trim runs after
    // the cut, so a cut that ends on a dot or space is cleaned too.
    if (ime.size() > NajviseZnakova) ime.truncate(NajviseZnakova);
    while (!ime.isEmpty() && (ime.back() == '.' || ime.back() == ' '))
        ime.chop(1);
    if (ime.isEmpty()) return QStringLiteral("projekt");
    // CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices on Windows, also
    // with an extension.
    const QString osnova = ime.section(QChar('.'), 0, 0).trimmed().toUpper();
    static const QStringList uredjaji = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                         QStringLiteral("AUX"), QStringLiteral("NUL")};
    // The size test keeps "COM10" and "LPTX" from matching; "COM0" fails the digit range.
    const bool uredjaj =
        uredjaji.contains(osnova) ||
        (osnova.size() == 4 && (osnova.startsWith(QStringLiteral("COM")) ||
                                osnova.startsWith(QStringLiteral("LPT"))) &&
         osnova[3] >= '1' && osnova[3] <= '9');
    // For example, "nul" becomes "projekt nul".
    return uredjaj ? QStringLiteral("projekt ") + ime : ime;
}

void TDokumentProjekta::Novi(std::string zapis) {
    Put.clear();
    SpremljeniZapis = std::move(zapis);
}

void TDokumentProjekta::Spremljen(const QString& put, std::string zapis) {
    // Stored as absolute so that the caption, the recent list and later comparisons all use the
    // same form of the path.
    Put = QFileInfo(put).absoluteFilePath();
    SpremljeniZapis = std::move(zapis);
    DodajNedavnu(Put);
    ZapamtiMapu(Put);
}

QString TDokumentProjekta::Naslov(const std::string& zapis) const {
    const QString naslov = QString::fromUtf8(NaslovProzora);
    // An untitled design shows its unsaved changes too.
    if (Put.isEmpty())
        return Izmijenjeno(zapis) ? QString::fromUtf8("Novi projekt* – ") + naslov : naslov;
    return QFileInfo(Put).fileName() + (Izmijenjeno(zapis) ? QStringLiteral("*") : QString()) +
           QString::fromUtf8(" – ") + naslov;
}

std::string TDokumentProjekta::PitanjeSpremanja() const {
    if (Put.isEmpty()) return "Spremiti izmjene?";
    return "Spremiti izmjene u " + QFileInfo(Put).fileName().toStdString() + "?";
}

QString TDokumentProjekta::Mapa() const {
    if (!Put.isEmpty()) return QFileInfo(Put).absolutePath();
    const QString zadnja = Postavke()->value(QString::fromUtf8(KljucZadnjeMape)).toString();
    // A remembered folder that has since been deleted or moved is skipped.
    if (!zadnja.isEmpty() && QFileInfo(zadnja).isDir()) return zadnja;
    return Dokumenti();
}

QString TDokumentProjekta::Dokumenti() {
    // Documents, not the profile folder with its AppData and the like.
    const QString dokumenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumenti.isEmpty() && QFileInfo(dokumenti).isDir() ? dokumenti : QDir::homePath();
}

void TDokumentProjekta::ZapamtiMapu(const QString& put) {
    Postavke()->setValue(QString::fromUtf8(KljucZadnjeMape), QFileInfo(put).absolutePath());
}

QStringList TDokumentProjekta::Nedavne() {
    QStringList nedavne = Postavke()->value(QString::fromUtf8(KljucNedavnih)).toStringList();
    // A longer list held in the settings is cut to BrojNedavnih entries, keeping the newest.
    while (nedavne.size() > BrojNedavnih)
        nedavne.removeLast();
    return nedavne;
}

void TDokumentProjekta::DodajNedavnu(const QString& put) {
    QStringList nedavne = Nedavne();
    const QString apsolutni = QFileInfo(put).absoluteFilePath();
    // Removing before prepending moves a file already on the list to the front, so it never
    // appears twice: with [b, a], adding a gives [a, b].
    nedavne.removeAll(apsolutni);
    nedavne.prepend(apsolutni);
    while (nedavne.size() > BrojNedavnih)
        nedavne.removeLast();
    Postavke()->setValue(QString::fromUtf8(KljucNedavnih), nedavne);
}
