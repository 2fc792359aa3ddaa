/*
 * Loads Qt's own translation catalogue for a locale, looking first in the program's resources,
 * then in Qt's installed translations folder.
 */
#include "Prijevodi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool UcitajPrijevodeQt(const QLocale& jezik) {
    // The application owns the translator, so it lives as long as the application; it is deleted
    // here only when neither place has the locale.
    auto* prijevod = new QTranslator(QCoreApplication::instance());
    // Carried in the program's resources (Windows), else Qt's installed ones.
    if (!prijevod->load(jezik, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QStringLiteral(":/prijevodi")) &&
        !prijevod->load(jezik, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete prijevod;
        return false;
    }
    QCoreApplication::installTranslator(prijevod);
    return true;
}
