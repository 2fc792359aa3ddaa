/*
 * Implements the Qt side of the dialog seam. Each method builds a modal QMessageBox or file dialog
 * parented to the window, runs it until it closes, hands the keyboard back to the window, and then
 * reports the user's choice. Texts arrive as UTF-8 and are converted with QString::fromStdString.
 * The wait cursor uses the application's override cursor, so each PostaviCekanje must be matched
 * by one VratiKursor, which TCekanje does.
 */
#include "Dijalozi.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace {

// Under an X server without a window manager nobody hands the keyboard back
// to the window when a dialog closes; the window takes it itself, so that it
// stays usable with the keyboard alone.
void VratiTipkovnicu(QWidget* prozor) {
    // Without a parent window there is nothing to reactivate.
    if (prozor) prozor->activateWindow();
}

} // namespace

void TDijaloziQt::Poruka(const std::string& tekst) {
    QMessageBox okvir(QMessageBox::NoIcon, QString::fromUtf8(NaslovAplikacije),
                      QString::fromStdString(tekst), QMessageBox::Ok, Roditelj);
    okvir.exec();
    VratiTipkovnicu(Roditelj);
}

bool TDijaloziQt::PorukaSMapom(const std::string& tekst) {
    QMessageBox okvir(QMessageBox::Warning, QString::fromUtf8(NaslovAplikacije),
                      QString::fromStdString(tekst), QMessageBox::Ok, Roditelj);
    // The folder button is added beside the standard OK, so the box has exactly these two answers.
    QPushButton* mapa = okvir.addButton(QStringLiteral("Otvori mapu"), QMessageBox::ActionRole);
    // Enter opens the folder, while Escape counts as OK and so returns false.
    okvir.setDefaultButton(mapa);
    okvir.setEscapeButton(QMessageBox::Ok);
    okvir.exec();
    VratiTipkovnicu(Roditelj);
    return okvir.clickedButton() == mapa;
}

void TDijaloziQt::Greska(const std::string& tekst) {
    QMessageBox okvir(QMessageBox::Critical, QString::fromUtf8(NaslovAplikacije),
                      QString::fromStdString(tekst), QMessageBox::Ok, Roditelj);
    okvir.exec();
    VratiTipkovnicu(Roditelj);
}

EOdgovor TDijaloziQt::PitajSpremanje(const std::string& pitanje) {
    QMessageBox okvir(QMessageBox::Question, QString::fromUtf8(NaslovAplikacije),
                      QString::fromStdString(pitanje), QMessageBox::NoButton, Roditelj);
    QPushButton* spremi = okvir.addButton(QStringLiteral("Spremi"), QMessageBox::AcceptRole);
    QPushButton* odbaci = okvir.addButton(QStringLiteral("Odbaci"), QMessageBox::DestructiveRole);
    QPushButton* odustani = okvir.addButton(QStringLiteral("Odustani"), QMessageBox::RejectRole);
    okvir.setDefaultButton(spremi);
    okvir.setEscapeButton(odustani);
    okvir.exec();
    VratiTipkovnicu(Roditelj);
    if (okvir.clickedButton() == spremi) return EOdgovor::Spremi;
    if (okvir.clickedButton() == odbaci) return EOdgovor::Odbaci;
    // Odbaci is chosen only by its own button; Escape, closing the box or any other outcome ends
    // here as Odustani.
    return EOdgovor::Odustani;
}

std::string TDijaloziQt::DatotekaZaOtvaranje(const std::string& naslov, const std::string& put,
                                             const std::string& filter) {
    // A cancelled dialog gives an empty QString, which becomes the empty string the interface
    // promises.
    const QString ime = QFileDialog::getOpenFileName(Roditelj, QString::fromStdString(naslov),
                                                     QString::fromStdString(put),
                                                     QString::fromStdString(filter));
    VratiTipkovnicu(Roditelj);
    return ime.toStdString();
}

std::string TDijaloziQt::DatotekaZaSpremanje(const std::string& naslov, const std::string& put,
                                             const std::string& filter) {
    const QString ime = QFileDialog::getSaveFileName(Roditelj, QString::fromStdString(naslov),
                                                     QString::fromStdString(put),
                                                     QString::fromStdString(filter));
    VratiTipkovnicu(Roditelj);
    return ime.toStdString();
}

void TDijaloziQt::PostaviCekanje() {
    // Override cursors stack, so two calls need two restores before the normal cursor returns.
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
