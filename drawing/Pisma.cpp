/*
 * Registers each .ttf font under the resource folder :/pisma with Qt's font database, counting the
 * successes.
 */
#include "Pisma.h"

#include <QDirIterator>
#include <QFontDatabase>

int UcitajUgradjenaPisma() {
    int ucitano = 0;
    QDirIterator pisma(QStringLiteral(":/pisma"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (pisma.hasNext())
        if (QFontDatabase::addApplicationFont(pisma.next()) >= 0) ++ucitano;
    return ucitano;
}
