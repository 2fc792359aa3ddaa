#include "Dijalozi.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

void TDijaloziQt::Poruka(const std::string& tekst) {
    QMessageBox okvir(QMessageBox::NoIcon, QString::fromUtf8(NaslovAplikacije),
                      QString::fromStdString(tekst), QMessageBox::Ok, Roditelj);
    okvir.exec();
}

void TDijaloziQt::Greska(const std::string& tekst) {
    QMessageBox okvir(QMessageBox::Critical, QString::fromUtf8(NaslovAplikacije),
                      QString::fromStdString(tekst), QMessageBox::Ok, Roditelj);
    okvir.exec();
}

void TDijaloziQt::PostaviCekanje() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TDijaloziQt::VratiKursor() {
    QApplication::restoreOverrideCursor();
}

std::string DopuniTocku(const std::string& poruka) {
    // Compared as unsigned: the last byte of a UTF-8 letter such as 'č' is
    // above 0x7F and counts as a letter.
    if (!poruka.empty() && static_cast<unsigned char>(poruka.back()) > '.') return poruka + ".";
    return poruka;
}
