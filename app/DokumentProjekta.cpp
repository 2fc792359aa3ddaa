#include "DokumentProjekta.h"

#include <QDir>
#include <QFileInfo>

#include "Postavke.h"

namespace {
const char* const KljucNedavnih = "NedavneDatoteke";
}

void TDokumentProjekta::Novi(std::string zapis) {
    Put.clear();
    SpremljeniZapis = std::move(zapis);
}

void TDokumentProjekta::Spremljen(const QString& put, std::string zapis) {
    Put = QFileInfo(put).absoluteFilePath();
    SpremljeniZapis = std::move(zapis);
    DodajNedavnu(Put);
}

QString TDokumentProjekta::Naslov(const std::string& zapis) const {
    const QString naslov = QString::fromUtf8(NaslovProzora);
    if (Put.isEmpty()) return naslov;
    return QFileInfo(Put).fileName() + (Izmijenjeno(zapis) ? QStringLiteral("*") : QString()) +
           QString::fromUtf8(" – ") + naslov;
}

std::string TDokumentProjekta::PitanjeSpremanja() const {
    if (Put.isEmpty()) return "Spremiti izmjene?";
    return "Spremiti izmjene u " + QFileInfo(Put).fileName().toStdString() + "?";
}

QString TDokumentProjekta::Mapa() const {
    return Put.isEmpty() ? QDir::homePath() : QFileInfo(Put).absolutePath();
}

QStringList TDokumentProjekta::Nedavne() {
    QStringList nedavne = Postavke()->value(QString::fromUtf8(KljucNedavnih)).toStringList();
    while (nedavne.size() > BrojNedavnih)
        nedavne.removeLast();
    return nedavne;
}

void TDokumentProjekta::DodajNedavnu(const QString& put) {
    QStringList nedavne = Nedavne();
    const QString apsolutni = QFileInfo(put).absoluteFilePath();
    nedavne.removeAll(apsolutni);
    nedavne.prepend(apsolutni);
    while (nedavne.size() > BrojNedavnih)
        nedavne.removeLast();
    Postavke()->setValue(QString::fromUtf8(KljucNedavnih), nedavne);
}
